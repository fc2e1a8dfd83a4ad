#pragma once
// Writing one hotel building: its pictures (data/OBJECTS/EP<e>/, 32-bit TGA with the
// alpha inside, compressed as .tgaz), their sections in
// data/sprites.ini (named "ep<e>_<name>") and the object file data/OBJECTS/epizode<e>.ini.
//
// Object sections are laid out in world pixels: the builder turns areas, click boxes and
// access, additional access and repair points into the object-relative keys the engine
// reads (relative to the position of the object's sprite).
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/core/canvas.h"

namespace content {
class Pack;
}

namespace content::hotel {

// A sprite section placed in the world: its name in data/sprites.ini, the top-left
// corner and one frame's size.
struct Placed {
    std::string section;
    std::string file;
    int x = 0, y = 0, w = 0, h = 0;
    bool flip = false;
};

class ObjectSection {
public:
    explicit ObjectSection(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // A key given again replaces its earlier value.
    ObjectSection& key(std::string_view k, std::string_view v);
    ObjectSection& key(std::string_view k, int v);
    // The object's picture (key "sprite") and outline (key "stroke"); every later world
    // point is stored relative to this sprite's corner.
    ObjectSection& sprite(const Placed& p, const std::string& stroke = {});
    // Floor blocked on the walk grid, world pixels, corners inclusive.
    ObjectSection& area(int x1, int y1, int x2, int y2);
    // Where characters stand (snapped down to a grid corner by the engine).
    ObjectSection& access(int x, int y);
    ObjectSection& additional(int x, int y);
    ObjectSection& repair(int x, int y, bool mirror = false);
    // Click box in world pixels, on top of the sprite's own rectangle.
    ObjectSection& click(int x1, int y1, int x2, int y2);
    // A click box that can never be hit (x2 left of x1).
    ObjectSection& noClick();
    // Depth: the object is drawn behind characters standing above world y `front`.
    ObjectSection& front(int y);
    // Pictures the shop's miniature draws for this object (keys shop_spr_1, ...).
    ObjectSection& shop(const std::vector<std::string>& sections);
    // Replaces the shop pictures given before.
    ObjectSection& replaceShop(const std::vector<std::string>& sections);

    int x() const { return x_; }
    int y() const { return y_; }
    const std::vector<std::pair<std::string, std::string>>& keys() const { return keys_; }

private:
    std::string name_;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    std::vector<std::pair<std::string, std::string>> keys_;
};

// One upgrade the shop sells in this building.
struct Upgrade {
    std::string name;    // the section in data/SHOP/EP<e>/upgrades.ini
    std::string picture; // the sprite section shown (shrunk) in the shop's cell
    std::string requare; // the object it replaces (must be owned), or empty
    std::string add, del;
    int price = 0, pop = 0, fakePop = 0;
    std::string title, text; // the description: a title line, then lines split at '@'
};

class HotelWriter {
public:
    HotelWriter(Pack& pack, int episode);
    int episode() const { return episode_; }
    Pack& pack() const { return pack_; }
    // "ep<e>_<name>"
    std::string sectionName(std::string_view name) const;

    // Writes the picture (`frames` stacked) and its section.
    Placed image(std::string_view name, const Canvas& c, int x, int y, int frames = 1, int time = 0,
                 bool flip = false);
    // An opaque picture as JPEG, no mask (backgrounds).
    Placed jpeg(std::string_view name, const Canvas& c, int x, int y);
    // A second section showing an already written picture elsewhere or mirrored.
    Placed alias(std::string_view name, const Placed& of, int x, int y, bool flip);
    // The outline of a placed picture; its section sits at (-pad, -pad) from the sprite.
    std::string stroke(const Placed& p, const Canvas& picture);
    // A section whose position is an offset (the object moves it by its own position).
    Placed offsetImage(std::string_view name, const Canvas& c, int dx, int dy, int frames = 1,
                       int time = 0);
    // A section of data/sprites.ini naming a picture written elsewhere.
    void section(std::string_view section, std::string_view file, int x, int y, int frames = 1,
                 int time = 0, bool flip = false);

    ObjectSection& object(std::string name);
    ObjectSection* find(const std::string& name);
    // The shop's miniature draws `target` with the pictures of all the named objects (an
    // upgrade that adds several objects shows them all).
    void shopGroup(const std::string& target, const std::vector<std::string>& names);
    void upgrade(const Upgrade& u);
    // Writes data/OBJECTS/epizode<e>.ini and the shop's files.
    void finish();

private:
    std::string file(std::string_view name) const;
    Pack& pack_;
    int episode_;
    void keep(const std::string& section, const Canvas& c);
    std::deque<ObjectSection> objects_; // references stay valid
    std::vector<Upgrade> upgrades_;
    std::map<std::string, Canvas> pictures_; // by section, for the shop's cells
};

} // namespace content::hotel
