#include "app/menu.h"

#include "app/relacia.h"
#include "cases/pripady.h"
#include "diagram/schema.h"
#include "geometry/geometria.h"
#include "geometry/konstanty.h"
#include "konzola/konzola.h"
#include "route/podrobne_body.h"
#include "small/drobnosti.h"

#ifndef OBLUK_KONTAKT
#define OBLUK_KONTAKT "autor@example.org"
#endif

namespace obluk {

namespace {

const char kUvitanie[] =
    "\nOBLUK - vypocet jednoducheho kruznicoveho obluka, vytycovacie prvky trasy\n\n";

const char kHlavnaPonuka[] =
    "Obluk dany prvkami:      t1, t2, r  -> [1]\n"
    "\t\t\t t1, t2, TK    [2]\n"
    "\t\t\t t1, t2, t3    [3]\n"
    "\t\t\t t1, t2, A     [4]\n"
    "\t\t\t TK, KT, r     [5]\n"
    "\t\t\t A , B , C     [6]\n"
    "\t\t\t TK, KT, A     [7]\n"
    "\t\t\t TK, 2 , A     [8]\n"
    "\t\t\t TK, A , t2    [9]\n"
    "\t\t\t t1, KT, r     [0]\n"
    "Drobne vypocty -> [d]\n"
    "Schema kruznicoveho obluka -> [s]\n"
    "\n"
    "koniec  -> [k]\n"
    "\n";

const char kUvod[] =
    "\n"
    "Ahoj, uzivatel!\n"
    "Dostal sa ti do ruk program, ktory v ziadnom pripade nechce konkurovat\n"
    "profesionalnym geodetickym prog. systemom. Nie je to vsak ani vystrelok,\n"
    "to znamena, ze na vypocitane hodnoty sa mozes spolahnut. Pravdupovediac,\n"
    "budem rad, ked ho vobec vyskusas a das mi vediet svoj nazor ( vratane \n"
    "technickych pripomienok).\n"
    "K samotnemu spracovaniu by som rad poznamenal par myslienok:\n"
    " - vsetky suradnice su v systeme S-JTSK ( P [Y,X] )\n"
    " - uhly a smerniky su v gradovej miere <0,400), v nej treba hodnoty aj zadavat\n"
    " - pri zadavani treba jednotlive pozadovane hodnoty oddelovat medzerou, alebo\n"
    "   ich priamo odosielat Enterom\n"
    " - vypocet podrobnych bodov trasy je dimenzovany na max 150 podr. bodov.\n"
    "   Bude stacit?\n"
    " - hmmm, uz ma nic nenapada\n"
    "Pripadne otazky prijimam osobne aj e-mailom: " OBLUK_KONTAKT
    "\n"
    "\n\n\n\n\n\n\n\n";

const char kNavod[] = "Vypocet podrobnych bodov -> [p]\n";
const char kZaver[] = "\t\t\t\t\t\t'programming for fun'\n";

// One row of the key table for each curve key.
std::optional<HlavnePrvky> pripad_klavesu(Konzola& konzola, Uhly uhly, int klaves,
                                          bool* je_pripad) {
    *je_pripad = true;
    switch (klaves) {
        case '1':
            return pripad1(konzola, uhly);
        case '2':
            return pripad2(konzola, uhly);
        case '3':
            return pripad3(konzola, uhly);
        case '4':
            return pripad4(konzola, uhly);
        case '5':
            return pripad5(konzola, uhly);
        case '6':
            return pripad6(konzola, uhly);
        case '7':
            return pripad7(konzola, uhly);
        case '8':
            return pripad8(konzola, uhly);
        case '9':
            return pripad9(konzola, uhly);
        case '0':
            return pripad0(konzola, uhly);
        default:
            *je_pripad = false;
            return std::nullopt;
    }
}

void hlavna_slucka(Konzola& konzola, Uhly uhly, Relacia& relacia) {
    for (;;) {
        const int c = konzola.citaj_pismeno();
        bool je_pripad = false;
        // A case computes a curve of its own; the session takes it over only when it is
        // complete, so nothing of a failed case is ever shown or used.
        const std::optional<HlavnePrvky> novy = pripad_klavesu(konzola, uhly, c, &je_pripad);
        if (je_pripad) {
            relacia.OK = novy ? 1 : 0;
            if (novy) relacia.hlavne_prvky = *novy;
            continue;
        }
        switch (c) {
            case 'p':
                // One solved curve serves one run of the stake-out.
                if (relacia.OK == 1) {
                    relacia.OK = 0;
                    podrobne_body(konzola, uhly, relacia.hlavne_prvky, relacia.po_vytyceni);
                }
                break;
            case 'd':
                drobnosti(konzola, uhly);
                break;
            case 's':
                schema(konzola);
                relacia.OK = 0;
                break;
            case 'u':
                uvod(konzola);
                relacia.OK = 0;
                break;
            case 'k':
                return;
            default:
                if (relacia.OK == 1) {
                    vysledky(konzola, relacia.hlavne_prvky);
                    konzola.pauza();
                    konzola.vypis("%s", kNavod);
                }
                ponuka(konzola, 1);
        }
    }
}

}  // namespace

void ponuka(Konzola& konzola, int x) {
    if (x == 1) {
        konzola.vypis("%s", kHlavnaPonuka);
    } else {
        ponuka_drobnosti(konzola);
    }
}

void uvod(Konzola& konzola) {
    konzola.vypis("%s", kUvod);
    konzola.pauza();
}

void vysledky(Konzola& konzola, const HlavnePrvky& h) {
    static constexpr Predloha kVysledky(
        "\nVYSLEDKY:\n\t uhol alfa: %8.4lfg \t VB [ %11.3lf, %11.3lf ]\n"
        "\t uhol tau : %8.4lfg \t TK [ %11.3lf, %11.3lf ]\n"
        "\t polomer r: %8.3lfm  \t KT [ %11.3lf, %11.3lf ]\n"
        "\t dotycnica t:%8.3lfm \t  S [ %11.3lf, %11.3lf ]\n"
        "\t                      \t  K [ %11.3lf, %11.3lf ]\n");
    konzola.vypis<kVysledky>(h.alfa, h.yVB, h.xVB, h.tau, h.yTK, h.xTK, h.r, h.yKT, h.xKT, h.t,
                             h.yS, h.xS, h.yK, h.xK);
}

int spusti(std::FILE* vstup, std::FILE* vystup, bool interaktivny) {
    Relacia relacia;
    return spusti(vstup, vystup, interaktivny, relacia);
}

int spusti(std::FILE* vstup, std::FILE* vystup, bool interaktivny, Relacia& relacia) {
    Konzola konzola(vstup, vystup, interaktivny);
    // The factor is chosen here, once, and handed to every computation of the session.
    const Uhly uhly = Uhly::zvol(relacia.presne);
    int kod = 0;
    konzola.vypis("%s", kUvitanie);
    ponuka(konzola, 1);
    try {
        hlavna_slucka(konzola, uhly, relacia);
        konzola.vypis("%s", kZaver);
    } catch (const KoniecVstupu&) {
        konzola.vypis("%s", kZaver);
    } catch (const UkonciProgram& u) {
        kod = u.kod;
    }
    konzola.vyprazdni();
    return kod;
}

}  // namespace obluk
