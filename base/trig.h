#pragma once
// Fixed-point sine and cosine of 1024 angle steps (4096 = 1.0). Callers index
// modulo 1024. The tables are filled before main() runs.
#include <cstdint>

inline constexpr int kTrigSteps = 1024;
extern int32_t sinTable[kTrigSteps];
extern int32_t cosTable[kTrigSteps];

// Fills both tables (idempotent; start-up calls it explicitly).
void appFillTrigTables();
