// The twelve prototypes and their start-up load, step by step with the share of
// the work done after each step (the title page shows it as a progress bar).
#include "game/actors/hero_prototypes.h"

#include <algorithm>
#include <array>
#include <memory>

#include "base/text.h"
#include "game/actors/hero.h"
#include "gfx/sprite.h"

// The guest kinds, in the order of prototype slots 3 onward (heroes[3 + g]).
const std::string_view kGuestKinds[kGuestKindCount] = {"biker",    "Elegant",     "Housewife",
                                                       "LoverBoy", "English_Man", "Audio_Boy",
                                                       "Katrine",  "MissThick",   "MissHarm"};

namespace {

// These names are the ones the idle chooser's steps play.
constexpr const char* kHeroineAnims[] = {
    "Breath",         "BreatheAndWink", "P1Yawn",      "P1ShakeOffShoulder", "P1CorrectHairs",
    "P1LookToClocks", "TransP1toP2",    "TransP2toP1", "P2LookAside",        "P2LegTaps"};
constexpr const char* kDoormanAnims[] = {"shop", "photo", "repair"};
constexpr const char* kMaidAnims[] = {"Flowers", "CleanRoom", "cloth", "pillow"};
// A guest's animations come in three groups, each followed by a progress step.
constexpr const char* kGuestAnimGroups[3][4] = {{"joyStand", "angStand", "angSit", "joySit"},
                                                {"angSitTable", "joySitTable", "eat", nullptr},
                                                {"read", "coffee", "cocktail", nullptr}};
// IsMaleGuestKind matches these without regard to case.
constexpr std::string_view kMaleGuests[] = {"biker", "LoverBoy", "Audio_Boy", "English_Man"};

// Progress after each step: the heroine ends at 0.05 + 10 × 0.01 = 0.15, the doorman at 0.22, and
// the maid at 0.27 + 4 × 0.01 = 0.31.
constexpr float kAfterHeroine = 0.05f, kPerHeroineAnim = 0.01f;
constexpr float kAfterDoorman = 0.2f;
constexpr float kDoormanSteps[] = {0.205f, 0.21f, 0.22f};
constexpr float kAfterMaid = 0.27f, kPerMaidAnim = 0.01f;
// With nine kinds, the looks report 0.34 up to 0.74; the 27 guest groups then add 0.01 each, about
// 1.01 in all, which Report clamps to 1.
constexpr float kAfterFirstGuest = 0.34f, kPerGuestLook = 0.05f, kPerGuestGroup = 0.01f;

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && asciiCompareNoCase(a.data(), b.data(), a.size()) == 0;
}

// Held by pointer, so ReleaseCharacterPrototypes can drop the whole set at once and FindPrototype
// can tell when nothing is loaded.
struct sPrototypes {
    std::array<cHero, kPrototypeCount> heroes;
    // Set only after the whole load, so PrototypesLoaded stays false while the steps are still
    // running.
    bool loaded = false;
};
std::unique_ptr<sPrototypes> g_prototypes;

// Gives back every sprite the look holds (each load took one reference).
void releaseLook(cHero& c) {
    auto release = [](cIniSprite& s) {
        grRelease(s.sprite);
        s = cIniSprite{};
    };
    for (cIniSprite& s : c.standard)
        release(s);
    for (sHandBlock* hand : {&c.leftHand, &c.rightHand})
        for (auto& set : hand->sprites)
            for (cIniSprite& s : set)
                release(s);
    for (cIniSprite* s : {&c.avatarSmile, &c.avatarNorm, &c.avatarAngry, &c.wishesAvatarCloud,
                          &c.wishesStroke, &c.taskCloudOutline})
        release(*s);
    // The slot is reset whole, so its name empties and the slot counts as free again.
    for (sExtraAnim& a : c.anims) {
        release(a.sprite);
        a = sExtraAnim{};
    }
    for (sSprite** s : {&c.shadow, &c.progressSprite, &c.cloudSprite}) {
        grRelease(*s);
        *s = nullptr;
    }
}

// Keeps a reference to the caller's callback, so it must not outlive the LoadCharacterPrototypes
// call that made it.
class cLoadSteps {
public:
    explicit cLoadSteps(const PrototypeProgress& progress) : progress_(progress) {}
    // An empty callback reports nothing, and fractions above 1 are clamped to 1.
    void Report(float fraction) {
        if (progress_) progress_(std::min(fraction, 1.0f));
    }

private:
    const PrototypeProgress& progress_;
};

} // namespace

void LoadCharacterPrototypes(const PrototypeProgress& progress) {
    // Gives back any earlier set first, so the old sprites are released before the new load takes
    // its own.
    ReleaseCharacterPrototypes();
    g_prototypes = std::make_unique<sPrototypes>();
    auto& heroes = g_prototypes->heroes;
    cLoadSteps steps(progress);
    steps.Report(0.0f);

    LoadLook(std::string(kHeroineName).c_str(), heroes[0]);
    float done = kAfterHeroine;
    steps.Report(done);
    for (const char* anim : kHeroineAnims) {
        AddAnim(heroes[0], anim);
        steps.Report(done += kPerHeroineAnim);
    }

    LoadLook(std::string(kDoormanName).c_str(), heroes[1]);
    steps.Report(kAfterDoorman);
    // The doorman reports the fixed values from kDoormanSteps rather than a running sum.
    for (int i = 0; i < 3; ++i) {
        AddAnim(heroes[1], kDoormanAnims[i]);
        steps.Report(kDoormanSteps[i]);
    }

    LoadLook(std::string(kMaidName).c_str(), heroes[2]);
    done = kAfterMaid;
    steps.Report(done);
    for (const char* anim : kMaidAnims) {
        AddAnim(heroes[2], anim);
        steps.Report(done += kPerMaidAnim);
    }

    for (int g = 0; g < kGuestKindCount; ++g) {
        // kGuestKinds holds string_views, which need not end in a 0; the std::string gives
        // LoadLook a terminated copy.
        LoadLook(std::string(kGuestKinds[g]).c_str(), heroes[3 + g]);
        steps.Report(kAfterFirstGuest + kPerGuestLook * static_cast<float>(g));
    }
    // The running total restarts at the last guest's look: 0.34 + 0.05 × 8 = 0.74 with nine kinds.
    done = kAfterFirstGuest + kPerGuestLook * (kGuestKindCount - 1);
    for (int g = 0; g < kGuestKindCount; ++g)
        for (const auto& group : kGuestAnimGroups) {
            for (const char* anim : group)
                if (anim) AddAnim(heroes[3 + g], anim);
            steps.Report(done += kPerGuestGroup);
        }
    g_prototypes->loaded = true;
    steps.Report(1.0f);
}

// Matches the exact length with case ignored; returns null when nothing is loaded or no prototype
// has the name.
const cHero* FindPrototype(std::string_view name) {
    if (!g_prototypes) return nullptr;
    for (const cHero& h : g_prototypes->heroes)
        if (sameName(h.name.data(), name)) return &h;
    return nullptr;
}

const cHero& PrototypeAt(int index) {
    // A default-constructed fallback for an unloaded set or an index outside 0..kPrototypeCount -
    // 1, so callers always get a reference.
    static const cHero kNone;
    if (!g_prototypes || index < 0 || index >= kPrototypeCount) return kNone;
    return g_prototypes->heroes[index];
}

bool PrototypesLoaded() {
    return g_prototypes && g_prototypes->loaded;
}

bool IsMaleGuestKind(std::string_view name) {
    return std::any_of(std::begin(kMaleGuests), std::end(kMaleGuests),
                       [&](std::string_view m) { return sameName(m, name); });
}

// Releases each look before the storage goes, so the sprite references the loads took are given
// back; does nothing when nothing is loaded.
void ReleaseCharacterPrototypes() {
    if (!g_prototypes) return;
    for (cHero& h : g_prototypes->heroes)
        releaseLook(h);
    g_prototypes.reset();
}
