#pragma once
// Music: one track at a time, an ".ogg" file named directly or a section of
// data/snd/music.ini; a change of track fades the old one out over one second,
// then fades the new one in over one second.
class CSound;

inline constexpr const char* kMusicListFile = "data/snd/music.ini";

CSound* LoadMusic(const char* name);
void PlayMusic(const char* name, bool loop);
void StopMusic();
bool MusicIsPlaying();
