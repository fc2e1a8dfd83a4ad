#pragma once
// Bounded copies into fixed-size name buffers and ASCII case-insensitive comparison.
//
// Names of files, sections, keys, sprites, sounds, windows and objects are kept in
// fixed buffers and compared without regard to ASCII case. These helpers never read
// past the text's end, never write past the buffer, and treat a null text as empty;
// case folding touches only 'A' to 'Z' (bytes above 127 compare as they are, whatever
// the locale).
#include <cstddef>
#include <cstring>
#include <string>

constexpr char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Compares like strcmp after folding both texts to lower case: <0, 0 or >0.
inline int asciiCompareNoCase(const char* a, const char* b) {
    a = a ? a : "";
    b = b ? b : "";
    for (;; ++a, ++b) {
        const unsigned char x = static_cast<unsigned char>(asciiLower(*a));
        const unsigned char y = static_cast<unsigned char>(asciiLower(*b));
        if (x != y || x == 0) return x - y;
    }
}
inline bool asciiEqualNoCase(const char* a, const char* b) {
    return asciiCompareNoCase(a, b) == 0;
}
// The same over the first n bytes at most (a text may end before them).
inline int asciiCompareNoCase(const char* a, const char* b, std::size_t n) {
    a = a ? a : "";
    b = b ? b : "";
    for (; n > 0; --n, ++a, ++b) {
        const unsigned char x = static_cast<unsigned char>(asciiLower(*a));
        const unsigned char y = static_cast<unsigned char>(asciiLower(*b));
        if (x != y || x == 0) return x - y;
    }
    return 0;
}

// The text with 'A' to 'Z' folded to lower case.
inline std::string asciiToLower(std::string s) {
    for (char& c : s)
        c = asciiLower(c);
    return s;
}

// Copies at most `length` bytes of text, cut to capacity - 1, and ends the copy with a
// zero (nothing is written when capacity is 0). Text and buffer may overlap. Returns
// the number of bytes copied.
inline std::size_t copyCut(char* buffer, std::size_t capacity, const char* text,
                           std::size_t length) {
    if (capacity == 0) return 0;
    if (!text) length = 0;
    if (length > capacity - 1) length = capacity - 1;
    if (length) std::memmove(buffer, text, length);
    buffer[length] = 0;
    return length;
}
// The same for a zero-ended text (null = empty).
inline std::size_t copyCut(char* buffer, std::size_t capacity, const char* text) {
    return copyCut(buffer, capacity, text, (text && capacity) ? strnlen(text, capacity - 1) : 0);
}
template <std::size_t N> std::size_t copyCut(char (&buffer)[N], const char* text) {
    return copyCut(buffer, N, text);
}

// Copies a zero-ended text of one character type into a buffer of another, each unit
// passed through convert, cut to capacity - 1 units and ended with a zero (nothing is
// written when capacity is 0; null = empty). Returns the number of units copied.
template <typename To, typename From, typename Convert>
std::size_t copyCutConverted(To* buffer, std::size_t capacity, const From* text, Convert convert) {
    if (!buffer || capacity == 0) return 0;
    std::size_t n = 0;
    for (; text && text[n] != From{} && n < capacity - 1; ++n)
        buffer[n] = convert(text[n]);
    buffer[n] = To{};
    return n;
}
