#pragma once
// Pack: the output folder of one generator run.
//
// Steps write files through it (paths relative to the pack root, '/' separated, in the
// canonical spelling the engine's data paths use). Writing the same path from two steps
// is an error. Files that several steps fill are "shared INI files": each step adds its
// keys with addIni and the runner writes them once, after every step, with sections and
// keys in a fixed order (step name, then the order the step added them), so the bytes
// never depend on thread timing. The first value given for a key wins; a second,
// different value is reported as an error.
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/core/image_io.h"

namespace content {

class Gallery;

class Pack {
public:
    Pack(std::filesystem::path root, Gallery* gallery);

    const std::filesystem::path& root() const { return root_; }
    // Null when no gallery was asked for.
    Gallery* gallery() const { return gallery_; }

    bool write(std::string_view path, const Bytes& bytes);
    bool writeText(std::string_view path, std::string_view text);

    // Adds a key to a shared INI file. An empty section puts the key before any section
    // header (data/translation.ini keeps its texts there).
    void addIni(std::string_view file, std::string_view section, std::string_view key,
                std::string_view value);
    // The keys added so far to one section of a shared INI file, in the order the file
    // will hold them (the first value of a key): for the late steps.
    std::vector<std::pair<std::string, std::string>> sharedKeys(std::string_view file,
                                                                std::string_view section) const;
    // Writes every shared INI file (the runner calls it after the steps).
    void writeSharedFiles();

    // Records an error: the run ends with a non-zero exit code.
    void error(std::string message);
    std::vector<std::string> errors() const;

    std::size_t filesWritten() const { return files_; }
    // Every path written so far, as the steps spelt it.
    std::vector<std::string> writtenPaths() const;
    std::size_t bytesWritten() const { return bytes_; }

    // Which step is running on this thread (set by the runner; orders shared keys).
    static void setCurrentStep(int index);

private:
    struct SharedKey {
        int step;
        int seq;
        std::string section, key, value;
    };
    // Sorted into file order.
    static void sortKeys(std::vector<SharedKey>& keys);
    std::filesystem::path root_;
    Gallery* gallery_;
    mutable std::mutex mutex_;
    std::set<std::string> written_; // lower-case paths, to find a second write
    std::vector<std::string> paths_;
    // Shared INI files by lower-case name; each is written under the spelling it was
    // first given.
    std::map<std::string, std::vector<SharedKey>> shared_;
    std::map<std::string, std::string> sharedSpelling_;
    std::vector<std::string> errors_;
    std::atomic<std::size_t> files_{0};
    std::atomic<std::size_t> bytes_{0};
};

} // namespace content
