// Key p: the stake-out points along the route A - TK - arc - KT - B.
//
// Given: a solved curve, the start A on t1 before TK and the end B on t2 beyond KT (m), and
// the stationing st (m).
// Checks: A and B differ; A lies beyond TK and B beyond KT as seen from VB; a deviation of A
// from t1 or of B from t2 above 1 cm is asked about; the stationing is not 0 and shorter than
// the route; more than 50 points are asked about, more than 150 refused.
// Computes: the stake-out list (vytycenie.h), hands it on, and lists its points in pages of 20.
#include "route/podrobne_body.h"

#include <cmath>

#include "geometry/geometria.h"
#include "geometry/konstanty.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"
#include "route/vytycenie.h"

namespace obluk {

namespace {

// The count above which the user is asked whether to go on.
constexpr double kVelaBodov = 50;

// Points listed before each pause.
constexpr int kBodovNaStranu = 20;

// How far A may lie off t1 and B off t2 without a question (m).
constexpr double kOdchylka = 0.01;

// A question "(a,n)": true for a, false for n; every other character is skipped silently,
// without asking again.
bool pokracovat() {
    for (;;) {
        const int c = citaj_pismeno();
        if (c == 'a') return true;
        if (c == 'n') return false;
    }
}

}  // namespace

void podrobne_body(const HlavnePrvky& h, const std::function<void(const Vytycenie&)>& po_vypocte,
                   const StanicenieTrasy& st) {
    double yA = 0, xA = 0, yB = 0, xB = 0;
    double stanicenie = 0;

    citaj_cisla("zadaj suradnice Y,X zaciatocneho a koncoveho bodu trasy (A,B):\n",
                {&yA, &xA, &yB, &xB});
    if (identita_2b(yA, xA, yB, xB)) return;

    const Trasa trasa = trasa_krivky(h, yA, xA, yB, xB);
    const double dATK = trasa.dATK;
    const double smernikATK = trasa.smernikATK;
    // Nearer to VB than TK is, or nearer to VB than to TK: A is not on the far side of TK.
    const double dAVB = vzdialenost(yA, xA, h.yVB, h.xVB);
    if (pretecenie({dATK, dAVB})) return;
    if (dAVB < h.t || dAVB < dATK) {
        vypis("ERROR: Bod A lezi mimo!\n");
        return;
    }
    // The angle between A-TK and t1 at TK; min_uhol keeps it in [0, 200], so never negative.
    double odchylka = dATK * std::sin(min_uhol(smernikATK - smer(100 * h.Q + h.smernikSTK)) / ro());
    if (odchylka > kOdchylka) {
        vypis("Pozor, d(A,t1) = %5.3lfm! Pokracovat? (a,n)\n", odchylka);
        if (!pokracovat()) return;
    }

    const double dKTB = trasa.dKTB;
    const double smernikKTB = trasa.smernikKTB;
    const double dBVB = vzdialenost(yB, xB, h.yVB, h.xVB);
    if (pretecenie({dKTB, dBVB})) return;
    if (dBVB < h.t || dBVB < dKTB) {
        vypis("ERROR: Bod B lezi mimo!\n");
        return;
    }
    odchylka =
        dKTB *
        std::sin(min_uhol(smernikKTB - smer(h.Q * h.alfa + h.smernikSTK + 100 * h.Q)) / ro());
    if (odchylka > kOdchylka) {
        vypis("Pozor, d(B,t2) = %5.3lfm! Pokracovat? (a,n)\n", odchylka);
        if (!pokracovat()) return;
    }

    citaj_cisla("zadaj stanicenie podrobnych bodov st[m]:\n", {&stanicenie});
    // Every count and bound below is a division by the stationing.
    if (stanicenie == 0) {
        vypis("ERROR: Stanicenie nesmie byt nulove!\n");
        return;
    }
    const double L = trasa.L;
    if (pretecenie({L})) return;
    // Written as "not greater" so that a length that is no number (a strange curve) is refused
    // too.
    if (!(L > stanicenie)) {
        vypis("ERROR: Stanicenie je vacsie ako dlzka celej trasy!\n");
        return;
    }
    const double maxn = L / stanicenie;
    if (maxn > kVelaBodov) {
        vypis("POZOR: Pocet podrobnych bodov presiahol hodnotu 50! Pokracovat? (a,n)");
        if (!pokracovat()) return;
        if (maxn > kNajviacBodov) {
            vypis("ERROR: Pocet podrobnych bodov presiahol hodnotu 150!");
            return;
        }
    }

    const Vytycenie v = vytycenie(h, trasa, stanicenie, st);
    // Handed on before the listing, whose pauses may meet the end of input.
    if (po_vypocte) po_vypocte(v);

    vypis("\nSuradnice podrobnych bodov:\n");
    for (const BodTrasy& b : v.body) {
        static constexpr Predloha kBod("\t %3d [%11.3lf, %11.3lf ]\n");
        vypis<kBod>(b.cislo, b.y, b.x);
        if (b.cislo % kBodovNaStranu == 0) {
            vypis("\n pokracovanie...\n");
            pauza();
        }
    }
    pauza();
}

}  // namespace obluk
