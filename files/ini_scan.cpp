/*
 * Scans INI text line by line through IniText, a view that counts 8-bit bytes or 16-bit units;
 * matching uses the low 8 bits with ASCII-only case folding. Every search skips blanks from its
 * start position and moves on with iniNextLine, which steps past the line end and all blank
 * characters after it. Empty lines and indentation therefore never begin a line. A section ends at
 * the next line whose first non-blank character is '['.
 */
#include "files/ini_scan.h"

namespace {

unsigned foldLower(unsigned c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

} // namespace

IniText IniText::of(std::string_view text, bool wide) {
    IniText t;
    t.bytes = reinterpret_cast<const uint8_t*>(text.data());
    t.wide = wide;
    // A wide view drops a trailing odd byte, so 7 bytes give 3 units.
    t.length = wide ? text.size() / 2 : text.size();
    return t;
}

bool iniIsWide(std::string_view text) {
    return text.size() >= 2 && static_cast<uint8_t>(text[0]) == 0xFF &&
           static_cast<uint8_t>(text[1]) == 0xFE;
}

bool iniIsBlank(unsigned c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool iniIsLineEnd(unsigned c) {
    return c == '\r' || c == '\n';
}

std::size_t iniSkipBlanks(const IniText& t, std::size_t p) {
    while (p < t.length && iniIsBlank(t.at(p)))
        ++p;
    return p;
}

std::size_t iniLineEnd(const IniText& t, std::size_t p) {
    while (p < t.length && !iniIsLineEnd(t.at(p)))
        ++p;
    return p;
}

std::size_t iniNextLine(const IniText& t, std::size_t p) {
    return iniSkipBlanks(t, iniLineEnd(t, p));
}

// Advances p past the matched prefix and returns how many characters matched; callers compare the
// count with word.size() to tell a full match from a prefix.
std::size_t iniMatch(const IniText& t, std::size_t& p, std::string_view word) {
    std::size_t n = 0;
    while (p < t.length && n < word.size() &&
           foldLower(t.at(p) & 0xFF) == foldLower(static_cast<uint8_t>(word[n]))) {
        ++p;
        ++n;
    }
    return n;
}

std::optional<IniSection> iniFindSection(const IniText& t, std::string_view section) {
    std::size_t p = iniSkipBlanks(t, 0);
    while (p < t.length) {
        if (t.at(p) == '[') {
            std::size_t q = p + 1;
            // The name must be followed at once by ']': "[Foo]" matches "foo", while "[Foo ]" and
            // "[Food]" do not. The body starts at the position after ']'.
            if (iniMatch(t, q, section) == section.size() && q < t.length && t.at(q) == ']')
                return IniSection{p, q + 1};
        }
        p = iniNextLine(t, p);
    }
    return std::nullopt;
}

std::optional<std::size_t> iniFindKey(const IniText& t, std::size_t from, std::string_view key) {
    std::size_t p = iniSkipBlanks(t, from);
    while (p < t.length) {
        if (t.at(p) == '[') return std::nullopt;
        std::size_t matched = iniMatch(t, p, key);
        while (p < t.length && (t.at(p) == ' ' || t.at(p) == '\t'))
            ++p;
        // A key that is only a prefix fails here: for "vol", the line "volume=3" stops at 'u', not
        // '='. Blanks between the key and '=' are allowed.
        if (matched == key.size() && p < t.length && t.at(p) == '=') {
            // Skips every '=' and blank, so "key = = 5" returns the position of '5'.
            while (p < t.length && (t.at(p) == '=' || t.at(p) == ' ' || t.at(p) == '\t'))
                ++p;
            return p;
        }
        p = iniNextLine(t, p);
    }
    return std::nullopt;
}

std::vector<std::string> iniCollectKeys(const IniText& t, std::size_t from) {
    std::vector<std::string> keys;
    for (std::size_t p = iniSkipBlanks(t, from); p < t.length && t.at(p) != '[';
         p = iniNextLine(t, p)) {
        std::size_t equals = p;
        while (equals < t.length && t.at(equals) != '=' && !iniIsLineEnd(t.at(equals)))
            ++equals;
        // Lines without '=' are skipped; continue still runs the loop's iniNextLine step.
        if (equals >= t.length || t.at(equals) != '=') continue;
        std::size_t end = equals;
        while (end > p && (t.at(end - 1) == ' ' || t.at(end - 1) == '\t'))
            --end;
        std::string name;
        for (std::size_t i = p; i < end; ++i)
            name += static_cast<char>(t.at(i) & 0xFF);
        if (!name.empty()) keys.push_back(std::move(name));
    }
    return keys;
}

std::size_t iniCollectSections(const IniText& t, char* out, std::size_t capacity) {
    std::size_t used = 0;
    std::size_t p = 0;
    // Only spaces and tabs are skipped here. A leading line break means the first line does not
    // start with '[', so the loop moves on through iniNextLine.
    while (p < t.length && (t.at(p) == ' ' || t.at(p) == '\t'))
        ++p;
    for (; p < t.length; p = iniNextLine(t, p)) {
        if (t.at(p) != '[') continue;
        std::size_t end = p + 1;
        while (end < t.length && t.at(end) != ']' && !iniIsLineEnd(t.at(end)))
            ++end;
        // Empty "[]" headers and headers with no ']' on their line are left out.
        if (end >= t.length || t.at(end) != ']' || end == p + 1) continue;
        const std::size_t length = end - (p + 1);
        // Stops at the first name that does not fit and leaves out every later one too. With
        // capacity 8, "ab" and "cde" use 7 bytes and the final zero makes 8.
        if (used + length + 2 > capacity) break; // room for its zero and the final one
        for (std::size_t i = p + 1; i < end; ++i)
            out[used++] = static_cast<char>(t.at(i) & 0xFF);
        out[used++] = 0;
    }
    out[used++] = 0;
    return used;
}
