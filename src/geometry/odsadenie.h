// Points beside the axis of a route: the edges, shoulders and ditches a crew pegs, each at an
// offset on the normal to the axis at a point of the route.
//
// An offset o is in metres, + to the right and - to the left of the axis looking in the
// direction of chainage. On a straight piece the normal is the perpendicular to the piece; on
// the arc it is the radius through the point, so the offset points of an arc lie on a
// concentric arc.
#pragma once

namespace obluk {

enum class Odsadenie {
    kBod,       // the offset point was written
    kCezStred,  // on the inner side of the arc the offset reaches or passes the centre
    kBezSmeru,  // no normal: the point of the arc lies on the centre, or the sense of turn
                // is unknown (Q 0)
};

// The point at offset o (m) from (y, x) (m) on the perpendicular to a straight piece with the
// bearing smernik (gon) in the direction of chainage; ro is the gon-radian factor (gon per
// radian, > 0) the piece was laid out with, so the normal is exactly square to the line its
// points lie on. Always kBod.
Odsadenie odsadenie_na_priamke(double y, double x, double smernik, double o, double ro, double* yo,
                               double* xo);

// The point at offset o (m) from (y, x), a point of the arc with the centre (yS, xS) and the
// radius r (m, > 0), along the radius: Q +1 for a right-turning arc (the centre on the right),
// -1 for a left-turning one. The foot of the offset is (y, x) itself, so the offset point lies
// exactly |o| from it. Refused, writing nothing: kCezStred when the offset lies on the side of
// the centre (o Q > 0) and o Q >= r; kBezSmeru when (y, x) is the centre or Q is 0.
Odsadenie odsadenie_na_oblyku(double yS, double xS, double r, int Q, double y, double x, double o,
                              double* yo, double* xo);

}  // namespace obluk
