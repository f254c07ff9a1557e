// Key o: the circular arc between two clothoids from the two tangents, the radius and the
// transitions' lengths.
//
// Given: t1 by points 1 and 2 and t2 by points 3 and 4, each in the direction of travel (m),
// the radius r and the lengths L1, L2 of the transitions (m).
// Checks: the points of each tangent differ; the tangents are not parallel; r > 0; L1, L2 not
// negative; the transitions' angles together no larger than the deflection.
#include "cases/pripady.h"
#include "cases/spravy.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

std::optional<Prechodnice> pripad_o(Konzola& konzola, Uhly uhly) {
    ZadanieO z;
    citaj_dotycnice(konzola, &z);
    if (odmietnute(konzola, body_dotycnic(z))) return std::nullopt;
    konzola.citaj_cisla("zadaj polomer[m]:\n", {&z.r});
    konzola.citaj_cisla("zadaj dlzky prechodnic L1 L2[m]:\n", {&z.L1, &z.L2});
    const RieseniePrechodnic r = vyriesO(uhly, z);
    switch (r.verdikt) {
        case Verdikt::vyriesene:
            return r.krivka;
        case Verdikt::rovnobezne_priamky:
            konzola.vypis("\nERROR: Dotycnice su rovnobezne!\n");
            break;
        case Verdikt::nekladny_polomer:
            konzola.vypis("\nERROR: Polomer musi byt kladny!\n");
            break;
        case Verdikt::zaporna_prechodnica:
            konzola.vypis("\nERROR: Dlzka prechodnice nesmie byt zaporna!\n");
            break;
        case Verdikt::dlhe_prechodnice:
            konzola.vypis("\nERROR: Prechodnice su pre tento uhol prilis dlhe!\n");
            break;
        default: {
            Riesenie spolocne;
            spolocne.verdikt = r.verdikt;
            ohlas_spolocne(konzola, spolocne);
        }
    }
    return std::nullopt;
}

void vysledky_o(Konzola& konzola, const Prechodnice& p) {
    konzola.vypis("\nVYSLEDKY:\n");
    konzola.vypis("\t uhol alfa: %8.4lfg \t VB [ %11.3lf, %11.3lf ]\n", p.alfa, p.yVB, p.xVB);
    konzola.vypis("\t uhol tau : %8.4lfg \t ZP [ %11.3lf, %11.3lf ]\n", p.tau, p.yZP, p.xZP);
    konzola.vypis("\t polomer r: %8.3lfm  \t PO [ %11.3lf, %11.3lf ]\n", p.r, p.yPO, p.xPO);
    konzola.vypis("\t L1:%9.3lfm A1:%9.3lfm \t  K [ %11.3lf, %11.3lf ]\n", p.L1, p.A1, p.yK, p.xK);
    konzola.vypis("\t L2:%9.3lfm A2:%9.3lfm \t OP [ %11.3lf, %11.3lf ]\n", p.L2, p.A2, p.yOP,
                  p.xOP);
    konzola.vypis("\t T1:%9.3lfm T2:%9.3lfm \t KP [ %11.3lf, %11.3lf ]\n", p.T1, p.T2, p.yKP,
                  p.xKP);
    konzola.vypis("\t dR1:%8.3lfm dR2:%8.3lfm \t  S [ %11.3lf, %11.3lf ]\n", p.dR1, p.dR2, p.yS,
                  p.xS);
    konzola.vypis("\t Xs1:%8.3lfm Xs2:%8.3lfm\n", p.Xs1, p.Xs2);
    konzola.vypis("\t x1:%9.3lfm y1:%9.3lfm  x2:%9.3lfm y2:%9.3lfm\n", p.x1, p.y1, p.x2, p.y2);
    konzola.vypis("\t fi1:%8.4lfg fi2:%8.4lfg  obluk:%8.4lfg %9.3lfm  ZP-KP:%9.3lfm\n", p.fi1,
                  p.fi2, p.uhol_oblka, p.dlzka_oblka, p.dlzka);
}

}  // namespace obluk
