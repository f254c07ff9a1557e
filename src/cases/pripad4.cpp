// Key 4: the curve from the two tangents and a point A on the arc.
//
// Given: t1 by points 1 and 2 and t2 by points 3 and 4, each in the direction of travel (m),
// and the point A the arc passes through.
// Checks: the points of each tangent differ; the tangents are not parallel; A is not the
// vertex and lies inside the angle of the tangents.
// Computes: VB as t1 cut with t2, the sense of the turn, the circle through A that touches both
// tangents on the side facing VB (its centre on the bisector), then TK, KT, S, K.
#include <algorithm>
#include <cmath>

#include "cases/kroky.h"
#include "cases/pripady.h"
#include "geometry/geometria.h"
#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"

namespace obluk {

int pripad4(Konzola& konzola, Uhly uhly, HlavnePrvky& h) {
    double y1 = 0, x1 = 0, y2 = 0, x2 = 0, y3 = 0, x3 = 0, y4 = 0, x4 = 0, yA = 0, xA = 0;

    konzola.citaj_cisla("zadaj suradnice Y,X bodov 1,2 - t1:\n", {&y1, &x1, &y2, &x2});
    konzola.citaj_cisla("zadaj suradnice Y,X bodov 3,4 - t2:\n", {&y3, &x3, &y4, &x4});
    if (identita_2b(konzola, y1, x1, y2, x2)) return 0;
    if (identita_2b(konzola, y3, x3, y4, x4)) return 0;
    konzola.citaj_cisla("zadaj suradnice Y,X bodu A:\n", {&yA, &xA});

    double smernik1 = 0, smernik2 = 0;
    if (!vrchol_dotycnic(konzola, uhly, h, y1, x1, y2, x2, y3, x3, y4, x4, &smernik1, &smernik2))
        return 0;
    orientacia_z_odklonu(h, Polkruh::vlavo);
    h.tau = 200 - h.alfa;

    // A in the vertex has no direction from it and would give a curve of radius 0.
    const double a = vzdialenost(h.yVB, h.xVB, yA, xA);
    if (a == 0) {
        konzola.vypis("\nERROR: Bod A lezi vo vrchole VB!\n");
        return 0;
    }
    // The angle between the bisector (pointing into the curve) and the direction VB to A.
    const double smernik_osi = smernik2 + h.Q * h.tau / 2;
    const double beta = min_uhol(smernik_osi - smernik(uhly, h.yVB, h.xVB, yA, xA));
    if (h.tau / 2 < beta) {
        konzola.vypis("\nERROR: Bod A lezi mimo! \n");
        return 0;
    }

    // The centre lies on the bisector at D from VB and the radius is D sin(tau/2), so
    // |S A| = r gives D^2 ch^2 - 2 a cb D + a^2 = 0. The larger root puts A on the side of the
    // circle facing VB. Unlike the sine rule in the triangle VB, A, S this stays sound for A on
    // or near the bisector (A at K is a natural input), where that rule divides by a small
    // sine that 200 gon / RO, 1.1e-6 rad short of pi, spoils.
    const double cb = std::cos(beta / uhly.ro);
    const double ch = std::cos(h.tau / uhly.ro2);
    const double D = a * (cb + std::sqrt(std::max(0.0, cb * cb - ch * ch))) / (ch * ch);
    h.r = D * std::sin(h.tau / uhly.ro2);

    h.t = dlzka_dotycnice(uhly, h);
    rajon(uhly, h.yVB, h.xVB, opacny_smernik(smernik1), h.t, &h.yTK, &h.xTK);
    rajon(uhly, h.yVB, h.xVB, smernik2, h.t, &h.yKT, &h.xKT);
    const double smer_osi = smer(h.Q * h.tau / 2 + smernik2);
    rajon(uhly, h.yVB, h.xVB, smer_osi, h.r / std::sin(h.tau / uhly.ro2), &h.yS, &h.xS);
    rajon(uhly, h.yVB, h.xVB, smer_osi, h.r / std::sin(h.tau / uhly.ro2) - h.r, &h.yK, &h.xK);
    h.smernikSTK = smernik(uhly, h.yS, h.xS, h.yTK, h.xTK);
    return 1;
}

}  // namespace obluk
