// Reading and writing INI values by file, section and key.
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/ini.h"
#include "files/ini_cache.h"
#include "files/ini_edit.h"
#include "files/log.h"

namespace {

const char* orEmpty(const char* s) {
    return s ? s : "";
}

// Copies the value line into the value buffer, cut to fit (low 8 bits of wide units).
const char* copyValue(const IniText& t, std::size_t start) {
    char* out = iniResult().value;
    const std::size_t end = iniLineEnd(t, start);
    std::size_t n = 0;
    for (std::size_t p = start; p < end && n + 1 < kIniValueBytes; ++p)
        out[n++] = static_cast<char>(t.at(p) & 0xFF);
    out[n] = 0;
    return out;
}

const char* emptyValue() {
    iniResult().value[0] = 0;
    return iniResult().value;
}

} // namespace

// atoi without its undefined overflow: the result saturates at the 32-bit limits.
int32_t iniParseInt(const char* s) {
    if (!s) return 0;
    while (std::isspace(static_cast<unsigned char>(*s)))
        ++s;
    bool negative = *s == '-';
    if (*s == '-' || *s == '+') ++s;
    int64_t value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*s)); ++s) {
        value = value * 10 + (*s - '0');
        if (value > int64_t{INT32_MAX} + 1) value = int64_t{INT32_MAX} + 1;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    return static_cast<int32_t>(value);
}

namespace {

const char* skipDigits(const char* s) {
    while (std::isdigit(static_cast<unsigned char>(*s)))
        ++s;
    return s;
}

// The end of the exponent ("e", a sign, digits) at s; s itself when no digits follow.
const char* exponentEnd(const char* s) {
    if (*s != 'e' && *s != 'E') return s;
    const char* e = s + 1;
    if (*e == '+' || *e == '-') ++e;
    return std::isdigit(static_cast<unsigned char>(*e)) ? skipDigits(e) : s;
}

} // namespace

// atof for plain decimal numbers (sign, digits, point, exponent), whatever the
// locale; anything else gives 0.
float iniParseFloat(const char* s) {
    if (!s) return 0.0f;
    while (std::isspace(static_cast<unsigned char>(*s)))
        ++s;
    const char* begin = s;
    if (*s == '+' || *s == '-') ++s;
    const char* digits = s;
    s = skipDigits(s);
    if (*s == '.') s = skipDigits(s + 1);
    if (s == digits || (s == digits + 1 && *digits == '.')) return 0.0f;
    const bool exponentNegative = (*s == 'e' || *s == 'E') && s[1] == '-';
    s = exponentEnd(s);
    const bool negative = *begin == '-';
    const std::string number(*begin == '+' ? begin + 1 : begin, s);
    double value = 0.0;
#ifdef __cpp_lib_to_chars
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    const bool outOfRange = result.ec == std::errc::result_out_of_range;
#else
    // A standard library whose from_chars reads only integers (the browser build's):
    // strtod reads the same digits to the same double, as the game never leaves the
    // "C" locale.
    errno = 0;
    value = std::strtod(number.c_str(), nullptr);
    const bool outOfRange = errno == ERANGE;
#endif
    if (outOfRange) value = exponentNegative ? 0.0 : HUGE_VAL;
    if (std::fabs(value) > FLT_MAX) return negative ? -HUGE_VALF : HUGE_VALF;
    return static_cast<float>(negative && value > 0 ? -value : value);
}

const char* iniGetString(const char* file, const char* section, const char* key) {
    const IniEntry* entry = iniGetEntry(file, iniDebugMode());
    if (!entry) return emptyValue();
    const IniText t = entry->view();
    const auto found = iniFindSection(t, orEmpty(section));
    if (!found) return emptyValue();
    const auto start = iniFindKey(t, found->body, orEmpty(key));
    if (!start) return emptyValue();
    return copyValue(t, *start);
}

int32_t iniGetInt(const char* file, const char* section, const char* key) {
    return iniParseInt(iniGetString(file, section, key));
}

float iniGetFloat(const char* file, const char* section, const char* key) {
    return iniParseFloat(iniGetString(file, section, key));
}

void iniSetString(const char* file, const char* section, const char* key, const char* value) {
    IniEntry* entry = iniGetEntry(file, false);
    if (!entry) return;
    if (entry->wide) {
        errPrint("%s is a UTF-16 file; it is not written\n", entry->name.c_str());
        return;
    }
    // A copy: the value may be the shared result buffer (iniSetInt, or a value the
    // caller just read), which is not to be relied on across calls.
    const std::string newValue = orEmpty(value);
    if (!iniEditSet(entry->text, orEmpty(section), orEmpty(key), newValue)) return;
    iniWriteEntry(*entry);
}

void iniSetInt(const char* file, const char* section, const char* key, int32_t value) {
    char* buffer = iniResult().value;
    std::snprintf(buffer, kIniValueBytes, "%d", value);
    iniSetString(file, section, key, buffer);
}

void iniSetFloat(const char* file, const char* section, const char* key, float value) {
    char* buffer = iniResult().value;
    std::snprintf(buffer, kIniValueBytes, "%f", static_cast<double>(value));
    iniSetString(file, section, key, buffer);
}

void iniDeleteSection(const char* file, const char* section) {
    IniEntry* entry = iniGetEntry(file, false);
    if (!entry || entry->wide) return;
    if (iniEditDeleteSection(entry->text, orEmpty(section))) iniWriteEntry(*entry);
}

std::size_t iniSectionNames(const char* file, char* out, std::size_t capacity) {
    if (!out || capacity == 0) return 0;
    const IniEntry* entry = iniGetEntry(file, false);
    if (!entry) {
        out[0] = 0;
        return 1;
    }
    return iniCollectSections(entry->view(), out, capacity);
}

std::vector<std::string> iniKeyList(const char* file, const char* section) {
    const IniEntry* entry = iniGetEntry(file, false);
    if (!entry || !section) return {};
    const IniText t = entry->view();
    if (!*section) return iniCollectKeys(t, 0); // the keys before the first header
    const auto found = iniFindSection(t, section);
    return found ? iniCollectKeys(t, found->body) : std::vector<std::string>{};
}

std::vector<std::string> iniSectionList(const char* file, std::size_t capacity) {
    std::vector<char> buffer(capacity + 1, 0); // the extra zero ends even a full list
    iniSectionNames(file, buffer.data(), capacity);
    std::vector<std::string> names;
    for (std::size_t at = 0; at < capacity && buffer[at]; at += names.back().size() + 1)
        names.emplace_back(&buffer[at]);
    return names;
}
