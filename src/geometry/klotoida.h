// The clothoid (transition curve) in its own frame: from the origin along +x, its curvature
// growing evenly from 0 by l / A^2, turning towards +y. Lengths in metres, angles in radians.
#pragma once

namespace obluk {

struct BodKlotoidy {
    double x = 0, y = 0;  // m
};

// The point at length l (m, 0 <= l) from the start of the clothoid with parameter A (m, > 0):
// x(l) = integral from 0 to l of cos(u^2 / (2 A^2)) du, y(l) the same of sin, to full double
// precision (the series summed until its terms no longer change the sum, not the handbooks'
// two or three terms). The tangent there turns by tau(l) = l^2 / (2 A^2) rad from +x. Defined
// for tau(l) up to 2 pi at least (a transition longer than that is no road); a NaN or a
// negative l gives a NaN point.
BodKlotoidy klotoida(double A, double l);

// tau(l) = l^2 / (2 A^2), the tangent's turn at length l (rad).
inline double uhol_klotoidy(double A, double l) {
    return l * l / (2 * A * A);
}

}  // namespace obluk
