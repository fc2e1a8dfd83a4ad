// Case-insensitive path resolution with either separator.
#include "files_fixture.h"

using ResResolve = FilesTest;

// Each component is matched without regard to case against the disk, and the disk's spelling comes
// back. Backslashes become slashes, a doubled slash collapses, and "." is kept. Absolute paths,
// resLoad and iniGetString all go through the same lookup.
TEST_F(ResResolve, FindsFilesWhateverTheCaseAndSeparator) {
    write("data/Menu/Back.TGA", "img");
    EXPECT_EQ(resResolvePath("DATA\\menu\\back.tga"), "data/Menu/Back.TGA");
    EXPECT_EQ(resResolvePath("data//MENU/./back.tga"), "data/Menu/./Back.TGA");
    EXPECT_EQ(resResolvePath("data/Menu/Back.TGA"), "data/Menu/Back.TGA");
    const std::string absolute = (folder_ / "DATA/MENU/BACK.tga").string();
    EXPECT_EQ(resResolvePath(absolute), (folder_ / "data/Menu/Back.TGA").string());

    ResBuffer out;
    EXPECT_EQ(resLoad("Data\\MENU\\BACK.tga", out), 3u);
    write("data/Menu/game.ini", "[main]\r\nname=x\r\n");
    EXPECT_STREQ(iniGetString("DATA/menu/GAME.INI", "main", "name"), "x");
}

// From the first missing component on, the caller's spelling is kept. So a later write under
// another spelling overwrites the file instead of making a second one.
TEST_F(ResResolve, MissingTailKeepsTheResolvedFolders) {
    write("data/Menu/Back.TGA", "img");
    EXPECT_EQ(resResolvePath("DATA/menu/new/x.ini"), "data/Menu/new/x.ini");
    EXPECT_EQ(resResolvePath("nothing\\here.ini"), "nothing/here.ini");
    // Writing through a differently spelt name replaces the existing file.
    iniSetString("DATA/MENU/NEW.INI", "s", "k", "v");
    EXPECT_EQ(read("data/Menu/NEW.INI"), "[s]\r\nk=v\r\n");
    iniSetString("data/menu/new.ini", "s", "k", "w");
    EXPECT_EQ(read("data/Menu/NEW.INI"), "[s]\r\nk=w\r\n");
}

TEST_F(ResResolve, FilesCreatedAfterAListingAreFound) {
    write("data/a.txt", "a");
    // This lookup lists data/, and the next must still find a file written after that listing.
    EXPECT_EQ(resResolvePath("DATA/A.TXT"), "data/a.txt"); // lists data/
    write("data/Late.txt", "b");
    EXPECT_EQ(resResolvePath("DATA/LATE.TXT"), "data/Late.txt");
}
