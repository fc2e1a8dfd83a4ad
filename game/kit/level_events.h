#pragma once
// The day's event log (`--events FILE`): one plain line per game event with the
// logic step it happened in, e.g. "412 guest 3 arrives Katrine". Stable wording,
// for tests, balance work and bug reports. Off unless a file is opened.
#include <cstdint>

// Opens (truncates) the log; false when the file cannot be written.
bool OpenEventLog(const char* path);
void CloseEventLog();
bool EventLogOpen();
// The logic step of the running day, for events noticed outside the level's own code
// (a guest giving up at an object).
void SetEventStep(int32_t step);
int32_t EventStep();
void LogEvent(int32_t step, const char* format, ...) __attribute__((format(printf, 2, 3)));
