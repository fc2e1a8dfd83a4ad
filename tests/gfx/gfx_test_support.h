#pragma once
// Shared set-up for the graphics tests: a clean module, captured message boxes and
// gerr.log in a private folder, and helpers that build sprites in memory.
#include "files/log.h"
#include "gfx/blit_plan.h"
#include "gfx/gfx.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct CapturedMessage {
    std::string text;
    std::string caption;
};

inline std::vector<CapturedMessage>& capturedMessages() {
    static std::vector<CapturedMessage> messages;
    return messages;
}

class GfxTest : public ::testing::Test {
protected:
    void SetUp() override {
        grResetState();
        gfxUseReferenceBlitter(false);
        capturedMessages().clear();
        grSetMessageBoxHook([](const char* text, const char* caption) {
            capturedMessages().push_back({text, caption});
            return 1;
        });
        logDir = test_support::freshScratchPath();
        errSetLogFolder(logDir.c_str());
    }
    void TearDown() override {
        grResetState();
        grSetMessageBoxHook(nullptr);
        gfxUseReferenceBlitter(false);
        errCloseLog();
    }

    std::string logText() {
        errCloseLog();
        std::ifstream in(logDir / "gerr.log");
        std::stringstream ss;
        ss << in.rdbuf();
        // Messages only: the log's own header lines of each run are left out.
        std::string text = ss.str(), out;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            end = end == std::string::npos ? text.size() : end + 1;
            const std::string line = text.substr(pos, end - pos);
            if (line.rfind("------------------- Build data:", 0) != 0 &&
                line.rfind("------------------- Run data:", 0) != 0)
                out += line;
            pos = end;
        }
        return out;
    }

    // A blank w x h canvas filled with `fill`, made the draw target.
    sSprite* makeTarget(int w, int h, uint16_t fill = 0) {
        sSprite* t = grCreateSprite(w, h, "");
        grLock(t);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixel(t, x, y) = fill;
        grSetTarget(t);
        return t;
    }

    // A w x h sprite whose pixels come from f(x, y); with alpha from g(x, y) when given.
    template <class F> sSprite* makeSprite(int w, int h, F f) {
        sSprite* s = grCreateSprite(w, h, "");
        grLock(s);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixel(s, x, y) = uint16_t(f(x, y));
        return s;
    }
    template <class G> void giveAlpha(sSprite* s, G g) {
        s->alphaPlane = std::make_unique<uint8_t[]>(std::size_t(s->width) * s->fullHeight());
        s->alpha = s->alphaPlane.get();
        for (int y = 0; y < s->fullHeight(); ++y)
            for (int x = 0; x < s->width; ++x)
                s->alpha[y * s->width + x] = uint8_t(g(x, y));
        grAlphaChanged(s);
    }
    static uint16_t& pixel(sSprite* s, int x, int y) {
        grLock(s);
        return s->pixels[y * (s->pitch / 2) + x];
    }
    static std::vector<uint16_t> pixelsOf(sSprite* s) {
        std::vector<uint16_t> out;
        for (int y = 0; y < s->fullHeight(); ++y)
            for (int x = 0; x < s->width; ++x)
                out.push_back(pixel(s, x, y));
        return out;
    }

    std::filesystem::path logDir;
};

inline std::string fixture(const char* name) {
    return std::string(HOTEL_TEST_FIXTURES) + "/" + name;
}
