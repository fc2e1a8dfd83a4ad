#pragma once
// The screenshot key (F12): the picture on screen saved as a PNG in the player's
// pictures folder, with a short note over the picture for a few seconds
// (app/screen_note.h).
#include <ctime>
#include <string>

// Where the pictures go: $XDG_PICTURES_DIR when set, else the per-user data folder
// (given at start-up with appSetScreenshotFolder).
void appSetScreenshotFolder(const std::string& userFolder);
std::string appScreenshotFolder();

// The first name not taken in the folder: "screenshot-YYYYMMDD-HHMMSS.png", then
// "...-2.png", "...-3.png" for pictures taken within the same second.
std::string appUniqueScreenshotPath(const std::string& folder, std::time_t when);

// Saves the back buffer (it holds the last frame drawn) and shows the note; a failure
// is written to gerr.log with the path and the reason, and the note says so.
// Returns the path written, empty on failure.
std::string appTakeScreenshotKey();
