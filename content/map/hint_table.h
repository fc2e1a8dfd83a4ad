#pragma once
// The loading screen's hints: the translation key of each text and the pictures drawn
// for it. Hints 1..10 take their texts from the shared text table, the rest are added
// by the map's own step.
#include <cstddef>
#include <string>

namespace content::map {

std::size_t HintCount();
// The episodes whose hotel the hint fits ("1": the beach only); null: every hotel.
const char* HintEpisodes(std::size_t i);
// "#HINT_<i + 1>"
std::string HintKey(std::size_t i);

} // namespace content::map
