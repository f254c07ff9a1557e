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
#include <utility>

#include "geometry/geometria.h"
#include "geometry/konstanty.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"
#include "route/odsadenia.h"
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
bool pokracovat(Konzola& konzola) {
    for (;;) {
        const int c = konzola.citaj_pismeno();
        if (c == 'a') return true;
        if (c == 'n') return false;
    }
}

// The polar elements of (y, x) from the station, ending the line: direction and bearing to
// 0.1 mgon, the ground distance to the millimetre.
void vypis_polarne(Konzola& konzola, Uhly uhly, const Stanovisko& s, double y, double x) {
    PolarnePrvky p;
    const Polarne r = polarne_prvky(s, y, x, uhly, &p);
    if (r == Polarne::kNaStanovisku) {
        konzola.vypis("   bod je na stanovisku, dlzka %.3lf\n", p.dlzka);
    } else if (r != Polarne::kPrvky || pretieklo({p.smer, p.smernik, p.dlzka})) {
        konzola.vypis("   ERROR: Smer a dlzku nemozno vypocitat!\n");
    } else {
        konzola.vypis(" %9.4lf %9.4lf %10.3lf\n", p.smer, p.smernik, p.dlzka);
    }
}

// A stake-out point's line with what the options add: its polar elements, then a line per
// offset with the offset point (and its polar elements), or why there is none.
void vypis_s_doplnkami(Konzola& konzola, Uhly uhly, const Vytycenie& v, const BodTrasy& b,
                       const Doplnky& d) {
    if (d.polarne) {
        // blank where the offset lines give their offset, so that the polar columns align
        konzola.vypis("\t %3d [%11.3lf, %11.3lf ]%s", b.cislo, b.y, b.x,
                      d.odsadenia.empty() ? "" : "           ");
        vypis_polarne(konzola, uhly, d.stanovisko, b.y, b.x);
    } else {
        konzola.vypis("\t %3d [%11.3lf, %11.3lf ]\n", b.cislo, b.y, b.x);
    }
    for (const double o : d.odsadenia) {
        double y = 0, x = 0;
        const Odsadenie r = odsad(v, b, o, &y, &x);
        if (r == Odsadenie::kCezStred) {
            konzola.vypis(
                "\t     o %+7.2lf: ERROR: Odsadenie siaha po stred obluka alebo za neho!\n", o);
            continue;
        }
        if (r != Odsadenie::kBod || pretieklo({y, x})) {
            konzola.vypis("\t     o %+7.2lf: ERROR: Bod v odsadeni nemozno vypocitat!\n", o);
            continue;
        }
        konzola.vypis("\t     [%11.3lf, %11.3lf ]", y, x);
        if (d.polarne) {
            konzola.vypis("  o %+7.2lf", o);
            vypis_polarne(konzola, uhly, d.stanovisko, y, x);
        } else {
            konzola.vypis("  o %+7.2lf\n", o);
        }
    }
}

}  // namespace

namespace {

// What the checks of A and B need of a curve: its vertex, the tangent lengths from it to where
// the curve leaves t1 and joins t2, and the bearings of t1 and t2 (gon).
struct Kotvy {
    double yVB = 0, xVB = 0;
    double t1 = 0, t2 = 0;
    double smernik1 = 0, smernik2 = 0;
};

// Key p on any curve: `trasa` builds its route from A to B.
void vytycuj(Konzola& konzola, Uhly uhly, const Kotvy& h,
             const std::function<Trasa(double, double, double, double)>& postav,
             const std::function<void(const Vytycenie&)>& po_vypocte, const StanicenieTrasy& st,
             const Doplnky& doplnky, const std::function<void()>& po_vypise) {
    double yA = 0, xA = 0, yB = 0, xB = 0;
    double stanicenie = 0;

    konzola.citaj_cisla("zadaj suradnice Y,X zaciatocneho a koncoveho bodu trasy (A,B):\n",
                        {&yA, &xA, &yB, &xB});
    if (identita_2b(konzola, yA, xA, yB, xB)) return;

    Trasa trasa = postav(yA, xA, yB, xB);
    const Prvok& ATK = trasa.prvok(0);
    const Prvok& KTB = trasa.prvok(trasa.pocet_prvkov() - 1);
    const double dATK = ATK.dlzka();
    const double smernikATK = ATK.udaje().smernik0;
    // Nearer to VB than TK is, or nearer to VB than to TK: A is not on the far side of TK.
    const double dAVB = vzdialenost(yA, xA, h.yVB, h.xVB);
    if (pretecenie(konzola, {dATK, dAVB})) return;
    if (dAVB < h.t1 || dAVB < dATK) {
        konzola.vypis("ERROR: Bod A lezi mimo!\n");
        return;
    }
    // The angle between A-TK and t1 at TK; min_uhol keeps it in [0, 200], so never negative.
    double odchylka = dATK * std::sin(min_uhol(smernikATK - h.smernik1) / uhly.ro);
    if (odchylka > kOdchylka) {
        konzola.vypis("Pozor, d(A,t1) = %5.3lfm! Pokracovat? (a,n)\n", odchylka);
        if (!pokracovat(konzola)) return;
    }

    const double dKTB = KTB.dlzka();
    const double smernikKTB = KTB.udaje().smernik0;
    const double dBVB = vzdialenost(yB, xB, h.yVB, h.xVB);
    if (pretecenie(konzola, {dKTB, dBVB})) return;
    if (dBVB < h.t2 || dBVB < dKTB) {
        konzola.vypis("ERROR: Bod B lezi mimo!\n");
        return;
    }
    odchylka = dKTB * std::sin(min_uhol(smernikKTB - h.smernik2) / uhly.ro);
    if (odchylka > kOdchylka) {
        konzola.vypis("Pozor, d(B,t2) = %5.3lfm! Pokracovat? (a,n)\n", odchylka);
        if (!pokracovat(konzola)) return;
    }

    konzola.citaj_cisla("zadaj stanicenie podrobnych bodov st[m]:\n", {&stanicenie});
    // Every count and bound below is a division by the stationing.
    if (stanicenie == 0) {
        konzola.vypis("ERROR: Stanicenie nesmie byt nulove!\n");
        return;
    }
    const double L = trasa.dlzka();
    if (pretecenie(konzola, {L})) return;
    // Written as "not greater" so that a length that is no number (a strange curve) is refused
    // too.
    if (!(L > stanicenie)) {
        konzola.vypis("ERROR: Stanicenie je vacsie ako dlzka celej trasy!\n");
        return;
    }
    const double maxn = L / stanicenie;
    if (maxn > kVelaBodov) {
        konzola.vypis("POZOR: Pocet podrobnych bodov presiahol hodnotu 50! Pokracovat? (a,n)");
        if (!pokracovat(konzola)) return;
        if (maxn > kNajviacBodov) {
            konzola.vypis("ERROR: Pocet podrobnych bodov presiahol hodnotu 150!");
            return;
        }
    }

    const Vytycenie v = vytycenie(uhly, std::move(trasa), stanicenie, st);
    // Handed on before the listing, whose pauses may meet the end of input.
    if (po_vypocte) po_vypocte(v);

    konzola.vypis("\nSuradnice podrobnych bodov:\n");
    if (doplnky.polarne) {
        konzola.vypis("\t bod [          Y,           X ]%s      smer   smernik      dlzka\n",
                      doplnky.odsadenia.empty() ? "" : "  odsadenie");
    }
    for (const BodTrasy& b : v.body) {
        static constexpr Predloha kBod("\t %3d [%11.3lf, %11.3lf ]\n");
        if (doplnky.ziadne()) {
            konzola.vypis<kBod>(b.cislo, b.y, b.x);
        } else {
            vypis_s_doplnkami(konzola, uhly, v, b, doplnky);
        }
        if (b.cislo % kBodovNaStranu == 0) {
            konzola.vypis("\n pokracovanie...\n");
            konzola.pauza();
        }
    }
    // what the options report of the listing, right after it
    if (po_vypise) po_vypise();
    konzola.pauza();
}

}  // namespace

void podrobne_body(Konzola& konzola, Uhly uhly, const HlavnePrvky& h,
                   const std::function<void(const Vytycenie&)>& po_vypocte,
                   const StanicenieTrasy& st, const Doplnky& doplnky,
                   const std::function<void()>& po_vypise) {
    // t1 and t2 as the bare arc has always had them: square to the radius at TK and at KT
    Kotvy k;
    k.yVB = h.yVB, k.xVB = h.xVB;
    k.t1 = k.t2 = h.t;
    k.smernik1 = smer(100 * h.Q + h.smernikSTK);
    k.smernik2 = smer(h.Q * h.alfa + h.smernikSTK + 100 * h.Q);
    vytycuj(
        konzola, uhly, k,
        [&](double yA, double xA, double yB, double xB) {
            return Trasa::krivky(uhly, h, yA, xA, yB, xB);
        },
        po_vypocte, st, doplnky, po_vypise);
}

void podrobne_body(Konzola& konzola, Uhly uhly, const Prechodnice& p,
                   const std::function<void(const Vytycenie&)>& po_vypocte,
                   const StanicenieTrasy& st, const Doplnky& doplnky,
                   const std::function<void()>& po_vypise) {
    Kotvy k;
    k.yVB = p.yVB, k.xVB = p.xVB;
    k.t1 = p.T1;
    k.t2 = p.T2;
    k.smernik1 = p.smernik1;
    k.smernik2 = p.smernik2;
    vytycuj(
        konzola, uhly, k,
        [&](double yA, double xA, double yB, double xB) {
            return Trasa::prechodnice(uhly, p, yA, xA, yB, xB);
        },
        po_vypocte, st, doplnky, po_vypise);
}

}  // namespace obluk
