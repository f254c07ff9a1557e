/*
 * Takes one session from the command line to an exit status. The options come first, then the
 * optional output file is opened, so a bad path ends the run before any dialogue. While the menu
 * loop runs, a callback appends each set of results to that file. A file failure is reported on
 * the error stream and changes only the final status.
 */
#include "shell/program.h"

#include <string>

#include "route/subor_bodov.h"
#include "shell/menu.h"
#include "shell/relacia.h"
#include "shell/volby.h"

namespace obluk {

int program(int argc, char* const argv[], const Prostredie& p) {
    Volby volby;
    const int kod_volieb = citaj_volby(argc, argv, &volby, p.vystup, p.chyby);
    // A negative code means go on; zero or more is already the exit status.
    if (kod_volieb >= 0) return kod_volieb;

    std::string dovod;
    SuborBodov csv;
    if (!volby.csv.empty() && !csv.otvor(volby.csv, volby.stanicenie_a, &dovod)) {
        std::fprintf(p.chyby, "obluk: subor '%s': %s\n", volby.csv.c_str(), dovod.c_str());
        return 2;
    }

    Relacia relacia;
    relacia.presne = volby.presne;
    int zoznam = 0;
    bool csv_zlyhal = false;
    if (!volby.csv.empty()) {
        relacia.po_vytyceni = [&](const Vytycenie& v) {
            ++zoznam;
            // After a failed write the file is given up: one line, at once, and the dialogue
            // goes on.
            if (!csv_zlyhal && !csv.zapis(zoznam, v, &dovod)) {
                csv_zlyhal = true;
                std::fprintf(p.chyby, "obluk: subor '%s': %s\n", volby.csv.c_str(), dovod.c_str());
                std::fflush(p.chyby);
            }
        };
    }

    int kod = spusti(p.vstup, p.vystup, p.interaktivny, relacia);
    if (!csv_zlyhal && !csv.zatvor(&dovod)) {
        csv_zlyhal = true;
        std::fprintf(p.chyby, "obluk: subor '%s': %s\n", volby.csv.c_str(), dovod.c_str());
    }
    // A nonzero status from the dialogue is kept.
    if (kod == 0 && csv_zlyhal) kod = 1;
    return kod;
}

}  // namespace obluk
