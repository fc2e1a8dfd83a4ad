#pragma once
// Screens asking for other screens by name.
//
// The screens create each other in a cycle (main menu -> map -> loading -> level ->
// level end -> map; the level pushes its menu, the map pushes dialogs and comics), and
// they live in modules at different heights (game/, menus/). So no screen includes
// another: it asks for one here by name, with its arguments, and the shell registers
// one maker per name at start-up. Names compare ASCII case-insensitively.
//
// Each move returns 1 like the moves of ui/screens.h, so a handler can return its
// result at once; an unknown name (or a maker that makes nothing) changes no screen,
// writes one line to gerr.log and returns 0.
#include <cstdint>

class UIWnd;

// What a screen is made with. Each maker documents which fields it reads.
struct NavArgs {
    int32_t values[4] = {};     // numbers: episode, level, money, goal...
    const char* text = nullptr; // a text or a section name (copied by the maker if kept)
    UIWnd* owner = nullptr;     // the window that asked, for answers (dialogs)
};

using NavMaker = UIWnd* (*)(const NavArgs& args);

// The names of the screens, each with the identifier its screen carries
// (UIWnd::Identifier()), by which code finds a screen on the root window and the bot
// knows it. Scripts, recordings and tests name screens by these identifiers, so their
// texts stay as they are, odd ones included: the main menu over a running day is
// "options", the options page "opt".
inline constexpr const char* kNavFirstMenu = "first menu";
inline constexpr const char* kScreenFirstMenu = "first_menu";
inline constexpr const char* kNavMainMenu = "main menu";
inline constexpr const char* kScreenMainMenu = "main_menu";
inline constexpr const char* kNavExitMenu = "exit menu";
inline constexpr const char* kScreenExitMenu = "exit_menu";
inline constexpr const char* kNavPlayer = "player";
inline constexpr const char* kScreenPlayer = "player";
inline constexpr const char* kNavOptions = "options";
inline constexpr const char* kScreenOptions = "opt"; // the options page
inline constexpr const char* kNavHelp = "help";
inline constexpr const char* kScreenHelp = "help";
inline constexpr const char* kNavScores = "scores";
inline constexpr const char* kScreenScores = "scores";
inline constexpr const char* kNavYesNo = "yes no";
inline constexpr const char* kScreenYesNo = "yes_no";
// The questions the yes/no screen asks (its NavArgs text).
inline constexpr const char* kYesNoAbort = "abort";
inline constexpr const char* kYesNoExit = "exit";
inline constexpr const char* kYesNoNewEpisode = "new episode";
inline constexpr const char* kNavLevelEnd = "level end";
inline constexpr const char* kScreenLevelEnd = "levelend";
inline constexpr const char* kNavTip = "tip";
inline constexpr const char* kNavComic = "comic";
inline constexpr const char* kScreenComic = "comics";
inline constexpr const char* kNavMap = "map";
inline constexpr const char* kScreenMap = "global_map"; // also the map layout's section
inline constexpr const char* kNavLoading = "loading";
inline constexpr const char* kScreenLoading = "loading";
inline constexpr const char* kNavLevel = "level";
inline constexpr const char* kScreenLevel = "level";
inline constexpr const char* kNavLevelMenu = "level menu";
inline constexpr const char* kScreenLevelMenu = "options"; // the main menu over a running day
inline constexpr const char* kNavShop = "shop";
inline constexpr const char* kScreenShop = "shop";
inline constexpr const char* kNavSchool = "school";
inline constexpr const char* kScreenSchool = "school";

inline constexpr int kNavMaxMakers = 48;

// Registers (or replaces) the maker of a name. False when the table is full or the
// name is empty or longer than 31 characters.
bool navRegister(const char* name, NavMaker maker);
bool navKnows(const char* name);
// Forgets every maker (tests, shutdown).
void navClear();

// A new screen of that name, or null (unknown name, logged). The caller owns it.
UIWnd* navMake(const char* name, const NavArgs& args = {});

// The screen moves of ui/screens.h, by name.
int navReplaceAll(const char* name, const NavArgs& args = {});
int navSwap(const char* name, UIWnd* oldScreen, const NavArgs& args = {});
int navPush(const char* name, const NavArgs& args = {});

// Whether the window is the screen with that identifier (exact match).
bool IsScreen(const UIWnd* window, const char* identifier);

// The window as the screen class T when it carries the identifier and is a T; null
// otherwise (a screen cast by identifier alone would trust a name).
template <class T> T* ScreenAs(UIWnd* window, const char* identifier) {
    return IsScreen(window, identifier) ? dynamic_cast<T*>(window) : nullptr;
}
