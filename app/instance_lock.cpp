#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

InstanceLock::~InstanceLock() {
    if (fd >= 0) close(fd);
}

bool InstanceLock::Acquire(const std::string& folder) {
    const std::string path = folder + "/instance.lock";
    // Opened without truncation: a second copy must leave every file as it is.
    fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    fd = -1;
    return !held;
}
