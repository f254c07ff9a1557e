#include "app/program.h"

#include <string>

#include "app/menu.h"
#include "app/plan_trasy.h"
#include "app/relacia.h"
#include "app/volby.h"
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
    Vystup o_csv{"subor '" + volby.csv + "'", p.chyby};
    // the plan's reasons name the file they concern (a plan in SVG or PNG has a file per listing)
    Vystup o_plan{"plan", p.chyby};
    SuborBodov csv;
    PlanTrasy plan;
    // Both files are created before the dialogue starts, so a bad name ends the program at once.
    if (!volby.csv.empty() && !csv.otvor(volby.csv, volby.stanicenie_a, &dovod)) {
        o_csv.ohlas(dovod);
        return 2;
    }
    if (!volby.plan.empty() && !plan.otvor(volby.plan, volby.papier_a3, volby.suradnice, &dovod)) {
        o_plan.ohlas(dovod);
        return 2;
    }

    Relacia relacia;
    relacia.presne = volby.presne;
    int zoznam = 0;
    if (!volby.csv.empty() || !volby.plan.empty()) {
        relacia.po_vytyceni = [&](const Vytycenie& v) {
            ++zoznam;
            if (!volby.csv.empty() && !o_csv.zlyhal && !csv.zapis(zoznam, v, &dovod)) {
                o_csv.ohlas(dovod);
            }
            if (!volby.plan.empty() && !o_plan.zlyhal &&
                !plan.kresli(zoznam, v, volby.stanicenie_a, volby.presne, &dovod)) {
                o_plan.ohlas(dovod);
            }
        };
    }

    int kod = spusti(p.vstup, p.vystup, p.interaktivny, relacia);
    if (!volby.csv.empty() && !o_csv.zlyhal && !csv.zatvor(&dovod)) o_csv.ohlas(dovod);
    if (!volby.plan.empty() && !o_plan.zlyhal && !plan.zatvor(&dovod)) o_plan.ohlas(dovod);
    if (kod == 0 && (o_csv.zlyhal || o_plan.zlyhal)) kod = 1;
    return kod;
}

}  // namespace obluk
