// Path search across the widest episode floor: 143 x 78 cells with a furnished
// hotel's worth of obstacles. Reports the time of one FindPath + PathPoints.
#include "game/actors/walk_grid.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kMaxX = 142; // 143 cells wide
constexpr int kMaxY = 77;  // 78 cells high

// Rooms along the back wall, a reception desk, furniture blocks and a row of
// plants: roughly the density of a furnished level.
void furnishFloor() {
    SetWalkGridExtent(kMaxX, kMaxY);
    for (int x = 4; x < 130; x += 22)
        BlockArea(x, 0, x + 14, 18); // rooms
    BlockArea(60, 30, 85, 34);       // reception desk
    for (int x = 10; x < 140; x += 16)
        BlockArea(x, 45, x + 5, 50); // armchairs, tables
    for (int x = 3; x < 140; x += 9)
        BlockArea(x, 62, x + 1, 63); // plants
    BlockArea(20, 25, 22, 58);       // pillars
    BlockArea(120, 25, 122, 58);
}

void BM_FindPathAcrossFloor(benchmark::State& state) {
    ResetWalkGrid();
    furnishFloor();
    sGridPoint points[kMaxPathPoints];
    int found = 0;
    for (auto _ : state) {
        found += FindPath(1, kMaxY, kMaxX - 1, 20) ? 1 : 0;
        benchmark::DoNotOptimize(PathPoints(points));
    }
    state.counters["found"] = found == static_cast<int>(state.iterations()) ? 1 : 0;
    ResetWalkGrid();
}
BENCHMARK(BM_FindPathAcrossFloor)->Unit(benchmark::kMicrosecond);

void BM_FindPathShortHop(benchmark::State& state) {
    ResetWalkGrid();
    furnishFloor();
    sGridPoint points[kMaxPathPoints];
    for (auto _ : state) {
        FindPath(50, 40, 70, 40);
        benchmark::DoNotOptimize(PathPoints(points));
    }
    ResetWalkGrid();
}
BENCHMARK(BM_FindPathShortHop)->Unit(benchmark::kMicrosecond);

// A start walled in: the search, which runs from the target, floods the whole
// reachable floor and fails.
void BM_FindPathUnreachable(benchmark::State& state) {
    ResetWalkGrid();
    furnishFloor();
    BlockArea(99, 29, 103, 29);
    BlockArea(99, 33, 103, 33);
    BlockArea(99, 30, 99, 32);
    BlockArea(103, 30, 103, 32);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPath(101, 31, 1, kMaxY));
    ResetWalkGrid();
}
BENCHMARK(BM_FindPathUnreachable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
