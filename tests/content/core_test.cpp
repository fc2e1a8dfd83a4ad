// The generator's core: file formats the engine reads, the shared INI merge and the
// runner's memory budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "content/core/core.h"
#include "content/core/runner.h"
#include "tests/support/scratch_folder.h"

namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ContentCore, MaskPathFollowsEngineNaming) {
    EXPECT_EQ(content::maskPathFor("data/menufont.jpg"), "data/_menufont.tga");
    EXPECT_EQ(content::maskPathFor("data/OBJECTS/HandObj/dish.tga"),
              "data/OBJECTS/HandObj/_dish.tga");
    EXPECT_EQ(content::maskPathFor("data/noext"), "data/_noext.tga");
}

TEST(ContentCore, TgaColourAndMaskAreUnpremultipliedTopDown) {
    content::Canvas c(3, 2);
    cairo_set_source_rgba(c.cr(), 1.0, 0.0, 0.0, 0.5); // half-transparent red, top-left pixel
    cairo_rectangle(c.cr(), 0, 0, 1, 1);
    cairo_fill(c.cr());
    const content::Bytes colour = content::encodeTga24(c);
    const content::Bytes mask = content::encodeTgaGrey(c);
    ASSERT_EQ(colour.size(), 18u + 3 * 2 * 3);
    ASSERT_EQ(mask.size(), 18u + 3 * 2);
    EXPECT_EQ(colour[12], 3);
    EXPECT_EQ(colour[14], 2);
    EXPECT_EQ(colour[16], 24);
    EXPECT_TRUE(colour[17] & 0x20) << "rows stored top to bottom";
    EXPECT_EQ(mask[1], 0) << "grey masks carry no colour map";
    EXPECT_EQ(mask[16], 8);
    EXPECT_EQ(colour[18 + 2], 255) << "red channel un-premultiplied";
    EXPECT_EQ(colour[18 + 0], 0);
    EXPECT_NEAR(mask[18], 128, 1);
    EXPECT_EQ(mask[19], 0);
}

TEST(ContentCore, VisibleBlackNeverBecomesAColourKeyHole) {
    content::Canvas c(2, 1);
    cairo_set_source_rgba(c.cr(), 0, 0, 0, 1); // opaque black, left pixel; right stays clear
    cairo_rectangle(c.cr(), 0, 0, 1, 1);
    cairo_fill(c.cr());
    const content::Bytes colour = content::encodeTga24(c);
    auto rgb565 = [&](int px) {
        const uint8_t* p = &colour[18 + px * 3];
        return ((p[2] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[0] >> 3);
    };
    EXPECT_NE(rgb565(0), 0) << "opaque black must stay visible";
    EXPECT_EQ(rgb565(1), 0) << "transparent pixels may stay holes";
}

TEST(ContentCore, SharedIniKeysMergeInStepOrderAndFlagConflicts) {
    const std::filesystem::path dir = test_support::freshScratchPath("shared_ini");
    content::Pack pack(dir, nullptr);
    content::Pack::setCurrentStep(2);
    pack.addIni("data/t.ini", "", "#B", "bee");
    pack.addIni("data/t.ini", "s", "k", "1");
    content::Pack::setCurrentStep(1);
    pack.addIni("data/t.ini", "", "#A", "ay");
    pack.addIni("data/t.ini", "", "#A", "ay");    // same value again: fine
    pack.addIni("data/t.ini", "", "#B", "other"); // conflicts with step 2
    pack.writeSharedFiles();
    EXPECT_EQ(readAll(dir / "data/t.ini"), "#A=ay\r\n#B=other\r\n\r\n[s]\r\nk=1\r\n");
    ASSERT_EQ(pack.errors().size(), 1u);
}

TEST(ContentCore, RngIsStableForAName) {
    content::Rng a("music/menu"), b("music/menu"), c("music/level1");
    const uint64_t first = a.next();
    EXPECT_EQ(first, b.next());
    EXPECT_NE(first, c.next());
}

// Steps that only note how much stated memory runs at once, each long enough for the
// other worker to start something beside it.
std::atomic<int> gStatedNow{0}, gStatedMost{0}, gRan{0};
template <int Mb> void statedStep(content::Pack&) {
    const int now = gStatedNow += Mb;
    int most = gStatedMost;
    while (now > most && !gStatedMost.compare_exchange_weak(most, now)) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gStatedNow -= Mb;
    ++gRan;
}

TEST(ContentCore, RunnerKeepsStatedMemoryWithinItsBudget) {
    // Two big steps first in cost order must take turns while smaller ones run beside
    // them (together 120 over a budget of 80); a step larger than the whole budget still
    // runs, with no stated step beside it.
    const std::vector<content::Step> steps{
        {"big/a", statedStep<60>, 9, 60},  {"big/b", statedStep<60>, 9, 60},
        {"huge", statedStep<100>, 8, 100}, {"mid", statedStep<20>, 5, 20},
        {"small/a", statedStep<0>, 1, 0},  {"small/b", statedStep<0>, 1, 0}};
    const std::filesystem::path dir = test_support::freshScratchPath("runner_budget");
    content::Pack pack(dir, nullptr);
    content::RunOptions options;
    options.jobs = 3;
    EXPECT_EQ(content::runStepList(pack, steps, options, 80), 6);
    EXPECT_EQ(gRan, 6);
    EXPECT_EQ(gStatedMost, 100) << "the big steps overlapped, or something ran beside the huge one";
}

} // namespace

namespace {

void addFirstText(content::Pack& pack) {
    pack.addIni("data/translation.ini", "", "#FIRST", "OK");
}
void addSecondText(content::Pack& pack) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // still running when "a" ends
    pack.addIni("data/translation.ini", "", "#SECOND", "Back");
}
void countTexts(content::Pack& pack) {
    std::string keys;
    for (const auto& [key, value] : pack.sharedKeys("data/translation.ini", ""))
        keys += key + "=" + value + ";";
    pack.writeText("seen.txt", keys);
}

} // namespace

TEST(ContentCore, ALateStepRunsAfterEveryOtherAndReadsTheirKeysInFileOrder) {
    const std::vector<content::Step> steps{
        {"a", addFirstText, 1}, {"b", addSecondText, 5}, {"late", countTexts, 9, 0, true}};
    const std::filesystem::path dir = test_support::freshScratchPath("runner_late");
    content::Pack pack(dir, nullptr);
    content::RunOptions options;
    options.jobs = 2;
    EXPECT_EQ(content::runStepList(pack, steps, options), 3);
    EXPECT_EQ(readAll(dir / "seen.txt"), "#FIRST=OK;#SECOND=Back;");
}

// The languages step translates every English text, whichever step added it, and stops
// the run on a text its tables do not know.
TEST(ContentCore, EveryLanguageGetsEachEnglishTextOrTheRunFails) {
    std::vector<content::Step> steps{{"a", addFirstText, 1}};
    for (const content::Step& s : content::registeredSteps())
        if (s.name == "texts/languages") steps.push_back(s);
    ASSERT_EQ(steps.size(), 2u);
    const std::filesystem::path dir = test_support::freshScratchPath("languages_step");
    {
        content::Pack pack(dir, nullptr);
        content::runStepList(pack, steps, {});
        EXPECT_TRUE(pack.errors().empty());
        pack.writeSharedFiles();
        EXPECT_NE(readAll(dir / "data/translation_es.ini").find("#FIRST=Aceptar"),
                  std::string::npos);
        EXPECT_NE(readAll(dir / "data/languages.ini").find("file=data/translation_de.ini"),
                  std::string::npos);
    }
    steps.push_back(
        {"b",
         [](content::Pack& p) { p.addIni("data/translation.ini", "", "#NEW", "Never translated"); },
         1});
    content::Pack pack(test_support::freshScratchPath("languages_step_missing"), nullptr);
    content::runStepList(pack, steps, {});
    ASSERT_EQ(pack.errors().size(), 3u); // one a language
    EXPECT_NE(pack.errors()[0].find("#NEW"), std::string::npos);
}
