/*
 * Maps the "type" names to constructors. uiCreateControl compares the name with each entry,
 * ignoring letter case, and the first match makes a new, unloaded control. A null or unknown name
 * gives nullptr.
 */
#include "ui/control_factory.h"

#include <cstring>

#include "base/text.h"
#include "ui/anim_wnd.h"
#include "ui/buttons.h"
#include "ui/edit_ie.h"
#include "ui/progress.h"
#include "ui/switch.h"
#include "ui/text_static.h"

namespace {

template <class T> UIWnd* make() {
    return new T;
}

struct Entry {
    const char* type;
    UIWnd* (*create)();
};
// Supporting another type needs only one more entry here.
constexpr Entry kControls[] = {
    {"sprite", make<UIWndSprite>},  {"ieButton", make<UIWndButtonIE>},
    {"text", make<UITextStatic>},   {"switch", make<UISwitch>},
    {"progress", make<UIProgress>}, {"switchselect", make<UISwitchSelect>},
    {"ieEdit", make<UIEditIE>},     {"AnimWnd", make<UIAnimWnd>},
};

} // namespace

UIWnd* uiCreateControl(const char* type) {
    if (!type) return nullptr;
    for (const Entry& e : kControls)
        if (asciiEqualNoCase(e.type, type)) return e.create();
    return nullptr;
}
