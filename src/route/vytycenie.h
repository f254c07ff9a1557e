// The stake-out of a route as data: the route, its main points and the numbered points at a
// fixed stationing. The dialogue (podrobne_body.h) prints and
// pages this list; the points file and the plan write the very same list.
#pragma once

#include <array>
#include <vector>

#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "trasa/trasa.h"

namespace obluk {

struct BodTrasy {
    int cislo = 0;           // 1, 2, ... as listed; 0 for a main point
    const char* nazov = "";  // the main point's name ("A", "TK", "ZP" ...), else ""
    double stanicenie = 0;   // chainage from A (m)
    // the element of the route it lies on; a point exactly where two meet (TK, KT) belongs to
    // the one before it
    std::size_t prvok = 0;
    double y = 0, x = 0;  // m
};

struct Vytycenie {
    Uhly uhly = Uhly::predvolene();  // the gon-radian factor the points were laid out with
    Trasa trasa;                     // the route from A to B
    double krok = 0;                 // the stationing (m, > 0)
    std::vector<BodTrasy> hlavne;    // A, TK, K, KT, B (A, ZP, PO, K, OP, KP, B) by chainage
    std::vector<BodTrasy> body;      // the stake-out points in order of chainage
};

// The most stake-out points of one listing.
constexpr int kNajviacBodov = 150;

// Where the stake-out points fall on the route's own chainage.
struct StanicenieTrasy {
    double a = 0;  // the chainage of A on the route (m, |a| <= 1e7)
    // false: at krok, 2 krok, ... from A; true: at the whole multiples of krok of the route's
    // chainage a + distance from A, the first one beyond A
    bool cele = false;
};

// The points at krok, 2 krok, 3 krok, ... from A (or, with st.cele, at the distances from A
// where a + distance is a whole multiple of krok, beyond A) along the elements of the route,
// numbered through from 1, strictly before B, at most kNajviacBodov of them (with st.cele at
// most `najviac`: a whole road is staked out at once). krok > 0 (a krok that is not gives no
// points).
Vytycenie vytycenie(Uhly uhly, Trasa trasa, double krok, const StanicenieTrasy& st = {},
                    int najviac = kNajviacBodov);

}  // namespace obluk
