// Key 3: the curve that touches three lines.
//
// Given: t1 by points 1 and 2, t2 by points 3 and 4, t3 by points 5 and 6, each in the
// direction of travel (m). The arc runs from TK on t1, touches t2 between the vertices VB1
// (t1 with t2) and VB2 (t2 with t3), and ends in KT on t3.
// Checks: the points of each line differ; no two lines are parallel; both bends turn the same
// way and VB2 lies ahead of VB1 along t2.
// Computes: VB1 and VB2, the centre S on the bisectors of both bends, the radius, TK, KT, the
// total deflection from t1 to t3, the vertex VB of t1 and t3, and K. The curve is written only
// once every check has passed.
#include <cmath>

#include "cases/kroky.h"
#include "cases/pripady.h"
#include "geometry/geometria.h"
#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"

namespace obluk {

namespace {

void sprava_rovnobezne(Konzola& konzola) {
    konzola.vypis("\nERROR: Niektore dotycnice su rovnobezne!\n");
}
void sprava_priebeh(Konzola& konzola) {
    konzola.vypis("\nERROR: Priebeh dotycnic je nepripustny!\n");
}

}  // namespace

int pripad3(Konzola& konzola, Uhly uhly, HlavnePrvky& h) {
    double y1 = 0, x1 = 0, y2 = 0, x2 = 0, y3 = 0, x3 = 0, y4 = 0, x4 = 0;
    double y5 = 0, x5 = 0, y6 = 0, x6 = 0;

    konzola.citaj_cisla("zadaj suradnice Y,X bodov 1,2 - t1:\n", {&y1, &x1, &y2, &x2});
    konzola.citaj_cisla("zadaj suradnice Y,X bodov 3,4 - t2:\n", {&y3, &x3, &y4, &x4});
    konzola.citaj_cisla("zadaj suradnice Y,X bodov 5,6 - t3:\n", {&y5, &x5, &y6, &x6});
    if (identita_2b(konzola, y1, x1, y2, x2)) return 0;
    if (identita_2b(konzola, y3, x3, y4, x4)) return 0;
    if (identita_2b(konzola, y5, x5, y6, x6)) return 0;

    const double smernik1 = smernik(uhly, y1, x1, y2, x2);
    const double smernik2 = smernik(uhly, y3, x3, y4, x4);
    const double smernik3 = smernik(uhly, y5, x5, y6, x6);
    const double smernik2_dop = opacny_smernik(smernik2);
    const double smernik3_dop = opacny_smernik(smernik3);
    // Every pair of the three lines, in the same and in the opposite direction.
    if (rovnobeznost(uhly, y1, x1, y2, x2, y3, x3, y4, x4) ||
        rovnobeznost(uhly, y3, x3, y4, x4, y5, x5, y6, x6) ||
        rovnobeznost(uhly, y1, x1, y2, x2, y5, x5, y6, x6)) {
        sprava_rovnobezne(konzola);
        return 0;
    }

    // Below 200 the bend turns right, above 200 left.
    double alfa1 = smer(smernik2 - smernik1);
    double alfa2 = smer(smernik3 - smernik2);
    if ((alfa1 > 200 && alfa2 < 200) || (alfa1 < 200 && alfa2 > 200)) {
        sprava_priebeh(konzola);
        return 0;
    }

    double yVB1 = 0, xVB1 = 0, yVB2 = 0, xVB2 = 0, yVB = 0, xVB = 0;
    if (!pretinanie(uhly, y1, x1, smernik1, y4, x4, smernik2_dop, &yVB1, &xVB1) ||
        !pretinanie(uhly, y3, x3, smernik2, y6, x6, smernik3_dop, &yVB2, &xVB2) ||
        !pretinanie(uhly, y1, x1, smernik1, y6, x6, smernik3_dop, &yVB, &xVB)) {
        sprava_rovnobezne(konzola);
        return 0;
    }
    // With VB2 behind VB1 no route runs t1, t2, t3 in this order: the circle found would lie
    // on the outer side of t1 and TK would not lie on t1.
    const double vb1_vb2 = vzdialenost(yVB1, xVB1, yVB2, xVB2);
    if (vb1_vb2 > 0 && min_uhol(smernik(uhly, yVB1, xVB1, yVB2, xVB2) - smernik2) > 100) {
        sprava_priebeh(konzola);
        return 0;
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
    return 1;
}

}  // namespace obluk
