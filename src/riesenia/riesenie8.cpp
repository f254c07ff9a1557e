// Key 8: the curve from TK, a second point of t1, a point A on the arc and an angle.
//
// Checks: TK, 2 and A pairwise distinct; A not on the line t1; the angle inside (0, 200).
// Computes: the centre S as the normal to t1 at TK cut with the perpendicular bisector of
// TK-A, the radius, then with the angle the sense of the turn (from the side of A), KT, K, the
// tangent length and VB.
#include "geometry/geometria.h"
#include "riesenia/kroky.h"
#include "riesenia/riesenia.h"

namespace obluk {

Riesenie kruznica8(Uhly uhly, const Zadanie8& z) {
    Riesenie r = tri_body(uhly, z.TK, z.b2, z.A);
    if (r.verdikt != Verdikt::vyriesene) return r;
    HlavnePrvky& h = r.obluk;
    h.Q = 1;
    h.yTK = z.TK.y;
    h.xTK = z.TK.x;
    const double y2 = z.b2.y, x2 = z.b2.x, yA = z.A.y, xA = z.A.x;
    // Only the line t1 matters here, not on which side of TK point 2 lies.
    if (!pretinanie(uhly, h.yTK, h.xTK, smer(smernik(uhly, h.yTK, h.xTK, y2, x2) + 100),
                    (h.yTK + yA) / 2, (h.xTK + xA) / 2,
                    smer(smernik(uhly, h.yTK, h.xTK, yA, xA) + 100), &h.yS, &h.xS)) {
        // A a hair off t1: its bearing from TK differs from t1's by less than adding 100 gon
        // keeps, so the two normals coincide and no circle through A touches t1 at TK.
        return odmietnutie(Verdikt::normaly_splyvaju);
    }
    h.r = vzdialenost(h.yS, h.xS, h.yTK, h.xTK);
    if (pretieklo({h.r, h.yS, h.xS})) return odmietnutie(Verdikt::pretecenie);
    r.verdikt = Verdikt::kruznica;
    return r;
}

Riesenie vyries8(Uhly uhly, const Zadanie8& z) {
    const Riesenie kruznica = kruznica8(uhly, z);
    if (kruznica.verdikt != Verdikt::kruznica) return kruznica;
    return dokonci8(uhly, z, kruznica);
}

Riesenie dokonci8(Uhly uhly, const Zadanie8& z, const Riesenie& kruznica) {
    HlavnePrvky h = kruznica.obluk;
    if (z.ktory == Zadanie8::Uhol::alfa) {
        h.alfa = z.uhol;
        if (h.alfa <= 0 || h.alfa >= 200) return odmietnutie(Verdikt::uhol_mimo_intervalu);
        h.tau = 200 - h.alfa;
    } else {
        h.tau = z.uhol;
        if (h.tau <= 0 || h.tau >= 200) return odmietnutie(Verdikt::uhol_mimo_intervalu);
        h.alfa = 200 - h.tau;
    }

    h.smernikSTK = smernik(uhly, h.yS, h.xS, h.yTK, h.xTK);
    // The arc leaves TK towards the side on which A lies within half a turn from S; A need
    // not lie between TK and KT.
    const double d = smernik(uhly, h.yS, h.xS, z.A.y, z.A.x) - h.smernikSTK;
    h.Q = zmysel_otacania(smer(d), Polkruh::vpravo);
    rajon(uhly, h.yS, h.xS, smer(h.Q * h.alfa + h.smernikSTK), h.r, &h.yKT, &h.xKT);
    dokonci_z_tk(uhly, h);
    return hotovy_obluk(h);
}

}  // namespace obluk
