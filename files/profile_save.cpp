// Loading and saving profile.ini with its backup, and keeping a damaged file aside.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "files/atomic_file.h"
#include "files/ini.h"
#include "files/log.h"
#include "files/profile.h"
#include "files/profile_check.h"
#include "files/profile_repair.h"
#include "files/profile_store.h"

namespace {

// A profile is a few kilobytes; anything far larger is not one of ours.
constexpr off_t kMostProfileBytes = 16 * 1024 * 1024;

struct FileBytes {
    bool exists = false;
    bool regular = true; // a plain file (not a folder, pipe or device)
    bool readable = false;
    int error = 0;
    std::string bytes;
};

// Reads a plain file whole; looks at what the path is before opening it, so a folder
// or a named pipe is never opened (a pipe would block).
FileBytes readWhole(const std::string& path) {
    FileBytes file;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        file.exists = errno != ENOENT;
        file.error = errno;
        return file;
    }
    file.exists = true;
    if (!S_ISREG(st.st_mode) || st.st_size > kMostProfileBytes) {
        file.regular = false;
        return file;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        file.error = errno;
        return file;
    }
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0 &&
           file.bytes.size() <= static_cast<std::size_t>(kMostProfileBytes))
        file.bytes.append(chunk, n);
    file.readable = !std::ferror(f);
    if (!file.readable) file.error = errno;
    std::fclose(f);
    return file;
}

std::string backupPath(const ProfileStore& s) {
    return s.path + ".bak";
}

// profile.ini.damaged, or the first free .damagedN: an earlier one is never replaced.
std::string damagedPath(const ProfileStore& s) {
    std::string name = s.path + ".damaged";
    for (int i = 1; i < 1000 && ::access(name.c_str(), F_OK) == 0; ++i)
        name = s.path + ".damaged" + std::to_string(i);
    return name;
}

// Said in gerr.log and on stderr, and kept for the screens that show the player.
void tell(const std::string& message) {
    std::string& notice = profileStore().notice;
    if (notice.find(message) != std::string::npos) return; // said once until it is shown
    errPrint("%s\n", message.c_str());
    std::fprintf(stderr, "%s\n", message.c_str());
    if (!notice.empty()) notice += "\n";
    notice += message;
}

// Moves the damaged profile aside (a folder or pipe in its place too); false when it
// stays where it is.
bool keepAside(const ProfileStore& s, const std::string& why) {
    const std::string aside = damagedPath(s);
    if (std::rename(s.path.c_str(), aside.c_str()) == 0) {
        syncFolder(s.folder);
        errPrint("The profile %s is damaged (%s): it is kept as %s\n", s.path.c_str(), why.c_str(),
                 aside.c_str());
        return true;
    }
    errPrint("The profile %s is damaged (%s) and cannot be kept aside: %s\n", s.path.c_str(),
             why.c_str(), std::strerror(errno));
    return false;
}

// The damaged profile is replaced by the whole backup when that is good, else by
// its own readable lines when they still mean something, else by an empty profile.
void replaceDamaged(ProfileStore& s, const FileBytes& main, const std::string& why,
                    const PrfVerdict& backup) {
    const bool aside = keepAside(s, why);
    if (backup.whole) {
        s.text = backup.text;
        tell("Your saved game was damaged; the previous save is used instead.");
    } else {
        const SalvagedText lines = salvageProfile(main.bytes);
        const PrfVerdict salvaged = prfJudge(lines.text, s.required);
        s.text = salvaged.whole ? salvaged.text : std::string();
        tell(salvaged.whole ? "Your saved game was damaged and has no good backup; what could "
                              "be read of it is used."
                            : "Your saved game was damaged and has no good backup; a new "
                              "profile is started (the damaged file is kept beside it).");
    }
    if (!aside) {
        s.unreadable = true; // it still stands in the way: every save would fail
        tell("The damaged profile " + s.path + " cannot be moved aside; nothing will be saved.");
        return;
    }
    s.dirty = true;
    prfSave();
}

} // namespace

ProfileStore& profileStore() {
    static ProfileStore store;
    return store;
}

std::vector<PrfRequiredKey>& profileRequiredKeys() {
    static std::vector<PrfRequiredKey> keys;
    return keys;
}

void loadProfile() {
    ProfileStore& s = profileStore();
    s.required = profileRequiredKeys();
    const FileBytes main = readWhole(s.path);
    const FileBytes backupFile = readWhole(backupPath(s));
    PrfVerdict backup;
    if (backupFile.readable) backup = prfJudge(backupFile.bytes, s.required);
    if (backup.whole) s.inBackup = backup.text;

    if (main.exists && main.regular && !main.readable) {
        s.unreadable = true;
        tell("Cannot read the profile " + s.path + ": " + std::strerror(main.error) +
             "; it will not be replaced and nothing will be saved.");
        return;
    }
    if (!main.exists) {
        // A save interrupted between its renames, or a removed profile: the backup
        // is the most recent good profile.
        if (!backup.whole || backup.text.empty()) return;
        s.text = backup.text;
        s.dirty = true;
        prfSave();
        return;
    }
    if (!main.regular) {
        replaceDamaged(s, main, "it is not a plain file", backup);
        return;
    }
    const PrfVerdict verdict = prfJudge(main.bytes, s.required);
    if (verdict.whole) {
        s.text = verdict.text;
        s.onDisk = verdict.text;
        return;
    }
    replaceDamaged(s, main, verdict.why, backup);
}

bool prfSave() {
    ProfileStore& s = profileStore();
    if (s.path.empty()) return false;
    if (s.unreadable) {
        tell("Your progress could not be saved: the profile " + s.path +
             " is in the way and is not replaced.");
        return false;
    }
    if (s.onDisk && *s.onDisk == s.text) {
        s.dirty = false;
        return true;
    }
    // The profile on disk becomes the backup before it is replaced, when it is one
    // that would be taken back whole.
    if (s.onDisk && s.inBackup != s.onDisk && prfJudge(*s.onDisk, s.required).whole) {
        const std::string bytes = prfFramed(*s.onDisk);
        if (writeFileAtomic(backupPath(s), bytes.data(), bytes.size()))
            s.inBackup = s.onDisk;
        else
            s.inBackup.reset(); // unknown now: the next save writes it again
    }
    const std::string bytes = prfFramed(s.text);
    if (!writeFileAtomic(s.path, bytes.data(), bytes.size())) {
        tell(std::string("Your progress could not be saved (") + std::strerror(errno) +
             "); the previous save is kept.");
        return false;
    }
    s.onDisk = s.text;
    s.dirty = false;
    iniForget(s.path.c_str()); // readers through the INI cache see the new file
    return true;
}

void prfRequirePlayerKeys(std::vector<PrfRequiredKey> keys) {
    profileRequiredKeys() = std::move(keys);
}

std::string prfTakeNotice() {
    std::string notice;
    notice.swap(profileStore().notice);
    return notice;
}
