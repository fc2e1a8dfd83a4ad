/*
 * Builds the yes/no dialog from its ini file, choosing buttons and text by the kind of question,
 * and answers it. Both identifiers are held in the dialog's own arrays. Draw repaints the screen
 * named by beneath, found under the root window, then lays the veil, frame and buttons over it.
 * Command pops the dialog on no, replaces the whole navigation on abort or exit, and otherwise
 * hands yes to the screen beneath before popping.
 */
#include "menus/yes_no_dialog.h"

#include "base/text.h"
#include "files/ini.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "ui/layout.h"
#include "ui/navigation.h"
#include "ui/screen_fade.h"
#include "ui/screens.h"

cAbortDlg::cAbortDlg(const char* beneathScreen, const char* dialogKind) {
    copyCut(beneath, beneathScreen);
    copyCut(kind, dialogKind);
    SetIdentifier(kScreenYesNo);
    frame = grLoadSprite(iniGetString(kDialogIni, "frame", "name"));
    frameX = iniGetInt(kDialogIni, "frame", "x");
    frameY = iniGetInt(kDialogIni, "frame", "y");

    if (asciiEqualNoCase(kind, kYesNoNewEpisode)) {
        // "Stay" and "move on" answer as "no" and "yes".
        if (UIWnd* stay = AddIniControl("stay", kDialogIni, this, kStateNormal))
            stay->SetIdentifier("no");
        if (UIWnd* next = AddIniControl("next_ep", kDialogIni, this, kStateNormal))
            next->SetIdentifier("yes");
        AddIniControl("txt_new_episode_1", kDialogIni, this, kStateNormal);
        AddIniControl("txt_new_episode_2", kDialogIni, this, kStateNormal);
    } else {
        AddIniControl("yes", kDialogIni, this, kStateNormal);
        AddIniControl("no", kDialogIni, this, kStateNormal);
        if (asciiEqualNoCase(kind, kYesNoAbort))
            AddIniControl("txt_abort", kDialogIni, this, kStateNormal);
        if (asciiEqualNoCase(kind, kYesNoExit))
            AddIniControl("txt_exit", kDialogIni, this, kStateNormal);
    }
    // Focus starts on the yes control, which for a new-episode question is the renamed next_ep
    // button.
    SetFocus(ChildIndex("yes"), 0);
}

cAbortDlg::~cAbortDlg() {
    grRelease(frame);
}

int cAbortDlg::Draw() {
    const UIWnd* root = uiRootWindow();
    // When no screen with that identifier is found, only the veil and the dialog are drawn.
    if (UIWnd* under = root ? root->FindChild(beneath) : nullptr) under->Draw();
    DrawBlackVeil(kDialogVeilAlpha);
    if (frame) grDraw(frameX, frameY, frame, 0);
    DrawButtonSkin(FindChild("yes"), 1.0f, -1);
    DrawButtonSkin(FindChild("no"), 1.0f, -1);
    UIWndSprite::Draw();
    return 1;
}

int cAbortDlg::Command(UIWnd* sender) {
    const char* id = sender ? sender->Identifier() : "";
    if (asciiEqualNoCase(id, "no")) return PopScreen(this);
    if (!asciiEqualNoCase(id, "yes")) return 0; // Escape included: the question stands
    // Abort and exit leave through navReplaceAll instead of popping the dialog.
    if (asciiEqualNoCase(kind, kYesNoAbort)) return navReplaceAll(kNavMainMenu);
    if (asciiEqualNoCase(kind, kYesNoExit)) return navReplaceAll(kNavExitMenu);
    // Any other question is the asking screen's to act on (the map flies on to the next
    // episode).
    const UIWnd* root = uiRootWindow();
    // When no asking screen is found, the dialog still pops without telling anyone.
    if (auto* asking = ScreenAs<UIBaseMenu>(root ? root->FindChild(beneath) : nullptr, beneath))
        asking->AnsweredYes(kind);
    return PopScreen(this);
}
