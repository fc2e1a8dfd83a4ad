#pragma once
// Where a sound reader takes its bytes from: a file (found through resResolvePath)
// or a block of memory the caller keeps alive. Reads are positioned and never go
// past the end of the source.
#include <cstddef>
#include <cstdint>
#include <cstdio>

class ByteSource {
public:
    ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    ~ByteSource() { Close(); }

    bool OpenFile(const char* name);
    void OpenMemory(const uint8_t* data, size_t size);
    void Close();
    bool IsOpen() const { return file_ != nullptr || memory_ != nullptr; }

    uint64_t Size() const { return size_; }
    // Copies up to `count` bytes from `offset`; returns the bytes copied.
    size_t ReadAt(uint64_t offset, void* buffer, size_t count);

private:
    std::FILE* file_ = nullptr;
    const uint8_t* memory_ = nullptr;
    uint64_t size_ = 0;
    uint64_t filePos_ = 0; // where the file's own cursor stands (saves seeks)
};
