// Key 5: the curve from its end points TK and KT and the radius.
//
// Given: TK and KT (m), read straight into the curve, the radius r (m) and the sense of
// the turn, p (right) or l (left).
// Checks: TK and KT differ; the radius is greater than half the chord TK-KT.
// Computes: the centre S beside the chord on the side of the turn, then alfa, tau, t, the
// vertex VB on the tangent at TK and the middle point K. The arc is always the shorter one.
#include <cmath>

#include "cases/kroky.h"
#include "cases/pripady.h"
#include "geometry/geometria.h"
#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"

namespace obluk {

int pripad5(Konzola& konzola, Uhly uhly, HlavnePrvky& h) {
    konzola.citaj_cisla("zadaj suradnice Y,X bodov TK a KT:\n", {&h.yTK, &h.xTK, &h.yKT, &h.xKT});
    if (identita_2b(konzola, h.yTK, h.xTK, h.yKT, h.xKT)) return 0;
    konzola.citaj_cisla("zadaj polomer r[m]:\n", {&h.r});

    const double d = vzdialenost(h.yTK, h.xTK, h.yKT, h.xKT);
    if (pretecenie(konzola, {d})) return 0;
    // A circle of radius d/2 or less cannot reach both ends of the chord; equality (a half
    // circle) is refused too, since its tangents never meet.
    if (!(d / 2 < h.r)) {
        konzola.vypis("d/2:%5.1lf  r:%5.1lf", d / 2, h.r);
        konzola.vypis("\nERROR: Hodnota polomeru nedosahuje konstrukcne minimum { d(TK,KT)/2 }\n");
        return 0;
    }

    // The question is asked once; the line end left over from the radius and any other
    // character are passed over until p or l arrives.
    h.Q = 0;
    konzola.vypis("zadaj orientaciu trasy -> [p]ravo- ci [l]avotociva?");
    while (h.Q == 0) {
        const int c = konzola.citaj_pismeno();
        if (c == 'l') {
            h.Q = -1;
        } else if (c == 'p') {
            h.Q = 1;
        }
    }

    // The centre lies on the perpendicular bisector of the chord: to its right for a
    // right-turning curve, to its left for a left-turning one. d < 2r makes the root real.
    const double yM = (h.yTK + h.yKT) / 2;
    const double xM = (h.xTK + h.xKT) / 2;
    rajon(uhly, yM, xM, smer(smernik(uhly, h.yTK, h.xTK, h.yKT, h.xKT) + 100 * h.Q),
          std::sqrt(h.r * h.r - d * d / 4.0), &h.yS, &h.xS);
    h.smernikSTK = smernik(uhly, h.yS, h.xS, h.yTK, h.xTK);

    // The angle at S from TK to KT, measured in the sense of the turn.
    const double a = h.Q * (smernik(uhly, h.yS, h.xS, h.yKT, h.xKT) - h.smernikSTK);
    h.alfa = smer(a);
    h.tau = 200 - h.alfa;
    dokonci_z_tk(uhly, h);
    return 1;
}

}  // namespace obluk
