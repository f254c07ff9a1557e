#include "shell/konzola.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdlib>

namespace obluk {

Konzola konzola;

void vypis(const char* format, ...) {
    va_list argumenty;
    va_start(argumenty, format);
    std::vfprintf(konzola.vystup, format, argumenty);
    va_end(argumenty);
}

void vyprazdni() {
    std::fflush(konzola.vystup);
}

int citaj_znak() {
    if (konzola.interaktivny) vyprazdni();
    int c = std::getc(konzola.vstup);
    if (c == EOF) throw KoniecVstupu{};
    return c;
}

int citaj_pismeno() {
    return std::tolower(citaj_znak());
}

void pauza() {
    (void)citaj_znak();
}

namespace {

// Longer tokens than this are no number a surveyor types; they are refused like any other
// non-number instead of growing a buffer without bound.
constexpr std::size_t kNajdlhsiToken = 320;

// No prompt asks for more values than this at once.
constexpr std::size_t kNajviacCisel = 8;

bool je_medzera(int c) {
    return std::isspace(c) != 0;
}

// Reads the next blank-separated token and converts it. Leaves the character that ended the
// token (a blank or the line end) in the input. Returns false when it is not a finite number.
bool citaj_cislo(double* hodnota) {
    int c = citaj_znak();
    while (je_medzera(c)) c = citaj_znak();

    char token[kNajdlhsiToken + 1];
    std::size_t dlzka = 0;
    bool prilis_dlhy = false;
    for (;;) {
        if (dlzka < kNajdlhsiToken) {
            token[dlzka++] = static_cast<char>(c);
        } else {
            prilis_dlhy = true;
        }
        c = std::getc(konzola.vstup);
        if (c == EOF) break;  // the token ends here; the next read reports the end of input
        if (je_medzera(c)) {
            std::ungetc(c, konzola.vstup);
            break;
        }
    }
    token[dlzka] = '\0';
    if (prilis_dlhy) return false;

    char* koniec = nullptr;
    double x = std::strtod(token, &koniec);
    if (koniec != token + dlzka || !std::isfinite(x)) return false;
    *hodnota = x;
    return true;
}

void zahod_zvysok_riadku() {
    while (citaj_znak() != '\n') {
    }
}

}  // namespace

void citaj_cisla(const char* vyzva, std::initializer_list<double*> ciele) {
    double hodnoty[kNajviacCisel];
    const std::size_t pocet = ciele.size() < kNajviacCisel ? ciele.size() : kNajviacCisel;
    for (;;) {
        vypis("%s", vyzva);
        bool vsetky = true;
        for (std::size_t i = 0; i < pocet; ++i) {
            if (!citaj_cislo(&hodnoty[i])) {
                vsetky = false;
                break;
            }
        }
        if (vsetky) break;
        vypis(
            "ERROR: Zadana hodnota nie je platne cislo! Desatinnu cast oddeluj bodkou, "
            "napr. 100.5\n");
        zahod_zvysok_riadku();
    }
    std::size_t i = 0;
    for (double* ciel : ciele) {
        if (i == pocet) break;
        *ciel = hodnoty[i++];
    }
}

}  // namespace obluk
