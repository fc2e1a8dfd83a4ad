// gerr.log: header, appending, outside text as arguments.
#include <regex>

#include "files_fixture.h"

using ErrorLog = FilesTest;

TEST_F(ErrorLog, HeaderThenMessages) {
    EXPECT_EQ(errPrint("first %d\n", 1), 8);
    const char* outside = "100% %s %n"; // text from a file is an argument, never a format
    errPrint("%s\n", outside);
    const std::regex expected(
        "-+ Build data: Mar 17 2008 time: 18:57:42 -+\n"
        "------------------- Run data: \\d+:\\d+:\\d{4} time: \\d+:\\d+:\\d+ -------------------\n"
        "first 1\n100% %s %n\n");
    EXPECT_TRUE(std::regex_match(log(), expected)) << log();
}

TEST_F(ErrorLog, NewRunTruncatesAndLongMessagesAreCut) {
    errPrint("old run\n");
    errCloseLog();
    errPrint("%s", std::string(5000, 'x').c_str());
    const std::string text = log();
    EXPECT_EQ(text.find("old run"), std::string::npos);
    EXPECT_EQ(text.size() - text.rfind('\n') - 1, 1024u);
}
