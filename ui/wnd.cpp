/*
 * The base window: a packed child table ended by the first null, a focus index, input passed to
 * the focused child, Update and Draw walking the children from last to first, and captions held as
 * UTF-16. Destruction goes through uiDestroyWindow, which unlinks a window from its parent and,
 * while a UIDispatchScope is open, only queues it for the outermost scope to delete. A deleted
 * window deletes its children first to last, detaching each one before it goes.
 */
#include "ui/wnd.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/text.h"
namespace {

// Takes the child in slot i out of a child table: the later ones move up one slot,
// so the table stays packed from the first entry.
void closeGap(UIWnd** children, int i) {
    // Every later entry moves up one slot, so removing slot 1 of A, B, C leaves A, C.
    for (int j = i; j < kMaxChildren; ++j)
        children[j] = children[j + 1];
    children[kMaxChildren] = nullptr;
}

struct Graveyard {
    int depth = 0;
    std::vector<UIWnd*> pending;
};
Graveyard g_graveyard;

} // namespace

// ----- destruction -------------------------------------------------------------

void uiDestroyWindow(UIWnd* w) {
    if (!w) return;
    // A window still listed by its parent is taken out first, so no table keeps a
    // pointer to it and nothing can destroy it a second time.
    if (UIWnd* p = w->parent) {
        for (int i = 0; i < kMaxChildren && p->children[i]; ++i) {
            if (p->children[i] != w) continue;
            closeGap(p->children, i);
            // A focus past the end is pulled back onto the last child; with no children left it
            // becomes -1.
            if (p->focus >= p->ChildCount()) p->focus = static_cast<int8_t>(p->ChildCount() - 1);
            break;
        }
        w->parent = nullptr;
    }
    // Inside a dispatch a window is only queued, and only once, so a window removed during its own
    // handler is not deleted while that handler runs.
    if (g_graveyard.depth > 0) {
        if (std::find(g_graveyard.pending.begin(), g_graveyard.pending.end(), w) ==
            g_graveyard.pending.end())
            g_graveyard.pending.push_back(w);
        return;
    }
    delete w;
}

UIDispatchScope::UIDispatchScope() {
    ++g_graveyard.depth;
}

UIDispatchScope::~UIDispatchScope() {
    // Only the outermost scope deletes; nested scopes just lower the depth.
    if (--g_graveyard.depth > 0) return;
    // Destructors may remove further windows; they are destroyed at once (depth is 0).
    while (!g_graveyard.pending.empty()) {
        UIWnd* w = g_graveyard.pending.back();
        g_graveyard.pending.pop_back();
        delete w;
    }
}

int uiPendingDestroyCount() {
    return static_cast<int>(g_graveyard.pending.size());
}

// ----- construction ------------------------------------------------------------

UIWnd::UIWnd() = default;

UIWnd::~UIWnd() {
    ReleaseSprites();
    // Children die with their parent, from the first; each is detached before it dies
    // so its own destructor never sees a parent that is half gone.
    while (UIWnd* c = children[0]) {
        closeGap(children, 0);
        c->parent = nullptr;
        delete c;
    }
    ReleaseFont();
}

void UIWnd::SetIdentifier(const char* name) {
    copyCut(identifier, name);
}

// ----- forwarding operations ---------------------------------------------------

int UIWnd::ForwardKeyDown(uint32_t code, int32_t p) {
    return focus >= 0 && children[focus] ? children[focus]->KeyDown(code, p) : 0;
}
int UIWnd::ForwardKeyUp(uint32_t code, int32_t p) {
    return focus >= 0 && children[focus] ? children[focus]->KeyUp(code, p) : 0;
}

int UIWnd::KeyDown(uint32_t code, int32_t p) {
    return ForwardKeyDown(code, p);
}
int UIWnd::KeyUp(uint32_t code, int32_t p) {
    return ForwardKeyUp(code, p);
}

int UIWnd::Char(uint32_t c, int32_t p) {
    return focus >= 0 && children[focus] ? children[focus]->Char(c, p) : 0;
}

int UIWnd::Move(int dx, int dy) {
    for (int i = 0; i < kMaxChildren && children[i]; ++i)
        children[i]->Move(dx, dy);
    x = static_cast<int16_t>(x + dx);
    y = static_cast<int16_t>(y + dy);
    return 0;
}

int UIWnd::MouseMove(uint32_t buttons, int32_t p) {
    if (focus >= 0 && children[focus]) children[focus]->MouseMove(buttons, p);
    return 0;
}

int UIWnd::SetParam(int kind, int argument, int value) {
    return focus >= 0 && children[focus] ? children[focus]->SetParam(kind, argument, value) : 0;
}

int UIWnd::Command(UIWnd* sender) {
    return parent ? parent->Command(sender) : 0;
}

void UIWnd::FocusChanged() {
    for (int i = 0; i < kMaxChildren && children[i]; ++i)
        children[i]->FocusChanged();
}

int UIWnd::Update(int ms) {
    time += ms;
    // Children are updated from the last one (the current screen on the root) backward, and the
    // first child to return nonzero stops the walk.
    for (int i = ChildCount() - 1; i >= 0; --i)
        if (children[i]->Update(ms)) return 1;
    return 0;
}

int UIWnd::Draw() {
    for (int i = ChildCount() - 1; i >= 0; --i)
        if (children[i]->Draw()) return 1;
    return 0;
}

void UIWnd::Resume() {
    if (focus >= 0 && children[focus]) children[focus]->Resume();
}

void UIWnd::SetValue(float) {}
float UIWnd::GetValue() {
    return 0.0f;
}

void UIWnd::SetState(int newState) {
    // A focused child that becomes ignored leaves its parent with no focus.
    if (parent && newState == kStateIgnore && parent->FocusedChild() == this) parent->focus = -1;
    PlayTransitionSound(state, newState);
    state = static_cast<int8_t>(newState);
}

// ----- children ----------------------------------------------------------------

UIWnd* UIWnd::AddChild(UIWnd* c) {
    if (!c) return nullptr;
    const int n = ChildCount();
    if (n >= kMaxChildren) {
        // The table is full: refuse, and destroy the window so the caller's new one
        // does not leak.
        uiDestroyWindow(c);
        return nullptr;
    }
    // A newly added child always takes the focus, which is why the last screen added to the root
    // is the current one.
    focus = static_cast<int8_t>(n);
    c->parent = this;
    c->SetFont(font);
    children[n] = c;
    return c;
}

void UIWnd::RemoveChild(UIWnd* c) {
    if (!c) return;
    // The focused child is noted first, so FocusChanged fires only when the removal really moved
    // focus to another window.
    UIWnd* focused = FocusedChild();
    for (int i = 0; i < kMaxChildren && children[i]; ++i) {
        if (children[i] != c) continue;
        closeGap(children, i);
        c->parent = nullptr;
        const int n = ChildCount();
        if (focus >= n) {
            focus = static_cast<int8_t>(n - 1);
            if (FocusedChild() != focused) FocusChanged();
        }
        break;
    }
    // The window is destroyed even when it is not a child of this one.
    uiDestroyWindow(c);
}

UIWnd* UIWnd::FindChild(const char* name) const {
    const int i = ChildIndex(name);
    return i >= 0 ? children[i] : nullptr;
}

int UIWnd::ChildIndex(const char* name) const {
    if (!name) return -1;
    for (int i = 0; i < kMaxChildren && children[i]; ++i)
        if (asciiEqualNoCase(children[i]->identifier, name)) return i;
    return -1;
}

int UIWnd::ChildCount() const {
    int n = 0;
    while (n < kMaxChildren && children[n])
        ++n;
    return n;
}

UIWnd* UIWnd::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

// ----- focus and hit tests -----------------------------------------------------

bool UIWnd::HitTest(int px, int py) const {
    // Absolute sizes let a window with a negative width or height still be hit over its extent to
    // the right of and below its origin.
    return x <= px && px < x + std::abs(xs) && y <= py && py < y + std::abs(ys);
}

bool UIWnd::HitTestPacked(int32_t p) const {
    // p packs x in its low 16 bits and y in its high 16 bits, each signed.
    return HitTest(static_cast<int16_t>(p & 0xFFFF),
                   static_cast<int16_t>((static_cast<uint32_t>(p) >> 16) & 0xFFFF));
}

void UIWnd::SetFocus(int index, int step) {
    const int n = ChildCount();
    if (n == 0) {
        focus = -1;
        return;
    }
    if (focus >= 0 && focus < n) {
        UIWnd* f = children[focus];
        if (index == focus) {
            // Asking for the child that already has focus only reactivates it when it has fallen
            // back to normal.
            if (f->state == kStateNormal) f->SetState(kStateActive);
            return;
        }
        if (f->state == kStateActive || f->state == kStatePress) f->SetState(kStateNormal);
    }
    // Without a step, the search moves toward the requested index; asking for 3 with focus at 1
    // steps +1.
    if (step == 0) step = index > focus ? 1 : index < focus ? -1 : 0;
    // This makes at most one pass over the children: only a child in the normal state can take
    // focus, and when none is normal the focus becomes -1.
    for (int tries = 0; tries < n; ++tries) {
        // Indices wrap both ways, so index -1 among 4 children is 3.
        const int i = ((index % n) + n) % n;
        if (children[i]->state == kStateNormal) {
            focus = static_cast<int8_t>(i);
            children[i]->SetState(kStateActive);
            FocusChanged();
            return;
        }
        index = i + step;
    }
    focus = -1;
}

void UIWnd::TrackHover(uint32_t, int32_t p) {
    for (int i = 0; i < kMaxChildren && children[i]; ++i) {
        // The first non-ignored child under the pointer takes focus; when none is under it, the
        // focus stays where it is.
        if (children[i]->state != kStateIgnore && children[i]->HitTestPacked(p)) {
            SetFocus(i, 1);
            break;
        }
    }
    UIWnd* f = FocusedChild();
    // A pressed child the pointer has left drops back to active by direct assignment, so no
    // transition sound plays.
    if (f && !f->HitTestPacked(p) && f->state == kStatePress) f->state = kStateActive;
}

// ----- caption -----------------------------------------------------------------

// The caption holds UTF-16 units; narrow texts are taken and given back as their
// low bytes (Latin-1).
void UIWnd::SetText(const char* text) {
    // Each byte is widened as unsigned, so 0xE9 stays 0xE9 and is not sign-extended.
    copyCutConverted(caption, kCaptionChars, text,
                     [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
}

void UIWnd::SetTextW(const char16_t* text) {
    copyCutConverted(caption, kCaptionChars, text, [](char16_t c) { return c; });
}

void UIWnd::GetText(char* buffer, int capacity) const {
    if (capacity <= 0) return;
    // Characters above 0xFF lose their high byte.
    copyCutConverted(buffer, static_cast<std::size_t>(capacity), caption,
                     [](char16_t c) { return static_cast<char>(c & 0xFF); });
}
