// Key 8: the curve from TK, a second point of t1 and a point A on the arc.
//
// Given: TK and a further point 2 of the tangent t1 (m), and a point A on the arc (m); then,
// at a question, the central angle alfa or the angle tau at the vertex (gon, in (0, 200)).
// Checks: TK, 2 and A pairwise distinct; A not on the line t1; the angle inside (0, 200).
// Computes: the centre S as the normal to t1 at TK cut with the perpendicular bisector of
// TK-A, the radius, then with the angle the sense of the turn (from the side of A), KT, K, the
// tangent length and VB. The answer p prints only the radius and the centre and returns 0,
// because without the angle the arc has no end.
#include <cmath>

#include "cases/kroky.h"
#include "cases/pripady.h"
#include "geometry/geometria.h"
#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"

namespace obluk {

int pripad8(Konzola& konzola, Uhly uhly, HlavnePrvky& h) {
    double y2 = 0, x2 = 0, yA = 0, xA = 0;
    int c = 0;

    h.Q = 1;
    konzola.citaj_cisla("zadaj suradnice Y,X bodov TK a 2 - t1:\n", {&h.yTK, &h.xTK, &y2, &x2});
    konzola.citaj_cisla("zadaj suradnice Y,X bodu A:\n", {&yA, &xA});
    if (identita_3b(konzola, h.yTK, h.xTK, y2, x2, yA, xA)) return 0;
    if (kolinearita(konzola, uhly, h.yTK, h.xTK, y2, x2, yA, xA)) return 0;

    // Only the line t1 matters here, not on which side of TK point 2 lies.
    if (!pretinanie(uhly, h.yTK, h.xTK, smer(smernik(uhly, h.yTK, h.xTK, y2, x2) + 100),
                    (h.yTK + yA) / 2, (h.xTK + xA) / 2,
                    smer(smernik(uhly, h.yTK, h.xTK, yA, xA) + 100), &h.yS, &h.xS)) {
        // A a hair off t1: its bearing from TK differs from t1's by less than adding 100 gon
        // keeps, so the two normals coincide and no circle through A touches t1 at TK.
        konzola.vypis("ERROR: Zadane body su kolinearne!\n");
        return 0;
    }
    h.r = vzdialenost(h.yS, h.xS, h.yTK, h.xTK);
    if (pretecenie(konzola, {h.r, h.yS, h.xS})) return 0;

    konzola.vypis(
        "\nKompletny vypocet si vyzaduje dalsi parameter.\n"
        "Chces zadat uhol (a)lfa, (t)au, alebo (p)okracovat?\n");
    while (c != 'a' && c != 't') {
        // The first character is as a rule the line end left after A; it is skipped like
        // every other character that is not an answer.
        c = konzola.citaj_pismeno();
        if (c == 'a') {
            konzola.citaj_cisla("zadaj uhol alfa { v int(0,200) }:\n", {&h.alfa});
            if (h.alfa <= 0 || h.alfa >= 200) {
                konzola.vypis("ERROR: Hodnota mimo interval!\n");
                return 0;
            }
            h.tau = 200 - h.alfa;
        } else if (c == 't') {
            konzola.citaj_cisla("zadaj uhol tau { v int(0,200) }:\n", {&h.tau});
            if (h.tau <= 0 || h.tau >= 200) {
                konzola.vypis("ERROR: Hodnota mimo interval!\n");
                return 0;
            }
            h.alfa = 200 - h.tau;
        } else if (c == 'p') {
            konzola.vypis("Vysledky:\n\tr:%8.3lfm\tS[ %11.3lf, %11.3lf]\n", h.r, h.yS, h.xS);
            return 0;
        }
    }

    h.smernikSTK = smernik(uhly, h.yS, h.xS, h.yTK, h.xTK);
    // The arc leaves TK towards the side on which A lies within half a turn from S; A need
    // not lie between TK and KT.
    const double d = smernik(uhly, h.yS, h.xS, yA, xA) - h.smernikSTK;
    h.Q = zmysel_otacania(smer(d), Polkruh::vpravo);
    rajon(uhly, h.yS, h.xS, smer(h.Q * h.alfa + h.smernikSTK), h.r, &h.yKT, &h.xKT);
    dokonci_z_tk(uhly, h);
    return 1;
}

}  // namespace obluk
