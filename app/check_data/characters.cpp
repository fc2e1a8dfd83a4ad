// The characters: every prototype's sprites.ini and anims.ini with the sections
// the game reads, their images, frame counts and times; the animations objects
// make guests and staff play; the shared shadow, cloud and task sprites.
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"
#include "files/ini.h"

namespace {

// The prototypes checkPrototype reads, in the order checkCharacters visits them. Only the first
// three are absent from kGuests.
const char* const kPrototypes[] = {"mirra1",    "doorman",   "Maid",      "biker",
                                   "Elegant",   "Housewife", "LoverBoy",  "English_Man",
                                   "Audio_Boy", "Katrine",   "MissThick", "MissHarm"};
// Every guest must hold each client animation an object names. A name missing from all nine guests
// gives nine errors for one object key.
const char* const kGuests[] = {"biker",     "Elegant", "Housewife", "LoverBoy", "English_Man",
                               "Audio_Boy", "Katrine", "MissThick", "MissHarm"};

// The anims.ini sections checked for one prototype. Three names get lists of their own; any other
// name, which includes each guest, gets the shared list of ten guest animations.
std::vector<std::string> extraAnimations(const std::string& who) {
    if (who == "mirra1")
        return {"Breath",         "BreatheAndWink", "P1Yawn",      "P1ShakeOffShoulder",
                "P1CorrectHairs", "P1LookToClocks", "TransP1toP2", "TransP2toP1",
                "P2LookAside",    "P2LegTaps"};
    if (who == "doorman") return {"shop", "photo", "repair"};
    if (who == "Maid") return {"Flowers", "CleanRoom", "cloth", "pillow"};
    return {"joyStand",    "angStand", "angSit", "joySit", "angSitTable",
            "joySitTable", "eat",      "read",   "coffee", "cocktail"};
}

// Twelve fixed sections plus 2 sides × 2 sets × 5 views = 20 hand sections, so 32 in all.
std::vector<std::string> standardSections() {
    std::vector<std::string> s{"stay",       "stay_a",        "sit",         "sittable",
                               "move_back",  "move_backside", "move_side",   "move_frontside",
                               "move_front", "avatar_smile",  "avatar_norm", "avatar_angry"};
    // The side varies slowest and the view fastest: "Hand_Left_Back_Free", then
    // "Hand_Left_BackSide_Free", and last "Hand_Right_Front_T2".
    for (const char* side : {"Left", "Right"})
        for (const char* set : {"Free", "T2"})
            for (const char* view : {"Back", "BackSide", "Side", "FrontSide", "Front"})
                s.push_back(std::string("Hand_") + side + "_" + view + "_" + set);
    return s;
}

std::vector<std::string> sectionNames(const std::string& file) {
    return iniSectionList(file.c_str());
}

bool hasSection(const std::string& file, const std::string& section) {
    // A section counts as present only when its "name" key reads non-empty. A section that exists
    // with no name, or an empty one, counts as absent.
    return !std::string(iniGetString(file.c_str(), section.c_str(), "name")).empty();
}

// One animated INI sprite: an image that loads, frames that divide it, a
// positive time. Returns the image's width (0 when it did not load).
int checkAnimSection(CheckReport& report, const std::string& ini, const std::string& section,
                     bool timed = true) {
    // The message label, e.g. "data/CHARACTERS/biker/sprites.ini [stay]".
    const std::string where = ini + " [" + section + "]";
    const std::string name = iniGetString(ini.c_str(), section.c_str(), "name");
    // A nameless section gives one error and stops here, so no frame or time errors are stacked on
    // it.
    if (name.empty()) {
        report.error(where, "missing (no image name)");
        return 0;
    }
    const int frames = iniGetInt(ini.c_str(), section.c_str(), "lenght");
    const int time = iniGetInt(ini.c_str(), section.c_str(), "time");
    // Timed sections need both values positive. Untimed ones need a time only past one frame:
    // lenght 4 with time 0 gives "frames without a time", while lenght 1 with time 0 passes.
    if (timed && frames <= 0)
        report.error(where, "lenght must be positive, is " + std::to_string(frames));
    if (timed && time <= 0)
        report.error(where, "time must be positive, is " + std::to_string(time));
    if (!timed && frames > 1 && time <= 0) report.error(where, "frames without a time");
    // A lenght of 0 or below is still checked as one frame, so the image itself is tested.
    const ImageInfo info =
        checkSprite(report, name, MaskRule::Optional, {}, frames > 1 ? frames : 1);
    return info.ok ? info.width : 0;
}

void checkPrototype(CheckReport& report, const std::string& who) {
    const std::string sprites = "data/CHARACTERS/" + who + "/sprites.ini";
    const std::string anims = "data/CHARACTERS/" + who + "/anims.ini";
    // Both ini files count as checked up front, even when the function returns before reading
    // anims.ini.
    report.checked(2);
    // A sprites.ini without sections stops everything for this prototype, anims.ini included.
    if (sectionNames(sprites).empty()) {
        report.error(sprites, "missing or without sections");
        return;
    }
    for (const std::string& s : standardSections())
        checkAnimSection(report, sprites, s);
    // Only the presence of the two keys is tested, not their values.
    if (std::string(iniGetString(sprites.c_str(), "offsets", "foots_offset_x")).empty() ||
        std::string(iniGetString(sprites.c_str(), "offsets", "foots_offset_y")).empty())
        report.error(sprites, "[offsets] needs foots_offset_x and foots_offset_y");
    // Mirrored views place hands and things by the side view's width.
    const std::string side = iniGetString(sprites.c_str(), "move_side", "name");
    // With no move_side image the width comparison is skipped.
    if (!side.empty()) {
        const int w = checkImageFile(report, side).width;
        for (const char* v : {"move_backside", "move_frontside"}) {
            const std::string f = iniGetString(sprites.c_str(), v, "name");
            const int vw = f.empty() ? 0 : checkImageFile(report, f).width;
            // The comparison needs both widths; a view that did not load (width 0) is left out.
            // E.g. move_side 96 wide and move_frontside 100 gives a warning.
            if (w > 0 && vw > 0 && vw != w)
                report.warning(sprites, std::string(v) + " is " + std::to_string(vw) +
                                            " pixels wide, move_side " + std::to_string(w) +
                                            ": mirrored hands will not line up");
        }
    }
    // anims.ini is reached only after sprites.ini had sections.
    if (sectionNames(anims).empty()) {
        report.error(anims, "missing or without sections");
        return;
    }
    for (const std::string& a : extraAnimations(who)) {
        checkAnimSection(report, anims, a);
        const std::string loops = iniGetString(anims.c_str(), a.c_str(), "Loops");
        // Loops is read as text first so an absent key is not judged. Only an explicit negative
        // value is an error; 0 passes.
        if (!loops.empty() && iniGetInt(anims.c_str(), a.c_str(), "Loops") < 0)
            report.error(anims + " [" + a + "]", "Loops must not be negative");
    }
}

// Animations the objects name: the guests play a seat's or service's client
// animations, the doorman plays the in-hand type of the statue and the shop
// window.
void checkObjectAnimations(CheckReport& report) {
    // The four episode object files, epizode1.ini to epizode4.ini; a file with no sections adds
    // nothing.
    for (int episode = 1; episode <= 4; ++episode) {
        const std::string file = "data/objects/epizode" + std::to_string(episode) + ".ini";
        for (const std::string& obj : sectionNames(file)) {
            for (const char* key : {"ClientAnimName", "ClientJoyAnimName", "ClientAngAnimName"}) {
                const std::string anim = iniGetString(file.c_str(), obj.c_str(), key);
                if (anim.empty()) continue;
                for (const char* g : kGuests)
                    if (!hasSection("data/CHARACTERS/" + std::string(g) + "/anims.ini", anim))
                        report.error(file + " [" + obj + "]", std::string(key) + " " + anim +
                                                                  " is not an animation of " + g);
            }
            // Only these three section names, compared exactly, have their ReturningType checked
            // against the doorman's animations.
            if (obj == "knight" || obj == "knight_u" || obj == "shopwindow") {
                const std::string type = iniGetString(file.c_str(), obj.c_str(), "ReturningType");
                if (!type.empty() && !hasSection("data/CHARACTERS/doorman/anims.ini", type))
                    report.error(file + " [" + obj + "]", "the doorman has no animation " + type);
            }
        }
    }
}

void checkShared(CheckReport& report) {
    checkSprite(report, "data/CHARACTERS/shadow.tga", MaskRule::Optional);
    // The task strip is checked as 20 frames.
    checkSprite(report, "data/CHARACTERS/Task/prokrutka.tga", MaskRule::Optional, {}, 20);
    checkSprite(report, "data/CHARACTERS/Task/task_cloud.tga", MaskRule::Optional);
    checkSprite(report, "data/CHARACTERS/Task/repair.tga", MaskRule::Optional);
    const std::string sprites = "data/sprites.ini";
    // These five sections are untimed: they need a time only when they hold more than one frame.
    for (const char* s : {"wishes_avatar_cloud", "wishes_stroke", "task_cloud_a",
                          "wishes_task_clean", "task_checkmark"})
        checkAnimSection(report, sprites, s, false);
}

// Messages appear in this order: prototypes, shared sprites, then object animations.
void checkCharacters(CheckReport& report) {
    for (const char* who : kPrototypes)
        checkPrototype(report, who);
    checkShared(report);
    checkObjectAnimations(report);
}

} // namespace

// Registered as a pack check, so it runs once and not again per language.
HOTEL_DATA_CHECK("characters", checkCharacters);
