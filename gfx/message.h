#pragma once
// Message boxes for content problems (missing image, unknown material, ...). The
// shell installs a hook that shows them; without one (tests, tools) the text and
// caption go to gerr.log and nothing blocks.
using GrMessageBoxHook = int (*)(const char* text, const char* caption);

void grSetMessageBoxHook(GrMessageBoxHook hook);
// Shows (or logs) one plain OK message box.
int grMessageBox(const char* text, const char* caption);
