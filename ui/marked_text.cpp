/*
 * Splits marked text into lines and places them. uiSplitMarked cuts the text at each '<' or '>'
 * into pieces. uiAppendBlock stacks those pieces as lines one step apart, from a first line's
 * placement, within the kMarkedLinesMax cap on the vector. uiAppendIniBlock reads that first
 * placement from a section, and DrawPlacedLines draws each line at the point its alignment picks.
 */
#include "ui/marked_text.h"

#include <algorithm>

#include "files/ini.h"
#include "gfx/font.h"

std::string uiNarrow(const char16_t* text) {
    std::string out;
    if (!text) return out;
    for (; *text; ++text)
        out.push_back(static_cast<char>(*text & 0xFF));
    return out;
}

std::vector<std::string> uiSplitMarked(std::string_view text, std::size_t room) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Empty pieces between markers are skipped, and each piece is cut to kMarkedLineChars. For
    // example "ab<<cd>" gives "ab" and "cd". Splitting stops once room pieces are made.
    while (start <= text.size() && pieces.size() < room) {
        std::size_t end = text.find_first_of("<>", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) {
            const std::size_t n = std::min<std::size_t>(end - start, kMarkedLineChars);
            pieces.emplace_back(text.substr(start, n));
        }
        start = end + 1;
    }
    return pieces;
}

int uiAppendBlock(std::vector<UIPlacedLine>& lines, std::string_view text,
                  const UIPlacedLine& first, int step) {
    // room is how many lines still fit under kMarkedLinesMax, and 0 once the vector is full.
    const std::size_t room = lines.size() < kMarkedLinesMax ? kMarkedLinesMax - lines.size() : 0;
    UIPlacedLine line = first;
    int added = 0;
    for (std::string& piece : uiSplitMarked(text, room)) {
        line.text = std::move(piece);
        lines.push_back(line);
        // Each later line is step lower than the one before.
        line.y = static_cast<int16_t>(line.y + step);
        ++added;
    }
    return added;
}

int uiAppendIniBlock(std::vector<UIPlacedLine>& lines, std::string_view text, const char* file,
                     const char* section, int step) {
    UIPlacedLine first;
    first.x = static_cast<int16_t>(iniGetInt(file, section, "x"));
    first.y = static_cast<int16_t>(iniGetInt(file, section, "y"));
    first.xs = static_cast<int16_t>(iniGetInt(file, section, "xs"));
    first.ys = static_cast<int16_t>(iniGetInt(file, section, "ys"));
    first.xalign = static_cast<int8_t>(iniGetInt(file, section, "xalign"));
    first.yalign = static_cast<int8_t>(iniGetInt(file, section, "yalign"));
    return uiAppendBlock(lines, text, first, step);
}

namespace {

int anchor(int at, int size, int align) {
    // A negative align uses the start edge, 0 the middle and a positive align the far edge. For x
    // 100, xs 200 and align 0, the point is 200.
    return align < 0 ? at : align == 0 ? at + size / 2 : at + size;
}

} // namespace

void DrawPlacedLines(sFont* font, const std::vector<UIPlacedLine>& lines, bool skipEmpty) {
    for (const UIPlacedLine& l : lines) {
        // Empty lines are left out only when skipEmpty asks for it.
        if (skipEmpty && l.text.empty()) continue;
        grText(font, anchor(l.x, l.xs, l.xalign), anchor(l.y, l.ys, l.yalign), l.text.c_str(), 0,
               l.xalign, l.yalign);
    }
}
