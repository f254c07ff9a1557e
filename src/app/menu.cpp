#include "app/menu.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "app/relacia.h"
#include "cases/pripady.h"
#include "diagram/schema.h"
#include "geometry/konstanty.h"
#include "konzola/konzola.h"
#include "route/podrobne_body.h"
#include "route/zoznam.h"
#include "small/drobnosti.h"

#ifndef OBLUK_KONTAKT
#define OBLUK_KONTAKT "autor@example.org"
#endif

namespace obluk {

namespace {

const char kUvitanie[] =
    "\nOBLUK - vypocet jednoducheho kruznicoveho obluka, vytycovacie prvky trasy\n\n";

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

// What a key of the main menu does besides the curve cases.
enum class Akcia { pripad, prechodnice, podrobne_body, drobnosti, schema, uvod, koniec };

struct Klaves {
    char znak;
    // Its line of the main menu, with the blank line after it where the menu has one; empty
    // for a key the menu does not show.
    const char* riadok;
    Akcia akcia;
    std::optional<HlavnePrvky> (*pripad)(Konzola&, Uhly) = nullptr;  // Akcia::pripad only
    bool len_s_prechodnicami = false;  // a key of the menu only under --prechodnice
};

// The keys of the main menu in the order of its lines. Every other key shows the results of a
// solved curve (if there is one) and the menu again.
constexpr Klaves kKlavesy[] = {
    {'1', "Obluk dany prvkami:      t1, t2, r  -> [1]\n", Akcia::pripad, pripad1},
    {'2', "\t\t\t t1, t2, TK    [2]\n", Akcia::pripad, pripad2},
    {'3', "\t\t\t t1, t2, t3    [3]\n", Akcia::pripad, pripad3},
    {'4', "\t\t\t t1, t2, A     [4]\n", Akcia::pripad, pripad4},
    {'5', "\t\t\t TK, KT, r     [5]\n", Akcia::pripad, pripad5},
    {'6', "\t\t\t A , B , C     [6]\n", Akcia::pripad, pripad6},
    {'7', "\t\t\t TK, KT, A     [7]\n", Akcia::pripad, pripad7},
    {'8', "\t\t\t TK, 2 , A     [8]\n", Akcia::pripad, pripad8},
    {'9', "\t\t\t TK, A , t2    [9]\n", Akcia::pripad, pripad9},
    {'0', "\t\t\t t1, KT, r     [0]\n", Akcia::pripad, pripad0},
    {'o', "\t\t\t t1,t2,r,L1,L2 [o]\n", Akcia::prechodnice, nullptr, true},
    {'d', "Drobne vypocty -> [d]\n", Akcia::drobnosti},
    {'s', "Schema kruznicoveho obluka -> [s]\n\n", Akcia::schema},
    {'k', "koniec  -> [k]\n\n", Akcia::koniec},
    // Named after the results (kNavod) and in the introduction, not in the menu.
    {'p', "", Akcia::podrobne_body},
    {'u', "", Akcia::uvod},
};

constexpr std::size_t dlzka(const char* s) {
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

constexpr std::size_t dlzka_ponuky(bool s_prechodnicami) {
    std::size_t n = 0;
    for (const Klaves& k : kKlavesy) {
        if (s_prechodnicami || !k.len_s_prechodnicami) n += dlzka(k.riadok);
    }
    return n;
}

// The menu's text, put together from the table when compiling: printed as one string.
template <bool S>
constexpr std::array<char, dlzka_ponuky(S) + 1> zloz_ponuku() {
    std::array<char, dlzka_ponuky(S) + 1> text{};
    std::size_t i = 0;
    for (const Klaves& k : kKlavesy) {
        if (!S && k.len_s_prechodnicami) continue;
        for (const char* z = k.riadok; *z != '\0'; ++z) text[i++] = *z;
    }
    text[i] = '\0';
    return text;
}

constexpr auto kHlavnaPonuka = zloz_ponuku<false>();
constexpr auto kPonukaSPrechodnicami = zloz_ponuku<true>();

const Klaves* najdi_klaves(int c, bool s_prechodnicami) {
    for (const Klaves& k : kKlavesy) {
        if (k.znak == c && (s_prechodnicami || !k.len_s_prechodnicami)) return &k;
    }
    return nullptr;
}

void hlavna_slucka(Konzola& konzola, Uhly uhly, Relacia& relacia) {
    for (;;) {
        const Klaves* klaves = najdi_klaves(konzola.citaj_pismeno(), relacia.prechodnice);
        if (klaves == nullptr) {
            // As a rule the line end left in the input after the last number a case read: it
            // is this key, none of the menu's, that prints the results block of the curve just
            // solved.
            if (relacia.obluk || relacia.krivka) {
                if (relacia.obluk) vysledky(konzola, *relacia.obluk);
                if (relacia.krivka) vysledky_o(konzola, *relacia.krivka);
                konzola.pauza();
                konzola.vypis("%s", kNavod);
            }
            ponuka(konzola, relacia.prechodnice);
            continue;
        }
        switch (klaves->akcia) {
            case Akcia::pripad:
                // A case computes a curve of its own; the session takes it over only when it
                // is complete, so nothing of a failed case is ever shown or used.
                relacia.krivka.reset();
                relacia.obluk = klaves->pripad(konzola, uhly);
                break;
            case Akcia::prechodnice:
                relacia.obluk.reset();
                relacia.krivka = pripad_o(konzola, uhly);
                break;
            case Akcia::podrobne_body:
                // One solved curve serves one run of the stake-out.
                if (relacia.obluk || relacia.krivka) {
                    std::function<void(const Vytycenie&)> po_vypocte;
                    if (!relacia.vystupy.empty()) {
                        po_vypocte = [&relacia](const Vytycenie& v) { odovzdaj(relacia, v); };
                    }
                    std::function<void()> po_vypise;
                    if (!relacia.vystupy.empty()) {
                        po_vypise = [&relacia, &konzola]() {
                            for (const auto& v : relacia.vystupy) v->po_vypise(konzola);
                        };
                    }
                    if (relacia.obluk) {
                        const HlavnePrvky h = *relacia.obluk;
                        relacia.obluk.reset();
                        podrobne_body(konzola, uhly, h, po_vypocte, relacia.stanicenie,
                                      relacia.doplnky, po_vypise);
                    } else {
                        const Prechodnice p = *relacia.krivka;
                        relacia.krivka.reset();
                        podrobne_body(konzola, uhly, p, po_vypocte, relacia.stanicenie,
                                      relacia.doplnky, po_vypise);
                    }
                }
                break;
            case Akcia::drobnosti:
                drobnosti(konzola, uhly);
                break;
            case Akcia::schema:
                schema(konzola, relacia.zariadenia);
                relacia.obluk.reset();
                relacia.krivka.reset();
                break;
            case Akcia::uvod:
                uvod(konzola);
                relacia.obluk.reset();
                relacia.krivka.reset();
                break;
            case Akcia::koniec:
                return;
        }
    }
}

}  // namespace

void ponuka(Konzola& konzola, bool s_prechodnicami) {
    konzola.vypis("%s", s_prechodnicami ? kPonukaSPrechodnicami.data() : kHlavnaPonuka.data());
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

void odovzdaj(Relacia& r, const Vytycenie& v) {
    ++r.zoznamov;
    // the listing every output takes, built once
    Zoznam z;
    std::string dovod;
    if (!zostav_zoznam(r.zoznamov, v, r.stanicenie.a, r.doplnky, &z, &dovod)) {
        std::fprintf(r.chyby, "obluk: %s\n", dovod.c_str());
        std::fflush(r.chyby);
        r.odmietnuty = true;
        return;
    }
    for (const auto& vystup : r.vystupy) vystup->doplnok(&z);
    for (const auto& vystup : r.vystupy) vystup->zoznam(z);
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
    ponuka(konzola, relacia.prechodnice);
    // what the outputs report of the whole session, before its closing line
    auto na_konci = [&]() {
        for (const auto& v : relacia.vystupy) v->pred_koncom(konzola);
        konzola.vypis("%s", kZaver);
    };
    try {
        hlavna_slucka(konzola, uhly, relacia);
        na_konci();
    } catch (const KoniecVstupu&) {
        na_konci();
    } catch (const UkonciProgram& u) {
        kod = u.kod;
    }
    konzola.vyprazdni();
    relacia.chyba_citania = konzola.chyba_citania();
    return kod;
}

}  // namespace obluk
