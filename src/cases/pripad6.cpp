// Key 6: the circle through three points of the arc.
//
// Given: A, B and C (m), points on the arc.
// Checks: the three points are pairwise distinct and not on one line.
// Computes: the centre S as the intersection of the perpendicular bisectors of AB and AC, and
// the radius. Three points fix no tangent points, so this is no complete curve: the case
// prints its own short result, stores only S and r, and always returns 0.
#include "cases/pripady.h"
#include "geometry/geometria.h"
#include "geometry/hlavne_prvky.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"

namespace obluk {

int pripad6(Konzola& konzola, Uhly uhly, HlavnePrvky& h) {
    double yA = 0, xA = 0, yB = 0, xB = 0, yC = 0, xC = 0;

    konzola.citaj_cisla("Zadaj suradnice Y,X bodov A,B,C:\n", {&yA, &xA, &yB, &xB, &yC, &xC});
    if (identita_2b(konzola, yA, xA, yB, xB)) return 0;
    if (identita_2b(konzola, yA, xA, yC, xC)) return 0;
    if (identita_2b(konzola, yB, xB, yC, xC)) return 0;
    if (kolinearita(konzola, uhly, yA, xA, yB, xB, yC, xC)) return 0;

    // Points that pass the checks by a hair (B and C a few units of the last digit apart, or
    // off one line by as little) can give the two bisectors the very same slope: then they
    // have no intersection, and the centre is left as it was.
    if (!stred_kruznice(uhly, yA, xA, yB, xB, yC, xC, &h.yS, &h.xS)) {
        konzola.vypis("\nERROR: Kruznicu cez zadane body nemozno urcit!\n");
        return 0;
    }
    h.r = vzdialenost(h.yS, h.xS, yA, xA);
    if (pretecenie(konzola, {h.r, h.yS, h.xS})) return 0;

    konzola.vypis("\nVysledky:\n\tr:%8.3lfm\tS[ %11.3lf, %11.3lf]\n", h.r, h.yS, h.xS);
    // The line end after the six numbers; without this pause it would bring the menu at once
    // and push the result off the screen.
    konzola.pauza();
    return 0;
}

}  // namespace obluk
