#include "route/vytycenie.h"

#include <cmath>

#include "geometry/geometria.h"
#include "geometry/konstanty.h"

namespace obluk {

Trasa trasa_krivky(const HlavnePrvky& h, double yA, double xA, double yB, double xB) {
    Trasa t;
    t.yA = yA, t.xA = xA, t.yB = yB, t.xB = xB;
    t.dATK = vzdialenost(yA, xA, h.yTK, h.xTK);
    t.smernikATK = smernik(yA, xA, h.yTK, h.xTK);
    t.dKTB = vzdialenost(h.yKT, h.xKT, yB, xB);
    t.smernikKTB = smernik(h.yKT, h.xKT, yB, xB);
    t.oblukDlzka = h.r * h.alfa / ro();
    t.L = (t.oblukDlzka + t.dATK) + t.dKTB;
    return t;
}

namespace {

// The position at distance s from A on the piece u (m).
void na_trase(const HlavnePrvky& h, const Trasa& trasa, double s, Usek u, double* y, double* x) {
    switch (u) {
        case Usek::A_TK:
            rajon(trasa.yA, trasa.xA, trasa.smernikATK, s, y, x);
            break;
        case Usek::TK_KT:
            // The bearing from S turns by the arc length from TK over r, in the sense of Q; it
            // is not wrapped into [0, 400), sin and cos do not need it.
            rajon(h.yS, h.xS, h.Q * ro() * (s - trasa.dATK) / h.r + h.smernikSTK, h.r, y, x);
            break;
        case Usek::KT_B:
            rajon(h.yKT, h.xKT, trasa.smernikKTB, s - (trasa.oblukDlzka + trasa.dATK), y, x);
            break;
    }
}

// The points at the whole multiples of krok of the route's chainage a + s. The pieces are told
// by the distance from A against the main points' own, so a point on TK or KT belongs to the
// piece before it, as the main point does.
void cele_stanicenia(const HlavnePrvky& h, const Trasa& trasa, double krok, double a,
                     Vytycenie* v) {
    if (!(krok > 0)) return;
    // The first multiple beyond A; the quotient may round across a whole number, so its
    // neighbours are tried too (a few steps at most, never a loop).
    double k = std::floor(a / krok) + 1;
    if ((k - 1) * krok - a > 0) k -= 1;
    if (!(k * krok - a > 0)) k += 1;
    if (!(k * krok - a > 0)) return;  // a step too fine for the chainage to tell its multiples
    const double tk = trasa.dATK, kt = trasa.dATK + trasa.oblukDlzka;
    for (int i = 1; i <= kNajviacBodov; ++i, k += 1) {
        const double s = k * krok - a;
        if (!(s < trasa.L)) break;
        const Usek u = s <= tk ? Usek::A_TK : s <= kt ? Usek::TK_KT : Usek::KT_B;
        double y = 0, x = 0;
        na_trase(h, trasa, s, u, &y, &x);
        v->body.push_back({i, "", s, u, y, x});
        // from 2^53 steps on, the next multiple is the same double: one point, not a pile
        if (k + 1 == k) break;
    }
}

}  // namespace

Vytycenie vytycenie(const HlavnePrvky& h, const Trasa& trasa, double krok,
                    const StanicenieTrasy& st) {
    Vytycenie v;
    v.obluk = h;
    v.trasa = trasa;
    v.krok = krok;
    const double dATK = trasa.dATK;
    const double oblukDlzka = trasa.oblukDlzka;
    v.hlavne = {{{0, "A", 0, Usek::A_TK, trasa.yA, trasa.xA},
                 {0, "TK", dATK, Usek::A_TK, h.yTK, h.xTK},
                 {0, "K", dATK + oblukDlzka / 2, Usek::TK_KT, h.yK, h.xK},
                 {0, "KT", dATK + oblukDlzka, Usek::TK_KT, h.yKT, h.xKT},
                 {0, "B", trasa.L, Usek::KT_B, trasa.yB, trasa.xB}}};

    v.body.reserve(kNajviacBodov);
    if (st.cele) {
        cele_stanicenia(h, trasa, krok, st.a, &v);
        return v;
    }
    // The bounds grow piece by piece as doubles, in this order, so that which piece a point
    // near TK or KT falls on does not move. Their sum can differ from L / krok by rounding, and
    // a strange curve (a negative arc) can make it far larger, so the count is held to the room
    // as well.
    auto pridaj = [&](int i, Usek usek) {
        double y = 0, x = 0;
        na_trase(h, trasa, i * krok, usek, &y, &x);
        v.body.push_back({i, "", i * krok, usek, y, x});
    };
    int i = 1;
    double n = dATK / krok;
    for (; i <= n && i <= kNajviacBodov; ++i) pridaj(i, Usek::A_TK);
    n = n + oblukDlzka / krok;
    for (; i <= n && i <= kNajviacBodov; ++i) pridaj(i, Usek::TK_KT);
    n = n + trasa.dKTB / krok;
    for (; i <= n && i <= kNajviacBodov; ++i) pridaj(i, Usek::KT_B);
    // Strictly below the last bound: a point that falls exactly on B is not a stake-out point.
    while (!v.body.empty() && !(v.body.back().cislo < n)) v.body.pop_back();
    return v;
}

}  // namespace obluk
