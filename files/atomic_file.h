#pragma once
// Replacing a file all at once: the new content goes into a temporary file beside
// the target ("<name>.tmp"), is written, flushed and synced, then renamed over the
// target, and the folder is synced so the rename itself survives a power cut.
// On any failure the temporary file is removed and the old file stays as it was.
#include <cstddef>
#include <functional>
#include <string>

// The system calls of one replacement, in the order they happen.
enum class FileStep { Open, Write, Sync, Close, Rename, SyncFolder };

// Writes `size` bytes to `path` atomically. Returns true when the new content is in
// place. Failures are reported in gerr.log.
bool writeFileAtomic(const std::string& path, const void* data, std::size_t size);

// Test seam: called before every step; returning true makes that step fail as if
// the system call had failed (disk full, read-only folder). Pass nullptr to clear.
using FileFaultHook = std::function<bool(FileStep)>;
void setFileFaultHook(FileFaultHook hook);

// Syncing can be turned off where durability does not matter and speed does
// (fuzzers, tests that save hundreds of times); every step still runs through the
// test seam. On by default.
void setFileSyncEnabled(bool on);

// Syncs a folder so renames inside it reach the disk (best effort).
bool syncFolder(const std::string& folder);
