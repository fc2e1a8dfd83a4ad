// The English texts of the game. Keep them short where the screen is narrow: interface
// captions hold at most 19 characters (with the number after them), falling messages
// fit one line of the big font across the screen.
#include "content/texts/translation.h"

namespace content {
namespace {

constexpr TextEntry kTexts[] = {
    // Buttons shared by many pages.
    {"#MENU_OK", "OK"},
    {"#MENU_BACK", "Back"},
    {"#MENU_CREATE", "Create"},
    {"#MENU_DELETE", "Delete"},
    {"#MENU_YES", "Yes"},
    {"#MENU_NO", "No"},
    {"#MENU_NEXT", "Next"},
    {"#MENU_PREV", "Previous"},
    {"#MENU_CLOSE", "Close"},
    {"#MENU_CONTINUE", "Continue"},
    {"#MENU_RESTART", "Try again"},

    // Title page.
    {"#FIRST_MENU_LOADING", "Opening the doors..."},
    {"#FIRST_MENU_PRESS", "Click anywhere to begin"},

    // Main menu.
    {"#MENU_MAIN_START", "Play"},
    {"#MENU_MAIN_CONTINUE", "Back to work"},
    {"#MENU_MAIN_ABORT", "Leave the day"},
    {"#MENU_MAIN_OPTIONS", "Options"},
    {"#MENU_MAIN_SCORES", "Best hoteliers"},
    {"#MENU_MAIN_PLAYER", "Change player"},
    {"#MENU_MAIN_HELP", "How to play"},
    {"#MENU_MAIN_EXIT", "Quit"},
    {"#MAIN_MENU_WELCOME_TEXT", "Welcome back,"},

    // Yes/no dialogs.
    {"#DLG_ABORT", "Leave this working day? Today's earnings will be lost."},
    {"#DLG_EXIT", "Do you really want to close the inn and quit?"},
    {"#DLG_STAY", "Stay here"},
    {"#DLG_NEXT_EPISODE", "Move on"},
    {"#DLG_NEW_EPISODE_1", "This hotel runs like clockwork!"},
    {"#DLG_NEW_EPISODE_2", "Move on to the next hotel, or stay and polish your results here?"},

    // Player page.
    {"#PLAYER_TITLE", "Who is at the desk today?"},
    {"#PLAYER_ENTER_NAME", "Type your name:"},
    {"#PLAYER_NEW", "New player"},

    // Options page.
    {"#OPTIONS_TITLE", "Options"},
    {"#OPTIONS_SOUND", "Sound effects"},
    {"#OPTIONS_MUSIC", "Music"},
    {"#OPTIONS_WINDOWED", "Play in a window"},
    {"#OPTIONS_FULLSCREEN", "Play full screen"},
    {"#OPTIONS_TIPS_ON", "Show tips"},
    {"#OPTIONS_TIPS_OFF", "Hide tips"},

    // Score page and the names of the first score table.
    {"#SCORES_TITLE", "Best hoteliers"},
    {"#SCORES_RANK", "Rank"},
    {"#SCORES_NAME", "Name"},
    {"#SCORES_SCORE", "Score"},
    {"#SCORES_NAME_1", "Rosalind"},
    {"#SCORES_NAME_2", "Bartholomew"},
    {"#SCORES_NAME_3", "Juniper"},
    {"#SCORES_NAME_4", "Tobias"},
    {"#SCORES_NAME_5", "Marigold"},
    {"#SCORES_NAME_6", "Oskar"},
    {"#SCORES_NAME_7", "Penelope"},
    {"#SCORES_NAME_8", "Fitz"},
    {"#SCORES_NAME_9", "Clementine"},
    {"#SCORES_NAME_10", "Hugo"},

    // Help pages.
    {"#HELP_TITLE", "How to play"},
    {"#HELP_PAGE_1_TITLE", "Welcome to the Bellflower Inn"},
    {"#HELP_PAGE_1_TEXT",
     "You are Mirra, the heart of the inn.<Guests come in through the main door and wait at the "
     "reception.<Click a waiting guest, then the key board, to give them a room."},
    {"#HELP_PAGE_2_TITLE", "Wishes"},
    {"#HELP_PAGE_2_TEXT",
     "Every guest has wishes, shown in a little cloud.<Click the cloud to see what they want, then "
     "click the thing that fulfils it:<coffee, the newspaper, the telephone, a meal or an "
     "umbrella."},
    {"#HELP_PAGE_3_TITLE", "Patience"},
    {"#HELP_PAGE_3_TEXT",
     "Guests wait only so long. The ring around a cloud shows their patience.<Happy guests pay "
     "more "
     "and leave tips; grumpy ones walk out.<Serve several guests in a row for a bonus!"},
    {"#HELP_PAGE_4_TITLE", "Your staff"},
    {"#HELP_PAGE_4_TEXT",
     "Click the maid, then a room or a plant: she cleans, waters and lights the lamps.<Click the "
     "doorman, then a task: he carries luggage, takes photos, sells gifts and repairs what "
     "breaks."},
    {"#HELP_PAGE_5_TITLE", "Goals"},
    {"#HELP_PAGE_5_TEXT",
     "Each day has a money goal and a higher expert goal.<Between days, buy new furniture in the "
     "shop and train your staff at the school.<Reach the episode goal to open the next hotel."},

    // In-level interface.
    {"#INTERFACE_CLIENTS", "Guests"},
    {"#INTERFACE_CASH", "Cash"},
    {"#INTERFACE_GOAL", "Goal:"},
    {"#INTERFACE_EXPERT", "Expert:"},
    {"#INTERFACE_MENU", "Menu"},
    {"#INTERFACE_DAY", "Day"},
    {"#INTERFACE_MOOD", "Mood"},

    // Big falling messages and praise.
    {"#GAME_GET_READY", "Get ready!"},
    {"#GAME_GO", "Open the doors!"},
    {"#GAME_GOAL_COMPLETE", "Goal reached!"},
    {"#GAME_LEVEL_UP", "Expert hotelier!"},
    {"#GAME_YOU_LOSE", "Not quite enough..."},
    {"#GAME_GOOD", "Good!"},
    {"#GAME_EXCELLENT", "Excellent!"},
    {"#GAME_IMPRESSIVE", "Impressive!"},
    {"#GAME_INCREDIBLE", "Incredible!"},
    {"#GAME_DAY_OVER", "Closing time!"},
    {"#GAME_BONUS", "Mood bonus"},

    // Level end.
    {"#LEVELEND_GOAL", "Today's goal:"},
    {"#LEVELEND_EXPERT", "Expert goal:"},
    {"#LEVELEND_PROFIT", "Today's profit:"},
    {"#LEVELEND_GRAND_TOTAL", "Hotel savings:"},
    {"#LEVELEND_BANK_DEBT", "Episode goal:"},
    {"#LEVELEND_FAILED", "The guests were not happy enough today."},
    {"#LEVELEND_SUCCESS", "Well done! The guests loved it."},
    {"#LEVELEND_EXPERT_DONE", "Brilliant! A true expert!"},

    // Tips window.
    {"#TIPS_DO_NOT_SHOW_TIPS", "Don't show tips"},
    {"#TIP_1", "A guest is waiting at the reception!<Click the guest, then the key board,<to hand "
               "over a room key."},
    {"#TIP_2",
     "This guest would like a coffee.<Click the coffee machine<and Mirra will bring a cup."},
    {"#TIP_3", "Guests read the paper while they wait.<Click the newspaper stand."},
    {"#TIP_4", "The telephone is ringing for a guest.<Bring it over before they lose patience!"},
    {"#TIP_5", "Hungry guests sit at the table.<Fetch a meal from the kitchen."},
    {"#TIP_6", "The room needs cleaning.<Click the maid, then the room."},
    {"#TIP_7", "Something broke!<Click the doorman, then the broken object."},
    {"#TIP_8", "Suitcases are waiting by the door.<Send the doorman to carry them."},
    {"#TIP_9", "The plants are drooping.<The maid can water them."},
    {"#TIP_10", "It's getting dark.<The maid switches the lamps on."},
    {"#TIP_11", "A guest wants a souvenir photo.<Send the doorman with his camera."},
    {"#TIP_12", "The guest is leaving.<Collect the money at the reception!"},

    // Map.
    {"#MAP_PLAY", "Work"},
    {"#MAP_SHOP", "Shop"},
    {"#MAP_SCHOOL", "School"},
    {"#MAP_MENU", "Menu"},
    {"#MAP_DAY", "Day"},
    {"#MAP_LEVEL", "Day"},
    {"#MAP_TOTAL", "Savings"},
    {"#MAP_GOAL", "Goal"},
    {"#MAP_DEBT", "Episode goal"},
    {"#MAP_CLIENTS", "Guests"},
    {"#MAP_SCORE", "Score"},
    {"#MAP_CASH", "Cash"},
    {"#MAP_EPISODE_1", "The Village Guesthouse"},
    {"#MAP_EPISODE_2", "The Mountain Lodge"},
    {"#MAP_EPISODE_3", "The City Hotel"},
    {"#MAP_EPISODE_4", "The Seaside Palace"},

    // Loading screen and its hints.
    {"#LOADING_PRESS", "Click to start the day"},
    {"#LOADING_DAY", "Day"},
    {"#HINT_1", "Serve several guests in a row<to earn praise and a bonus."},
    {"#HINT_2", "Guests who wait too long leave<without paying. Watch the rings!"},
    {"#HINT_3", "A clean room earns a better price.<Keep the maid busy."},
    {"#HINT_4", "Plan ahead: click the next wish<while Mirra is still walking."},
    {"#HINT_5", "Broken things lose you money.<Send the doorman quickly."},
    {"#HINT_6", "New furniture from the shop<makes the guests happier."},
    {"#HINT_7", "Training at the school makes<your staff faster."},
    {"#HINT_8", "A happy hotel is a popular hotel:<more guests come the next day."},
    {"#HINT_9", "The expert goal needs a steady hand<and a little luck."},
    {"#HINT_10", "Souvenir photos and gifts<bring extra money."},

    // Shop.
    {"#SHOP_TITLE", "Furniture shop"},
    {"#SHOP_BUY", "Buy"},
    {"#SHOP_BACK", "Back"},
    {"#SHOP_PRICE", "Price:"},
    {"#SHOP_OWNED", "Already yours"},
    {"#SHOP_CASH", "Cash:"},
    {"#SHOP_CLIENTS", "Guests:"},
    {"#SHOP_POPULARITY", "Popularity:"},
    {"#SHOP_NEW", "New!"},
    {"#SHOP_ABOUT_reception", "A grand reception desk.<Guests check in with a smile."},
    {"#SHOP_ABOUT_coffee", "A shiny coffee machine.<Fresh coffee, faster service."},
    {"#SHOP_ABOUT_newspaper", "A newspaper stand<with the morning papers."},
    {"#SHOP_ABOUT_phone", "A telephone for the guests.<They love a chat."},
    {"#SHOP_ABOUT_table", "A dining table.<Hungry guests can eat in."},
    {"#SHOP_ABOUT_armchair", "A soft armchair.<Waiting is much nicer sitting down."},
    {"#SHOP_ABOUT_umbrella", "A sunshade for the terrace.<Guests relax in its shade."},
    {"#SHOP_ABOUT_lamp", "A cosy lamp.<The lobby glows in the evening."},
    {"#SHOP_ABOUT_tree", "A potted tree.<A touch of green for the lobby."},
    {"#SHOP_ABOUT_fountain", "A splashing fountain.<Everyone stops to look."},
    {"#SHOP_ABOUT_statue", "A knight in armour.<Guests want their photo with him."},
    {"#SHOP_ABOUT_showcase", "A gift shop window.<Souvenirs for every guest."},
    {"#SHOP_ABOUT_upgrade", "A better version:<guests are served faster and pay more."},

    // School.
    {"#SCHOOL_TITLE", "Staff school"},
    {"#SCHOOL_TRAIN", "Train"},
    {"#SCHOOL_BACK", "Back"},
    {"#SCHOOL_MAID", "Maid"},
    {"#SCHOOL_MIRRA", "Mirra"},
    {"#SCHOOL_DOORMAN", "Doorman"},
    {"#SCHOOL_PRICE", "Price:"},
    {"#SCHOOL_DONE", "Trained"},
    {"#SCHOOL_ABOUT_speed", "Faster walking:<more guests served every hour."},
    {"#SCHOOL_ABOUT_clean", "Quicker cleaning:<rooms are ready sooner."},
    {"#SCHOOL_ABOUT_water", "Green fingers:<plants are watered in a moment."},
    {"#SCHOOL_ABOUT_repair", "Handy with tools:<repairs take half the time."},
    {"#SCHOOL_ABOUT_photo", "Photo course:<better pictures, higher prices."},
    {"#SCHOOL_ABOUT_charm", "Charm lessons:<guests stay patient for longer."},

    // Comic pages: the story of the four hotels.
    {"#COMIC_1_1", "Mirra has always dreamed of running her own hotel."},
    {"#COMIC_1_2", "Her aunt leaves her a little guesthouse in the village,<with a note: Look "
                   "after it, and it will look after you."},
    {"#COMIC_1_3", "The roof leaks and the sign is crooked,<but the bell on the desk still rings "
                   "loud and clear."},
    {"#COMIC_1_4",
     "With the maid and the doorman at her side,<Mirra opens the doors of the Bellflower Inn!"},
    {"#COMIC_2_1", "Word spreads: the little inn is the friendliest in the valley."},
    {"#COMIC_2_2", "An old friend offers Mirra a lodge high in the mountains."},
    {"#COMIC_2_3", "Skiers, hikers and one very grumpy goat:<the mountain guests are a handful!"},
    {"#COMIC_3_1", "A letter arrives from the city:<a hotel by the park needs a new manager."},
    {"#COMIC_3_2", "Taxis, tourists and busy business people.<The city never sleeps, and neither "
                   "does the reception!"},
    {"#COMIC_3_3", "Mirra keeps her smile, and the guests keep coming back."},
    {"#COMIC_4_1", "The big one: a palace by the sea, with a fountain in the hall."},
    {"#COMIC_4_2", "It is grand, it is wide, and it is full of guests.<Time to show everything "
                   "Mirra has learned!"},
    {"#COMIC_4_3",
     "And at the end of the season,<the little bell from the village still sits on the desk."},
    {"#COMIC_NEXT", "Next"},
    {"#COMIC_SKIP", "Skip"},

    // Exit screen.
    {"#EXIT_THANKS", "Thank you for staying at the Bellflower Inn!"},
    {"#EXIT_COME_BACK", "Come back soon!"},
};

} // namespace

std::span<const TextEntry> gameTexts() {
    return kTexts;
}

} // namespace content
