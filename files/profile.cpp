// The player profile store. The profile's text is held in memory; reads scan it with
// the INI lookup rules, writes edit it with the INI writer's rules and save it.
#include "files/profile.h"

#include <sys/stat.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "base/text.h"
#include "files/ini.h"
#include "files/ini_edit.h"
#include "files/ini_scan.h"
#include "files/log.h"
#include "files/profile_store.h"

namespace {

// Room for every section name and its zero; names past this space are left out of prfCount and
// prfName.
constexpr std::size_t kSectionListBytes = 16384;
constexpr const char* kPrfFallbackFolder = "hotel";

std::string dataHome() {
    // A relative XDG_DATA_HOME is ignored; without HOME the password entry's folder is used, and
    // with neither, "./.local/share".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return std::string(home && *home ? home : ".") + "/.local/share";
}

void makeFolders(const std::string& path) {
    // Searching from 1 skips the leading slash, so "/home/a/x" makes "/home", then "/home/a", then
    // the whole path (substr with npos); mkdir errors are ignored.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0755); // an existing folder is fine
        if (slash == std::string::npos) break;
    }
}

std::string storedKey(const char* group, const char* key) {
    std::string name = group ? group : "";
    name += '_';
    name += key ? key : "";
    // Group "main" and key "name" give "main_name"; keys that agree in their first kPrfKeyChars
    // characters address the same stored key.
    if (name.size() > kPrfKeyChars) name.resize(kPrfKeyChars);
    return name;
}

// The value of a key in a section, or nothing.
std::optional<std::string> storedValueIn(const std::string& sectionName, const std::string& key) {
    const ProfileStore& s = profileStore();
    const IniText t = IniText::of(s.text, false);
    const auto section = iniFindSection(t, sectionName);
    if (!section) return std::nullopt;
    const auto start = iniFindKey(t, section->body, key);
    if (!start) return std::nullopt;
    // The profile text is 8-bit, so the scan's character positions are byte offsets into s.text;
    // the value runs from its start to the line break.
    return s.text.substr(*start, iniLineEnd(t, *start) - *start);
}

// The value of a stored key in the current section, or nothing.
std::optional<std::string> storedValue(const char* group, const char* key) {
    const ProfileStore& s = profileStore();
    if (s.section.empty()) return std::nullopt;
    return storedValueIn(s.section, storedKey(group, key));
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Writes one stored key of the current section, then saves unless a batch holds it.
bool setValue(const char* group, const char* key, const std::string& value) {
    ProfileStore& s = profileStore();
    if (s.section.empty()) return false;
    if (!iniEditSet(s.text, s.section, storedKey(group, key), value)) return false;
    s.dirty = true;
    // Inside a batch the change stays in memory with dirty set, and the outermost commit saves it.
    return s.batchDepth > 0 ? true : prfSave();
}

// A section name that the file's lines can hold and that lists back as given.
std::string cleanSectionName(const char* name) {
    std::string clean(name);
    // The name is cut first, then each '[', ']', control byte and DEL becomes '_': "a]b" gives
    // "a_b", as the section header must end at its own ']'.
    if (clean.size() > kPrfNameChars) clean.resize(kPrfNameChars);
    for (char& c : clean) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '[' || c == ']' || b < 0x20 || b == 0x7F) c = '_';
    }
    return clean;
}

// Section names in file order, as the player lists read them.
std::vector<std::string> sectionNames() {
    std::vector<char> buffer(kSectionListBytes);
    const ProfileStore& s = profileStore();
    iniCollectSections(IniText::of(s.text, false), buffer.data(), buffer.size());
    std::vector<std::string> names;
    // Walks the zero-terminated names and stops at the empty name that ends the list; the bound
    // keeps p inside the buffer.
    for (std::size_t p = 0; p < kSectionListBytes - 1 && buffer[p];) {
        names.emplace_back(&buffer[p]);
        p += names.back().size() + 1;
    }
    return names;
}

} // namespace

std::string prfFolderName(std::string_view gameName) {
    std::string name(gameName);
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 'A') c = ' ';
    return name;
}

std::string prfUserFolder(std::string_view gameName) {
    std::string name = prfFolderName(gameName);
    // A name made only of blanks is not empty and stays as it is.
    if (name.empty()) name = kPrfFallbackFolder; // never the data home itself
    return dataHome() + "/" + name;
}

void prfInit() {
    makeFolders(dataHome());
    prfInitAt(prfUserFolder(iniGetString("game.ini", "main", "name")).c_str());
}

void prfInitAt(const char* folder) {
    prfReset();
    ProfileStore& s = profileStore();
    // An empty or missing folder means "."; mkdir makes only the last level.
    s.folder = folder && *folder ? folder : ".";
    ::mkdir(s.folder.c_str(), 0755); // one level; an existing folder is fine
    s.path = s.folder + "/" + kPrfFileName;
    loadProfile();
}

const char* prfPath() {
    return profileStore().path.c_str();
}
const char* prfCurrent() {
    return profileStore().section.c_str();
}

int prfSelect(const char* section) {
    if (!section || !*section) return 0;
    const std::string name = cleanSectionName(section);
    profileStore().section = name;
    // This write saves the profile unless a batch is open; 1 is returned whatever the write gives.
    setValue("main", "name", name);
    return 1;
}

void prfGetInt(const char* group, const char* key, int32_t* out, int32_t minimum, int32_t maximum,
               int32_t defaultValue) {
    if (!out || profileStore().section.empty()) return;
    // The integer rule of the INI reads: "12abc" is 12, "abc" is 0; only a missing or
    // empty key, or a value outside the range, gives the default.
    const auto text = storedValue(group, key);
    // A missing key and one holding only blanks or tabs both give the default.
    if (!text || trimmed(*text).empty()) {
        *out = defaultValue;
        return;
    }
    const int32_t value = iniParseInt(text->c_str());
    *out = value >= minimum && value <= maximum ? value : defaultValue;
}

void prfGetFloat(const char* group, const char* key, float* out, float minimum, float maximum,
                 float defaultValue) {
    if (!out || profileStore().section.empty()) return;
    const auto text = storedValue(group, key);
    if (!text || trimmed(*text).empty()) {
        *out = defaultValue;
        return;
    }
    const float value = iniParseFloat(text->c_str());
    *out = value >= minimum && value <= maximum ? value : defaultValue;
}

void prfGetString(const char* group, const char* key, char* buffer, std::size_t size) {
    if (!buffer || size == 0 || profileStore().section.empty()) return;
    // A missing key copies "", so the buffer then holds just a zero.
    const std::string text = storedValue(group, key).value_or("");
    copyCut(buffer, size, text.data(), text.size());
}

bool prfSetInt(const char* group, const char* key, int32_t value) {
    return setValue(group, key, std::to_string(value));
}

bool prfSetFloat(const char* group, const char* key, float value) {
    char text[64];
    // "%f" keeps six decimals: 0.5 is stored as "0.500000".
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return setValue(group, key, text);
}

bool prfSetString(const char* group, const char* key, const char* text) {
    return setValue(group, key, text ? text : "");
}

int prfCount() {
    return static_cast<int>(sectionNames().size());
}

void prfName(int index, char* buffer, std::size_t size) {
    if (!buffer || size == 0 || index < 0) return;
    const std::vector<std::string> names = sectionNames();
    if (static_cast<std::size_t>(index) >= names.size()) return;
    const std::string& name = names[static_cast<std::size_t>(index)];
    const std::size_t n = std::min(name.size(), size - 1);
    std::memcpy(buffer, name.data(), n);
    buffer[n] = 0;
}

bool prfDelete(const char* section) {
    if (!section || !*section) return false;
    ProfileStore& s = profileStore();
    const std::string name = cleanSectionName(section);
    if (!iniEditDeleteSection(s.text, name)) return false;
    // Names compare ignoring ASCII case, as the scans do.
    if (asciiEqualNoCase(s.section.c_str(), name.c_str())) s.section.clear();
    // A current player without a section would make the profile read as damaged.
    const std::string player = storedValueIn(kPrfWindowSection, "main_player").value_or("");
    if (asciiEqualNoCase(std::string(trimmed(player)).c_str(), name.c_str()))
        iniEditSet(s.text, kPrfWindowSection, "main_player", "");
    s.dirty = true;
    return s.batchDepth > 0 ? true : prfSave();
}

bool prfRename(const char* from, const char* to) {
    if (!from || !*from || !to || !*to) return false;
    ProfileStore& s = profileStore();
    const std::string oldName = cleanSectionName(from), newName = cleanSectionName(to);
    std::optional<IniSection> section;
    {
        const IniText t = IniText::of(s.text, false);
        if (iniFindSection(t, newName)) return false;
        section = iniFindSection(t, oldName);
    }
    if (!section) return false;
    // Only '[' through ']' is replaced; the keys of the section stay where they are.
    s.text.replace(section->header, section->body - section->header, "[" + newName + "]");
    // Stored main_name is rewritten, so the section keeps naming itself.
    iniEditSet(s.text, newName, storedKey("main", "name"), newName);
    if (asciiEqualNoCase(s.section.c_str(), oldName.c_str())) s.section = newName;
    s.dirty = true;
    return s.batchDepth > 0 ? true : prfSave();
}

PrfSectionScope::PrfSectionScope(const char* section)
    : kept_(prfCurrent()), selected_(prfSelect(section) != 0) {}

PrfSectionScope::~PrfSectionScope() {
    // When no section was current before, the selected one stays current.
    if (!kept_.empty()) prfSelect(kept_.c_str());
}

void prfBeginBatch() {
    ++profileStore().batchDepth;
}

bool prfCommitBatch() {
    ProfileStore& s = profileStore();
    // At depth 2 this only drops to 1 and returns true; at 1 or 0 a dirty profile is saved.
    if (s.batchDepth > 0 && --s.batchDepth > 0) return true;
    return s.dirty ? prfSave() : true;
}

void prfReset() {
    // Replaces the whole store at once: path, folder, section, text, dirty flag and batch depth.
    profileStore() = ProfileStore{};
}
