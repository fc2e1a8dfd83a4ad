#pragma once
// The objects that serve the guests' wishes, in one list: the level registers them as
// its services (and, when they can break, its breakables), and the loading screen's
// goal estimate prices the owned ones. Each loads as its plain piece (the name) or its
// upgrade (the name and "_u").
#include <span>

class cLevel;
class cObject;

struct sServedObject {
    const char* name;              // the object file's section of the plain piece
    cObject& (*of)(cLevel& level); // the level's object that loads it
};

std::span<const sServedObject> ServedObjects();
