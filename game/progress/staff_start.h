#pragma once
// What every episode starts its staff with, beside the base speeds of the staff
// balance file: the time of a cleaning, a watering and a repair.
#include <cstdint>

inline constexpr int32_t kNewEpisodeStaffTime = 4000; // ms
