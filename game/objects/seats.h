#pragma once
// Seats that hold a guest and draw it: the armchairs (cSofa) and the dining
// table (cTable). A guest's Use sits it down or stands it up; while seated the
// seat draws the guest (its sit animation or the animation it plays) and its
// thought cloud.
#include <array>

#include "game/objects/object.h"

inline constexpr int kDishStages = 5;

class cSofa : public cObject {
public:
    void Draw() override;
    int HitTest(int32_t point) override;
    void Use(cHero& guest, int ms) override;
    int Load(int episode, const char* name, bool blocksGrid, cHero* servicedBy) override;

    cHero* sitter = nullptr;
    uint8_t isFree = 1;           // the level clears it when it sends a guest here
    int16_t backX = 0, backY = 0; // where the sitter is drawn

protected:
    // The direction a guest seated here has.
    virtual int SeatedDirection() const;
    // Outline of the seat and the colour of the sitter's cloud.
    uint32_t OutlineAndCloudColor(bool outlineWithoutWish);
    bool SitterWishesHeldThing() const;
};

class cTable : public cSofa {
public:
    ~cTable() override;

    void Draw() override;
    int Load(int episode, const char* name, bool blocksGrid, cHero* servicedBy) override;

    cIniSprite chair;
    std::array<sSprite*, kDishStages> dishes{}; // the plate, full to empty

    // Which plate a guest eating for `clock` of `length` ms shows (0..4).
    static int DishStage(int clock, int length);

protected:
    int SeatedDirection() const override;

private:
    void DrawSitter();
};
