// Key 1: the curve from the two tangents and the radius.
//
// Given: t1 by points 1 and 2 and t2 by points 3 and 4, each in the direction of travel (m),
// and the radius r (m, taken as typed).
// Checks: the points of each tangent differ; the tangents are not parallel.
// Computes: VB as t1 cut with t2, the tangent length, TK and KT laid off from VB, the sense of
// the turn, then S and K.
#include <cmath>

#include "cases/kroky.h"
#include "cases/pripady.h"
#include "geometry/geometria.h"
#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"

namespace obluk {

int pripad1(Konzola& konzola, Uhly uhly, HlavnePrvky& h) {
    double y1 = 0, x1 = 0, y2 = 0, x2 = 0, y3 = 0, x3 = 0, y4 = 0, x4 = 0;

    konzola.citaj_cisla("zadaj suradnice Y,X bodov 1,2 - t1:\n", {&y1, &x1, &y2, &x2});
    konzola.citaj_cisla("zadaj suradnice Y,X bodov 3,4 - t2:\n", {&y3, &x3, &y4, &x4});
    if (identita_2b(konzola, y1, x1, y2, x2)) return 0;
    if (identita_2b(konzola, y3, x3, y4, x4)) return 0;
    konzola.citaj_cisla("zadaj polomer[m]:\n", {&h.r});

    double smernik1 = 0, smernik2 = 0;
    if (!vrchol_dotycnic(konzola, uhly, h, y1, x1, y2, x2, y3, x3, y4, x4, &smernik1, &smernik2))
        return 0;
    // With the raw deflection: from 200 gon on the tangent is negative, hence fabs.
    h.t = std::fabs(std::tan(h.alfa / uhly.ro2) * h.r);
    rajon(uhly, h.yVB, h.xVB, opacny_smernik(smernik1), h.t, &h.yTK, &h.xTK);
    rajon(uhly, h.yVB, h.xVB, smernik2, h.t, &h.yKT, &h.xKT);
    orientacia_z_odklonu(h, Polkruh::vlavo);
    h.smernikSTK = smer(smernik1 - 100 * h.Q);
    rajon(uhly, h.yTK, h.xTK, opacny_smernik(h.smernikSTK), h.r, &h.yS, &h.xS);
    stred_oblka(uhly, h);
    h.tau = 200 - h.alfa;
    return 1;
}

}  // namespace obluk
