#pragma once
// The player page: choose, create or delete a player profile. It lies over the main
// menu in the dialog frame. With no player yet (new-player mode) it shows only the
// name box and a "create" button that appears once a name is typed, and it cannot
// be closed any other way.
#include <array>

#include "menus/dialog_page.h"

class UIEditIE;

inline constexpr const char* kPlayerLayout = "data/name.ini";
inline constexpr int kPlayerButtons = 4;
inline constexpr int kNameBoxLength = 10; // the box holds 9 characters

class cPlayerMenu : public cDialogPage {
public:
    cPlayerMenu();

    // Enter works as the "ok" button wherever the focus is.
    int KeyUp(uint32_t code, int32_t p) override;
    // Typing always goes to the name box.
    int KeyDown(uint32_t code, int32_t p) override;
    int Char(uint32_t c, int32_t p) override;
    int Command(UIWnd* sender) override;
    int Update(int ms) override;
    int Draw() override;

    int sectionCount = 0;
    uint8_t newPlayerMode = 0;
    UIEditIE* nameBox = nullptr;
    std::array<UIWnd*, kPlayerButtons> players{};

private:
    void SetMode();
    void FillList();
    // The typed name, or "" when it is blank.
    std::string BoxName() const;
    bool IsListed(const std::string& name) const;
    // A name the profile store could keep as a player section.
    static bool UsableName(const std::string& name);
    int OnOk();
    int OnDelete();

    UIWnd* ok = nullptr;
    UIWnd* del = nullptr;
    UIWnd* enter = nullptr;
    bool okCreates = false;
    bool deleteDeletes = false;
};
