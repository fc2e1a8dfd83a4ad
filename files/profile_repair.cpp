#include "files/profile_repair.h"

#include <vector>

#include "files/ini_edit.h"
#include "files/ini_scan.h"

namespace {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end;
        if (start < text.size() && text[start] == '\r') ++start;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

bool hasControlBytes(std::string_view line) {
    for (char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t') || b == 0x7F) return true;
    }
    return false;
}

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace

SalvagedText salvageProfile(std::string_view bytes) {
    SalvagedText result;
    if (bytes.empty()) {
        result.damaged = true;
        return result;
    }
    std::vector<std::string_view> lines = splitLines(bytes);
    if (bytes.back() != '\n' && bytes.back() != '\r') {
        lines.pop_back(); // the write stopped inside this line
        result.damaged = true;
    }
    bool sectionKnown = true; // lines before any header belong to no section: harmless
    std::string kept;
    for (std::string_view line : lines) {
        if (hasControlBytes(line)) {
            result.damaged = true;
            continue;
        }
        std::string_view start = trimLeft(line);
        if (!start.empty() && start.front() == '[') {
            sectionKnown = start.find(']') != std::string_view::npos;
            if (!sectionKnown) {
                result.damaged = true;
                continue;
            }
        } else if (!sectionKnown) {
            continue;
        }
        kept += line;
        kept += "\r\n";
    }
    result.text = result.damaged ? std::move(kept) : std::string(bytes);
    return result;
}

void mergeMissingKeys(std::string& primary, std::string_view secondary) {
    std::string section;
    bool inSection = false;
    for (std::string_view line : splitLines(secondary)) {
        std::string_view start = trimLeft(line);
        if (!start.empty() && start.front() == '[') {
            std::size_t close = start.find(']');
            inSection = close != std::string_view::npos;
            if (inSection) section.assign(start.substr(1, close - 1));
            continue;
        }
        std::size_t equals = start.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        const std::string key(trimRight(start.substr(0, equals)));
        if (key.empty()) continue;
        const IniText have = IniText::of(primary, false);
        auto found = iniFindSection(have, section);
        if (found && iniFindKey(have, found->body, key)) continue;
        // The value as a lookup in `secondary` reads it: after every '=', space and tab.
        std::string_view value = start.substr(equals);
        while (!value.empty() &&
               (value.front() == '=' || value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        iniEditSet(primary, section, key, value);
    }
}
