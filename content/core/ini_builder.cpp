/*
 * Collects INI text in one string through chainable calls, each adding whole CR LF lines, and
 * converts UTF-8 to Latin-1 for values the engine reads as 8-bit.
 */
#include "content/core/ini_builder.h"

#include <cstdio>

namespace content {

IniBuilder& IniBuilder::section(std::string_view name) {
    // Only a section after earlier text gets the separating blank line, so a file never starts
    // with an empty line.
    if (!text_.empty()) text_ += "\r\n";
    text_ += "[";
    text_ += name;
    text_ += "]\r\n";
    return *this;
}

IniBuilder& IniBuilder::key(std::string_view name, std::string_view value) {
    text_ += name;
    text_ += "=";
    text_ += value;
    text_ += "\r\n";
    return *this;
}

IniBuilder& IniBuilder::key(std::string_view name, int value) {
    return key(name, std::to_string(value));
}

IniBuilder& IniBuilder::key(std::string_view name, double value) {
    char buf[64];
    // Four decimals, then trailing zeros and a bare point are cut: 0.5 gives "0.5000" and then
    // "0.5", 2.0 gives "2.0000", "2." and then "2", and -0.00001 gives "-0.0000", then "-0", which
    // becomes "0".
    std::snprintf(buf, sizeof buf, "%.4f", value);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return key(name, std::string_view(s));
}

IniBuilder& IniBuilder::comment(std::string_view text) {
    text_ += "; ";
    text_ += text;
    text_ += "\r\n";
    return *this;
}

IniBuilder& IniBuilder::blank() {
    text_ += "\r\n";
    return *this;
}

std::string toLatin1(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
            // Only two-byte sequences are decoded: C3 A9 gives (3 << 6) | 0x29 = 233; lead bytes
            // above C3 give 256 or more and turn into '?'.
            const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            out += cp < 256 ? static_cast<char>(cp) : '?';
            i += 2;
        } else {
            // A longer sequence or a stray byte yields a single '?', and the continuation bytes
            // after it are skipped.
            out += '?';
            ++i;
            while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
                ++i;
        }
    }
    return out;
}

} // namespace content
