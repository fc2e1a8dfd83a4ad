// The day's own texts in their places, measured the way the level lays them out: the
// falling messages across the screen, the praise words kept whole on it while they
// shake, and the refusal cards in the half of the screen beside the cursor. The keys
// come from the level's own lists, so a new message is measured as soon as it exists.
#include <algorithm>
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "files/ini.h"
#include "game/level/falling_text.h"
#include "game/level/praise_text.h"
#include "game/level/refusal_note.h"
#include "game/level/score.h"
#include "gfx/font.h"
#include "platform/window.h"
#include "ui/marked_text.h"

namespace {

struct Fonts {
    sFont* big;
    sFont* text;
    sFont* praise;
    sFont* praiseGlow;
};

struct Place {
    const char* what;
    std::vector<const char*> keys;
    int (*width)(const Fonts&, const std::string&);
    int (*room)();
};

std::vector<const char*> fallingKeys() {
    std::vector<const char*> keys;
    for (int kind = 1; const char* key = FallingTextKey(kind); ++kind)
        keys.push_back(key);
    return keys;
}

std::vector<const char*> praiseKeys() {
    std::vector<const char*> keys;
    for (int streak = 0; streak <= 10; ++streak)
        if (const char* key = PraiseKey(streak)) keys.push_back(key);
    return keys;
}

std::vector<const char*> refusalKeys() {
    std::vector<const char*> keys;
    for (int why = 0; why < kRefusalCount; ++why)
        keys.push_back(RefusalKey(static_cast<eRefusal>(why)));
    return keys;
}

const Place kPlaces[] = {
    {"the falling message", fallingKeys(),
     [](const Fonts& f, const std::string& t) { return FallingTextWidth(f.big, t.c_str()); },
     FallingTextRoom},
    {"the praise word", praiseKeys(),
     [](const Fonts& f, const std::string& t) {
         return PraiseSpan(
             std::max(grTextWidth(f.praise, t.c_str()), grTextWidth(f.praiseGlow, t.c_str())));
     },
     [] { return kScreenWidth; }},
    {"the refusal card", refusalKeys(),
     [](const Fonts& f, const std::string& t) { return RefusalCardWidth(f.text, t); },
     RefusalCardRoom},
};

void checkLevelTexts(CheckReport& report) {
    const Fonts fonts{grLoadFont("data/bigfont.jpg", "data/_bigfont.tga"),
                      grLoadFont("data/textfont.jpg", "data/_textfont.tga"),
                      grLoadFont("data/font_exellent.tga"),
                      grLoadFont("data/_font_exellent.tga", "data/_font_exellent.tga")};
    report.checked();
    for (const Place& p : kPlaces)
        for (const char* key : p.keys) {
            const std::string text = uiNarrow(iniTranslate(kTranslationFile, key));
            const int w = p.width(fonts, text);
            if (w > p.room())
                report.error(iniTranslationFile(), std::string(key) + " \"" + text + "\" makes " +
                                                       p.what + " " + std::to_string(w) +
                                                       " pixels wide, it has room for " +
                                                       std::to_string(p.room()));
        }
    for (sFont* f : {fonts.big, fonts.text, fonts.praise, fonts.praiseGlow})
        grRelease(f);
}

} // namespace

HOTEL_TEXT_CHECK("level_texts", checkLevelTexts);
