// The state of one session of the dialogue, owned by the main loop and handed to what needs it.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "app/vystup.h"
#include "diagram/zariadenia.h"
#include "geometry/hlavne_prvky.h"
#include "geometry/prechodnice.h"
#include "route/odsadenia.h"
#include "route/vytycenie.h"

namespace obluk {

struct Relacia {
    // The last complete curve a case solved, not yet used by the stake-out (key p uses it up);
    // empty: there is none, so the results block is not shown and key p does nothing.
    std::optional<HlavnePrvky> obluk;
    // The same for the transition curve of key o; at most one of the two is set.
    std::optional<Prechodnice> krivka;
    // true: the menu offers key o (--prechodnice).
    bool prechodnice = false;
    // true: the exact gon-radian factor 200/pi for the whole session (chosen at its start).
    bool presne = false;
    // where key p places the stake-out points on the route's chainage
    StanicenieTrasy stanicenie;
    // Where key s draws and reads its keys; nullptr: this machine's window system and
    // terminal.
    Zariadenia* zariadenia = nullptr;
    // The files the session writes: each stake-out list key p computes becomes one finished
    // listing, handed to every one of them in this order before it is listed. Empty: the
    // listing goes to the console alone.
    std::vector<std::shared_ptr<Vystup>> vystupy;
    // Where a listing that no file can hold is told.
    std::FILE* chyby = stderr;
    int zoznamov = 0;         // listings made so far
    bool odmietnuty = false;  // one of them was told on `chyby`: the session ends with status 1
    // What the command line adds to every stake-out listing: offsets and polar elements.
    Doplnky doplnky;
    // Set when the dialogue ends: errno of the read error that ended its input, 0 when the
    // input simply ended (or was not at its end).
    int chyba_citania = 0;
};

// Listing number ++zoznamov of v, handed to every output of r; a listing the files could not hold
// to the millimetre is told on r.chyby instead.
void odovzdaj(Relacia& r, const Vytycenie& v);

}  // namespace obluk
