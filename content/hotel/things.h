#pragma once
// Pictures of the small things every building shares: what the staff carry, the task
// icons in the guests' clouds, the money on the desk, the dishes, the breakdown smoke.
// Section names other files use (all in data/sprites.ini):
//   in-hand things  hand_cup, hand_cocktail, hand_newspaper, hand_phone, hand_plate,
//                   hand_key, hand_suitcase
//   task icons      task_coffee, task_cocktail, task_news, task_phone, task_food,
//                   task_key, task_vacuum, task_dry_clean, task_pillow, task_lamp,
//                   task_umbrella, task_photo, task_shop, task_suitcase
//   smoke           smoke (centred on the object by the engine, rising above it)
#include "content/core/canvas.h"

namespace content::hotel {

// Icon drawing shared with the shop's cells: the icon of a task at 36 x 36.
enum class Icon {
    Coffee,
    Cocktail,
    News,
    Phone,
    Food,
    Key,
    Vacuum,
    DryClean,
    Pillow,
    Lamp,
    Umbrella,
    Photo,
    Shop,
    Suitcase
};
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double scale);

} // namespace content::hotel
