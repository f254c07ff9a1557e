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

namespace obluk {

namespace {

const char kPonukaDrobnosti[] =
    "\nVypocet:\t- smernik a dlzka        ->     [s]\n"
    "          \t- rajon                         [r]\n"
    "          \t- pretinanie napr. zo smernikov [p]\n"
    "          \t- pretinanie napr. z uhlov      [u]\n"
    "koniec  ->  [k]\n"
    "\n";

// Bearings closer than this to a multiple of 200 gon apart are taken as parallel: it absorbs
// only rounding (the angles 12.34 and 187.66 turned into bearings end up 3.6e-15 gon off), far
// below any digit a surveyor types.
constexpr double kRovnobezneGon = 1e-9;

// Lines whose slopes, as the intersection takes them, are closer than this to parallel (rad)
// have no intersection worth printing: the division by the difference of the slopes is then by
// (almost) zero.
constexpr double kRovnobezneRad = 1e-9;

// True when the line with bearing s1 and the line with bearing s2 meet in one point. A bearing
// and its opposite are one line, yet their slopes differ by 1.1e-6 rad (200 gon / RO is not
// quite pi), so the slopes alone would give such lines a far intersection: they are compared
// as bearings first. The slopes are compared as well, because bearings pi * RO = 200.0000715
// gon apart, which are no parallel lines, give (almost) equal slopes.
bool pretinaju_sa(Uhly uhly, double s1, double s2) {
    const double d = std::fmod(std::fabs(s1 - s2), 200);
    if (d < kRovnobezneGon || 200 - d < kRovnobezneGon) return false;
    const double k1 = std::tan(s1 / uhly.ro);
    const double k2 = std::tan(s2 / uhly.ro);
    // the sine of the angle between the lines Y = k X
    const double sinus = std::fabs(k2 - k1) / std::sqrt((1 + k1 * k1) * (1 + k2 * k2));
    return sinus >= kRovnobezneRad;
}

void sprava_rovnobezne(Konzola& konzola) {
    konzola.vypis("\nERROR: Zadane priamky su rovnobezne, nepretinaju sa!");
}

// The intersection of the two lines and its printout, or the refusal when they do not meet.
void vypis_priesecnik(Konzola& konzola, Uhly uhly, double y1, double x1, double smernik1, double y2,
                      double x2, double smernik2) {
    double y3 = 0, x3 = 0;
    if (!pretinaju_sa(uhly, smernik1, smernik2) ||
        !pretinanie(uhly, y1, x1, smernik1, y2, x2, smernik2, &y3, &x3)) {
        sprava_rovnobezne(konzola);
        return;
    }
    if (pretecenie(konzola, {y3, x3})) return;
    konzola.vypis("\ntreti bod: Y = %10.3lf   X = %11.3lf\n", y3, x3);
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
    double y1 = 0, x1 = 0, pom1 = 0, y2 = 0, x2 = 0, pom2 = 0;
    konzola.citaj_cisla("zadaj sur. Y,X prveho bodu + smernik, a to iste pre druhy bod:\n",
                        {&y1, &x1, &pom1, &y2, &x2, &pom2});
    if (identita_2b(konzola, y1, x1, y2, x2)) return;
    vypis_priesecnik(konzola, uhly, y1, x1, pom1, y2, x2, pom2);
}

void pretinanie_z_uhlov(Konzola& konzola, Uhly uhly) {
    double y1 = 0, x1 = 0, pom1 = 0, y2 = 0, x2 = 0, pom2 = 0;
    konzola.citaj_cisla("zadaj sur. Y,X prveho bodu + uhol, a to iste pre druhy bod:\n",
                        {&y1, &x1, &pom1, &y2, &x2, &pom2});
    if (identita_2b(konzola, y1, x1, y2, x2)) return;
    const double pom3 = smernik(uhly, y1, x1, y2, x2);
    // The inner angles of the triangle: at 1 the direction 1-2 turned back, at 2 the direction
    // 2-1 turned forward, so point 3 lies to the left of 1-2. Angles summing to 200 gon give
    // parallel lines, refused with the bearings.
    vypis_priesecnik(konzola, uhly, y1, x1, smer(pom3 - pom1), y2, x2, smer(pom3 - 200 + pom2));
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
