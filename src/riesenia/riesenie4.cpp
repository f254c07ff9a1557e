// Key 4: the curve from the two tangents and a point A of the arc.
//
// Checks: the points of each tangent differ; the tangents are not parallel; A is not the
// vertex and lies inside the angle of the tangents.
// Computes: VB, the sense of the turn, the centre on the bisector at the distance that puts A
// on the circle, the radius, TK, KT, S and K.
#include <algorithm>
#include <cmath>

#include "geometry/geometria.h"
#include "riesenia/kroky.h"
#include "riesenia/riesenia.h"

namespace obluk {

Riesenie vyries4(Uhly uhly, const Zadanie4& z) {
    if (body_dotycnic(z) != Verdikt::vyriesene) return odmietnutie(body_dotycnic(z));
    const double yA = z.A.y, xA = z.A.x;
    HlavnePrvky h;
    double smernik1 = 0, smernik2 = 0;
    if (!vrchol_dotycnic(uhly, h, z.b1, z.b2, z.b3, z.b4, &smernik1, &smernik2)) {
        return odmietnutie(Verdikt::rovnobezne_priamky);
    }
    orientacia_z_odklonu(h, Polkruh::vlavo);
    h.tau = 200 - h.alfa;

    // A in the vertex has no direction from it and would give a curve of radius 0.
    const double a = vzdialenost(h.yVB, h.xVB, yA, xA);
    if (a == 0) return odmietnutie(Verdikt::a_vo_vrchole);
    // The angle between the bisector (pointing into the curve) and the direction VB to A.
    const double smernik_osi = smernik2 + h.Q * h.tau / 2;
    const double beta = min_uhol(smernik_osi - smernik(uhly, h.yVB, h.xVB, yA, xA));
    if (h.tau / 2 < beta) return odmietnutie(Verdikt::a_mimo);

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
    return hotovy_obluk(h);
}

}  // namespace obluk
