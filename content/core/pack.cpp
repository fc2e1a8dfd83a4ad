/*
 * Writes a run's files under the root while several worker threads share it, with a mutex guarding
 * the bookkeeping. Direct writes are checked case-insensitively for duplicates and counted. Shared
 * INI keys are kept with the index of the step that added them and a per-step sequence number.
 * writeSharedFiles sorts them by step index, then sequence, so the output is the same whatever the
 * thread timing. It has to run after every step has finished, and it writes the files through
 * write, so they are counted and listed like any other file.
 */
#include "content/core/pack.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "content/core/ini_builder.h"

namespace content {
namespace {
// These are per thread, so each worker numbers its own step's keys; setCurrentStep resets the
// sequence to 0 at each step start.
thread_local int tCurrentStep = 0;
thread_local int tSeq = 0;

// Only ASCII letters are folded; paths, file names, sections and keys are compared through it.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}
} // namespace

void Pack::setCurrentStep(int index) {
    tCurrentStep = index;
    tSeq = 0;
}

Pack::Pack(std::filesystem::path root, Gallery* gallery)
    : root_(std::move(root)), gallery_(gallery) {}

bool Pack::write(std::string_view path, const Bytes& bytes) {
    {
        std::lock_guard lock(mutex_);
        // The path is reserved before the disk write, so "Data/A.tga" after "data/a.tga" is
        // refused even if the first write then failed.
        if (!written_.insert(lower(path)).second) {
            errors_.push_back("written twice: " + std::string(path));
            return false;
        }
        paths_.emplace_back(path);
    }
    // An error from create_directories is ignored here; a failed open then shows as a failed
    // stream.
    const std::filesystem::path full = root_ / std::filesystem::path(std::string(path));
    std::error_code ec;
    std::filesystem::create_directories(full.parent_path(), ec);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        error("cannot write " + full.string());
        return false;
    }
    // The counters grow only for files that reached disk.
    ++files_;
    bytes_ += bytes.size();
    return true;
}

bool Pack::writeText(std::string_view path, std::string_view text) {
    return write(path, Bytes(text.begin(), text.end()));
}

void Pack::addIni(std::string_view file, std::string_view section, std::string_view key,
                  std::string_view value) {
    std::lock_guard lock(mutex_);
    // emplace keeps the first spelling, so a later "DATA/x.ini" still writes as the first one was
    // spelt.
    sharedSpelling_.emplace(lower(file), file);
    shared_[lower(file)].push_back(
        {tCurrentStep, tSeq++, std::string(section), std::string(key), std::string(value)});
}

void Pack::sortKeys(std::vector<SharedKey>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const SharedKey& a, const SharedKey& b) {
        // Entries from one step never share a sequence number, so the order is total.
        return a.step != b.step ? a.step < b.step : a.seq < b.seq;
    });
}

std::vector<std::pair<std::string, std::string>> Pack::sharedKeys(std::string_view file,
                                                                  std::string_view section) const {
    std::vector<SharedKey> keys;
    {
        std::lock_guard lock(mutex_);
        // The keys are copied under the lock and sorted outside it, leaving the shared list in
        // insertion order.
        if (auto it = shared_.find(lower(file)); it != shared_.end()) keys = it->second;
    }
    sortKeys(keys);
    std::vector<std::pair<std::string, std::string>> out;
    std::set<std::string> seen;
    const std::string sec = lower(section);
    for (const SharedKey& k : keys)
        if (lower(k.section) == sec && seen.insert(lower(k.key)).second)
            out.emplace_back(k.key, k.value);
    return out;
}

void Pack::writeSharedFiles() {
    std::map<std::string, std::vector<SharedKey>> files;
    std::map<std::string, std::string> spelling;
    {
        std::lock_guard lock(mutex_);
        // Working on copies lets the steps' lists stay untouched and keeps the lock short.
        files = shared_;
        spelling = sharedSpelling_;
    }
    for (auto& [file, keys] : files) {
        sortKeys(keys);
        // Sections in order of first appearance; the section-less keys first.
        std::vector<std::string> order;
        std::map<std::string, std::vector<const SharedKey*>> bySection;
        std::map<std::string, std::string> seen; // "section\nkey" -> value
        for (const SharedKey& k : keys) {
            const std::string sec = lower(k.section);
            const std::string id = sec + "\n" + lower(k.key);
            // A repeated key with the same value is dropped silently; a different value is
            // reported and the first still wins.
            if (auto it = seen.find(id); it != seen.end()) {
                if (it->second != k.value)
                    error(file + ": [" + k.section + "] " + k.key + " given twice");
                continue;
            }
            seen.emplace(id, k.value);
            if (!bySection.count(sec)) order.push_back(sec);
            bySection[sec].push_back(&k);
        }
        // The stable partition keeps first-appearance order: sections b, "" and a come out as "",
        // b, a, so the section-less keys open the file.
        std::stable_partition(order.begin(), order.end(),
                              [](const std::string& s) { return s.empty(); });
        IniBuilder ini;
        for (const std::string& sec : order) {
            const auto& list = bySection[sec];
            // The header uses the spelling of the section as the first key in it gave it.
            if (!sec.empty()) ini.section(list.front()->section);
            for (const SharedKey* k : list)
                ini.key(k->key, k->value);
        }
        // A shared file that a step also wrote directly fails here as "written twice".
        writeText(spelling[file], ini.text());
    }
}

void Pack::error(std::string message) {
    std::lock_guard lock(mutex_);
    errors_.push_back(std::move(message));
}

std::vector<std::string> Pack::writtenPaths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

std::vector<std::string> Pack::errors() const {
    std::lock_guard lock(mutex_);
    return errors_;
}

} // namespace content
