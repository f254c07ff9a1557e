#include "geometry/odsadenie.h"

#include <cmath>

namespace obluk {

Odsadenie odsadenie_na_priamke(double y, double x, double smernik, double o, double ro, double* yo,
                               double* xo) {
    double sinus = 0, kosinus = 0;
    ::sincos(smernik / ro, &sinus, &kosinus);
    // The unit direction is (sin, cos) in (Y, X); a quarter turn clockwise, to the right, is
    // (cos, -sin). Turned by components, not by adding 100 gon, which with the rounded factor
    // would be 5.6e-7 rad short of a right angle.
    *yo = y + o * kosinus;
    *xo = x - o * sinus;
    return Odsadenie::kBod;
}

Odsadenie odsadenie_na_oblyku(double yS, double xS, double r, int Q, double y, double x, double o,
                              double* yo, double* xo) {
    if (Q == 0) return Odsadenie::kBezSmeru;
    const int strana = Q > 0 ? 1 : -1;
    // Written as "not below" so that a radius that is no number is refused too.
    if (!(strana * o < r)) return Odsadenie::kCezStred;
    const double dy = y - yS, dx = x - xS;
    const double d = std::hypot(dy, dx);
    if (!(d > 0)) return Odsadenie::kBezSmeru;
    // To the right is towards the centre on a right-turning arc, away from it on a left one.
    const double k = -strana * o / d;
    *yo = y + k * dy;
    *xo = x + k * dx;
    return Odsadenie::kBod;
}

}  // namespace obluk
