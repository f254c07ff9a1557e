#include "app/program.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "app/menu.h"
#include "app/plan_trasy.h"
#include "app/relacia.h"
#include "app/subory.h"
#include "app/volby.h"
#include "konzola/signaly.h"
#include "plan/plan.h"
#include "route/subor_bodov.h"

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

int deskriptor(std::FILE* f) {
    return f != nullptr ? fileno(f) : -1;
}

// The dialogue's output reached its stream whole; else one line and status 1.
int over_vystup_programu(const Prostredie& p, int kod) {
    errno = 0;
    const bool zlyhal = std::fflush(p.vystup) != 0 || std::ferror(p.vystup) != 0;
    if (!zlyhal) return kod;
    // the system's reason: of the first failed write where it was kept, else of this flush
    if (p.chyba_vystupu != nullptr && p.chyba_vystupu() != 0) errno = p.chyba_vystupu();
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
    Vystup o_csv{"subor " + v_uvodzovkach(volby.csv), p.chyby};
    // the plan's reasons name the file they concern (a plan in SVG or PNG has a file per listing)
    Vystup o_plan{"plan", p.chyby};
    Ciel ciel_csv, ciel_planu;
    std::vector<const Ciel*> ciele;
    if (!volby.csv.empty()) {
        if (!over_vystup(volby.csv, false, &ciel_csv, &dovod)) {
            o_csv.ohlas(dovod);
            return 2;
        }
        ciele.push_back(&ciel_csv);
    }
    PlanTrasy plan;
    if (!volby.plan.empty()) {
        if (!plan.priprav(volby.plan, &dovod)) {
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
    const int prudy[3] = {deskriptor(p.vstup),
                          deskriptor(p.vystup) >= 0 ? deskriptor(p.vystup) : p.deskriptor_vystupu,
                          deskriptor(p.chyby)};
    if (!over_roly(ciele, prudy, &dovod)) {
        std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
        return 2;
    }
    if (!volby.plan.empty()) {
        std::vector<const Ciel*> ine;
        if (!volby.csv.empty()) ine.push_back(&ciel_csv);
        if (!plan.otvor(&ciel_planu, ine, prudy, &dovod)) {
            o_plan.ohlas(dovod);
            return 2;
        }
    }

    SuborZoznamov csv;
    if (!volby.csv.empty()) csv.nastav(&ciel_csv, hlavicka_bodov());
    Relacia relacia;
    relacia.presne = volby.presne;
    int zoznam = 0;
    if (!volby.csv.empty() || !volby.plan.empty()) {
        relacia.po_vytyceni = [&](const Vytycenie& v) {
            ++zoznam;
            if (csv.nastaveny() && !o_csv.zlyhal &&
                !csv.pridaj(zoznam_bodov(zoznam, v, volby.stanicenie_a), &dovod)) {
                // the file keeps the listings before this one, whole
                o_csv.ohlas("zoznam c. " + std::to_string(zoznam) + " sa nezapisal: " + dovod);
            }
            if (!volby.plan.empty() && !o_plan.zlyhal) {
                const int nakreslene =
                    plan.kresli(zoznam, v, volby.stanicenie_a, volby.presne, &dovod);
                if (nakreslene == OBLUK_PLAN_ZLYHAL) o_plan.ohlas(dovod);
                // one listing left out: the next are drawn as usual
                if (nakreslene == OBLUK_PLAN_BEZ_ZOZNAMU) o_plan.ohlas_zoznam(dovod);
            }
        };
    }

    int kod = spusti(p.vstup, p.vystup, p.interaktivny, relacia);
    if (csv.nastaveny() && !o_csv.zlyhal && !csv.zatvor(&dovod)) o_csv.ohlas(dovod);
    if (!volby.plan.empty() && !o_plan.zlyhal && !plan.zatvor(&dovod)) o_plan.ohlas(dovod);
    if (kod == 0 && (o_csv.bez_zoznamu || o_plan.bez_zoznamu)) kod = 1;
    if (p.vstup != nullptr && std::ferror(p.vstup) != 0) {
        const int e = chyba_citania();
        std::fprintf(p.chyby, "obluk: citanie standardneho vstupu zlyhalo: %s\n",
                     std::strerror(e != 0 ? e : EIO));
        if (kod == 0) kod = 1;
    }
    return over_vystup_programu(p, kod);
}

}  // namespace obluk
