#include "game/upgrades/about_text.h"

#include "files/ini.h"
#include "gfx/font.h"

std::vector<std::string_view> SplitPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t begin = text.find_first_not_of(separator, pos);
        if (begin == std::string_view::npos) break;
        std::size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) end = text.size();
        pieces.push_back(text.substr(begin, end - begin));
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
    if (parts.size() > 1) fill(lines.extra, parts[1]);
    return lines;
}

std::string NarrowIniText(const char* file, const char* section, const char* key) {
    const char16_t* text = iniGetText(file, section, key);
    std::string out;
    for (std::size_t i = 0; text && text[i] != 0 && i < 1023; ++i)
        out += static_cast<char>(text[i] & 0xFF);
    return out;
}

std::vector<std::string> WrapLines(const sFont* font, const std::vector<std::string>& lines,
                                   int width) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::string current;
        std::size_t at = 0;
        while (at <= line.size()) {
            std::size_t end = line.find(' ', at);
            if (end == std::string::npos) end = line.size();
            const std::string word = line.substr(at, end - at);
            const std::string longer = current.empty() ? word : current + " " + word;
            if (!current.empty() && grTextWidth(font, longer.c_str()) > width) {
                out.push_back(current);
                current = word;
            } else {
                current = longer;
            }
            at = end + 1;
        }
        out.push_back(current);
    }
    return out;
}
