// The state of one session of the dialogue, owned by the main loop and handed to what needs it.
#pragma once

#include <functional>

#include "geometry/hlavne_prvky.h"
#include "route/vytycenie.h"

namespace obluk {

struct Relacia {
    // The last complete curve a case solved; read only while OK is 1.
    HlavnePrvky hlavne_prvky;
    // 1: hlavne_prvky holds a solved curve not yet used by the stake-out (key p uses it up);
    // 0: there is none, so the results block is not shown and key p does nothing.
    int OK = 0;
    // true: the exact gon-radian factor 200/pi for the whole session (chosen at its start).
    bool presne = false;
    // where key p places the stake-out points on the route's chainage
    StanicenieTrasy stanicenie;
    // Called with every stake-out list key p computes, before it is listed (the points file
    // and the plan); empty: nothing else receives it.
    std::function<void(const Vytycenie&)> po_vytyceni;
};

}  // namespace obluk
