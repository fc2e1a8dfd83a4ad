// Writing keys, deleting sections, and how the file on disk follows the cache.
#include "files_fixture.h"

using IniWrite = FilesTest;

// One edit: the file text before, the section, key and value to write, and the exact bytes
// expected on disk after.
struct WriteCase {
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST_F(IniWrite, SetStringEditsTheTextInPlace) {
    const WriteCase cases[] = {
        // An existing key keeps its text and '='; the value, its line end, blank
        // lines and the next line's indent give way to the value and one CR LF.
        {"[main]\r\n  Name = old  \r\n\r\n   next=1\r\n", "main", "name", "new",
         "[main]\r\n  Name = new\r\nnext=1\r\n"},
        {"[main]\r\na=1\r\n", "MAIN", "b", "2", "[main]\r\nb=2\r\na=1\r\n"}, // new key first
        {"[main]\r\n\r\n\r\na=1\r\n", "main", "b", "2", "[main]\r\n\r\n\r\nb=2\r\na=1\r\n"},
        {"[a]\r\nx=1\r\n", "b", "k", "v", "[a]\r\nx=1\r\n[b]\r\nk=v\r\n"}, // section appended
        {"[a]\r\nx=1", "b", "k", "v", "[a]\r\nx=1\r\n[b]\r\nk=v\r\n"},     // after a line break
        {"[a]\r\nx=1\r\n[b]\r\ny=2\r\n", "a", "x", "", "[a]\r\nx=\r\n[b]\r\ny=2\r\n"},
        {"[a]\r\nk=1\r\n[a]\r\nk=2\r\n", "a", "k", "3", "[a]\r\nk=3\r\n[a]\r\nk=2\r\n"},
        {"[a]\r\nk=last", "a", "k", "new", "[a]\r\nk=new\r\n"},
        {"[a]", "a", "k", "v", "[a]\r\nk=v\r\n"},
        // A value cannot carry a line break: it would forge lines of the file.
        {"[a]\r\n", "a", "k", "one\r\n[evil]\r\nx=1", "[a]\r\nk=one\r\n"},
    };
    // Each case writes a fresh file and drops the cached copies, so the edit works on this case's
    // text and not on the copy left by the case before.
    for (const WriteCase& c : cases) {
        write("t.ini", c.before);
        iniRelease();
        iniSetString("t.ini", c.section, c.key, c.value);
        EXPECT_EQ(read("t.ini"), c.after) << c.before;
    }
}

// A missing file is cached as empty, so the write appends the section and key and creates the
// file; the lookup then answers from the edited copy.
TEST_F(IniWrite, WritingAMissingFileCreatesIt) {
    iniSetString("new.ini", "s", "k", "v");
    EXPECT_EQ(read("new.ini"), "[s]\r\nk=v\r\n");
    EXPECT_STREQ(iniGetString("new.ini", "s", "k"), "v");
}

// A new key goes first in its section, so f, written second, comes before i; the float is printed
// with six decimals.
TEST_F(IniWrite, NumbersAreFormatted) {
    iniSetInt("n.ini", "s", "i", -5);
    iniSetFloat("n.ini", "s", "f", 1.5f);
    EXPECT_EQ(read("n.ini"), "[s]\r\nf=1.500000\r\ni=-5\r\n");
    EXPECT_EQ(iniGetInt("n.ini", "s", "i"), -5);
}

// The value passed in points into the shared buffer that lookups fill; the key written must still
// read hello afterwards.
TEST_F(IniWrite, ValueReadFromTheSharedBufferCanBeWrittenBack) {
    write("t.ini", "[s]\r\na=hello\r\n");
    iniSetString("t.ini", "s", "b", iniGetString("t.ini", "s", "a"));
    EXPECT_STREQ(iniGetString("t.ini", "s", "b"), "hello");
}

// Deleting removes the header and every line up to the next header, blank ones included, compares
// the name without case, and leaves the file as it was when no section matches.
TEST_F(IniWrite, DeleteSection) {
    const char* text = "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n  \r\n[c]\r\nz=3\r\n";
    const std::pair<const char*, const char*> cases[] = {
        {"b", "[a]\r\nx=1\r\n\r\n[c]\r\nz=3\r\n"},
        {"A", "[b]\r\ny=2\r\n  \r\n[c]\r\nz=3\r\n"},
        {"c", "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n  \r\n"},
        {"missing", text},
    };
    for (const auto& [section, after] : cases) {
        write("t.ini", text);
        iniRelease();
        iniDeleteSection("t.ini", section);
        EXPECT_EQ(read("t.ini"), after) << section;
    }
}

// Edits to a UTF-16 file are refused, so both the set and the delete leave its bytes unchanged.
TEST_F(IniWrite, Utf16FilesAreNotWritten) {
    const std::string wide = utf16(u"\r\n[s]\r\nk=1\r\n");
    write("w.ini", wide);
    iniSetString("w.ini", "s", "k", "2");
    iniDeleteSection("w.ini", "s");
    EXPECT_EQ(read("w.ini"), wide);
}

// Each pass makes one step of the file swap fail; the old text must survive, no t.ini.tmp may be
// left, and the log must say the previous file was kept.
TEST_F(IniWrite, FailedWriteKeepsTheOldFile) {
    write("t.ini", "[s]\r\nk=old\r\n");
    for (FileStep failing : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        setFileFaultHook([failing](FileStep step) { return step == failing; });
        iniSetString("t.ini", "s", "k", "new");
        EXPECT_EQ(read("t.ini"), "[s]\r\nk=old\r\n");
        EXPECT_FALSE(std::filesystem::exists("t.ini.tmp"));
    }
    setFileFaultHook(nullptr);
    EXPECT_NE(log().find("the previous file is kept"), std::string::npos);
}

// A folder under the file's name makes the final rename fail; the folder stays, no d.ini.tmp is
// left, and the log names the path.
TEST_F(IniWrite, RenameOverAFolderFailsCleanly) {
    std::filesystem::create_directory("d.ini");
    iniSetString("d.ini", "s", "k", "v");
    EXPECT_TRUE(std::filesystem::is_directory("d.ini"));
    EXPECT_FALSE(std::filesystem::exists("d.ini.tmp"));
    EXPECT_NE(log().find("d.ini"), std::string::npos);
}
