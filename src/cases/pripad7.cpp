// Key 7: the curve from its end points TK and KT and a further point A on the arc.
//
// Given: TK and KT (m), read straight into the curve state, and A (m) on the same circle.
// Checks: the three points are pairwise distinct and not on one line.
// Computes: the centre S as the intersection of the perpendicular bisectors of TK-A and
// TK-KT, the radius, alfa and the sense of the turn, then tau, t, VB and K. A only fixes the
// circle: the curve is always the arc TK-KT of at most 200 gon, whichever arc holds A.
#include <cmath>

#include "cases/dotycnice.h"
#include "cases/pripady.h"
#include "geometry/geometria.h"
#include "geometry/konstanty.h"
#include "shell/hlavne_prvky.h"
#include "shell/konzola.h"

namespace obluk {

int pripad7() {
    HlavnePrvky& h = hlavne_prvky;
    double yA = 0, xA = 0;

    citaj_cisla("zadaj suradnice Y,X bodov TK a KT:\n", {&h.yTK, &h.xTK, &h.yKT, &h.xKT});
    citaj_cisla("zadaj suradnice Y,X bodu A:\n", {&yA, &xA});
    if (identita_3b(h.yTK, h.xTK, h.yKT, h.xKT, yA, xA)) return 0;
    if (kolinearita(h.yTK, h.xTK, h.yKT, h.xKT, yA, xA)) return 0;

    // Points that pass the checks by a hair (two of them a few units of the last digit apart,
    // or off one line by as little) can give the two bisectors the very same slope: then they
    // have no intersection, and the centre is left as it was.
    if (!pretinanie((h.yTK + yA) / 2, (h.xTK + xA) / 2, smer(smernik(h.yTK, h.xTK, yA, xA) + 100),
                    (h.yTK + h.yKT) / 2, (h.xTK + h.xKT) / 2,
                    smer(smernik(h.yTK, h.xTK, h.yKT, h.xKT) + 100), &h.yS, &h.xS)) {
        vypis("\nERROR: Kruznicu cez zadane body nemozno urcit!\n");
        return 0;
    }
    h.r = vzdialenost(h.yS, h.xS, h.yTK, h.xTK);
    h.smernikSTK = smernik(h.yS, h.xS, h.yTK, h.xTK);

    // The growth of the bearing from S between TK and KT; beyond a half circle the shorter
    // arc runs the other way round, so the curve turns left. Exactly 200 counts as left.
    const double d = smernik(h.yS, h.xS, h.yKT, h.xKT) - h.smernikSTK;
    h.alfa = d < 0 ? d + 400 : d;
    orientacia_z_odklonu();
    h.tau = 200 - h.alfa;
    h.t = std::tan(h.alfa / RO2) * h.r;

    // At TK the route runs at right angles to the radius, turned towards the sense of the turn.
    rajon(h.yTK, h.xTK, smer(100 * h.Q + h.smernikSTK), h.t, &h.yVB, &h.xVB);
    rajon(h.yS, h.xS, smer(h.Q * h.alfa / 2 + h.smernikSTK), h.r, &h.yK, &h.xK);
    return 1;
}

}  // namespace obluk
