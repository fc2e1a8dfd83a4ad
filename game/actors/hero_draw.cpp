// Drawing a character: shadow, body by direction with its hands and carried
// things in the view's order, the extra animation, the hover outline and the
// thought cloud; and the hit test.
#include "base/text.h"
#include <cstring>

#include "game/actors/actor_context.h"
#include "game/actors/hero.h"
#include "game/kit/cursor.h"
#include "game/kit/effects.h"
#include "gfx/draw.h"

namespace {

constexpr uint32_t kShadowColor = 0x82000000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr int kStandingHandClock = 150;
constexpr int kCloudDx = 30, kCloudDy = -200;

// What a view draws, from the farthest back.
enum ePart : uint8_t { kLeftHandPart, kRightHandPart, kLeftThingPart, kRightThingPart, kBodyPart };

struct sViewLayout {
    int anim;
    int handView;
    std::array<ePart, 5> order;
    sPoint16 leftAnchor, rightAnchor; // from the hand corner F
};

// Unmirrored views; the mirrored ones draw their partner mirrored.
constexpr sViewLayout kStanding{
    kAnimStay,
    kViewFront,
    {kLeftHandPart, kRightHandPart, kBodyPart, kLeftThingPart, kRightThingPart},
    {68, 72},
    {10, 72}};
constexpr sViewLayout kUp{
    kAnimMoveBack,
    kViewBack,
    {kLeftThingPart, kRightThingPart, kLeftHandPart, kRightHandPart, kBodyPart},
    {10, 70},
    {68, 70}};
constexpr sViewLayout kDown{
    kAnimMoveFront,
    kViewFront,
    {kLeftHandPart, kRightHandPart, kBodyPart, kLeftThingPart, kRightThingPart},
    {68, 72},
    {10, 72}};
constexpr std::array<ePart, 5> kSideOrder{kRightHandPart, kRightThingPart, kBodyPart, kLeftHandPart,
                                          kLeftThingPart};
constexpr sViewLayout kLeft{kAnimMoveSide, kViewSide, kSideOrder, {8, 74}, {8, 74}};
constexpr sViewLayout kUpLeft{kAnimMoveBackSide, kViewBackSide, kSideOrder, {1, 72}, {37, 72}};
constexpr sViewLayout kDownLeft{kAnimMoveFrontSide, kViewFrontSide, kSideOrder, {37, 72}, {1, 72}};

struct sViewChoice {
    const sViewLayout* layout;
    bool mirrored;
};

sViewChoice viewFor(int direction) {
    switch (direction) {
    case kDirUp:
        return {&kUp, false};
    case kDirUpRight:
        return {&kUpLeft, true};
    case kDirRight:
        return {&kLeft, true};
    case kDirDownRight:
        return {&kDownLeft, true};
    case kDirDown:
        return {&kDown, false};
    case kDirDownLeft:
        return {&kDownLeft, false};
    case kDirLeft:
        return {&kLeft, false};
    case kDirUpLeft:
        return {&kUpLeft, false};
    default:
        return {&kStanding, false};
    }
}

int frameWidth(const cIniSprite& s) {
    return s.sprite ? s.sprite->width : 0;
}
int frameHeight(const cIniSprite& s) {
    return s.sprite ? s.sprite->height : 0;
}

bool named(const cDrawList& item, const char* name) {
    return asciiEqualNoCase(item.name.data(), name);
}

// A guest at the desk can take its key now: the player holds the key cursor, or
// the heroine is on her way to pick the key up at the reception (her last queued
// command uses it and has not started).
bool keyCanBeHanded(const cCommandTarget& wished) {
    const cCursor* cursor = GetCursor();
    if (cursor && cursor->kind == kCursorKey) return true;
    if (!named(wished, "reception") && !named(wished, "reception_u")) return false;
    const cHero* heroine = ActorContext().heroine;
    const sCommand* last = heroine ? heroine->Queue().Last() : nullptr;
    return last && last->kind == kCmdUseObject && last->object == &wished && last->phase == 0;
}

class cBodyPainter {
public:
    cBodyPainter(const cHero& c, sViewChoice view) : c_(c), view_(view) {
        const sViewLayout& v = *view.layout;
        const cIniSprite& body = c.standard[v.anim];
        const int w = frameWidth(body), h = frameHeight(body);
        standing_ = v.anim == kAnimStay;
        fx_ = static_cast<int>(c.x) - w / 2 + (standing_ ? 3 : 0);
        fy_ = static_cast<int>(c.y) - h + (standing_ ? 1 : 0);
        boxW_ = view.mirrored ? frameWidth(c.standard[kAnimMoveSide]) : 0;
        // Hands and carried things fade with the body in every view: a guest walking
        // into its room fades out whole, leaving no sleeves in the doorway.
        bodyAlpha_ = static_cast<int>(c.alpha);
        handClock_ = standing_ ? kStandingHandClock : c.walkClock;
        // The doorman's standing picture holds his arms.
        handsShown_ = !(standing_ && named(c, "doorman"));
    }

    void Paint() {
        for (ePart part : view_.layout->order)
            Paint(part);
    }

private:
    // Mirrored, the right hand block draws the left hand's thing and the other way round.
    const sInHandThing* ThingOf(ePart part) const {
        const bool leftSlot = part == kLeftHandPart || part == kLeftThingPart;
        const bool leftThing = leftSlot != view_.mirrored;
        return leftThing ? c_.leftHand.thing : c_.rightHand.thing;
    }

    void Paint(ePart part) {
        const sViewLayout& v = *view_.layout;
        if (part == kBodyPart) {
            const int clock = standing_ ? c_.commandClock : c_.walkClock;
            DrawIniSpriteShaded(c_.standard[v.anim], view_.mirrored, bodyAlpha_,
                                packPoint(static_cast<int>(c_.x), static_cast<int>(c_.y)), c_.footX,
                                c_.footY, clock);
            return;
        }
        if (!handsShown_) return;
        const sInHandThing* thing = ThingOf(part);
        if (part == kLeftHandPart || part == kRightHandPart) {
            const sHandBlock& hand = part == kLeftHandPart ? c_.leftHand : c_.rightHand;
            const int set = thing ? thing->handPose : kHandPoseFree;
            if (set < 0 || set >= kHandSets) return;
            DrawIniSpriteInBox(hand.sprites[set][v.handView], bodyAlpha_, handClock_, fx_, fy_,
                               boxW_);
            return;
        }
        if (!thing) return;
        const sPoint16 a = part == kLeftThingPart ? v.leftAnchor : v.rightAnchor;
        const cIniSprite& image = thing->image;
        if (view_.mirrored)
            DrawIniSpriteFlipped(image, bodyAlpha_, image.clock, fx_ + boxW_ - a.x, fy_ + a.y, 1);
        else
            DrawSpriteAlpha(image.sprite, bodyAlpha_, 0, fx_ + a.x + image.x, fy_ + a.y + image.y,
                            image.clock);
    }

    const cHero& c_;
    sViewChoice view_;
    bool standing_ = true;
    bool handsShown_ = true;
    int fx_ = 0, fy_ = 0, boxW_ = 0;
    int bodyAlpha_ = 255, handClock_ = 0;
};

void drawShadow(const cHero& c) {
    sSprite* s = c.shadow;
    if (!s) return;
    const int w = s->width, h = s->height;
    grDraw(MAT_FADE, static_cast<int>(c.x - 0.75f * static_cast<float>(w)),
           static_cast<int>(c.y) - h / 2, w * 3 / 2, h, s, 0, 0, w, h, kShadowColor, 0);
}

void drawHoverOutline(const cHero& c) {
    const cIniSprite& ring = c.standard[kAnimStayOutline];
    if (ring.empty() || !ring.sprite) return;
    const bool key = c.wished && keyCanBeHanded(*c.wished);
    const int w = ring.sprite->width, h = ring.sprite->height;
    grDraw(MAT_TINT, static_cast<int>(c.x) - c.footX, static_cast<int>(c.y) - c.footY, w, h,
           ring.sprite, 0, 0, w, h, key ? kGreen : kYellow, 0);
}

uint32_t cloudOutline(const cHero& c) {
    const cCommandTarget& w = *c.wished;
    const bool keyThing = std::strcmp(w.inHand.type.data(), "key") == 0;
    if (keyThing && static_cast<int>(c.x) == w.additionalAccessX && keyCanBeHanded(w))
        return kGreen;
    return kWhite;
}

} // namespace

void cHero::Draw() {
    if (!present && !inRoom && queue_.Empty()) return;
    if (!moving) walkClock = 0;
    const bool seated = direction == kDirSeated || direction == kDirSeatedTable;
    if (!inRoom && !seated) drawShadow(*this);

    if (CurrentAnim && !seated) {
        DrawIniSpriteAnchored(CurrentAnim->sprite,
                              packPoint(static_cast<int>(x), static_cast<int>(y)),
                              CurrentAnim->mirror, animClock);
    } else if (!seated) {
        if (direction >= kDirUp && direction <= kDirUpLeft)
            DrawStarSparksNear(static_cast<int>(x), static_cast<int>(y));
        cBodyPainter(*this, viewFor(direction)).Paint();
        const bool visiting = !queue_.Empty() && queue_.Front().kind == kCmdVisit;
        // The outline is opaque: a guest waiting inside its room (faded out) or fading
        // in its doorway shows none, or it would hang there on its own.
        const bool whole = !inRoom && alpha >= 255.0f;
        if (direction == kDirStand && hover && visiting && whole) drawHoverOutline(*this);
    }

    if (!place && wished)
        wished->DrawCloud(*this, static_cast<int>(x) + kCloudDx, static_cast<int>(y) + kCloudDy,
                          cloudOutline(*this));
}

bool cHero::HitTest(int32_t point) {
    const int px = pointX(point), py = pointY(point);
    if (wished) {
        hover = px > cloudX1 && px < cloudX2 && py > cloudY1 && py < cloudY2;
        if (hover) {
            if (place) place->hover = 1;
            return true;
        }
    }
    if (place) {
        hover = place->HitTest(point) ? 1 : 0;
    } else {
        const cIniSprite& stay = standard[kAnimStay];
        const int half = frameWidth(stay) / 2, h = frameHeight(stay);
        const float fx = static_cast<float>(px), fy = static_cast<float>(py);
        hover = x - static_cast<float>(half) < fx && fx < x + static_cast<float>(half) &&
                y - static_cast<float>(h) < fy && fy < y;
    }
    return hover != 0;
}
