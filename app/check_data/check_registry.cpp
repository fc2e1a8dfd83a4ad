/*
 * Holds the registry of checks and the report they write to, and runs them. Each HOTEL_DATA_CHECK
 * adds an entry during static initialisation. checkDataReport enters the pack folder, clears the
 * ini and path caches, and runs every check with the first listed language. It then reruns only
 * the per-language checks for each further language, with messages labelled by that language's
 * code. Afterwards it resets the caches and the folder, and runCheckData prints the lines and a
 * summary and turns the error count into the exit code.
 */
#include "app/check_data/check_registry.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "app/check_data/check_data.h"
#include "files/ini.h"
#include "files/language.h"
#include "files/res.h"

namespace {
std::vector<DataCheck>& table() {
    // A function-local static, so registrations from other files' static initialisers find the
    // vector built whatever the initialisation order.
    static std::vector<DataCheck> checks;
    return checks;
}
} // namespace

std::string CheckReport::where(std::string_view file) const {
    // E.g. "data/x.ini" with language "de" becomes "data/x.ini (de)".
    return language_.empty() ? std::string(file) : std::string(file) + " (" + language_ + ")";
}

void CheckReport::error(std::string_view file, std::string_view what) {
    ++errors_;
    lines_.push_back("error: " + where(file) + ": " + std::string(what));
}

void CheckReport::warning(std::string_view file, std::string_view what) {
    ++warnings_;
    lines_.push_back("warning: " + where(file) + ": " + std::string(what));
}

bool registerDataCheck(const char* name, DataCheckFn fn, bool perLanguage) {
    table().push_back({name, fn, perLanguage});
    return true;
}

std::vector<DataCheck> registeredDataChecks() {
    std::vector<DataCheck> checks = table();
    // Sorting by name makes the run order independent of link order: "characters", "file_names",
    // "fonts", "game_ini".
    std::sort(checks.begin(), checks.end(),
              [](const DataCheck& a, const DataCheck& b) { return a.name < b.name; });
    return checks;
}

CheckReport checkDataReport(const char* dataDir) {
    CheckReport report;
    std::error_code ec;
    const std::filesystem::path previous = std::filesystem::current_path(ec);
    std::filesystem::current_path(dataDir ? dataDir : ".", ec);
    // When the folder cannot be entered there is one error and no check runs.
    if (ec) {
        report.error(dataDir ? dataDir : ".", "cannot enter the data folder");
        return report;
    }
    // Start from a clean cache: the pack may have changed since the last look.
    iniRelease();
    resClearPathCache();
    const std::vector<DataCheck> checks = registeredDataChecks();
    const std::vector<Language> languages = languageList();
    if (!languages.empty()) iniSetTranslationFile(languages.front().file.c_str());
    for (const DataCheck& c : checks)
        c.fn(report);
    // Starts at 1 because the first language was covered by the full pass.
    for (std::size_t l = 1; l < languages.size(); ++l) {
        iniSetTranslationFile(languages[l].file.c_str());
        report.setLanguage(languages[l].code);
        for (const DataCheck& c : checks)
            if (c.perLanguage) c.fn(report);
    }
    report.setLanguage("");
    iniSetTranslationFile(nullptr);
    iniRelease();
    resClearPathCache();
    std::filesystem::current_path(previous, ec);
    return report;
}

int runCheckData(const char* dataDir) {
    const CheckReport report = checkDataReport(dataDir);
    for (const std::string& line : report.lines())
        std::printf("%s\n", line.c_str());
    std::printf("check-data: %d files checked, %d errors, %d warnings\n", report.filesChecked(),
                report.errors(), report.warnings());
    // Warnings alone never fail the run.
    return report.errors() == 0 ? 0 : 1;
}
