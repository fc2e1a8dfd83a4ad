// Characters, against anchors measured in the same run:
// - the start-up preload of the twelve prototypes from the generated pack, against
//   plain zlib inflation of the same files (the decompression is the floor);
// - one logic step and one draw of 33 walking characters with shadows, hands and
//   carried things, against the 100 alpha sprites of the frame benchmark's scene;
// - the bytes the loaded prototypes hold (pixels, alpha planes, the blitter's run
//   tables and pixel streams, the character records), against the same images'
//   5-6-5 pixels plus alpha. Every image is counted once, however many animations
//   share it.
// Ends with one "ratio NAME VALUE" line per goal.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/sprite_scene.h"
#include "files/ini.h"
#include "files/res.h"
#include "game/actors/command_target.h"
#include "game/actors/hero.h"
#include "game/actors/hero_prototypes.h"
#include "game/actors/walk_grid.h"
#include "game/kit/effects.h"

namespace {

constexpr int kWalkers = 33;

bool inPack() {
    static const bool ok = chdir(HOTEL_RUN_DIR) == 0;
    return ok;
}

// Every image file the loaded prototypes hold, once each.
std::vector<std::string> prototypeFiles() {
    std::set<std::string> files;
    for (int i = 0; i < grRegistryCount(); ++i)
        if (const sSprite* s = grRegistrySlot(i); s && s->file[0]) files.insert(s->file);
    return {files.begin(), files.end()};
}

std::vector<uint8_t> readFile(const std::string& name) {
    std::vector<uint8_t> bytes;
    if (FILE* f = std::fopen(name.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
        std::fclose(f);
    }
    return bytes;
}

void BM_Preload(benchmark::State& st) {
    if (!inPack()) return st.SkipWithError("no generated pack");
    for (auto _ : st) {
        iniRelease();
        LoadCharacterPrototypes(nullptr);
        ReleaseCharacterPrototypes();
    }
}

// Reading every file and inflating the compressed ones (16-byte header, then a
// zlib stream) into a new buffer of the declared size, as any loader must.
void BM_InflateSameFiles(benchmark::State& st) {
    if (!inPack()) return st.SkipWithError("no generated pack");
    LoadCharacterPrototypes(nullptr);
    const std::vector<std::string> files = prototypeFiles();
    ReleaseCharacterPrototypes();
    for (auto _ : st) {
        for (const std::string& name : files) {
            const std::vector<uint8_t> bytes = readFile(name);
            if (name.back() != 'z' || bytes.size() < 16) continue;
            const std::string declared(bytes.begin() + 8, bytes.begin() + 16);
            uLongf size = std::strtoul(declared.c_str(), nullptr, 10);
            std::unique_ptr<uint8_t[]> out(new uint8_t[size]);
            uncompress(out.get(), &size, bytes.data() + 16, bytes.size() - 16);
            benchmark::DoNotOptimize(out.get());
        }
    }
}

// A thing carried in each hand: a 16 x 14 cup with a soft edge.
class CupShelf : public cCommandTarget {
public:
    CupShelf() {
        sSprite* cup = grCreateSprite(16, 14, "");
        grLock(cup);
        cup->alphaPlane = std::make_unique<uint8_t[]>(16 * 14);
        cup->alpha = cup->alphaPlane.get();
        for (int i = 0; i < 16 * 14; ++i) {
            cup->pixels[i] = 0xC618;
            const int x = i % 16;
            cup->alpha[i] = x == 0 || x == 15 ? 128 : 255;
        }
        grAlphaChanged(cup);
        inHand.image.sprite = cup;
        inHand.image.name[0] = 'c';
        inHand.image.x = -8;
        inHand.image.y = -9;
    }
    void Draw() override {}
    void Update(int) override {}
    int HitTest(int32_t) override { return 0; }
    void Take(cHero& c) override { c.PopCommand(); }
    void Use(cHero& c, int) override { c.PopCommand(); }
    void Visit(cHero& c, int) override { c.PopCommand(); }
    void HandOver(cHero& c, cHero&) override { c.PopCommand(); }
    void HandKey(cHero& c, cHero&) override { c.PopCommand(); }
    void Repair(cHero& c, int) override { c.PopCommand(); }
    void DrawCloud(cHero&, int, int, uint32_t) override {}
};

// 33 level characters copied from the prototypes, each walking back and forth
// between two points of an empty floor, both hands full.
struct WalkScene {
    bench::SpriteScene sprites;
    CupShelf cups;
    std::array<cHero, kWalkers> walkers;
    std::array<std::pair<sPoint16, sPoint16>, kWalkers> legs;

    WalkScene() {
        LoadCharacterPrototypes(nullptr);
        ResetWalkGrid();
        for (int i = 0; i < kWalkers; ++i) {
            cHero& h = walkers[std::size_t(i)];
            CopyLook(PrototypeAt(i % kPrototypeCount), h);
            const int16_t x = int16_t(100 + (i % 11) * 120), y = int16_t(250 + (i / 11) * 200);
            legs[std::size_t(i)] = {{x, y}, {int16_t(x + 200 - (i % 3) * 100), int16_t(y + 100)}};
            h.x = x, h.y = y;
            h.present = 1;
            h.alpha = 255;
            h.leftHand.thing = &cups.inHand;
            h.rightHand.thing = &cups.inHand;
        }
    }
    void Step() {
        for (int i = 0; i < kWalkers; ++i) {
            cHero& h = walkers[std::size_t(i)];
            if (h.Queue().Count() == 0) {
                const auto& [a, b] = legs[std::size_t(i)];
                const sPoint16 next = h.lastTarget == b ? a : b;
                h.GoTo(next.x, next.y);
            }
            h.Update(25);
        }
        grSetTarget(sprites.world);
        for (cHero& h : walkers)
            h.Draw();
    }
};

WalkScene& walkScene() {
    static WalkScene s;
    return s;
}

void BM_WalkingCharacters(benchmark::State& st) {
    if (!inPack()) return st.SkipWithError("no generated pack");
    WalkScene& s = walkScene();
    for (int i = 0; i < 40; ++i) // everyone under way
        s.Step();
    for (auto _ : st)
        s.Step();
}

void BM_SceneAlphaSprites(benchmark::State& st) {
    if (!inPack()) return st.SkipWithError("no generated pack");
    WalkScene& s = walkScene();
    for (auto _ : st)
        s.sprites.drawAlphaSprites();
}

std::size_t runsBytes(const sAlphaRuns* r) {
    if (!r) return 0;
    return sizeof(sAlphaRuns) + r->runs.capacity() * 2 + r->rowStart.capacity() * 4 +
           r->opaque.capacity() * 2 + r->opaqueAlpha.capacity() + r->opaqueStart.capacity() * 4 +
           r->spans.capacity() * sizeof(sAlphaRuns::Span);
}

// Held bytes against 5-6-5 pixels plus alpha, over every image of the prototypes.
double prototypeMemoryRatio() {
    if (!inPack()) return 0;
    LoadCharacterPrototypes(nullptr);
    std::size_t held = sizeof(cHero) * kPrototypeCount, plain = 0;
    for (int i = 0; i < grRegistryCount(); ++i) {
        const sSprite* s = grRegistrySlot(i);
        if (!s || !s->file[0]) continue;
        const std::size_t pixels = std::size_t(s->width) * s->fullHeight();
        const std::size_t image = pixels * 2 + (s->alpha ? pixels : 0);
        plain += image;
        held += sizeof(sSprite) + std::size_t(s->pitch) * s->fullHeight() +
                (s->alpha ? pixels : 0) + runsBytes(s->alphaRuns.get()) +
                runsBytes(s->keyRuns.get());
    }
    ReleaseCharacterPrototypes();
    return plain ? double(held) / double(plain) : 0;
}

BENCHMARK(BM_Preload)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_InflateSameFiles)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_WalkingCharacters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneAlphaSprites)->Unit(benchmark::kMicrosecond);

// Processor time per iteration of each benchmark (the machine may be shared, so wall
// time mostly measures the neighbours); with repetitions, the median.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> samples;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                samples[r.run_name.function_name].push_back(r.GetAdjustedCPUTime());
        ConsoleReporter::ReportRuns(runs);
    }
    double median(const std::string& name) {
        auto& v = samples[name];
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* name, const char* ours, const char* anchor) {
        const double a = reporter.median(anchor), o = reporter.median(ours);
        if (a > 0 && o > 0) std::printf("ratio %s %.3f\n", name, o / a);
    };
    ratio("preload_vs_inflate", "BM_Preload", "BM_InflateSameFiles");
    ratio("characters_vs_sprite_frame", "BM_WalkingCharacters", "BM_SceneAlphaSprites");
    if (const double m = prototypeMemoryRatio(); m > 0)
        std::printf("ratio prototypes_memory_vs_pixels %.3f\n", m);
    benchmark::Shutdown();
    return 0;
}
