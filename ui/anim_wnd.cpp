/*
 * Reads key frames from the INI file named by "animkey" and, on each update, places the window
 * between the two frames around the looped time before running the sprite window's own update.
 * Load must fill keys and keyCount before Update uses them. With fewer than two frames, or a last
 * frame at time 0, Update leaves x, y and hidden as they are.
 */
#include "ui/anim_wnd.h"

#include <string>

#include "files/ini.h"

namespace {

// Division rounding toward minus infinity, so paths run the same way both directions.
int32_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // Plain division truncates toward zero, so for example -7 / 4 gives -1; the remainder is
    // nonzero and the signs differ, so q becomes -2.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return static_cast<int32_t>(q);
}

} // namespace

void UIAnimWnd::Load(const char* file, const char* section) {
    UIWndSprite::Load(file, section);
    const std::string keyFile = iniGetString(file, section, "animkey");
    keyCount = 0;
    if (keyFile.empty()) return;
    for (int k = 0; k < kAnimKeyFrames; ++k) {
        const std::string name = std::to_string(k);
        const int32_t t = iniGetInt(keyFile.c_str(), name.c_str(), "time");
        // A zero time ends the list only after frame 0, so the first frame may start at time 0.
        if (k > 0 && t == 0) break;
        keys[k].time = t;
        keys[k].x = static_cast<int16_t>(iniGetInt(keyFile.c_str(), name.c_str(), "x"));
        keys[k].y = static_cast<int16_t>(iniGetInt(keyFile.c_str(), name.c_str(), "y"));
        keys[k].visible = iniGetInt(keyFile.c_str(), name.c_str(), "visible");
        keyCount = k + 1;
    }
}

int UIAnimWnd::Update(int ms) {
    const int32_t last = keyCount >= 2 ? keys[keyCount - 1].time : 0;
    if (last > 0) {
        // The last frame's time is the loop length: with time 1500 and a last frame at 1000, t is
        // 500.
        const int32_t t = time % last;
        for (int i = 0; i + 1 < keyCount; ++i) {
            const UIAnimKey& a = keys[i];
            const UIAnimKey& b = keys[i + 1];
            if (!(a.time <= t && t <= b.time)) continue;
            const int32_t span = b.time - a.time;
            // f is the progress through the span in 4096ths. For frames at 0 and 1000 with t 250,
            // f is 1024 and x moves a quarter of the way. Two frames at the same time give f 0,
            // which is frame a's place.
            const int32_t f = span > 0 ? floorDiv(int64_t(t - a.time) * 4096, span) : 0;
            x = static_cast<int16_t>(a.x + floorDiv(int64_t(b.x - a.x) * f, 4096));
            y = static_cast<int16_t>(a.y + floorDiv(int64_t(b.y - a.y) * f, 4096));
            // Visibility is taken from the earlier frame of the pair and is not blended.
            hidden = a.visible ? 0 : 1;
            break;
        }
    }
    return UIWndSprite::Update(ms);
}
