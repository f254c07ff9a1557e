// Key 3: the curve that touches three lines.
//
// The arc runs from TK on t1, touches t2 between the vertices VB1 (t1 with t2) and VB2 (t2
// with t3), and ends in KT on t3.
// Checks: the points of each line differ; no two lines are parallel; both bends turn the same
// way and VB2 lies ahead of VB1 along t2.
// Computes: VB1 and VB2, the centre S on the bisectors of both bends, the radius, TK, KT, the
// total deflection from t1 to t3, the vertex VB of t1 and t3, and K.
#include <cmath>

#include "geometry/geometria.h"
#include "riesenia/kroky.h"
#include "riesenia/riesenia.h"

namespace obluk {

Riesenie vyries3(Uhly uhly, const Zadanie3& z) {
    const double y1 = z.b1.y, x1 = z.b1.x, y2 = z.b2.y, x2 = z.b2.x, y3 = z.b3.y, x3 = z.b3.x;
    const double y4 = z.b4.y, x4 = z.b4.x, y5 = z.b5.y, x5 = z.b5.x, y6 = z.b6.y, x6 = z.b6.x;
    if (identicke(z.b1, z.b2) || identicke(z.b3, z.b4) || identicke(z.b5, z.b6)) {
        return odmietnutie(Verdikt::identicke_body);
    }

    const double smernik1 = smernik(uhly, y1, x1, y2, x2);
    const double smernik2 = smernik(uhly, y3, x3, y4, x4);
    const double smernik3 = smernik(uhly, y5, x5, y6, x6);
    const double smernik2_dop = opacny_smernik(smernik2);
    const double smernik3_dop = opacny_smernik(smernik3);
    // Every pair of the three lines, in the same and in the opposite direction.
    if (rovnobeznost(uhly, y1, x1, y2, x2, y3, x3, y4, x4) ||
        rovnobeznost(uhly, y3, x3, y4, x4, y5, x5, y6, x6) ||
        rovnobeznost(uhly, y1, x1, y2, x2, y5, x5, y6, x6)) {
        return odmietnutie(Verdikt::rovnobezne_priamky);
    }

    // Below 200 the bend turns right, above 200 left.
    double alfa1 = smer(smernik2 - smernik1);
    double alfa2 = smer(smernik3 - smernik2);
    if ((alfa1 > 200 && alfa2 < 200) || (alfa1 < 200 && alfa2 > 200)) {
        return odmietnutie(Verdikt::nepripustny_priebeh);
    }

    double yVB1 = 0, xVB1 = 0, yVB2 = 0, xVB2 = 0, yVB = 0, xVB = 0;
    if (!pretinanie(uhly, y1, x1, smernik1, y4, x4, smernik2_dop, &yVB1, &xVB1) ||
        !pretinanie(uhly, y3, x3, smernik2, y6, x6, smernik3_dop, &yVB2, &xVB2) ||
        !pretinanie(uhly, y1, x1, smernik1, y6, x6, smernik3_dop, &yVB, &xVB)) {
        return odmietnutie(Verdikt::rovnobezne_priamky);
    }
    // With VB2 behind VB1 no route runs t1, t2, t3 in this order: the circle found would lie
    // on the outer side of t1 and TK would not lie on t1.
    const double vb1_vb2 = vzdialenost(yVB1, xVB1, yVB2, xVB2);
    if (vb1_vb2 > 0 && min_uhol(smernik(uhly, yVB1, xVB1, yVB2, xVB2) - smernik2) > 100) {
        return odmietnutie(Verdikt::nepripustny_priebeh);
    }

    const int Q = alfa1 < 200 ? 1 : -1;
    if (Q == -1) {
        alfa1 = 400 - alfa1;
        alfa2 = 400 - alfa2;
    }
    const double tau2 = 200 - alfa2;
    // The triangle VB1, VB2, S has the angles 100 - alfa1/2 at VB1, 100 - alfa2/2 at VB2 and
    // (alfa1 + alfa2)/2 at S. Written with the deflections, no 200-gon constant enters the
    // small angle at S: with gentle bends 200 gon / RO, 1.1e-6 rad short of pi, would move r by
    // centimetres.
    const double n = vb1_vb2 * std::cos(alfa1 / uhly.ro2) / std::sin((alfa1 + alfa2) / uhly.ro2);

    HlavnePrvky h;
    h.Q = Q;
    rajon(uhly, yVB2, xVB2, smer(smernik2_dop - Q * tau2 / 2), n, &h.yS, &h.xS);
    h.r = std::cos(alfa2 / uhly.ro2) * n;
    h.alfa = smer(Q * (smernik3 - smernik1));
    h.smernikSTK = smer(Q * (-100.0 - alfa1) + smernik2);
    rajon(uhly, h.yS, h.xS, h.smernikSTK, h.r, &h.yTK, &h.xTK);
    rajon(uhly, h.yS, h.xS, smer(Q * h.alfa + h.smernikSTK), h.r, &h.yKT, &h.xKT);
    // Beyond 200 gon of total deflection tau is negative and the tangent of the half angle too.
    h.tau = 200 - h.alfa;
    h.t = std::fabs(std::tan(h.alfa / uhly.ro2) * h.r);
    h.yVB = yVB;
    h.xVB = xVB;
    stred_oblka(uhly, h);
    return hotovy_obluk(h);
}

}  // namespace obluk
