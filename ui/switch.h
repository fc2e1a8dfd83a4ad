#pragma once
// Switches: controls that show one of their items (their children) at a time. The
// focus index is the selected item. UISwitchSelect adds two arrow windows.
#include "ui/buttons.h"

inline constexpr int kSwitchItemKeys = 10;   // items "0".."9"
inline constexpr int kItemSectionChars = 32; // item section names, 31 characters

class UISwitch : public UIWndButtonIE {
public:
    // The prompt keys (no end caps), then the items "0".."9".
    void Load(const char* file, const char* section) override;
    // Press on a click inside, Enter, Left or Right (the selected item shows pressed).
    int KeyDown(uint32_t code, int32_t p) override;
    // Release: next item (click, Enter, Right) or previous (Left), then Command.
    int KeyUp(uint32_t code, int32_t p) override;
    int Update(int ms) override;
    // Only the selected item.
    int Draw() override;

protected:
    // Reads "0".."9" and makes an item for each. A plain switch adds an item before
    // loading it (so its own "font" key wins over the inherited font); a switch with
    // arrows loads it first and lets its AddChild place it between the arrows.
    void LoadItems(const char* file, const char* section, bool loadBeforeAdding);
    // Selects the item delta places on (wrapping), returns to active, sends Command.
    int Select(int delta);
};

class UISwitchSelect : public UISwitch {
public:
    UISwitchSelect();
    ~UISwitchSelect() override;
    // The button keys with end caps, the arrows from sections "left" and "right", items.
    void Load(const char* file, const char* section) override;
    int KeyDown(uint32_t code, int32_t p) override;
    int KeyUp(uint32_t code, int32_t p) override;
    int Move(int dx, int dy) override;
    // Places the item between the arrows with the switch's font, in the normal state.
    UIWnd* AddChild(UIWnd* c) override;
    // The selected item and both arrows follow the switch's state.
    void SetState(int state) override;
    int Draw() override;

    UIWndSprite left, right;
};
