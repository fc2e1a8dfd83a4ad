// Path helpers.
#include "files_fixture.h"

// resHasExt compares without regard to case and returns a pointer just past the last dot, so
// "music1.OGG" gives name + 7. It returns null for a name with no dot, for a name shorter than the
// extension, for an extension that is not at the end, and for a null name.
TEST(ResNames, HasExt) {
    const char* name = "music1.OGG";
    EXPECT_EQ(resHasExt(name, "ogg"), name + 7);
    EXPECT_EQ(resHasExt("ogg", "ogg"), nullptr);
    const char* dotted = "music.1.ogg";
    EXPECT_EQ(resHasExt(dotted, "ogg"), dotted + 8);
    EXPECT_EQ(resHasExt("a.wav", "ogg"), nullptr);
    EXPECT_EQ(resHasExt("og", "ogg"), nullptr);
    EXPECT_EQ(resHasExt("a.ogg.bak", "ogg"), nullptr);
    EXPECT_EQ(resHasExt(nullptr, "ogg"), nullptr);
}

// Slash and backslash both split folder from file, even when mixed in one path. A bare name has an
// empty folder, not a null one, while a trailing separator or an empty path gives null for both.
TEST(ResNames, FileAndFolderParts) {
    struct Case {
        const char* path;
        const char* file;   // null: none
        const char* folder; // null: none
    };
    const Case cases[] = {
        {"data/menu/back.tga", "back.tga", "data/menu"},
        {"data\\menu\\back.tga", "back.tga", "data\\menu"},
        {"data/menu\\back.tga", "back.tga", "data/menu"},
        {"back.tga", "back.tga", ""},
        {"data/", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const char* file = resFileName(c.path);
        if (c.file) {
            EXPECT_STREQ(file, c.file) << c.path;
        } else {
            EXPECT_EQ(file, nullptr) << c.path;
        }
        char buffer[64];
        const char* folder = resDirName(c.path, buffer, sizeof buffer);
        if (c.folder) {
            EXPECT_STREQ(folder, c.folder) << c.path;
        } else {
            EXPECT_EQ(folder, nullptr) << c.path;
        }
    }
    // Five bytes hold four characters and the terminator.
    char tiny[5];
    EXPECT_STREQ(resDirName("abcdefgh/x", tiny, sizeof tiny), "abcd"); // cut, not overrun
}

// Only the part after the last dot of the final component is replaced, so dots in folder names
// stay and "a.b.c" loses only ".c".
TEST(ResNames, SetExt) {
    const std::pair<const char*, const char*> cases[] = {
        {"data/back.tga", "data/back.fnt"},
        {"data/back", "data/back.fnt"},
        {"da.ta/back", "da.ta/back.fnt"},
        {"da.ta\\back", "da.ta\\back.fnt"},
        {"a.b.c", "a.b.fnt"},
        {"", ".fnt"},
    };
    for (const auto& [path, expected] : cases) {
        char buffer[64];
        resSetExt(path, "fnt", buffer, sizeof buffer);
        EXPECT_STREQ(buffer, expected) << path;
    }
    // The result is cut at the buffer size even in the middle of the new extension.
    char tiny[6];
    resSetExt("abcdef.tga", "fnt", tiny, sizeof tiny);
    EXPECT_STREQ(tiny, "abcde");
}
