/*
 * Builds a loading-screen hint from the layout file. LoadHintLines fetches a text section's
 * position and text, SplitHintLines cuts the text into placed lines, and PickHintForEpisode
 * chooses which section to show.
 */
#include "game/map/hint_lines.h"

#include <cstdio>
#include <string>

#include "files/ini.h"

std::vector<sHintLine> SplitHintLines(const char16_t* text, const sHintLine& first, int32_t ystep) {
    std::vector<sHintLine> lines;
    sHintLine line = first;
    std::size_t length = 0;
    auto finish = [&] {
        line.text[length] = u'\0';
        lines.push_back(line);
        line.y += ystep;
        length = 0;
    };
    // A null text acts as an empty one; the loop stops once 128 lines are finished, dropping the
    // rest of the text.
    for (const char16_t* c = text ? text : u""; *c && lines.size() < kHintLineCapacity; ++c) {
        // Each '<' or '>' ends a line; other characters past 1023 are dropped, which keeps the
        // last slot for the terminator.
        if (*c == u'<' || *c == u'>')
            finish();
        else if (length + 1 < kHintLineChars)
            line.text[length++] = *c;
    }
    // Text after the last separator becomes the final line, so "a<b" gives two lines and an empty
    // text gives one empty line.
    if (lines.size() < kHintLineCapacity) finish();
    return lines;
}

std::vector<sHintLine> LoadHintLines(const char* file, int number) {
    char section[32];
    std::snprintf(section, sizeof section, "TXT_%d", number);
    sHintLine first;
    first.x = iniGetInt(file, section, "x");
    first.y = iniGetInt(file, section, "y");
    first.xs = iniGetInt(file, section, "xs");
    first.ys = iniGetInt(file, section, "ys");
    first.xalign = iniGetInt(file, section, "xalign");
    first.yalign = iniGetInt(file, section, "yalign");
    // A missing "ystep" spaces the lines 15 pixels apart.
    const bool stepGiven = iniGetString(file, section, "ystep")[0] != '\0';
    const int32_t ystep = stepGiven ? iniGetInt(file, section, "ystep") : kDefaultHintStep;
    // The text is copied before the next lookup reuses the reader's buffer.
    const std::u16string text = iniGetText(file, section, "name");
    return SplitHintLines(text.c_str(), first, ystep);
}

int PickHint(int count, int random) {
    if (count <= 0) return -1;
    return random % count;
}

int PickHintForEpisode(const char* file, int count, int episode, int random) {
    std::vector<int> fitting;
    const char digit = static_cast<char>('0' + episode);
    for (int i = 0; i < count; ++i) {
        char section[32];
        std::snprintf(section, sizeof section, "TXT_%d", i + 1);
        const std::string episodes = iniGetString(file, section, "episodes");
        // A missing or empty key fits every episode; otherwise any occurrence of the digit fits,
        // so "13" fits episodes 1 and 3.
        if (episodes.empty() || episodes.find(digit) != std::string::npos) fitting.push_back(i);
    }
    const int picked = PickHint(static_cast<int>(fitting.size()), random);
    // Maps the pick back to a 0-based hint: with fitting {1, 3}, random 5 picks index 1, which is
    // hint 3, section TXT_4.
    return picked < 0 ? -1 : fitting[static_cast<std::size_t>(picked)];
}
