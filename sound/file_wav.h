#pragma once
// RIFF WAVE reader: finds the "fmt " and "data" chunks wherever they lie in the
// file, trusts no size beyond the end of the file, and reads PCM data only.
#include "sound/byte_source.h"
#include "sound/file_snd.h"

class CFileWAV : public CFileSND {
public:
    int Open(const char* name) override;
    // The same over a block of memory that outlives the reader (fuzzing, tests).
    int OpenMemory(const uint8_t* data, size_t size);
    void Rewind() override;
    int Close(int code) override;

protected:
    uint32_t ReadSome(uint8_t* buffer, uint32_t length) override;

private:
    int Parse();

    ByteSource source_;
    uint64_t dataOffset_ = 0;
};
