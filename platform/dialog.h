#pragma once
// Message box and system cursor.

// Shows a modal message box; returns the index of the pressed button (0 first),
// or -1 when no box could be shown.
int platMessageBox(const char* text, const char* caption, int buttonCount,
                   const char* const* buttonTexts);
void platShowCursor(bool show);
