// The comic pages (data/comics.ini) and their pictures: the story of Mirra and her four
// hotels. Page 1 opens the first episode, pages 4, 5 and 6 open the second, third and
// fourth, page 7 ends the story and leads back to the main menu; the others lead on to
// the next working day. Each page has three panels with an empty caption box each,
// where the engine types the page's texts.
#include <functional>
#include <string>
#include <vector>

#include "content/map/map_art.h"
#include "content/pages/comic_places.h"
#include "content/pages/people.h"
#include "content/pages/scene_kit.h"

namespace content::pages {
namespace {

using chars::Face;
using chars::Prop;

struct Rect {
    int x, y, w, h;
};
constexpr Rect kPanels[3] = {{14, 14, 996, 372}, {14, 398, 492, 356}, {518, 398, 492, 356}};
// Caption boxes in page pixels; the texts start 14 pixels inside.
constexpr Rect kCaptions[3] = {{30, 28, 650, 84}, {28, 410, 464, 88}, {532, 410, 464, 88}};
constexpr int kLineStep = 24;

using Painter = std::function<void(Canvas&)>;

struct Page {
    int number;
    int next; // 10: main menu, 0: the loading screen of the next day
    Painter panels[3];
};

// --- people -------------------------------------------------------------------------

Posing mirra(double yaw, Face face = Face::Smile) {
    Posing p("mirra1", yaw);
    p.face(face);
    return p;
}

Posing& wave(Posing& p, int side) {
    return p.hand(side, side == 0 ? -0.3 : 0.3, 1.04, 0.06);
}
Posing& cheer(Posing& p) {
    p.hand(0, -0.26, 1.08, 0.04).hand(1, 0.26, 1.08, 0.04);
    return p;
}

void person(Canvas& c, Posing p, double x, double y, double scale) {
    drawPerson(c, p, x, y, scale);
}

// --- page 1: from a grey office to the island ----------------------------------------

void officeDream(Canvas& c) {
    cairo_t* cr = c.cr();
    roomWall(cr, c.width(), 300, 0xA8ACB8, false);
    floorBoards(cr, c.width(), 300, 80, 0x8A8070);
    window(cr, 60, 124, 150, 130, true);
    wallClock(cr, 250, 150, 26);
    pottedPlant(cr, 530, 372, 90, true);
    Posing p = mirra(-35, Face::Neutral);
    p.hand(1, 0.05, 0.8, 0.2).head(-12, 12, 10); // chin in hand, dreaming
    person(c, p, 330, 372, 1.75);
    desk(cr, 220, 280, 260, 90, true);
    // The dream: a thought cloud with the island in it.
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, 420 + k * 34, 190 - k * 22, 8 + k * 5, 0, 2 * M_PI);
        fillInk(cr, 0, 1, 0xFFFFFF, 0xF0F0F0, 2);
    }
    cairo_save(cr);
    roundedRect(cr, 540, 40, 420, 300, 120);
    cairo_clip_preserve(cr);
    Canvas dream(420, 300);
    show(dream, beachResort(0), {150, 110, 0.56});
    c.paste(dream, 540, 40);
    cairo_restore(cr);
    roundedRect(cr, 540, 40, 420, 300, 120);
    setColor(cr, 0x2A2130);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void theLetter(Canvas& c) {
    cairo_t* cr = c.cr();
    roomWall(cr, c.width(), 250, 0xE8D0A8, true);
    floorBoards(cr, c.width(), 250, 110, 0xA87A4A);
    framedPicture(cr, 20, 112, 84, 64);
    pottedPlant(cr, 450, 330, 80, false);
    Posing p = mirra(-20, Face::Surprise);
    p.hand(0, -0.1, 0.9, 0.14).hand(1, 0.1, 0.9, 0.14); // hands to her cheeks
    person(c, p, 140, 340, 1.35);
    letter(cr, 350, 200, 190, -0.18);
    // The note inside, in the aunt's blue handwriting.
    roundedRect(cr, 272, 246, 150, 66, 6);
    fillInk(cr, 246, 312, 0xFFFDF6, 0xF4EAD4, 2);
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, 286, 262 + k * 13);
        for (int s = 0; s < 8; ++s)
            cairo_rel_curve_to(cr, 4, -5, 8, 5, 15, 0);
    }
    setColor(cr, 0x34489A);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void islandEvening(Canvas& c) {
    // The resort at dusk, seen from the boardwalk in front of the second bungalow.
    show(c, beachResort(3), {110, 170, 0.75});
    Posing maid("Maid", -20);
    maid.face(Face::Joy);
    wave(maid, 1);
    person(c, maid, 95, 335, 1.1);
    Posing door("doorman", 25);
    door.face(Face::Joy);
    wave(door, 0);
    person(c, door, 400, 342, 1.1);
    Posing m = mirra(0, Face::Joy);
    person(c, m, 250, 348, 1.2);
    suitcase(c.cr(), 282, 348, 44, 34, 0xC8503A);
}

// --- page 4: the castle --------------------------------------------------------------

void happyGuests(Canvas& c) {
    // The resort's boardwalk by day: the guests see Mirra off.
    show(c, beachResort(0), {14, 232, 0.96});
    const char* guests[] = {"Elegant", "LoverBoy", "Housewife", "biker"};
    for (int k = 0; k < 4; ++k) {
        Posing g(guests[k], k % 2 ? 20 : -20);
        g.face(Face::Joy);
        cheer(g);
        person(c, g, 140 + k * 120 + (k > 1 ? 330 : 0), 362 - (k % 2) * 6, 1.15);
    }
    Posing m = mirra(-10, Face::Joy);
    wave(m, 1);
    person(c, m, 560, 366, 1.3);
}

void castleOnHill(Canvas& c) {
    // The castle as the map shows it: towers with slate cones among snowy peaks and pines.
    cairo_t* cr = c.cr();
    sky(cr, c.width(), c.height(), 0x5EA8E8, 0xE6F2FF);
    map::cloud(cr, 420, 70, 1.6, 0.9);
    map::mountain(cr, 90, 262, 330, 210, true);
    map::mountain(cr, 300, 262, 380, 250, true);
    map::mountain(cr, 470, 262, 260, 180, true);
    cairo_move_to(cr, 0, 262);
    cairo_curve_to(cr, 150, 236, 330, 250, c.width(), 246);
    cairo_line_to(cr, c.width(), c.height());
    cairo_line_to(cr, 0, c.height());
    cairo_close_path(cr);
    fillInk(cr, 236, c.height(), 0xF0F4FA, 0xA8C8A0, 0);
    Rng rng("comic/pines");
    for (int k = 0; k < 9; ++k) {
        const double x = k < 5 ? rng.between(10, 120) : rng.between(380, 480);
        map::pineTree(cr, x, rng.between(262, 300), rng.between(1.8, 2.6));
    }
    // The road up to the gate.
    cairo_move_to(cr, 236, 322);
    cairo_curve_to(cr, 220, 336, 180, 346, 150, c.height());
    cairo_line_to(cr, 250, c.height());
    cairo_curve_to(cr, 256, 346, 262, 336, 264, 322);
    cairo_close_path(cr);
    setColor(cr, 0xD0C4B0);
    cairo_fill(cr);
    map::hillCastle(cr, 250, 322, 3.2);
}

void knightHall(Canvas& c) {
    // The level's stone hall: the knight by the right gallery, two doors, the flagstones.
    show(c, castleHall(false), {532, 190, 1.0});
    Posing count("English_Man", 30);
    count.face(Face::Smile).hand(1, 0.42, 0.74, 0.14);
    person(c, count, 330, 342, 1.15);
    Posing m = mirra(-30, Face::Joy);
    person(c, m, 432, 346, 1.2);
}

// --- page 5: the city ----------------------------------------------------------------

void cityArrival(Canvas& c) {
    cairo_t* cr = c.cr();
    sky(cr, c.width(), c.height(), 0x3A3A7A, 0xE88A6A);
    skyline(cr, c.width(), 300, "comic/city");
    cairo_rectangle(cr, 0, 300, c.width(), 72);
    fillInk(cr, 300, 372, 0x707480, 0x50545E, 0);
    for (double x = 20; x < c.width(); x += 90) {
        cairo_rectangle(cr, x, 334, 46, 6);
        setColor(cr, 0xF0F0F0, 0.8);
        cairo_fill(cr);
    }
    // The hotel as the map shows it: a blue tower with its flag between two houses.
    map::cityHotel(cr, 836, 304, 3.2);
    taxi(cr, 420, 366, 220);
    Posing m = mirra(-40, Face::Joy);
    wave(m, 1);
    person(c, m, 330, 364, 1.3);
    suitcase(cr, 250, 364, 50, 40, 0x3A7BD5);
}

void busyKitchen(Canvas& c) {
    // The city lobby's kitchen counter under the windows on the street.
    show(c, cityLobby(false), {330, 150, 0.95});
    Posing m = mirra(-25, Face::Joy);
    wave(m, 1).hold(0, Prop::Cup);
    m.hand(0, -0.2, 0.62, 0.22);
    person(c, m, 330, 345, 1.25);
    Posing g("Audio_Boy", 35);
    g.face(Face::Smile);
    person(c, g, 440, 340, 1.1);
}

void luggagePile(Canvas& c) {
    // The room doors of the city lobby, and everyone's luggage at once.
    show(c, cityLobby(false), {506, 150, 0.95});
    cairo_t* cr = c.cr();
    const uint32_t colours[] = {0xC8503A, 0x3A7BD5, 0x5AA84A, 0xE8B040, 0x8A5AC8};
    for (int k = 0; k < 5; ++k)
        suitcase(cr, 30 + (k % 3) * 70, 342 - (k / 3) * 62, 64, 56, colours[k]);
    Posing d("doorman", 20);
    d.face(Face::Joy).hand(0, -0.2, 0.7, 0.25).hand(1, 0.2, 0.7, 0.25);
    person(c, d, 290, 345, 1.15);
    suitcase(cr, 258, 300, 64, 48, 0xE8B040);
    Posing m = mirra(-20, Face::Joy);
    wave(m, 1);
    person(c, m, 420, 348, 1.15);
}

// --- page 6: the palace --------------------------------------------------------------

void palaceFront(Canvas& c) {
    cairo_t* cr = c.cr();
    sky(cr, c.width(), c.height(), 0x5AAEE8, 0xDFF2FF);
    cloud(cr, 80, 70, 140);
    cloud(cr, 760, 50, 160, 0.9);
    sea(cr, c.width(), 296, 36);
    palace(cr, 512, 330, 380);
    cairo_rectangle(cr, 0, 330, c.width(), 42);
    fillInk(cr, 330, 372, 0xE8D8B8, 0xC8B088, 0);
    palm(cr, 60, 350, 200, 20);
    palm(cr, 972, 350, 210, -25);
    Posing m = mirra(180 - 35, Face::Neutral); // seen from behind, looking up at it
    m.head(0, -15);
    person(c, m, 380, 368, 1.1);
}

void giftWindow(Canvas& c) {
    // The grand hotel's gift shop window by the entrance, between its room doors.
    show(c, palaceLobby(false), {930, 96, 1.0});
    c.paste(palaceShopWindow(), 270, 162);
    Posing g("Katrine", -30);
    g.face(Face::Joy);
    cheer(g);
    person(c, g, 180, 345, 1.15);
}

void grandDesk(Canvas& c) {
    // The grand hotel's desk under the chandelier, Mirra behind it.
    show(c, palaceLobby(false), {560, 96, 1.0});
    Posing m = mirra(0, Face::Joy);
    m.hand(1, 0.25, 0.62, 0.2);
    person(c, m, 230, 282, 1.15);
    c.paste(palaceDesk(), 145, 236);
    bell(c.cr(), 295, 262, 14);
    Posing g("MissHarm", 40);
    g.face(Face::Smile);
    person(c, g, 420, 350, 1.15);
}

// --- page 7: the end -----------------------------------------------------------------

void party(Canvas& c) {
    // The party on the resort's boardwalk at dusk, where it all began.
    show(c, beachResort(4), {14, 232, 0.96});
    cairo_t* cr = c.cr();
    bunting(cr, 0, 520, 20, "comic/bunting1");
    bunting(cr, 480, c.width(), 30, "comic/bunting2");
    const char* crowd[] = {"Maid",     "Elegant",     "doorman",  "mirra1",
                           "LoverBoy", "English_Man", "MissThick"};
    for (int k = 0; k < 7; ++k) {
        Posing p(crowd[k], (k - 3) * 12);
        p.face(Face::Joy);
        cheer(p);
        const bool her = k == 3;
        person(c, p, 130 + k * 125, her ? 368 : 355, her ? 1.4 : 1.15);
    }
    confetti(cr, c.width(), c.height(), 220, "comic/confetti");
}

void goldenBell(Canvas& c) {
    cairo_t* cr = c.cr();
    wall(cr, c.width(), c.height(), 0x4A3A7A, 0x2A2050);
    stars(cr, c.width(), 260, 30, "comic/award");
    floorBoards(cr, c.width(), 290, 70, 0x6A3A2A);
    Posing aunt("Housewife", 30);
    aunt.face(Face::Smile).hand(1, 0.3, 0.86, 0.3);
    person(c, aunt, 140, 345, 1.2);
    Posing m = mirra(-30, Face::Joy);
    m.hand(0, -0.3, 0.86, 0.3);
    person(c, m, 360, 350, 1.3);
    trophyBell(cr, 250, 170, 70);
}

void hammockSunset(Canvas& c) {
    cairo_t* cr = c.cr();
    sky(cr, c.width(), 230, 0x6A4AA0, 0xFFB05A);
    sun(cr, 250, 220, 40, 0xFFD07A);
    sea(cr, c.width(), 210, 50);
    sand(cr, c.width(), 250, 110);
    palm(cr, 60, 320, 240, 30);
    palm(cr, 430, 320, 240, -30);
    hammock(cr, 95, 395, 170);
    Posing m = mirra(0, Face::Joy);
    wave(m, 0);
    person(c, m, 250, 350, 1.25);
}

const std::vector<Page>& story() {
    static const std::vector<Page> pages = {
        {1, 0, {officeDream, theLetter, islandEvening}},
        {4, 0, {happyGuests, castleOnHill, knightHall}},
        {5, 0, {cityArrival, busyKitchen, luggagePile}},
        {6, 0, {palaceFront, giftWindow, grandDesk}},
        {7, 10, {party, goldenBell, hammockSunset}},
    };
    return pages;
}

void captionBox(cairo_t* cr, const Rect& r) {
    roundedRect(cr, r.x + 3, r.y + 4, r.w, r.h, 10);
    setColor(cr, 0x000000, 0.3);
    cairo_fill(cr);
    roundedRect(cr, r.x, r.y, r.w, r.h, 10);
    fillInk(cr, r.y, r.y + r.h, 0xFFFBEA, 0xF6E8C0, 2.5);
}

Canvas pagePicture(const Page& page) {
    Canvas c(1024, 768);
    cairo_t* cr = c.cr();
    setVerticalGradient(cr, 0, 768, 0x22305E, 0x141C3A);
    cairo_paint(cr);
    for (int k = 0; k < 3; ++k) {
        const Rect& r = kPanels[k];
        Canvas panel(r.w, r.h);
        page.panels[k](panel);
        cairo_rectangle(cr, r.x + 4, r.y + 6, r.w, r.h);
        setColor(cr, 0x000000, 0.4);
        cairo_fill(cr);
        c.paste(panel, r.x, r.y);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        setColor(cr, 0xFFFFFF);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        setColor(cr, 0x2A2130);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        captionBox(cr, kCaptions[k]);
    }
    return c;
}

void makeComics(Pack& pack) {
    IniBuilder ini;
    for (const Page& page : story()) {
        const std::string n = std::to_string(page.number);
        const std::string file = "data/comics/comic_" + n + ".jpg";
        writeJpeg(pack, file, pagePicture(page), 90);
        ini.section(n).key("spr", file).key("nextComics", page.next);
        for (int k = 0; k < 3; ++k) {
            const Rect& box = kCaptions[k];
            ini.section("Text_" + n + "_" + std::to_string(k + 1));
            ini.key("text", "#COMIC_" + n + "_" + std::to_string(k + 1));
            ini.key("x", box.x + 14).key("y", box.y + 8).key("xs", box.w - 28);
            ini.key("ys", box.h - 8);
            ini.key("xalign", -1).key("yalign", -1).key("ystep", kLineStep);
        }
    }
    const std::string dir = "data/help/";
    ini.section("next").key("type", "ieButton").key("x", 956).key("y", 680);
    ini.key("xs", 64).key("ys", 64).key("normal", dir + "arrow.tga");
    ini.key("active", dir + "arrow_a.tga").key("press", dir + "arrow_a.tga");
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
    pack.writeText("data/comics.ini", ini.text());
}

} // namespace
} // namespace content::pages

HOTEL_CONTENT_STEP_COST("pages/comics", content::pages::makeComics, 6);
