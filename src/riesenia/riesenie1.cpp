// Key 1: the curve from the two tangents and the radius.
//
// Checks: the points of each tangent differ; the tangents are not parallel.
// Computes: VB as t1 cut with t2, the tangent length, TK and KT laid off from VB, the sense of
// the turn, then S and K.
#include <cmath>

#include "geometry/geometria.h"
#include "riesenia/kroky.h"
#include "riesenia/riesenia.h"

namespace obluk {

Riesenie vyries1(Uhly uhly, const Zadanie1& z) {
    if (body_dotycnic(z) != Verdikt::vyriesene) return odmietnutie(body_dotycnic(z));
    HlavnePrvky h;
    h.r = z.r;
    double smernik1 = 0, smernik2 = 0;
    if (!vrchol_dotycnic(uhly, h, z.b1, z.b2, z.b3, z.b4, &smernik1, &smernik2)) {
        return odmietnutie(Verdikt::rovnobezne_priamky);
    }
    // With the raw deflection: from 200 gon on the tangent is negative, hence fabs.
    h.t = std::fabs(std::tan(h.alfa / uhly.ro2) * h.r);
    rajon(uhly, h.yVB, h.xVB, opacny_smernik(smernik1), h.t, &h.yTK, &h.xTK);
    rajon(uhly, h.yVB, h.xVB, smernik2, h.t, &h.yKT, &h.xKT);
    orientacia_z_odklonu(h, Polkruh::vlavo);
    h.smernikSTK = smer(smernik1 - 100 * h.Q);
    rajon(uhly, h.yTK, h.xTK, opacny_smernik(h.smernikSTK), h.r, &h.yS, &h.xS);
    stred_oblka(uhly, h);
    h.tau = 200 - h.alfa;
    return hotovy_obluk(h);
}

}  // namespace obluk
