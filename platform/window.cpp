#include "platform/window.h"

#include <cstdlib>
#include <cstring>

#include "platform/sdl_state.h"

namespace {

struct Display {
    bool initialised = false;
    bool headlessForced = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;    // the renderer waits for the refresh in its present
    bool software = false; // the renderer draws into the window's own surface
};
Display g;

bool displayMissing() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return true;
#ifdef __EMSCRIPTEN__
    return false; // a page always has its canvas
#else
    return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
#endif
}

} // namespace

SDL_Window* platSdlWindow() {
    return g.window;
}
SDL_Renderer* platSdlRenderer() {
    return g.renderer;
}

bool platInit(bool headless) {
    if (g.initialised) return true;
    g.headlessForced = headless || displayMissing();
    if (g.headlessForced) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // Controllers are optional: a machine without the subsystem runs without one.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    g.initialised = true;
    return true;
}

void platQuit() {
    if (!g.initialised) return;
    platWindowDestroy();
    SDL_Quit();
    g = Display{};
}

bool platIsHeadless() {
    return g.initialised ? g.headlessForced : displayMissing();
}

bool platWindowCreate(const char* title, int x, int y, int clientWidth, int clientHeight,
                      bool fullscreen) {
    if (!g.initialised || g.window) return g.window != nullptr;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    g.window = SDL_CreateWindow(title ? title : "", x, y, clientWidth, clientHeight, flags);
    if (!g.window) return false;
    // Vsync paces the frames where the driver can; the dummy driver has no display to
    // wait for, and its software renderer is what runs there.
    const Uint32 vsync = g.headlessForced ? 0 : SDL_RENDERER_PRESENTVSYNC;
    g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!g.renderer) g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (!g.renderer) {
        SDL_DestroyWindow(g.window);
        g.window = nullptr;
        return false;
    }
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(g.renderer, &info) == 0;
    g.software = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    g.vsync = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !g.software;
    // The picture keeps its 1024x768 proportions in any window size; SDL maps mouse
    // positions of events back into that space.
    SDL_RenderSetLogicalSize(g.renderer, kScreenWidth, kScreenHeight);
    SDL_SetWindowMinimumSize(g.window, kScreenWidth / 4, kScreenHeight / 4);
#ifdef __EMSCRIPTEN__
    // A page is in use from the moment it shows, but the browser sends no focus to a
    // page opened without a click (a new tab, a headless browser) and the game would
    // wait for one. Losing the focus later (another window) still pauses it.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = SDL_GetWindowID(g.window);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&focus);
#endif
    return true;
}

void platWindowDestroy() {
    platPresentForget();
    if (g.renderer) SDL_DestroyRenderer(g.renderer);
    if (g.window) SDL_DestroyWindow(g.window);
    g.renderer = nullptr;
    g.window = nullptr;
    g.vsync = false;
    g.software = false;
}

bool platWindowExists() {
    return g.window != nullptr;
}

void platWindowSetFullscreen(bool fullscreen) {
    if (!g.window) return;
    SDL_SetWindowFullscreen(g.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    platPresentRepaint();
    if (!fullscreen) {
        SDL_SetWindowSize(g.window, kScreenWidth, kScreenHeight);
        SDL_SetWindowPosition(g.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void platWindowPosition(int* x, int* y) {
    int px = 0, py = 0;
    if (g.window) {
        SDL_GetWindowPosition(g.window, &px, &py);
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(g.window, &top, &left, nullptr, nullptr) == 0) {
            px -= left;
            py -= top;
        }
    }
    if (x) *x = px;
    if (y) *y = py;
}

void platWindowMinimize() {
    if (g.window) SDL_MinimizeWindow(g.window);
}
void platWindowRestore() {
    if (g.window) SDL_RestoreWindow(g.window);
}

void platScreenSize(int* width, int* height) {
    SDL_DisplayMode mode{};
    int index = g.window ? SDL_GetWindowDisplayIndex(g.window) : 0;
    if (index < 0) index = 0;
    if (!g.initialised || SDL_GetDesktopDisplayMode(index, &mode) != 0) {
        mode.w = kScreenWidth;
        mode.h = kScreenHeight;
    }
    if (width) *width = mode.w;
    if (height) *height = mode.h;
}

bool platRendererKeepsPicture() {
    return g.renderer && g.software;
}

bool platPresentWaitsForRefresh() {
    return g.renderer && g.vsync;
}

int platRefreshRate() {
    if (!g.window) return 0;
    SDL_DisplayMode mode{};
    const int index = SDL_GetWindowDisplayIndex(g.window);
    if (index < 0 || SDL_GetCurrentDisplayMode(index, &mode) != 0) return 0;
    return mode.refresh_rate;
}
