/*
 * Keeps a fixed array of loaded INI texts ordered from oldest to newest. Every load shifts each
 * slot one place toward the front and drops slot 0. Lookups search newest first by
 * case-insensitive name, so a forced reload that leaves an older copy of the same file behind
 * still returns the fresh one, and iniForget clears every copy. Writes rebuild the file bytes by
 * putting the saved UTF-8 mark back in front of the text.
 */
#include "files/ini_cache.h"

#include <array>
#include <string_view>

#include "base/text.h"
#include "files/atomic_file.h"
#include "files/ini_scan.h"
#include "files/log.h"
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

// A UTF-8 mark is set aside (the text is read as bytes), a UTF-16LE one makes the file
// wide; a big-endian UTF-16 or a UTF-32 file is not read at all, with a message, since
// reading it as bytes would find no section.
void readByteOrderMark(IniEntry& entry) {
    const std::string_view text = entry.text;
    if (text.substr(0, kIniUtf8Mark.size()) == kIniUtf8Mark) {
        entry.utf8Mark = kIniUtf8Mark;
        entry.text.erase(0, kIniUtf8Mark.size());
        return;
    }
    // This check comes before iniIsWide because a UTF-32LE mark begins with the same two bytes as
    // the UTF-16LE one and would otherwise be taken as wide text.
    if (text.substr(0, 2) == "\xFE\xFF" ||
        text.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4) ||
        text.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4)) {
        errPrint("%s is UTF-16 big-endian or UTF-32 text, which is not read (save it as UTF-8 or "
                 "UTF-16 little-endian)\n",
                 entry.name.c_str());
        entry.text.clear();
        return;
    }
    entry.wide = iniIsWide(entry.text);
}

IniEntry& loadIntoNewestSlot(const char* file) {
    auto& slots = cache().slots;
    for (std::size_t i = 0; i + 1 < slots.size(); ++i)
        slots[i] = std::move(slots[i + 1]);
    IniEntry& entry = slots.back();
    // The slot is reset before reuse so that no wide flag or mark of the evicted file carries
    // over.
    entry = IniEntry{};
    entry.name = file;
    ResBuffer bytes;
    // A size of zero leaves the text empty, but the entry is still cached, so every lookup in it
    // finds nothing until the file is reloaded or forgotten.
    std::size_t size = resLoad(file, bytes);
    if (size > 0) entry.text.assign(reinterpret_cast<const char*>(bytes.get()), size);
    readByteOrderMark(entry);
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
    const std::string bytes = entry.utf8Mark + entry.text;
    return writeFileAtomic(resResolvePath(entry.name), bytes.data(), bytes.size());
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
