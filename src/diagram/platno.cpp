/*
 * Passes drawing calls on to the window module, which owns the actual canvas. vytvor obtains the
 * module and a canvas and records both in Stav; the drawing methods then use that pair, and zrus
 * gives the canvas back. Without a canvas, drawing does nothing and the getters return null or 0.
 */
#include "diagram/platno.h"

#include <cstring>

#include "diagram/grafika.h"
#include "diagram/okno_modul.h"

namespace obluk {

int sirka_textu(const char* s) {
    return 8 * static_cast<int>(std::strlen(s));
}

// modul is set whenever platno is, so a non-null platno is the one test needed before calling the
// module.
struct Platno::Stav {
    const obluk_okno_rozhranie* modul = nullptr;
    obluk_platno* platno = nullptr;
    const std::uint32_t* pixely = nullptr;
    int sirka = 0, vyska = 0, riadok = 0;
};

Platno::Platno() : stav_(new Stav) {}

// Stav holds only raw pointers, so the canvas has to be released explicitly before stav_ goes.
Platno::~Platno() {
    zrus();
}

int Platno::vytvor(int sirka, int vyska, std::string* veta) {
    // An earlier canvas is dropped first, so a failure below leaves this object empty rather than
    // with the old picture.
    zrus();
    int kod = grafika_ok;
    const obluk_okno_rozhranie* modul = modul_okna(&kod, veta);
    if (modul == nullptr) return kod;
    char sprava[512] = "";
    obluk_platno* p = modul->platno_vytvor(sirka, vyska, sprava, sizeof sprava);
    if (p == nullptr) {
        *veta = sprava;
        return grafika_bez_pamate;
    }
    Stav& s = *stav_;
    s.modul = modul;
    s.platno = p;
    // The pointer and sizes are fetched once and then served by the getters until zrus.
    s.pixely = modul->pixely(p, &s.sirka, &s.vyska, &s.riadok);
    return grafika_ok;
}

void Platno::zrus() {
    Stav& s = *stav_;
    if (s.platno != nullptr) s.modul->platno_zrus(s.platno);
    // Resetting everything also clears the cached pixel pointer and makes a second zrus do
    // nothing.
    s = Stav();
}

bool Platno::existuje() const {
    return stav_->platno != nullptr;
}

void Platno::ciara(int x1, int y1, int x2, int y2, std::uint32_t farba) {
    if (existuje()) stav_->modul->ciara(stav_->platno, x1, y1, x2, y2, farba);
}

void Platno::kruhovy_obluk(int x, int y, int polomer, int zaciatok, int koniec,
                           std::uint32_t farba) {
    if (existuje()) {
        stav_->modul->kruhovy_obluk(stav_->platno, x, y, polomer, zaciatok, koniec, farba);
    }
}

void Platno::elipsa(int x, int y, int rx, int ry, std::uint32_t farba) {
    if (existuje()) stav_->modul->elipsa(stav_->platno, x, y, rx, ry, farba);
}

void Platno::plna_elipsa(int x, int y, int rx, int ry, std::uint32_t farba) {
    if (existuje()) stav_->modul->plna_elipsa(stav_->platno, x, y, rx, ry, farba);
}

void Platno::text(int x, int y, const char* s, std::uint32_t farba) {
    if (existuje()) stav_->modul->text(stav_->platno, x, y, s, farba);
}

const std::uint32_t* Platno::pixely() const {
    return stav_->pixely;
}

int Platno::sirka() const {
    return stav_->sirka;
}
int Platno::vyska() const {
    return stav_->vyska;
}
int Platno::riadok() const {
    return stav_->riadok;
}

}  // namespace obluk
