#pragma once
// IniBuilder: INI text the engine's reader understands.
//
// The reader has no comment syntax and no quoting: a line that is not "key=value" is
// skipped, the value runs to the end of the line (trailing blanks included), and the
// first matching section and key win. Lines end in CR LF like the files the engine
// writes itself. Text is 8-bit (Latin-1): pass Latin-1 bytes, not UTF-8.
#include <string>
#include <string_view>

namespace content {

class IniBuilder {
public:
    // "[name]"; a blank line separates it from the previous section.
    IniBuilder& section(std::string_view name);
    IniBuilder& key(std::string_view name, std::string_view value);
    IniBuilder& key(std::string_view name, const char* value) {
        return key(name, std::string_view(value));
    }
    IniBuilder& key(std::string_view name, const std::string& value) {
        return key(name, std::string_view(value));
    }
    IniBuilder& key(std::string_view name, int value);
    // Decimal with up to 4 significant decimals, no trailing zeros ("0.5", "2").
    IniBuilder& key(std::string_view name, double value);
    // "; text" (ignored by the reader; for people reading the file).
    IniBuilder& comment(std::string_view text);
    IniBuilder& blank();
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// UTF-8 source text to Latin-1 bytes (characters outside Latin-1 become '?').
std::string toLatin1(std::string_view utf8);

} // namespace content
