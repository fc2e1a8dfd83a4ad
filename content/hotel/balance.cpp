// The balance numbers: data/balance.ini (one section per episode) and the staff's base
// speeds in data/balance_personal_upgrade.ini.
//
// How the numbers play out: a guest's patience for a wish is short (the object's wait
// time plus one or two seconds), so a slow or careless player loses wishes, and only
// quick service (within the first quarter of the patience) fills the mood bar, whose
// full bar pays 40 % of the goal at the end of the day. Upgrades bring more guests and
// more kinds of wishes (up to the episode's cap per guest), and past a third and two
// thirds of the episode's score the difficulty rule shortens patience and the delay
// between wishes: the first days of an episode are comfortable, the last ones tense.
// The goal sits between what a careless and an average player earn, the expert goal
// just below what a quick player earns; the episode scores ask for about nine days of
// an average player. scripts/balance measures all of this with the bot.
#include <string>

#include "content/core/core.h"

namespace content::hotel {
namespace {

struct EpisodeBalance {
    int startClients, maxActions, visitDelay, taskDelay, patience;
    int goalPercent, expertPercent, chairPercent, tipsRate, barPercent;
    const char* untipsRate;
    int leavePenalty, missTask, flowerDry, objectBroke, brokeInterval;
    int episodeScore, treeLife, treePenalty;
};

constexpr EpisodeBalance kEpisodes[4] = {
    {8, 2, 14000, 6000, 2000, 60, 120, 5, 75, 4, "0.06", 10, -8, -5, 30, 20000, 3300, 60000, 15000},
    {9, 3, 10000, 7000, 1500, 72, 114, 5, 75, 4, "0.07", 12, -9, -6, 35, 18000, 6200, 55000, 14000},
    {10, 3, 10000, 7000, 1000, 68, 102, 5, 75, 4, "0.08", 12, -10, -6, 40, 17000, 9400, 50000,
     13000},
    {11, 4, 10000, 7000, 1000, 55, 79, 6, 75, 4, "0.08", 14, -10, -7, 45, 16000, 13000, 45000,
     12000},
};

// Price and patience (ms) of each object a guest can wish for or sit on, per episode.
struct ObjectBalance {
    const char* name;
    int price[4];
    int wait[4];
};

constexpr ObjectBalance kObjects[] = {
    {"reception", {20, 26, 32, 40}, {24000, 23000, 22500, 22000}},
    {"reception_u", {26, 32, 40, 48}, {27000, 26000, 25500, 25000}},
    {"coffee", {12, 15, 18, 22}, {22000, 21000, 20500, 20000}},
    {"coffee_u", {18, 21, 25, 30}, {25000, 24000, 23500, 23000}},
    {"news", {8, 10, 12, 15}, {21000, 20000, 19500, 19000}},
    {"news_u", {12, 14, 17, 20}, {24000, 23000, 22500, 22000}},
    {"phone", {10, 12, 15, 18}, {21000, 20000, 19500, 19000}},
    {"phone_u", {14, 17, 20, 24}, {24000, 23000, 22500, 22000}},
    {"kitchen", {20, 24, 28, 34}, {25000, 24000, 23500, 23000}},
    {"kitchen_u", {26, 30, 35, 42}, {28000, 27000, 26500, 26000}},
    {"table_for_eat", {4, 5, 6, 8}, {6000, 6000, 5000, 5000}},
    {"table_for_eat_u", {7, 8, 9, 11}, {9000, 9000, 8000, 8000}},
    {"armchair_left", {3, 4, 5, 6}, {6000, 6000, 5000, 5000}},
    {"armchair_right", {3, 4, 5, 6}, {6000, 6000, 5000, 5000}},
    {"armchair_left_u", {6, 7, 8, 10}, {9000, 9000, 8000, 8000}},
    {"armchair_right_u", {6, 7, 8, 10}, {9000, 9000, 8000, 8000}},
    {"vacuum_cleaner", {10, 12, 14, 17}, {26000, 25000, 24500, 24000}},
    {"vacuum_cleaner_u", {14, 16, 18, 21}, {29000, 28000, 27500, 27000}},
    {"dry_clean", {14, 16, 19, 22}, {27000, 26000, 25500, 25000}},
    {"dry_clean_u", {18, 20, 23, 27}, {31000, 30000, 29500, 29000}},
    {"pillow", {9, 11, 13, 16}, {25000, 24000, 23500, 23000}},
    {"pillow_u", {12, 14, 16, 19}, {28000, 27000, 26500, 26000}},
    {"knight", {15, 18, 21, 25}, {25000, 24000, 23500, 23000}},
    {"knight_u", {20, 23, 27, 31}, {29000, 28000, 27500, 27000}},
    {"shopwindow", {22, 26, 30, 35}, {29000, 28000, 27500, 27000}},
    {"suitcase", {8, 10, 12, 14}, {26000, 25000, 24500, 24000}},
    {"lamp_1", {0, 0, 0, 0}, {20000, 20000, 20000, 20000}},
    {"lamp_2", {0, 0, 0, 0}, {20000, 20000, 20000, 20000}},
    {"umbrella_1", {0, 0, 0, 0}, {16000, 16000, 16000, 16000}},
    {"umbrella_2", {0, 0, 0, 0}, {16000, 16000, 16000, 16000}},
    {"magazine", {0, 0, 0, 0}, {4000, 4000, 4000, 4000}},
};

void makeBalance(Pack& pack) {
    const char* file = "data/balance.ini";
    for (int e = 0; e < 4; ++e) {
        const EpisodeBalance& b = kEpisodes[e];
        const std::string s = std::to_string(e + 1);
        auto put = [&](const char* key, const std::string& v) { pack.addIni(file, s, key, v); };
        auto num = [&](const char* key, int v) { put(key, std::to_string(v)); };
        num("start_client_count", b.startClients);
        num("client_maximum_action_count", b.maxActions);
        num("next_client_visit_delay", b.visitDelay);
        num("next_client_task_delay", b.taskDelay);
        num("average_whait_time", b.patience);
        num("goal_percent", b.goalPercent);
        num("expert_percent", b.expertPercent);
        num("additional_chair_percent", b.chairPercent);
        num("Tips_per_task_rate", b.tipsRate);
        put("untips_per_task_rate", b.untipsRate);
        num("BarFullPricePercent", b.barPercent);
        num("client_leave_tips_penalty", b.leavePenalty);
        num("client_miss_task", b.missTask);
        num("flower_dry", b.flowerDry);
        num("object_broke", b.objectBroke);
        num("broke_interval", b.brokeInterval);
        num("epizode_score", b.episodeScore);
        num("tree_life_time", b.treeLife);
        num("tree_penalty_time", b.treePenalty);
        for (const ObjectBalance& o : kObjects) {
            num(("price_" + std::string(o.name)).c_str(), o.price[e]);
            num(("whait_time_" + std::string(o.name)).c_str(), o.wait[e]);
        }
    }
    const char* staff = "data/balance_personal_upgrade.ini";
    pack.addIni(staff, "base", "mirra_base_speed", "200");
    pack.addIni(staff, "base", "maid_base_speed", "180");
    pack.addIni(staff, "base", "doorman_base_speed", "180");
}

} // namespace

HOTEL_CONTENT_STEP("hotel/balance", makeBalance);

} // namespace content::hotel
