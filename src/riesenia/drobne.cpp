#include "riesenia/drobne.h"

#include <cmath>

#include "geometry/geometria.h"
#include "riesenia/kroky.h"

namespace obluk {

namespace {

// Bearings closer than this to a multiple of 200 gon apart are taken as parallel: it absorbs
// only rounding (the angles 12.34 and 187.66 turned into bearings end up 3.6e-15 gon off), far
// below any digit a surveyor types.
constexpr double kRovnobezneGon = 1e-9;

// Lines whose slopes, as the intersection takes them, are closer than this to parallel (rad)
// have no intersection worth printing: the division by the difference of the slopes is then by
// (almost) zero.
constexpr double kRovnobezneRad = 1e-9;

// True when the line with bearing s1 and the line with bearing s2 meet in one point. A bearing
// and its opposite are one line, yet their slopes differ by 1.1e-6 rad (200 gon / RO is not
// quite pi), so the slopes alone would give such lines a far intersection: they are compared
// as bearings first. The slopes are compared as well, because bearings pi * RO = 200.0000715
// gon apart, which are no parallel lines, give (almost) equal slopes.
bool pretinaju_sa(Uhly uhly, double s1, double s2) {
    const double d = std::fmod(std::fabs(s1 - s2), 200);
    if (d < kRovnobezneGon || 200 - d < kRovnobezneGon) return false;
    const double k1 = std::tan(s1 / uhly.ro);
    const double k2 = std::tan(s2 / uhly.ro);
    // the sine of the angle between the lines Y = k X
    const double sinus = std::fabs(k2 - k1) / std::sqrt((1 + k1 * k1) * (1 + k2 * k2));
    return sinus >= kRovnobezneRad;
}

Priesecnik priesecnik(Uhly uhly, BodYX b1, double smernik1, BodYX b2, double smernik2) {
    Priesecnik p;
    if (!pretinaju_sa(uhly, smernik1, smernik2) ||
        !pretinanie(uhly, b1.y, b1.x, smernik1, b2.y, b2.x, smernik2, &p.bod.y, &p.bod.x)) {
        p.verdikt = Verdikt::rovnobezne_priamky;
    } else if (pretieklo({p.bod.y, p.bod.x})) {
        p.verdikt = Verdikt::pretecenie;
    }
    return p;
}

Priesecnik odmietnuty(Verdikt v) {
    Priesecnik p;
    p.verdikt = v;
    return p;
}

}  // namespace

Priesecnik pretinanie_zo_smernikov(Uhly uhly, BodYX b1, double smernik1, BodYX b2,
                                   double smernik2) {
    if (identicke(b1, b2)) return odmietnuty(Verdikt::identicke_body);
    return priesecnik(uhly, b1, smernik1, b2, smernik2);
}

Priesecnik pretinanie_z_uhlov(Uhly uhly, BodYX b1, double uhol1, BodYX b2, double uhol2) {
    if (identicke(b1, b2)) return odmietnuty(Verdikt::identicke_body);
    const double smernik12 = smernik(uhly, b1.y, b1.x, b2.y, b2.x);
    // The inner angles of the triangle: at 1 the direction 1-2 turned back, at 2 the direction
    // 2-1 turned forward, so point 3 lies to the left of 1-2.
    return priesecnik(uhly, b1, smer(smernik12 - uhol1), b2, smer(smernik12 - 200 + uhol2));
}

}  // namespace obluk
