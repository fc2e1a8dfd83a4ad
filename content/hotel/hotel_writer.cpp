/*
 * Writes one building's pictures into the pack and registers each one in data/sprites.ini under a
 * name prefixed with the episode. It also keeps a copy of each alpha picture, taken from its last
 * frame, for the shop. ObjectSection collects keys in the order they are first given. It stores
 * world points relative to the corner that sprite() recorded, so sprite() must come before area,
 * access, click or front calls; before it, the corner is (0,0) and points stay in world pixels.
 * finish() runs last: it writes the objects in creation order, then renders each upgrade's shop
 * cell from the kept pictures and writes the shop and price files.
 */
#include "content/hotel/hotel_writer.h"

#include <algorithm>

#include "content/characters/pack_writer.h"
#include "content/core/core.h"
#include "content/hotel/draw_kit.h"

namespace content::hotel {
namespace {

// The outline ring's margin around the picture; stroke() places its section at (-4,-4) so the ring
// lines up with the sprite.
constexpr int kStrokePad = 4;

} // namespace

ObjectSection& ObjectSection::key(std::string_view k, std::string_view v) {
    // A key given again replaces its value (a building may widen a shared piece's area).
    for (auto& [name, value] : keys_)
        if (name == k) {
            value = v;
            return *this;
        }
    keys_.emplace_back(std::string(k), std::string(v));
    return *this;
}

ObjectSection& ObjectSection::key(std::string_view k, int v) {
    return key(k, std::to_string(v));
}

// Records the corner and one frame's size, which area, access, additional, repair, click, noClick
// and front subtract from then on.
ObjectSection& ObjectSection::sprite(const Placed& p, const std::string& stroke) {
    x_ = p.x, y_ = p.y, w_ = p.w, h_ = p.h;
    key("sprite", p.section);
    if (!stroke.empty()) key("stroke", stroke);
    return *this;
}

ObjectSection& ObjectSection::area(int x1, int y1, int x2, int y2) {
    return key("AreaX1", x1 - x_)
        .key("AreaY1", y1 - y_)
        .key("AreaX2", x2 - x_)
        .key("AreaY2", y2 - y_);
}

ObjectSection& ObjectSection::access(int x, int y) {
    return key("AccessXS", x - x_).key("AccessYS", y - y_);
}

ObjectSection& ObjectSection::additional(int x, int y) {
    return key("AditionalAccessXS", x - x_).key("AditionalAccessYS", y - y_);
}

ObjectSection& ObjectSection::repair(int x, int y, bool mirror) {
    key("RepairPosXS", x - x_).key("RepairPosYS", y - y_);
    if (mirror) key("RepairAnimFlip", 1);
    return *this;
}

// The first corner is relative to the sprite's corner, the second to its far edge. With x=100 and
// w=50, click x2=160 gives ClickX2=10, ten pixels past the right edge.
ObjectSection& ObjectSection::click(int x1, int y1, int x2, int y2) {
    return key("ClickX1", x1 - x_)
        .key("ClickY1", y1 - y_)
        .key("ClickX2", x2 - x_ - w_)
        .key("ClickY2", y2 - y_ - h_);
}

ObjectSection& ObjectSection::noClick() {
    // ClickX2 = -w-1 puts the right edge at x-1, one pixel left of ClickX1, so the box is empty.
    return key("ClickX1", 0).key("ClickY1", 0).key("ClickX2", -w_ - 1).key("ClickY2", -h_ - 1);
}

ObjectSection& ObjectSection::front(int y) {
    // Relative to the sprite's bottom edge: y=200, h=80 and front(260) give yPriority -20.
    return key("yPriority", y - (y_ + h_));
}

ObjectSection& ObjectSection::shop(const std::vector<std::string>& sections) {
    // Numbered from 1. A shorter second list would leave the old higher keys in place, which is
    // why replaceShop erases first.
    for (std::size_t i = 0; i < sections.size(); ++i)
        key("shop_spr_" + std::to_string(i + 1), sections[i]);
    return *this;
}

ObjectSection& ObjectSection::replaceShop(const std::vector<std::string>& sections) {
    // rfind at position 0 is a prefix test.
    std::erase_if(keys_, [](const auto& kv) { return kv.first.rfind("shop_spr_", 0) == 0; });
    return shop(sections);
}

HotelWriter::HotelWriter(Pack& pack, int episode) : pack_(pack), episode_(episode) {}

std::string HotelWriter::sectionName(std::string_view name) const {
    return "ep" + std::to_string(episode_) + "_" + std::string(name);
}

std::string HotelWriter::file(std::string_view name) const {
    return "data/OBJECTS/EP" + std::to_string(episode_) + "/" + std::string(name);
}

void HotelWriter::section(std::string_view s, std::string_view f, int x, int y, int frames,
                          int time, bool flip) {
    const char* ini = "data/sprites.ini";
    pack_.addIni(ini, s, "name", f);
    pack_.addIni(ini, s, "x", std::to_string(x));
    pack_.addIni(ini, s, "y", std::to_string(y));
    // Only animated sections get a frame count and time.
    if (frames > 1) {
        pack_.addIni(ini, s, "lenght", std::to_string(frames));
        pack_.addIni(ini, s, "time", std::to_string(time));
    }
    if (flip) pack_.addIni(ini, s, "Flip", "1");
}

Placed HotelWriter::image(std::string_view name, const Canvas& c, int x, int y, int frames,
                          int time, bool flip) {
    // 32-bit with the alpha inside, compressed: flat cartoon colours pack tightly.
    const std::string path = file(name) + ".tgaz";
    chars::writeStrip(pack_, path, c, frames);
    // Keeps only the last frame. For 6 frames stacked in 240 rows, a frame is 40 rows and the crop
    // starts at row 200. With frames of 0 or 1 the whole canvas is kept.
    keep(sectionName(name), frames > 1 ? crop(c, 0, (frames - 1) * (c.height() / frames), c.width(),
                                              c.height() / frames)
                                       : crop(c, 0, 0, c.width(), c.height()));
    // h is one frame's height; max(1, frames) avoids dividing by zero.
    Placed p{sectionName(name), path, x, y, c.width(), c.height() / std::max(1, frames), flip};
    section(p.section, path, x, y, frames, time, flip);
    return p;
}

Placed HotelWriter::jpeg(std::string_view name, const Canvas& c, int x, int y) {
    const std::string path = file(name) + ".jpg";
    // JPEG pictures are not kept, so an upgrade cannot show them in the shop.
    writeJpeg(pack_, path, c, 90);
    Placed p{sectionName(name), path, x, y, c.width(), c.height(), false};
    section(p.section, path, x, y);
    return p;
}

Placed HotelWriter::alias(std::string_view name, const Placed& of, int x, int y, bool flip) {
    // Reuses the other picture's file and size; nothing new is written or kept.
    Placed p{sectionName(name), of.file, x, y, of.w, of.h, flip};
    section(p.section, of.file, x, y, 1, 0, flip);
    return p;
}

std::string HotelWriter::stroke(const Placed& p, const Canvas& picture) {
    // Drops everything up to the first '_', so "ep3_bench" becomes "bench_a", and sectionName adds
    // the prefix again. With no '_', npos+1 wraps to 0 and the whole name is used.
    const std::string name = p.section.substr(p.section.find('_') + 1) + "_a";
    const Canvas ring = outlineOf(picture, kStrokePad);
    const std::string path = file(name) + ".tgaz";
    chars::writeStrip(pack_, path, ring, 1);
    const std::string s = sectionName(name);
    section(s, path, -kStrokePad, -kStrokePad);
    return s;
}

Placed HotelWriter::offsetImage(std::string_view name, const Canvas& c, int dx, int dy, int frames,
                                int time) {
    // The same as image, never flipped.
    return image(name, c, dx, dy, frames, time);
}

void HotelWriter::keep(const std::string& section, const Canvas& c) {
    Canvas copy(c.width(), c.height());
    copy.paste(c, 0, 0);
    // A later picture under the same section replaces the earlier one.
    pictures_.insert_or_assign(section, std::move(copy));
}

ObjectSection* HotelWriter::find(const std::string& name) {
    // Returns the first match; the pointer stays valid because object() only appends to the deque.
    for (ObjectSection& o : objects_)
        if (o.name() == name) return &o;
    return nullptr;
}

void HotelWriter::shopGroup(const std::string& target, const std::vector<std::string>& names) {
    // Gathers the shop pictures of the named objects in order, skipping names not found. The list
    // is built before the target is changed, so the target may be among the names. An unknown
    // target changes nothing.
    std::vector<std::string> sections;
    for (const std::string& n : names)
        if (const ObjectSection* o = find(n))
            for (const auto& [k, v] : o->keys())
                if (k.rfind("shop_spr_", 0) == 0) sections.push_back(v);
    if (ObjectSection* t = find(target)) t->replaceShop(sections);
}

void HotelWriter::upgrade(const Upgrade& u) {
    upgrades_.push_back(u);
}

namespace {

// The shop cell's picture: the object shrunk to fit the card above its price tag
// (which covers the card's lowest rows), standing on a soft shadow.
Canvas cellPicture(const Canvas& src) {
    constexpr int size = 96, room = 70, top = 6;
    Canvas cell(size, size);
    // The scale never enlarges. For 200x210: k = min(1, 88/200, 70/210) = 0.333, which gives
    // 66.7x70 at left 14.7, y 6.
    const double k = std::min({1.0, (size - 8.0) / src.width(), room / double(src.height())});
    const double w = src.width() * k, h = src.height() * k;
    const double left = (size - w) / 2, y = top + (room - h) / 2;
    cairo_t* cr = cell.cr();
    cairo_save(cr);
    cairo_translate(cr, size / 2.0, y + h);
    // The shadow is an ellipse under the feet, max(w,24)/2+4 wide on each side and 4 high.
    cairo_scale(cr, std::max(w, 24.0) / 2 + 4, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * chars::kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.35, 0.22, 0.1, 0.22);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, left, y);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, src.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return cell;
}

} // namespace

ObjectSection& HotelWriter::object(std::string name) {
    objects_.emplace_back(std::move(name));
    return objects_.back();
}

void HotelWriter::finish() {
    IniBuilder ini;
    // Sections appear in the order the objects were created.
    for (const ObjectSection& o : objects_) {
        ini.section(o.name());
        for (const auto& [k, v] : o.keys())
            ini.key(k, v);
    }
    pack_.writeText("data/OBJECTS/epizode" + std::to_string(episode_) + ".ini", ini.text());

    const std::string e = std::to_string(episode_);
    IniBuilder shop, prices;
    for (const Upgrade& u : upgrades_) {
        const std::string cell = "data/SHOP/EP" + e + "/" + u.name + ".tgaz";
        const auto pic = pictures_.find(u.picture);
        // An upgrade whose picture was never kept is reported and left out, but the other upgrades
        // are still written.
        if (pic == pictures_.end()) {
            pack_.error("hotel: upgrade " + u.name + " shows an unknown picture " + u.picture);
            continue;
        }
        chars::writeStrip(pack_, cell, cellPicture(pic->second), 1);
        const std::string about = "#SHOP_EP" + e + "_" + u.name;
        // Added with no section name; the title and text are joined by '@'.
        pack_.addIni("data/translation.ini", "", about, u.title + "@" + u.text);
        shop.section(u.name).key("sprite", cell).key("about", about);
        if (!u.requare.empty()) shop.key("requare", u.requare);
        shop.key("add", u.add);
        if (!u.del.empty()) shop.key("del", u.del);
        prices.section(u.name).key("price", u.price).key("pop", u.pop).key("fake_pop", u.fakePop);
    }
    // The shop files are written only when at least one upgrade was added.
    if (!upgrades_.empty()) {
        pack_.writeText("data/SHOP/EP" + e + "/upgrades.ini", shop.text());
        pack_.writeText("data/balance_hotel_upgrade_" + e + ".ini", prices.text());
    }
}

} // namespace content::hotel
