#pragma once
// The validator's checks. Each check file registers one check from a static initialiser:
//
//     static void checkFonts(CheckReport& report) { ... }
//     HOTEL_DATA_CHECK("fonts", checkFonts);
//
// Checks run in name order with the current folder set to the pack (so data paths are
// the engine's own relative paths). They report through CheckReport.
#include <string>
#include <string_view>
#include <vector>

class CheckReport {
public:
    // A problem that makes the pack unusable or wrong: counted, the run fails.
    void error(std::string_view file, std::string_view what);
    // Worth a look, but the engine copes.
    void warning(std::string_view file, std::string_view what);
    // Files checked (for the summary line).
    void checked(int files = 1) { checked_ += files; }

    int errors() const { return errors_; }
    int warnings() const { return warnings_; }
    int filesChecked() const { return checked_; }
    // Every message, in the order reported ("error: file: what").
    const std::vector<std::string>& lines() const { return lines_; }

private:
    int errors_ = 0;
    int warnings_ = 0;
    int checked_ = 0;
    std::vector<std::string> lines_;
};

using DataCheckFn = void (*)(CheckReport&);
bool registerDataCheck(const char* name, DataCheckFn fn);

struct DataCheck {
    std::string name;
    DataCheckFn fn;
};
std::vector<DataCheck> registeredDataChecks();

// Runs every check on the pack in dataDir (restoring the current folder after) and
// returns the report; runCheckData prints it.
CheckReport checkDataReport(const char* dataDir);

#define HOTEL_DATA_CHECK_CAT2(a, b) a##b
#define HOTEL_DATA_CHECK_CAT(a, b) HOTEL_DATA_CHECK_CAT2(a, b)
#define HOTEL_DATA_CHECK(name, fn)                                                                 \
    namespace {                                                                                    \
    [[maybe_unused]] const bool HOTEL_DATA_CHECK_CAT(hotelDataCheck_,                              \
                                                     __LINE__) = registerDataCheck(name, fn);      \
    }
