#include "platform/run_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <SDL.h>

namespace {

struct BrowserLoop {
    PlatLoopPass pass = nullptr;
    PlatLoopFinish finish = nullptr;
    void* context = nullptr;
    bool headless = false;
};
BrowserLoop g_loop;

// Headless pages run on the simulated clock: as many passes as fit in about 12 ms of
// each animation frame, so a day ends in seconds and the page still answers. A page
// that is played runs one pass per animation frame, as the display paces it.
constexpr double kHeadlessBudgetMs = 12.0;

void browserFrame(void*) {
    const double start = emscripten_get_now();
    do {
        if (!g_loop.pass(g_loop.context)) {
            emscripten_cancel_main_loop();
            const int code = g_loop.finish(g_loop.context);
            emscripten_force_exit(code);
            return;
        }
    } while (g_loop.headless && emscripten_get_now() - start < kHeadlessBudgetMs);
}

} // namespace

int platRunLoop(PlatLoopPass pass, PlatLoopFinish finish, void* context) {
    g_loop = {pass, finish, context, false};
    const char* driver = SDL_GetCurrentVideoDriver();
    g_loop.headless = driver && SDL_strcmp(driver, "dummy") == 0;
    // 0 frames a second: the browser's animation frames pace the loop. The last
    // argument unwinds the stack, so this call never returns.
    emscripten_set_main_loop_arg(browserFrame, nullptr, 0, 1);
    return 0;
}

bool platCanStartThreads() {
    return false; // built without threads: no shared memory is needed to serve it
}

void platUserFilesChanged() {
    // The page mounted the per-user folder from the browser's storage (IndexedDB);
    // copy what changed back there. The page reports a failure on its console.
    // (A string, not EM_ASM: the formatter would split JavaScript's "===".)
    emscripten_run_script("if (typeof hotelSaveUserFiles === 'function') hotelSaveUserFiles();");
}

#else

int platRunLoop(PlatLoopPass pass, PlatLoopFinish finish, void* context) {
    while (pass(context)) {
    }
    return finish(context);
}

bool platCanStartThreads() {
    return true;
}

void platUserFilesChanged() {}

#endif
