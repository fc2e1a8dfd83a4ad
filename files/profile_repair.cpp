/*
 * Splits a profile's bytes into lines and keeps those that can be read back, marking the result
 * damaged whenever something is dropped or the input is empty. splitLines treats "\r\n", a lone
 * "\r" and a lone "\n" each as one break. hasControlBytes and trimLeft serve the per-line tests in
 * salvageProfile. Undamaged input comes back as its own bytes, and damaged input as the kept lines
 * joined with "\r\n".
 */
#include "files/profile_repair.h"

#include <vector>

namespace {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end;
        // "\r\n" is consumed as one break, and a final break yields no trailing empty line:
        // "a\r\nb\n" gives {"a","b"}.
        if (start < text.size() && text[start] == '\r') ++start;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

bool hasControlBytes(std::string_view line) {
    for (char c : line) {
        const auto b = static_cast<unsigned char>(c);
        // Tab is allowed. Bytes of 0x80 and above pass, so UTF-8 text survives.
        if ((b < 0x20 && b != '\t') || b == 0x7F) return true;
    }
    return false;
}

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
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
    // bytes is non-empty and lacks a final break, so the last element is exactly the cut line.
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
            // A later header that closes makes sectionKnown true again, so the lines under it are
            // kept.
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
    // The joined lines are used only when something was dropped, so an undamaged file is not
    // rewritten with different breaks.
    result.text = result.damaged ? std::move(kept) : std::string(bytes);
    return result;
}
