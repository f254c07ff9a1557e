// What a stake-out listing gives besides the axis, when the command line asks for it: the
// points at offsets from the axis and the polar elements of every point from a station.
#pragma once

#include <vector>

#include "geometry/odsadenie.h"
#include "geometry/polarne.h"
#include "route/vytycenie.h"

namespace obluk {

// The most offsets of one listing.
constexpr int kNajviacOdsadeni = 8;

struct Doplnky {
    // The offsets (m, + right, - left of the axis in the direction of chainage), in the order
    // given: at most kNajviacOdsadeni, none 0, no two equal. Empty: the axis alone.
    std::vector<double> odsadenia;
    bool polarne = false;   // true: the polar elements of every point from `stanovisko`
    Stanovisko stanovisko;  // the station and the backsight are distinct points

    bool ziadne() const { return odsadenia.empty() && !polarne; }
};

// The point at offset o (m) from b, a stake-out or main point of v, on the route's normal at
// its chainage: square to a straight line, along the radius on the arc and at TK and KT (also
// when A is TK or B is KT). Written through y, x (m) when kBod; otherwise nothing is written.
Odsadenie odsad(const Vytycenie& v, const BodTrasy& b, double o, double* y, double* x);

}  // namespace obluk
