/*
 * Copies the pattern one character at a time, replacing each "%d" and "%%" pair as it comes.
 */
#include "game/map/caption_numbers.h"

std::string CaptionWithNumbers(std::string_view pattern, std::initializer_list<int32_t> numbers) {
    std::string out;
    const int32_t* next = numbers.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char following = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (c == '%' && following == '%') {
            out += '%';
            ++i;
        } else if (c == '%' && following == 'd' && next != numbers.end()) {
            out += std::to_string(*next++);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}
