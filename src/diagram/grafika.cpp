#include "diagram/grafika.h"

#include <string>

#include "diagram/platno.h"
#include "diagram/zariadenia.h"

namespace obluk {

namespace {

// The standard 16-colour palette, 0xRRGGBB.
constexpr std::uint32_t kPaleta[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

struct Grafika {
    Platno platno;
    bool okno = false;  // the window is open: drawing is shown, klaves reads its keys
    int vysledok = grafika_ok;
    int kod_chyby = grafika_ok;  // the last failure, whose reason sprava_chyby holds
    std::string sprava_chyby;
    int farba = BIELA;
    int vypln_vzor = VYPLN_PLNA;
    int vypln_farba = BIELA;
    int cp_x = 0, cp_y = 0;  // the current position, where outtext writes
};

Grafika& g() {
    static Grafika grafika;
    return grafika;
}

// Drawing is allowed only between a successful initgraph and closegraph.
bool kresli_sa() {
    if (g().okno) return true;
    g().vysledok = grafika_nespustena;
    return false;
}

void ukaz() {
    const Platno& p = g().platno;
    zariadenia().ukaz(p.pixely(), p.sirka(), p.vyska(), p.riadok());
}

void zlyhanie(int kod, const std::string& veta) {
    g().vysledok = kod;
    g().kod_chyby = kod;
    g().sprava_chyby = veta;
}

Zariadenia* vlozene_zariadenia = nullptr;

}  // namespace

Zariadenia& zariadenia() {
    return vlozene_zariadenia != nullptr ? *vlozene_zariadenia : systemove_zariadenia();
}

void nastav_zariadenia(Zariadenia* z) {
    vlozene_zariadenia = z;
}

void initgraph(int* gdriver, int* gmode, const char* /*adresar*/) {
    closegraph();
    Grafika& s = g();
    std::string veta;
    int kod = s.platno.vytvor(kSirkaObrazovky, kVyskaObrazovky, &veta);
    if (kod == grafika_ok) {
        kod = zariadenia().otvor_okno(kSirkaObrazovky, kVyskaObrazovky, &veta);
        if (kod != grafika_ok) s.platno.zrus();
    }
    if (kod != grafika_ok) {
        zlyhanie(kod, veta);
        if (gdriver != nullptr) *gdriver = kod;
        return;
    }
    s.okno = true;
    s.vysledok = grafika_ok;
    s.farba = BIELA;
    s.vypln_vzor = VYPLN_PLNA;
    s.vypln_farba = BIELA;
    s.cp_x = s.cp_y = 0;
    if (gdriver != nullptr) *gdriver = 1;
    if (gmode != nullptr) *gmode = 0;
    ukaz();
}

int graphresult() {
    const int v = g().vysledok;
    g().vysledok = grafika_ok;
    return v;
}

const char* grapherrormsg(int kod) {
    if (kod != grafika_ok && kod == g().kod_chyby) return g().sprava_chyby.c_str();
    switch (kod) {
        case grafika_ok:
            return "No error";
        case grafika_nespustena:
            return "Graphics are not started: initgraph has not succeeded";
        case grafika_bez_displeja:
            return "No display was found to open a graphics window on";
        case grafika_chyba_videa:
            return "The video system could not be started";
        case grafika_chyba_okna:
            return "The graphics window could not be created";
        case grafika_bez_pamate:
            return "Not enough memory for the picture";
        case grafika_nepodporovana:
            return "Graphics support is not built into this program";
        case grafika_bez_modulu:
            return "The graphics module could not be loaded";
        default:
            return "Unknown graphics error";
    }
}

void setcolor(int farba) {
    if (farba >= 0 && farba < 16) g().farba = farba;
}

void setfillstyle(int vzor, int farba) {
    g().vypln_vzor = vzor;
    if (farba >= 0 && farba < 16) g().vypln_farba = farba;
}

void fillellipse(int x, int y, int rx, int ry) {
    if (!kresli_sa()) return;
    const int vypln = g().vypln_vzor == VYPLN_POZADIE ? CIERNA : g().vypln_farba;
    g().platno.plna_elipsa(x, y, rx, ry, kPaleta[vypln]);
    g().platno.elipsa(x, y, rx, ry, kPaleta[g().farba]);
    ukaz();
}

void ciara(int x1, int y1, int x2, int y2) {
    if (!kresli_sa()) return;
    g().platno.ciara(x1, y1, x2, y2, kPaleta[g().farba]);
    ukaz();
}

void oblucik(int x, int y, int zaciatok, int koniec, int polomer) {
    if (!kresli_sa()) return;
    g().platno.kruhovy_obluk(x, y, polomer, zaciatok, koniec, kPaleta[g().farba]);
    ukaz();
}

void outtext(const char* text) {
    if (!kresli_sa()) return;
    g().platno.text(g().cp_x, g().cp_y, text, kPaleta[g().farba]);
    g().cp_x += sirka_textu(text);
    ukaz();
}

void outtextxy(int x, int y, const char* text) {
    if (!kresli_sa()) return;
    g().platno.text(x, y, text, kPaleta[g().farba]);
    ukaz();
}

void closegraph() {
    Grafika& s = g();
    if (!s.okno) return;
    zariadenia().zatvor_okno();
    s.platno.zrus();
    s.okno = false;
}

void pockaj(unsigned ms) {
    zariadenia().cakaj(ms);
}

int klaves() {
    return g().okno ? zariadenia().kluc_okna() : zariadenia().kluc_terminalu();
}

}  // namespace obluk
