// Key 1: the curve from the two tangents and the radius.
//
// Given: t1 by points 1 and 2 and t2 by points 3 and 4, each in the direction of travel (m),
// and the radius r (m, taken as typed).
// Checks: the points of each tangent differ; the tangents are not parallel.
// Computes: VB as t1 cut with t2, the tangent length, TK and KT laid off from VB, the sense of
// the turn, then S and K.
#include "cases/pripady.h"
#include "cases/spravy.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

std::optional<HlavnePrvky> pripad1(Konzola& konzola, Uhly uhly) {
    Zadanie1 z;
    citaj_dotycnice(konzola, &z);
    if (odmietnute(konzola, body_dotycnic(z))) return std::nullopt;
    konzola.citaj_cisla("zadaj polomer[m]:\n", {&z.r});
    return obluk_alebo_sprava(konzola, vyries1(uhly, z), [](Konzola& k, const Riesenie& r) {
        if (r.verdikt == Verdikt::rovnobezne_priamky)
            k.vypis("\nERROR: Dotycnice su rovnobezne!\n");
    });
}

}  // namespace obluk
