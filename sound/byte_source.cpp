/*
 * Gives sound readers positioned reads over a file or a caller's memory block, one source at a
 * time, since each open calls Close first. OpenFile learns the size by seeking to the end and
 * back. ReadAt clamps every read to that size and, for files, tracks the stream's cursor in
 * filePos_ so consecutive reads skip the seek.
 */
#include "sound/byte_source.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "files/res.h"

bool ByteSource::OpenFile(const char* name) {
    Close();
    if (!name || !*name) return false;
    file_ = resOpen(name, 1); // plain files only: a pipe would block the game
    if (!file_) return false;
    if (std::fseek(file_, 0, SEEK_END) != 0) {
        Close();
        return false;
    }
    long end = std::ftell(file_);
    if (end < 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
        Close();
        return false;
    }
    size_ = static_cast<uint64_t>(end);
    filePos_ = 0;
    return true;
}

void ByteSource::OpenMemory(const uint8_t* data, size_t size) {
    Close();
    // A null block becomes an empty literal, so IsOpen still holds with size 0.
    memory_ = data ? data : reinterpret_cast<const uint8_t*>("");
    size_ = data ? size : 0;
}

void ByteSource::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    memory_ = nullptr;
    size_ = 0;
    filePos_ = 0;
}

size_t ByteSource::ReadAt(uint64_t offset, void* buffer, size_t count) {
    if (!IsOpen() || offset >= size_) return 0;
    // With size 100, offset 90 and count 50, only 10 bytes are copied.
    count = static_cast<size_t>(std::min<uint64_t>(count, size_ - offset));
    if (memory_) {
        std::memcpy(buffer, memory_ + offset, count);
        return count;
    }
    if (offset != filePos_ && std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return 0;
    size_t got = std::fread(buffer, 1, count, file_);
    filePos_ = offset + got;
    if (got < count) filePos_ = ~uint64_t{0}; // unknown after a short read: seek next time
    return got;
}
