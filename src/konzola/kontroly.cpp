#include "konzola/kontroly.h"

#include "geometry/geometria.h"
#include "konzola/konzola.h"

namespace obluk {

namespace {
void sprava_identicke_body(Konzola& konzola) {
    konzola.vypis("\nERROR: Boli zadane identicke body!");
}
}  // namespace

bool kolinearita(Konzola& konzola, Uhly uhly, double yA, double xA, double yB, double xB, double yC,
                 double xC) {
    double smernikAB = 0, smernikAC = 0;
    if (!su_kolinearne(uhly, yA, xA, yB, xB, yC, xC, &smernikAB, &smernikAC)) return false;
    konzola.vypis("smernikAB:%10.4lf\tsmernikAC:%10.3lf", smernikAB, smernikAC);
    konzola.vypis("ERROR: Zadane body su kolinearne!\n");
    return true;
}

bool identita_2b(Konzola& konzola, double yA, double xA, double yB, double xB) {
    if (!su_identicke(yA, xA, yB, xB)) return false;
    sprava_identicke_body(konzola);
    return true;
}

bool identita_3b(Konzola& konzola, double yA, double xA, double yB, double xB, double yC,
                 double xC) {
    if (!niektore_identicke(yA, xA, yB, xB, yC, xC)) return false;
    sprava_identicke_body(konzola);
    return true;
}

bool pretecenie(Konzola& konzola, std::initializer_list<double> hodnoty) {
    if (!pretieklo(hodnoty)) return false;
    konzola.vypis("\nERROR: Zadane hodnoty su prilis velke, vypocet pretiekol!\n");
    return true;
}

}  // namespace obluk
