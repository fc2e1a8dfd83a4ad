// Loading a sound's file into a static buffer or a primed streaming ring.
#include <vector>

#include "files/log.h"
#include "platform/audio.h"
#include "sound/engine_state.h"
#include "sound/file_snd.h"

namespace {

AudioFormat toAudio(const WaveFormat& f) {
    return {f.channels, static_cast<int>(f.samplesPerSec), f.bitsPerSample};
}

} // namespace

// The caller holds the engine lock because the scratch buffer is shared; the buffer grows to the
// largest span asked for and never shrinks.
void sndFill(CSoundDX* s, uint32_t offset, uint32_t length) {
    if (!s->stream || !s->buffer || length == 0) return;
    std::vector<uint8_t>& scratch = sndState().scratch;
    if (scratch.size() < length) scratch.resize(length);
    const bool loop = s->Has(sndflag::kLoop);
    const uint32_t got = s->stream->Read(scratch.data(), length, loop);
    s->written += got;
    // A short read without loop means the reader has run out, and stepStream then takes written as
    // the stream's true end.
    if (!loop && got < length) s->dataEnded = true;
    // The full span goes to the ring even when fewer bytes were read; written counts only the
    // bytes read.
    audioWrite(s->buffer, offset, scratch.data(), length);
}

// The whole ring from the start of the data, cursor at 0.
void sndPrime(CSoundDX* s) {
    // The counters start again at ring offset 0, matching a cursor at 0, so stepStream's played
    // and span arithmetic begins from the start of the data.
    s->written = 0;
    s->lastCursor = 0;
    s->played = 0;
    s->dataEnded = false;
    s->stream->Rewind();
    sndFill(s, 0, kSndRingBytes);
    s->primed = true;
    s->primedLoop = s->Has(sndflag::kLoop);
}

int sndOpen(CSoundDX* s) {
    if (!s->fileName[0]) return 1;
    // A silent engine reports success, so the sound is listed with no buffer.
    if (!sndState().device) return 0; // silent engine: no file is touched
    std::unique_ptr<CFileSND> reader = sndMakeReader(s->fileName);
    // A file that opens but has no data counts as unreadable.
    if (!reader || reader->Open(s->fileName) != 0 || reader->length == 0) {
        errPrint("WARNING: sndOpen() cannot read sound file (%s)\n", s->fileName);
        return 1;
    }
    const AudioFormat format = toAudio(reader->format);
    // A 2 MiB effect streams while a 500 KiB effect is loaded whole; music always streams,
    // whatever its size.
    const bool streamed = reader->length > kSndStaticLimit || s->Type() == SNDTYPE_MUSIC;
    if (streamed) {
        SndGuard g(sndState().lock); // sndFill's scratch buffer
        s->buffer = audioCreateBuffer(format, kSndRingBytes);
        if (s->buffer) {
            s->stream = std::move(reader);
            sndPrime(s);
        }
    } else {
        s->buffer = audioCreateBuffer(format, reader->length);
        if (s->buffer) {
            std::vector<uint8_t> data(reader->length);
            reader->Read(data.data(), reader->length, false);
            audioWrite(s->buffer, 0, data.data(), reader->length);
        }
    }
    // A failed buffer is only logged; the call still returns 0 and the sound stays silent.
    if (!s->buffer) errPrint("WARNING: sndOpen() cannot play the format of (%s)\n", s->fileName);
    // Applies the sound's stored volume to the new buffer.
    sndSetVolume(s, s->volume);
    return 0;
}
