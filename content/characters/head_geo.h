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
    Frame F; // the face's frame: turned a little less than the skull (see turnedFace)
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
inline const double kFaceGamma = deg(67);

bool bigHair(const Look& l);

// The visible part of a spherical cap around unit direction h with angular radius g,
// as seen by the camera: the projected rim ellipse, widened up to the sphere's outline
// where the cap runs over it. A cap turned away shows only the band between its rim and
// the outline (`hole` is then the rim, cut out with the even-odd rule).
struct CapShape {
    std::vector<V2> hull, hole;
};
CapShape capShape(const HeadGeo& g, V3 h, double gamma, double r = 1.0);
// The rim of a cap where it lies on the camera's side of the sphere: the edge an ink
// line follows. The rest of the rim is behind the head and must not show through it.
void capEdgePath(const HeadGeo& g, V3 h, double gamma);
// Outline for hats: the widened cap (front-facing use).
std::vector<V2> capOutline(const HeadGeo& g, V3 h, double gamma, double r = 1.0);
// Where the face begins: the cap of skin on the sphere.
V3 faceDir(const HeadGeo& g, double down);

// Path helpers (they add to the current path).
void polyPath(cairo_t* cr, const std::vector<V2>& p);
// An open line through the points (band of a cap or a hat, the headphones' band).
void linePath(cairo_t* cr, const std::vector<V2>& p);
void headDisc(const HeadGeo& g, double r = 1.0);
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
