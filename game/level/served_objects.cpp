#include "game/level/served_objects.h"

#include "game/level/level.h"

namespace {

constexpr sServedObject kServed[] = {
    {"coffee", [](cLevel& l) -> cObject& { return l.coffee; }},
    {"kitchen", [](cLevel& l) -> cObject& { return l.kitchen; }},
    {"phone", [](cLevel& l) -> cObject& { return l.phone; }},
    {"news", [](cLevel& l) -> cObject& { return l.news; }},
    {"vacuum_cleaner", [](cLevel& l) -> cObject& { return l.vacuum; }},
    {"dry_clean", [](cLevel& l) -> cObject& { return l.dryClean; }},
    {"pillow", [](cLevel& l) -> cObject& { return l.pillow; }},
    {"knight", [](cLevel& l) -> cObject& { return l.knight; }},
    {"shopwindow", [](cLevel& l) -> cObject& { return l.shopWindow; }},
};

} // namespace

std::span<const sServedObject> ServedObjects() {
    return kServed;
}
