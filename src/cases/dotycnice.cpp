#include "cases/dotycnice.h"

#include "geometry/geometria.h"
#include "geometry/konstanty.h"
#include "shell/hlavne_prvky.h"
#include "shell/konzola.h"

namespace obluk {

bool vrchol_dotycnic(double y1, double x1, double y2, double x2, double y3, double x3, double y4,
                     double x4, double* smernik1, double* smernik2) {
    HlavnePrvky& h = hlavne_prvky;
    *smernik1 = smernik(y1, x1, y2, x2);
    *smernik2 = smernik(y3, x3, y4, x4);
    h.alfa = *smernik2 - *smernik1;
    if (h.alfa < 0) h.alfa += 400;
    // The vertex depends on which point and which of the two bearings t2 is taken with by a
    // millimetre or two; surveyors' checks expect exactly this choice.
    if (rovnobeznost(y1, x1, y2, x2, y3, x3, y4, x4) ||
        !pretinanie(y1, x1, *smernik1, y4, x4, opacny_smernik(*smernik2), &h.yVB, &h.xVB)) {
        vypis("\nERROR: Dotycnice su rovnobezne!\n");
        return false;
    }
    return true;
}

void orientacia_z_odklonu() {
    HlavnePrvky& h = hlavne_prvky;
    if (h.alfa >= 200) {
        h.Q = -1;
        h.alfa = 400 - h.alfa;
    } else {
        h.Q = 1;
    }
}

}  // namespace obluk
