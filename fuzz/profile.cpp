// Profile loading on arbitrary bytes: the input is split into profile.ini and its
// backup (at the position the first byte picks). Both are judged in memory, then the
// store loads both files from a private folder and reads and writes a player.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files/atomic_file.h"
#include "files/log.h"
#include "files/profile.h"
#include "files/profile_check.h"
#include "files/profile_repair.h"

namespace {

std::string folder;

void writeFile(const std::string& name, const std::string& bytes) {
    if (FILE* f = std::fopen(name.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/dev/shm/fuzz_profile_XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    folder = pattern;
    errSetLogFolder(folder.c_str());
    setFileSyncEnabled(false);
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = size ? data[0] % (size + 1) : 0;
    const std::string main = input.substr(0, cut);
    const std::string backup = input.substr(cut);

    // In memory, as the store judges each file before taking it.
    const std::vector<PrfRequiredKey> required = {{"main", "level", 1, 4}};
    for (const std::string* bytes : {&main, &backup}) {
        const PrfVerdict verdict = prfJudge(*bytes, required);
        if (verdict.whole && verdict.text.size() > bytes->size()) std::abort();
        salvageProfile(*bytes);
    }

    // Through the store, as the game loads it.
    const std::string dir = folder + "/p";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    writeFile(dir + "/profile.ini", main);
    writeFile(dir + "/profile.ini.bak", backup);
    prfInitAt(dir.c_str());
    char name[64] = "";
    prfName(1, name, sizeof name);
    prfSelect(name[0] ? name : "p");
    int32_t level = 0;
    float volume = 0;
    char text[32];
    prfGetInt("main", "level", &level, -1048575, 1048575, 0);
    prfGetFloat("snd", "volume", &volume, 0, 1, 1);
    prfGetString("main", "owned", text, sizeof text);
    prfCount();
    prfSetInt("main", "level", level + 1);
    prfReset();
    return 0;
}
