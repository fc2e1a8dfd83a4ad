// Whole-file loading, inflation and saving.
#include <sys/stat.h>

#include "files_fixture.h"

using ResLoad = FilesTest;

TEST_F(ResLoad, MissingOrEmptyGivesZeroAndNoBuffer) {
    // The buffer starts non-empty, to show that a failed load resets it to null.
    ResBuffer out(new uint8_t[1]);
    EXPECT_EQ(resLoad("missing.bin", out), 0u);
    EXPECT_EQ(out, nullptr);
    write("empty.bin", "");
    EXPECT_EQ(resLoad("empty.bin", out), 0u);
    EXPECT_EQ(out, nullptr);
    std::filesystem::create_directory("folder");
    EXPECT_EQ(resLoad("folder", out), 0u);
    EXPECT_EQ(resLoad("", out), 0u);
    EXPECT_EQ(resLoad(nullptr, out), 0u);
}

// Looked at before opening: a named pipe would block the game until someone wrote to
// it, and a file far larger than any resource would take the machine's memory.
TEST_F(ResLoad, OnlyPlainFilesOfSaneSizeAreReadAndTheReasonIsGiven) {
    std::filesystem::create_directory("folder.ini");
    // A FIFO makes the plain-file check visible: opening it for reading would block.
    ASSERT_EQ(mkfifo("pipe.ini", 0600), 0);
    write("big.bin", ""); // sparse: no disk space taken
    // The size is exactly one byte over kResMostBytes.
    std::filesystem::resize_file("big.bin", static_cast<std::uintmax_t>(kResMostBytes) + 1);
    write("ok.bin", "x");
    struct Case {
        const char* name;
        const char* problem;
    };
    const Case cases[] = {
        {"folder.ini", "not a plain file (a folder, pipe or device)"},
        {"pipe.ini", "not a plain file (a folder, pipe or device)"},
        {"big.bin", "too large"},
        {"missing.bin", "file not found"},
    };
    for (const Case& c : cases) {
        ResBuffer out;
        EXPECT_EQ(resLoad(c.name, out), 0u) << c.name;
        EXPECT_STREQ(resProblem(c.name), c.problem) << c.name;
        // INI reads of these names give an empty string, so they pass through the same check.
        EXPECT_STREQ(iniGetString(c.name, "s", "k"), "") << c.name;
    }
    EXPECT_EQ(resProblem("ok.bin"), nullptr);
    EXPECT_NE(log().find("pipe.ini is not a plain file"), std::string::npos);
    EXPECT_NE(log().find("big.bin is too large"), std::string::npos);
}

TEST_F(ResLoad, PlainFile) {
    write("a.bin", std::string("ab\0c", 4));
    ResBuffer out;
    ASSERT_EQ(resLoad("a.bin", out), 4u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out.get()), 4), std::string("ab\0c", 4));
}

TEST_F(ResLoad, CompressedFileGivesDeclaredSizePlusZeroedSlack) {
    const std::string plain(100, 'q');
    write("a.binz", compressResource(plain, 100));
    ResBuffer out;
    ASSERT_EQ(resLoad("a.binz", out), 100u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out.get()), 100), plain);
    // Reading up to index 355 shows the buffer holds 256 zeroed bytes past the declared size.
    for (int i = 100; i < 356; ++i)
        ASSERT_EQ(out[i], 0) << i; // 356 bytes, sanitizers check
}

TEST_F(ResLoad, IncompleteStreamsGiveOnlyTheBytesProduced) {
    std::string plain; // varied bytes, so half the stream holds about half the data
    for (unsigned i = 0, x = 1; i < 6000; ++i, x = x * 1103515245u + 12345u)
        plain += static_cast<char>('a' + (x >> 16) % 26);
    ResBuffer out;

    // Declared too large: the whole stream inflates, the size is what it produced.
    std::string packed = compressResource(plain, 9000);
    EXPECT_EQ(resInflate(reinterpret_cast<const uint8_t*>(packed.data()), packed.size(), out),
              6000u);

    // Declared too small: the declared size limits the output.
    packed = compressResource(plain, 50);
    EXPECT_EQ(resInflate(reinterpret_cast<const uint8_t*>(packed.data()), packed.size(), out), 50u);

    // Cut short: fewer bytes than declared, and a warning.
    packed = compressResource(plain, 6000);
    // The first 16 bytes are kept whole, and only half of what follows them.
    packed.resize(16 + (packed.size() - 16) / 2);
    std::size_t got =
        resInflate(reinterpret_cast<const uint8_t*>(packed.data()), packed.size(), out);
    EXPECT_GT(got, 0u);
    EXPECT_LT(got, 6000u);
    // What was produced matches the start of the plain data.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out.get()), got), plain.substr(0, got));
    EXPECT_NE(log().find("gives"), std::string::npos);
}

TEST_F(ResLoad, CorruptStreamsGiveZeroAndAWarning) {
    std::string packed = compressResource(std::string(500, 'z'), 500);
    packed[packed.size() - 1] ^= 0x55; // checksum no longer matches
    // The first 16 characters look like a header, but no valid stream follows them; "short" is
    // shorter than those 16 bytes.
    std::string garbage = "HOTELRES500     not a zlib stream at all";
    ResBuffer out;
    for (const std::string& bytes : {packed, garbage, std::string("short")}) {
        write("bad.datz", bytes);
        EXPECT_EQ(resLoad("bad.datz", out), 0u);
        EXPECT_EQ(out, nullptr);
    }
    EXPECT_NE(log().find("Corrupt compressed resource"), std::string::npos);
    EXPECT_NE(log().find("bad.datz"), std::string::npos);
}

TEST_F(ResLoad, HugeDeclaredSizeDoesNotAllocateIt) {
    std::string packed = compressResource("tiny", 99999999);
    ResBuffer out;
    // The result follows what the stream produced, not the declared size.
    EXPECT_EQ(resInflate(reinterpret_cast<const uint8_t*>(packed.data()), packed.size(), out), 4u);
}

TEST_F(ResLoad, HandleWrappers) {
    write("h.bin", "0123456789");
    ResHandle h = resOpen("h.bin", 1);
    ASSERT_NE(h, nullptr);
    // resSize is called after a seek. The read that follows still starts at offset 4.
    resSeek(h, 4);
    EXPECT_EQ(resSize(h), 10);
    char buffer[4] = {};
    EXPECT_EQ(resRead(h, buffer, 3), 3u); // the size query kept the position
    EXPECT_EQ(std::string(buffer), "456");
    EXPECT_EQ(resRead(h, nullptr, 3), 0u);
    // resClose returns 1 for a real handle and 0 for null.
    EXPECT_EQ(resClose(h), 1);
    EXPECT_EQ(resClose(nullptr), 0);
    EXPECT_EQ(resSize(nullptr), 0);
    EXPECT_EQ(resOpen("", 1), nullptr);

    h = resOpen("w.bin", 2);
    EXPECT_EQ(resWrite(h, "abc", 3), 3u);
    EXPECT_EQ(read("w.bin"), "abc"); // flushed at once
    resClose(h);
    h = resOpen("w.bin", 3); // update
    resSeek(h, 1);
    resWrite(h, "X", 1);
    resClose(h);
    EXPECT_EQ(read("w.bin"), "aXc");
}

TEST_F(ResLoad, SaveReplacesAtomically) {
    write("s.bin", "old");
    EXPECT_EQ(resSave("s.bin", "new!", 4), 4u);
    EXPECT_EQ(read("s.bin"), "new!");
    // With the rename failing, resSave returns 0, the old content stays and the temporary file is
    // removed.
    setFileFaultHook([](FileStep step) { return step == FileStep::Rename; });
    EXPECT_EQ(resSave("s.bin", "lost", 4), 0u);
    EXPECT_EQ(read("s.bin"), "new!");
    EXPECT_FALSE(std::filesystem::exists("s.bin.tmp"));
}
