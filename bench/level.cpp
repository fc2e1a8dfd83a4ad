// The working day, against anchors measured in the same run:
// - whole headless bot days of every hotel (several logic steps per drawn frame):
//   the game time they cover over the processor time they take;
// - one logic step and one drawing of a busy day in the widest hotel (every object
//   of the hotel owned, its rooms let and guests waiting, staff walking and
//   carrying, clouds, sparks, the view copy and the panel), against the frame
//   benchmark's 100-sprite scene (background copy, 100 alpha sprites, view copy);
// - each hotel's set-up time, as information.
// Ends with one "ratio NAME VALUE" line per goal.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/sprite_scene.h"
#include "files/ini.h"
#include "game/level/day_runner.h"
#include "game/level/level.h"

namespace {

constexpr int kStepMs = 25;

bool inPack() {
    static const bool ok = chdir(HOTEL_RUN_DIR) == 0;
    return ok;
}

bench::SpriteScene& spriteScene() {
    static bench::SpriteScene s; // resets the graphics state: made before any level
    return s;
}

sBotDayOptions options(int episode) {
    sBotDayOptions o;
    o.episode = episode;
    return o;
}

// --- whole days -------------------------------------------------------------------------
double g_dayGameMs = 0;

void BM_BotDays(benchmark::State& st) {
    if (!inPack()) return st.SkipWithError("no generated pack");
    spriteScene();
    for (auto _ : st) {
        g_dayGameMs = 0;
        for (int e = 1; e <= 4; ++e)
            g_dayGameMs += PlayBotDay(options(e)).steps * double(kStepMs);
    }
    st.counters["game_s"] = g_dayGameMs / 1000;
}

// --- one busy frame of the widest hotel -----------------------------------------------------
struct BusyScene {
    cBotDay* day = nullptr;

    int Present() const {
        int n = 0;
        const cLevel& l = day->Level();
        for (int i = 0; i < l.guestsArrived; ++i)
            n += l.guests[i].present || l.guests[i].inRoom;
        return n;
    }

    BusyScene() {
        spriteScene();
        sBotDayOptions o = options(4);
        for (const std::string& name : iniSectionList("data/objects/epizode4.ini"))
            o.extraObjects += name + ";";
        day = new cBotDay(o);
        cLevel& l = day->Level();
        // Guests come quickly and in numbers, so every room is let and the desk and
        // the door are busy.
        l.balance.guestsToday = kGuestPlaces;
        l.balance.visitDelay = 2000;
        l.balance.wishDelay = 2000;
        // Until every room is let and guests wait at the desk and the door.
        for (int i = 0; i < 12000 && !day->Done() && Present() < l.roomCount + 2; i += 4)
            day->Frame();
    }
};

BusyScene& busyScene() {
    static BusyScene s;
    return s;
}

void BM_LevelFrame(benchmark::State& st) {
    if (!inPack()) return st.SkipWithError("no generated pack");
    BusyScene& s = busyScene();
    const int present = s.Present();
    for (auto _ : st) {
        s.day->Step();
        s.day->Draw();
    }
    st.counters["guests"] = present;
    st.counters["rooms"] = s.day->Level().roomCount;
    st.counters["drawn"] = s.day->Level().drawCount;
}

void BM_SpriteFrame(benchmark::State& st) {
    bench::SpriteScene& s = spriteScene();
    for (auto _ : st) {
        s.drawBackground();
        s.drawAlphaSprites();
        s.drawView();
    }
}

// --- set-up -----------------------------------------------------------------------------------
void BM_SetUp(benchmark::State& st) {
    if (!inPack()) return st.SkipWithError("no generated pack");
    spriteScene();
    for (auto _ : st)
        cBotDay day(options(static_cast<int>(st.range(0))));
}

BENCHMARK(BM_SpriteFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(400);
BENCHMARK(BM_SetUp)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BotDays)->Unit(benchmark::kMillisecond)->Iterations(1);

// Processor time per iteration of each benchmark (the machine may be shared, so wall
// time mostly measures the neighbours).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> cpu; // ms per iteration
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                cpu[r.benchmark_name()] =
                    r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1000;
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto cpu = [&](const char* name) {
        const auto it = reporter.cpu.find(name);
        return it == reporter.cpu.end() ? 0.0 : it->second;
    };
    if (const double day = cpu("BM_BotDays/iterations:1"); day > 0)
        std::printf("ratio bot_day_vs_realtime %.3f\n", g_dayGameMs / day);
    if (const double frame = cpu("BM_LevelFrame/iterations:400"), anchor = cpu("BM_SpriteFrame");
        frame > 0 && anchor > 0)
        std::printf("ratio level_frame_vs_sprite_frame %.3f\n", frame / anchor);
    for (int e = 1; e <= 4; ++e) {
        const std::string name = "BM_SetUp/" + std::to_string(e) + "/iterations:3";
        if (const double ms = cpu(name.c_str()); ms > 0)
            std::printf("info set_up_ms_episode_%d %.1f\n", e, ms);
    }
    benchmark::Shutdown();
    return 0;
}
