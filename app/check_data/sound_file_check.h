#pragma once
// The check of one sound file: opened with the engine's reader for its extension and
// read to the end of its data, as the engine loads a sound (whole) or streams music
// (piece by piece), so a file cut short or one that stops decoding is caught here
// rather than heard as a sound that ends too soon.
#include <string>

class CheckReport;

// Reports every problem of the file (where: what names it, for the message); true when
// the sound plays in full.
bool checkSoundFile(CheckReport& report, const std::string& file, const std::string& where);
