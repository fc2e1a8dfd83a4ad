#pragma once
// One running copy per user: an advisory lock on a file in the per-user folder. The
// lock goes with the process, so a crashed run never blocks the next start.
#include <string>

class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();
    // True when this process now holds the lock; false when another copy holds it.
    // A folder where no lock file can be made does not stop the game (true).
    bool Acquire(const std::string& folder);

private:
    int fd = -1;
};
