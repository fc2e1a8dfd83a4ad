/*
 * Runs the episode map as a mode machine that Update advances: the previous screen fades, the
 * frame opens, the buttons are made, then the map idles or flies. The constructor saves and
 * reloads progress, builds the route, and loads the sprites, panel controls and day scores. Once
 * the buttons exist, a reached goal pushes a yes/no dialog whose yes starts the flight through
 * AnsweredYes. The route is stepped until its progress reaches 1; then the next episode begins and
 * EndFlight hands over to a comic.
 */
#include "game/map/map.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/key_codes.h"
#include "base/text.h"
#include "files/ini.h"
#include "files/profile.h"
#include "game/progress/progress.h"
#include "sound/music.h"
#include "ui/layout.h"
#include "ui/marked_text.h"
#include "ui/menu_resources.h"
#include "ui/navigation.h"
#include "ui/screens.h"

namespace {

constexpr int32_t kFadeMs = 1000;
constexpr int32_t kNoFadeTime = 2 * kFadeMs;
constexpr int32_t kOpeningPerSecond = 200; // percent: the frame opens in 0.5 s
constexpr int kLastEpisode = 4;

// The comic that opens an episode, and the one that ends the story.
constexpr int kEndingComic = 7;
int comicOfEpisode(int episode) {
    return episode + 2; // episode 2 -> comic 4 ... episode 4 -> comic 6
}

// Panel texts made by their "type"; the first two take input focus like buttons.
constexpr const char* kNormalTexts[] = {"txt_cash", "txt_score"};
constexpr const char* kIgnoredTexts[] = {
    "stats_week",       "stats_DAY",         "stats_REACHED",   "stats_TOTAL_TOTAL",
    "stats_TOTAL_WEEK", "stats_TOTAL_GRAND", "stats_TOTAL_DEBT"};

std::string captionOf(const UIWnd* w) {
    char text[kCaptionChars];
    w->GetText(text, sizeof text);
    return text;
}

void setCaption(UIWnd* w, const std::string& text) {
    if (w) w->SetText(text.c_str());
}

bool scoreReachedGoal() {
    const cProgress& p = Progress();
    return p.score >= p.EpizodeGoal;
}

std::string episodeFile(const char* pattern) {
    char path[64];
    std::snprintf(path, sizeof path, pattern, Progress().epizode);
    return path;
}

} // namespace

int32_t NextFlightMode(int32_t mode) {
    return mode == kMapFlying ? kMapFlightPaused : kMapFlying;
}

cMap::cMap(int arrival) {
    // The arrival value doubles as the starting mode: arriving from the menu gives 0 and fades out
    // first, arriving from the shop gives 1 and opens the frame straight away.
    mode = arrival;
    // From the shop the clock starts at two fade lengths, past both fade seconds.
    if (arrival == kArriveFromShop) time = kNoFadeTime;

    LoadFrame();
    route = BuildMapRoute(kMapFile, Progress().epizode);
    // The route's start, truncated to whole pixels, is the anchor that AnchorX shifts by the view
    // offset.
    anchorX = static_cast<int32_t>(route.leg.start.x);
    anchorY = static_cast<int32_t>(route.leg.start.y);

    calendarFont.Reset(grLoadFont("data/calendar.tga", "data/_calendar.tga"));
    // The map is where progress is kept: what the last screen changed is saved, and
    // the record is read back as the profile holds it.
    SaveProgress();
    // The name is copied out first, so LoadProgress is not handed a pointer into the record it
    // reloads.
    const std::string player = Progress().player.data();
    LoadProgress(player.c_str());

    worldMap.Reset(grLoadSprite("data/MAP/global_map.jpg"));
    dateSprite.Reset(grLoadSprite("data/MAP/date_a.tga"));
    Load(kMapFile, kMapSection);
    logo.Load("logo", kMapFile);
    calendar.Load("calendar", kMapFile);
    balance.Load("balance", kMapFile);
    // The panel controls are added before SetCaptions, which finds them by name.
    AddPanelControls();
    handHover.Load("arrow_a", kMapFile);
    handIdle.Load("arrow_n", kMapFile);
    SetCaptions();

    // Read after the progress reload, so the calendar matches the profile just loaded.
    dayScores = ReadDayScores();
    PlayMusic(kMapMusic, true);
}

cMap::~cMap() = default;

void cMap::LoadFrame() {
    frame.top.Reset(grLoadSprite("data/MAP/1/framework_u.tga"));
    frame.bottom.Reset(grLoadSprite("data/MAP/1/framework_b.tga"));
    frame.side.Reset(grLoadSprite("data/MAP/1/framework_l.tga"));
    frame.cornerBottom.Reset(grLoadSprite("data/MAP/1/framework_l_b.tga"));
    frame.cornerTop.Reset(grLoadSprite("data/MAP/1/framework_l_u.tga"));
    frame.picture.Reset(grLoadSprite(episodeFile("data/MAP/%d/back.jpg").c_str()));
    plane.Reset(grLoadSprite("data/MAP/boeing.tga"));
    way.Reset(grLoadSprite("data/MAP/way.tga"));
    passedWay.Reset(grLoadSprite("data/MAP/passedway.tga"));
    oldPassedWay.Reset(grLoadSprite("data/MAP/oldpassedway.tga"));
    passedPoint.Reset(grLoadSprite("data/MAP/passedpoint.tga"));
}

void cMap::AddPanelControls() {
    for (const char* name : kNormalTexts)
        AddIniControl(name, kMapFile, this, kStateNormal);
    for (const char* name : kIgnoredTexts)
        AddIniControl(name, kMapFile, this, kStateIgnore);
}

void cMap::SetCaptions() {
    // At level 12 the week caption is the translated name, a space and 3, from (12-2)/5+1.
    const cProgress& p = Progress();
    // The layout's caption ("week") and the number.
    setCaption(FindChild("stats_week"), uiNarrow(iniGetText(kMapFile, "stats_week", "name")) + " " +
                                            std::to_string(MapWeekNumber(p.level)));
    if (UIWnd* cash = FindChild("txt_cash"))
        setCaption(cash, captionOf(cash) + " " + std::to_string(p.money));
    // A score of 1500 against a goal of 3000 adds " 1500/3000" to the layout caption.
    if (UIWnd* score = FindChild("txt_score"))
        setCaption(score, captionOf(score) + " " + std::to_string(p.score) + "/" +
                              std::to_string(p.EpizodeGoal));
}

// Called once, from the button-making mode after the frame has opened; the shop and school
// controls come from the episode's own menu.ini.
void cMap::MakeButtons() {
    AddIniControl("play", kMapFile, this, kStateNormal);
    AddIniControl("back", kMapFile, this, kStateNormal);
    const std::string menu = episodeFile("data/MAP/%d/menu.ini");
    for (const char* name : {"button_shop", "button_school", "shop_but", "school_but"})
        AddIniControl(name, menu.c_str(), this, kStateNormal);
    SetFocus(ChildIndex("play"), 1);
    // The shop and school captions are drawn by the map on its own skin, smaller.
    if (UIWnd* shop = FindChild("shop_but")) {
        // The caption is taken before the text is cleared, since clearing first would lose it.
        shopCaption = shop->Caption();
        shop->SetText("");
    }
    if (UIWnd* school = FindChild("school_but")) {
        schoolCaption = school->Caption();
        school->SetText("");
    }
}

void cMap::AnsweredYes(const char* question) {
    // Answers to any other question leave the map unchanged.
    if (asciiEqualNoCase(question, kYesNoNewEpisode)) SwitchFlight();
}

void cMap::SwitchFlight() {
    mode = NextFlightMode(mode);
}

int cMap::KeyDown(uint32_t code, int32_t p) {
    if (!stepped) return 1;
    if (code == kVkLeft) {
        // Pauses and resumes a flight; a flight only begins once the episode is won.
        if (mode == kMapFlying || mode == kMapFlightPaused || scoreReachedGoal()) SwitchFlight();
        return 1;
    }
    return UIBaseMenu::KeyDown(code, p);
}

int cMap::MouseMove(uint32_t buttons, int32_t p) {
    mouseX = pointX(p);
    mouseY = pointY(p);
    return UIBaseMenu::MouseMove(buttons, p);
}

int cMap::Command(UIWnd* sender) {
    // While flying or paused (modes above 9), and for a null sender, the map's own button handling
    // is skipped.
    if (mode > 9 || !sender) return UIBaseMenu::Command(sender);
    const char* id = sender->Identifier();
    auto is = [id](const char* name) { return asciiEqualNoCase(id, name); };
    if (is("play")) return navReplaceAll(kNavLoading);
    if (is("back")) return navReplaceAll(kNavMainMenu);
    NavArgs from;
    if (is("button_shop") || is("shop_but") || is("button_school") || is("school_but")) {
        const bool shop = is("button_shop") || is("shop_but");
        if (const UIWnd* b = FindChild(shop ? "button_shop" : "button_school")) {
            // The chosen screen gets the centre of the button control, whichever of its two
            // controls was pressed; x 100 and xs 60 give 130. Without the button, the values stay
            // as NavArgs made them.
            from.values[0] = b->x + b->xs / 2;
            from.values[1] = b->y + b->ys / 2;
        }
        return navReplaceAll(shop ? kNavShop : kNavSchool, from);
    }
    return UIBaseMenu::Command(sender);
}

UIWnd* cMap::ClosingUpgradeScreen() const {
    UIWnd* root = uiRootWindow();
    if (!root) return nullptr;
    // The shop is looked for first, so when both are under the root only the shop is updated.
    if (UIWnd* shop = root->FindChild("shop")) return shop;
    return root->FindChild("school");
}

int cMap::Update(int ms) {
    stepped = true;
    // A shop or school that slides away over the map keeps moving until it is gone.
    if (UIWnd* closing = ClosingUpgradeScreen()) closing->Update(ms);
    if (mode == kMapFlying) StepFlight(ms);

    // After more than a second of fading, the frame starts opening and the caption scale is set
    // back.
    if (mode == kMapFadeOut && time > kFadeMs) {
        mode = kMapOpening;
        captionScale = kMapCaptionScale;
    }
    // An opening begun with the clock at 0 shows the frame fully open and makes the buttons in
    // this same update.
    if (mode == kMapOpening && time == 0) {
        frame.opening = 100;
        mode = kMapMakingButtons;
    }

    // At 200 percent per second, a 16 ms update moves the frame 3 percent, so it opens in about
    // half a second.
    const int32_t step = ms * kOpeningPerSecond / 1000;
    switch (mode) {
    case kMapFadeOut:
        frame.opening -= step;
        break;
    case kMapOpening:
        // Checked before adding, so the mode switches one update after the frame reaches 100, and
        // the buttons are made on the update after that.
        if (frame.opening == 100) mode = kMapMakingButtons;
        frame.opening += step;
        break;
    case kMapMakingButtons:
        MakeButtons();
        mode = kMapIdle;
        // Only a won episode asks; the early return skips the base update for this frame.
        if (scoreReachedGoal()) {
            NavArgs ask;
            ask.text = kYesNoNewEpisode;
            ask.owner = this;
            navPush(kNavYesNo, ask);
            return 1;
        }
        break;
    case kMapFlying:
        // Once the flight has ended, later updates in this mode do nothing.
        if (flightDone) break;
        // The last hotel has no next leg: the story's ending follows at once.
        if (Progress().epizode >= kLastEpisode) return EndFlight(kEndingComic);
        frame.opening -= step;
        // Only a route run to its end moves on: episode 2 starts episode 3 and shows comic 5.
        if (route.progress == 1.0f) {
            const cProgress& p = Progress();
            const int next = p.epizode + 1;
            // Copied so the argument to NewEpisode does not point into the progress record.
            const std::string player = p.player.data();
            NewEpisode(player.c_str(), next);
            return EndFlight(comicOfEpisode(next));
        }
        break;
    default:
        break;
    }
    // Keeps the opening within 0 to 100, whatever the fade-out or flight took off or the opening
    // added.
    frame.opening = std::clamp(frame.opening, 0, 100);
    UIBaseMenu::Update(ms);
    return 1;
}

void cMap::StepFlight(int ms) {
    if (!flightDone) FlyStep(route, ms);
}

int cMap::EndFlight(int comic) {
    flightDone = true; // the episode moves on once, whatever comes next
    NavArgs pages;
    pages.values[0] = comic;
    if (navReplaceAll(kNavComic, pages)) return 1;
    // Without the comic pages the game goes on where the comic would lead.
    if (comic == kEndingComic) return navReplaceAll(kNavMainMenu);
    NavArgs arrival;
    arrival.values[0] = kArriveFromMenu;
    // Other comics fall back to the map, arriving as if from the menu, so it fades in again.
    return navReplaceAll(kNavMap, arrival);
}
