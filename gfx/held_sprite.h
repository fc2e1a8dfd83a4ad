#pragma once
// One reference to a shared sprite or font, released when the holder goes: the map
// and the loading screen are rebuilt on every visit and must give back what they took.
#include "gfx/font.h"
#include "gfx/ini_sprite.h"
#include "gfx/sprite.h"

template <class T> class cHeld {
public:
    cHeld() = default;
    explicit cHeld(T* taken) : item_(taken) {}
    ~cHeld() { grRelease(item_); }
    cHeld(const cHeld&) = delete;
    cHeld& operator=(const cHeld&) = delete;

    void Reset(T* taken) {
        grRelease(item_);
        item_ = taken;
    }
    T* get() const { return item_; }
    operator T*() const { return item_; }
    T* operator->() const { return item_; }

private:
    T* item_ = nullptr;
};

using cHeldSprite = cHeld<sSprite>;
using cHeldFont = cHeld<sFont>;

// An INI sprite descriptor that releases its sprite with it.
struct cHeldIniSprite {
    cIniSprite d;
    cHeldIniSprite() = default;
    ~cHeldIniSprite() { grRelease(d.sprite); }
    cHeldIniSprite(const cHeldIniSprite&) = delete;
    cHeldIniSprite& operator=(const cHeldIniSprite&) = delete;
    void Load(const char* section, const char* file) {
        grRelease(d.sprite);
        LoadIniSprite(d, section, file);
    }
};
