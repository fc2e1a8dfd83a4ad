#pragma once
// The score page: under its heading the ten best results of the score table, the
// current player's row lit, and below them the player's own best (also when it is
// not among the ten), over the main menu in the dialog frame.
#include <optional>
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
    std::optional<cScoreEntry> own; // the current player's entry
    int ownRow = -1;                // its row among the ten shown, -1 when not among them
};
