#pragma once
// Resource files: whole-file loading (names ending in 'z' are zlib-compressed),
// thin wrappers over buffered file I/O, and path helpers.
//
// Every data path goes through resResolvePath first: names are matched
// case-insensitively component by component and '\' is accepted as a separator,
// so "data\\MENU\\x.tga" finds data/menu/X.TGA.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

using ResHandle = std::FILE*;

// Mode 1 read ("rb"), 2 create/truncate ("wb"), anything else update ("r+b"). Only
// plain files open: a folder, a named pipe or a device is refused (and logged)
// before it is opened.
ResHandle resOpen(const char* name, int mode);
// Why a data file cannot be read whole: "file not found", "not a plain file (a folder,
// pipe or device)", "empty", "too large"; null when it can.
const char* resProblem(const char* name);
// The same look at a path taken as it is (a file named on the command line): "file not
// found", "not a plain file (a folder, pipe or device)" or "too large" (over mostBytes);
// null when it can be read whole. An empty file is no problem here.
const char* resFileProblem(const std::string& path, long long mostBytes);
int resClose(ResHandle h);
void resSeek(ResHandle h, long offset);
long resSize(ResHandle h);
std::size_t resRead(ResHandle h, void* buffer, std::size_t count);
std::size_t resWrite(ResHandle h, const void* buffer, std::size_t count);

// Far above the largest file of a pack (a few megabytes): a larger one is damage, and
// loading it whole must not take the machine's memory.
inline constexpr long kResMostBytes = 64L * 1024 * 1024;

// Owned bytes of a loaded resource (released by the holder).
using ResBuffer = std::unique_ptr<uint8_t[]>;

// Whole file; inflated when the name ends in 'z'. 0 = not found, not a plain file,
// empty, larger than kResMostBytes or a corrupt compressed stream (out stays empty). The buffer is
// `size + 256` bytes for compressed files (zero-filled past the data) and `size` bytes otherwise.
std::size_t resLoad(const char* name, ResBuffer& out);

// Writes a whole file atomically (temporary file beside it, flush, fsync, rename).
// Returns the bytes written, 0 when it could not be written (the old file survives).
std::size_t resSave(const char* name, const void* buffer, std::size_t size);

// Inflates the compressed-resource format (8 unread bytes, 8 ASCII digits of the
// uncompressed size, zlib stream). Returns the bytes actually produced; 0 and a
// warning in gerr.log for a corrupt stream.
std::size_t resInflate(const uint8_t* bytes, std::size_t size, ResBuffer& out);

// Pointer to the text after the last '.' when it equals ext (case-insensitive), else null.
const char* resHasExt(const char* name, const char* ext);
// Part after the last '/' or '\'; null for an empty path or one ending in a separator.
const char* resFileName(const char* path);
// Part before the last separator ("" when none) copied into buffer (capacity bytes);
// null for an empty path or one ending in a separator.
char* resDirName(const char* path, char* buffer, std::size_t capacity);
// Copy of path with its extension replaced (or appended) into buffer (capacity bytes).
void resSetExt(const char* path, const char* ext, char* buffer, std::size_t capacity);

// The existing file or folder a data path names, found case-insensitively with either
// separator; the path with '/' separators when nothing matches (so it can be created).
std::string resResolvePath(std::string_view path);
// A language's own pictures: its folder mirrors data/ ("data/lang/de" holds its own
// "data/lang/de/levelend/goal.tga" for "data/levelend/goal.tga"). Empty (the default):
// every language reads the common files.
void resSetLanguageFolder(std::string_view folder);
// The file to read for the data file name: the current language's own version when
// its folder has that file, else name itself.
std::string resLanguageFile(const char* name);

// Forget cached folder listings (after the pack changes on disk; tests).
void resClearPathCache();
