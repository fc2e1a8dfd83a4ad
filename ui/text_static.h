#pragma once
// A text block: the caption broken into lines at spaces to fit the window's width.
#include <functional>
#include <vector>

#include "ui/wnd_sprite.h"

class UITextStatic : public UIWndSprite {
public:
    int Draw() override;
};

struct UITextLine {
    int start = 0;
    int length = 0;
};
// Greedy line breaking: a line takes words (with their following space) while the
// line up to the end of the next word is no wider than width; a word wider than the
// width stands alone; the next line starts after the space that ended the previous.
// measure(text, count) gives the width of the first count characters.
std::vector<UITextLine> uiBreakLines(const char16_t* text, int width,
                                     const std::function<int(const char16_t*, int)>& measure);
// The same for 8-bit text.
std::vector<UITextLine> uiBreakLines(const char* text, int width,
                                     const std::function<int(const char*, int)>& measure);
