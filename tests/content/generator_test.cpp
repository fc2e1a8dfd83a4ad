// The generator as a whole: the same bytes on every run, whatever the thread count, a
// pack and a run within their size budgets, and an output folder cleared of the earlier
// run's files (and of nothing else).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>

#include "content/core/out_folder.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> readTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[fs::relative(e.path(), root).generic_string()] = {std::istreambuf_iterator<char>(in),
                                                                {}};
    }
    return files;
}

int generate(const fs::path& dir, const std::string& options) {
    const std::string cmd = std::string("\"") + HOTEL_CONTENT_EXE + "\" \"" + dir.string() + "\" " +
                            options + " > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The largest peak resident size of the child processes run so far, in bytes (the
// generator runs under a shell, which waits for it, so it counts as one of them).
long long largestChildPeakBytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(Generator, WritesIdenticalBytesOnEveryRun) {
    const fs::path a = test_support::freshScratchPath("pack_a");
    const fs::path b = test_support::freshScratchPath("pack_b");
    // The second folder holds a file an earlier run listed: the run removes it.
    writeFile(b / "data/MENU/stale.tga", "old");
    writeFile(b / content::kStampFile, "data/MENU/stale.tga\n");
    ASSERT_EQ(generate(a, "--jobs 2"), 0);
    ASSERT_EQ(generate(b, "--jobs 1"), 0);
    // Generation fits in 100 MB of memory, with two threads as the build runs it.
    EXPECT_LT(largestChildPeakBytes(), 100LL * 1000 * 1000)
        << "the generator's peak resident size passed 100 MB";
    EXPECT_FALSE(fs::exists(b / "data/MENU/stale.tga"));
    const auto ta = readTree(a), tb = readTree(b);
    ASSERT_EQ(ta.size(), tb.size());
    std::size_t bytes = 0;
    for (const auto& [name, content] : ta) {
        const auto it = tb.find(name);
        ASSERT_NE(it, tb.end()) << name;
        EXPECT_TRUE(content == it->second) << name << " differs between runs";
        bytes += content.size();
    }
    EXPECT_LT(bytes, 100u * 1000 * 1000) << "the pack must stay under 100 MB";
    fs::remove_all(a);
    fs::remove_all(b);
}

TEST(Generator, RefusesAFolderItDidNotMake) {
    const fs::path dir = test_support::freshScratchPath();
    writeFile(dir / "notes.txt", "mine");
    EXPECT_EQ(generate(dir, "--only setup/game_ini"), 2);
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    EXPECT_FALSE(fs::exists(dir / "game.ini"));
}

// The folder before a run, and what the run may remove: the files listed in the stamp
// and the folders they leave empty, never a file it did not write or one outside.
struct OutFolderCase {
    const char* name;
    std::map<std::string, std::string> files; // path -> text, the stamp among them
    bool clear;                               // a full run
    bool ok;
    std::vector<std::string> gone, kept, listed;
};
void PrintTo(const OutFolderCase& c, std::ostream* out) {
    *out << c.name;
}

class OutFolder : public testing::TestWithParam<OutFolderCase> {};

TEST_P(OutFolder, RemovesOnlyWhatTheEarlierRunWrote) {
    const OutFolderCase& c = GetParam();
    const fs::path root = test_support::freshScratchPath(std::string("out_") + c.name);
    const fs::path dir = root / "pack";
    fs::create_directories(dir);
    writeFile(root / "outside.txt", "not in the pack");
    for (auto [path, text] : c.files) {
        // "@ROOT@" stands for the folder above the pack (an absolute path).
        if (const auto at = text.find("@ROOT@"); at != std::string::npos)
            text.replace(at, 6, root.string());
        writeFile(dir / path, text);
    }
    const content::OutFolder out = content::prepareOutFolder(dir, c.clear, "Test Inn");
    EXPECT_EQ(out.ok, c.ok) << out.message;
    if (!c.ok) {
        EXPECT_NE(out.message.find(content::kStampFile), std::string::npos);
    }
    for (const std::string& p : c.gone)
        EXPECT_FALSE(fs::exists(dir / p)) << p;
    for (const std::string& p : c.kept)
        EXPECT_TRUE(fs::exists(dir / p)) << p;
    EXPECT_TRUE(fs::exists(root / "outside.txt"));
    EXPECT_EQ(out.listed, c.listed);
}

INSTANTIATE_TEST_SUITE_P(
    Generator, OutFolder,
    testing::Values(
        OutFolderCase{"stamped",
                      {{".hotel-content", "data/MENU/a.tga\ndata/MENU/b.tga\ngame.ini\n"},
                       {"data/MENU/a.tga", "a"},
                       {"data/MENU/b.tga", "b"},
                       {"data/keep/mine.txt", "m"},
                       {"game.ini", "[main]"},
                       {"gerr.log", "log"}},
                      true,
                      true,
                      {"data/MENU", "game.ini", ".hotel-content"},
                      {"data/keep/mine.txt", "gerr.log"},
                      {}},
        OutFolderCase{"stamp_pointing_outside",
                      {{".hotel-content", "../outside.txt\n@ROOT@/outside.txt\ndata/x.tga\n"},
                       {"data/x.tga", "x"}},
                      true,
                      true,
                      {"data"},
                      {},
                      {}},
        OutFolderCase{"partial_run_keeps_the_pack",
                      {{".hotel-content", "data/a.tga\ndata/gone.tga\n"}, {"data/a.tga", "a"}},
                      false,
                      true,
                      {},
                      {"data/a.tga", ".hotel-content"},
                      {"data/a.tga"}},
        OutFolderCase{
            "user_folder",
            {{"game.ini", "[main]\nname=Test Inn\n"}, {"data/a.tga", "a"}, {"photos/p.jpg", "p"}},
            true,
            false,
            {},
            {"game.ini", "data/a.tga", "photos/p.jpg"},
            {}},
        OutFolderCase{"other_game",
                      {{"game.ini", "[main]\nname=Another Game\n"}, {"data/a.tga", "a"}},
                      true,
                      false,
                      {},
                      {"game.ini", "data/a.tga"},
                      {}},
        OutFolderCase{"pack_from_before_the_stamp",
                      {{"game.ini", "[main]\r\nname=Test Inn\r\n"},
                       {"data/a.tga", "a"},
                       {"icons/i.png", "i"},
                       {"gerr.log", "log"}},
                      true,
                      true,
                      {"game.ini", "data", "icons"},
                      {"gerr.log"},
                      {}}),
    [](const testing::TestParamInfo<OutFolderCase>& param) {
        return std::string(param.param.name);
    });

} // namespace
