/*
 * Holds the root window pointer and moves screens in and out as its children.
 */
#include "ui/screens.h"

#include "ui/wnd.h"

namespace {
UIWnd* g_root = nullptr;
}

void uiSetRootWindow(UIWnd* root) {
    g_root = root;
}
UIWnd* uiRootWindow() {
    return g_root;
}

int ReplaceAllScreens(UIWnd* newScreen) {
    // Without a root, the new screen is destroyed so it does not leak, and the move still reports
    // 1.
    if (!g_root) {
        uiDestroyWindow(newScreen);
        return 1;
    }
    while (UIWnd* first = g_root->Child(0))
        g_root->RemoveChild(first);
    if (newScreen) g_root->AddChild(newScreen);
    return 1;
}

int SwapScreen(UIWnd* newScreen, UIWnd* oldScreen) {
    if (!g_root) {
        uiDestroyWindow(newScreen);
        return 1;
    }
    if (newScreen) g_root->AddChild(newScreen);
    g_root->RemoveChild(oldScreen);
    if (!newScreen) g_root->Resume();
    return 1;
}

int PushScreen(UIWnd* overlay) {
    if (!g_root) {
        uiDestroyWindow(overlay);
        return 1;
    }
    g_root->AddChild(overlay);
    return 1;
}

int PopScreen(UIWnd* overlay) {
    if (!g_root) return 1;
    g_root->RemoveChild(overlay);
    // Resume goes to the root's focused child; removing the last child pulls focus back onto the
    // new last one.
    g_root->Resume();
    return 1;
}
