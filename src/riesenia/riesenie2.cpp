// Key 2: the curve from the two tangents and the point TK.
//
// Checks: the points of each tangent differ; the tangents are not parallel; TK lies on t1
// within 1 cm, is not the vertex itself and lies before it.
// Computes: VB as t1 cut with t2, the tangent length TK-VB, KT at the same distance along t2,
// the sense of the turn, the radius from the tangent length and the deflection, then S and K.
#include <cmath>

#include "geometry/geometria.h"
#include "riesenia/kroky.h"
#include "riesenia/riesenia.h"

namespace obluk {

namespace {
// How far TK may lie off t1 (m).
constexpr double kOdchylkaTK = 0.01;
}  // namespace

Riesenie vyries2(Uhly uhly, const Zadanie2& z) {
    if (body_dotycnic(z) != Verdikt::vyriesene) return odmietnutie(body_dotycnic(z));
    HlavnePrvky h;
    h.yTK = z.TK.y;
    h.xTK = z.TK.x;
    double smernik1 = 0, smernik2 = 0;
    if (!vrchol_dotycnic(uhly, h, z.b1, z.b2, z.b3, z.b4, &smernik1, &smernik2)) {
        return odmietnutie(Verdikt::rovnobezne_priamky);
    }
    h.t = vzdialenost(h.yTK, h.xTK, h.yVB, h.xVB);
    if (pretieklo({h.t})) return odmietnutie(Verdikt::pretecenie);
    // A TK in the vertex has no direction to it and would give a curve of radius 0.
    if (h.t == 0) return odmietnutie(Verdikt::tk_vo_vrchole);

    // 0 when VB lies ahead of TK along t1, 200 when behind; the sine gives the offset of TK
    // from the line, so the tolerance is checked before the side.
    const double omega = min_uhol(smernik(uhly, h.yTK, h.xTK, h.yVB, h.xVB) - smernik1);
    const double odchylkaTK = std::sin(omega / uhly.ro) * h.t;
    if (!(odchylkaTK < kOdchylkaTK)) {
        Riesenie r = odmietnutie(Verdikt::tk_mimo_dotycnice);
        r.odchylkaTK = odchylkaTK;
        return r;
    }
    if (omega > 100) return odmietnutie(Verdikt::tk_za_vrcholom);

    rajon(uhly, h.yVB, h.xVB, smernik2, h.t, &h.yKT, &h.xKT);
    orientacia_z_odklonu(h, Polkruh::vlavo);
    h.smernikSTK = smer(smernik1 - 100 * h.Q);
    h.r = h.t / std::tan(h.alfa / uhly.ro2);
    // The centre is set off from the typed TK itself, at right angles to t1.
    rajon(uhly, h.yTK, h.xTK, opacny_smernik(h.smernikSTK), h.r, &h.yS, &h.xS);
    stred_oblka(uhly, h);
    h.tau = 200 - h.alfa;
    Riesenie r = hotovy_obluk(h);
    r.odchylkaTK = odchylkaTK;
    return r;
}

}  // namespace obluk
