// Key 0: the curve from the first tangent, KT and the radius.
//
// Given: t1 by points 1 and 2 in the direction of travel (m), the end of the arc KT (m), and,
// once the points have passed their checks, the radius r (m).
// Checks: 1, 2 and KT pairwise distinct; KT not on the line t1; the radius above the
// constructional minimum, half the distance of KT from t1.
// Computes: the sense of the turn from the side of KT, the foot M of KT on t1, TK on t1 before
// M, the centre, the central angle, the tangent length, VB on t1 and K.
#include "cases/pripady.h"
#include "cases/spravy.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

std::optional<HlavnePrvky> pripad0(Konzola& konzola, Uhly uhly) {
    Zadanie0 z;
    konzola.citaj_cisla("zadaj suradnice Y,X bodov 1 a 2 - t1:\n",
                        {&z.b1.y, &z.b1.x, &z.b2.y, &z.b2.x});
    konzola.citaj_cisla("zadaj suradnice Y,X bodu KT:\n", {&z.KT.y, &z.KT.x});
    if (odmietnute(konzola, body0(uhly, z))) return std::nullopt;
    konzola.citaj_cisla("zadaj polomer r[m]:\n", {&z.r});
    return obluk_alebo_sprava(konzola, dokonci0(uhly, z), [](Konzola& k, const Riesenie& r) {
        if (r.verdikt == Verdikt::maly_polomer) {
            k.vypis("\nERROR: Polomer nedosahuje hodnotu konstrukcneho minima!\n\n");
        }
    });
}

}  // namespace obluk
