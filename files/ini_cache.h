#pragma once
// The cache of the last ten INI files touched (first in, first out) and the shared
// result buffer of the INI module. Internal to files/.
#include <string>
#include <string_view>

#include "files/ini.h"
#include "files/ini_scan.h"

struct IniEntry {
    std::string name; // as the caller gave it; empty = free slot
    std::string text; // the file as loaded, without a UTF-8 byte-order mark
    bool wide = false;
    std::string utf8Mark; // the UTF-8 byte-order mark the file began with, put back on writes

    // The text as lookups scan it: a wide file's byte-order mark is not part of its
    // first line (else the first section or key would never be found).
    IniText view() const {
        return wide ? IniText::of(std::string_view(text).substr(2), true)
                    : IniText::of(text, false);
    }
};

// The entry of a file: the newest cached copy, or a fresh load into the newest slot
// (evicting the oldest). `reload` always loads (debug mode). Null for an empty name.
IniEntry* iniGetEntry(const char* file, bool reload);
// True while debug mode makes reads reload their file.
bool iniDebugMode();

// Writes the entry's text back to its file atomically; false (and a gerr.log line)
// when the file could not be written.
bool iniWriteEntry(const IniEntry& entry);

// The shared result buffer: 2048 bytes, or 1024 16-bit units in the same memory.
union IniResult {
    char value[kIniValueBytes];
    char16_t text[kIniTextUnits];
};
IniResult& iniResult();
