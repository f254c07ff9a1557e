#include "shell/konzola.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace obluk {

Konzola konzola;

namespace {

// The console's output buffer. The stream gets it in blocks of kBlok, which a pipe or a file
// sees as one or two write calls each. The slack behind the block takes the number that
// crosses its end, so numbers are written straight into the buffer as well.
constexpr std::size_t kBlok = 64 * 1024;

struct Vyrovnavac {
    char data[kBlok + kNajdlhsieCislo];
    std::size_t plne = 0;       // below kBlok between two writes into it
    std::FILE* ciel = nullptr;  // the stream the buffered text was printed for
};

Vyrovnavac vyrovnavac;

void odosli(std::size_t n) {
    // A short write sets the stream's error flag; the dialogue goes on, as it did on printf.
    if (n > 0) (void)fwrite_unlocked(vyrovnavac.data, 1, n, vyrovnavac.ciel);
}

void odosli_vsetko() {
    odosli(vyrovnavac.plne);
    vyrovnavac.plne = 0;
}

// Keeps the buffer on the console's present output: text printed for a stream before the
// console was bound to another goes to the stream it was printed for.
void drz_ciel() {
    if (vyrovnavac.ciel == konzola.vystup) return;
    odosli_vsetko();
    vyrovnavac.ciel = konzola.vystup;
}

void pis_text(const char* text, std::size_t dlzka) {
    while (dlzka > 0) {
        std::size_t kus = kBlok - vyrovnavac.plne;
        if (kus > dlzka) kus = dlzka;
        std::memcpy(vyrovnavac.data + vyrovnavac.plne, text, kus);
        vyrovnavac.plne += kus;
        text += kus;
        dlzka -= kus;
        if (vyrovnavac.plne == kBlok) odosli_vsetko();
    }
}

void pis_medzery(std::size_t pocet) {
    static const char kMedzery[] = "                                ";
    while (pocet > 0) {
        const std::size_t kus = pocet < sizeof kMedzery - 1 ? pocet : sizeof kMedzery - 1;
        pis_text(kMedzery, kus);
        pocet -= kus;
    }
}

// Where a number is written: at the buffer's end, with kNajdlhsieCislo of room.
char* miesto_cisla() {
    return vyrovnavac.data + vyrovnavac.plne;
}

// The end of a number written at miesto_cisla(): a full block goes out and the rest of the
// number moves to the front.
void uzavri_cislo(char* koniec) {
    vyrovnavac.plne = static_cast<std::size_t>(koniec - vyrovnavac.data);
    if (vyrovnavac.plne < kBlok) return;
    odosli(kBlok);
    vyrovnavac.plne -= kBlok;
    std::memmove(vyrovnavac.data, vyrovnavac.data + kBlok, vyrovnavac.plne);
}

void pis_retazec(const Konverzia& k, const char* s) {
    if (s == nullptr) s = k.presnost < 0 || k.presnost >= 6 ? "(null)" : "";  // as glibc
    const std::size_t dlzka =
        k.presnost < 0 ? std::strlen(s) : strnlen(s, static_cast<std::size_t>(k.presnost));
    const std::size_t sirka = static_cast<std::size_t>(k.sirka);
    const std::size_t vypln = dlzka < sirka ? sirka - dlzka : 0;
    if (!k.zlava) pis_medzery(vypln);
    pis_text(s, dlzka);
    if (k.zlava) pis_medzery(vypln);
}

}  // namespace

void vypis_predlohou(const Predloha& predloha, const Hodnota* hodnoty) {
    drz_ciel();
    const int zaokruhlovanie = rezim_zaokruhlovania();
    for (int i = 0; i < predloha.pocet_kusov(); ++i) {
        const Predloha::Kus& kus = predloha.kus(i);
        pis_text(predloha.format() + kus.od, kus.dlzka);
        const Konverzia& k = kus.konverzia;
        switch (k.typ) {
            case 0:
                continue;
            case 'd':
                uzavri_cislo(zapis_cele(miesto_cisla(), k, hodnoty->cele));
                break;
            case 's':
                pis_retazec(k, hodnoty->retazec);
                break;
            default:
                uzavri_cislo(
                    zapis_desatinne(miesto_cisla(), k, hodnoty->desatinne, zaokruhlovanie));
                break;
        }
        ++hodnoty;
    }
}

void vypis(const char* format, ...) {
    va_list argumenty;
    va_start(argumenty, format);
    drz_ciel();
    int zaokruhlovanie = -1;  // read at the first %f
    for (;;) {
        const char* percento = std::strchr(format, '%');
        if (percento == nullptr) {
            pis_text(format, std::strlen(format));
            break;
        }
        pis_text(format, static_cast<std::size_t>(percento - format));
        if (percento[1] == '%') {
            pis_text(percento, 1);
            format = percento + 2;
            continue;
        }
        Konverzia k;
        const std::size_t dlzka = rozbor::citaj_konverziu(percento, 1, &k);
        if (dlzka == 0) {
            // A conversion no text of the dialogue has: printf writes it and the rest of the
            // format, after what is buffered, from the arguments not yet taken.
            odosli_vsetko();
            std::vfprintf(vyrovnavac.ciel, percento, argumenty);
            break;
        }
        switch (k.typ) {
            case 'd':
                uzavri_cislo(zapis_cele(miesto_cisla(), k, va_arg(argumenty, int)));
                break;
            case 's':
                pis_retazec(k, va_arg(argumenty, const char*));
                break;
            default:
                if (zaokruhlovanie == -1) zaokruhlovanie = rezim_zaokruhlovania();
                uzavri_cislo(
                    zapis_desatinne(miesto_cisla(), k, va_arg(argumenty, double), zaokruhlovanie));
                break;
        }
        format = percento + dlzka;
    }
    va_end(argumenty);
}

void vyprazdni() {
    drz_ciel();
    odosli_vsetko();
    std::fflush(vyrovnavac.ciel);
}

int citaj_znak() {
    if (konzola.interaktivny) vyprazdni();
    int c = getc_unlocked(konzola.vstup);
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

// isspace() of the "C" locale, which the program runs in (it never calls setlocale), without a
// call per character of input.
bool je_medzera(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// strtod() of a token that is only a sign and at most 15 digits with a point among them, the
// form almost every typed number has, without strtod's general machinery: the digits make an
// integer below 10^15 < 2^53 and the power of ten is at most 10^15, both exact doubles, so the
// one division rounds the exact quotient once, in the current rounding mode, as strtod rounds
// (the sign goes on before it, so that a directed mode rounds the signed value). Returns false
// for any other token; it goes to strtod itself.
bool kratke_desatinne(const char* token, std::size_t dlzka, double* hodnota) {
    static constexpr double kMocniny10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool zaporne = token[0] == '-';
    if (token[0] == '-' || token[0] == '+') ++i;
    std::int64_t cislo = 0;
    int cislic = 0;
    int za_bodkou = -1;  // digits after the point; -1 before the point
    for (; i < dlzka; ++i) {
        const char c = token[i];
        if (c == '.' && za_bodkou < 0) {
            za_bodkou = 0;
        } else if (c >= '0' && c <= '9' && cislic < 15) {
            cislo = cislo * 10 + (c - '0');
            ++cislic;
            if (za_bodkou >= 0) ++za_bodkou;
        } else {
            return false;
        }
    }
    if (cislic == 0) return false;
    const double x = zaporne ? -static_cast<double>(cislo) : static_cast<double>(cislo);  // -0 too
    *hodnota = za_bodkou > 0 ? x / kMocniny10[za_bodkou] : x;
    return true;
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
        c = getc_unlocked(konzola.vstup);
        if (c == EOF) break;  // the token ends here; the next read reports the end of input
        if (je_medzera(c)) {
            std::ungetc(c, konzola.vstup);
            break;
        }
    }
    token[dlzka] = '\0';
    if (prilis_dlhy) return false;

    if (kratke_desatinne(token, dlzka, hodnota)) return true;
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
