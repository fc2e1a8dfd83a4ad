// The English texts of the game. Keep them short where the screen is narrow: interface
// captions hold at most 19 characters (with the number after them), falling messages
// fit one line of the big font across the screen.
#include "content/texts/translation.h"

namespace content {
namespace {

// Each entry pairs a "#KEY" with its English text. Other languages' tables look these texts up by
// the English, not by the key, so keys with the same English share one translation: "#MAP_DAY",
// "#MAP_LEVEL", "#INTERFACE_DAY" and "#LOADING_DAY" all read "Day". languageText("#MAP_LEVEL")
// first checks the language table for a "#MAP_LEVEL" entry; if there is none, it finds "Day" here
// and returns that text's translation. Changing an English text here therefore needs the same
// change in every language table, or languageText falls back to the English.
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
    {"#MAIN_MENU_WELCOME_TEXT", "Welcome,"},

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
    // The switches state how things are now; a click changes them.
    {"#OPTIONS_WINDOWED", "Full screen: off"},
    {"#OPTIONS_FULLSCREEN", "Full screen: on"},
    {"#OPTIONS_TIPS_SHOWN", "Tips: shown"},
    {"#OPTIONS_TIPS_HIDDEN", "Tips: hidden"},

    // Score page and the names of the first score table.
    {"#SCORES_TITLE", "Best hoteliers"},
    {"#SCORES_YOURS", "Your best score:"},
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
    {"#HELP_PAGE_1_TEXT", "You are Mirra, heart of the inn.<New guests walk up to the<reception "
                          "desk and wait there."},
    {"#HELP_PAGE_1_MORE",
     "Click the desk: Mirra takes the<key of a clean free room. Then<click the "
     "guest: they take<the key and go to their room."},
    {"#HELP_PAGE_2_TITLE", "Wishes"},
    {"#HELP_PAGE_2_TEXT", "Soon guests want something.<A cloud over the guest, or over<their door, "
                          "shows the wish."},
    {"#HELP_PAGE_2_MORE",
     "Click the thing they wish for:<Mirra fetches it. Then click<the guest to "
     "hand it over.<Lamps and parasols: one click."},
    {"#HELP_PAGE_3_TITLE", "Patience"},
    {"#HELP_PAGE_3_TEXT", "A ring around the cloud shows<how long a guest will wait.<It fills up "
                          "and turns from<green to yellow to red."},
    {"#HELP_PAGE_3_MORE", "Quick service brings tips.<When only a red ring throbs,<the guest is "
                          "about to walk<out without paying."},
    {"#HELP_PAGE_4_TITLE", "Money and mood"},
    {"#HELP_PAGE_4_TEXT", "Guests pay at the desk when<they leave, and the money<piles up there. "
                          "Click the pile:<Mirra adds it to the day's cash."},
    {"#HELP_PAGE_4_MORE",
     "Happy guests fill the mood bar,<cross ones empty it. At closing<time the "
     "bar pays a bonus,<and a happy inn draws more<guests the next day."},
    {"#HELP_PAGE_5_TITLE", "Breakdowns"},
    {"#HELP_PAGE_5_TEXT", "Now and then something breaks:<smoke rises from it and a<wrench shows "
                          "in its cloud.<It serves nobody until mended."},
    {"#HELP_PAGE_5_MORE", "Click the doorman's corner<at the bottom right, then<the broken thing: "
                          "he repairs it."},
    {"#HELP_PAGE_6_TITLE", "Your staff"},
    {"#HELP_PAGE_6_TEXT", "The maid (bottom left corner)<cleans rooms, does laundry,<brings "
                          "pillows and waters<the plants."},
    {"#HELP_PAGE_6_MORE", "The doorman (bottom right)<carries suitcases, takes photos,<sells gifts "
                          "and repairs.<Click a corner, then the guest<or the thing to work on."},
    {"#HELP_PAGE_7_TITLE", "Goals"},
    {"#HELP_PAGE_7_TEXT", "Each working day has a money<goal and a higher expert goal."},
    {"#HELP_PAGE_7_MORE", "Between days, shop for new<things and send your staff<to school. Reach "
                          "the episode's<goal to move on to a new hotel."},
    {"#HELP_WISH_COFFEE", "Coffee"},
    {"#HELP_WISH_NEWS", "Newspaper"},
    {"#HELP_WISH_PHONE", "Phone"},
    {"#HELP_WISH_FOOD", "A meal"},
    {"#HELP_WISH_LAMP", "Lamp"},
    {"#HELP_WISH_PARASOL", "Parasol"},
    {"#HELP_RING_NEW", "Just asked"},
    {"#HELP_RING_HURRY", "Hurry!"},
    {"#HELP_RING_LEAVING", "Leaving!"},
    {"#HELP_CASH_PILE", "The cash pile"},
    {"#HELP_MOOD_BAR", "The mood bar"},
    {"#HELP_BROKEN", "Broken"},
    {"#HELP_REPAIRING", "Repairing"},
    {"#HELP_TASK_CLEAN", "Cleaning"},
    {"#HELP_TASK_LAUNDRY", "Laundry"},
    {"#HELP_TASK_PILLOW", "Pillow"},
    {"#HELP_TASK_SUITCASE", "Suitcase"},
    {"#HELP_TASK_PHOTO", "Photo"},
    {"#HELP_TASK_GIFT", "Gift"},

    // The shop's notes.
    {"#SHOP_BOUGHT", "Bought:"},
    {"#SHOP_NOTE_GOAL", "More guests also raise the goal of the next days."},
    {"#SHOP_BOUGHT_COUNT", "Upgrades bought for this hotel:"},
    {"#SHOP_ALL_BOUGHT", "All bought@You own every upgrade this hotel has to offer."},

    // The school's blackboard.
    {"#SCHOOL_BOARD_PROMPT", "Point at a training to see what it teaches."},
    {"#SCHOOL_LEVEL", "level"},
    {"#SCHOOL_LEARNT_NOW", "Learnt:"},
    {"#SCHOOL_ALREADY_LEARNT", "Learnt here:"},
    {"#SCHOOL_NOTHING_LEARNT", "Nothing learnt yet in this hotel."},
    {"#SCHOOL_EFFECT_MAID_SPEED", "The maid walks faster:"},
    {"#SCHOOL_EFFECT_CLEANING", "Cleaning a room:"},
    {"#SCHOOL_EFFECT_WATERING", "Watering a plant:"},
    {"#SCHOOL_EFFECT_MIRRA_SPEED", "Mirra walks faster:"},
    {"#SCHOOL_EFFECT_DOORMAN_SPEED", "The doorman walks faster:"},
    {"#SCHOOL_EFFECT_REPAIR", "A repair:"},
    {"#SCHOOL_EFFECT_PHOTO", "Extra money per photo:"},
    {"#SCHOOL_SKILL_MAID_SPEED", "faster maid"},
    {"#SCHOOL_SKILL_CLEANING", "faster cleaning"},
    {"#SCHOOL_SKILL_WATERING", "faster watering"},
    {"#SCHOOL_SKILL_MIRRA_SPEED", "faster walking"},
    {"#SCHOOL_SKILL_DOORMAN_SPEED", "faster doorman"},
    {"#SCHOOL_SKILL_REPAIR", "faster repairs"},
    {"#SCHOOL_SKILL_PHOTO", "photos pay more"},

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
    {"#GAME_LEVEL_UP", "A day well done!"},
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
    {"#LEVELEND_GRAND_TOTAL", "Episode score:"},
    {"#LEVELEND_BANK_DEBT", "Episode goal:"},
    {"#LEVELEND_FAILED", "The guests were not happy enough today."},
    {"#LEVELEND_SUCCESS", "Well done! The guests loved it."},
    {"#LEVELEND_EXPERT_DONE", "Brilliant! A true expert!"},
    // The result's title, drawn into a picture per language (the engine shows pictures).
    {"#LEVELEND_TITLE_LOST", "Day is over"},
    {"#LEVELEND_TITLE_GOAL", "Goal reached!"},
    {"#LEVELEND_TITLE_EXPERT", "Expert day!"},

    // Tips window.
    {"#TIPS_DO_NOT_SHOW_TIPS", "Don't show tips"},
    {"#TIP_1", "A guest is waiting at the reception!<Click the desk: Mirra takes a room key."},
    {"#TIP_2", "Mirra holds the key.<Now click the guest to hand it over."},
    {"#TIP_3", "Someone would like a coffee.<Click the coffee machine to pour a cup."},
    {"#TIP_4", "The cup is ready.<Click the guest who asked for it."},
    {"#TIP_5", "A room needs tidying.<First click the maid down here."},
    {"#TIP_6", "The maid is listening.<Now click the guest whose room needs cleaning."},
    {"#TIP_7", "Plants get thirsty during the day.<The maid can water them: click her first."},
    {"#TIP_8", "Then click the tree<and she waters it."},
    {"#TIP_9", "This tree needs water too.<Click the maid, then the tree."},
    {"#TIP_10", "This guest brought luggage.<The doorman carries it: click him first."},
    {"#TIP_11", "The doorman is listening.<Now click the guest (or the bags by the door)<and he "
                "takes the luggage up."},
    {"#TIP_12", "A guest wants clothes cleaned.<Click the maid, then the guest's room."},
    {"#TIP_13", "A guest asks for fresh towels.<Click the maid, then the guest's room."},
    {"#TIP_14", "A guest is hungry.<Click the kitchen for a meal,<then the guest at the table."},
    {"#TIP_15", "A guest wants to make a call.<Click the phone, then the guest."},
    {"#TIP_16", "A guest would like the newspaper.<Click the newspaper stand, then the guest."},
    {"#TIP_17", "Evening falls and a guest wants light.<Click the lamp: Mirra switches both on."},
    {"#TIP_18", "The sun is hot: a guest wants shade.<Click the parasol and Mirra opens it."},
    {"#TIP_21", "Something has broken down!<The doorman repairs it: click him first."},
    {"#TIP_22", "Now click the broken thing<and the doorman mends it."},
    {"#TIP_23", "Guests pay at the desk.<Click the money and Mirra puts it in the till."},
    {"#TIP_24", "A guest out of sight wants something!<The lit arrow shows where: rest the "
                "mouse<by the edge to look that way."},
    {"#TIP_25", "A guest has left and the room is dirty.<No new guest can have it until it is "
                "clean:<click the maid first."},
    {"#TIP_26", "Now click the dirty room's door<and the maid cleans it."},
    {"#TIP_27", "A guest wants a photo with the statue.<Click the doorman, then the guest."},
    {"#TIP_28", "A guest wants a gift from the shop window.<Click the doorman, then the guest."},
    {"#TIP_29",
     "A guest sat down in an armchair.<Serve the wish in its cloud there<as you would in a room."},

    // Refused orders, said by the cursor.
    {"#REFUSE_NO_CLEAN_ROOM", "No clean room free"},
    {"#REFUSE_HANDS_FULL", "Both hands are full"},
    {"#REFUSE_CALL_MAID", "Call the maid first"},
    {"#REFUSE_CALL_DOORMAN", "Call the doorman first"},
    {"#REFUSE_ALREADY_ORDERED", "Already on the way"},
    {"#REFUSE_BROKEN", "Broken: call the doorman"},
    {"#REFUSE_NO_COFFEE", "No cup left: serve those first"},
    {"#REFUSE_NOT_WANTED", "Nobody has asked for that"},
    {"#REFUSE_FETCH_FIRST", "Fetch what the guest wants first"},
    {"#REFUSE_KEY_FIRST", "Click the desk for a key first"},
    {"#REFUSE_GIVE_KEY_FIRST", "Give the key to the guest first"},
    {"#REFUSE_DOORMAN_JOB", "That is the doorman's job"},
    {"#REFUSE_TIP_WAITS", "Click where the arrow points, or on the tip"},

    // The quick pause and the room doors.
    {"#LEVEL_PAUSED", "Paused"},
    {"#LEVEL_PAUSED_HINT", "Press any key or click to go on"},
    {"#ROOM_FREE", "Free"},
    {"#ROOM_DIRTY", "Dirty"},
    {"#ROOM_TAKEN", "Taken"},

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
    {"#MAP_PURSE_SCORE", "Score"}, // with a five-digit score and goal after it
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
    {"#COMIC_1_1", "Mirra has spent years behind a grey office desk,<dreaming of sunshine and of a "
                   "hotel of her own."},
    {"#COMIC_1_2",
     "A letter from Great-aunt Flora:<'My little island inn is yours,<if you want it!'"},
    {"#COMIC_1_3", "Four bungalows, two loyal helpers<and a sky full of colours.<Open the doors!"},
    {"#COMIC_4_1",
     "Word travels fast: the guests adore the island inn,<and they tell all their friends."},
    {"#COMIC_4_2",
     "Count Ambrose asks Mirra<to run his castle, with towers,<ladders and a fountain."},
    {"#COMIC_4_3", "Even the old knight in the hall<stands guard for the new manager."},
    {"#COMIC_5_1",
     "Next stop: the big city. A busy hotel by the station<needs somebody who keeps a cool head."},
    {"#COMIC_5_2", "A hungry dining room<and a steaming kitchen:<Mirra rolls up her sleeves."},
    {"#COMIC_5_3", "Suitcases pile up by the door,<but nothing is too heavy<for this team."},
    {"#COMIC_6_1",
     "The last challenge: the Palace Hotel,<so wide you have to scroll to see all of it."},
    {"#COMIC_6_2", "It even has a shop window<full of gifts. Every guest<expects the very best."},
    {"#COMIC_6_3", "Mirra straightens the bell<on the desk. She is ready."},
    {"#COMIC_7_1",
     "The season ends with a grand party.<Guests from all four hotels come to say thank you."},
    {"#COMIC_7_2", "Great-aunt Flora hands Mirra<the golden bell:<Hotelier of the Year!"},
    {"#COMIC_7_3", "And now? A holiday on the island<where it all began. The end!"},
    {"#COMIC_NEXT", "Next"},
    {"#COMIC_SKIP", "Skip"},

    // Exit screen.
    {"#EXIT_THANKS", "Thank you for staying at the Bellflower Inn!"},
    {"#EXIT_COME_BACK", "Come back soon!"},
};

} // namespace

// The array has static storage, so the span stays valid for the whole run and covers every entry.
// languageText scans it fully with no early exit, so if a key appeared twice, the later entry's
// English would be the one used.
std::span<const TextEntry> gameTexts() {
    return kTexts;
}

} // namespace content
