// Message boxes: shown through the shell's hook, or logged when there is none.
#include "gfx/message.h"

#include "files/log.h"

namespace {
GrMessageBoxHook messageHook = nullptr;
}

void grSetMessageBoxHook(GrMessageBoxHook hook) {
    messageHook = hook;
}

int grMessageBox(const char* text, const char* caption) {
    if (messageHook) return messageHook(text, caption);
    errPrint("%s: %s\n", caption, text);
    return 1;
}
