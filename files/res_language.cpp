// A language's own pictures. Words drawn into a picture (a day's result, the farewell
// page) cannot come from the translation table, so a language may give its own version
// of any picture under data/: its folder mirrors data/, and a picture found there is
// read in place of the common one, which every other language keeps.
#include <string>

#include "base/text.h"
#include "files/res.h"

namespace {

std::string& languageFolder() {
    static std::string folder;
    return folder;
}

constexpr std::string_view kDataFolder = "data/";

} // namespace

void resSetLanguageFolder(std::string_view folder) {
    std::string f(folder);
    for (char& c : f)
        if (c == '\\') c = '/';
    while (!f.empty() && f.back() == '/')
        f.pop_back();
    languageFolder() = f;
}

std::string resLanguageFile(const char* name) {
    if (!name) return {};
    std::string path = name;
    if (languageFolder().empty() || path.size() <= kDataFolder.size()) return path;
    for (char& c : path)
        if (c == '\\') c = '/';
    if (asciiCompareNoCase(path.c_str(), kDataFolder.data(), kDataFolder.size()) != 0) return name;
    std::string own = languageFolder() + "/" + path.substr(kDataFolder.size());
    if (resProblem(own.c_str()) == nullptr) return own; // an empty file counts as none
    return name;
}
