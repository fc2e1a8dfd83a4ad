/*
 * Builds the player page from its layout, lists up to four player sections of the profile store on
 * buttons, and turns the name box's text into a load, a create or a delete. The constructor adds
 * the controls. SetMode then picks new-player mode from the section count, and FillList fills the
 * buttons; FillList re-reads the count and calls SetMode again when it finds one section or none.
 * Update runs each frame and decides from the typed name what ok and delete say and do, keeping
 * okCreates and deleteDeletes in step with their captions. Command acts on those flags.
 */
#include "menus/player_menu.h"

#include <string>

#include "base/key_codes.h"
#include "files/ini.h"
#include "files/profile.h"
#include "game/progress/progress.h"
#include "ui/edit_ie.h"
#include "ui/layout.h"
#include "ui/menu_resources.h"
#include "ui/navigation.h"

namespace {

constexpr uint32_t kCaretOpaqueBlack = 0xFF000000u;
constexpr int kOkCentreX = 530;
constexpr int kButtonGap = 5;
// At most this many profile sections are looked at for the list (the settings
// section and four players).
constexpr int kListedSections = kPlayerButtons + 1;
constexpr int kCurrentNameChars = 16;

void setCaption(UIWnd* w, const char* key) {
    // Null windows are skipped, so a caption can be set on the delete button even when it was
    // never created.
    if (w) w->SetTextW(iniTranslate(kTranslationFile, key));
}

// Copies a window's text through a buffer of kCaptionChars bytes; w must not be null.
std::string textOf(const UIWnd* w) {
    char buffer[kCaptionChars];
    w->GetText(buffer, sizeof buffer);
    return buffer;
}

} // namespace

cPlayerMenu::cPlayerMenu() : cDialogPage(kPlayerLayout) {
    SetIdentifier(kScreenPlayer);
    AddControl("txt_enter_name");
    ok = AddControl("ok");
    // An input-ignoring child that no layout shows; KeyUp passes it to Command as the sender for
    // Enter.
    enter = AddLayoutChild(this, -1, new UIWnd, nullptr, "enter", kStateIgnore);
    nameBox = dynamic_cast<UIEditIE*>(AddControl("name_box"));
    if (nameBox) {
        nameBox->SetParam(0, 0, static_cast<int>(kCaretOpaqueBlack));
        nameBox->SetText("");
        nameBox->maxLength = kNameBoxLength;
        nameBox->caret = 0;
    }
    for (int i = 0; i < kPlayerButtons; ++i) {
        players[i] = AddControl("player");
        // Every button is the same "player" control, moved down by its height plus 5: with ys 40
        // the offsets are 0, 45, 90 and 135.
        if (players[i]) players[i]->Move(0, i * (players[i]->ys + kButtonGap));
    }
    sectionCount = prfCount();
    // The delete control exists only when the store held more than one section at construction, so
    // every use of del checks for null.
    if (sectionCount > 1) del = AddControl("delete");
    SetMode();
    FillList();
    if (nameBox) SetFocus(ChildIndex("name_box"), 0);
}

void cPlayerMenu::SetMode() {
    // Fewer than two sections means no player besides the settings section. Ok is then hidden
    // until Update sees a usable name, and it is captioned as create.
    if (sectionCount < 2) {
        newPlayerMode = 1;
        if (ok) {
            // Shifts ok by the distance from its centre to x 530: with x 480 and xs 120 the centre
            // is 540 and the shift is -10.
            ok->Move(kOkCentreX - (ok->x + ok->xs / 2), 0);
            ok->hidden = 1;
            setCaption(ok, "#MENU_CREATE");
            okCreates = true;
        }
        if (del) del->hidden = 1;
    } else {
        newPlayerMode = 0;
        if (ok) ok->hidden = 0;
        // Delete starts as a back button; Update turns it into delete once the box holds a listed
        // name.
        setCaption(del, "#MENU_BACK");
        deleteDeletes = false;
    }
}

void cPlayerMenu::FillList() {
    sectionCount = prfCount();
    if (sectionCount <= 1) SetMode();
    for (UIWnd* b : players)
        if (b) b->SetText("");
    int next = 0;
    // Only the first five sections are read, and the settings section is skipped. At most four
    // players therefore fill the buttons in store order, and a missing button skips its name.
    for (int i = 0; i < sectionCount && i < kListedSections && next < kPlayerButtons; ++i) {
        char name[kPrfNameChars + 1] = {};
        prfName(i, name, sizeof name);
        if (asciiEqualNoCase(name, kSettingsSection) || !players[next]) continue;
        players[next]->SetText(name);
        players[next]->hidden = 0;
        players[next]->state = kStateNormal;
        ++next;
    }
    // Leftover buttons are hidden and set to ignore input.
    for (; next < kPlayerButtons; ++next) {
        if (!players[next]) continue;
        players[next]->hidden = 1;
        players[next]->SetState(kStateIgnore);
    }
}

std::string cPlayerMenu::BoxName() const {
    if (!nameBox) return "";
    std::string name = textOf(nameBox);
    // A name made only of spaces counts as empty, so it neither creates a player nor matches a
    // listed one.
    return name.find_first_not_of(' ') == std::string::npos ? "" : name;
}

bool cPlayerMenu::IsListed(const std::string& name) const {
    for (const UIWnd* b : players)
        if (b && !b->hidden && asciiEqualNoCase(textOf(b).c_str(), name.c_str())) return true;
    return false;
}

bool cPlayerMenu::UsableName(const std::string& name) {
    // The settings section's name is taken, and brackets would be changed by the
    // store, so the player could never be found again by the typed name.
    return !name.empty() && !asciiEqualNoCase(name.c_str(), kSettingsSection) &&
           name.find_first_of("[]") == std::string::npos;
}

int cPlayerMenu::Update(int ms) {
    const std::string name = BoxName();
    if (newPlayerMode) {
        if (ok) ok->hidden = !UsableName(name);
    } else {
        // A listed name makes delete delete it and ok load it. An empty box keeps a plain ok, and
        // any other name offers create.
        const bool listed = IsListed(name);
        setCaption(del, listed ? "#MENU_DELETE" : "#MENU_BACK");
        deleteDeletes = listed;
        if (listed || name.empty()) {
            setCaption(ok, "#MENU_OK");
            okCreates = false;
            if (ok) ok->hidden = 0;
        } else {
            setCaption(ok, "#MENU_CREATE");
            okCreates = true;
            // Create is hidden once the store holds more than four sections: settings plus four
            // players make 5, and 5 > 4 hides it.
            if (ok) ok->hidden = prfCount() > kPlayerButtons || !UsableName(name);
        }
        // The main menu beneath is updated only outside new-player mode.
        if (UIWnd* menu = MenuBeneath(kScreenMainMenu)) menu->Update(ms);
    }
    UIWnd::Update(ms);
    return 1;
}

int cPlayerMenu::KeyUp(uint32_t code, int32_t p) {
    // A key release arriving while time is still 0 is consumed without effect.
    if (time == 0) return 1;
    // Enter goes through Command with the enter child, which acts only while ok is visible.
    if (code == kVkEnter) return Command(enter);
    return cDialogPage::KeyUp(code, p);
}

int cPlayerMenu::KeyDown(uint32_t code, int32_t p) {
    // Backspace and Delete reach the name box even while another child has focus.
    if (time != 0 && nameBox && (code == kVkBackspace || code == kVkDelete) &&
        FocusedChild() != nameBox)
        return nameBox->KeyDown(code, p);
    return cDialogPage::KeyDown(code, p);
}

int cPlayerMenu::Char(uint32_t c, int32_t p) {
    // Brackets are refused as they are typed, the same characters UsableName rejects; with no name
    // box nothing is typed.
    if (!nameBox || c == '[' || c == ']') return 0;
    return nameBox->Char(c, p);
}

int cPlayerMenu::OnOk() {
    const std::string name = BoxName();
    if (okCreates) {
        if (!UsableName(name)) return 0;
        // Creates the player through NewEpisode and refreshes the list before the page closes.
        NewEpisode(name.c_str(), 1);
        FillList();
    } else if (!name.empty()) {
        LoadProgress(name.c_str());
    }
    return Close();
}

int cPlayerMenu::OnDelete() {
    const std::string name = BoxName();
    char current[kCurrentNameChars] = {};
    prfGetString("main", "name", current, sizeof current);
    // A sectionCount above 2 means at least one other player exists besides the settings section.
    if (asciiEqualNoCase(name.c_str(), current) && sectionCount > 2) {
        // Another player becomes the current one first and is stored as such;
        // otherwise the next save would write the deleted player back.
        for (const UIWnd* b : players) {
            if (!b || b->hidden) continue;
            const std::string other = textOf(b);
            if (asciiEqualNoCase(other.c_str(), name.c_str())) continue;
            LoadProgress(other.c_str());
            SaveProgress();
            break;
        }
    }
    // After a delete the page stays open: the box is cleared, the mode is decided again from the
    // reduced count, and the list is rebuilt.
    prfDelete(name.c_str());
    --sectionCount;
    if (nameBox) {
        nameBox->SetText("");
        nameBox->caret = 0;
    }
    SetMode();
    FillList();
    if (newPlayerMode && del) del->hidden = 1;
    return 0;
}

int cPlayerMenu::Command(UIWnd* sender) {
    // A hidden button still takes hover and clicks; it must not act.
    if (!sender || sender->hidden) return 0;
    // Ok and the enter child act only while ok is visible, so Enter cannot create a name that
    // Update rejected.
    if ((sender == ok || sender == enter) && ok && !ok->hidden) return OnOk();
    // Captioned as back, the delete control closes the page instead.
    if (sender == del && del) return deleteDeletes ? OnDelete() : Close();
    // A player button with a caption copies it into the box and puts the caret after its last
    // character; the page stays open.
    if (asciiEqualNoCase(sender->Identifier(), "player") && sender->Caption()[0]) {
        if (nameBox) {
            nameBox->SetTextW(sender->Caption());
            nameBox->caret = static_cast<int16_t>(nameBox->Length());
        }
        return 0;
    }
    return 0;
}

int cPlayerMenu::Draw() {
    // The main menu is painted first, then the frame and the skins; the delete skin is drawn only
    // outside new-player mode.
    if (UIWnd* menu = MenuBeneath(kScreenMainMenu)) menu->Draw();
    DrawFrame();
    DrawButtonSkin(ok, 1.0f, -1);
    if (!newPlayerMode) DrawButtonSkin(del, 1.0f, -1);
    UIWndSprite::Draw();
    return 1;
}
