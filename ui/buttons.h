#pragma once
// Buttons: one with a prompt window shown under it while it is focused, and one drawn
// from a stretched centre between left and right end caps.
#include <memory>

#include "ui/wnd_sprite.h"

class UIWndButtonIE;

class UIWndButtonPrompt : public UIWndSprite {
public:
    UIWndButtonPrompt();
    ~UIWndButtonPrompt() override;
    // The shared keys; "prompt" names another section of the same file describing it.
    void Load(const char* file, const char* section) override;
    // Shows the prompt only while this button is active or pressed.
    void FocusChanged() override;
    // The prompt first (it lies under the button), then the button.
    int Draw() override;

    std::unique_ptr<UIWndButtonIE> prompt;

protected:
    void LoadPrompt(const char* file, const char* section);
    void DrawPrompt();
};

class UIWndButtonIE : public UIWndButtonPrompt {
public:
    // The prompt keys, then "leftignore".."rightpress": end caps per state.
    void Load(const char* file, const char* section) override;
    // Centre stretched between the caps, the caption, then the prompt; no children.
    int Draw() override;

protected:
    void LoadEndCaps(const char* file, const char* section);
    void DrawBody();
};
