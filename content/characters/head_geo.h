#pragma once
// Internal to the head painters: the head is a sphere with face, hair, beard and hat
// regions on its surface. Features sit at latitudes and longitudes of the sphere, so eyes
// narrow and slide as it turns.
#include <cmath>
#include <vector>

#include "content/characters/figure_parts.h"

namespace content::chars::head {

struct HeadGeo {
    const Ctx& c;
    V3 C;
    Frame H;
    double R;
    Frame F; // the face's frame: turned a little less than the skull (see headGeo)
    // How far the face is turned towards a profile: 0 facing the camera, 1 side on.
    double side = 0;
    V3 dir(double lat, double lon) const {
        return H.right * (std::cos(lat) * std::sin(lon)) + H.up * std::sin(lat) +
               H.fwd * (std::cos(lat) * std::cos(lon));
    }
    V3 at(double lat, double lon, double r = 1.0) const { return C + dir(lat, lon) * (R * r); }
    V2 P(double lat, double lon, double r = 1.0) const { return c.P(at(lat, lon, r)); }
    double vis(double lat, double lon) const { return dot(dir(lat, lon), toCamera()); }
    // Cairo matrix on the tangent plane at (lat, lon): x along the longitude, y down.
    void frame(double lat, double lon, double r = 1.0) const {
        const V3 tx = H.right * std::cos(lon) - H.fwd * std::sin(lon);
        const V3 n = dir(lat, lon);
        const V3 ty = norm(n * std::sin(lat) - H.up);
        const V3 tyo = norm(ty - n * dot(ty, n));
        surfaceFrame(c.cr, P(lat, lon, r), project(tx), project(tyo));
    }
    V2 centre() const { return c.P(C); }
    // +1 when positive longitudes turn towards the camera, else -1: the near side of a
    // face seen from the side.
    double nearSign() const { return vis(0, 0.5) >= vis(0, -0.5) ? 1.0 : -1.0; }
};

// Latitudes of the face's features on the head sphere. The camera looks down on the head,
// which crowds everything under the equator towards the chin: the features sit high so
// that on screen the eyes come a little under the middle of the head and the mouth in the
// middle of the lower face.
constexpr double kEyeLat = 0.24, kBrowLat = 0.5, kNoseLat = 0.04, kMouthLat = -0.17;
constexpr double kCheekLat = -0.02, kEarLat = 0.06;
// The face: a cap of skin on the sphere turned down by kFaceDown degrees from the front,
// kFaceGamma wide; hair covers the rest of the skull.
constexpr double kFaceDown = 6;
// The profile down the middle of the face as radii of the head sphere at latitudes, from
// the brow to under the chin: the bridge and tip of the nose, the lips and the chin.
struct ProfilePoint {
    double lat, r;
};
inline constexpr ProfilePoint kProfile[] = {
    {0.55, 1.0},   {0.34, 0.99},  {0.2, 1.01},   {0.12, 1.08},  {0.05, 1.2},   {0.015, 1.23},
    {-0.02, 1.15}, {-0.05, 1.05}, {-0.09, 1.04}, {-0.14, 1.09}, {-0.19, 1.04}, {-0.24, 1.08},
    {-0.31, 1.03}, {-0.42, 1.1},  {-0.55, 1.15}, {-0.68, 1.08}, {-0.82, 0.96}};
// The nose's part of the profile: from its bridge to where it meets the upper lip.
inline constexpr int kNoseFirst = 2, kNoseLast = 7;
inline const double kFaceGamma = deg(67);

bool bigHair(const Look& l);

// The visible part of a spherical cap around unit direction h with angular radius g,
// as seen by the camera: the projected rim ellipse, widened up to the sphere's outline
// where the cap runs over it (clip it to the head's disc). A cap turned away shows only
// the band between its rim and the outline.
std::vector<V2> capShape(const HeadGeo& g, V3 h, double gamma, double r = 1.0);
// The rim of a cap where it lies on the camera's side of the sphere: the edge an ink
// line follows. The rest of the rim is behind the head and must not show through it.
void capEdgePath(const HeadGeo& g, V3 h, double gamma);
// Where the face begins: the cap of skin on the sphere.
V3 faceDir(const HeadGeo& g, double down);

// Path helpers (they add to the current path).
void polyPath(cairo_t* cr, const std::vector<V2>& p);
// An open line through the points (band of a cap or a hat, the headphones' band).
void linePath(cairo_t* cr, const std::vector<V2>& p);
void headDisc(const HeadGeo& g, double r = 1.0);
// The head's outline: its disc, with the nose, lips and chin breaking it on the side the
// face turns to (`face` is the head in the face's frame).
void headOutlinePath(const HeadGeo& face);
// A round lump of hair (a bun, a curl, a braid's bead), filled and inked.
void hairBall(const HeadGeo& g, V3 centre, double r, Rgb col);

// The head's geometry for the figure being drawn.
HeadGeo headGeo(const Ctx& c);

// Painters of parts that stand out of the head (hair volumes, hats): each is called
// twice, for the layer behind the head (before == true) and the one over it.
using LayerPainter = void (*)(const HeadGeo& g, bool before);
// A style or hat with nothing standing out of the head (bald, slicked hair, no hat).
void noLayer(const HeadGeo& g, bool before);

// Eyes, brows, nose and mouth for the expression `f` (phase: the key's effect progress).
void drawFeatures(const HeadGeo& g, Face f, double phase);
void drawBeard(const HeadGeo& g);
void drawGlasses(const HeadGeo& g);
// Hair over the skull (or a scarf's cloth when `pattern`): the sphere minus the face.
void drawHairCap(const HeadGeo& g, Rgb col, bool pattern);
void drawHairVolumes(const HeadGeo& g, bool before);
void drawHat(const HeadGeo& g, bool before);
void drawHeadphones(const HeadGeo& g, bool before);

} // namespace content::chars::head
