/*
 * Judges whether the bytes of a saved profile can be taken as a whole profile, and builds the
 * bytes to write for a profile's text. prfJudge drops a leading UTF-8 mark and lets salvageProfile
 * decide whether every line is readable. When the first line is present, unframe removes it and
 * the end line. Finally playerProblem checks the current player's keys, reading them through
 * valueOf and wholeNumber. unframe takes off what prfFramed puts around the text, and a verdict
 * keeps its text only when it is whole.
 */
#include "files/profile_check.h"

#include <charconv>

#include "files/ini_scan.h"
#include "files/profile.h"
#include "files/profile_repair.h"

namespace {

std::string_view firstLine(std::string_view text) {
    // With no line break the whole text is the first line; for ";a\r\nb" the result is ";a".
    return text.substr(0, text.find_first_of("\r\n"));
}

// The text without its first line and without its end line; false when the end line
// is not the last line.
bool unframe(std::string_view bytes, std::string* text) {
    // Skipping the breaks after the first line and the trailing ones makes the end line the last
    // line, so blank lines after it are tolerated.
    std::string_view rest = bytes.substr(firstLine(bytes).size());
    while (!rest.empty() && (rest.front() == '\r' || rest.front() == '\n'))
        rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n'))
        rest.remove_suffix(1);
    const std::size_t lastStart = rest.find_last_of("\r\n");
    const std::string_view last =
        lastStart == std::string_view::npos ? rest : rest.substr(lastStart + 1);
    // The match must be exact: an end line with trailing spaces, or text after it, fails.
    if (last != kPrfEndLine) return false;
    // The text keeps its own final break. For "F\r\nA=1\r\nE\r\n", rest is "A=1\r\nE", last is "E"
    // and the text is "A=1\r\n".
    text->assign(rest.substr(0, rest.size() - last.size()));
    return true;
}

std::optional<std::string> valueOf(const std::string& text, std::string_view section,
                                   std::string_view key) {
    const IniText t = IniText::of(text, false);
    const auto found = iniFindSection(t, section);
    if (!found) return std::nullopt;
    const auto start = iniFindKey(t, found->body, key);
    if (!start) return std::nullopt;
    // The value runs from where the key's value starts to its line end. Trailing blanks are
    // trimmed so "5  " still parses.
    std::string value = text.substr(*start, iniLineEnd(t, *start) - *start);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.pop_back();
    return value;
}

// An integer written as the profile writes it: an optional '-' and digits only.
std::optional<int32_t> wholeNumber(const std::string& value) {
    int32_t n = 0;
    const char* end = value.data() + value.size();
    // from_chars accepts a leading '-' but no '+' or blanks. Checking stop rejects "12x", and a
    // value outside int32 gives an error.
    const auto [stop, error] = std::from_chars(value.data(), end, n);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return n;
}

// Empty when the current player (if any) holds every required key in range.
std::string playerProblem(const std::string& text, const std::vector<PrfRequiredKey>& required) {
    // A missing main_player and an empty one both mean that no player is chosen.
    const std::string player = valueOf(text, kPrfWindowSection, "main_player").value_or("");
    if (player.empty()) return {}; // no player chosen yet
    const IniText t = IniText::of(text, false);
    if (!iniFindSection(t, player)) return "the current player \"" + player + "\" has no section";
    for (const PrfRequiredKey& r : required) {
        // For group "stats" and key "lives" the key looked up is "stats_lives"; both range ends
        // are allowed.
        const std::string key = r.group + "_" + r.key;
        const auto value = valueOf(text, player, key);
        const auto n = value ? wholeNumber(*value) : std::nullopt;
        if (!n || *n < r.minimum || *n > r.maximum)
            return "the current player \"" + player + "\" has no valid " + key;
    }
    return {};
}

} // namespace

std::string prfFramed(std::string_view text) {
    std::string bytes(kPrfFirstLine);
    bytes += "\r\n";
    bytes += text;
    // bytes is never empty here. The check only adds a break when the text lacks one: "A=1"
    // becomes first line, "A=1\r\n", then the end line.
    if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    bytes += kPrfEndLine;
    bytes += "\r\n";
    return bytes;
}

PrfVerdict prfJudge(std::string_view bytes, const std::vector<PrfRequiredKey>& required) {
    PrfVerdict verdict;
    if (bytes.substr(0, kIniUtf8Mark.size()) == kIniUtf8Mark)
        bytes.remove_prefix(kIniUtf8Mark.size());
    const SalvagedText lines = salvageProfile(bytes);
    if (lines.damaged) {
        // salvageProfile marks empty input as damaged, so emptiness is told apart here. A file
        // holding only the UTF-8 mark ends up empty too.
        verdict.why = bytes.empty() ? "it is empty" : "it holds unreadable or cut lines";
        return verdict;
    }
    if (firstLine(bytes) == kPrfFirstLine) {
        if (!unframe(bytes, &verdict.text)) {
            verdict.why = "its end line is missing (the file was cut short)";
            return verdict;
        }
    } else {
        // Files without the first line are taken as they are and judged by their keys alone.
        verdict.text.assign(bytes);
    }
    verdict.why = playerProblem(verdict.text, required);
    verdict.whole = verdict.why.empty();
    // Clearing keeps a rejected profile's text from being used by callers.
    if (!verdict.whole) verdict.text.clear();
    return verdict;
}
