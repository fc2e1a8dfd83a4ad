#pragma once
// The score page: the ten best results of the score table, over the main menu in
// the dialog frame.
#include <vector>

#include "menus/dialog_page.h"
#include "menus/score_table.h"

struct sFont;

inline constexpr const char* kScoresLayout = "data/scores.ini";

class cScores : public cDialogPage {
public:
    cScores();
    ~cScores() override;

    int Command(UIWnd* sender) override;
    int Update(int ms) override;
    int Draw() override;

    sFont* tableFont = nullptr;
    std::vector<cScoreEntry> table;
};
