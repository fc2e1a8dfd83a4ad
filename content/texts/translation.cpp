// data/translation.ini: the texts stand before any section header, where the engine
// looks them up.
#include "content/texts/translation.h"

#include "content/core/core.h"
#include <string>

namespace content {
namespace {

void makeTranslation(Pack& pack) {
    for (const TextEntry& t : gameTexts())
        pack.addIni("data/translation.ini", "", t.key, toLatin1(t.text));
}

} // namespace
} // namespace content

HOTEL_CONTENT_STEP("texts/translation", content::makeTranslation);

namespace content {
namespace {

// The score table a first run starts with: ten invented hoteliers, best first, from
// about what a quick player's whole game scores down to a slow player's.
void makeDefaultScores(Pack& pack) {
    for (int i = 1; i <= 10; ++i) {
        const std::string n = std::to_string(i);
        pack.addIni("data/scores.ini", "default", "name_" + n, "#SCORES_NAME_" + n);
        pack.addIni("data/scores.ini", "default", "score_" + n,
                    std::to_string(45000 - (i - 1) * 2500));
    }
}

} // namespace
} // namespace content

HOTEL_CONTENT_STEP("texts/default_scores", content::makeDefaultScores);
