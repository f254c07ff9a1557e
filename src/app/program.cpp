#include "app/program.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/menu.h"
#include "app/plan_trasy.h"
#include "app/relacia.h"
#include "app/subory.h"
#include "app/volby.h"
#include "app/vymena.h"
#include "konzola/signaly.h"
#include "route/riadky.h"
#include "route/subor_bodov.h"
#include "route/zoznam.h"
#include "rozhranie/obluk_modul.h"

namespace obluk {

namespace {

// One file the session writes besides the console. A failure is told at once in one line; the
// file is then given up and the dialogue goes on.
struct Vystup {
    std::string co;  // what the line names first: "subor 'body.csv'", "plan"
    std::FILE* chyby;
    bool zlyhal = false;       // given up
    bool bez_zoznamu = false;  // a listing it could not take

    void ohlas(const std::string& dovod) {
        zlyhal = true;
        ohlas_zoznam(dovod);
    }
    void ohlas_zoznam(const std::string& dovod) {
        bez_zoznamu = true;
        std::fprintf(chyby, "obluk: %s: %s\n", co.c_str(), dovod.c_str());
        std::fflush(chyby);
    }
};

// A points file: its place as the start found it, its format and the file growing by listings.
struct SuborBodov {
    SuborBodov(const std::string& meno, FormatBodov format, StlpceBodov stlpce, std::FILE* chyby)
        : cesta(meno), o{"subor " + v_uvodzovkach(meno), chyby}, zapisovac(format, stlpce) {}

    std::string cesta;
    Vystup o;
    ZapisovacBodov zapisovac;
    Ciel ciel;
    SuborZoznamov subor;
};

int deskriptor(std::FILE* f) {
    return f != nullptr ? fileno(f) : -1;
}

// The dialogue's output reached its stream whole; else one line and status 1.
int over_vystup_programu(const Prostredie& p, int kod) {
    errno = 0;
    const bool zlyhal = std::fflush(p.vystup) != 0 || std::ferror(p.vystup) != 0;
    if (!zlyhal) return kod;
    // the system's reason: of the first failed write where it was kept, else of this flush
    if (p.chyba_vystupu != nullptr && *p.chyba_vystupu != 0) errno = *p.chyba_vystupu;
    if (errno != 0) {
        std::fprintf(p.chyby, "obluk: zapis na standardny vystup zlyhal: %s\n",
                     std::strerror(errno));
    } else {
        std::fputs("obluk: zapis na standardny vystup zlyhal\n", p.chyby);
    }
    std::fflush(p.chyby);
    return kod == 0 || kod == 2 ? 1 : kod;
}

}  // namespace

int program(int argc, char* const argv[], const Prostredie& p) {
    Volby volby;
    const int kod_volieb = citaj_volby(argc, argv, &volby, p.vystup, p.chyby);
    if (kod_volieb >= 0) return kod_volieb == 0 ? over_vystup_programu(p, 0) : kod_volieb;

    // Everything is checked before any file is created or changed: a refused start leaves
    // every file as it was.
    std::string dovod;
    // The points files: --csv first, then every --body in the order given.
    const StlpceBodov stlpce{!volby.doplnky.odsadenia.empty(), volby.doplnky.polarne};
    std::vector<std::unique_ptr<SuborBodov>> subory;
    if (!volby.csv.empty()) {
        subory.push_back(
            std::make_unique<SuborBodov>(volby.csv, FormatBodov::kCsv, stlpce, p.chyby));
    }
    for (const std::string& cesta : volby.body) {
        // the extension was checked with the options
        const auto f = static_cast<FormatBodov>(druh_podla_pripony(volba_programu("body"), cesta));
        subory.push_back(std::make_unique<SuborBodov>(cesta, f, stlpce, p.chyby));
    }
    std::vector<const Ciel*> ciele;
    for (auto& s : subory) {
        if (!over_vystup(s->cesta, false, &s->ciel, &dovod)) {
            s->o.ohlas(dovod);
            return 2;
        }
        ciele.push_back(&s->ciel);
    }
    // the plan's reasons name the file they concern (a plan in SVG or PNG has a file per listing)
    Vystup o_plan{"plan", p.chyby};
    Ciel ciel_planu;
    PlanTrasy plan;
    if (!volby.plan.empty()) {
        if (!plan.priprav(volby.plan, volby.papier_a3, volby.suradnice, &dovod)) {
            o_plan.ohlas(dovod);
            return 2;
        }
        if (!over_vystup(volby.plan, druh_planu(volby.plan) != OBLUK_PLAN_PDF, &ciel_planu,
                         &dovod)) {
            o_plan.ohlas("subor " + v_uvodzovkach(volby.plan) + ": " + dovod);
            return 2;
        }
        ciele.push_back(&ciel_planu);
    }
    // The exchange files take part in the check of roles; Vymena writes them through the
    // same layer.
    Ciel ciel_landxml, ciel_gis;
    for (auto [meno, ciel] : {std::pair<const std::string*, Ciel*>{&volby.landxml, &ciel_landxml},
                              std::pair<const std::string*, Ciel*>{&volby.gis, &ciel_gis}}) {
        if (meno->empty()) continue;
        if (!over_vystup(*meno, false, ciel, &dovod)) {
            std::fprintf(p.chyby, "obluk: subor %s: %s\n", v_uvodzovkach(*meno).c_str(),
                         dovod.c_str());
            return 2;
        }
        ciele.push_back(ciel);
    }
    const int prudy[3] = {deskriptor(p.vstup),
                          deskriptor(p.vystup) >= 0 ? deskriptor(p.vystup) : p.deskriptor_vystupu,
                          deskriptor(p.chyby)};
    if (!over_roly(ciele, prudy, &dovod)) {
        std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
        return 2;
    }
    Vymena vymena;
    if (!vymena.otvor(volby.landxml.empty() ? nullptr : &ciel_landxml, volby.landxml_5514,
                      volby.gis.empty() ? nullptr : &ciel_gis, &dovod)) {
        std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
        return 2;
    }
    if (!volby.plan.empty()) {
        std::vector<const Ciel*> ine;
        for (const Ciel* c : ciele) {
            if (c != &ciel_planu) ine.push_back(c);
        }
        if (!plan.otvor(&ciel_planu, ine, prudy, &dovod)) {
            o_plan.ohlas(dovod);
            return 2;
        }
    }
    for (auto& s : subory) s->subor.nastav(&s->ciel, s->zapisovac.hlavicka());

    Relacia relacia;
    relacia.presne = volby.presne;
    relacia.stanicenie = {volby.stanicenie_a, volby.cele_stanicenia};
    relacia.doplnky = volby.doplnky;
    int zoznam = 0;
    // a listing the files could not hold to the millimetre
    bool odmietnuty = false;
    if (!subory.empty() || !volby.plan.empty() || vymena.pouzita()) {
        relacia.po_vytyceni = [&](const Vytycenie& v) {
            ++zoznam;
            // the listing every output takes, built once
            Zoznam z;
            if (!zostav_zoznam(zoznam, v, volby.stanicenie_a, volby.doplnky, &z, &dovod)) {
                std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
                std::fflush(p.chyby);
                odmietnuty = true;
                return;
            }
            for (auto& s : subory) {
                // the file keeps the listings before this one, whole
                if (!s->o.zlyhal && !s->subor.pridaj(s->zapisovac.zoznam(z.riadky), &dovod)) {
                    s->o.ohlas("zoznam c. " + std::to_string(zoznam) + " sa nezapisal: " + dovod);
                }
            }
            vymena.zapis(z, p.chyby);
            if (!volby.plan.empty() && !o_plan.zlyhal) {
                const int nakreslene = plan.kresli(z, &dovod);
                if (nakreslene == OBLUK_PLAN_ZLYHAL) o_plan.ohlas(dovod);
                // one listing left out: the next are drawn as usual
                if (nakreslene == OBLUK_PLAN_BEZ_ZOZNAMU) o_plan.ohlas_zoznam(dovod);
            }
        };
    }

    int kod = spusti(p.vstup, p.vystup, p.interaktivny, relacia);
    bool zlyhal = o_plan.bez_zoznamu || odmietnuty;
    for (auto& s : subory) {
        if (!s->o.zlyhal && !s->subor.zatvor(&dovod)) s->o.ohlas(dovod);
        zlyhal = zlyhal || s->o.bez_zoznamu;
    }
    if (!volby.plan.empty() && !o_plan.zlyhal && !plan.zatvor(&dovod)) o_plan.ohlas(dovod);
    vymena.zatvor(p.chyby);
    zlyhal = zlyhal || o_plan.bez_zoznamu || vymena.zlyhala();
    if (kod == 0 && zlyhal) kod = 1;
    if (p.vstup != nullptr && std::ferror(p.vstup) != 0) {
        const int e = relacia.chyba_citania;
        std::fprintf(p.chyby, "obluk: citanie standardneho vstupu zlyhalo: %s\n",
                     std::strerror(e != 0 ? e : EIO));
        if (kod == 0) kod = 1;
    }
    return over_vystup_programu(p, kod);
}

}  // namespace obluk
