/*
 * Edits 8-bit INI text in place by finding positions with the ini_scan functions and splicing
 * lines in or out; every line it adds ends in CRLF.
 */
#include "files/ini_edit.h"

#include "files/ini_scan.h"

namespace {

std::string_view firstLine(std::string_view value) {
    std::size_t end = value.find_first_of("\r\n");
    return end == std::string_view::npos ? value : value.substr(0, end);
}

bool endsWithLineBreak(const std::string& text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

std::optional<IniSection> findOrAppendSection(std::string& text, std::string_view section) {
    if (auto found = iniFindSection(IniText::of(text, false), section)) return found;
    if (!text.empty() && !endsWithLineBreak(text)) text += "\r\n";
    text += '[';
    text += section;
    text += "]\r\n";
    // Searched again after appending so that the returned header and body positions refer to the
    // grown text.
    return iniFindSection(IniText::of(text, false), section);
}

} // namespace

bool iniEditSet(std::string& text, std::string_view section, std::string_view key,
                std::string_view value) {
    if (iniIsWide(text)) return false;
    const auto found = findOrAppendSection(text, section);
    if (!found) return false;
    value = firstLine(value);
    // Built only after findOrAppendSection, since appending may reallocate the string this view
    // points into.
    const IniText t = IniText::of(text, false);
    if (auto start = iniFindKey(t, found->body, key)) {
        const std::size_t end = iniNextLine(t, *start);
        std::string line(value);
        line += "\r\n";
        text.replace(*start, end - *start, line);
        return true;
    }
    std::string line(key);
    line += '=';
    line += value;
    line += "\r\n";
    // body is just after ']', so this is the first non-blank position after the header's line, and
    // the new key becomes the section's first line.
    std::size_t at = iniNextLine(t, found->body);
    if (at == text.size() && !endsWithLineBreak(text)) {
        text += "\r\n"; // a header on the last line, without its line break
        at = text.size();
    }
    text.insert(at, line);
    return true;
}

bool iniEditDeleteSection(std::string& text, std::string_view section) {
    if (iniIsWide(text)) return false;
    const IniText t = IniText::of(text, false);
    const auto found = iniFindSection(t, section);
    if (!found) return false;
    std::size_t end = found->body;
    // A do-while so the scan always moves off the header's own line first; for example
    // "[a]\r\nx=1\r\n[b]" erases "[a]\r\nx=1\r\n" and keeps "[b]".
    do {
        end = iniNextLine(t, end);
    } while (end < t.length && t.at(end) != '[');
    text.erase(found->header, end - found->header);
    return true;
}
