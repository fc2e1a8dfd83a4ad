/*
 * Turns a text script of "STEP VERB ARGS" lines into platform messages, each tagged with the logic
 * step at which it is to be delivered. Each line drops everything after '#', reads a step number
 * and a verb, and then either types the rest of the line ("text") or passes the remaining words to
 * the handler the kVerbs table names for the verb. One line may yield several messages, such as a
 * press, a typed character and a release. The result is stably sorted by step.
 * appFormatScriptEvent writes a message in the numeric form the "msg" verb reads.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "base/text.h"

namespace {

struct NamedKey {
    const char* name;
    uint32_t code;
};
// Names are matched without regard to case, and several aliases share one code.
constexpr NamedKey kKeys[] = {
    {"enter", kVkEnter},       {"return", kVkEnter},  {"escape", kVkEscape},
    {"esc", kVkEscape},        {"left", kVkLeft},     {"up", kVkUp},
    {"right", kVkRight},       {"down", kVkDown},     {"home", kVkHome},
    {"end", kVkEnd},           {"delete", kVkDelete}, {"backspace", kVkBackspace},
    {"tab", kVkTab},           {"space", kVkSpace},   {"alt", kVkAlt},
    {"shift", kVkShift},       {"ctrl", kVkControl},  {"pageup", kVkPageUp},
    {"pagedown", kVkPageDown}, {"insert", kVkInsert},
};

// Base 0 accepts "0x1F" as hex and "010" as octal; the whole word must be consumed, so "12a"
// fails.
bool parseNumber(const std::string& word, long* out) {
    if (word.empty()) return false;
    char* end = nullptr;
    *out = std::strtol(word.c_str(), &end, 0);
    return end && *end == 0;
}

// Order: named keys, then F1 to F24 ("f5" gives kVkF1 + 4), then a single letter or digit as its
// upper-case code ("a" gives 'A'), then any number from 1 to 255. A lone "f" is the letter; "F0"
// fails.
bool parseKey(const std::string& word, uint32_t* code) {
    for (const NamedKey& k : kKeys)
        if (asciiEqualNoCase(k.name, word.c_str())) return (*code = k.code), true;
    if ((word[0] == 'F' || word[0] == 'f') && word.size() > 1) {
        long n;
        if (parseNumber(word.substr(1), &n) && n >= 1 && n <= 24) {
            *code = kVkF1 + static_cast<uint32_t>(n - 1);
            return true;
        }
    }
    if (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0]))) {
        *code = static_cast<uint32_t>(static_cast<unsigned char>(asciiUpper(word[0])));
        return true;
    }
    long n;
    if (parseNumber(word, &n) && n > 0 && n < 256) return (*code = static_cast<uint32_t>(n)), true;
    return false;
}

// Only these keys add a Char message; letters and digits are typed with the "text" verb.
bool typesCharacter(uint32_t code) {
    return code == kVkBackspace || code == kVkTab || code == kVkEnter || code == kVkEscape;
}

struct Button {
    PlatMsg down, up;
    uint32_t flag;
};
// 1 is left, 2 right and 4 middle; any other number, 3 included, fails.
bool parseButton(long b, Button* out) {
    switch (b) {
    case 1:
        *out = {PlatMsg::LButtonDown, PlatMsg::LButtonUp, kMkLButton};
        return true;
    case 2:
        *out = {PlatMsg::RButtonDown, PlatMsg::RButtonUp, kMkRButton};
        return true;
    case 4:
        *out = {PlatMsg::MButtonDown, PlatMsg::MButtonUp, kMkMButton};
        return true;
    default:
        return false;
    }
}

using Args = std::vector<std::string>;
using Messages = std::vector<PlatMessage>;

// Argument i as a number, or `fallback` when the line has fewer arguments.
bool numberArg(const Args& args, size_t i, long fallback, long* v) {
    // A missing argument takes the fallback, while a present word that is not a number fails.
    if (i >= args.size()) return (*v = fallback), true;
    return parseNumber(args[i], v);
}

// "key", "down" and "up" with a key name: a press, its typed character, a release.
bool keyEvent(const std::string& verb, const Args& args, Messages* out) {
    uint32_t code;
    if (args.size() != 1 || !parseKey(args[0], &code)) return false;
    // "key" sends all three messages, "down" only the press and its character, "up" only the
    // release.
    if (verb != "up") out->push_back({PlatMsg::KeyDown, code, 1});
    if (verb != "up" && typesCharacter(code)) out->push_back({PlatMsg::Char, code, 1});
    if (verb != "down") out->push_back({PlatMsg::KeyUp, code, static_cast<int32_t>(0xC0000001u)});
    return true;
}

bool altEnterEvent(const std::string&, const Args& args, Messages* out) {
    if (!args.empty()) return false;
    // Sent as system key messages with the Alt bit, and takes no arguments.
    out->push_back({PlatMsg::SysKeyDown, kVkEnter, 1 | kKeyAltBit});
    out->push_back({PlatMsg::SysKeyUp, kVkEnter, static_cast<int32_t>(0xE0000001u)});
    return true;
}

// "click", "press" and "release" at x y, with the left button unless a third number
// names another.
bool buttonEvent(const std::string& verb, const Args& args, Messages* out) {
    // Example: "click 100 200" gives a left button down carrying kMkLButton, then a left button up
    // carrying 0, both at the packed point (100, 200).
    long x, y, b;
    Button button;
    if (args.size() < 2 || args.size() > 3 || !numberArg(args, 0, 0, &x) ||
        !numberArg(args, 1, 0, &y) || !numberArg(args, 2, 1, &b) || !parseButton(b, &button))
        return false;
    const int32_t p = packPoint(static_cast<int>(x), static_cast<int>(y));
    if (verb != "release") out->push_back({button.down, button.flag, p});
    if (verb != "press") out->push_back({button.up, 0, p});
    return true;
}

bool moveEvent(const std::string&, const Args& args, Messages* out) {
    // The optional third number is passed through as the move's button flags, 0 when left out.
    long x, y, flags;
    if (args.size() < 2 || args.size() > 3 || !numberArg(args, 0, 0, &x) ||
        !numberArg(args, 1, 0, &y) || !numberArg(args, 2, 0, &flags))
        return false;
    out->push_back({PlatMsg::MouseMove, static_cast<uint32_t>(flags),
                    packPoint(static_cast<int>(x), static_cast<int>(y))});
    return true;
}

bool closeEvent(const std::string&, const Args& args, Messages* out) {
    // The message is pushed even with arguments, but the line then fails and appParseScript drops
    // the line's messages.
    out->push_back({PlatMsg::Close, 0, 0});
    return args.empty();
}

// "msg kind first second": any message the platform layer sends, as numbers.
bool rawEvent(const std::string&, const Args& args, Messages* out) {
    long kind, first, second;
    // The kind must be a number from 1 up to PlatMsg::MouseWheel's value.
    if (args.size() != 3 || !numberArg(args, 0, 0, &kind) || !numberArg(args, 1, 0, &first) ||
        !numberArg(args, 2, 0, &second) || kind <= 0 ||
        kind > static_cast<long>(PlatMsg::MouseWheel))
        return false;
    out->push_back(
        {static_cast<PlatMsg>(kind), static_cast<uint32_t>(first), static_cast<int32_t>(second)});
    return true;
}

// Parses one line's event (after the step) into messages; false on a bad line.
bool parseEvent(const std::string& verb, std::istringstream& in, Messages* out) {
    using Parser = bool (*)(const std::string&, const Args&, Messages*);
    // Several verbs share one handler, which tells them apart by the verb it is given.
    static const std::pair<const char*, Parser> kVerbs[] = {
        {"key", keyEvent},        {"down", keyEvent},
        {"up", keyEvent},         {"alt-enter", altEnterEvent},
        {"click", buttonEvent},   {"press", buttonEvent},
        {"release", buttonEvent}, {"move", moveEvent},
        {"close", closeEvent},    {"msg", rawEvent}};
    Args args;
    // All remaining words are collected first, so each handler checks the argument count itself.
    for (std::string a; in >> a;)
        args.push_back(a);
    for (const auto& [name, parse] : kVerbs)
        if (verb == name) return parse(verb, args, out);
    return false;
}

} // namespace

bool appParseScript(std::string_view text, std::vector<ScriptEvent>* out, std::string* error) {
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // '#' ends any line, text lines included, so "text" cannot type it.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string stepWord, verb;
        // Blank and comment-only lines are still counted, so error numbers match the file's lines.
        if (!(in >> stepWord)) continue; // blank line
        long step;
        // The step must be a non-negative number (the same bases as above) followed by a verb.
        bool ok = parseNumber(stepWord, &step) && step >= 0 && static_cast<bool>(in >> verb);
        std::vector<PlatMessage> messages;
        if (ok && verb == "text") {
            // The rest of the line after one blank, byte by byte.
            std::string rest;
            std::getline(in, rest);
            // Only one blank is dropped: "5 text  hi" types a space, then 'h' and 'i', all at step
            // 5.
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            for (unsigned char c : rest)
                messages.push_back({PlatMsg::Char, c, 1});
        } else if (ok) {
            ok = parseEvent(verb, in, &messages);
        }
        // Events from earlier lines stay in out, unsorted, when a later line fails.
        if (!ok) {
            if (error)
                *error = "script line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        for (const PlatMessage& m : messages)
            out->push_back({static_cast<uint64_t>(step), m});
    }
    // Stable: events of one step keep the order of their lines.
    std::stable_sort(out->begin(), out->end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.step < b.step; });
    return true;
}

std::string appFormatScriptEvent(uint64_t step, const PlatMessage& m) {
    return std::to_string(step) + " msg " + std::to_string(static_cast<int>(m.kind)) + " " +
           std::to_string(m.first) + " " + std::to_string(m.second);
}
