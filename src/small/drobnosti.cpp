// Key d: the small computations, a menu of its own until its key k.
//
// Given, per computation: s points 1 and 2; r point 1, a bearing and a length; p point 1 with a
// bearing and point 2 with a bearing; u point 1 with an angle and point 2 with an angle (m,
// gon).
// Checks: points 1 and 2 differ (s, p, u); the two lines of p and u meet in one point.
// Computes: s the bearing 1-2 and the distance; r the polar point 2; p and u the
// intersection 3. No curve is read or written, so a solved curve stays valid.
#include "small/drobnosti.h"

#include <cmath>

#include "geometry/geometria.h"
#include "geometry/konstanty.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"
#include "riesenia/drobne.h"

namespace obluk {

namespace {

const char kPonukaDrobnosti[] =
    "\nVypocet:\t- smernik a dlzka        ->     [s]\n"
    "          \t- rajon                         [r]\n"
    "          \t- pretinanie napr. zo smernikov [p]\n"
    "          \t- pretinanie napr. z uhlov      [u]\n"
    "koniec  ->  [k]\n"
    "\n";

void sprava_rovnobezne(Konzola& konzola) {
    konzola.vypis("\nERROR: Zadane priamky su rovnobezne, nepretinaju sa!");
}

// The intersection and its printout, or the message of the refusal.
void vypis_priesecnik(Konzola& konzola, const Priesecnik& p) {
    switch (p.verdikt) {
        case Verdikt::vyriesene:
            konzola.vypis("\ntreti bod: Y = %10.3lf   X = %11.3lf\n", p.bod.y, p.bod.x);
            break;
        case Verdikt::identicke_body:
            sprava_identicke_body(konzola);
            break;
        case Verdikt::rovnobezne_priamky:
            sprava_rovnobezne(konzola);
            break;
        default:
            sprava_pretecenie(konzola);
            break;
    }
}

void smernik_a_dlzka(Konzola& konzola, Uhly uhly) {
    double y1 = 0, x1 = 0, y2 = 0, x2 = 0;
    konzola.citaj_cisla("zadaj suradnice Y,X bodov 1 a 2:\n", {&y1, &x1, &y2, &x2});
    if (identita_2b(konzola, y1, x1, y2, x2)) return;
    const double dlzka = vzdialenost(y1, x1, y2, x2);
    if (pretecenie(konzola, {dlzka})) return;
    konzola.vypis("\nsmernik12:%8.4lfg\ndlzka:%8.3lfm\n", smernik(uhly, y1, x1, y2, x2), dlzka);
}

void polarny_bod(Konzola& konzola, Uhly uhly) {
    double y1 = 0, x1 = 0, pom1 = 0, pom3 = 0;
    konzola.citaj_cisla("zadaj suradnice Y,X pociatocneho bodu 1, dalej smernik a dlzku:\n",
                        {&y1, &x1, &pom1, &pom3});
    double y2 = 0, x2 = 0;
    rajon(uhly, y1, x1, pom1, pom3, &y2, &x2);
    if (pretecenie(konzola, {y2, x2})) return;
    konzola.vypis("\nkoncovy bod 2: Y = %10.3lf   X = %11.3lf\n", y2, x2);
}

void pretinanie_zo_smernikov(Konzola& konzola, Uhly uhly) {
    BodYX b1, b2;
    double smernik1 = 0, smernik2 = 0;
    konzola.citaj_cisla("zadaj sur. Y,X prveho bodu + smernik, a to iste pre druhy bod:\n",
                        {&b1.y, &b1.x, &smernik1, &b2.y, &b2.x, &smernik2});
    vypis_priesecnik(konzola, obluk::pretinanie_zo_smernikov(uhly, b1, smernik1, b2, smernik2));
}

void pretinanie_z_uhlov(Konzola& konzola, Uhly uhly) {
    BodYX b1, b2;
    double uhol1 = 0, uhol2 = 0;
    konzola.citaj_cisla("zadaj sur. Y,X prveho bodu + uhol, a to iste pre druhy bod:\n",
                        {&b1.y, &b1.x, &uhol1, &b2.y, &b2.x, &uhol2});
    // Angles summing to 200 gon give parallel lines, refused as such.
    vypis_priesecnik(konzola, obluk::pretinanie_z_uhlov(uhly, b1, uhol1, b2, uhol2));
}

void ponuka_drobnosti(Konzola& konzola) {
    konzola.vypis("%s", kPonukaDrobnosti);
}

}  // namespace

void drobnosti(Konzola& konzola, Uhly uhly) {
    int c = 0;
    while (c != 'k') {
        c = konzola.citaj_pismeno();
        switch (c) {
            case 's':
                smernik_a_dlzka(konzola, uhly);
                break;
            case 'r':
                polarny_bod(konzola, uhly);
                break;
            case 'p':
                pretinanie_zo_smernikov(konzola, uhly);
                break;
            case 'u':
                pretinanie_z_uhlov(konzola, uhly);
                break;
            default:
                ponuka_drobnosti(konzola);  // k too: the menu once more, then back
        }
    }
}

}  // namespace obluk
