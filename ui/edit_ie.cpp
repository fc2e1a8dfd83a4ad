/*
 * Edits the caption text in place, keeping the caret between 0 and the text length. KeyDown edits
 * and moves the caret, Char inserts a character, and Draw adds a blinking caret over the drawn
 * button.
 */
#include "ui/edit_ie.h"

#include <algorithm>
#include <cmath>

#include "base/key_codes.h"
#include "gfx/draw.h"
#include "gfx/font.h"

namespace {
constexpr int kCaretBlinkBit = 512; // the caret shows in every other 512 ms
constexpr int kCaretWidth = 3;
} // namespace

int UIEditIE::Length() const {
    int n = 0;
    // The count stops at kCaptionChars - 1, so a caption with no terminator still gives a bounded
    // length.
    while (n < kCaptionChars - 1 && caption[n])
        ++n;
    return n;
}

int UIEditIE::KeyDown(uint32_t code, int32_t) {
    const int n = Length();
    // The caret is clamped before any edit, so a value left from before cannot index past the
    // text.
    caret = static_cast<int16_t>(std::clamp<int>(caret, 0, n));
    switch (code) {
    case kVkBackspace:
        if (caret <= 0) return 0;
        // The tail, terminator included, moves one place left over the character before the caret.
        // For "abc" with the caret at 2, the result is "ac" with the caret at 1.
        std::copy(caption + caret, caption + n + 1, caption + caret - 1);
        --caret;
        return 1;
    case kVkDelete:
        if (caret >= n) return 0;
        // The tail moves over the character at the caret, and the caret stays where it is.
        std::copy(caption + caret + 1, caption + n + 1, caption + caret);
        return 1;
    case kVkLeft:
        caret = static_cast<int16_t>(std::max(0, caret - 1));
        return 1;
    case kVkRight:
        caret = static_cast<int16_t>(std::min(n, caret + 1));
        return 1;
    case kVkHome:
        caret = 0;
        return 1;
    case kVkEnd:
        caret = static_cast<int16_t>(n);
        return 1;
    default:
        return 0;
    }
}

int UIEditIE::KeyUp(uint32_t code, int32_t) {
    return code == kVkEnter ? Command(this) : 0;
}

int UIEditIE::Char(uint32_t c, int32_t) {
    // Only codes 32 to 255 are accepted. A character the font gives no width is refused.
    if (c < 32 || c > 255) return 0;
    const char16_t one[2] = {static_cast<char16_t>(c), 0};
    if (grTextWidthW(font, one) == 0) return 0;
    const int n = Length();
    // The text never grows past maxLength - 1 characters, nor past the buffer.
    if (n >= maxLength - 1 || n >= kCaptionChars - 1) return 0;
    const int at = std::clamp<int>(caret, 0, n);
    // The candidate is built in a separate buffer, so a refused character leaves the caption
    // untouched. Copying n + 1 characters carries the terminator, giving n + 2 characters in all.
    char16_t text[kCaptionChars];
    std::copy(caption, caption + at, text);
    text[at] = static_cast<char16_t>(c);
    std::copy(caption + at, caption + n + 1, text + at + 1);
    // A character that would fill the field to its edge is refused.
    if (grTextWidthW(font, text) >= std::abs(xs)) return 0;
    std::copy(text, text + n + 2, caption);
    caret = static_cast<int16_t>(at + 1);
    return 1;
}

int UIEditIE::SetParam(int kind, int argument, int value) {
    // Kind 0 also goes on to the button's SetParam, as every other kind does.
    if (kind == 0) caretColour = static_cast<uint32_t>(value);
    return UIWndButtonIE::SetParam(kind, argument, value);
}

void UIEditIE::SetValue(float v) {
    // The caret never points past the text, whatever a screen asks for.
    caret = static_cast<int16_t>(std::clamp<long>(std::lround(v), 0, Length()));
}

int UIEditIE::Draw() {
    if (hidden) return 0;
    UIWndButtonIE::Draw();
    const bool focused = state == kStateActive || state == kStatePress;
    // The caret shows only while the field is focused. It appears when bit 512 of time is set, for
    // example from 512 to 1023 ms.
    if (!focused || !(time & kCaretBlinkBit) || !font) return 0;
    const int n = Length();
    const int at = std::clamp<int>(caret, 0, n);
    // The caret sits after the width of the first at characters. With xalign 0 it is shifted by
    // half the room the text leaves, to match centred text.
    int left = x + grTextWidthW(font, caption, at);
    if (xalign == 0) left += (xs - grTextWidthW(font, caption)) / 2;
    const int h = grTextHeight(font);
    // The caret is centred vertically in the field's height.
    const int top = y + (std::abs(ys) - h) / 2;
    grFillRect(left, top, left + kCaretWidth, top + h, caretColour);
    return 0;
}
