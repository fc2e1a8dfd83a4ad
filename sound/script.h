#pragma once
// The sound script (data/sounds/sounds.ini): named sounds and events built into
// the sound list once at start-up, so game code names events, never files.
class CSound;

inline constexpr const char* kSoundScriptFile = "data/sounds/sounds.ini";

// Builds every section of the script (section "main" holds the defaults).
void LoadSoundScript(const char* iniFile);
// One plain sound from a section: its "name" file with "loop", "once", "pan" and
// "maxvolume". None (and a warning in gerr.log) when the file cannot be loaded.
CSound* CreateSoundDXScript(const char* iniFile, const char* section);
