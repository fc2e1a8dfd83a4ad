// The generator as a whole: the same bytes on every run, whatever the thread count, and a
// pack within its size budget.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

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

int generate(const fs::path& dir, int jobs) {
    fs::remove_all(dir);
    const std::string cmd = std::string("\"") + HOTEL_CONTENT_EXE + "\" \"" + dir.string() +
                            "\" --jobs " + std::to_string(jobs) + " > /dev/null";
    return std::system(cmd.c_str());
}

TEST(Generator, WritesIdenticalBytesOnEveryRun) {
    const fs::path a = fs::path(HOTEL_TEST_TMP) / "pack_a", b = fs::path(HOTEL_TEST_TMP) / "pack_b";
    ASSERT_EQ(generate(a, 2), 0);
    ASSERT_EQ(generate(b, 1), 0);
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

} // namespace
