// Key 9: the curve from TK, a point A on the arc and the second tangent.
//
// Checks: TK, 3 and 4 pairwise distinct; A differs from TK; TK not on t2; the line TK-A not
// parallel to t2; A between TK and the point M where the line TK-A meets t2; the chord
// midpoint TK-KT not farther from VB than the centre.
// Computes: KT on t2 at the tangent length sqrt(|MTK| |MA|) from M (the power of the point M),
// the centre as the normal to t2 at KT cut with the perpendicular bisector of TK-A, VB, the
// central angle and the sense of the turn, then the radius, K and the tangent length.
#include <cmath>

#include "geometry/geometria.h"
#include "riesenia/kroky.h"
#include "riesenia/riesenia.h"

namespace obluk {

Riesenie vyries9(Uhly uhly, const Zadanie9& z) {
    const double yA = z.A.y, xA = z.A.x, y3 = z.b3.y, x3 = z.b3.x, y4 = z.b4.y, x4 = z.b4.x;
    if (niektore_identicke(z.TK, z.b3, z.b4) || identicke(z.TK, z.A)) {
        return odmietnutie(Verdikt::identicke_body);
    }
    {
        Riesenie r;
        if (kolinearne(uhly, z.TK, z.b3, z.b4, &r)) {
            r.verdikt = Verdikt::kolinearne_body;
            return r;
        }
    }
    HlavnePrvky h;
    h.yTK = z.TK.y;
    h.xTK = z.TK.x;
    if (rovnobeznost(uhly, h.yTK, h.xTK, yA, xA, y3, x3, y4, x4)) {
        return odmietnutie(Verdikt::rovnobezne_priamky);
    }

    const double smernikTKA = smernik(uhly, h.yTK, h.xTK, yA, xA);
    const double smernik2 = smernik(uhly, y3, x3, y4, x4);
    double yM = 0, xM = 0;
    // The bearings passed the exact test, yet two that differ by a few units of the last digit
    // can still give one slope: then TK-A is parallel to t2 as far as the arithmetic goes.
    if (!pretinanie(uhly, h.yTK, h.xTK, smernikTKA, y4, x4, smernik2, &yM, &xM)) {
        return odmietnutie(Verdikt::rovnobezne_priamky);
    }
    const double a = vzdialenost(h.yTK, h.xTK, yM, xM);
    const double b = vzdialenost(yA, xA, yM, xM);
    // A must lie between TK and M; A at M itself, on t2, still passes.
    if (vzdialenost(h.yTK, h.xTK, yA, xA) > a || a < b) return odmietnutie(Verdikt::a_mimo);

    // The order of 3 and 4 chooses which of the two circles through TK and A touching t2 is
    // taken: KT lies from M in the direction from 3 to 4.
    rajon(uhly, yM, xM, smernik2, std::sqrt(a * b), &h.yKT, &h.xKT);
    if (!pretinanie(uhly, h.yKT, h.xKT, smer(smernik2 + 100), (h.yTK + yA) / 2, (h.xTK + xA) / 2,
                    smer(smernikTKA + 100), &h.yS, &h.xS)) {
        // The normals of t2 and of TK-A coincide in slope: TK-A is parallel to t2 once 100 gon
        // are added, though the bearings themselves differed.
        return odmietnutie(Verdikt::rovnobezne_priamky);
    }
    h.smernikSTK = smernik(uhly, h.yS, h.xS, h.yTK, h.xTK);
    // TK and KT at the two ends of a diameter: the tangent at TK is parallel to t2 and there is
    // no vertex, which is the position the next check refuses when VB comes out far away.
    if (!pretinanie(uhly, h.yTK, h.xTK, smer(h.smernikSTK + 100), h.yKT, h.xKT, smernik2, &h.yVB,
                    &h.xVB)) {
        return odmietnutie(Verdikt::vseobecne_podmienky);
    }
    // For a proper curve the chord midpoint lies between S and VB.
    const double dS = vzdialenost(h.yVB, h.xVB, h.yS, h.xS);
    const double dM = vzdialenost(h.yVB, h.xVB, (h.yTK + h.yKT) / 2, (h.xTK + h.xKT) / 2);
    if (dS < dM) return odmietnutie(Verdikt::vseobecne_podmienky);

    const double d = smernik(uhly, h.yS, h.xS, h.yKT, h.xKT) - h.smernikSTK;
    h.alfa = smer(d);
    // Exactly 200 gon (a half circle) stays right-turning.
    orientacia_z_odklonu(h, Polkruh::vpravo);
    h.tau = 200 - h.alfa;
    h.r = vzdialenost(h.yS, h.xS, h.yTK, h.xTK);
    stred_oblka(uhly, h);
    h.t = dlzka_dotycnice(uhly, h);
    return hotovy_obluk(h);
}

}  // namespace obluk
