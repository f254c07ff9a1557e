// A stake-out listing, finished: the value every output takes and nothing else. Built once
// when key p has laid out its points: the route with its stake-out, the rows every file
// writes, and the route's elements and polyline as the modules take them.
#pragma once

#include <string>
#include <vector>

#include "route/odsadenia.h"
#include "route/vytycenie.h"
#include "rozhranie/obluk_modul.h"

namespace obluk {

struct Zoznam;
// Listing number `cislo` of v, A at chainage stanicenie_a (m), with what `doplnky` adds.
// False, with the reason in *dovod (naming the listing), when its rows cannot be written to the
// millimetre (riadky_zoznamu()): the listing then goes to no file.
// `predpona` false: the rows' ids carry no "<cislo>-" (a whole road, one listing).
// The stake-out is taken by value: a caller done with it moves it in (a whole road is large).
bool zostav_zoznam(int cislo, Vytycenie v, double stanicenie_a, const Doplnky& doplnky, Zoznam* z,
                   std::string* dovod, bool predpona = true);

struct Zoznam {
    int cislo = 0;            // the listing's number in the session, 1, 2, ...
    Vytycenie vytycenie;      // the route, its main and stake-out points, the step, the factor
    double stanicenie_a = 0;  // the route's chainage of A (m)
    Doplnky doplnky;          // the offsets and the station
    bool sjtsk = false;       // every row lies in S-JTSK's range; else a local system
    std::vector<obluk_riadok> riadky;  // in order of chainage, as every file writes them
    std::vector<obluk_prvok> prvky;    // the route's elements, on the route's chainage
    std::vector<obluk_krivka> krivky;  // its curves as solved
    std::vector<obluk_merany> merane;  // measured points checked against its design points

    // The listing for a module: pointers into this value, valid while it lives unchanged. The
    // route's polyline (to OBLUK_CHYBA_TETIVY) is sampled at the first call, so that a session
    // writing points files alone never pays for it.
    obluk_zoznam pre_modul() const;

   private:
    friend bool zostav_zoznam(int, Vytycenie, double, const Doplnky&, Zoznam*, std::string*, bool);
    mutable std::vector<obluk_vrchol> vrcholy_;
    mutable bool navzorkovany_ = false;
};

}  // namespace obluk
