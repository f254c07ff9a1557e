// Key 8: the curve from TK, a second point of t1 and a point A on the arc.
//
// Given: TK and a further point 2 of the tangent t1 (m), and a point A on the arc (m); then,
// at a question, the central angle alfa or the angle tau at the vertex (gon, in (0, 200)).
// Checks: TK, 2 and A pairwise distinct; A not on the line t1; the angle inside (0, 200).
// Computes: the centre S as the normal to t1 at TK cut with the perpendicular bisector of
// TK-A, the radius, then with the angle the sense of the turn (from the side of A), KT, K, the
// tangent length and VB. The answer p prints only the radius and the centre and returns no curve,
// because without the angle the arc has no end.
#include "cases/pripady.h"
#include "cases/spravy.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

namespace {

void sprava8(Konzola& konzola, const Riesenie& r) {
    if (r.verdikt == Verdikt::normaly_splyvaju) {
        konzola.vypis("ERROR: Zadane body su kolinearne!\n");
    } else if (r.verdikt == Verdikt::uhol_mimo_intervalu) {
        konzola.vypis("ERROR: Hodnota mimo interval!\n");
    }
}

}  // namespace

std::optional<HlavnePrvky> pripad8(Konzola& konzola, Uhly uhly) {
    Zadanie8 z;
    konzola.citaj_cisla("zadaj suradnice Y,X bodov TK a 2 - t1:\n",
                        {&z.TK.y, &z.TK.x, &z.b2.y, &z.b2.x});
    konzola.citaj_cisla("zadaj suradnice Y,X bodu A:\n", {&z.A.y, &z.A.x});
    const Riesenie kruznica = kruznica8(uhly, z);
    if (kruznica.verdikt != Verdikt::kruznica) {
        if (!ohlas_spolocne(konzola, kruznica)) sprava8(konzola, kruznica);
        return std::nullopt;
    }

    konzola.vypis(
        "\nKompletny vypocet si vyzaduje dalsi parameter.\n"
        "Chces zadat uhol (a)lfa, (t)au, alebo (p)okracovat?\n");
    for (;;) {
        // The first character is as a rule the line end left after A; it is skipped like
        // every other character that is not an answer.
        const int c = konzola.citaj_pismeno();
        if (c == 'a') {
            z.ktory = Zadanie8::Uhol::alfa;
            konzola.citaj_cisla("zadaj uhol alfa { v int(0,200) }:\n", {&z.uhol});
            break;
        }
        if (c == 't') {
            z.ktory = Zadanie8::Uhol::tau;
            konzola.citaj_cisla("zadaj uhol tau { v int(0,200) }:\n", {&z.uhol});
            break;
        }
        if (c == 'p') {
            const HlavnePrvky& h = kruznica.obluk;
            konzola.vypis("Vysledky:\n\tr:%8.3lfm\tS[ %11.3lf, %11.3lf]\n", h.r, h.yS, h.xS);
            return std::nullopt;
        }
    }
    return obluk_alebo_sprava(konzola, dokonci8(uhly, z, kruznica), sprava8);
}

}  // namespace obluk
