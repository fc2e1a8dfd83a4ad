/*
 * Turns an upgrade's description into the lines the shop draws. SplitAbout cuts the text at '&'
 * and each part at '@', both through SplitPieces; WrapAbout then keeps the title line, joins the
 * body lines into one paragraph and rewraps it, and the extra lines, with WrapLines, which
 * measures each candidate line in the font through uiBreakLines. NarrowIniText fetches a
 * translated text separately and is not used by the others.
 */
#include "game/upgrades/about_text.h"

#include "files/ini.h"
#include "gfx/font.h"
#include "ui/text_static.h"

std::vector<std::string_view> SplitPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Skipping separators first is what drops empty pieces: "@a@@b@" gives "a" and "b".
        const std::size_t begin = text.find_first_not_of(separator, pos);
        if (begin == std::string_view::npos) break;
        std::size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) end = text.size();
        pieces.push_back(text.substr(begin, end - begin));
        // pos stops on a separator or at the end, so the next search skips it.
        pos = end;
    }
    return pieces;
}

sAboutLines SplitAbout(std::string_view about) {
    sAboutLines lines;
    const std::vector<std::string_view> parts = SplitPieces(about, '&');
    auto fill = [](std::vector<std::string>& out, std::string_view part) {
        for (std::string_view line : SplitPieces(part, '@'))
            out.emplace_back(line);
    };
    if (!parts.empty()) fill(lines.main, parts[0]);
    // Parts after a second '&' are ignored.
    if (parts.size() > 1) fill(lines.extra, parts[1]);
    return lines;
}

std::string NarrowIniText(const char* file, const char* section, const char* key) {
    const char16_t* text = iniGetText(file, section, key);
    std::string out;
    // Stops at the terminator, at a null text or after 1023 characters; only each character's low
    // byte is kept.
    for (std::size_t i = 0; text && text[i] != 0 && i < 1023; ++i)
        out += static_cast<char>(text[i] & 0xFF);
    return out;
}

std::vector<std::string> WrapLines(const sFont* font, const std::vector<std::string>& lines,
                                   int width) {
    std::vector<std::string> out;
    const auto measure = [font](const char* text, int n) { return grTextWidth(font, text, n); };
    for (const std::string& line : lines) {
        const std::vector<UITextLine> broken = uiBreakLines(line.c_str(), width, measure);
        if (broken.empty()) out.emplace_back(); // an empty line keeps its place
        for (const UITextLine& l : broken)
            out.push_back(
                line.substr(static_cast<std::size_t>(l.start), static_cast<std::size_t>(l.length)));
    }
    return out;
}

sAboutLines WrapAbout(const sFont* font, std::string_view about, int width, int extraWidth) {
    sAboutLines split = SplitAbout(about);
    sAboutLines wrapped;
    // A description with no main lines returns no extra lines either, as with "@@&x".
    if (split.main.empty()) return wrapped;
    wrapped.main.push_back(split.main[0]);
    std::string body;
    for (std::size_t n = 1; n < split.main.size(); ++n)
        body += (body.empty() ? "" : " ") + split.main[n];
    if (!body.empty())
        for (std::string& line : WrapLines(font, {body}, width))
            wrapped.main.push_back(std::move(line));
    wrapped.extra = WrapLines(font, split.extra, extraWidth);
    return wrapped;
}
