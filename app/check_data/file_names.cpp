// The pack's file and folder names: no two names in one folder differ only by letter
// case. The engine asks for names without regard to case (an exact spelling wins), so two
// such files are ambiguous, and two such folders would be merged by a case-insensitive
// file system: both are errors.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "app/check_data/check_registry.h"
#include "base/text.h"

namespace {

namespace fs = std::filesystem;

// Reports the names of one folder that another name of it matches without regard to
// case, then looks into its subfolders.
void checkFolder(CheckReport& report, const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        entries.push_back(e);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path() < b.path(); });
    std::map<std::string, std::string> seen; // folded name -> the first name
    for (const fs::directory_entry& e : entries) {
        const std::string name = e.path().lexically_normal().generic_string();
        const auto [it, fresh] = seen.emplace(asciiToLower(e.path().filename().string()), name);
        if (!fresh) report.error(name, "differs only by letter case from " + it->second);
        if (e.is_directory(ec) && !e.is_symlink(ec)) checkFolder(report, e.path());
    }
    report.checked();
}

void checkNameCase(CheckReport& report) {
    checkFolder(report, "data");
}

} // namespace

HOTEL_DATA_CHECK("file_names", checkNameCase);
