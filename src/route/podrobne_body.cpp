// Key p: the stake-out points along the route A - TK - arc - KT - B.
//
// Given: the curve in the curve state (only when OK is 1; OK is cleared at once, so one solved
// curve serves one run), the start A on t1 before TK and the end B on t2 beyond KT (m), and
// the stationing st (m).
// Checks: A and B differ; A lies beyond TK and B beyond KT as seen from VB; a deviation of A
// from t1 or of B from t2 above 1 cm is asked about; the stationing is not 0 and shorter than
// the route; more than 50 points are asked about, more than 150 refused.
// Computes: the points at st, 2 st, 3 st, ... from A along the straight piece A-TK, the arc and
// the straight piece KT-B, numbered through, and lists them in pages of 20.
#include "route/podrobne_body.h"

#include <cmath>

#include "geometry/geometria.h"
#include "geometry/konstanty.h"
#include "shell/hlavne_prvky.h"
#include "shell/konzola.h"

namespace obluk {

namespace {

// The room for points, numbered 1 to kNajviacBodov: the most the count check lets through.
constexpr int kNajviacBodov = 150;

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

void podrobne_body() {
    HlavnePrvky& h = hlavne_prvky;
    double yA = 0, xA = 0;
    double yB = 0, xB = 0;
    double u[kNajviacBodov + 1];  // Y of point i, at u[i]
    double v[kNajviacBodov + 1];  // X of point i, at v[i]
    double stanicenie = 0;

    if (h.OK == 0) return;
    h.OK = 0;
    double n = 0;
    int i = 1;

    citaj_cisla("zadaj suradnice Y,X zaciatocneho a koncoveho bodu trasy (A,B):\n",
                {&yA, &xA, &yB, &xB});
    if (identita_2b(yA, xA, yB, xB)) return;

    const double dATK = vzdialenost(yA, xA, h.yTK, h.xTK);
    const double smernikATK = smernik(yA, xA, h.yTK, h.xTK);
    // Nearer to VB than TK is, or nearer to VB than to TK: A is not on the far side of TK.
    const double dAVB = vzdialenost(yA, xA, h.yVB, h.xVB);
    if (pretecenie({dATK, dAVB})) return;
    if (dAVB < h.t || dAVB < dATK) {
        vypis("ERROR: Bod A lezi mimo!\n");
        return;
    }
    // The angle between A-TK and t1 at TK; min_uhol keeps it in [0, 200], so never negative.
    double odchylka = dATK * std::sin(min_uhol(smernikATK - smer(100 * h.Q + h.smernikSTK)) / RO);
    if (odchylka > kOdchylka) {
        vypis("Pozor, d(A,t1) = %5.3lfm! Pokracovat? (a,n)\n", odchylka);
        if (!pokracovat()) return;
    }

    const double dKTB = vzdialenost(h.yKT, h.xKT, yB, xB);
    const double smernikKTB = smernik(h.yKT, h.xKT, yB, xB);
    const double dBVB = vzdialenost(yB, xB, h.yVB, h.xVB);
    if (pretecenie({dKTB, dBVB})) return;
    if (dBVB < h.t || dBVB < dKTB) {
        vypis("ERROR: Bod B lezi mimo!\n");
        return;
    }
    odchylka =
        dKTB * std::sin(min_uhol(smernikKTB - smer(h.Q * h.alfa + h.smernikSTK + 100 * h.Q)) / RO);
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
    const double oblukDlzka = h.r * h.alfa / RO;
    const double L = (oblukDlzka + dATK) + dKTB;
    if (pretecenie({L})) return;
    // Written as "not greater" so that a length that is no number (a strange curve state) is
    // refused too.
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

    // The bounds grow piece by piece as doubles; a point exactly on TK or KT belongs to the
    // piece before it. The sum of the three bounds can differ from L / st by rounding, and a
    // curve state with a negative arc can make it far larger, so the index is held to the room
    // as well.
    n = dATK / stanicenie;
    for (; i <= n && i <= kNajviacBodov; ++i) {
        rajon(yA, xA, smernikATK, i * stanicenie, &u[i], &v[i]);
    }
    n = n + oblukDlzka / stanicenie;
    for (; i <= n && i <= kNajviacBodov; ++i) {
        // The bearing from S turns by the arc length from TK over r, in the sense of Q; it is
        // not wrapped into [0, 400), sin and cos do not need it.
        rajon(h.yS, h.xS, h.Q * RO * (i * stanicenie - dATK) / h.r + h.smernikSTK, h.r, &u[i],
              &v[i]);
    }
    n = n + dKTB / stanicenie;
    for (; i <= n && i <= kNajviacBodov; ++i) {
        rajon(h.yKT, h.xKT, smernikKTB, i * stanicenie - (oblukDlzka + dATK), &u[i], &v[i]);
    }
    const int vypocitanych = i - 1;

    // Strictly below the last bound: a point that falls exactly on B is not listed.
    vypis("\nSuradnice podrobnych bodov:\n");
    for (i = 1; i < n && i <= vypocitanych; ++i) {
        static constexpr Predloha kBod("\t %3d [%11.3lf, %11.3lf ]\n");
        vypis<kBod>(i, u[i], v[i]);
        if (i % kBodovNaStranu == 0) {
            vypis("\n pokracovanie...\n");
            pauza();
        }
    }
    pauza();
}

}  // namespace obluk
