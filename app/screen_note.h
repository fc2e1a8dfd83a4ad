#pragma once
// A short note over the picture, at the top of the screen, for a few seconds: what
// the player must know but that belongs to no screen (a screenshot saved, progress
// that could not be saved, a damaged profile replaced by its backup).
#include <string>

// Shows the text (lines joined by blanks) for that long, replacing any note showing.
void appShowNote(std::string text, float ms);
// Counted down by the frame's elapsed milliseconds; shows the profile store's waiting
// notice first, if any.
void appNoteAdvance(float elapsedMs);
// Drawn over the picture (before the cursor) while it lasts.
void appNoteDraw();
const std::string& appNoteText(); // empty when no note shows
// Release before the display closes.
void appNoteRelease();
