// Key 2: the curve from the two tangents and the point TK.
//
// Given: t1 by points 1 and 2 and t2 by points 3 and 4, each in the direction of travel (m),
// and TK, where the arc leaves t1 (read straight into the curve).
// Checks: the points of each tangent differ; the tangents are not parallel; TK lies on t1
// within 1 cm, is not the vertex itself and lies before it.
// Computes: VB as t1 cut with t2, the tangent length TK-VB, KT at the same distance along t2,
// the sense of the turn, the radius from the tangent length and the deflection, then S and K.
#include <cmath>

#include "cases/kroky.h"
#include "cases/pripady.h"
#include "geometry/geometria.h"
#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"

namespace obluk {

int pripad2(Konzola& konzola, Uhly uhly, HlavnePrvky& h) {
    double y1 = 0, x1 = 0, y2 = 0, x2 = 0, y3 = 0, x3 = 0, y4 = 0, x4 = 0;

    konzola.citaj_cisla("zadaj suradnice Y,X bodov 1,2 - t1:\n", {&y1, &x1, &y2, &x2});
    konzola.citaj_cisla("zadaj suradnice Y,X bodov 3,4 - t2:\n", {&y3, &x3, &y4, &x4});
    if (identita_2b(konzola, y1, x1, y2, x2)) return 0;
    if (identita_2b(konzola, y3, x3, y4, x4)) return 0;
    konzola.citaj_cisla("zadaj suradnice Y,X bodu TK:\n", {&h.yTK, &h.xTK});

    double smernik1 = 0, smernik2 = 0;
    if (!vrchol_dotycnic(konzola, uhly, h, y1, x1, y2, x2, y3, x3, y4, x4, &smernik1, &smernik2))
        return 0;
    h.t = vzdialenost(h.yTK, h.xTK, h.yVB, h.xVB);
    if (pretecenie(konzola, {h.t})) return 0;
    // A TK in the vertex has no direction to it and would give a curve of radius 0.
    if (h.t == 0) {
        konzola.vypis("\nERROR: Bod TK lezi vo vrchole VB!\n");
        return 0;
    }

    // 0 when VB lies ahead of TK along t1, 200 when behind; the sine gives the offset of TK
    // from the line, so the tolerance is checked before the side.
    const double omega = min_uhol(smernik(uhly, h.yTK, h.xTK, h.yVB, h.xVB) - smernik1);
    const double odchylkaTK = std::sin(omega / uhly.ro) * h.t;
    if (!(odchylkaTK < 0.01)) {
        konzola.vypis(
            "\nERROR: Bod TK nelezi na dotycnici t1 v tolerancii 1cm!\nodchylka:%5.1lfcm\n",
            odchylkaTK * 100);
        return 0;
    }
    if (omega > 100) {
        konzola.vypis("\nERROR: Bod TK lezi za VB!");
        return 0;
    }
    konzola.vypis("\n( odchylkaTK:%5.1lfcm )", odchylkaTK * 100);

    rajon(uhly, h.yVB, h.xVB, smernik2, h.t, &h.yKT, &h.xKT);
    orientacia_z_odklonu(h, Polkruh::vlavo);
    h.smernikSTK = smer(smernik1 - 100 * h.Q);
    h.r = h.t / std::tan(h.alfa / uhly.ro2);
    // The centre is set off from the typed TK itself, at right angles to t1.
    rajon(uhly, h.yTK, h.xTK, opacny_smernik(h.smernikSTK), h.r, &h.yS, &h.xS);
    stred_oblka(uhly, h);
    h.tau = 200 - h.alfa;
    return 1;
}

}  // namespace obluk
