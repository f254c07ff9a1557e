/*
 * Computes shared steps of a circular curve in gon, passing results along in one HlavnePrvky. The
 * steps that place VB and K expect h.alfa already reduced and h.Q set to 1 or -1, as
 * orientacia_z_odklonu leaves them. The last function chains the tangent length, VB and K.
 */
#include "cases/kroky.h"

#include <cmath>

#include "geometry/geometria.h"
#include "geometry/konstanty.h"
#include "konzola/konzola.h"

namespace obluk {

bool vrchol_dotycnic(Konzola& konzola, Uhly uhly, HlavnePrvky& h, double y1, double x1, double y2,
                     double x2, double y3, double x3, double y4, double x4, double* smernik1,
                     double* smernik2) {
    *smernik1 = smernik(uhly, y1, x1, y2, x2);
    *smernik2 = smernik(uhly, y3, x3, y4, x4);
    // Bearings 350 and 50 differ by -300, which smer turns into 100.
    h.alfa = smer(*smernik2 - *smernik1);
    // The vertex depends on which point and which of the two bearings t2 is taken with by a
    // millimetre or two; surveyors' checks expect exactly this choice.
    if (rovnobeznost(uhly, y1, x1, y2, x2, y3, x3, y4, x4) ||
        !pretinanie(uhly, y1, x1, *smernik1, y4, x4, opacny_smernik(*smernik2), &h.yVB, &h.xVB)) {
        konzola.vypis("\nERROR: Dotycnice su rovnobezne!\n");
        // Both bearings and h.alfa are already overwritten at this point.
        return false;
    }
    return true;
}

int zmysel_otacania(double odklon, Polkruh polkruh) {
    if (polkruh == Polkruh::vlavo) return odklon >= 200 ? -1 : 1;
    return odklon > 200 ? -1 : 1;
}

void orientacia_z_odklonu(HlavnePrvky& h, Polkruh polkruh) {
    h.Q = zmysel_otacania(h.alfa, polkruh);
    // A raw 300 becomes 100 to the left.
    if (h.Q == -1) h.alfa = 400 - h.alfa;
}

double dlzka_dotycnice(Uhly uhly, const HlavnePrvky& h) {
    return std::tan(h.alfa / uhly.ro2) * h.r;
}

void stred_oblka(Uhly uhly, HlavnePrvky& h) {
    rajon(uhly, h.yS, h.xS, smer(h.Q * h.alfa / 2 + h.smernikSTK), h.r, &h.yK, &h.xK);
}

void dokonci_z_tk(Uhly uhly, HlavnePrvky& h) {
    h.t = dlzka_dotycnice(uhly, h);
    // With smernikSTK 250 a right turn sets VB off at 350, a left turn at 150.
    rajon(uhly, h.yTK, h.xTK, smer(100 * h.Q + h.smernikSTK), h.t, &h.yVB, &h.xVB);
    stred_oblka(uhly, h);
}

}  // namespace obluk
