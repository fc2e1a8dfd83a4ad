// The school's training descriptions on the generated pack: each stands on one line in
// its row, so measured in the font of the description controls it must fit their width.
#include <gtest/gtest.h>

#include <string>

#include "files/ini.h"
#include "game/upgrades/about_text.h"
#include "game/upgrades/school.h"
#include "game/upgrades/training_offer.h"
#include "gfx/font.h"
#include "objects/pack_folder.h"

namespace {

TEST(SchoolTexts, EveryTrainingDescriptionFitsItsRow) {
    PackFolder pack;
    const std::string fontFile = iniGetString(kSchoolFile, "txt_about_1_1", "font");
    sFont* font = grLoadFont(fontFile.c_str());
    ASSERT_NE(font, nullptr) << fontFile;
    const int width = iniGetInt(kSchoolFile, "txt_about_1_1", "xs");
    ASSERT_GT(width, 0);
    for (const char* control : {"txt_about_2_1", "txt_about_3_3"})
        EXPECT_EQ(iniGetInt(kSchoolFile, control, "xs"), width) << control;
    const auto trainings = iniSectionList(kSchoolUpgradesFile);
    ASSERT_FALSE(trainings.empty());
    for (const std::string& t : trainings) {
        const std::string about = NarrowIniText(kSchoolUpgradesFile, t.c_str(), "about");
        EXPECT_FALSE(about.empty()) << t;
        EXPECT_LE(grTextWidth(font, about.c_str()), width) << t << ": \"" << about << '"';
    }
    grRelease(font);
}

} // namespace
