// Key o: the circular arc between two clothoids, from the two tangents, the radius and the
// transitions' lengths.
//
// Checks: the points of each tangent differ; the tangents are not parallel; r > 0; L1, L2 >= 0;
// fi1 + fi2 <= alfa.
// Computes: VB as t1 cut with t2 (as key 1 does); each transition's end x(L), y(L) to full
// precision, the shift of the arc dR = y - r (1 - cos fi) and the abscissa of the shifted
// centre Xs = x - r sin fi; the centre S at r + dR1 from t1 and r + dR2 from t2 on the inner
// side; ZP and KP at Xs1 and Xs2 beyond the feet of S on the tangents; PO and OP at the
// transitions' ends; K in the middle of the arc.
#include <cmath>

#include "geometry/geometria.h"
#include "geometry/klotoida.h"
#include "riesenia/kroky.h"
#include "riesenia/riesenia.h"

namespace obluk {

namespace {

struct Vektor {
    double y = 0, x = 0;
};

Vektor smerom(Uhly uhly, double smernik) {
    Vektor v;
    ::sincos(smernik / uhly.ro, &v.y, &v.x);
    return v;
}

// Q times the right normal of u: towards the centre of a curve turning Q.
Vektor k_stredu(Vektor u, int Q) {
    return {Q * u.x, -Q * u.y};
}

double skalarne(Vektor a, Vektor b) {
    return a.y * b.y + a.x * b.x;
}

RieseniePrechodnic odmietnute(Verdikt v) {
    RieseniePrechodnic r;
    r.verdikt = v;
    return r;
}

}  // namespace

RieseniePrechodnic vyriesO(Uhly uhly, const ZadanieO& z) {
    if (body_dotycnic(z) != Verdikt::vyriesene) return odmietnute(body_dotycnic(z));
    HlavnePrvky h;
    double smernik1 = 0, smernik2 = 0;
    if (!vrchol_dotycnic(uhly, h, z.b1, z.b2, z.b3, z.b4, &smernik1, &smernik2)) {
        return odmietnute(Verdikt::rovnobezne_priamky);
    }
    return vyries_vo_vrchole(uhly, {h.yVB, h.xVB}, smernik1, smernik2, z.r, z.L1, z.L2);
}

RieseniePrechodnic vyries_vo_vrchole(Uhly uhly, BodYX VB, double smernik1, double smernik2,
                                     double polomer, double L1, double L2) {
    HlavnePrvky h;
    h.alfa = smer(smernik2 - smernik1);
    h.yVB = VB.y, h.xVB = VB.x;
    ZadanieO z;
    z.r = polomer, z.L1 = L1, z.L2 = L2;
    orientacia_z_odklonu(h, Polkruh::vlavo);
    if (!(z.r > 0)) return odmietnute(Verdikt::nekladny_polomer);
    if (!(z.L1 >= 0) || !(z.L2 >= 0)) return odmietnute(Verdikt::zaporna_prechodnica);
    Prechodnice p;
    p.Q = h.Q;
    p.r = z.r;
    p.L1 = z.L1;
    p.L2 = z.L2;
    p.alfa = h.alfa;
    p.tau = 200 - h.alfa;
    p.smernik1 = smernik1;
    p.smernik2 = smernik2;
    p.yVB = h.yVB, p.xVB = h.xVB;
    const double fi1 = z.L1 / (2 * z.r), fi2 = z.L2 / (2 * z.r);  // rad
    p.fi1 = fi1 * uhly.ro;
    p.fi2 = fi2 * uhly.ro;
    if (!(p.fi1 + p.fi2 <= p.alfa + kTolerancnyUholPrechodnic)) {
        return odmietnute(Verdikt::dlhe_prechodnice);
    }
    p.A1 = std::sqrt(z.r * z.L1);
    p.A2 = std::sqrt(z.r * z.L2);
    const BodKlotoidy k1 = z.L1 > 0 ? klotoida(p.A1, z.L1) : BodKlotoidy{};
    const BodKlotoidy k2 = z.L2 > 0 ? klotoida(p.A2, z.L2) : BodKlotoidy{};
    p.x1 = k1.x, p.y1 = k1.y, p.x2 = k2.x, p.y2 = k2.y;
    p.dR1 = k1.y - z.r * (1 - std::cos(fi1));
    p.dR2 = k2.y - z.r * (1 - std::cos(fi2));
    p.Xs1 = k1.x - z.r * std::sin(fi1);
    p.Xs2 = k2.x - z.r * std::sin(fi2);

    // S = VB + a u1 + (r + dR1) n1, and its distance from t2 is r + dR2.
    const Vektor u1 = smerom(uhly, smernik1), u2 = smerom(uhly, smernik2);
    const Vektor n1 = k_stredu(u1, p.Q), n2 = k_stredu(u2, p.Q);
    const double d1 = z.r + p.dR1, d2 = z.r + p.dR2;
    const double a = (d2 - d1 * skalarne(n1, n2)) / skalarne(u1, n2);
    p.yS = p.yVB + a * u1.y + d1 * n1.y;
    p.xS = p.xVB + a * u1.x + d1 * n1.x;
    // the foot of S on t2, ahead of VB by c
    const double c = (p.yS - p.yVB) * u2.y + (p.xS - p.xVB) * u2.x;
    p.T1 = p.Xs1 - a;
    p.T2 = c + p.Xs2;
    p.yZP = p.yVB - p.T1 * u1.y, p.xZP = p.xVB - p.T1 * u1.x;
    p.yKP = p.yVB + p.T2 * u2.y, p.xKP = p.xVB + p.T2 * u2.x;
    p.yPO = p.yZP + k1.x * u1.y + k1.y * n1.y;
    p.xPO = p.xZP + k1.x * u1.x + k1.y * n1.x;
    p.yOP = p.yKP - k2.x * u2.y + k2.y * n2.y;
    p.xOP = p.xKP - k2.x * u2.x + k2.y * n2.x;

    p.uhol_oblka = p.alfa - p.fi1 - p.fi2;
    if (p.uhol_oblka < 0) p.uhol_oblka = 0;  // the transitions meet, within the tolerance
    p.dlzka_oblka = z.r * p.uhol_oblka / uhly.ro;
    p.dlzka = z.L1 + p.dlzka_oblka + z.L2;
    // The radius to PO is square to the tangent there, t1 turned by fi1 in the sense of Q.
    p.smernikSPO = smer(smernik1 + p.Q * p.fi1 - 100 * p.Q);
    rajon(uhly, p.yS, p.xS, p.smernikSPO + p.Q * p.uhol_oblka / 2, z.r, &p.yK, &p.xK);
    if (p.uhol_oblka == 0) p.yK = p.yPO, p.xK = p.xPO;
    if (pretieklo({p.yS, p.xS, p.yZP, p.xZP, p.yKP, p.xKP, p.yPO, p.xPO, p.yOP, p.xOP, p.yK, p.xK,
                   p.T1, p.T2, p.dlzka})) {
        return odmietnute(Verdikt::pretecenie_krivky);
    }
    RieseniePrechodnic vysledok;
    vysledok.krivka = p;
    return vysledok;
}

}  // namespace obluk
