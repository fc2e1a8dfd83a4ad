#pragma once
// Ogg Vorbis reader on vorbisfile: decodes the first logical stream to signed
// 16-bit little-endian PCM. Truncated files and decoder errors end the data; a
// length the file cannot hold (a wrong last granule position) is replaced by the
// length of what decodes, and any data that ends early cuts the length to it.
#include <vorbis/vorbisfile.h>

#include "sound/byte_source.h"
#include "sound/file_snd.h"

class CFileOGG : public CFileSND {
public:
    CFileOGG() = default;
    CFileOGG(const CFileOGG&) = delete;
    CFileOGG& operator=(const CFileOGG&) = delete;
    ~CFileOGG() override { Close(0); }

    int Open(const char* name) override;
    // The same over a block of memory that outlives the reader (fuzzing, tests).
    int OpenMemory(const uint8_t* data, size_t size);
    void Rewind() override;
    uint32_t Read(void* buffer, uint32_t length, bool loop) override;
    int Close(int code) override;
    uint64_t BytesPastTheData() override;

protected:
    uint32_t ReadSome(uint8_t* buffer, uint32_t length) override;

private:
    int OpenDecoder();
    void CountDecodedLength();

    ByteSource source_;
    uint64_t cursor_ = 0; // the decoder's read position in the source
    OggVorbis_File vf_{};
    bool decoderOpen_ = false;
    bool broken_ = false; // a seek failed: no more data until the next good rewind

    friend struct OggCallbacks;
};
