#pragma once
// A comic page: a full-screen picture with text blocks that type themselves one
// character per 50 ms. A key or click first completes the text, the next one moves
// on to the next page, the main menu or the loading screen of the next level.
#include <vector>

#include "ui/base_menu.h"
#include "ui/marked_text.h"
#include "ui/screen_fade.h"

struct sFont;
struct sSprite;

inline constexpr const char* kComicsFile = "data/comics.ini";
inline constexpr int kComicsToMainMenu = 10; // "nextComics" of a page that ends the story
inline constexpr int kComicsTypeMs = 50;     // one more character this often
inline constexpr int kComicsFirstStep = 15;  // line step until a block gives its own

// The opening comic page of an episode (1 to 4).
int OpeningComicPage(int episode);

class cComics : public UIBaseMenu {
public:
    explicit cComics(int pageNumber);
    ~cComics() override;

    int KeyDown(uint32_t code, int32_t p) override;
    int Update(int ms) override;
    int Draw() override;
    int MouseMove(uint32_t buttons, int32_t p) override;

    bool TypingDone() const;

    sSprite* picture = nullptr;
    sFont* textFont = nullptr;
    int32_t page = 0;
    int32_t nextPage = 0;
    int32_t blockCount = 0;
    std::vector<UIPlacedLine> full;  // at most kMarkedLinesMax
    std::vector<UIPlacedLine> shown; // the typed part of each line

private:
    PreviousPicture previousPicture;
    void LoadTextBlocks();
    // The screen that follows this page.
    UIWnd* NextScreen() const;
};
