/*
 * Copies a translated UTF-16 text into an 8-bit buffer, stopping at capacity minus one so the
 * terminator always fits.
 */
#include "game/level/text_narrow.h"

#include "files/ini.h"

std::size_t TranslateNarrow(const char* key, char* out, std::size_t capacity) {
    if (capacity == 0) return 0;
    const char16_t* text = iniTranslate(kTranslationFile, key);
    std::size_t n = 0;
    for (; text[n] != 0 && n + 1 < capacity; ++n)
        out[n] = text[n] < 256 ? static_cast<char>(text[n]) : '?';
    out[n] = '\0';
    return n;
}
