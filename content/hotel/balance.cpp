// The balance numbers: data/balance.ini (one section per episode) and the staff's base
// speeds in data/balance_personal_upgrade.ini.
//
// How the numbers play out (episode 1): 6 guests a day, each checks in and makes up to
// 3 wishes, so about 24 paid services of about 15 on average; the goal asks for 55 % of
// what a perfect day pays (about 190), the expert goal for 85 % (about 300). Ten working
// days at about 250 reach the episode's score of 2500. Upgrades bring more guests (their
// popularity), so later days pay more; later episodes pay more per service, are more
// demanding (shorter patience and delays) and ask for higher episode scores.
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
    {6, 3, 14000, 9000, 46000, 55, 85, 5, 60, 2, "0.06", 10, -8, -5, 30, 20000, 2500, 60000, 15000},
    {7, 4, 12500, 8500, 42000, 57, 87, 5, 55, 2, "0.07", 12, -9, -6, 35, 18000, 4800, 55000, 14000},
    {8, 4, 11500, 8000, 40000, 58, 88, 5, 50, 2, "0.08", 12, -10, -6, 40, 17000, 7200, 50000,
     13000},
    {9, 5, 10500, 7500, 38000, 60, 90, 6, 45, 2, "0.08", 14, -10, -7, 45, 16000, 10000, 45000,
     12000},
};

// Price and patience (ms) of each object a guest can wish for or sit on, per episode.
struct ObjectBalance {
    const char* name;
    int price[4];
    int wait[4];
};

constexpr ObjectBalance kObjects[] = {
    {"reception", {20, 26, 32, 40}, {22000, 20000, 19000, 18000}},
    {"reception_u", {26, 32, 40, 48}, {26000, 24000, 22000, 21000}},
    {"coffee", {12, 15, 18, 22}, {20000, 18000, 17000, 16000}},
    {"coffee_u", {18, 21, 25, 30}, {24000, 22000, 20000, 19000}},
    {"news", {8, 10, 12, 15}, {18000, 17000, 16000, 15000}},
    {"news_u", {12, 14, 17, 20}, {22000, 20000, 19000, 18000}},
    {"phone", {10, 12, 15, 18}, {18000, 17000, 16000, 15000}},
    {"phone_u", {14, 17, 20, 24}, {22000, 20000, 19000, 18000}},
    {"kitchen", {20, 24, 28, 34}, {22000, 21000, 20000, 19000}},
    {"kitchen_u", {26, 30, 35, 42}, {26000, 24000, 23000, 22000}},
    {"table_for_eat", {4, 5, 6, 8}, {6000, 6000, 5000, 5000}},
    {"table_for_eat_u", {7, 8, 9, 11}, {9000, 9000, 8000, 8000}},
    {"armchair_left", {3, 4, 5, 6}, {6000, 6000, 5000, 5000}},
    {"armchair_right", {3, 4, 5, 6}, {6000, 6000, 5000, 5000}},
    {"armchair_left_u", {6, 7, 8, 10}, {9000, 9000, 8000, 8000}},
    {"armchair_right_u", {6, 7, 8, 10}, {9000, 9000, 8000, 8000}},
    {"vacuum_cleaner", {10, 12, 14, 17}, {24000, 22000, 21000, 20000}},
    {"vacuum_cleaner_u", {14, 16, 18, 21}, {28000, 26000, 24000, 23000}},
    {"dry_clean", {14, 16, 19, 22}, {26000, 24000, 22000, 21000}},
    {"dry_clean_u", {18, 20, 23, 27}, {30000, 28000, 26000, 25000}},
    {"pillow", {9, 11, 13, 16}, {22000, 21000, 20000, 19000}},
    {"pillow_u", {12, 14, 16, 19}, {26000, 24000, 23000, 22000}},
    {"knight", {15, 18, 21, 25}, {22000, 21000, 20000, 19000}},
    {"knight_u", {20, 23, 27, 31}, {26000, 25000, 24000, 23000}},
    {"shopwindow", {22, 26, 30, 35}, {26000, 25000, 24000, 23000}},
    {"suitcase", {8, 10, 12, 14}, {24000, 22000, 21000, 20000}},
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
