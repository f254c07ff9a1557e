/*
 * Writes each finished listing to a points file or draws it on a plan, and both outputs go through
 * the same stages. The over method checks the target and fills ciel_, nastav or otvor then makes
 * the output ready, zoznam takes one listing per call and zatvor finishes. A failed write or close
 * sets vzdany_, after which zoznam and zatvor do nothing, while ohlasil_ records that a message
 * went out and is never cleared.
 */
#include "app/vystupy.h"

#include "rozhranie/obluk_modul.h"

namespace obluk {

SuborBodov::SuborBodov(const std::string& meno, FormatBodov format, StlpceBodov stlpce,
                       std::FILE* chyby)
    : cesta_(meno), chyby_(chyby), zapisovac_(format, stlpce) {}

void SuborBodov::ohlas(const std::string& dovod) {
    ohlasil_ = true;
    std::fprintf(chyby_, "obluk: subor %s: %s\n", v_uvodzovkach(cesta_).c_str(), dovod.c_str());
    std::fflush(chyby_);
}

bool SuborBodov::over() {
    std::string dovod;
    if (over_vystup(cesta_, false, &ciel_, &dovod)) return true;
    ohlas(dovod);
    return false;
}

void SuborBodov::nastav() {
    subor_.nastav(&ciel_, zapisovac_.hlavicka());
}

void SuborBodov::zoznam(const Zoznam& z) {
    std::string dovod;
    // the file keeps the listings before this one, whole
    if (!vzdany_ && !subor_.pridaj(zapisovac_.zoznam(z.riadky), &dovod)) {
        // Later listings are skipped from here on, so one failure gives one message and the file
        // gets no gap in the middle.
        vzdany_ = true;
        ohlas("zoznam c. " + std::to_string(z.cislo) + " sa nezapisal: " + dovod);
    }
}

void SuborBodov::zatvor() {
    std::string dovod;
    if (!vzdany_ && !subor_.zatvor(&dovod)) {
        vzdany_ = true;
        ohlas(dovod);
    }
}

// The plan's lines name the plan: one in SVG or PNG has a file per sheet, and its reasons
// name the file they concern.
void Plan::ohlas(const std::string& dovod) {
    ohlasil_ = true;
    std::fprintf(chyby_, "obluk: plan: %s\n", dovod.c_str());
    std::fflush(chyby_);
}

bool Plan::over(const std::string& meno, bool a3, int suradnice) {
    std::string dovod;
    if (!plan_.priprav(meno, a3, suradnice, &dovod)) {
        ohlas(dovod);
        return false;
    }
    if (!over_vystup(meno, druh_planu(meno) != OBLUK_PLAN_PDF, &ciel_, &dovod)) {
        ohlas("subor " + v_uvodzovkach(meno) + ": " + dovod);
        return false;
    }
    // The search works from ciel_, so it has to follow over_vystup.
    if (!plan_.najdi_stare_listy(ciel_, &dovod)) {
        ohlas(dovod);
        return false;
    }
    return true;
}

bool Plan::otvor(const std::vector<const Ciel*>& ine, const int prudy[3]) {
    std::string dovod;
    if (plan_.otvor(&ciel_, ine, prudy, &dovod)) return true;
    ohlas(dovod);
    return false;
}

void Plan::zoznam(const Zoznam& z) {
    if (vzdany_) return;
    std::string dovod;
    const int nakreslene = plan_.kresli(z, &dovod);
    // Only OBLUK_PLAN_ZLYHAL ends the plan, yet a listing left out also sets ohlasil_ and makes
    // zlyhal() true.
    if (nakreslene == OBLUK_PLAN_ZLYHAL) vzdany_ = true;
    // one listing left out: the next are drawn as usual
    if (nakreslene != OBLUK_PLAN_NAKRESLENY) ohlas(dovod);
}

void Plan::zatvor() {
    std::string dovod;
    if (!vzdany_ && !plan_.zatvor(&dovod)) {
        vzdany_ = true;
        ohlas(dovod);
    }
}

}  // namespace obluk
