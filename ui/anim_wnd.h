#pragma once
// A window that moves along key frames read from an INI file and loops.
#include "ui/wnd_sprite.h"

inline constexpr int kAnimKeyFrames = 32;

struct UIAnimKey {
    int16_t x = 0, y = 0;
    int32_t time = 0; // ms
    int32_t visible = 0;
};

class UIAnimWnd : public UIWndSprite {
public:
    // The shared keys, then "animkey": a file whose sections "0".."31" hold the key
    // frames ("time", "x", "y", "visible"); a time of 0 after the first ends the list.
    void Load(const char* file, const char* section) override;
    // Places the window on the path at the current time (looping), then the update walk.
    int Update(int ms) override;

    int32_t keyCount = 0;
    UIAnimKey keys[kAnimKeyFrames] = {};
};
