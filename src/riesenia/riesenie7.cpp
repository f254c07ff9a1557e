// Key 7: the curve from its end points TK and KT and a further point A on the arc.
//
// Checks: the three points are pairwise distinct and not on one line.
// Computes: the centre S as the intersection of the perpendicular bisectors of TK-A and
// TK-KT, the radius, alfa and the sense of the turn, then tau, t, VB and K. A only fixes the
// circle: the curve is always the arc TK-KT of at most 200 gon, whichever arc holds A.
#include "geometry/geometria.h"
#include "riesenia/kroky.h"
#include "riesenia/riesenia.h"

namespace obluk {

Riesenie vyries7(Uhly uhly, const Zadanie7& z) {
    const Riesenie body = tri_body(uhly, z.TK, z.KT, z.A);
    if (body.verdikt != Verdikt::vyriesene) return body;
    HlavnePrvky h;
    h.yTK = z.TK.y;
    h.xTK = z.TK.x;
    h.yKT = z.KT.y;
    h.xKT = z.KT.x;
    // Points that pass the checks by a hair (two of them a few units of the last digit apart,
    // or off one line by as little) can give the two bisectors the very same slope: then they
    // have no intersection.
    if (!stred_kruznice(uhly, h.yTK, h.xTK, z.A.y, z.A.x, h.yKT, h.xKT, &h.yS, &h.xS)) {
        return odmietnutie(Verdikt::bez_kruznice);
    }
    h.r = vzdialenost(h.yS, h.xS, h.yTK, h.xTK);
    h.smernikSTK = smernik(uhly, h.yS, h.xS, h.yTK, h.xTK);

    // The growth of the bearing from S between TK and KT; beyond a half circle the shorter
    // arc runs the other way round, so the curve turns left. Exactly 200 counts as left.
    const double d = smernik(uhly, h.yS, h.xS, h.yKT, h.xKT) - h.smernikSTK;
    h.alfa = smer(d);
    orientacia_z_odklonu(h, Polkruh::vlavo);
    h.tau = 200 - h.alfa;
    dokonci_z_tk(uhly, h);
    return hotovy_obluk(h);
}

}  // namespace obluk
