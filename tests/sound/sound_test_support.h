#pragma once
// Helpers of the sound tests: WAV files built from chunks, the engine opened on
// the mixer alone (no device, no thread), rendering and servicing by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "files/log.h"
#include "platform/audio.h"
#include "sound/engine_state.h"
#include "tests/support/scratch_folder.h"

namespace soundtest {

inline void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

struct Chunk {
    std::string id; // four characters
    std::vector<uint8_t> body;
    int64_t declared = -1; // size written in the header; -1 = the body's size
};

inline Chunk FmtChunk(int channels, int rate, int bits, int tag = 1) {
    Chunk c{"fmt ", {}};
    const int align = channels * bits / 8;
    Put16(c.body, static_cast<uint32_t>(tag));
    Put16(c.body, static_cast<uint32_t>(channels));
    Put32(c.body, static_cast<uint32_t>(rate));
    Put32(c.body, static_cast<uint32_t>(rate * align));
    Put16(c.body, static_cast<uint32_t>(align));
    Put16(c.body, static_cast<uint32_t>(bits));
    return c;
}

// "RIFF" size "WAVE" and the chunks (padded to even sizes).
inline std::vector<uint8_t> Riff(const std::vector<Chunk>& chunks, const char* magic = "RIFF",
                                 int64_t riffSize = -1) {
    std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        body.insert(body.end(), c.id.begin(), c.id.end());
        Put32(body, static_cast<uint32_t>(c.declared >= 0 ? c.declared
                                                          : static_cast<int64_t>(c.body.size())));
        body.insert(body.end(), c.body.begin(), c.body.end());
        if (c.body.size() & 1) body.push_back(0);
    }
    std::vector<uint8_t> file(magic, magic + 4);
    Put32(file,
          static_cast<uint32_t>(riffSize >= 0 ? riffSize : static_cast<int64_t>(body.size())));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline std::vector<uint8_t> Samples16(const std::vector<int16_t>& s) {
    std::vector<uint8_t> b;
    for (int16_t v : s)
        Put16(b, static_cast<uint16_t>(v));
    return b;
}

// A folder of the running test's own: ctest runs the tests in parallel processes.
inline std::string TempDir() {
    return test_support::scratchPath().string();
}

// Written into the test's folder; the name returned is relative to the current
// folder, so sound file names stay within their 63 characters once the engine
// tests work in that folder (see InTempDir).
inline std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = TempDir() + "/" + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return std::filesystem::relative(path).string();
}

inline std::string Fixture(const char* name) {
    return std::string(HOTEL_TEST_FIXTURES) + "/" + name;
}

// A copy of a fixture in the test's folder, by its relative name.
inline std::string LocalFixture(const char* name) {
    std::filesystem::copy_file(Fixture(name), TempDir() + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
    return std::filesystem::relative(TempDir() + "/" + name).string();
}

// The start of the last complete page of an Ogg file and the end of that page.
inline std::pair<size_t, size_t> LastWholeOggPage(const std::vector<uint8_t>& ogg) {
    size_t last = 0, end = 0;
    for (size_t p = 0; p + 27 <= ogg.size() && std::memcmp(&ogg[p], "OggS", 4) == 0;) {
        size_t next = p + 27 + ogg[p + 26];
        for (int k = 0; k < ogg[p + 26] && p + 27 + k < ogg.size(); ++k)
            next += ogg[p + 27 + k];
        if (next > ogg.size()) break;
        last = p;
        end = p = next;
    }
    return {last, end};
}

// An Ogg file cut after its last complete page.
inline std::vector<uint8_t> WholeOggPages(std::vector<uint8_t> ogg) {
    ogg.resize(LastWholeOggPage(ogg).second);
    return ogg;
}

// The same file with its last page stating another granule position (the sample
// count the length is taken from), the page's checksum made right again.
inline std::vector<uint8_t> WithLastGranule(std::vector<uint8_t> ogg, uint64_t granule) {
    ogg = WholeOggPages(std::move(ogg));
    const auto [last, end] = LastWholeOggPage(ogg);
    for (int b = 0; b < 8; ++b)
        ogg[last + 6 + b] = static_cast<uint8_t>(granule >> (8 * b));
    std::memset(&ogg[last + 22], 0, 4);
    uint32_t crc = 0;
    for (size_t i = last; i < end; ++i) {
        crc ^= static_cast<uint32_t>(ogg[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    for (int b = 0; b < 4; ++b)
        ogg[last + 22 + b] = static_cast<uint8_t>(crc >> (8 * b));
    return ogg;
}

// Works in the test's own folder while it lives.
class InTempDir {
public:
    InTempDir() : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(TempDir());
    }
    ~InTempDir() { std::filesystem::current_path(old_); }
    InTempDir(const InTempDir&) = delete;
    InTempDir& operator=(const InTempDir&) = delete;

private:
    std::filesystem::path old_;
};

inline std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Output of a command (an outside decoder); empty when it cannot run.
inline std::vector<uint8_t> CommandOutput(const std::string& command) {
    std::vector<uint8_t> out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.insert(out.end(), buf, buf + n);
    pclose(p);
    return out;
}

inline bool HaveTool(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A 16-bit stereo 44100 Hz WAV whose frame i holds (i % 20000 + 1, -(i % 20000 + 1)):
// every frame of the file tells where in the file it lies.
inline std::vector<int16_t> CountingFrames(int frames) {
    std::vector<int16_t> s;
    for (int i = 0; i < frames; ++i) {
        s.push_back(static_cast<int16_t>(i % 20000 + 1));
        s.push_back(static_cast<int16_t>(-(i % 20000 + 1)));
    }
    return s;
}

inline std::string WriteWav(const std::string& name, const std::vector<int16_t>& samples,
                            int channels = 2, int rate = 44100) {
    return WriteFile(name, Riff({FmtChunk(channels, rate, 16), Chunk{"data", Samples16(samples)}}));
}

// The engine on the mixer alone: sounds get buffers, no thread runs.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        cwd_ = std::make_unique<InTempDir>();
        sndResetForTests();
        errSetLogFolder(TempDir().c_str());
        errCloseLog();
        std::filesystem::remove(TempDir() + "/gerr.log");
        sndInitWithoutOutput(false);
    }
    void TearDown() override {
        sndResetForTests();
        cwd_.reset();
    }
    std::unique_ptr<InTempDir> cwd_;

    static std::vector<int16_t> Render(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        audioRender(out.data(), frames);
        return out;
    }
    // One service period: the device plays 50 ms, then the sound thread's pass.
    static std::vector<int16_t> Period() {
        std::vector<int16_t> out = Render(2205);
        sndServicePass();
        return out;
    }
    static std::string Log() {
        errCloseLog();
        auto bytes = ReadAll(TempDir() + "/gerr.log");
        return {bytes.begin(), bytes.end()};
    }
};

} // namespace soundtest
