#include "app/program.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/menu.h"
#include "app/plan_trasy.h"
#include "app/relacia.h"
#include "app/volby.h"
#include "route/riadky.h"
#include "route/subor_bodov.h"

namespace obluk {

namespace {

// One file the session writes besides the console. A failure is told at once in one line; the
// file is then given up and the dialogue goes on.
struct Vystup {
    std::string co;  // what the line names first: "subor 'body.csv'", "plan"
    std::FILE* chyby;
    bool zlyhal = false;

    void ohlas(const std::string& dovod) {
        zlyhal = true;
        std::fprintf(chyby, "obluk: %s: %s\n", co.c_str(), dovod.c_str());
        std::fflush(chyby);
    }
};

}  // namespace

int program(int argc, char* const argv[], const Prostredie& p) {
    Volby volby;
    const int kod_volieb = citaj_volby(argc, argv, &volby, p.vystup, p.chyby);
    if (kod_volieb >= 0) return kod_volieb;

    std::string dovod;
    // The points files: --csv first, then every --body in the order given.
    struct SuborVystupu {
        std::string cesta;
        Vystup o;
        FormatBodov format;
        SuborBodov subor;
    };
    std::vector<std::unique_ptr<SuborVystupu>> subory;
    auto pridaj = [&](const std::string& cesta, FormatBodov f) {
        subory.push_back(std::unique_ptr<SuborVystupu>(
            new SuborVystupu{cesta, Vystup{"subor '" + cesta + "'", p.chyby}, f, {}}));
    };
    if (!volby.csv.empty()) pridaj(volby.csv, FormatBodov::kCsv);
    for (const std::string& cesta : volby.body) {
        FormatBodov f = FormatBodov::kCsv;
        format_podla_pripony(cesta, &f);  // checked with the options
        pridaj(cesta, f);
    }
    // the plan's reasons name the file they concern (a plan in SVG or PNG has a file per listing)
    Vystup o_plan{"plan", p.chyby};
    PlanTrasy plan;
    // Every file is created before the dialogue starts, so a bad name ends the program at once.
    for (auto& s : subory) {
        if (!s->subor.otvor(s->cesta, s->format, &dovod)) {
            s->o.ohlas(dovod);
            return 2;
        }
    }
    if (!volby.plan.empty() && !plan.otvor(volby.plan, volby.papier_a3, volby.suradnice, &dovod)) {
        o_plan.ohlas(dovod);
        return 2;
    }

    Relacia relacia;
    relacia.presne = volby.presne;
    relacia.stanicenie = {volby.stanicenie_a, volby.cele_stanicenia};
    int zoznam = 0;
    // a listing the files could not hold to the millimetre
    bool odmietnuty = false;
    if (!subory.empty() || !volby.plan.empty()) {
        relacia.po_vytyceni = [&](const Vytycenie& v) {
            ++zoznam;
            std::vector<obluk_riadok> riadky;
            if (!subory.empty()) {
                if (!riadky_zoznamu(v, zoznam, volby.stanicenie_a, {}, &riadky, &dovod)) {
                    std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
                    std::fflush(p.chyby);
                    odmietnuty = true;
                } else {
                    for (auto& s : subory) {
                        if (!s->o.zlyhal && !s->subor.zapis(riadky, &dovod)) s->o.ohlas(dovod);
                    }
                }
            }
            if (!volby.plan.empty() && !o_plan.zlyhal &&
                !plan.kresli(zoznam, v, volby.stanicenie_a, volby.presne, &dovod)) {
                o_plan.ohlas(dovod);
            }
        };
    }

    int kod = spusti(p.vstup, p.vystup, p.interaktivny, relacia);
    bool zlyhal = o_plan.zlyhal || odmietnuty;
    for (auto& s : subory) {
        if (!s->o.zlyhal && !s->subor.zatvor(&dovod)) s->o.ohlas(dovod);
        zlyhal = zlyhal || s->o.zlyhal;
    }
    if (!volby.plan.empty() && !o_plan.zlyhal && !plan.zatvor(&dovod)) o_plan.ohlas(dovod);
    if (kod == 0 && (zlyhal || o_plan.zlyhal)) kod = 1;
    return kod;
}

}  // namespace obluk
