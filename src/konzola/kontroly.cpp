#include "konzola/kontroly.h"

#include "geometry/geometria.h"
#include "konzola/konzola.h"

namespace obluk {

namespace {
void sprava_identicke_body() {
    vypis("\nERROR: Boli zadane identicke body!");
}
}  // namespace

int kolinearita(double yA, double xA, double yB, double xB, double yC, double xC) {
    double smernikAB = 0, smernikAC = 0;
    if (!su_kolinearne(yA, xA, yB, xB, yC, xC, &smernikAB, &smernikAC)) return 0;
    vypis("smernikAB:%10.4lf\tsmernikAC:%10.3lf", smernikAB, smernikAC);
    vypis("ERROR: Zadane body su kolinearne!\n");
    return 1;
}

int identita_2b(double yA, double xA, double yB, double xB) {
    if (!su_identicke(yA, xA, yB, xB)) return 0;
    sprava_identicke_body();
    return 1;
}

int identita_3b(double yA, double xA, double yB, double xB, double yC, double xC) {
    if (!niektore_identicke(yA, xA, yB, xB, yC, xC)) return 0;
    sprava_identicke_body();
    return 1;
}

int pretecenie(std::initializer_list<double> hodnoty) {
    if (!pretieklo(hodnoty)) return 0;
    vypis("\nERROR: Zadane hodnoty su prilis velke, vypocet pretiekol!\n");
    return 1;
}

}  // namespace obluk
