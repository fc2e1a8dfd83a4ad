// Avatars: the guest's face in the thought cloud shown while it waits in its room,
// smiling, neutral or angry.
#include "content/characters/avatars.h"

#include <string>

#include "content/characters/draw_style.h"
#include "content/characters/gaits.h"
#include "content/characters/pack_writer.h"
#include "content/characters/strips.h"
#include "content/core/core.h"

namespace content::chars {

// The portrait's zoom over the 1:1 figure: the head fills the disc, so the face and its
// expression read in a cloud of about 54 pixels.
constexpr double kAvatarZoom = 1.22;

Canvas avatarPicture(const Look& l, Face face) {
    Pose p = standPose(l, 0.5);
    p.yaw = 14;
    p.headYaw = -4;
    p.headPitch = 4; // a little raised to the viewer: the face is seen more from the front
    p.headTilt = face == Face::Joy ? 7 : face == Face::Angry ? -5 : 2;
    const Skeleton k = solve(l, p);
    // The disc is centred a little under the head's centre, between the eyes and the mouth.
    const V2 face2 = project(k.headC) + V2{0, k.m.headR * 0.28};
    Canvas c(kAvatarSize, kAvatarSize);
    cairo_t* cr = c.cr();
    const double mid = kAvatarSize / 2.0, r = kAvatarSize / 2.0 - 1.5;
    // A round portrait: a pale disc in the mood's colour, the head and shoulders clipped
    // to it, an ink ring.
    cairo_arc(cr, mid, mid, r, 0, 2 * kPi);
    setRgb(cr, face == Face::Angry ? hex(0xF6C9C0)
               : face == Face::Joy ? hex(0xDDF2C8)
                                   : hex(0xE6EEF6));
    cairo_fill(cr);
    Canvas fig(kAvatarSize, kAvatarSize);
    cairo_surface_set_device_scale(fig.surface(), kAvatarZoom, kAvatarZoom);
    Extras ex;
    ex.face = face;
    const double m = mid / kAvatarZoom;
    drawFigure(fig.surface(), {m - face2.x, m - face2.y}, l, p, ex, Layer::Body, false);
    cairo_surface_set_device_scale(fig.surface(), 1, 1); // painted below pixel for pixel
    cairo_save(cr);
    cairo_arc(cr, mid, mid, r, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_set_source_surface(cr, fig.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_arc(cr, mid, mid, r, 0, 2 * kPi);
    inkLine(cr, 2.2);
    return c;
}

void makeAvatars(Pack& pack, const Look& l, IniBuilder& ini) {
    struct Mood {
        const char* key;
        Face face;
    };
    const Mood moods[] = {
        {"avatar_smile", Face::Joy}, {"avatar_norm", Face::Neutral}, {"avatar_angry", Face::Angry}};
    for (const Mood& md : moods) {
        const std::string file = "data/CHARACTERS/" + l.name + "/" + md.key + ".tgaz";
        writeStrip(pack, file, avatarPicture(l, md.face), 1);
        ini.section(md.key).key("name", file).key("x", kAvatarX).key("y", kAvatarY);
        ini.key("lenght", 1).key("time", 1);
    }
}

} // namespace content::chars
