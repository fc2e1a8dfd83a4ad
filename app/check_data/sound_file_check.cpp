#include "app/check_data/sound_file_check.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"
#include "sound/file_snd.h"

namespace {

// The size of the pieces the data is read in (the engine's streams read about as much).
constexpr uint32_t kPiece = 64 * 1024;

// Reads the data as the engine does, from the start, and returns the bytes that came.
// A reader ends its data at the first undecodable piece.
uint64_t readToTheEnd(CFileSND& reader, uint32_t length) {
    std::vector<uint8_t> piece(kPiece);
    uint64_t total = 0;
    while (total < length) {
        const uint32_t want = static_cast<uint32_t>(std::min<uint64_t>(kPiece, length - total));
        const uint32_t got = reader.Read(piece.data(), want, false);
        total += got;
        if (got < want) break;
    }
    return total;
}

std::string bytes(uint64_t n) {
    return std::to_string(n) + " bytes";
}

} // namespace

bool checkSoundFile(CheckReport& report, const std::string& file, const std::string& where) {
    report.checked();
    const std::string named = " (named by " + where + ")";
    if (!dataFileExists(file)) {
        report.error(file, "missing" + named);
        return false;
    }
    std::unique_ptr<CFileSND> reader = sndMakeReader(file.c_str());
    if (!reader) {
        report.error(file, "not a .wav or .ogg file" + named);
        return false;
    }
    if (reader->Open(file.c_str()) != 0 || reader->format.formatTag != kWaveFormatPcm ||
        reader->format.channels == 0 || reader->format.samplesPerSec == 0) {
        report.error(file, "cannot be read as sound" + named);
        return false;
    }
    const uint32_t length = reader->length;
    if (length == 0) {
        report.error(file, "holds no sound data" + named);
        return false;
    }
    const uint64_t read = readToTheEnd(*reader, length);
    if (read < length) {
        report.error(file, "stops decoding after " + bytes(read) + " of " + bytes(length) +
                               " of sound" + named);
        return false;
    }
    // Data cut between samples or inside one: the reader keeps the whole samples there.
    if (reader->claimedLength > length) {
        report.error(file, "cut short: " + bytes(length) + " of sound where its header claims " +
                               bytes(reader->claimedLength) + named);
        return false;
    }
    if (const uint64_t tail = reader->BytesPastTheData()) {
        report.error(file, "cut short: " + bytes(tail) +
                               " at its end hold no whole piece of sound" + named);
        return false;
    }
    return true;
}
