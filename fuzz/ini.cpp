// INI reader and writer on arbitrary text. The input's first line names a section
// and a key ("section|key"); the rest is the file. Lookups, translation, section
// listing, key writes and section deletion all run on it, in memory and through a
// real file in a private temporary folder.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/atomic_file.h"
#include "files/ini.h"
#include "files/ini_edit.h"
#include "files/ini_scan.h"
#include "files/log.h"

namespace {

std::string folder;

void splitInput(std::string_view data, std::string& section, std::string& key, std::string& text) {
    std::size_t line = data.find('\n');
    std::string_view head = line == std::string_view::npos ? data : data.substr(0, line);
    text = line == std::string_view::npos ? "" : std::string(data.substr(line + 1));
    std::size_t bar = head.find('|');
    section = std::string(head.substr(0, bar));
    key = bar == std::string_view::npos ? "" : std::string(head.substr(bar + 1));
}

void writeFile(const std::string& name, const std::string& text) {
    if (FILE* f = std::fopen(name.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/dev/shm/fuzz_ini_XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    folder = pattern;
    std::atexit([] { std::filesystem::remove_all(folder); });
    errSetLogFolder(folder.c_str());
    setFileSyncEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string section, key, text;
    splitInput({reinterpret_cast<const char*>(data), size}, section, key, text);

    // In memory: scans over both readings of the bytes, then the edits.
    for (bool wide : {false, true}) {
        const IniText t = IniText::of(text, wide);
        if (auto found = iniFindSection(t, section)) iniFindKey(t, found->body, key);
        iniFindKey(t, 0, key);
    }
    std::string edited = text;
    iniEditSet(edited, section, key, "value");
    edited = text;
    iniEditDeleteSection(edited, section);

    // Through the file cache, as the game reads and writes.
    const std::string file = folder + "/f.ini";
    writeFile(file, text);
    iniRelease();
    iniGetString(file.c_str(), section.c_str(), key.c_str());
    iniGetInt(file.c_str(), section.c_str(), key.c_str());
    iniGetFloat(file.c_str(), section.c_str(), key.c_str());
    iniGetText(file.c_str(), section.c_str(), key.c_str());
    iniTranslate(file.c_str(), key.c_str());
    char names[512];
    iniSectionNames(file.c_str(), names, sizeof names);
    iniSetString(file.c_str(), section.c_str(), key.c_str(), text.substr(0, 40).c_str());
    iniDeleteSection(file.c_str(), section.c_str());
    iniRelease();
    return 0;
}
