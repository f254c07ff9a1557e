/*
 * Turns a road file into a listing of stake-out points. The rows are read, solved as one chain of
 * curves, laid out as a route, staked out at the chosen step and handed on as a listing. Each
 * stage runs only when the one before it succeeded, and a refusal at any stage becomes one line on
 * the error stream and status 2. The file's rows are kept to the end, because messages and the id
 * check refer back to their ids and line numbers.
 */
#include "app/cela_trasa.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/subor_trasy.h"
#include "app/subory.h"
#include "konzola/format/cisla.h"
#include "riesenia/riesenia.h"
#include "route/vytycenie.h"
#include "trasa/trasa.h"

namespace obluk {

namespace {

// The end pointer that zapis_f returns bounds the string, so the buffer needs no terminating zero.
std::string metre(double m) {
    char t[kNajdlhsieCislo];
    return std::string(t, zapis_f(t, m, 0, 2));
}

// The line for a refusal of the chain: which vertex (or point) of which line, and why.
std::string dovod_cesty(const std::string& meno, const std::vector<RiadokTrasy>& r,
                        const RiesenieCesty& c) {
    const std::string subor = "subor " + v_uvodzovkach(meno);
    auto na_riadku = [&](std::size_t k) {
        return subor + ", riadok " + std::to_string(r[k].riadok) + ": ";
    };
    // vertex i of the solver is row i + 1 of the file
    const std::size_t v = c.kde + 1;
    auto vrchol = [&](std::size_t k) { return "vrchol " + v_uvodzovkach(r[k].id); };
    switch (c.verdikt) {
        // Here kde counts points of the whole chain, not vertices, so it indexes the rows without
        // the shift by one. It must be at least 1, because the row before it is named too.
        case Verdikt::nulovy_usek:
            return na_riadku(c.kde) + "bod " + v_uvodzovkach(r[c.kde].id) +
                   " je ten isty bod ako " + v_uvodzovkach(r[c.kde - 1].id) +
                   ", usek medzi nimi ma dlzku 0";
        case Verdikt::bez_odklonu:
            return na_riadku(v) + vrchol(v) + " nema odklon: trasa v nom neodbocuje";
        case Verdikt::obrat:
            return na_riadku(v) + vrchol(v) + " otaca trasu spat (odklon 200 gon)";
        case Verdikt::nekladny_polomer:
            return na_riadku(v) + "polomer vrcholu " + v_uvodzovkach(r[v].id) + " musi byt kladny";
        case Verdikt::zaporna_prechodnica:
            return na_riadku(v) + "dlzka prechodnice vrcholu " + v_uvodzovkach(r[v].id) +
                   " nesmie byt zaporna";
        case Verdikt::dlhe_prechodnice:
            return na_riadku(v) + "prechodnice vrcholu " + v_uvodzovkach(r[v].id) +
                   " su na jeho odklon pridlhe (fi1 + fi2 > alfa)";
        // Two rows are at fault, v and the one after it, so the message gives both line numbers
        // instead of opening with one.
        case Verdikt::prekryv_kriviek:
            return subor + ": krivky vrcholov " + v_uvodzovkach(r[v].id) + " (riadok " +
                   std::to_string(r[v].riadok) + ") a " + v_uvodzovkach(r[v + 1].id) + " (riadok " +
                   std::to_string(r[v + 1].riadok) + ") sa prekryvaju o " + metre(c.prekryv) +
                   " m na spolocnom useku";
        case Verdikt::presah_zaciatku:
            return na_riadku(v) + "krivka vrcholu " + v_uvodzovkach(r[v].id) + " zacina " +
                   metre(c.prekryv) + " m pred zaciatkom trasy " + v_uvodzovkach(r[0].id);
        case Verdikt::presah_konca:
            return na_riadku(v) + "krivka vrcholu " + v_uvodzovkach(r[v].id) + " konci " +
                   metre(c.prekryv) + " m za koncom trasy " + v_uvodzovkach(r.back().id);
        default:
            return na_riadku(v) + "krivku vrcholu " + v_uvodzovkach(r[v].id) +
                   " nemozno vypocitat (" + nazov(c.verdikt) + ")";
    }
}

int odmietni(std::FILE* chyby, const std::string& dovod) {
    std::fprintf(chyby, "obluk: %s\n", dovod.c_str());
    std::fflush(chyby);
    return 2;
}

}  // namespace

// Returns 0 with the listing in *z, or 2 after one line on chyby. Only the last step receives z,
// so earlier refusals leave it as it was.
int priprav_trasu(const Volby& volby, std::FILE* chyby, Zoznam* z) {
    std::vector<RiadokTrasy> riadky;
    std::string dovod;
    if (!citaj_trasu(volby.trasa, &riadky, &dovod)) return odmietni(chyby, dovod);
    const std::string subor = "subor " + v_uvodzovkach(volby.trasa);

    ZadanieCesty zadanie;
    zadanie.zaciatok = {riadky.front().y, riadky.front().x};
    zadanie.koniec = {riadky.back().y, riadky.back().x};
    std::vector<std::string> nazvy;
    nazvy.reserve(riadky.size());
    // Every row gives a name, but only the inner rows become vertices: 4 rows make 4 names and 2
    // vertices, row 1 being vertex 0.
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        nazvy.push_back(riadky[i].id);
        if (i == 0 || i + 1 == riadky.size()) continue;
        zadanie.vrcholy.push_back(
            {{riadky[i].y, riadky[i].x}, riadky[i].r, riadky[i].l1, riadky[i].l2});
    }
    const Uhly uhly = Uhly::presne();
    const RiesenieCesty riesenie = vyries_cestu(uhly, zadanie);
    if (riesenie.verdikt != Verdikt::vyriesene) {
        return odmietni(chyby, dovod_cesty(volby.trasa, riadky, riesenie));
    }
    Trasa trasa = Trasa::cesta(uhly, {zadanie.zaciatok.y, zadanie.zaciatok.x}, riesenie.krivky,
                               {zadanie.koniec.y, zadanie.koniec.x}, nazvy);

    // Counted before a point is made: the listing's memory grows with what it writes alone.
    const double osi = std::floor(trasa.dlzka() / volby.krok) + 1 +
                       static_cast<double>(trasa.hlavne_body().size());
    // Each offset repeats all points of the axis: 1000 m at a step of 20 m with 3 main points is
    // 51 + 3 = 54, and two offsets make it 162.
    const double bodov = osi * static_cast<double>(1 + volby.doplnky.odsadenia.size());
    // The negated comparison also refuses NaN, and an infinite count fails it too, so neither
    // reaches the cast to int below.
    if (!(bodov <= kNajviacBodovTrasy)) {
        char t[kNajdlhsieCislo], n[kNajdlhsieCislo];
        const std::string pocet(t, zapis_f(t, bodov, 0, 0));
        const std::string najviac(n, zapis_f(n, kNajviacBodovTrasy, 0, 0));
        return odmietni(chyby, subor + ": trasa s krokom " + metre(volby.krok) + " m by mala " +
                                   pocet + " bodov, najviac " + najviac);
    }
    Vytycenie v = vytycenie(uhly, std::move(trasa), volby.krok, {volby.stanicenie_a, true},
                            static_cast<int>(osi));
    // True means that no id collides. The count must be taken here, before v is moved into the
    // listing.
    if (!kolizia_id(riadky, static_cast<long long>(v.body.size()), volby.doplnky.odsadenia,
                    &dovod)) {
        return odmietni(chyby, subor + ", " + dovod);
    }
    if (!zostav_zoznam(1, std::move(v), volby.stanicenie_a, volby.doplnky, z, &dovod, false)) {
        return odmietni(chyby, subor + ": " + dovod);
    }
    return 0;
}

}  // namespace obluk
