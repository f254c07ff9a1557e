#include "route/vytycenie.h"

#include "geometry/geometria.h"
#include "geometry/konstanty.h"

namespace obluk {

Trasa trasa_krivky(Uhly uhly, const HlavnePrvky& h, double yA, double xA, double yB, double xB) {
    Trasa t;
    t.yA = yA, t.xA = xA, t.yB = yB, t.xB = xB;
    t.dATK = vzdialenost(yA, xA, h.yTK, h.xTK);
    t.smernikATK = smernik(uhly, yA, xA, h.yTK, h.xTK);
    t.dKTB = vzdialenost(h.yKT, h.xKT, yB, xB);
    t.smernikKTB = smernik(uhly, h.yKT, h.xKT, yB, xB);
    t.oblukDlzka = h.r * h.alfa / uhly.ro;
    t.L = (t.oblukDlzka + t.dATK) + t.dKTB;
    return t;
}

Vytycenie vytycenie(Uhly uhly, const HlavnePrvky& h, const Trasa& trasa, double krok) {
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

    // The bounds grow piece by piece as doubles, in this order, so that which piece a point
    // near TK or KT falls on does not move. Their sum can differ from L / krok by rounding, and
    // a strange curve (a negative arc) can make it far larger, so the count is held to the room
    // as well.
    v.body.reserve(kNajviacBodov);
    auto pridaj = [&](int i, Usek usek, double y, double x) {
        v.body.push_back({i, "", i * krok, usek, y, x});
    };
    int i = 1;
    double n = dATK / krok;
    double y = 0, x = 0;
    for (; i <= n && i <= kNajviacBodov; ++i) {
        rajon(uhly, trasa.yA, trasa.xA, trasa.smernikATK, i * krok, &y, &x);
        pridaj(i, Usek::A_TK, y, x);
    }
    n = n + oblukDlzka / krok;
    for (; i <= n && i <= kNajviacBodov; ++i) {
        // The bearing from S turns by the arc length from TK over r, in the sense of Q; it is
        // not wrapped into [0, 400), sin and cos do not need it.
        rajon(uhly, h.yS, h.xS, h.Q * uhly.ro * (i * krok - dATK) / h.r + h.smernikSTK, h.r, &y,
              &x);
        pridaj(i, Usek::TK_KT, y, x);
    }
    n = n + trasa.dKTB / krok;
    for (; i <= n && i <= kNajviacBodov; ++i) {
        rajon(uhly, h.yKT, h.xKT, trasa.smernikKTB, i * krok - (oblukDlzka + dATK), &y, &x);
        pridaj(i, Usek::KT_B, y, x);
    }
    // Strictly below the last bound: a point that falls exactly on B is not a stake-out point.
    while (!v.body.empty() && !(v.body.back().cislo < n)) v.body.pop_back();
    return v;
}

}  // namespace obluk
