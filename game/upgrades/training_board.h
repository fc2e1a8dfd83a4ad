#pragma once
// What the school's blackboard says: for a training, what it changes and by how much
// (the staff member's value now and after it), and what the staff member has
// already learnt in this episode.
#include <string>
#include <vector>

#include "game/progress/progress.h"
#include "game/upgrades/purchase.h"

// One line per staff value the training changes, e.g. "Cleaning a room: 4.0 s -> 3.4 s"
// or "The maid walks: 20% faster"; the captions come from the translation table.
std::vector<std::string> TrainingEffects(const cProgress& progress,
                                         const sTrainingAmounts& amounts);

// The names of the staff member's skills whose values differ from an episode's start
// (every episode starts the staff afresh), in the translation table's words.
std::vector<std::string> LearntSkills(const cProgress& progress, Staff staff);

// The names of all of the staff member's skills: the longest "learnt" list there is.
std::vector<std::string> SkillNames(Staff staff);

// The staff member whose values the training changes (the maid's when it changes none).
Staff TrainingStaff(const sTrainingAmounts& amounts);

// Sets every staff value a training can change to what an episode starts with.
void SetStartSkills(cProgress& progress);

// What the board says right after a purchase: "Learnt: <about>!" and the effect lines,
// computed from the values before the purchase.
std::vector<std::string> ConfirmationLines(const std::string& about, const cProgress& before,
                                           const sTrainingAmounts& amounts);
