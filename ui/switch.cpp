/*
 * Switches that show one child item at a time and step the selection when a key is released.
 * UISwitch loads items from numbered INI keys, passes Update and Draw to the focused item only,
 * and on a press followed by a release selects the next or previous item and sends Command.
 * UISwitchSelect adds two member arrow sprites, lays each added item out between them, and keeps
 * the state of the arrows and the selected item in step with its own.
 */
#include "ui/switch.h"

#include <cstdlib>
#include <string>

#include "base/key_codes.h"
#include "files/ini.h"

// ----- UISwitch ----------------------------------------------------------------

void UISwitch::LoadItems(const char* file, const char* section, bool loadBeforeAdding) {
    for (int k = 0; k < kSwitchItemKeys; ++k) {
        std::string name = iniGetString(file, section, std::to_string(k).c_str());
        // The first missing or empty key ends the list, so keys after a gap are never read.
        if (name.empty()) break;
        if (name.size() > kItemSectionChars - 1) name.resize(kItemSectionChars - 1);
        auto* item = new UIWndSprite;
        if (loadBeforeAdding) item->Load(file, name.c_str());
        // A full table makes AddChild destroy the item, so the loop stops without touching it
        // again.
        if (!AddChild(item)) break;
        if (!loadBeforeAdding) item->Load(file, name.c_str());
        // The first item lends its size to a switch that has none; later items take the switch's
        // size and position where they have none of their own.
        if (xs == 0) xs = item->xs;
        if (ys == 0) ys = item->ys;
        if (item->xs == 0) item->xs = xs;
        if (item->ys == 0) item->ys = ys;
        if (item->x == 0) item->x = x;
        if (item->y == 0) item->y = y;
        if (!item->font) item->SetFont(font);
        item->state = kStateNormal;
    }
}

void UISwitch::Load(const char* file, const char* section) {
    LoadPrompt(file, section);
    LoadItems(file, section, false);
}

int UISwitch::Update(int ms) {
    if (hidden) return 0;
    time += ms;
    if (UIWnd* item = FocusedChild()) item->Update(ms);
    return 0;
}

int UISwitch::Draw() {
    if (hidden) return 0;
    if (UIWnd* item = FocusedChild()) item->Draw();
    return 0;
}

int UISwitch::KeyDown(uint32_t code, int32_t p) {
    if (hidden || state != kStateActive) return 0;
    if (!(IsPressCode(code, p) || code == kVkLeft || code == kVkRight)) return 0;
    state = kStatePress;
    PlayTransitionSound(kStateActive, kStatePress);
    if (UIWnd* item = FocusedChild()) item->state = kStatePress;
    return 1;
}

int UISwitch::Select(int delta) {
    const int n = ChildCount();
    // The double modulo keeps negative steps in range: focus 0 with delta -1 over 3 items gives 2.
    if (n > 0) focus = static_cast<int8_t>((((focus + delta) % n) + n) % n);
    state = kStateActive;
    if (UIWnd* item = FocusedChild()) item->state = kStateActive;
    return Command(this);
}

int UISwitch::KeyUp(uint32_t code, int32_t p) {
    if (hidden || state != kStatePress) return 0;
    if (IsPressCode(code, p) || code == kVkRight) return Select(1);
    if (code == kVkLeft) return Select(-1);
    return 0;
}

// ----- UISwitchSelect ------------------------------------------------------------

UISwitchSelect::UISwitchSelect() {
    // The arrows are members, not children: they never enter the child table, so the destructor's
    // child loop never deletes them, and they are moved, drawn and given state by hand below.
    left.parent = this;
    right.parent = this;
}

UISwitchSelect::~UISwitchSelect() {
    left.parent = nullptr;
    right.parent = nullptr;
}

void UISwitchSelect::Load(const char* file, const char* section) {
    UIWndButtonIE::Load(file, section);
    left.Load(file, "left");
    // Arrow positions from their sections are relative to the switch; the right arrow is placed
    // from the switch's right edge less its own width.
    left.x = static_cast<int16_t>(left.x + x);
    left.y = static_cast<int16_t>(left.y + y);
    right.Load(file, "right");
    right.x = static_cast<int16_t>(right.x + x + xs - right.xs);
    right.y = static_cast<int16_t>(right.y + y);
    for (UIWndSprite* arrow : {&left, &right}) {
        if (!arrow->font) arrow->SetFont(font);
        arrow->state = kStateNormal;
    }
    // Items are loaded before they are added, so the overriding AddChild sets their place, size,
    // font and state last.
    LoadItems(file, section, true);
}

UIWnd* UISwitchSelect::AddChild(UIWnd* c) {
    if (!UISwitch::AddChild(c)) return nullptr;
    // Widths may be negative (hit tests use their absolute value as well); a switch of xs 200 with
    // arrows 20 wide leaves items 160 wide at x + 20.
    const int lw = std::abs(left.xs), rw = std::abs(right.xs);
    c->x = static_cast<int16_t>(x + lw);
    c->y = y;
    c->xs = static_cast<int16_t>(xs - lw - rw);
    c->ys = ys;
    c->SetFont(font);
    c->state = kStateNormal;
    return c;
}

void UISwitchSelect::SetState(int newState) {
    UISwitch::SetState(newState);
    if (UIWnd* item = FocusedChild()) item->state = static_cast<int8_t>(newState);
    left.state = static_cast<int8_t>(newState);
    right.state = static_cast<int8_t>(newState);
}

int UISwitchSelect::KeyDown(uint32_t code, int32_t p) {
    if (state != kStateActive) return 0;
    // The arrow under the key or click gets Enter in place of the real code; the switch's own
    // press then follows through UISwitch::KeyDown.
    if (code == kVkRight || (code == kVkMouseLeft && right.HitTestPacked(p)))
        right.KeyDown(kVkEnter, 0);
    else if (code == kVkLeft || (code == kVkMouseLeft && left.HitTestPacked(p)))
        left.KeyDown(kVkEnter, 0);
    return UISwitch::KeyDown(code, p);
}

int UISwitchSelect::KeyUp(uint32_t code, int32_t p) {
    if (state != kStatePress) return 0;
    // A release over an arrow steps at once and skips the base KeyUp, so a click on the left arrow
    // goes back instead of forward.
    if (code == kVkRight || (code == kVkMouseLeft && right.HitTestPacked(p))) {
        right.KeyUp(kVkEnter, 0);
        return Select(1);
    }
    if (code == kVkLeft || (code == kVkMouseLeft && left.HitTestPacked(p))) {
        left.KeyUp(kVkEnter, 0);
        return Select(-1);
    }
    return UISwitch::KeyUp(code, p);
}

int UISwitchSelect::Move(int dx, int dy) {
    left.Move(dx, dy);
    right.Move(dx, dy);
    return UISwitch::Move(dx, dy);
}

int UISwitchSelect::Draw() {
    if (hidden) return 0;
    UIWndButtonIE::Draw();
    left.Draw();
    right.Draw();
    DrawPrompt();
    if (UIWnd* item = FocusedChild()) item->Draw();
    return 0;
}
