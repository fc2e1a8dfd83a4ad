// The language: the locale's choice, the tables the lookups read, and the choice kept in
// the profile over the locale.
#include <cstdlib>
#include <optional>

#include "files/language.h"
#include "files/res.h"
#include "profile_fixture.h"

// LC_ALL, LC_MESSAGES and LANG are taken in that order, skipping unset or empty ones; the first
// set value alone decides, and its part before '_', '.', '@' or '-' must equal a known code,
// ignoring case, or the result is empty.
TEST(LocaleLanguage, FirstSetVariableDecidesAndOnlyItsLanguagePartCounts) {
    const std::vector<std::string> codes = {"en", "de", "fr", "es"};
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, "fr_CA", "fr"},
        {nullptr, nullptr, "es", "es"},
        {nullptr, nullptr, "DE_at@euro", "de"},
        {nullptr, nullptr, "de-CH", "de"},
        {"fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "fr"}, // LC_ALL first
        {"", "es_ES.UTF-8", "de_DE.UTF-8", "es"},            // empty counts as unset
        {nullptr, "", "de_DE.UTF-8", "de"},
        {"C", nullptr, "de_DE.UTF-8", ""}, // the first set one decides
        {nullptr, nullptr, "POSIX", ""},
        {nullptr, nullptr, "it_IT.UTF-8", ""},
        {nullptr, nullptr, "deu", ""}, // not a prefix match
        {nullptr, nullptr, "_DE", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(localeLanguage(c.lcAll, c.lcMessages, c.lang, codes), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
}

// Adds a pack with English and German, each with its translation table and German with a picture
// folder, and clears the three locale variables so the host's locale cannot steer the tests.
class LanguageTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        write("data/languages.ini", "[en]\r\nname=English\r\nfile=data/translation.ini\r\n"
                                    "[de]\r\nname=Deutsch\r\nfile=data/translation_de.ini\r\n"
                                    "pictures=data/lang/de\r\n");
        write("data/translation.ini", "#MENU_BACK=Back\r\n");
        write("data/translation_de.ini", "#MENU_BACK=Zur\xFC"
                                         "ck\r\n");
        // Each variable's value, or its absence, is saved so TearDown can restore the environment
        // exactly.
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(v);
            saved_.emplace_back(v, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(v);
        }
    }
    void TearDown() override {
        // Resets the language picture folder, which applying German points at data/lang/de, before
        // the locale variables are put back.
        resSetLanguageFolder("");
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        ProfileTest::TearDown();
    }
    static std::u16string back() { return iniTranslate(kTranslationFile, "#MENU_BACK"); }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// languageApply matches codes without case, returns false and keeps the current table for an
// unknown code, and lookups follow each switch at once.
TEST_F(LanguageTest, LookupsFollowTheCurrentLanguageAndAnUnknownOneChangesNothing) {
    ASSERT_EQ(languageList().size(), 2u);
    EXPECT_EQ(languageList()[1].name, "Deutsch");
    EXPECT_TRUE(languageApply("DE"));
    EXPECT_EQ(languageCurrent(), "de");
    EXPECT_EQ(back(), u"Zur\u00FCck");
    EXPECT_FALSE(languageApply("xx"));
    EXPECT_EQ(back(), u"Zur\u00FCck");
    EXPECT_TRUE(languageApply("en"));
    EXPECT_EQ(back(), u"Back");
}

// The language's own copy is sought only under data/: backslashes become slashes, data/ matches in
// any case while the rest keeps its letters, and a missing or empty copy falls back to the
// requested name.
TEST_F(LanguageTest, PicturesComeFromTheLanguagesOwnFolderWhereItHasThem) {
    write("data/levelend/goal.tga", "common");
    write("data/levelend/star.tga", "common");
    write("data/lang/de/levelend/goal.tga", "german");
    write("data/lang/de/levelend/empty.tga", "");
    write("data/levelend/empty.tga", "common");
    struct Case {
        const char* language;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"de", "data/levelend/goal.tga", "data/lang/de/levelend/goal.tga"},
        {"de", "DATA\\LevelEnd\\Goal.TGA", "data/lang/de/LevelEnd/Goal.TGA"},
        {"de", "data/levelend/star.tga", "data/levelend/star.tga"},   // none of its own
        {"de", "data/levelend/empty.tga", "data/levelend/empty.tga"}, // only an empty one
        {"de", "game/levelend/goal.tga", "game/levelend/goal.tga"},   // not under data/
        {"en", "data/levelend/goal.tga", "data/levelend/goal.tga"},   // English has none
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(languageApply(c.language));
        EXPECT_EQ(resLanguageFile(c.name), c.expected) << c.language << " " << c.name;
    }
}

// With no kept choice languageStart follows LANG, and an unmatched locale gets the pack's first
// language; languageChoose stores the choice in the profile, which the restarted run reads ahead
// of the locale.
TEST_F(LanguageTest, StartTakesTheLocaleUntilAChoiceIsKeptInTheProfile) {
    prfSelect(kPrfWindowSection);
    setenv("LANG", "de_DE.UTF-8", 1);
    languageStart();
    EXPECT_EQ(back(), u"Zur\u00FCck");

    setenv("LANG", "it_IT.UTF-8", 1); // no Italian: the pack's first language
    languageStart();
    EXPECT_EQ(languageCurrent(), "en");

    prfSelect("Anna"); // chosen while a player is current, who stays current
    EXPECT_TRUE(languageChoose("de"));
    EXPECT_STREQ(prfCurrent(), "Anna");
    EXPECT_FALSE(languageChoose("xx"));

    restart(read(profilePath())); // a new run: the kept choice wins over the locale
    prfSelect(kPrfWindowSection);
    setenv("LANG", "en_GB.UTF-8", 1);
    languageStart();
    EXPECT_EQ(languageCurrent(), "de");
}

// With languages.ini gone and its cached copy released, a German locale still leaves the English
// translation table in use.
TEST_F(LanguageTest, APackWithoutLanguagesKeepsTheEnglishTable) {
    std::filesystem::remove("data/languages.ini");
    iniRelease();
    setenv("LANG", "de_DE.UTF-8", 1);
    languageStart();
    EXPECT_EQ(back(), u"Back");
}
