/*
 * Draws shapes on an off-screen canvas and shows the whole canvas in the window after each one. A
 * successful initgraph has to come first: it creates canvas and window and sets okno_, which the
 * drawing calls check through kresli_sa. Colour, fill style and text position are plain state that
 * later calls pick up. Results wait in vysledok_ until graphresult collects them.
 */
#include "diagram/grafika.h"

#include <string>

namespace obluk {

namespace {

// The standard 16-colour palette, 0xRRGGBB.
constexpr std::uint32_t kPaleta[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

// A refused call overwrites a result not yet read: after initgraph fails with -2, one drawing call
// makes graphresult return -1.
bool Grafika::kresli_sa() {
    if (okno_) return true;
    vysledok_ = grafika_nespustena;
    return false;
}

void Grafika::ukaz() {
    zariadenia_.ukaz(platno_.pixely(), platno_.sirka(), platno_.vyska(), platno_.riadok());
}

// The code is stored twice because graphresult clears vysledok_; kod_chyby_ survives that, so
// grapherrormsg can still match the code to its sentence.
void Grafika::zlyhanie(int kod, const std::string& veta) {
    vysledok_ = kod;
    kod_chyby_ = kod;
    sprava_chyby_ = veta;
}

void Grafika::initgraph(int* gdriver, int* gmode, const char* /*adresar*/) {
    closegraph();
    std::string veta;
    int kod = platno_.vytvor(kSirkaObrazovky, kVyskaObrazovky, &veta);
    if (kod == grafika_ok) {
        kod = zariadenia_.otvor_okno(kSirkaObrazovky, kVyskaObrazovky, &veta);
        // Canvas and window exist together or not at all, so a failed window takes the new canvas
        // with it.
        if (kod != grafika_ok) platno_.zrus();
    }
    if (kod != grafika_ok) {
        zlyhanie(kod, veta);
        if (gdriver != nullptr) *gdriver = kod;
        return;
    }
    okno_ = true;
    vysledok_ = grafika_ok;
    farba_ = BIELA;
    vypln_vzor_ = VYPLN_PLNA;
    vypln_farba_ = BIELA;
    cp_x_ = cp_y_ = 0;
    if (gdriver != nullptr) *gdriver = 1;
    if (gmode != nullptr) *gmode = 0;
    ukaz();
}

int Grafika::graphresult() {
    const int v = vysledok_;
    vysledok_ = grafika_ok;
    return v;
}

const char* Grafika::grapherrormsg(int kod) {
    // kod_chyby_ starts as grafika_ok, so without the first test code 0 would return the still
    // empty sentence. The returned pointer belongs to sprava_chyby_ and is good only until the
    // next failure replaces it.
    if (kod != grafika_ok && kod == kod_chyby_) return sprava_chyby_.c_str();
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

void Grafika::setcolor(int farba) {
    // The range check keeps farba_ a valid index into the 16 entries of kPaleta; 16 or -1 leaves
    // the old colour.
    if (farba >= 0 && farba < 16) farba_ = farba;
}

void Grafika::setfillstyle(int vzor, int farba) {
    vypln_vzor_ = vzor;
    if (farba >= 0 && farba < 16) vypln_farba_ = farba;
}

void Grafika::fillellipse(int x, int y, int rx, int ry) {
    if (!kresli_sa()) return;
    const int vypln = vypln_vzor_ == VYPLN_POZADIE ? CIERNA : vypln_farba_;
    // The disc goes first, otherwise it would cover the inner part of the outline.
    platno_.plna_elipsa(x, y, rx, ry, kPaleta[vypln]);
    platno_.elipsa(x, y, rx, ry, kPaleta[farba_]);
    ukaz();
}

void Grafika::ciara(int x1, int y1, int x2, int y2) {
    if (!kresli_sa()) return;
    platno_.ciara(x1, y1, x2, y2, kPaleta[farba_]);
    ukaz();
}

void Grafika::oblucik(int x, int y, int zaciatok, int koniec, int polomer) {
    if (!kresli_sa()) return;
    // The canvas takes the radius before the angles, unlike this method's own parameters.
    platno_.kruhovy_obluk(x, y, polomer, zaciatok, koniec, kPaleta[farba_]);
    ukaz();
}

void Grafika::outtext(const char* text) {
    if (!kresli_sa()) return;
    platno_.text(cp_x_, cp_y_, text, kPaleta[farba_]);
    // Eight pixels per character: "abc" written at 0 leaves the position at 24.
    cp_x_ += sirka_textu(text);
    ukaz();
}

void Grafika::outtextxy(int x, int y, const char* text) {
    if (!kresli_sa()) return;
    platno_.text(x, y, text, kPaleta[farba_]);
    ukaz();
}

void Grafika::closegraph() {
    if (!okno_) return;
    // The window goes before the canvas, as a device may keep the pixel pointer from ukaz for
    // repainting, as OknoSdl does.
    zariadenia_.zatvor_okno();
    platno_.zrus();
    okno_ = false;
}

void Grafika::pockaj(unsigned ms) {
    zariadenia_.cakaj(ms);
}

int Grafika::klaves() {
    return okno_ ? zariadenia_.kluc_okna() : zariadenia_.kluc_terminalu();
}

}  // namespace obluk
