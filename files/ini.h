#pragma once
// INI files and the translation table.
//
// One reader and writer for every INI-style file of the game. The last ten files
// touched stay in a first-in first-out cache; every lookup scans the cached text
// from the start (no index). Results live in one shared buffer that the next call
// into this module overwrites: callers copy what they keep.
//
// Text values that begin with '#' name a key of data/translation.ini (iniGetText).
// Files that start with the UTF-16LE byte-order mark are "wide": every position
// is a 16-bit unit and comparisons use the low 8 bits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Cache capacity and the fixed sizes of the shared result buffers.
inline constexpr int kIniCacheSlots = 10;
inline constexpr std::size_t kIniValueBytes = 2048; // value buffer, terminating zero included
inline constexpr std::size_t kIniTextUnits = 1024;  // 16-bit text buffer (same memory)
inline constexpr std::size_t kIniNameChars = 255;   // longest file name kept

inline constexpr const char* kTranslationFile = "data/translation.ini";

// Never null: the empty string when the file, section or key is missing.
const char* iniGetString(const char* file, const char* section, const char* key);
int32_t iniGetInt(const char* file, const char* section, const char* key);
float iniGetFloat(const char* file, const char* section, const char* key);

// The number rules of those reads, for other stores of text values. Integers: blanks,
// an optional sign, then the digits up to the first non-digit (0 when there are none);
// saturates at the 32-bit limits. Floats: the same for sign, digits, point and
// exponent, whatever the locale; too large gives infinity.
int32_t iniParseInt(const char* text);
float iniParseFloat(const char* text);

// Set a key and write the file back at once (atomically).
void iniSetString(const char* file, const char* section, const char* key, const char* value);
void iniSetInt(const char* file, const char* section, const char* key, int32_t value);
void iniSetFloat(const char* file, const char* section, const char* key, float value);
void iniDeleteSection(const char* file, const char* section);

// Every section name, each zero-terminated, then one more zero. Writes at most
// `capacity` bytes (names that do not fit are left out; the list always ends
// with its double zero when capacity >= 1). Returns the bytes used.
std::size_t iniSectionNames(const char* file, char* out, std::size_t capacity);
// The same names as a list, read through a buffer of `capacity` bytes.
std::vector<std::string> iniSectionList(const char* file, std::size_t capacity = 65536);
// The key names of a section, in file order (empty when the file or section is missing).
std::vector<std::string> iniKeyList(const char* file, const char* section);

// Translated text: a value beginning with '#' is looked up in data/translation.ini,
// any other value is returned widened. Never null; zero-terminated.
const char16_t* iniGetText(const char* file, const char* section, const char* key);
const char16_t* iniTranslate(const char* translationFile, const char* key);
// The language: lookups in kTranslationFile read this file instead (another language's
// table with the same keys). Null, empty or kTranslationFile itself goes back to it.
void iniSetTranslationFile(const char* file);
// The file lookups in kTranslationFile read now.
const char* iniTranslationFile();

// Debug mode: every lookup reloads the file (game.ini "debug").
void iniSetDebug(bool on);

// Drop the cached copy of a file, so the next lookup reads it from disk again
// (after the file was replaced by other means, e.g. the profile store).
void iniForget(const char* file);

// Free every cache entry (at exit; tests call it to start clean).
void iniRelease();
