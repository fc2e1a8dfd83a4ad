/*
 * Keeps a fixed table of kNavMaxMakers name-to-maker entries, matched ASCII case-insensitively,
 * and turns a screen name into a window by calling its maker. navMake logs every failure.
 * navReplaceAll, navSwap and navPush build the window first and hand it to the matching move of
 * ui/screens.h only when one was made; otherwise they return 0 and leave the screens as they are.
 */
#include "ui/navigation.h"

#include <cstring>

#include "base/text.h"
#include "files/log.h"
#include "ui/screens.h"
#include "ui/wnd.h"

namespace {

constexpr int kNameChars = 32;

struct Entry {
    char name[kNameChars] = {};
    NavMaker maker = nullptr;
};

Entry g_makers[kNavMaxMakers];

Entry* find(const char* name) {
    if (!name || !*name) return nullptr;
    // Only entries holding a maker count, so cleared slots never match.
    for (Entry& e : g_makers)
        if (e.maker && asciiEqualNoCase(e.name, name)) return &e;
    return nullptr;
}

} // namespace

bool navRegister(const char* name, NavMaker maker) {
    if (!name || !*name || std::strlen(name) >= kNameChars || !maker) return false;
    Entry* e = find(name);
    // An entry that already has the name is reused, so registering it again replaces its maker;
    // otherwise the first free slot is taken.
    for (int i = 0; !e && i < kNavMaxMakers; ++i)
        if (!g_makers[i].maker) e = &g_makers[i];
    if (!e) return false;
    copyCut(e->name, name);
    e->maker = maker;
    return true;
}

bool navKnows(const char* name) {
    return find(name) != nullptr;
}

void navClear() {
    for (Entry& e : g_makers)
        e = Entry{};
}

UIWnd* navMake(const char* name, const NavArgs& args) {
    const Entry* e = find(name);
    UIWnd* made = e ? e->maker(args) : nullptr;
    if (!made)
        errPrint("screen \"%s\" could not be made (no maker, or it failed)\n", name ? name : "");
    return made;
}

int navReplaceAll(const char* name, const NavArgs& args) {
    UIWnd* w = navMake(name, args);
    return w ? ReplaceAllScreens(w) : 0;
}

int navSwap(const char* name, UIWnd* oldScreen, const NavArgs& args) {
    UIWnd* w = navMake(name, args);
    return w ? SwapScreen(w, oldScreen) : 0;
}

int navPush(const char* name, const NavArgs& args) {
    UIWnd* w = navMake(name, args);
    return w ? PushScreen(w) : 0;
}

bool IsScreen(const UIWnd* window, const char* identifier) {
    return window && identifier && std::strcmp(window->Identifier(), identifier) == 0;
}
