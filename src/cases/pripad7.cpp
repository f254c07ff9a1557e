// Key 7: the curve from its end points TK and KT and a further point A on the arc.
//
// Given: TK and KT (m), read straight into the curve, and A (m) on the same circle.
// Checks: the three points are pairwise distinct and not on one line.
// Computes: the centre S as the intersection of the perpendicular bisectors of TK-A and
// TK-KT, the radius, alfa and the sense of the turn, then tau, t, VB and K. A only fixes the
// circle: the curve is always the arc TK-KT of at most 200 gon, whichever arc holds A.
#include <cmath>

#include "cases/kroky.h"
#include "cases/pripady.h"
#include "geometry/geometria.h"
#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"

namespace obluk {

int pripad7(Konzola& konzola, Uhly uhly, HlavnePrvky& h) {
    double yA = 0, xA = 0;

    konzola.citaj_cisla("zadaj suradnice Y,X bodov TK a KT:\n", {&h.yTK, &h.xTK, &h.yKT, &h.xKT});
    konzola.citaj_cisla("zadaj suradnice Y,X bodu A:\n", {&yA, &xA});
    if (identita_3b(konzola, h.yTK, h.xTK, h.yKT, h.xKT, yA, xA)) return 0;
    if (kolinearita(konzola, uhly, h.yTK, h.xTK, h.yKT, h.xKT, yA, xA)) return 0;

    // Points that pass the checks by a hair (two of them a few units of the last digit apart,
    // or off one line by as little) can give the two bisectors the very same slope: then they
    // have no intersection, and the centre is left as it was.
    if (!stred_kruznice(uhly, h.yTK, h.xTK, yA, xA, h.yKT, h.xKT, &h.yS, &h.xS)) {
        konzola.vypis("\nERROR: Kruznicu cez zadane body nemozno urcit!\n");
        return 0;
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
    return 1;
}

}  // namespace obluk
