/*
 * Describes trainings and what the staff have learnt, using one table, kSkills, that ties each
 * changeable staff value to its owner, its captions, its unit and where its episode start comes
 * from. Every public function walks that table in order. TrainingEffects compares the value now
 * with the value plus the training's amount, LearntSkills compares each value with its episode
 * start, and SetStartSkills writes those starts back. ConfirmationLines must get the progress from
 * before the purchase, since its effect lines add the amounts to those values.
 */
#include "game/upgrades/training_board.h"

#include <cstdio>
#include <cstdlib>

#include "files/ini.h"
#include "game/progress/staff_start.h"
#include "ui/marked_text.h"

namespace {

// Unit picks the format in change: seconds as milliseconds shown in tenths of a second, speeds as
// a percent change, money as plain numbers.
enum class Unit { kSpeed, kSeconds, kMoney };

// A staff value a training can change: whose it is, how it reads and where it lives.
struct sSkill {
    Staff staff;
    const char* effect; // caption of the effect line
    const char* name;   // the skill's name in the "learnt" list
    Unit unit;
    // value and amount are member pointers, so one entry reads its skill from any cProgress and
    // its step from any sTrainingAmounts.
    int32_t cProgress::*value;
    int32_t sTrainingAmounts::*amount;
    const char* baseKey; // the episode's starting speed in the staff balance file
};

// The order matters: TrainingEffects lists its lines in this order, and TrainingStaff returns the
// staff of the first entry with a nonzero amount.
constexpr sSkill kSkills[] = {
    {Staff::kMaid, "#SCHOOL_EFFECT_MAID_SPEED", "#SCHOOL_SKILL_MAID_SPEED", Unit::kSpeed,
     &cProgress::maidSpeed, &sTrainingAmounts::MaidSpeed, "maid_base_speed"},
    {Staff::kMaid, "#SCHOOL_EFFECT_CLEANING", "#SCHOOL_SKILL_CLEANING", Unit::kSeconds,
     &cProgress::cleanTime, &sTrainingAmounts::WatercleanSpeed, nullptr},
    {Staff::kMaid, "#SCHOOL_EFFECT_WATERING", "#SCHOOL_SKILL_WATERING", Unit::kSeconds,
     &cProgress::wateringTime, &sTrainingAmounts::WateringcanSpeed, nullptr},
    {Staff::kMirra, "#SCHOOL_EFFECT_MIRRA_SPEED", "#SCHOOL_SKILL_MIRRA_SPEED", Unit::kSpeed,
     &cProgress::MirraSpeed, &sTrainingAmounts::MirraSpeed, "mirra_base_speed"},
    {Staff::kDoorman, "#SCHOOL_EFFECT_DOORMAN_SPEED", "#SCHOOL_SKILL_DOORMAN_SPEED", Unit::kSpeed,
     &cProgress::doormanSpeed, &sTrainingAmounts::DoormanSpeed, "doorman_base_speed"},
    {Staff::kDoorman, "#SCHOOL_EFFECT_REPAIR", "#SCHOOL_SKILL_REPAIR", Unit::kSeconds,
     &cProgress::repairTime, &sTrainingAmounts::RepairSpeed, nullptr},
    {Staff::kDoorman, "#SCHOOL_EFFECT_PHOTO", "#SCHOOL_SKILL_PHOTO", Unit::kMoney,
     &cProgress::photoPrice, &sTrainingAmounts::PhotoPrice, nullptr},
};

std::string text(const char* key) {
    return uiNarrow(iniTranslate(kTranslationFile, key));
}

std::string seconds(int32_t ms) {
    char s[32];
    std::snprintf(s, sizeof s, "%.1f s", static_cast<double>(ms) / 1000.0);
    return s;
}

// "4.0 s -> 3.4 s", "+20% faster" (speeds are compared with the value now), "20 -> 25".
std::string change(Unit unit, int32_t now, int32_t after) {
    switch (unit) {
    case Unit::kSeconds:
        return seconds(now) + " -> " + seconds(after);
    case Unit::kSpeed: {
        // Integer division truncates toward zero: now 20 and after 23 give 15, so "+15%"; after 17
        // gives -15, which carries its own sign, so no "+" is added. A value now of zero or less
        // reads as "+0%" rather than dividing by it.
        const int32_t percent = now > 0 ? (after - now) * 100 / now : 0;
        return (percent >= 0 ? "+" : "") + std::to_string(percent) + "%";
    }
    // Money falls through to the plain "now -> after" form below the switch.
    case Unit::kMoney:
        break;
    }
    return std::to_string(now) + " -> " + std::to_string(after);
}

int32_t episodeStart(const sSkill& s) {
    // With a base key the start is read from the balance file's "base" section; otherwise seconds
    // skills start at kNewEpisodeStaffTime and money skills at 0.
    if (s.baseKey) return iniGetInt(kPersonalUpgradeFile, "base", s.baseKey);
    return s.unit == Unit::kSeconds ? kNewEpisodeStaffTime : 0;
}

} // namespace

std::vector<std::string> TrainingEffects(const cProgress& progress,
                                         const sTrainingAmounts& amounts) {
    std::vector<std::string> lines;
    for (const sSkill& s : kSkills) {
        const int32_t amount = amounts.*s.amount;
        // A skill the training leaves unchanged gets no line, so amounts that are all zero give an
        // empty list.
        if (amount == 0) continue;
        const int32_t now = progress.*s.value;
        lines.push_back(text(s.effect) + " " + change(s.unit, now, now + amount));
    }
    return lines;
}

std::vector<std::string> LearntSkills(const cProgress& progress, Staff staff) {
    std::vector<std::string> names;
    for (const sSkill& s : kSkills)
        if (s.staff == staff && progress.*s.value != episodeStart(s)) names.push_back(text(s.name));
    return names;
}

std::vector<std::string> SkillNames(Staff staff) {
    std::vector<std::string> names;
    for (const sSkill& s : kSkills)
        if (s.staff == staff) names.push_back(text(s.name));
    return names;
}

Staff TrainingStaff(const sTrainingAmounts& amounts) {
    for (const sSkill& s : kSkills)
        if (amounts.*s.amount != 0) return s.staff;
    // When no amount is nonzero, the maid is returned.
    return Staff::kMaid;
}

void SetStartSkills(cProgress& progress) {
    for (const sSkill& s : kSkills)
        progress.*s.value = episodeStart(s);
}

std::vector<std::string> ConfirmationLines(const std::string& about, const cProgress& before,
                                           const sTrainingAmounts& amounts) {
    // The header line comes first and the effect lines follow; the effects add the amounts to
    // before's values.
    std::vector<std::string> lines{text("#SCHOOL_LEARNT_NOW") + " " + about + "!"};
    for (std::string& effect : TrainingEffects(before, amounts))
        lines.push_back(std::move(effect));
    return lines;
}
