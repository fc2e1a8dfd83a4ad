#pragma once
// Registers the makers of the pages of this folder with the navigation interface:
// "player", "options", "scores", "help" (values[0]: the page, values[1]: the index of
// the control that takes the focus, the "back" button when 0) and "comic" (values[0]:
// the page number).
void RegisterPageScreens();
