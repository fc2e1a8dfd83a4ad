#pragma once
// The validator's checks. Each check file registers one check from a static initialiser:
//
//     static void checkFonts(CheckReport& report) { ... }
//     HOTEL_DATA_CHECK("fonts", checkFonts);
//
// Checks run in name order with the current folder set to the pack (so data paths are
// the engine's own relative paths). They report through CheckReport.
//
// A check of the texts (they fit their places, the fonts draw them) registers with
// HOTEL_TEXT_CHECK instead: it runs once more for every further language the pack
// lists, with that language current, and its messages name the language.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CheckReport {
public:
    // A problem that makes the pack unusable or wrong: counted, the run fails.
    void error(std::string_view file, std::string_view what);
    // Worth a look, but the engine copes.
    void warning(std::string_view file, std::string_view what);
    // Files checked (for the summary line).
    void checked(int files = 1) { checked_ += files; }
    // The language the messages from now on are about ("" for the pack's own).
    void setLanguage(std::string code) { language_ = std::move(code); }

    int errors() const { return errors_; }
    int warnings() const { return warnings_; }
    int filesChecked() const { return checked_; }
    // Every message, in the order reported ("error: file: what").
    const std::vector<std::string>& lines() const { return lines_; }

private:
    int errors_ = 0;
    int warnings_ = 0;
    int checked_ = 0;
    std::string language_;
    std::vector<std::string> lines_;
    std::string where(std::string_view file) const;
};

using DataCheckFn = void (*)(CheckReport&);
bool registerDataCheck(const char* name, DataCheckFn fn, bool perLanguage = false);

struct DataCheck {
    std::string name;
    DataCheckFn fn;
    bool perLanguage = false;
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
#define HOTEL_TEXT_CHECK(name, fn)                                                                 \
    namespace {                                                                                    \
    [[maybe_unused]] const bool                                                                    \
        HOTEL_DATA_CHECK_CAT(hotelDataCheck_, __LINE__) = registerDataCheck(name, fn, true);       \
    }
