#pragma once
// Internal: the part painters the figure is composed of.
#include <cairo.h>

#include "content/characters/draw_style.h"
#include "content/characters/look.h"
#include "content/characters/pose.h"

namespace content::chars {

struct Ctx {
    cairo_t* cr;
    V2 origin;
    const Look& look;
    const Skeleton& sk;
    const Pose& pose;
    const Extras& ex;
    V2 P(V3 p) const { return origin + project(p); }
    // Screen length of a world-space radius (spheres and tubes look round).
    double R(double r) const { return r; }
};

// Sets the cairo matrix so that user x runs along the projected world vector `tx` and
// user y along `ty`, from the screen point `o`. Build paths, then cairo_restore and stroke.
void surfaceFrame(cairo_t* cr, V2 o, V2 tx, V2 ty);

void drawLeg(const Ctx& c, int side);
void drawTorso(const Ctx& c);
void drawSkirt(const Ctx& c);
bool hasSkirt(const Look& look);
void drawHairBehind(const Ctx& c); // long hair, ponytails behind the body
bool hairBehindBody(const Ctx& c);
void drawHead(const Ctx& c);
void drawArm(const Ctx& c, int side);
void drawHand(const Ctx& c, int side);
void drawHeldProp(const Ctx& c, int side, Prop prop);
void drawTwoHandProp(const Ctx& c, Prop prop);
void drawFloorProp(const Ctx& c, Prop prop);
void drawFx(const Ctx& c, Fx fx);
// Accessories worn over the clothes (collar, buttonhole, a handbag on the shoulder):
// `front` for the layer over the body, otherwise the one behind it.
void drawWorn(const Ctx& c, bool front);
// Whether the hand on `side` carries the look's handbag in this pose, and the bag with
// its handle, drawn after the arm and before the hand that closes round the handle.
bool bagInHand(const Ctx& c, int side);
void drawBagInHand(const Ctx& c, int side);
bool isTwoHanded(Prop p);

} // namespace content::chars
