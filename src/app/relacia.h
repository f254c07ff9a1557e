// The state of one session of the dialogue, owned by the main loop and handed to what needs it.
#pragma once

#include <functional>
#include <optional>

#include "diagram/zariadenia.h"
#include "geometry/hlavne_prvky.h"
#include "route/odsadenia.h"
#include "route/vytycenie.h"

namespace obluk {

struct Relacia {
    // The last complete curve a case solved, not yet used by the stake-out (key p uses it up);
    // empty: there is none, so the results block is not shown and key p does nothing.
    std::optional<HlavnePrvky> obluk;
    // true: the exact gon-radian factor 200/pi for the whole session (chosen at its start).
    bool presne = false;
    // where key p places the stake-out points on the route's chainage
    StanicenieTrasy stanicenie;
    // Where key s draws and reads its keys; nullptr: this machine's window system and
    // terminal.
    Zariadenia* zariadenia = nullptr;
    // Called with every stake-out list key p computes, before it is listed (the points file
    // and the plan); empty: nothing else receives it.
    std::function<void(const Vytycenie&)> po_vytyceni;
    // What the command line adds to every stake-out listing: offsets and polar elements.
    Doplnky doplnky;
    // Set when the dialogue ends: errno of the read error that ended its input, 0 when the
    // input simply ended (or was not at its end).
    int chyba_citania = 0;
};

}  // namespace obluk
