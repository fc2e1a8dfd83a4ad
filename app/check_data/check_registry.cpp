#include "app/check_data/check_registry.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "app/check_data/check_data.h"
#include "files/ini.h"
#include "files/res.h"

namespace {
std::vector<DataCheck>& table() {
    static std::vector<DataCheck> checks;
    return checks;
}
} // namespace

void CheckReport::error(std::string_view file, std::string_view what) {
    ++errors_;
    lines_.push_back("error: " + std::string(file) + ": " + std::string(what));
}

void CheckReport::warning(std::string_view file, std::string_view what) {
    ++warnings_;
    lines_.push_back("warning: " + std::string(file) + ": " + std::string(what));
}

bool registerDataCheck(const char* name, DataCheckFn fn) {
    table().push_back({name, fn});
    return true;
}

std::vector<DataCheck> registeredDataChecks() {
    std::vector<DataCheck> checks = table();
    std::sort(checks.begin(), checks.end(),
              [](const DataCheck& a, const DataCheck& b) { return a.name < b.name; });
    return checks;
}

CheckReport checkDataReport(const char* dataDir) {
    CheckReport report;
    std::error_code ec;
    const std::filesystem::path previous = std::filesystem::current_path(ec);
    std::filesystem::current_path(dataDir ? dataDir : ".", ec);
    if (ec) {
        report.error(dataDir ? dataDir : ".", "cannot enter the data folder");
        return report;
    }
    // Start from a clean cache: the pack may have changed since the last look.
    iniRelease();
    resClearPathCache();
    for (const DataCheck& c : registeredDataChecks())
        c.fn(report);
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
    return report.errors() == 0 ? 0 : 1;
}
