// Case-insensitive path resolution. Data files name folders with mixed letter case
// ("data/MENU" and "data/menu" are one folder) and sometimes with '\'. A path is
// resolved component by component against folder listings kept in a small cache;
// a name missing from a cached listing makes that folder be listed again once, so
// files created since the listing are found.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <list>
#include <mutex>
#include <vector>

#include "base/text.h"
#include "files/res.h"

namespace {

constexpr std::size_t kCachedFolders = 32;

struct FolderListing {
    std::string folder; // absolute path as resolved
    std::vector<std::string> names;
};

// Resolution may run on any thread that opens files; the cache is shared.
std::mutex& cacheLock() {
    static std::mutex lock;
    return lock;
}

// Most recently used first; the oldest listing is dropped when the cache is full.
std::list<FolderListing>& listings() {
    static std::list<FolderListing> cache;
    return cache;
}

std::vector<std::string> listFolder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (dirent* e = ::readdir(dir))
        names.emplace_back(e->d_name);
    ::closedir(dir);
    return names;
}

FolderListing& listingOf(const std::string& folder, bool refresh) {
    auto& cache = listings();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->folder != folder) continue;
        if (refresh) it->names = listFolder(folder);
        cache.splice(cache.begin(), cache, it);
        return cache.front();
    }
    cache.push_front({folder, listFolder(folder)});
    if (cache.size() > kCachedFolders) cache.pop_back();
    return cache.front();
}

const std::string* findName(const FolderListing& listing, const std::string& name) {
    for (const std::string& candidate : listing.names)
        if (candidate == name) return &candidate;
    for (const std::string& candidate : listing.names)
        if (asciiEqualNoCase(candidate.c_str(), name.c_str())) return &candidate;
    return nullptr;
}

std::vector<std::string> splitComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) parts.push_back(std::move(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

std::string currentFolder() {
    std::vector<char> buffer(4096);
    if (!::getcwd(buffer.data(), buffer.size())) return ".";
    return buffer.data();
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace

std::string resResolvePath(std::string_view path) {
    if (path.empty()) return {};
    const bool absolute = path.front() == '/' || path.front() == '\\';
    std::string plain(path);
    for (char& c : plain)
        if (c == '\\') c = '/';
    if (exists(plain)) return plain; // the usual case: the canonical spelling

    // Walk from the root (absolute) or the current folder, matching each name.
    const std::string base = absolute ? "/" : currentFolder();
    std::lock_guard<std::mutex> guard(cacheLock());
    std::string onDisk = base; // absolute folder reached so far
    std::string result = absolute ? "/" : "";
    bool matching = true;
    for (const std::string& part : splitComponents(path)) {
        std::string name = part;
        if (matching && part != "." && part != "..") {
            const std::string* found = findName(listingOf(onDisk, false), part);
            if (!found) found = findName(listingOf(onDisk, true), part);
            if (found)
                name = *found;
            else
                matching = false; // the rest does not exist yet: keep it as given
        }
        onDisk = joinPath(onDisk, name);
        result = result.empty() ? name : joinPath(result, name);
    }
    return result.empty() ? plain : result;
}

void resClearPathCache() {
    std::lock_guard<std::mutex> guard(cacheLock());
    listings().clear();
}
