#pragma once
// Player profile store: profile.ini in the per-user folder
// ($XDG_DATA_HOME or ~/.local/share, then a folder named after the game).
//
// Each player is one section named after the player; the window settings use the
// section "game.ini" (which also records the current player). Reads and writes are
// addressed by a group and a key, stored as the INI key "<group>_<key>" in the
// current section. While no section is current, reads leave their output unchanged
// and writes do nothing.
//
// Saving: every write replaces profile.ini at once (temporary file in the same
// folder, write, sync, rename, sync the folder); the profile that was on disk before
// is kept as profile.ini.bak. To save several values as one, wrap the writes in
// prfBeginBatch() / prfCommitBatch(): in between, writes only change the text held
// in memory, and the commit replaces the file once. A crash before the commit
// leaves the previous profile as it was.
//
// Damage: profile.ini is taken only when it is whole: readable lines (no NUL bytes or
// other control bytes, no header without its ']', a line break at the end), the end
// line every save writes (profile_check.h), and, when [game.ini] names a current
// player, that player's section with the keys prfRequirePlayerKeys asks for. Any other
// profile.ini (a folder or a pipe in its place too) is renamed aside
// (profile.ini.damaged, .damaged1, ...) and never overwritten; the whole of
// profile.ini.bak takes its place when that is whole, else its own readable lines
// when they pass, else an empty profile. Two saves are never mixed. The backup is
// only ever made from a profile that is whole. A value that is not a number, or lies
// outside the range a caller gives, reads as that caller's default.
//
// Failures the player must know about (a damaged profile, a save that failed) go to
// gerr.log and stderr and wait in prfTakeNotice() for a screen to show them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/profile_check.h"

inline constexpr const char* kPrfFileName = "profile.ini";
inline constexpr const char* kPrfWindowSection = "game.ini"; // window settings, current player
inline constexpr std::size_t kPrfKeyChars = 255;             // longest stored key
inline constexpr std::size_t kPrfNameChars = 255;            // longest section (player) name

// The per-user folder of a game: $XDG_DATA_HOME when it is an absolute path (a
// relative one is ignored, as the XDG rules say), else ~/.local/share, then
// prfFolderName of the game's name ("hotel" for a game without a name). The profile
// and the single-instance lock both live there.
std::string prfUserFolder(std::string_view gameName);
// Builds the path from game.ini ("main", "name") with prfUserFolder and creates the
// folder; loads the profile (replacing a damaged one as described above).
void prfInit();
// The same with profile.ini inside the given folder (created if needed): tests, tools.
void prfInitAt(const char* folder);
// The folder name made from a game name: every byte below 'A' becomes a blank
// ("Game 2" gives "Game" and two blanks).
std::string prfFolderName(std::string_view gameName);
// Full path of profile.ini ("" before prfInit).
const char* prfPath();

// Makes the section current and writes "main_name" = the name into it. 0 for an
// empty or missing name (nothing changes), else 1. Characters that would break the
// file's lines (']', '[', line breaks, control bytes) become '_'; names are cut to
// kPrfNameChars.
int prfSelect(const char* section);
// The current section ("" when none).
const char* prfCurrent();

// out := the stored number when it is one and lies in minimum..maximum, else default.
void prfGetInt(const char* group, const char* key, int32_t* out, int32_t minimum, int32_t maximum,
               int32_t defaultValue);
void prfGetFloat(const char* group, const char* key, float* out, float minimum, float maximum,
                 float defaultValue);
// Copies at most size - 1 characters and a zero ("" when missing).
void prfGetString(const char* group, const char* key, char* buffer, std::size_t size);

// Writes "%d", "%f" or the text (cut at a line break). True when the value is saved
// on disk (or, inside a batch, held for the commit); false when no section is
// current or the file could not be written (the previous file is then intact and
// gerr.log says why; the value stays in memory for the next save).
bool prfSetInt(const char* group, const char* key, int32_t value);
bool prfSetFloat(const char* group, const char* key, float value);
bool prfSetString(const char* group, const char* key, const char* text);

// Number of sections, "game.ini" included.
int prfCount();
// Name of the section with that index (0-based, file order), cut to size - 1
// characters; the buffer is untouched when the index is out of range.
void prfName(int index, char* buffer, std::size_t size);
// Removes the section; if it was current, no section is current any more. When
// [game.ini] names it as the current player, that name is cleared too.
bool prfDelete(const char* section);
// Gives the section `from` the name `to` (cleaned as prfSelect cleans it), with its
// "main_name" and every other key kept; the current section follows. False when
// `from` is missing or `to` is empty or already taken.
bool prfRename(const char* from, const char* to);

// Batches: writes between these change memory only; the outermost commit saves the
// profile once. Returns false when that save failed (see prfSet*); true otherwise.
void prfBeginBatch();
bool prfCommitBatch();
// Saves what is held in memory now (inside or outside a batch); false on failure.
bool prfSave();

// A batch for the object's lifetime: every change in between reaches profile.ini as
// one replacement.
class PrfBatch {
public:
    PrfBatch() { prfBeginBatch(); }
    ~PrfBatch() { prfCommitBatch(); }
    PrfBatch(const PrfBatch&) = delete;
    PrfBatch& operator=(const PrfBatch&) = delete;
};

// Inside a batch of its own, makes a section current for the object's lifetime; at
// its end the section current before is current again (when there was one), so a
// look into the settings section never leaves the player's section unselected.
class PrfSectionScope {
public:
    explicit PrfSectionScope(const char* section);
    ~PrfSectionScope();
    PrfSectionScope(const PrfSectionScope&) = delete;
    PrfSectionScope& operator=(const PrfSectionScope&) = delete;
    // False when the section could not be selected (an empty name).
    bool Selected() const { return selected_; }

private:
    PrfBatch batch_;
    std::string kept_;
    bool selected_ = false;
};

// Keys the current player's section must hold for a profile to be taken (set before
// prfInit; prfReset keeps them).
void prfRequirePlayerKeys(std::vector<PrfRequiredKey> keys);
// What the player should be told about the profile (damage found, a save that failed),
// one message a line; "" when nothing. Taking it clears it.
std::string prfTakeNotice();

// Forgets everything (path, section, text, notice): tests.
void prfReset();
