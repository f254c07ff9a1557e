// Key 7: the curve from its end points TK and KT and a further point A on the arc.
//
// Given: TK and KT (m), read straight into the curve, and A (m) on the same circle.
// Checks: the three points are pairwise distinct and not on one line.
// Computes: the centre S as the intersection of the perpendicular bisectors of TK-A and
// TK-KT, the radius, alfa and the sense of the turn, then tau, t, VB and K. A only fixes the
// circle: the curve is always the arc TK-KT of at most 200 gon, whichever arc holds A.
#include "cases/pripady.h"
#include "cases/spravy.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

std::optional<HlavnePrvky> pripad7(Konzola& konzola, Uhly uhly) {
    Zadanie7 z;
    konzola.citaj_cisla("zadaj suradnice Y,X bodov TK a KT:\n",
                        {&z.TK.y, &z.TK.x, &z.KT.y, &z.KT.x});
    konzola.citaj_cisla("zadaj suradnice Y,X bodu A:\n", {&z.A.y, &z.A.x});
    return obluk_alebo_sprava(konzola, vyries7(uhly, z), [](Konzola& k, const Riesenie& r) {
        if (r.verdikt == Verdikt::bez_kruznice)
            k.vypis("\nERROR: Kruznicu cez zadane body nemozno urcit!\n");
    });
}

}  // namespace obluk
