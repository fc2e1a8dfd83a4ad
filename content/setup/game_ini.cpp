// game.ini: the game's name (window title and profile folder) and default window settings.
#include "content/core/core.h"
#include "content/setup/title.h"

namespace {

void makeGameIni(content::Pack& pack) {
    content::IniBuilder ini;
    ini.section("main")
        .key("name", content::kGameTitle)
        .key("xs", 1024)
        .key("ys", 768)
        .key("x", -1)
        .key("y", -1)
        .key("FullScreen", 0)
        .key("AlwaysActive", 0)
        .key("Minimize", 0)
        .key("debug", 0)
        .key("sync", 0);
    pack.writeText("game.ini", ini.text());
}

} // namespace

HOTEL_CONTENT_STEP("setup/game_ini", makeGameIni);
