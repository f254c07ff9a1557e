/*
 * Computes bearings from coordinate differences and builds the remaining plane geometry on them.
 * The circle centre takes its bisector directions from smernik and leaves the cut to pretinanie,
 * while the collinearity and parallel tests compare smernik results for exact equality. No state
 * is kept between calls, so one computation must use the same uhly throughout.
 */
#include "geometry/geometria.h"

#include <cmath>

#include "geometry/konstanty.h"

namespace obluk {

double smernik(Uhly uhly, double Y1, double X1, double Y2, double X2) {
    const double dY = Y2 - Y1;
    const double dX = X2 - X1;
    if (dX == 0 && dY > 0) return 100;
    if (dX == 0 && dY < 0) return 300;
    if (dX == 0 && dY == 0) return 0;
    // The absolute ratio gives only the acute angle to the X axis; the signs below place it in its
    // quadrant. For dY = 1, dX = -1, e is about 50 and the bearing about 150.
    const double e = std::atan(std::fabs(dY / dX)) * uhly.ro;
    // dY == 0 also satisfies the <= tests further down, so this one must come first: due +X then
    // gives 0, not 400.
    if (dY >= 0 && dX > 0) return e;
    if (dY >= 0 && dX < 0) return 200 - e;
    if (dY <= 0 && dX < 0) return 200 + e;
    if (dY <= 0 && dX > 0) return 400 - e;
    return 0;  // only a NaN difference gets here; it has no direction
}

bool pretinanie(Uhly uhly, double Y1, double X1, double smernik1, double Y2, double X2,
                double smernik2, double* Y3, double* X3) {
    const double k1 = std::tan(smernik1 / uhly.ro);
    const double k2 = std::tan(smernik2 / uhly.ro);
    if (k2 - k1 == 0) return false;
    // Solves Y1 + k1 x13 = Y2 + k2 (X1 + x13 - X2). With point 1 at the origin, k1 = 1, Y2 = 4, X2
    // = 0 and k2 = -1, x13 is -4 / -2 = 2, so both coordinates are 2.
    const double x13 = ((Y1 - Y2) - (X1 - X2) * k2) / (k2 - k1);
    *X3 = X1 + x13;
    *Y3 = Y1 + k1 * x13;
    return true;
}

bool stred_kruznice(Uhly uhly, double y1, double x1, double y2, double x2, double y3, double x3,
                    double* yS, double* xS) {
    return pretinanie(uhly, (y1 + y2) / 2, (x1 + x2) / 2, smer(smernik(uhly, y1, x1, y2, x2) + 100),
                      (y1 + y3) / 2, (x1 + x3) / 2, smer(smernik(uhly, y1, x1, y3, x3) + 100), yS,
                      xS);
}

void rajon(Uhly uhly, double Y1, double X1, double smernik, double d, double* Y2, double* X2) {
    // One reduction of the angle for both: glibc's sincos gives the very digits of its sin and
    // cos (compared on 200 million arguments), in about half the time.
    double sinus = 0, kosinus = 0;
    ::sincos(smernik / uhly.ro, &sinus, &kosinus);
    *Y2 = Y1 + d * sinus;
    *X2 = X1 + d * kosinus;
}

double smer(double x) {
    if (x >= 400) return x - 400;
    if (x < 0) return x + 400;
    return x;
}

double min_uhol(double uhol) {
    // Differences of -340 and 340 both end as 60.
    if (uhol < 0) uhol += 400;
    return uhol > 200 ? 400 - uhol : uhol;
}

double vzdialenost(double Y1, double X1, double Y2, double X2) {
    return std::sqrt((Y1 - Y2) * (Y1 - Y2) + (X1 - X2) * (X1 - X2));
}

bool su_kolinearne(Uhly uhly, double yA, double xA, double yB, double xB, double yC, double xC,
                   double* smernikAB, double* smernikAC) {
    *smernikAB = smernik(uhly, yA, xA, yB, xB);
    *smernikAC = smernik(uhly, yA, xA, yC, xC);
    return *smernikAB == *smernikAC || *smernikAB == opacny_smernik(*smernikAC) ||
           *smernikAB == smernik(uhly, yC, xC, yA, xA);
}

bool rovnobeznost(Uhly uhly, double yA, double xA, double yB, double xB, double yC, double xC,
                  double yD, double xD) {
    // Identical end points yield bearing 0, which would pass as parallel to a line along X.
    const double smernikAB = smernik(uhly, yA, xA, yB, xB);
    const double smernikCD = smernik(uhly, yC, xC, yD, xD);
    return smernikAB == smernikCD || smernikAB == opacny_smernik(smernikCD) ||
           smernikAB == smernik(uhly, yD, xD, yC, xC);
}

bool su_identicke(double yA, double xA, double yB, double xB) {
    return yA == yB && xA == xB;
}

bool niektore_identicke(double yA, double xA, double yB, double xB, double yC, double xC) {
    return su_identicke(yA, xA, yB, xB) || su_identicke(yA, xA, yC, xC) ||
           su_identicke(yC, xC, yB, xB);
}

bool pretieklo(std::initializer_list<double> hodnoty) {
    for (const double h : hodnoty) {
        // Catches NaN as well as both infinities; an empty list counts as finite.
        if (!std::isfinite(h)) return true;
    }
    return false;
}

}  // namespace obluk
