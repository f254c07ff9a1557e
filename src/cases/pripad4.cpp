// Key 4: the curve from the two tangents and a point A on the arc.
//
// Given: t1 by points 1 and 2 and t2 by points 3 and 4, each in the direction of travel (m),
// and the point A the arc passes through.
// Checks: the points of each tangent differ; the tangents are not parallel; A is not the
// vertex and lies inside the angle of the tangents.
// Computes: VB as t1 cut with t2, the sense of the turn, the circle through A that touches both
// tangents on the side facing VB (its centre on the bisector), then TK, KT, S, K.
#include "cases/pripady.h"
#include "cases/spravy.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

std::optional<HlavnePrvky> pripad4(Konzola& konzola, Uhly uhly) {
    Zadanie4 z;
    citaj_dotycnice(konzola, &z);
    if (odmietnute(konzola, body_dotycnic(z))) return std::nullopt;
    konzola.citaj_cisla("zadaj suradnice Y,X bodu A:\n", {&z.A.y, &z.A.x});
    return obluk_alebo_sprava(konzola, vyries4(uhly, z), [](Konzola& k, const Riesenie& r) {
        switch (r.verdikt) {
            case Verdikt::rovnobezne_priamky:
                k.vypis("\nERROR: Dotycnice su rovnobezne!\n");
                break;
            case Verdikt::a_vo_vrchole:
                k.vypis("\nERROR: Bod A lezi vo vrchole VB!\n");
                break;
            case Verdikt::a_mimo:
                k.vypis("\nERROR: Bod A lezi mimo! \n");
                break;
            default:
                break;
        }
    });
}

}  // namespace obluk
