// Key 9: the curve from TK, a point A on the arc and the second tangent.
//
// Given: TK and A (m), and t2 by points 3 and 4 in the direction in which the route leaves
// the curve (m).
// Checks: TK, 3 and 4 pairwise distinct; A differs from TK; TK not on t2; the line TK-A not
// parallel to t2; A between TK and the point M where the line TK-A meets t2; the chord
// midpoint TK-KT not farther from VB than the centre.
// Computes: KT on t2 at the tangent length sqrt(|MTK| |MA|) from M (the power of the point M),
// the centre as the normal to t2 at KT cut with the perpendicular bisector of TK-A, VB, the
// central angle and the sense of the turn, then the radius, K and the tangent length.
#include "cases/pripady.h"
#include "cases/spravy.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

namespace {

const char kNevhodneUmiestneny[] = "ERROR: Bod A nevhodne umiestneny!\n";
const char kVseobecnePodmienky[] = "ERROR: Poloha bodu A nevyhovuje vseobecnym podmienkam!";

}  // namespace

std::optional<HlavnePrvky> pripad9(Konzola& konzola, Uhly uhly) {
    Zadanie9 z;
    konzola.citaj_cisla("zadaj suradnice Y,X bodov TK a A:\n", {&z.TK.y, &z.TK.x, &z.A.y, &z.A.x});
    konzola.citaj_cisla("zadaj suradnice Y,X bodov 3,4 - t2:\n",
                        {&z.b3.y, &z.b3.x, &z.b4.y, &z.b4.x});
    return obluk_alebo_sprava(konzola, vyries9(uhly, z), [](Konzola& k, const Riesenie& r) {
        switch (r.verdikt) {
            case Verdikt::rovnobezne_priamky:
                k.vypis("%s", kNevhodneUmiestneny);
                break;
            case Verdikt::a_mimo:
                k.vypis("ERROR: Bod A lezi mimo!\n");
                break;
            case Verdikt::vseobecne_podmienky:
                k.vypis("%s", kVseobecnePodmienky);
                break;
            default:
                break;
        }
    });
}

}  // namespace obluk
