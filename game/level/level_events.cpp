/*
 * Writes an optional event log to one file held in a static; OpenEventLog closes any earlier file
 * first, and a null path just closes it and returns false. With no file open, LogEvent does
 * nothing.
 */
#include "game/level/level_events.h"

#include <cstdarg>
#include <cstdio>

namespace {
std::FILE*& LogFile() {
    static std::FILE* file = nullptr;
    return file;
}
} // namespace

bool OpenEventLog(const char* path) {
    CloseEventLog();
    LogFile() = path ? std::fopen(path, "w") : nullptr;
    return LogFile() != nullptr;
}

void CloseEventLog() {
    if (LogFile()) std::fclose(LogFile());
    LogFile() = nullptr;
}

bool EventLogOpen() {
    return LogFile() != nullptr;
}

void LogEvent(int32_t step, const char* format, ...) {
    std::FILE* file = LogFile();
    if (!file) return;
    std::fprintf(file, "%d ", static_cast<int>(step));
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
    std::fputc('\n', file);
    // Flushed on every line, so each event reaches the file when it is logged rather than at
    // close.
    std::fflush(file);
}
