// Key 6: the circle through three points of the arc.
//
// Checks: the three points are pairwise distinct and not on one line.
// Computes: the centre S as the intersection of the perpendicular bisectors of AB and AC, and
// the radius. Three points fix no tangent points, so the result is a circle, no curve.
#include "geometry/geometria.h"
#include "riesenia/kroky.h"
#include "riesenia/riesenia.h"

namespace obluk {

Riesenie vyries6(Uhly uhly, const Zadanie6& z) {
    Riesenie r = tri_body(uhly, z.A, z.B, z.C);
    if (r.verdikt != Verdikt::vyriesene) return r;
    // Points that pass the checks by a hair (B and C a few units of the last digit apart, or
    // off one line by as little) can give the two bisectors the very same slope: then they
    // have no intersection.
    HlavnePrvky& h = r.obluk;
    if (!stred_kruznice(uhly, z.A.y, z.A.x, z.B.y, z.B.x, z.C.y, z.C.x, &h.yS, &h.xS)) {
        return odmietnutie(Verdikt::bez_kruznice);
    }
    h.r = vzdialenost(h.yS, h.xS, z.A.y, z.A.x);
    if (pretieklo({h.r, h.yS, h.xS})) return odmietnutie(Verdikt::pretecenie);
    r.verdikt = Verdikt::kruznica;
    return r;
}

}  // namespace obluk
