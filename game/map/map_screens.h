#pragma once
// The makers of the episode map ("map": values[0] is the arrival, 0 from the menus or
// the level end, 1 back from the shop or school) and of the loading screen ("loading"),
// registered with the screen navigation.
void RegisterMapScreens();
