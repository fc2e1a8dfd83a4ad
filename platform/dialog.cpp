/*
 * Shows SDL message boxes that use each button's index as its id, and toggles the system cursor
 * once video is up.
 */
#include "platform/dialog.h"

#include <SDL.h>

#include <vector>

#include "platform/sdl_state.h"

int platMessageBox(const char* text, const char* caption, int buttonCount,
                   const char* const* buttonTexts) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (int i = 0; i < buttonCount; ++i) {
        Uint32 flags = 0;
        // The first button answers Return and the last answers Escape; a single button takes both
        // roles.
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i == buttonCount - 1) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons.push_back({flags, i, buttonTexts[i]});
    }
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = nullptr; // no owner window, as the shell's boxes have none
    data.title = caption ? caption : "";
    data.message = text ? text : "";
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) return -1;
    return pressed;
}

void platShowCursor(bool show) {
    // Without the video subsystem the call is skipped.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}
