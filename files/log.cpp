// gerr.log: created (truncated) at the first message of a run, kept open and flushed
// after every message. Failures of the log itself are ignored: the message is lost.
#include "files/log.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace {

// The build stamp the log has always carried; tools that read old logs expect it.
constexpr const char* kBuildDate = "Mar 17 2008";
constexpr const char* kBuildTime = "18:57:42";

constexpr std::size_t kFormatBuffer = 4096;
constexpr std::size_t kMaxMessageChars = 1024;

struct LogState {
    std::mutex lock; // the sound thread may warn too
    std::FILE* file = nullptr;
    std::string folder;
};

LogState& logState() {
    static LogState state;
    return state;
}

std::string logPath(const std::string& folder) {
    if (folder.empty()) return "gerr.log";
    if (folder.back() == '/') return folder + "gerr.log";
    return folder + "/gerr.log";
}

void writeHeader(std::FILE* f) {
    std::fprintf(f, "------------------- Build data: %s time: %s -------------------\n", kBuildDate,
                 kBuildTime);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::fprintf(f, "------------------- Run data: %d:%d:%d time: %d:%d:%d -------------------\n",
                 local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min,
                 local.tm_sec);
}

std::FILE* openLog(LogState& s) {
    if (s.file) return s.file;
    s.file = std::fopen(logPath(s.folder).c_str(), "wb");
    if (s.file) writeHeader(s.file);
    return s.file;
}

} // namespace

int errPrintV(const char* format, va_list args) {
    if (!format) return 0;
    char text[kFormatBuffer];
    int n = std::vsnprintf(text, sizeof text, format, args);
    if (n < 0) return 0;
    std::size_t length = static_cast<std::size_t>(n);
    if (length > kMaxMessageChars) length = kMaxMessageChars;

    LogState& s = logState();
    std::lock_guard<std::mutex> guard(s.lock);
    std::FILE* f = openLog(s);
    if (!f) return 0;
    std::size_t written = std::fwrite(text, 1, length, f);
    std::fflush(f);
    return static_cast<int>(written);
}

int errPrint(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = errPrintV(format, args);
    va_end(args);
    return n;
}

void errSetLogFolder(const char* folder) {
    LogState& s = logState();
    std::lock_guard<std::mutex> guard(s.lock);
    std::string next = folder ? folder : "";
    if (next == s.folder) return;
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.folder = std::move(next);
}

void errCloseLog() {
    LogState& s = logState();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}
