/*
 * Replaces a file by writing a temporary beside it, syncing and closing that temporary, renaming
 * it over the target, and then syncing the containing folder. Before each step the process-wide
 * fault hook is asked whether that step should fail. fail() turns any failure into a closed
 * descriptor, a removed temporary, a log line and a preserved errno. Turning sync off makes
 * syncFile succeed without calling fsync, but the folder is still opened and every fault check
 * still runs.
 */
#include "files/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/log.h"
#include "platform/run_loop.h"

namespace {

bool& syncEnabled() {
    static bool enabled = true;
    return enabled;
}

// True without touching the disk when syncing is off; otherwise only a zero result from fsync
// counts as success.
bool syncFile(int fd) {
    return !syncEnabled() || ::fsync(fd) == 0;
}

FileFaultHook& faultHook() {
    static FileFaultHook hook;
    return hook;
}

// True when the test seam asks this step to fail; errno then says "no space".
bool injectedFault(FileStep step) {
    FileFaultHook& hook = faultHook();
    if (hook && hook(step)) {
        errno = ENOSPC;
        return true;
    }
    return false;
}

const char* stepName(FileStep step) {
    switch (step) {
    case FileStep::Open:
        return "create";
    case FileStep::Write:
        return "write";
    case FileStep::Sync:
        return "sync";
    case FileStep::Close:
        return "close";
    case FileStep::Rename:
        return "rename";
    case FileStep::SyncFolder:
        return "sync folder of";
    }
    return "write";
}

std::string folderOf(const std::string& path) {
    // Examples: "saves/a.ini" gives "saves", "/a.ini" gives "/", and "a.ini" gives ".".
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Loops because write may accept fewer bytes than asked for. An interrupted call is retried, and
// the fault hook is asked again before every attempt.
bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        if (injectedFault(FileStep::Write)) return false;
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Keeps the permissions of the file being replaced; new files get 0644 (less umask).
mode_t modeFor(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    return 0644;
}

bool fail(FileStep step, const std::string& path, const std::string& temp, int fd) {
    // errno is saved first because close, unlink and the logging may each change it.
    int error = errno;
    if (fd >= 0) ::close(fd);
    // When Open fails, this call has created no temporary to remove; from Write on, the temporary
    // exists and is unlinked.
    if (step != FileStep::Open) ::unlink(temp.c_str());
    errPrint("Cannot %s %s: %s (the previous file is kept)\n", stepName(step), path.c_str(),
             std::strerror(error));
    errno = error; // the caller may tell the player why
    return false;
}

} // namespace

void setFileFaultHook(FileFaultHook hook) {
    faultHook() = std::move(hook);
}

void setFileSyncEnabled(bool on) {
    syncEnabled() = on;
}

bool syncFolder(const std::string& folder) {
    if (injectedFault(FileStep::SyncFolder)) return false;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = syncFile(fd);
    ::close(fd);
    return ok;
}

bool writeFileAtomic(const std::string& path, const void* data, std::size_t size) {
    const std::string temp = path + ".tmp";
    int fd = -1;
    // The Open fault is checked before open, so no temporary is created when it fires.
    if (injectedFault(FileStep::Open)) return fail(FileStep::Open, path, temp, fd);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, modeFor(path));
    if (fd < 0) return fail(FileStep::Open, path, temp, fd);
    if (!writeAll(fd, static_cast<const unsigned char*>(data), size))
        return fail(FileStep::Write, path, temp, fd);
    if (injectedFault(FileStep::Sync) || !syncFile(fd)) return fail(FileStep::Sync, path, temp, fd);
    // fd is cleared before closing so that fail() never closes the descriptor a second time, even
    // when close itself fails.
    int closing = fd;
    fd = -1;
    if (injectedFault(FileStep::Close)) {
        ::close(closing);
        return fail(FileStep::Close, path, temp, fd);
    }
    if (::close(closing) != 0) return fail(FileStep::Close, path, temp, fd);
    // On POSIX filesystems rename replaces the target in one step, so a reader sees either the old
    // content or the new content.
    if (injectedFault(FileStep::Rename) || ::rename(temp.c_str(), path.c_str()) != 0)
        return fail(FileStep::Rename, path, temp, fd);
    platUserFilesChanged(); // a page copies the file on to the browser's storage
    // The new content is in place; a failed folder sync only weakens durability.
    if (!syncFolder(folderOf(path)))
        errPrint("Cannot sync the folder of %s: %s\n", path.c_str(), std::strerror(errno));
    return true;
}
