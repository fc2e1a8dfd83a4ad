#pragma once
// Scratch folders for tests. Each test binary has a temporary folder of its own
// (HOTEL_TEST_TMP, one per module; the cases of a module take turns in it), and a test
// works in a folder below it, named after the running test unless it names one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace test_support {

// "Suite.Test" of the running test ("any" outside a test).
inline std::string currentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : "any";
}

// The folder below the test binary's temporary folder, made when missing; what it holds
// is kept.
inline std::filesystem::path scratchPath(std::string_view name = {}) {
    const std::filesystem::path dir =
        std::filesystem::path(HOTEL_TEST_TMP) / (name.empty() ? currentTestName() : name);
    std::filesystem::create_directories(dir);
    return dir;
}

// The same folder emptied first.
inline std::filesystem::path freshScratchPath(std::string_view name = {}) {
    const std::filesystem::path dir =
        std::filesystem::path(HOTEL_TEST_TMP) / (name.empty() ? currentTestName() : name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// An empty scratch folder that is the current folder while this lives (the game reads
// data/... and writes gerr.log relative to it); the previous current folder comes back
// afterwards.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view name = {})
        : previous_(std::filesystem::current_path()), path_(freshScratchPath(name)) {
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder() { std::filesystem::current_path(previous_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes bytes to a file relative to the folder, making the folders it lies in.
    void Write(std::string_view relative, std::string_view bytes) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

} // namespace test_support
