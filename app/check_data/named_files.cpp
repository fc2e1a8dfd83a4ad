// The files the pack's own tables name, and the tables the game opens by fixed names.
//
// The screens load their pictures by the file names their INI files hold (sprite
// sections' "name", control states, layouts), so every INI file of the pack is read as
// a loader reads it and every value naming a data file is checked: a picture must
// decode (and a mask beside it must fit it), a sound or font file must be there and
// not empty. A 24-bit TGA picture without its mask is drawn with colour-key holes only,
// which for a picture meant to have soft edges shows as a box: a warning.
//
// The INI files themselves, and a few pictures, are opened by the names their loaders
// declare; each INI file must be there and hold sections, each picture must decode.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"
#include "base/text.h"
#include "files/ini.h"
#include "files/res.h"
#include "game/level/interface.h"
#include "game/map/loading.h"
#include "game/map/map.h"
#include "game/progress/progress.h"
#include "game/tips/tip_window.h"
#include "game/upgrades/school.h"
#include "game/upgrades/shop.h"
#include "game/upgrades/training_offer.h"
#include "gfx/ini_sprite.h"

namespace {

namespace fs = std::filesystem;

// INI files the game opens by the names its loaders declare.
const char* const kLoaderTables[] = {
    kSpritesIni, kInterfaceIni,    kInterfaceMenuIni,    kLoadingFile,
    kMapFile,    kBalanceFile,     kPersonalUpgradeFile, kTipsIni,
    kSchoolFile, kShopSpritesFile, kShopMenuFile,        kSchoolUpgradesFile,
};

bool endsWith(const std::string& lower, const char* tail) {
    const std::string t(tail);
    return lower.size() > t.size() && lower.compare(lower.size() - t.size(), t.size(), t) == 0;
}

bool isPicture(const std::string& lower) {
    return endsWith(lower, ".tga") || endsWith(lower, ".tgaz") || endsWith(lower, ".jpg");
}

// A value that names a data file: "data/..." with an extension the game reads.
bool namesDataFile(const std::string& lower) {
    if (lower.rfind("data/", 0) != 0) return false;
    for (const char* ext : {".tga", ".tgaz", ".jpg", ".wav", ".ogg", ".fh", ".ini"})
        if (endsWith(lower, ext)) return true;
    return false;
}

std::string trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const std::size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

struct NamedFile {
    std::string file;  // as the INI spells it
    std::string where; // "ini [section]" of its first mention
};

// Every data file named by a value of the INI file, in the order of its lines.
void collectNames(const std::string& iniName, const std::string& text,
                  std::vector<NamedFile>& out) {
    std::string section;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string value = trim(line.substr(eq + 1));
        std::replace(value.begin(), value.end(), '\\', '/');
        if (namesDataFile(asciiToLower(value)))
            out.push_back({value, iniName + " [" + section + "]"});
    }
}

void checkNamedFile(CheckReport& report, const NamedFile& n) {
    const std::string lower = asciiToLower(n.file);
    if (isPicture(lower)) {
        if (!dataFileExists(n.file)) {
            report.checked();
            report.error(n.file, "missing (named by " + n.where + ")");
            return;
        }
        checkSprite(report, n.file, MaskRule::Optional);
        return;
    }
    report.checked();
    ResBuffer bytes;
    if (resLoad(n.file.c_str(), bytes) == 0)
        report.error(n.file, "missing or empty (named by " + n.where + ")");
}

void checkNamedFiles(CheckReport& report) {
    for (const char* table : kLoaderTables) {
        report.checked();
        if (iniSectionList(table).empty())
            report.error(table, "missing, unreadable or without sections");
    }
    for (const char* picture : kSchoolPictures)
        checkNamedFile(report, {picture, "the school"});
    checkNamedFile(report, {kShopMarkerPicture, "the shop"});
    std::error_code ec;
    std::vector<fs::path> inis;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator("data", ec)) {
        if (!endsWith(asciiToLower(e.path().string()), ".ini")) continue;
        if (e.is_regular_file(ec))
            inis.push_back(e.path().lexically_normal());
        else // the game reads nothing from it: every key in it is lost
            report.error(e.path().lexically_normal().generic_string(),
                         "not a plain file (a folder, pipe or device)");
    }
    std::sort(inis.begin(), inis.end());
    std::vector<NamedFile> named;
    for (const fs::path& ini : inis) {
        std::ifstream in(ini, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        if (text.rfind("\xFE\xFF", 0) == 0 || text.rfind(std::string("\0\0\xFE\xFF", 4), 0) == 0 ||
            text.rfind(std::string("\xFF\xFE\0\0", 4), 0) == 0)
            report.error(ini.generic_string(),
                         "UTF-16 big-endian or UTF-32 text, which the game does not read");
        // The reader takes a last line without its line end as it stands, so a file cut
        // inside a line loses a key or keeps a shortened value without a word.
        if (!text.empty() && text.back() != '\n')
            report.warning(ini.generic_string(),
                           "its last line has no line end: the file may be cut short");
        collectNames(ini.generic_string(), text, named);
    }
    std::set<std::string> seen; // each file once, at its first mention
    for (const NamedFile& n : named)
        if (seen.insert(asciiToLower(n.file)).second) checkNamedFile(report, n);
}

} // namespace

HOTEL_DATA_CHECK("named_files", checkNamedFiles);
