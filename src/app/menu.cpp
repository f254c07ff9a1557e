#include "app/menu.h"

#include "app/relacia.h"
#include "cases/pripady.h"
#include "diagram/schema.h"
#include "geometry/geometria.h"
#include "geometry/konstanty.h"
#include "konzola/kontroly.h"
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
int pripad_klavesu(int klaves, HlavnePrvky& h, bool* je_pripad) {
    *je_pripad = true;
    switch (klaves) {
        case '1':
            return pripad1(h);
        case '2':
            return pripad2(h);
        case '3':
            return pripad3(h);
        case '4':
            return pripad4(h);
        case '5':
            return pripad5(h);
        case '6':
            return pripad6(h);
        case '7':
            return pripad7(h);
        case '8':
            return pripad8(h);
        case '9':
            return pripad9(h);
        case '0':
            return pripad0(h);
        default:
            *je_pripad = false;
            return 0;
    }
}

// A case that solved its curve from huge values may have overflowed on the way; such a curve
// is refused instead of printing "inf" and "nan" in the results and the detail points.
bool pretecenie_krivky(const HlavnePrvky& h) {
    return pretecenie({h.alfa, h.yVB, h.xVB, h.tau, h.yTK, h.xTK, h.r, h.yKT, h.xKT, h.t, h.yS,
                       h.xS, h.yK, h.xK, h.smernikSTK}) != 0;
}

void hlavna_slucka(Relacia& relacia) {
    for (;;) {
        const int c = citaj_pismeno();
        bool je_pripad = false;
        // A case computes into a curve of its own; the session takes it over only when it is
        // complete, so nothing of a failed case is ever shown or used.
        HlavnePrvky novy;
        const int vysledok = pripad_klavesu(c, novy, &je_pripad);
        if (je_pripad) {
            relacia.OK = vysledok == 1 && !pretecenie_krivky(novy) ? 1 : 0;
            if (relacia.OK == 1) relacia.hlavne_prvky = novy;
            continue;
        }
        switch (c) {
            case 'p':
                // One solved curve serves one run of the stake-out.
                if (relacia.OK == 1) {
                    relacia.OK = 0;
                    podrobne_body(relacia.hlavne_prvky, relacia.po_vytyceni, relacia.stanicenie);
                }
                break;
            case 'd':
                drobnosti();
                break;
            case 's':
                schema();
                relacia.OK = 0;
                break;
            case 'u':
                uvod();
                relacia.OK = 0;
                break;
            case 'k':
                return;
            default:
                if (relacia.OK == 1) {
                    vysledky(relacia.hlavne_prvky);
                    pauza();
                    vypis("%s", kNavod);
                }
                ponuka(1);
        }
    }
}

}  // namespace

void ponuka(int x) {
    if (x == 1) {
        vypis("%s", kHlavnaPonuka);
    } else {
        ponuka_drobnosti();
    }
}

void uvod() {
    vypis("%s", kUvod);
    pauza();
}

void vysledky(const HlavnePrvky& h) {
    static constexpr Predloha kVysledky(
        "\nVYSLEDKY:\n\t uhol alfa: %8.4lfg \t VB [ %11.3lf, %11.3lf ]\n"
        "\t uhol tau : %8.4lfg \t TK [ %11.3lf, %11.3lf ]\n"
        "\t polomer r: %8.3lfm  \t KT [ %11.3lf, %11.3lf ]\n"
        "\t dotycnica t:%8.3lfm \t  S [ %11.3lf, %11.3lf ]\n"
        "\t                      \t  K [ %11.3lf, %11.3lf ]\n");
    vypis<kVysledky>(h.alfa, h.yVB, h.xVB, h.tau, h.yTK, h.xTK, h.r, h.yKT, h.xKT, h.t, h.yS, h.xS,
                     h.yK, h.xK);
}

int spusti(std::FILE* vstup, std::FILE* vystup, bool interaktivny) {
    Relacia relacia;
    return spusti(vstup, vystup, interaktivny, relacia);
}

int spusti(std::FILE* vstup, std::FILE* vystup, bool interaktivny, Relacia& relacia) {
    konzola = Konzola{vstup, vystup, interaktivny};
    // The factor holds for this session only; whatever computes after it gets the default.
    struct Uhly {
        explicit Uhly(bool presne) { zvol_uhly(presne); }
        ~Uhly() { zvol_uhly(false); }
    } uhly(relacia.presne);
    int kod = 0;
    vypis("%s", kUvitanie);
    ponuka(1);
    try {
        hlavna_slucka(relacia);
        vypis("%s", kZaver);
    } catch (const KoniecVstupu&) {
        vypis("%s", kZaver);
    } catch (const UkonciProgram& u) {
        kod = u.kod;
    }
    vyprazdni();
    return kod;
}

}  // namespace obluk
