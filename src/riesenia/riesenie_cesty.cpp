// A road of many vertices: a curve of key o's solver at each, chained along the polygon.
//
// Checks, along the road: no two consecutive points of the polygon the same; a turn at every
// vertex strictly between 0 and 200 gon (the legs' cross product against their lengths, so
// that collinear points typed to the millimetre count as no turn whatever the rounding of
// their bearings); the curve's own checks (r > 0, L >= 0, fi1 + fi2 <= alfa) and tangent
// lengths that are not negative; the first curve within the start, each next one clear of the
// one before on their common leg, the last within the end.
#include <cmath>

#include "geometry/geometria.h"
#include "riesenia/riesenia.h"

namespace obluk {

namespace {

RiesenieCesty odmietnuta(Verdikt v, std::size_t kde, double prekryv = 0) {
    RiesenieCesty r;
    r.verdikt = v;
    r.kde = kde;
    r.prekryv = prekryv;
    return r;
}

// The legs are parallel when the sine of their angle is below this: 6e-11 gon.
constexpr double kRovnobezneNohy = 1e-12;

}  // namespace

RiesenieCesty vyries_cestu(Uhly uhly, const ZadanieCesty& z) {
    const std::size_t n = z.vrcholy.size();
    auto bod = [&](std::size_t k) {
        return k == 0 ? z.zaciatok : k <= n ? z.vrcholy[k - 1].bod : z.koniec;
    };
    std::vector<double> noha(n + 1);  // leg k from point k to point k + 1
    for (std::size_t k = 0; k <= n; ++k) {
        const BodYX a = bod(k), b = bod(k + 1);
        if (a.y == b.y && a.x == b.x) return odmietnuta(Verdikt::nulovy_usek, k + 1);
        noha[k] = vzdialenost(a.y, a.x, b.y, b.x);
    }
    RiesenieCesty r;
    r.krivky.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const BodYX a = bod(i), v = bod(i + 1), b = bod(i + 2);
        const double y1 = v.y - a.y, x1 = v.x - a.x, y2 = b.y - v.y, x2 = b.x - v.x;
        const double sinus = (y1 * x2 - x1 * y2) / (noha[i] * noha[i + 1]);
        if (!(std::fabs(sinus) > kRovnobezneNohy)) {
            return odmietnuta(y1 * y2 + x1 * x2 > 0 ? Verdikt::bez_odklonu : Verdikt::obrat, i);
        }
        const VrcholCesty& w = z.vrcholy[i];
        const RieseniePrechodnic c =
            vyries_vo_vrchole(uhly, v, smernik(uhly, a.y, a.x, v.y, v.x),
                              smernik(uhly, v.y, v.x, b.y, b.x), w.r, w.L1, w.L2);
        if (c.verdikt != Verdikt::vyriesene) return odmietnuta(c.verdikt, i);
        const Prechodnice& p = c.krivka;
        if (!(p.T1 >= 0) || !(p.T2 >= 0)) return odmietnuta(Verdikt::dlhe_prechodnice, i);
        if (i == 0) {
            if (p.T1 > noha[0] + kTolerancnyPrekryv) {
                return odmietnuta(Verdikt::presah_zaciatku, 0, p.T1 - noha[0]);
            }
        } else {
            const double spolu = r.krivky.back().T2 + p.T1;
            if (spolu > noha[i] + kTolerancnyPrekryv) {
                return odmietnuta(Verdikt::prekryv_kriviek, i - 1, spolu - noha[i]);
            }
        }
        if (i + 1 == n && p.T2 > noha[n] + kTolerancnyPrekryv) {
            return odmietnuta(Verdikt::presah_konca, i, p.T2 - noha[n]);
        }
        r.krivky.push_back(p);
    }
    return r;
}

}  // namespace obluk
