// Key 6: the circle through three points of the arc.
//
// Given: A, B and C (m), points on the arc.
// Checks: the three points are pairwise distinct and not on one line.
// Computes: the centre S as the intersection of the perpendicular bisectors of AB and AC, and
// the radius. Three points fix no tangent points, so this is no complete curve: the case
// prints its own short result and never returns a curve.
#include "cases/pripady.h"
#include "cases/spravy.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

std::optional<HlavnePrvky> pripad6(Konzola& konzola, Uhly uhly) {
    Zadanie6 z;
    konzola.citaj_cisla("Zadaj suradnice Y,X bodov A,B,C:\n",
                        {&z.A.y, &z.A.x, &z.B.y, &z.B.x, &z.C.y, &z.C.x});
    const Riesenie r = vyries6(uhly, z);
    if (r.verdikt != Verdikt::kruznica) {
        if (!ohlas_spolocne(konzola, r) && r.verdikt == Verdikt::bez_kruznice) {
            konzola.vypis("\nERROR: Kruznicu cez zadane body nemozno urcit!\n");
        }
        return std::nullopt;
    }
    konzola.vypis("\nVysledky:\n\tr:%8.3lfm\tS[ %11.3lf, %11.3lf]\n", r.obluk.r, r.obluk.yS,
                  r.obluk.xS);
    // The line end after the six numbers; without this pause it would bring the menu at once
    // and push the result off the screen.
    konzola.pauza();
    return std::nullopt;
}

}  // namespace obluk
