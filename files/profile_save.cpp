// Loading and saving profile.ini with its backup, and keeping a damaged file aside.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "files/atomic_file.h"
#include "files/ini.h"
#include "files/log.h"
#include "files/profile.h"
#include "files/profile_repair.h"
#include "files/profile_store.h"

namespace {

struct FileBytes {
    bool exists = false;
    bool readable = false;
    std::string bytes;
};

FileBytes readWhole(const std::string& path) {
    FileBytes file;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        file.exists = errno != ENOENT;
        return file;
    }
    file.exists = true;
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        file.bytes.append(chunk, n);
    file.readable = !std::ferror(f);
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

void keepAside(const ProfileStore& s, const std::string& bytes) {
    const std::string aside = damagedPath(s);
    if (std::rename(s.path.c_str(), aside.c_str()) == 0 ||
        writeFileAtomic(aside, bytes.data(), bytes.size())) {
        errPrint("The profile %s is damaged: it is kept as %s, and its readable values are used\n",
                 s.path.c_str(), aside.c_str());
        syncFolder(s.folder);
    } else {
        errPrint("The profile %s is damaged and cannot be kept aside: %s\n", s.path.c_str(),
                 std::strerror(errno));
    }
}

} // namespace

ProfileStore& profileStore() {
    static ProfileStore store;
    return store;
}

void loadProfile() {
    ProfileStore& s = profileStore();
    const FileBytes main = readWhole(s.path);
    const FileBytes backup = readWhole(backupPath(s));
    const SalvagedText fromBackup = salvageProfile(backup.bytes);
    if (backup.readable) s.inBackup = backup.bytes;

    if (main.exists && !main.readable) {
        s.unreadable = true;
        errPrint("Cannot read the profile %s: %s; it will not be replaced\n", s.path.c_str(),
                 std::strerror(errno));
        return;
    }
    if (!main.exists) {
        // A save interrupted between its renames, or a removed profile: the backup
        // is the most recent good profile.
        if (!backup.readable || fromBackup.text.empty()) return;
        s.text = fromBackup.text;
        s.dirty = true;
        prfSave();
        return;
    }
    const SalvagedText fromMain = salvageProfile(main.bytes);
    if (!fromMain.damaged) {
        s.text = main.bytes;
        s.onDisk = main.bytes;
        return;
    }
    keepAside(s, main.bytes);
    s.text = fromMain.text;
    if (backup.readable) mergeMissingKeys(s.text, fromBackup.text);
    s.dirty = true;
    prfSave();
}

bool prfSave() {
    ProfileStore& s = profileStore();
    if (s.path.empty()) return false;
    if (s.unreadable) {
        errPrint("The profile %s could not be read; it is not replaced\n", s.path.c_str());
        return false;
    }
    if (s.onDisk && *s.onDisk == s.text) {
        s.dirty = false;
        return true;
    }
    // The profile on disk becomes the backup before it is replaced.
    if (s.onDisk && s.inBackup != s.onDisk) {
        if (writeFileAtomic(backupPath(s), s.onDisk->data(), s.onDisk->size()))
            s.inBackup = s.onDisk;
        else
            s.inBackup.reset(); // unknown now: the next save writes it again
    }
    if (!writeFileAtomic(s.path, s.text.data(), s.text.size())) {
        errPrint("The profile %s was not saved; the previous one is kept\n", s.path.c_str());
        return false;
    }
    s.onDisk = s.text;
    s.dirty = false;
    iniForget(s.path.c_str()); // readers through the INI cache see the new file
    return true;
}
