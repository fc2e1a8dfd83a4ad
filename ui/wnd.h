#pragma once
// The window tree: the root window, every screen and every control is a UIWnd.
//
// A window owns its children (at most 47, in order of adding), draws itself before
// them and hands keyboard, mouse-button, character and mouse-move input to exactly
// one of them, the focused child. Positions are absolute 1024x768 screen pixels; a
// mouse position travels packed in 32 bits (x low, y high, both signed).
#include <cstdint>
#include <memory>

struct sSprite;
struct sFont;

// Window states.
enum : int8_t {
    kStateIgnore = 0, // takes no input, passes none on, never focused
    kStateNormal = 1, // idle, may be focused
    kStateActive = 2, // focused; Enter or a click presses it
    kStatePress = 3,  // held down; the release fires its Command
};

inline constexpr int kChildSlots = 48; // the table ends at the first empty slot
inline constexpr int kMaxChildren = kChildSlots - 1;
inline constexpr int kCaptionChars = 1024;
inline constexpr int kIdentifierChars = 16; // 15 characters and the terminating zero
inline constexpr int kSoundNameChars = 16;

class UIWnd {
public:
    UIWnd();
    UIWnd(const UIWnd&) = delete;
    UIWnd& operator=(const UIWnd&) = delete;

    // The eighteen virtual operations, in this slot order for every window class.
    virtual ~UIWnd();
    virtual void Load(const char* file, const char* section);
    virtual int KeyDown(uint32_t code, int32_t p);
    virtual int KeyUp(uint32_t code, int32_t p);
    virtual int Char(uint32_t c, int32_t p);
    virtual int Move(int dx, int dy);
    virtual int MouseMove(uint32_t buttons, int32_t p);
    virtual int SetParam(int kind, int argument, int value);
    virtual int Command(UIWnd* sender);
    virtual void FocusChanged();
    virtual int Update(int ms);
    virtual int Draw();
    // Takes ownership of the child. Returns it, or none when c is none or the table is full
    // (a refused child is destroyed, so the caller never leaks it).
    virtual UIWnd* AddChild(UIWnd* c);
    // Takes c out of the table and destroys it, also when it was not in the table.
    virtual void RemoveChild(UIWnd* c);
    virtual void Resume();
    virtual void SetValue(float v);
    virtual float GetValue();
    virtual void SetState(int state);

    // Typed convenience for AddChild: keeps the child's own type.
    template <class T> T* Add(std::unique_ptr<T> c) {
        T* raw = c.release();
        return AddChild(raw) ? raw : nullptr;
    }

    UIWnd* FindChild(const char* identifier) const;
    int ChildIndex(const char* identifier) const;
    int ChildCount() const;
    UIWnd* Child(int index) const;
    bool HitTest(int px, int py) const;
    bool HitTestPacked(int32_t p) const;
    void SetFocus(int index, int step);
    void TrackHover(uint32_t buttons, int32_t p);
    void SetText(const char* text);
    void SetTextW(const char16_t* text);
    // Copies the caption's low bytes into buffer (capacity bytes, always terminated).
    void GetText(char* buffer, int capacity) const;
    void PlayTransitionSound(int oldState, int newState);
    void DrawStateSprite();
    void DrawCaption();

    void SetIdentifier(const char* identifier);
    const char* Identifier() const { return identifier; }
    const char16_t* Caption() const { return caption; }
    UIWnd* Parent() const { return parent; }
    UIWnd* FocusedChild() const { return focus >= 0 ? children[focus] : nullptr; }
    // Replaces the font (the new one is shared: this window takes its own reference).
    void SetFont(sFont* f);
    sFont* Font() const { return font; }

    // State shared by every window: its place in the tree (the child table holds
    // kMaxChildren entries packed from the first, ended by the first null; focus is
    // a slot in it or -1), texts, geometry, the state and its sprites, and sounds.
    UIWnd* parent = nullptr;
    UIWnd* children[kChildSlots] = {};
    char16_t caption[kCaptionChars] = {};
    char identifier[kIdentifierChars] = {};
    int8_t focus = -1;
    int16_t x = 0, y = 0;
    int16_t xs = 0, ys = 0;
    int8_t state = kStateNormal;
    int8_t xalign = 0;
    uint8_t flip = 0;
    sSprite* stateSprites[4] = {};
    sSprite* leftSprites[4] = {};
    sSprite* rightSprites[4] = {};
    sFont* font = nullptr;
    int32_t time = 0;
    char soundNormalActive[kSoundNameChars] = {};
    char soundActivePress[kSoundNameChars] = {};
    uint8_t hidden = 0;
    int8_t select = 0;

protected:
    // Release the twelve state, left and right sprites; the font.
    void ReleaseSprites();
    void ReleaseFont();
    // Forward helpers: the focused child's operation, or 0 without focus.
    int ForwardKeyDown(uint32_t code, int32_t p);
    int ForwardKeyUp(uint32_t code, int32_t p);
};

// Destroys a window taken out of the tree. While an input or frame dispatch is
// running (see UIDispatchScope) the destruction waits until the outermost dispatch
// ends, so a handler that removed its own screen never runs on freed memory.
void uiDestroyWindow(UIWnd* w);

// Marks a dispatch into the window tree; windows removed meanwhile are destroyed
// when the outermost scope ends.
class UIDispatchScope {
public:
    UIDispatchScope();
    ~UIDispatchScope();
    UIDispatchScope(const UIDispatchScope&) = delete;
    UIDispatchScope& operator=(const UIDispatchScope&) = delete;
};
// Number of windows waiting for destruction (tests).
int uiPendingDestroyCount();
