/*
 * Asks for the tangent points and turns the verdicts that all cases share into messages, with both
 * odmietnute overloads going through ohlas_spolocne so the wording stays in one place.
 */
#include "cases/spravy.h"

#include "konzola/kontroly.h"

namespace obluk {

void citaj_dotycnice(Konzola& konzola, Dotycnice* d) {
    // The targets follow the prompt's order, Y before X.
    konzola.citaj_cisla("zadaj suradnice Y,X bodov 1,2 - t1:\n",
                        {&d->b1.y, &d->b1.x, &d->b2.y, &d->b2.x});
    konzola.citaj_cisla("zadaj suradnice Y,X bodov 3,4 - t2:\n",
                        {&d->b3.y, &d->b3.x, &d->b4.y, &d->b4.x});
}

bool ohlas_spolocne(Konzola& konzola, const Riesenie& r) {
    switch (r.verdikt) {
        case Verdikt::identicke_body:
            sprava_identicke_body(konzola);
            return true;
        case Verdikt::kolinearne_body:
            sprava_kolinearne_body(konzola, r.smernikAB, r.smernikAC);
            return true;
        case Verdikt::pretecenie:
        case Verdikt::pretecenie_krivky:
            sprava_pretecenie(konzola);
            return true;
        // False does not mean solved: vyriesene lands here too, so obluk_alebo_sprava tests for it
        // first.
        default:
            return false;
    }
}

bool odmietnute(Konzola& konzola, const Riesenie& r) {
    return ohlas_spolocne(konzola, r);
}

bool odmietnute(Konzola& konzola, Verdikt v) {
    Riesenie r;
    r.verdikt = v;
    return ohlas_spolocne(konzola, r);
}

}  // namespace obluk
