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

// Avatar size and where it sits in the avatar cloud (see task_sprites.cpp).
inline constexpr int kAvatarSize = 54;
inline constexpr int kAvatarX = 12, kAvatarY = 8;

void makeAvatars(Pack& pack, const Look& l, IniBuilder& ini) {
    struct Mood {
        const char* key;
        Face face;
    };
    const Mood moods[] = {
        {"avatar_smile", Face::Joy}, {"avatar_norm", Face::Neutral}, {"avatar_angry", Face::Angry}};
    for (const Mood& md : moods) {
        Pose p = standPose(l, 0.5);
        p.yaw = 18;
        p.headYaw = -6;
        p.headTilt = md.face == Face::Joy ? 6 : md.face == Face::Angry ? -4 : 0;
        const Skeleton k = solve(l, p);
        const V2 head = project(k.headC);
        Canvas c(kAvatarSize, kAvatarSize);
        cairo_t* cr = c.cr();
        const double r = kAvatarSize / 2.0 - 1.5;
        // A round portrait: a pale disc, the head and shoulders clipped to it, an ink ring.
        cairo_arc(cr, kAvatarSize / 2.0, kAvatarSize / 2.0, r, 0, 2 * kPi);
        const Rgb bg = md.face == Face::Angry ? hex(0xF6C9C0)
                       : md.face == Face::Joy ? hex(0xDDF2C8)
                                              : hex(0xE6EEF6);
        setRgb(cr, bg);
        cairo_fill(cr);
        Canvas fig(kAvatarSize, kAvatarSize);
        Extras ex;
        ex.face = md.face;
        const double scale = 1.0;
        (void)scale;
        const V2 foot{kAvatarSize / 2.0 - head.x, kAvatarSize / 2.0 + 4 - head.y};
        drawFigure(fig.surface(), foot, l, p, ex, Layer::Body, false);
        cairo_save(cr);
        cairo_arc(cr, kAvatarSize / 2.0, kAvatarSize / 2.0, r, 0, 2 * kPi);
        cairo_clip(cr);
        cairo_set_source_surface(cr, fig.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_arc(cr, kAvatarSize / 2.0, kAvatarSize / 2.0, r, 0, 2 * kPi);
        inkLine(cr, 2.2);
        const std::string file = "data/CHARACTERS/" + l.name + "/" + md.key + ".tgaz";
        writeStrip(pack, file, c, 1);
        ini.section(md.key).key("name", file).key("x", kAvatarX).key("y", kAvatarY);
        ini.key("lenght", 1).key("time", 1);
    }
}

} // namespace content::chars
