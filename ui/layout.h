#pragma once
// Building screens from INI layouts, and the shared button background.
class UIWnd;

// Adds the control to the screen, gives it the menu font when it has none, loads it
// from the section (or only names it after the section when file is null), sets its
// state directly and, when select >= 0, its select. Returns the control, or none when
// the screen has no room left (the control is then destroyed).
UIWnd* AddLayoutChild(UIWnd* screen, int select, UIWnd* control, const char* file,
                      const char* section, int state);
// Makes the control named by the section's "type" and adds it with AddLayoutChild.
// An unknown or missing type adds nothing (none).
UIWnd* AddIniControl(const char* section, const char* file, UIWnd* screen, int state);
// After the language changed: every child (and their children) whose identifier names
// a section of the layout with a "name" takes that text again.
void RecaptionFromLayout(UIWnd* screen, const char* file);
// The yellow button skin behind a control; style -1 = the control's state.
void DrawButtonSkin(UIWnd* control, float heightScale, int style);
