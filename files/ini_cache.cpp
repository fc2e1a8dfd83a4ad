#include "files/ini_cache.h"

#include <array>

#include "base/text.h"
#include "files/atomic_file.h"
#include "files/res.h"

namespace {

struct IniCache {
    std::array<IniEntry, kIniCacheSlots> slots; // oldest first
    bool debug = false;
};

IniCache& cache() {
    static IniCache c;
    return c;
}

IniEntry* findCached(const char* file) {
    auto& slots = cache().slots;
    for (std::size_t i = slots.size(); i-- > 0;)
        if (!slots[i].name.empty() && asciiEqualNoCase(slots[i].name.c_str(), file))
            return &slots[i];
    return nullptr;
}

IniEntry& loadIntoNewestSlot(const char* file) {
    auto& slots = cache().slots;
    for (std::size_t i = 0; i + 1 < slots.size(); ++i)
        slots[i] = std::move(slots[i + 1]);
    IniEntry& entry = slots.back();
    entry = IniEntry{};
    entry.name = file;
    ResBuffer bytes;
    std::size_t size = resLoad(file, bytes);
    if (size > 0) entry.text.assign(reinterpret_cast<const char*>(bytes.get()), size);
    entry.wide = iniIsWide(entry.text);
    return entry;
}

} // namespace

IniEntry* iniGetEntry(const char* file, bool reload) {
    if (!file || !*file) return nullptr;
    if (!reload)
        if (IniEntry* cached = findCached(file)) return cached;
    return &loadIntoNewestSlot(file);
}

bool iniDebugMode() {
    return cache().debug;
}

void iniSetDebug(bool on) {
    cache().debug = on;
}

bool iniWriteEntry(const IniEntry& entry) {
    return writeFileAtomic(resResolvePath(entry.name), entry.text.data(), entry.text.size());
}

void iniForget(const char* file) {
    if (!file) return;
    for (IniEntry& entry : cache().slots)
        if (!entry.name.empty() && asciiEqualNoCase(entry.name.c_str(), file)) entry = IniEntry{};
}

void iniRelease() {
    for (IniEntry& entry : cache().slots)
        entry = IniEntry{};
}

IniResult& iniResult() {
    static IniResult result;
    return result;
}
