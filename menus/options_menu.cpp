#include "menus/options_menu.h"

#include <string>

#include "base/app_services.h"
#include "files/ini.h"
#include "files/language.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "menus/page_links.h"
#include "platform/window.h"
#include "sound/sound.h"
#include "ui/layout.h"
#include "ui/navigation.h"

namespace {
constexpr const char* kControls[] = {"OK",    "strsound",    "sound",     "strmusic",
                                     "music", "window_mode", "tips_mode", "language"};

// A switch shows the item its focus index names.
void selectItem(UIWnd* sw, int item) {
    if (sw && item < sw->ChildCount()) sw->focus = static_cast<int8_t>(item);
}

// The language switch: item n's section ("0".."9" of the switch name it) gives the
// language code as "lang".
std::string languageOfItem(int item) {
    const std::string section =
        iniGetString(kOptionsLayout, "language", std::to_string(item).c_str());
    return section.empty() ? "" : iniGetString(kOptionsLayout, section.c_str(), "lang");
}

int itemOfLanguage(const UIWnd* sw) {
    for (int i = 0; sw && i < sw->ChildCount(); ++i)
        if (asciiEqualNoCase(languageOfItem(i).c_str(), languageCurrent().c_str())) return i;
    return 0;
}

} // namespace

cOptionsMenu::cOptionsMenu() : cDialogPage(kOptionsLayout) {
    SetIdentifier(kScreenOptions);
    for (const char* section : kControls)
        AddControl(section);
    SetFocus(ChildIndex("OK"), 0);
    LoadIniSprite(mirra, "mirra", kMainMenuSprites);
    LoadIniSprite(hand1, "hand1", kMainMenuSprites);
    LoadIniSprite(hand2, "hand2", kMainMenuSprites);
    if (UIWnd* bar = FindChild("sound")) bar->SetValue(Progress().soundVolume);
    if (UIWnd* bar = FindChild("music")) bar->SetValue(Progress().musicVolume);
    ShowCurrentState();
}

// Each switch's caption states how things are ("Display: in a window", "Tips: shown"),
// so it must follow the display and the setting whatever changed them: a click, a
// mode switch the display refused, Alt+Enter while the page is open.
void cOptionsMenu::ShowCurrentState() {
    selectItem(FindChild("window_mode"), appIsFullScreen() == 0 ? 1 : 0);
    selectItem(FindChild("tips_mode"), Progress().tips[0] != '0' ? 1 : 0);
    UIWnd* language = FindChild("language");
    selectItem(language, itemOfLanguage(language));
}

// The new language shows at once on this page and on the menu beneath; the screens
// made from now on read it anyway.
void cOptionsMenu::ChooseLanguage(const UIWnd* sw) {
    if (!languageChoose(languageOfItem(sw->focus))) return;
    RecaptionFromLayout(this, layout);
    for (const char* name : kMenusBeneath)
        if (auto* menu = ScreenAs<UIBaseMenu>(MenuBeneath(name), name)) menu->Recaption();
}

void cOptionsMenu::ApplyStoredVolumes() {
    sndSetTypeVolume(Progress().soundVolume, SNDTYPE_SOUND);
    sndSetTypeVolume(Progress().musicVolume, SNDTYPE_MUSIC);
}

int cOptionsMenu::Command(UIWnd* sender) {
    if (!sender) return 0;
    const char* id = sender->Identifier();
    UIWnd* sound = FindChild("sound");
    UIWnd* music = FindChild("music");
    if (asciiEqualNoCase(id, "ok") || asciiEqualNoCase(id, "escape"))
        return Leave(asciiEqualNoCase(id, "ok"));
    if (asciiEqualNoCase(id, "window_mode")) {
        grInit(kScreenWidth, kScreenHeight, 32, appIsFullScreen() ^ kDisplayFullScreen);
    } else if (asciiEqualNoCase(id, "language")) {
        ChooseLanguage(sender);
    } else if (asciiEqualNoCase(id, "tips_mode")) {
        Progress().tips[0] = Progress().tips[0] == '0' ? '1' : '0';
        SaveProgress();
    } else if (sender == sound) {
        sndSetTypeVolume(sound->GetValue(), SNDTYPE_SOUND);
    } else if (sender == music) {
        sndSetTypeVolume(music->GetValue(), SNDTYPE_MUSIC);
    }
    ShowCurrentState();
    return 0;
}

// "ok" keeps the volumes of the bars, leaving otherwise puts the bars back; either way the
// page closes, though not before it has been open for a second.
int cOptionsMenu::Leave(bool keep) {
    if (time <= kDialogPageGuardMs) return 0;
    UIWnd* sound = FindChild("sound");
    UIWnd* music = FindChild("music");
    if (keep) {
        if (sound) Progress().soundVolume = sound->GetValue();
        if (music) Progress().musicVolume = music->GetValue();
        SaveProgress();
    } else {
        if (sound) sound->SetValue(Progress().soundVolume);
        if (music) music->SetValue(Progress().musicVolume);
        // Leaving without "ok" also takes back what dragging the bars let you hear.
        ApplyStoredVolumes();
    }
    return Close();
}

int cOptionsMenu::Update(int ms) {
    ShowCurrentState();
    return UpdateOverMenus(ms);
}

int cOptionsMenu::Draw() {
    DrawMenusBeneath();
    DrawFrame();
    DrawIniSprite(mirra);
    DrawIniSprite(hand1);
    for (const char* name : {"OK", "window_mode", "tips_mode", "language"})
        DrawButtonSkin(FindChild(name), 1.0f, -1);
    UIWndSprite::Draw();
    return 1;
}
