#include "sound/file_ogg.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {
// Vorbis needs some bits per sample; a file whose length claims more than this many
// PCM bytes per byte of file has a wrong end position.
constexpr uint64_t kMostBytesPerFileByte = 1024;
} // namespace

// vorbisfile reads through these, over the reader's byte source.
struct OggCallbacks {
    static size_t Read(void* ptr, size_t size, size_t count, void* self) {
        auto* r = static_cast<CFileOGG*>(self);
        if (size == 0) return 0;
        size_t got = r->source_.ReadAt(r->cursor_, ptr, size * count);
        r->cursor_ += got;
        return got / size;
    }
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto* r = static_cast<CFileOGG*>(self);
        auto size = static_cast<ogg_int64_t>(r->source_.Size());
        ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(r->cursor_)
                           : whence == SEEK_END ? size
                                                : 0;
        ogg_int64_t to = base + offset;
        if (to < 0 || to > size) return -1;
        r->cursor_ = static_cast<uint64_t>(to);
        return 0;
    }
    static long Tell(void* self) {
        return static_cast<long>(static_cast<CFileOGG*>(self)->cursor_);
    }
};

int CFileOGG::Open(const char* name) {
    Close(1);
    if (!source_.OpenFile(name)) return 1;
    return OpenDecoder();
}

int CFileOGG::OpenMemory(const uint8_t* data, size_t size) {
    Close(1);
    source_.OpenMemory(data, size);
    return OpenDecoder();
}

int CFileOGG::OpenDecoder() {
    cursor_ = 0;
    const ov_callbacks callbacks{OggCallbacks::Read, OggCallbacks::Seek, nullptr,
                                 OggCallbacks::Tell};
    if (ov_open_callbacks(this, &vf_, nullptr, 0, callbacks) != 0) {
        source_.Close();
        return 2;
    }
    decoderOpen_ = true;
    const vorbis_info* info = ov_info(&vf_, 0);
    const ogg_int64_t samples = ov_pcm_total(&vf_, 0);
    // Only a seekable stream knows its length; rewinding needs it as well.
    if (!info || info->channels <= 0 || info->channels > 255 || info->rate <= 0 || samples < 0)
        return Close(2);
    format.formatTag = kWaveFormatPcm;
    format.channels = static_cast<uint16_t>(info->channels);
    format.samplesPerSec = static_cast<uint32_t>(info->rate);
    format.bitsPerSample = 16;
    format.blockAlign = static_cast<uint16_t>(2 * info->channels);
    format.avgBytesPerSec = format.blockAlign * format.samplesPerSec;
    format.extraSize = 0;
    const uint32_t longest = UINT32_MAX - UINT32_MAX % format.blockAlign;
    const uint64_t claimed = static_cast<uint64_t>(samples) <= longest / format.blockAlign
                                 ? static_cast<uint64_t>(samples) * format.blockAlign
                                 : uint64_t{longest} + 1;
    // The length comes from the last page's granule position. A file that claims far
    // more than its size could hold has a wrong one: count what really decodes.
    const bool plausible = claimed <= longest && claimed / kMostBytesPerFileByte <= source_.Size();
    claimedLength = claimed;
    length = static_cast<uint32_t>(std::min<uint64_t>(claimed, longest));
    Rewind();
    if (!plausible) CountDecodedLength();
    return 0;
}

void CFileOGG::CountDecodedLength() {
    uint8_t piece[4096];
    while (ReadSome(piece, sizeof piece) > 0) {
    }
    length = position; // ReadSome has cut it already when the data ended early
    Rewind();
}

void CFileOGG::Rewind() {
    position = 0;
    broken_ = !decoderOpen_ || ov_pcm_seek(&vf_, 0) != 0;
}

uint32_t CFileOGG::Read(void* buffer, uint32_t length_, bool loop) {
    if (static_cast<int32_t>(length_) <= 0) return 0;
    return ReadWithEnd(buffer, length_, loop);
}

// One piece from the decoder. A hole, a bad link, a read error or a later link in
// another format ends the data, as does reaching the length of the first stream.
// When the data ends before the length the header gave, the length becomes what was
// decoded, so that a sound made from the file ends where its data does.
uint32_t CFileOGG::ReadSome(uint8_t* buffer, uint32_t count) {
    if (!decoderOpen_ || broken_ || position >= length) return 0;
    count = std::min({count, length - position, static_cast<uint32_t>(INT_MAX)});
    int link = 0;
    long got =
        ov_read(&vf_, reinterpret_cast<char*>(buffer), static_cast<int>(count), 0, 2, 1, &link);
    const vorbis_info* info = got > 0 ? ov_info(&vf_, link) : nullptr;
    if (!info || info->channels != format.channels) {
        length = position;
        return 0;
    }
    position += static_cast<uint32_t>(got);
    return static_cast<uint32_t>(got);
}

// The decoder's byte position stands after the last whole page it took; a page cut off
// at the end of the file is never taken.
uint64_t CFileOGG::BytesPastTheData() {
    if (!decoderOpen_) return 0;
    const ogg_int64_t taken = ov_raw_tell(&vf_);
    if (taken < 0 || static_cast<uint64_t>(taken) >= source_.Size()) return 0;
    return source_.Size() - static_cast<uint64_t>(taken);
}

int CFileOGG::Close(int code) {
    if (decoderOpen_) ov_clear(&vf_);
    decoderOpen_ = false;
    broken_ = false;
    source_.Close();
    cursor_ = 0;
    length = 0;
    claimedLength = 0;
    position = 0;
    return code;
}
