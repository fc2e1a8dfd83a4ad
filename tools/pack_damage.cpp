// hotel-pack-damage SOURCE DEST SEED
//
// Makes DEST a copy of the content pack in SOURCE (the folder with game.ini and
// data/) with exactly one fault, chosen by SEED: a data file deleted, truncated or
// replaced by junk, or in an INI file a key deleted, a number set to 0, -1 or a huge
// value, or a section emptied. The same seed always gives the same fault. The copy
// shares the untouched files with SOURCE through hard links (a changed file is
// written anew, never through a link), so a pack costs almost no disk space.
//
// Prints one line: SEED, the fault's kind, the file (relative to DEST) and, for INI
// faults, the section and the key, separated by tabs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct sFault {
    std::string kind, file, section, key;
};

// The generator's raw numbers are the same on every platform; the library's
// distributions are not, so picks are made by remainder.
class cPick {
public:
    explicit cPick(uint32_t seed) : rng_(seed) {}
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(rng_() % n); }

private:
    std::mt19937 rng_;
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces a file that may be a hard link into SOURCE: the link goes, a new file comes.
bool writeNew(const fs::path& p, const std::string& bytes) {
    std::error_code ec;
    fs::remove(p, ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool isIni(const std::string& rel) {
    return rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".ini") == 0;
}

std::vector<std::string> dataFiles(const fs::path& pack) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(pack / "data"))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), pack).generic_string());
    std::sort(files.begin(), files.end()); // the walk's order is the file system's
    return files;
}

// One INI line as the fault maker sees it.
struct sIniLine {
    std::string text;
    std::string section; // the section it lies in ("" before the first)
    std::string key;     // "" for headers, comments and blank lines
    std::string value;
    bool header = false;
};

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<sIniLine> splitIni(const std::string& bytes) {
    std::vector<sIniLine> lines;
    std::istringstream in(bytes);
    std::string text, section;
    while (std::getline(in, text)) {
        sIniLine l;
        l.text = text;
        const std::string t = trim(text);
        if (!t.empty() && t.front() == '[' && t.find(']') != std::string::npos) {
            section = t.substr(1, t.find(']') - 1);
            l.header = true;
        } else if (const size_t eq = t.find('='); eq != std::string::npos && t[0] != ';') {
            l.key = trim(t.substr(0, eq));
            l.value = trim(t.substr(eq + 1));
        }
        l.section = section;
        lines.push_back(l);
    }
    return lines;
}

std::string joinIni(const std::vector<sIniLine>& lines) {
    std::string out;
    for (const sIniLine& l : lines)
        out += l.text + "\n";
    return out;
}

bool isNumber(const std::string& v) {
    if (v.empty()) return false;
    char* end = nullptr;
    std::strtod(v.c_str(), &end);
    return end && *end == '\0';
}

// The INI faults: a key deleted, a number changed, a section emptied. False when the
// file has nothing of the kind (the caller then falls back to a file fault).
bool damageIni(const fs::path& file, size_t kind, cPick& pick, sFault& f) {
    std::vector<sIniLine> lines = splitIni(readAll(file));
    std::vector<size_t> candidates;
    for (size_t i = 0; i < lines.size(); ++i) {
        const sIniLine& l = lines[i];
        if ((kind == 0 && !l.key.empty()) || (kind == 1 && !l.key.empty() && isNumber(l.value)) ||
            (kind == 2 && l.header))
            candidates.push_back(i);
    }
    if (candidates.empty()) return false;
    const size_t at = candidates[pick.Below(candidates.size())];
    f.section = lines[at].section;
    f.key = lines[at].key;
    if (kind == 0) {
        f.kind = "key-deleted";
        lines.erase(lines.begin() + static_cast<long>(at));
    } else if (kind == 1) {
        static const char* const kOdd[] = {"0", "-1", "2147483647", "-2147483648", "99999999"};
        const char* odd = kOdd[pick.Below(std::size(kOdd))];
        f.kind = std::string("number-") + odd;
        lines[at].text = lines[at].key + "=" + odd;
    } else {
        f.kind = "section-emptied";
        // The key lines from the header up to the next header go.
        size_t end = at + 1;
        while (end < lines.size() && !lines[end].header)
            ++end;
        std::vector<sIniLine> kept(lines.begin(), lines.begin() + static_cast<long>(at) + 1);
        for (size_t i = at + 1; i < end; ++i)
            if (lines[i].key.empty()) kept.push_back(lines[i]);
        kept.insert(kept.end(), lines.begin() + static_cast<long>(end), lines.end());
        lines = kept;
    }
    return writeNew(file, joinIni(lines));
}

// The file faults: deleted, truncated, replaced by junk.
bool damageFile(const fs::path& file, size_t kind, cPick& pick, sFault& f) {
    if (kind == 0) {
        f.kind = "file-deleted";
        std::error_code ec;
        return fs::remove(file, ec);
    }
    std::string bytes = readAll(file);
    if (kind == 1) {
        f.kind = "file-truncated";
        bytes.resize(bytes.empty() ? 0 : pick.Below(bytes.size()));
        return writeNew(file, bytes);
    }
    f.kind = "file-junk";
    std::string junk(std::max<size_t>(1, pick.Below(bytes.size() + 64)), '\0');
    for (char& c : junk)
        c = static_cast<char>(pick.Below(256));
    return writeNew(file, junk);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: hotel-pack-damage SOURCE DEST SEED\n");
        return 2;
    }
    const fs::path source = argv[1], dest = argv[2];
    const uint32_t seed = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
    if (!fs::exists(source / "game.ini") || !fs::is_directory(source / "data")) {
        std::fprintf(stderr, "hotel-pack-damage: %s holds no pack\n", argv[1]);
        return 2;
    }
    std::error_code ec;
    fs::remove_all(dest, ec);
    if (dest.has_parent_path()) fs::create_directories(dest.parent_path(), ec);
    fs::copy(source, dest, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
    if (ec) { // another file system: a plain copy
        fs::remove_all(dest, ec);
        fs::copy(source, dest, fs::copy_options::recursive, ec);
    }
    if (ec) {
        std::fprintf(stderr, "hotel-pack-damage: cannot copy the pack: %s\n", ec.message().c_str());
        return 1;
    }
    fs::remove(dest / "gerr.log", ec); // a log left in SOURCE is no part of the pack

    cPick pick(seed);
    const std::vector<std::string> files = dataFiles(dest);
    std::vector<std::string> inis;
    std::copy_if(files.begin(), files.end(), std::back_inserter(inis), isIni);
    if (files.empty()) return 1;
    // Half the faults go into the INI files, which say what everything else is.
    sFault f;
    bool done = false;
    if (pick.Below(2) == 0 && !inis.empty()) {
        f.file = inis[pick.Below(inis.size())];
        done = damageIni(dest / f.file, pick.Below(3), pick, f);
    }
    if (!done) {
        f.file = files[pick.Below(files.size())];
        f.section.clear();
        f.key.clear();
        done = damageFile(dest / f.file, pick.Below(3), pick, f);
    }
    if (!done) {
        std::fprintf(stderr, "hotel-pack-damage: %s could not be changed\n", f.file.c_str());
        return 1;
    }
    std::printf("%u\t%s\t%s\t%s\t%s\n", seed, f.kind.c_str(), f.file.c_str(), f.section.c_str(),
                f.key.c_str());
    return 0;
}
