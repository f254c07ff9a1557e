// Key 0: the curve from the first tangent, KT and the radius.
//
// Checks: 1, 2 and KT pairwise distinct; KT not on the line t1; the radius above the
// constructional minimum, half the distance of KT from t1.
// Computes: the sense of the turn from the side of KT, the foot M of KT on t1, TK on t1 before
// M, the centre, the central angle, the tangent length, VB on t1 and K.
#include <cmath>

#include "geometry/geometria.h"
#include "riesenia/kroky.h"
#include "riesenia/riesenia.h"

namespace obluk {

Riesenie body0(Uhly uhly, const Zadanie0& z) {
    return tri_body(uhly, z.b1, z.b2, z.KT);
}

Riesenie vyries0(Uhly uhly, const Zadanie0& z) {
    const Riesenie body = body0(uhly, z);
    if (body.verdikt != Verdikt::vyriesene) return body;
    return dokonci0(uhly, z);
}

Riesenie dokonci0(Uhly uhly, const Zadanie0& z) {
    const double y1 = z.b1.y, x1 = z.b1.x, y2 = z.b2.y, x2 = z.b2.x;
    HlavnePrvky h;
    h.yKT = z.KT.y;
    h.xKT = z.KT.x;
    h.r = z.r;

    const double smernik1 = smernik(uhly, y1, x1, y2, x2);
    const double d = smernik(uhly, y1, x1, h.yKT, h.xKT) - smernik1;
    double omega = smer(d);
    // KT exactly opposite the direction of t1 lies on the line t1, which the checks refuse.
    h.Q = zmysel_otacania(omega, Polkruh::vpravo);
    if (h.Q == -1) omega = 400 - omega;
    // The foot of KT on t1; with KT behind point 1 (omega above 100 gon) the cosine is
    // negative and M lies behind 1 as well.
    double yM = 0, xM = 0;
    rajon(uhly, y1, x1, smernik1, vzdialenost(y1, x1, h.yKT, h.xKT) * std::cos(omega / uhly.ro),
          &yM, &xM);

    // A circle touching t1 cannot reach a point farther from t1 than its diameter; exactly
    // the diameter would make the arc a half circle with no vertex.
    const double hKT = vzdialenost(h.yKT, h.xKT, yM, xM);
    if (!(hKT / 2 < h.r)) return odmietnutie(Verdikt::maly_polomer);
    // Near the minimum h - r is exact, so the value under the root cannot round below zero.
    rajon(uhly, yM, xM, smernik1, -std::sqrt(h.r * h.r - std::pow(hKT - h.r, 2)), &h.yTK, &h.xTK);
    rajon(uhly, h.yTK, h.xTK, smer(100 * h.Q + smernik1), h.r, &h.yS, &h.xS);
    h.smernikSTK = smer(smernik1 - 100 * h.Q);
    // The bearing S-TK is taken afresh from the points, not from smernikSTK.
    h.alfa =
        min_uhol(smernik(uhly, h.yS, h.xS, h.yKT, h.xKT) - smernik(uhly, h.yS, h.xS, h.yTK, h.xTK));
    h.tau = 200 - h.alfa;
    h.t = dlzka_dotycnice(uhly, h);
    rajon(uhly, h.yTK, h.xTK, smernik1, h.t, &h.yVB, &h.xVB);
    stred_oblka(uhly, h);
    return hotovy_obluk(h);
}

}  // namespace obluk
