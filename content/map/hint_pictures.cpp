// The hints of the loading screen: a picture for each (a card with one to three small
// drawings of what the hint is about) and the texts beyond the shared table's.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/core/core.h"
#include "content/map/hint_icons.h"
#include "content/map/hint_table.h"
#include "content/map/map_art.h"
#include "content/map/map_layout.h"

namespace content::map {
namespace {

// One row per hint. The row at position i gets the picture hint_N.tga and the key #HINT_N with N =
// i + 1, so inserting a row renumbers every later hint.
struct Hint {
    const char* text; // null: the text of the shared table
    std::vector<Icon> icons;
    const char* episodes = nullptr; // the hotels it fits (episode digits); null: all
};

// Built once, on the first call. The first ten rows carry no text of their own, and every row has
// one to three icons, the counts hintPicture sizes for.
const std::vector<Hint>& hintTable() {
    static const std::vector<Hint> hints{
        {nullptr, {Icon::Stars, Icon::Coins}},
        {nullptr, {Icon::Clock}},
        {nullptr, {Icon::Broom, Icon::Maid}},
        {nullptr, {Icon::Footsteps}},
        {nullptr, {Icon::Wrench, Icon::Lamp}},
        {nullptr, {Icon::Bag, Icon::Armchair}},
        {nullptr, {Icon::Cap}},
        {nullptr, {Icon::Heart}},
        {nullptr, {Icon::Medal}},
        {nullptr, {Icon::Camera, Icon::Gift}},
        {"Click the maid's corner of the panel,<then click the room she should clean.",
         {Icon::Maid, Icon::Broom}},
        {"Click the doorman's corner of the panel,<then the suitcases he should carry.",
         {Icon::Suitcase}},
        {"Money piles up on the reception desk.<Click it to collect it.",
         {Icon::Coins, Icon::Bell}},
        {"New guests need their room key.<Hand it over quickly at the desk.", {Icon::Key}},
        {"Check marks show how many orders<are already waiting for a guest.", {Icon::Checks}},
        {"Dry plants spoil the lobby.<Send the maid with her watering can.",
         {Icon::Can, Icon::Tree}},
        {"When evening comes, guests want light:<click the lamp and Mirra switches it on.",
         {Icon::Lamp, Icon::Moon},
         "1"}, // lamps and parasols stand on the beach only
        {"Guests on the terrace like shade.<Mirra opens the umbrellas.",
         {Icon::Umbrella, Icon::Sun},
         "1"},
        {"Armchairs let guests wait in comfort.<Look for them in the shop.", {Icon::Armchair}},
        {"Reach the day's goal to keep going.<The expert goal wins a gold medal.",
         {Icon::Medal, Icon::Coins}},
        {"The calendar on the map lists<the score of every day this week.", {Icon::Calendar}},
        {"Reach the episode goal and the plane<flies you on to the next hotel!", {Icon::Plane}},
        {"A full mood bar at closing time<is paid out as a bonus.", {Icon::Bar, Icon::Coins}},
        {"Coffee, meals and the phone:<every wish served brings money.",
         {Icon::Cup, Icon::Plate, Icon::Phone}},
    };
    return hints;
}

// Even indices get the sky card and odd ones the lawn. The icon radius falls with the count: 52
// for one, 44 for two, 34 otherwise. Icons sit at (i + 1) / (n + 1) of the width, so two land at a
// third and two thirds, 4 px below the middle.
Canvas hintPicture(const Hint& hint, std::size_t index) {
    Canvas c(kHintPicW, kHintPicH);
    cairo_t* cr = c.cr();
    // A card with a soft sky or lawn behind the drawings, alternating.
    roundedRect(cr, 2, 2, kHintPicW - 4, kHintPicH - 4, 14);
    if (index % 2)
        setVerticalGradient(cr, 0, kHintPicH, 0xDDF2C8, 0xAED88A);
    else
        setVerticalGradient(cr, 0, kHintPicH, 0xE6F4FC, 0xB8DDF2);
    // Preserving the path keeps the card's outline for the border stroke.
    cairo_fill_preserve(cr);
    setColor(cr, 0x7A4A22);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const std::size_t n = hint.icons.size();
    const double r = n == 1 ? 52 : n == 2 ? 44 : 34;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = kHintPicW * (i + 1.0) / (n + 1.0);
        drawIcon(cr, hint.icons[i], x, kHintPicH / 2.0 + 4, r);
    }
    return c;
}

// Every hint gets a picture, but only rows with their own text add a translation entry, under the
// same number as the picture.
void makeHints(Pack& pack) {
    const std::vector<Hint>& hints = hintTable();
    for (std::size_t i = 0; i < hints.size(); ++i) {
        writeTgaWithMask(pack, "data/loading/hint_" + std::to_string(i + 1) + ".tga",
                         hintPicture(hints[i], i));
        if (hints[i].text)
            pack.addIni("data/translation.ini", "", HintKey(i), toLatin1(hints[i].text));
    }
}

} // namespace

// Counts every row, with or without its own text.
std::size_t HintCount() {
    return hintTable().size();
}

// An index past the end returns null, the same value as a row that fits every episode.
const char* HintEpisodes(std::size_t i) {
    return i < hintTable().size() ? hintTable()[i].episodes : nullptr;
}

// Numbering is 1-based: i = 0 gives #HINT_1.
std::string HintKey(std::size_t i) {
    return "#HINT_" + std::to_string(i + 1);
}

} // namespace content::map

HOTEL_CONTENT_STEP("map/hints", content::map::makeHints);
