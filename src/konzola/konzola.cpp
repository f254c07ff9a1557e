#include "konzola/konzola.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "konzola/signaly.h"

namespace obluk {

void Konzola::vypis(const char* format, ...) {
    vystup::Vyrovnavac& v = vyrovnavac_;
    va_list argumenty;
    va_start(argumenty, format);
    if (format[0] == '%' && format[1] == 's' && format[2] == '\0') {
        // vypis("%s", text), the dialogue's most common call: a whole menu or prompt.
        v.retazec(Konverzia{}, va_arg(argumenty, const char*));
        va_end(argumenty);
        return;
    }
    for (;;) {
        const char* percento = strchrnul(format, '%');  // one pass for the text and its end
        v.text(format, static_cast<std::size_t>(percento - format));
        if (*percento == '\0') break;
        if (percento[1] == '%') {
            v.text(percento, 1);
            format = percento + 2;
            continue;
        }
        Konverzia k;
        const std::size_t dlzka = rozbor::citaj_konverziu(percento, 1, &k);
        if (dlzka == 0) {
            // A conversion no text of the dialogue has: printf writes it and the rest of the
            // format, after what is buffered, from the arguments not yet taken.
            v.odosli();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"  // the rest of a format checked at the call
            std::vfprintf(vystup_, percento, argumenty);
#pragma GCC diagnostic pop
            break;
        }
        switch (k.typ) {
            case 'd':
                v.po_zapise(zapis_cele(v.miesto(), k, va_arg(argumenty, int)));
                break;
            case 's':
                v.retazec(k, va_arg(argumenty, const char*));
                break;
            default:
                v.po_zapise(zapis_desatinne(v.miesto(), k, va_arg(argumenty, double)));
                break;
        }
        format = percento + dlzka;
    }
    va_end(argumenty);
}

void Konzola::vyprazdni() {
    vyrovnavac_.odosli();
    std::fflush(vystup_);
}

int Konzola::citaj_znak() {
    if (interaktivny_) vyprazdni();
    // a recorded signal ends the session as the end of input does
    if (!pred_citanim(vstup_)) throw KoniecVstupu{};
    int c = getc_unlocked(vstup_);
    if (c == EOF) {
        // errno of a read error, for the line at the end
        if (std::ferror(vstup_) != 0 && chyba_citania_ == 0) {
            chyba_citania_ = errno != 0 ? errno : EIO;
        }
        throw KoniecVstupu{};
    }
    return c;
}

int Konzola::citaj_pismeno() {
    // tolower() of the "C" locale, the program's (see je_medzera), without a call per key.
    const int c = citaj_znak();
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

void Konzola::pauza() {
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
    const std::size_t zaciatok = token[0] == '-' || token[0] == '+' ? 1 : 0;
    if (dlzka - zaciatok > 16) return false;  // more than 15 digits and a point
    // Two runs of digits around the point, each ended by the first other character (at the
    // latest the token's terminating zero).
    std::int64_t cislo = 0;  // below 10^16: no overflow
    std::size_t i = zaciatok;
    unsigned cifra = 0;
    while ((cifra = static_cast<unsigned char>(token[i]) - unsigned{'0'}) <= 9) {
        cislo = cislo * 10 + cifra;
        ++i;
    }
    const bool bodka = token[i] == '.';
    const std::size_t pred_bodkou = i;
    if (bodka) {
        while ((cifra = static_cast<unsigned char>(token[++i]) - unsigned{'0'}) <= 9) {
            cislo = cislo * 10 + cifra;
        }
    }
    if (i != dlzka) return false;  // another character: for strtod
    const std::size_t cislic = dlzka - zaciatok - (bodka ? 1 : 0);
    if (cislic == 0 || cislic > 15) return false;
    const double x = token[0] == '-' ? -static_cast<double>(cislo) : static_cast<double>(cislo);
    const std::size_t za_bodkou = bodka ? dlzka - pred_bodkou - 1 : 0;
    *hodnota = za_bodkou > 0 ? x / kMocniny10[za_bodkou] : x;  // -0 keeps its sign
    return true;
}

// Reads the next blank-separated token of `konzola`, whose input stream is `vstup`, and converts
// it. Leaves the character that ended the token (a blank or the line end) in the input.
// Returns false when it is not a finite number. A function of its own, not a member, so that it
// is compiled into citaj_cisla, its only caller.
bool citaj_cislo(Konzola& konzola, std::FILE* const vstup, double* hodnota) {
    int c = konzola.citaj_znak();
    while (je_medzera(c)) c = konzola.citaj_znak();

    char token[kNajdlhsiToken + 1];
    std::size_t dlzka = 0;
    bool prilis_dlhy = false;
    for (;;) {
        if (dlzka < kNajdlhsiToken) {
            token[dlzka++] = static_cast<char>(c);
        } else {
            prilis_dlhy = true;
        }
        // A half-typed number on an open pipe must not hold back a signal until more input
        // comes; the check costs nothing while the stream's buffer still holds characters.
        if (!pred_citanim_v_slove(vstup)) throw KoniecVstupu{};
        c = getc_unlocked(vstup);
        if (c > ' ') continue;  // no blank nor EOF: the test most characters get
        if (c == EOF) break;    // the token ends here; the next read reports the end of input
        if (je_medzera(c)) {
            std::ungetc(c, vstup);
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

void zahod_zvysok_riadku(Konzola& konzola) {
    while (konzola.citaj_znak() != '\n') {
    }
}

}  // namespace

void Konzola::citaj_cisla(const char* vyzva, std::initializer_list<double*> ciele) {
    double hodnoty[kNajviacCisel];
    const std::size_t pocet = ciele.size() < kNajviacCisel ? ciele.size() : kNajviacCisel;
    for (;;) {
        vypis("%s", vyzva);
        bool vsetky = true;
        for (std::size_t i = 0; i < pocet; ++i) {
            if (!citaj_cislo(*this, vstup_, &hodnoty[i])) {
                vsetky = false;
                break;
            }
        }
        if (vsetky) break;
        vypis(
            "ERROR: Zadana hodnota nie je platne cislo! Desatinnu cast oddeluj bodkou, "
            "napr. 100.5\n");
        zahod_zvysok_riadku(*this);
    }
    std::size_t i = 0;
    for (double* ciel : ciele) {
        if (i == pocet) break;
        *ciel = hodnoty[i++];
    }
}

}  // namespace obluk
