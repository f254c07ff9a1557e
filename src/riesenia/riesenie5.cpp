// Key 5: the curve from its end points TK and KT, the radius and the sense of the turn.
//
// Checks: TK and KT differ; the radius is greater than half the chord TK-KT.
// Computes: the centre S beside the chord on the side of the turn, then alfa, tau, t, the
// vertex VB on the tangent at TK and the middle point K. The arc is always the shorter one.
#include <cmath>

#include "geometry/geometria.h"
#include "riesenia/kroky.h"
#include "riesenia/riesenia.h"

namespace obluk {

Verdikt body5(const Zadanie5& z) {
    return identicke(z.TK, z.KT) ? Verdikt::identicke_body : Verdikt::vyriesene;
}

Riesenie tetiva5(const Zadanie5& z) {
    if (body5(z) != Verdikt::vyriesene) return odmietnutie(body5(z));
    const double d = vzdialenost(z.TK.y, z.TK.x, z.KT.y, z.KT.x);
    if (pretieklo({d})) return odmietnutie(Verdikt::pretecenie);
    // A circle of radius d/2 or less cannot reach both ends of the chord; equality (a half
    // circle) is refused too, since its tangents never meet.
    if (!(d / 2 < z.r)) {
        Riesenie r = odmietnutie(Verdikt::maly_polomer);
        r.polovica_tetivy = d / 2;
        return r;
    }
    return odmietnutie(Verdikt::vyriesene);
}

Riesenie vyries5(Uhly uhly, const Zadanie5& z) {
    const Riesenie tetiva = tetiva5(z);
    if (tetiva.verdikt != Verdikt::vyriesene) return tetiva;
    HlavnePrvky h;
    h.yTK = z.TK.y;
    h.xTK = z.TK.x;
    h.yKT = z.KT.y;
    h.xKT = z.KT.x;
    h.r = z.r;
    h.Q = z.Q;
    const double d = vzdialenost(h.yTK, h.xTK, h.yKT, h.xKT);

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
    return hotovy_obluk(h);
}

}  // namespace obluk
