/*
 * Keeps the event log's FILE and the current event step in function-local statics. OpenEventLog
 * closes any open log first; LogEvent writes the step, a space, the formatted text and a newline,
 * and does nothing while no log is open.
 */
#include "game/kit/level_events.h"

#include <cstdarg>
#include <cstdio>

namespace {
std::FILE*& logFile() {
    static std::FILE* file = nullptr;
    return file;
}
int32_t& eventStep() {
    static int32_t step = 0;
    return step;
}
} // namespace

void SetEventStep(int32_t step) {
    eventStep() = step;
}

int32_t EventStep() {
    return eventStep();
}

bool OpenEventLog(const char* path) {
    CloseEventLog();
    logFile() = path ? std::fopen(path, "w") : nullptr;
    return logFile() != nullptr;
}

void CloseEventLog() {
    if (logFile()) std::fclose(logFile());
    logFile() = nullptr;
}

bool EventLogOpen() {
    return logFile() != nullptr;
}

void LogEvent(int32_t step, const char* format, ...) {
    std::FILE* file = logFile();
    if (!file) return;
    std::fprintf(file, "%d ", static_cast<int>(step));
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
    std::fputc('\n', file);
    // Flushed per line, so the file holds every event logged so far even if the process ends
    // without CloseEventLog.
    std::fflush(file);
}
