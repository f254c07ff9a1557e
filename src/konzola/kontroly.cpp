/*
 * Ties a verdict of the geometry's checks to its message: the bool functions print nothing on good
 * input, and on bad input call the same message functions that are open to other callers, so the
 * wording stays in one place.
 */
#include "konzola/kontroly.h"

#include "geometry/geometria.h"
#include "konzola/konzola.h"

namespace obluk {

void sprava_identicke_body(Konzola& konzola) {
    konzola.vypis("\nERROR: Boli zadane identicke body!");
}

void sprava_kolinearne_body(Konzola& konzola, double smernikAB, double smernikAC) {
    // Width 10 pads on the left: 50.25 comes out as three blanks and 50.2500.
    konzola.vypis("smernikAB:%10.4lf\tsmernikAC:%10.3lf", smernikAB, smernikAC);
    konzola.vypis("ERROR: Zadane body su kolinearne!\n");
}

void sprava_pretecenie(Konzola& konzola) {
    konzola.vypis("\nERROR: Zadane hodnoty su prilis velke, vypocet pretiekol!\n");
}

bool identita_2b(Konzola& konzola, double yA, double xA, double yB, double xB) {
    if (!su_identicke(yA, xA, yB, xB)) return false;
    sprava_identicke_body(konzola);
    return true;
}

bool pretecenie(Konzola& konzola, std::initializer_list<double> hodnoty) {
    if (!pretieklo(hodnoty)) return false;
    sprava_pretecenie(konzola);
    return true;
}

}  // namespace obluk
