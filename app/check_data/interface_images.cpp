// Interface pieces loaded by name: the button skin, the dialog frame, the menu logo and
// the flying-pop sprites.
#include <string>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"

namespace {

// The six button skin pieces, read from data/MENU/yellow_button/ with a .tga ending.
constexpr const char* kSkin[] = {"left", "left_a", "left_p", "center", "center_a", "center_p"};
constexpr const char* kFrame[] = {
    "framecorner_tl", "framecorner_bl", "framecorner_br", "framecorner_tr", "frame_bl",
    "frame_br",       "frame_tl",       "frame_rt",       "frame_rb",       "frame_lt",
    "frame_l_tail",   "frame_b_tail",   "frame_r_tail",   "frame_t_tail"};
constexpr const char* kPops[] = {"addgreen", "minusred", "StarGreen", "StarRed"};

void checkInterface(CheckReport& report) {
    // -1 means there is no reference yet. The first skin piece that reads sets the reference
    // height, and each later readable piece must match it. Unreadable pieces are skipped and never
    // set it.
    int skinHeight = -1;
    for (const char* s : kSkin) {
        const std::string file = std::string("data/MENU/yellow_button/") + s + ".tga";
        const ImageInfo info = checkSprite(report, file, MaskRule::Optional);
        if (!info.ok) continue;
        if (skinHeight < 0) skinHeight = info.height;
        if (info.height != skinHeight) report.error(file, "button skin pieces differ in height");
    }
    for (const char* f : kFrame)
        checkSprite(report, std::string("data/MENU/DlgWnd/") + f + ".tga", MaskRule::Optional);
    // Only the logo needs its mask, found by the derived name data/menu/main/_logo.tga.
    checkSprite(report, "data/menu/main/logo.jpg", MaskRule::Required);
    for (const char* p : kPops)
        checkSprite(report, std::string("data/fx/FlyingPops/") + p + ".tga", MaskRule::Optional);
}

} // namespace

HOTEL_DATA_CHECK("interface", checkInterface);
