// The intersections of the small computations (keys p and u of key d) as plain computations.
// Points Y first, then X (m); bearings and angles in gon.
#pragma once

#include "geometry/konstanty.h"
#include "riesenia/riesenia.h"

namespace obluk {

struct Priesecnik {
    // vyriesene; identicke_body (1 and 2 the same point), rovnobezne_priamky (the lines do not
    // meet in one point) or pretecenie (the point is no finite number).
    Verdikt verdikt = Verdikt::vyriesene;
    BodYX bod;  // the intersection 3, for vyriesene
};

// The line through 1 with bearing smernik1 cut with the line through 2 with bearing smernik2.
Priesecnik pretinanie_zo_smernikov(Uhly uhly, BodYX b1, double smernik1, BodYX b2, double smernik2);

// The point 3 left of 1-2 seen under the inner angle uhol1 at 1 and uhol2 at 2. Angles summing
// to 200 gon give parallel lines.
Priesecnik pretinanie_z_uhlov(Uhly uhly, BodYX b1, double uhol1, BodYX b2, double uhol2);

}  // namespace obluk
