// Polar elements of a stake-out: for every point the direction and the distance from the
// occupied station, the instrument oriented on a backsight.
//
// Directions are in gon, measured clockwise from the backsight, in [0, 400): the backsight
// itself is 0. Bearings follow geometria.h: from +X towards +Y, [0, 400). The distance to set
// out on the ground is the grid distance divided by the combined scale factor of the projection
// and the height.
#pragma once

#include "geometry/konstanty.h"

namespace obluk {

// A point nearer to the station than this (m) is on it: its distance prints as 0.000 and the
// direction of a point a rounding error away from the station is noise.
constexpr double kNaStanovisku_m = 0.0005;

struct Stanovisko {
    double y = 0, x = 0;    // the occupied station (m)
    double yO = 0, xO = 0;  // the backsight, the point the instrument is oriented on (m)
    double k = 1;           // combined scale factor, grid / ground, about 1 (0.99 to 1.01)
};

struct PolarnePrvky {
    double smer = 0;           // direction clockwise from the backsight (gon, [0, 400))
    double smernik = 0;        // bearing from the station (gon, [0, 400))
    double dlzka_mriezky = 0;  // grid distance station - point (m)
    double dlzka = 0;          // distance on the ground, dlzka_mriezky / k (m)
};

enum class Polarne {
    kPrvky,          // all four values written
    kNaStanovisku,   // the point lies on the station, nearer than kNaStanovisku_m: the
                     // distances are written as they are, smer and smernik as 0, which
                     // mean nothing
    kBezOrientacie,  // the station lies on the backsight: nothing is written
};

// True when the station and the backsight are one point, so no direction can be measured.
bool bez_orientacie(const Stanovisko& s);

// The polar elements of the point (y, x) (m) from s, with the gon-radian factor `uhly`.
Polarne polarne_prvky(const Stanovisko& s, double y, double x, Uhly uhly, PolarnePrvky* p);

}  // namespace obluk
