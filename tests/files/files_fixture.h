#pragma once
// Each test runs in its own empty folder below HOTEL_TEST_TMP, made the current
// folder for the test (relative data paths and gerr.log land there) and restored after.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "files/atomic_file.h"
#include "files/ini.h"
#include "files/log.h"
#include "files/res.h"
#include "tests/support/scratch_folder.h"

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_.emplace();
        folder_ = scratch_->path();
        errSetLogFolder(folder_.c_str());
        resetModule();
    }

    void TearDown() override {
        resetModule();
        errCloseLog();
        errSetLogFolder(nullptr);
        scratch_.reset();
    }

    static void resetModule() {
        iniRelease();
        iniSetDebug(false);
        iniSetTranslationFile(nullptr);
        resClearPathCache();
        setFileFaultHook(nullptr);
        setFileSyncEnabled(true);
    }

    static void write(const std::string& name, const std::string& bytes) {
        std::filesystem::path p(name);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        std::ofstream(name, std::ios::binary) << bytes;
    }

    static std::string read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string log() const { return read((folder_ / "gerr.log").string()); }

    std::filesystem::path folder_;
    std::optional<test_support::ScratchFolder> scratch_;
};

// UTF-16LE bytes of an ASCII/Latin-1 text, with the byte-order mark first.
inline std::string utf16(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

// A compressed resource: 8 filler bytes, the declared size as 8 characters, the zlib stream.
inline std::string compressResource(const std::string& plain, long declared) {
    uLongf length = compressBound(plain.size());
    std::string stream(length, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &length,
             reinterpret_cast<const Bytef*>(plain.data()), plain.size());
    stream.resize(length);
    char field[9];
    std::snprintf(field, sizeof field, "%-8ld", declared);
    return std::string("HOTELRES") + std::string(field, 8) + stream;
}
