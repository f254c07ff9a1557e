#include "route/vytycenie.h"

#include <cmath>
#include <utility>

#include "geometry/konstanty.h"

namespace obluk {

namespace {

// The points at the whole multiples of krok of the route's chainage a + s. The elements are
// told by the distance from A against their ends, so a point on TK or KT belongs to the
// element before it, as the main point does.
void cele_stanicenia(const Trasa& trasa, double krok, double a, int najviac, Vytycenie* v) {
    if (!(krok > 0)) return;
    // The first multiple beyond A; the quotient may round across a whole number, so its
    // neighbours are tried too (a few steps at most, never a loop).
    double k = std::floor(a / krok) + 1;
    if ((k - 1) * krok - a > 0) k -= 1;
    if (!(k * krok - a > 0)) k += 1;
    if (!(k * krok - a > 0)) return;  // a step too fine for the chainage to tell its multiples
    for (int i = 1; i <= najviac; ++i, k += 1) {
        const double s = k * krok - a;
        if (!(s < trasa.dlzka())) break;
        const std::size_t p = trasa.prvok_na(s);
        double y = 0, x = 0;
        trasa.prvok(p).poloha(s, &y, &x);
        v->body.push_back({i, "", s, p, y, x});
        // from 2^53 steps on, the next multiple is the same double: one point, not a pile
        if (k + 1 == k) break;
    }
}

}  // namespace

Vytycenie vytycenie(Uhly uhly, Trasa trasa, double krok, const StanicenieTrasy& st, int najviac) {
    Vytycenie v;
    v.uhly = uhly;
    v.trasa = std::move(trasa);
    v.krok = krok;
    const std::vector<HlavnyBod>& hlavne = v.trasa.hlavne_body();
    v.hlavne.reserve(hlavne.size());
    for (const HlavnyBod& b : hlavne) v.hlavne.push_back({0, b.nazov, b.s, b.prvok, b.y, b.x});

    if (st.cele) {
        // room for every point the route takes, without a guess that overshoots the limit
        const double odhad = krok > 0 ? v.trasa.dlzka() / krok + 2 : 0;
        v.body.reserve(odhad < najviac ? static_cast<std::size_t>(odhad)
                                       : static_cast<std::size_t>(najviac));
        cele_stanicenia(v.trasa, krok, st.a, najviac, &v);
        return v;
    }
    // The bounds grow element by element as doubles, in this order, so that which element a
    // point near TK or KT falls on does not move. Their sum can differ from L / krok by
    // rounding, and a strange curve (a negative arc) can make it far larger, so the count is
    // held to the room as well.
    v.body.reserve(kNajviacBodov);
    int i = 1;
    double n = 0;
    for (std::size_t p = 0; p < v.trasa.pocet_prvkov(); ++p) {
        const Prvok& prvok = v.trasa.prvok(p);
        n = n + prvok.dlzka() / krok;
        for (; i <= n && i <= kNajviacBodov; ++i) {
            double y = 0, x = 0;
            prvok.poloha(i * krok, &y, &x);
            v.body.push_back({i, "", i * krok, p, y, x});
        }
    }
    // Strictly below the last bound: a point that falls exactly on B is not a stake-out point.
    while (!v.body.empty() && !(v.body.back().cislo < n)) v.body.pop_back();
    return v;
}

}  // namespace obluk
