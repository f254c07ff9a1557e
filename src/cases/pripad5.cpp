// Key 5: the curve from its end points TK and KT and the radius.
//
// Given: TK and KT (m), read straight into the curve, the radius r (m) and the sense of
// the turn, p (right) or l (left).
// Checks: TK and KT differ; the radius is greater than half the chord TK-KT.
// Computes: the centre S beside the chord on the side of the turn, then alfa, tau, t, the
// vertex VB on the tangent at TK and the middle point K. The arc is always the shorter one.
#include "cases/pripady.h"
#include "cases/spravy.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

namespace {

void sprava5(Konzola& konzola, const Riesenie& r, double polomer) {
    if (r.verdikt == Verdikt::maly_polomer) {
        konzola.vypis("d/2:%5.1lf  r:%5.1lf", r.polovica_tetivy, polomer);
        konzola.vypis("\nERROR: Hodnota polomeru nedosahuje konstrukcne minimum { d(TK,KT)/2 }\n");
    }
}

}  // namespace

std::optional<HlavnePrvky> pripad5(Konzola& konzola, Uhly uhly) {
    Zadanie5 z;
    konzola.citaj_cisla("zadaj suradnice Y,X bodov TK a KT:\n",
                        {&z.TK.y, &z.TK.x, &z.KT.y, &z.KT.x});
    if (odmietnute(konzola, body5(z))) return std::nullopt;
    konzola.citaj_cisla("zadaj polomer r[m]:\n", {&z.r});
    const Riesenie tetiva = tetiva5(z);
    if (tetiva.verdikt != Verdikt::vyriesene) {
        if (!ohlas_spolocne(konzola, tetiva)) sprava5(konzola, tetiva, z.r);
        return std::nullopt;
    }

    // The question is asked once; the line end left over from the radius and any other
    // character are passed over until p or l arrives.
    z.Q = 0;
    konzola.vypis("zadaj orientaciu trasy -> [p]ravo- ci [l]avotociva?");
    while (z.Q == 0) {
        const int c = konzola.citaj_pismeno();
        if (c == 'l') {
            z.Q = -1;
        } else if (c == 'p') {
            z.Q = 1;
        }
    }
    return obluk_alebo_sprava(konzola, vyries5(uhly, z),
                              [&](Konzola& k, const Riesenie& r) { sprava5(k, r, z.r); });
}

}  // namespace obluk
