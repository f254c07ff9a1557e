// Key 2: the curve from the two tangents and the point TK.
//
// Given: t1 by points 1 and 2 and t2 by points 3 and 4, each in the direction of travel (m),
// and TK, where the arc leaves t1 (read straight into the curve).
// Checks: the points of each tangent differ; the tangents are not parallel; TK lies on t1
// within 1 cm, is not the vertex itself and lies before it.
// Computes: VB as t1 cut with t2, the tangent length TK-VB, KT at the same distance along t2,
// the sense of the turn, the radius from the tangent length and the deflection, then S and K.
#include "cases/pripady.h"
#include "cases/spravy.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

std::optional<HlavnePrvky> pripad2(Konzola& konzola, Uhly uhly) {
    Zadanie2 z;
    citaj_dotycnice(konzola, &z);
    if (odmietnute(konzola, body_dotycnic(z))) return std::nullopt;
    konzola.citaj_cisla("zadaj suradnice Y,X bodu TK:\n", {&z.TK.y, &z.TK.x});

    const Riesenie riesenie = vyries2(uhly, z);
    // The offset of TK is shown with every curve the case solved, even one that then
    // overflowed.
    if (riesenie.verdikt == Verdikt::vyriesene || riesenie.verdikt == Verdikt::pretecenie_krivky) {
        konzola.vypis("\n( odchylkaTK:%5.1lfcm )", riesenie.odchylkaTK * 100);
    }
    return obluk_alebo_sprava(konzola, riesenie, [](Konzola& k, const Riesenie& r) {
        switch (r.verdikt) {
            case Verdikt::rovnobezne_priamky:
                k.vypis("\nERROR: Dotycnice su rovnobezne!\n");
                break;
            case Verdikt::tk_vo_vrchole:
                k.vypis("\nERROR: Bod TK lezi vo vrchole VB!\n");
                break;
            case Verdikt::tk_mimo_dotycnice:
                k.vypis(
                    "\nERROR: Bod TK nelezi na dotycnici t1 v tolerancii 1cm!\nodchylka:%5.1lfcm\n",
                    r.odchylkaTK * 100);
                break;
            case Verdikt::tk_za_vrcholom:
                k.vypis("\nERROR: Bod TK lezi za VB!");
                break;
            default:
                break;
        }
    });
}

}  // namespace obluk
