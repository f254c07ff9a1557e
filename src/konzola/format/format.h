// printf's formats without printf's cost: a format string parsed once into a Predloha, and the
// conversions the dialogue uses (%d, %s, %f) written with exactly the characters glibc's printf
// writes for them. The dialogue prints hundreds of thousands of coordinates; glibc converts
// each with multi-precision arithmetic, which was most of the program's running time. So the
// numbers the dialogue prints (%f without flags, with 1 to 8 decimals, below 10^8) take a short
// path of their own (format_rychly.h), %d without flags is std::to_chars, and everything else
// is glibc's snprintf.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "konzola/format/format_rychly.h"

namespace obluk {

// The widest field and the largest precision a Predloha takes; a format asking for more is
// left to printf itself (see Predloha::podporovana).
constexpr int kNajvacsiaSirka = 500;
constexpr int kNajvacsiaPresnost = 100;

// Room that one %d or %f conversion needs: its field is at most kNajvacsiaSirka characters, its
// number at most a sign, the 309 integer digits of DBL_MAX, the point and kNajvacsiaPresnost
// digits (411), and snprintf adds its terminating zero. The short paths store up to 16
// characters past where they stand, but only in fields that end within 50 characters.
constexpr std::size_t kNajdlhsieCislo = 512;

// One conversion of a format, as printf reads it.
struct Konverzia {
    char typ = 0;                // 'd' (for %d and %i), 'f', 'F' or 's'; 0: the piece is text only
    bool zlava = false;          // flag '-': the field is padded on the right
    bool plus = false;           // flag '+': a plus sign before non-negative numbers
    bool medzera = false;        // flag ' ': a space there instead
    bool mriezka = false;        // flag '#': %.0f keeps its point
    bool nuly = false;           // flag '0': numbers are padded with zeros after the sign
    bool bez_priznakov = true;   // none of the five flags: the dialogue's own conversions
    std::int16_t sirka = 0;      // field width in characters, 0 to kNajvacsiaSirka
    std::int16_t presnost = -1;  // digits after the point (%f), least digits (%d), most
                                 // characters (%s), 0 to kNajvacsiaPresnost; -1 when not given
};

namespace rozbor {

constexpr bool je_cislica(char c) {
    return c >= '0' && c <= '9';
}

// Reads a decimal number of at most `najviac` from format[*i]; -1 when it is larger.
constexpr int citaj_cislo(const char* format, std::size_t* i, int najviac) {
    int n = 0;
    while (je_cislica(format[*i])) {
        n = n * 10 + (format[*i] - '0');
        if (n > najviac) return -1;
        ++*i;
    }
    return n;
}

// Reads the conversion after a '%' from format[i] into *k; returns the offset after it, or 0
// when it is none this parser takes (see Predloha::podporovana).
constexpr std::size_t citaj_konverziu(const char* format, std::size_t i, Konverzia* k) {
    for (;; ++i) {
        const char c = format[i];
        if (c == '-') {
            k->zlava = true;
        } else if (c == '+') {
            k->plus = true;
        } else if (c == ' ') {
            k->medzera = true;
        } else if (c == '#') {
            k->mriezka = true;
        } else if (c == '0') {
            k->nuly = true;
        } else {
            break;
        }
    }
    k->bez_priznakov = !(k->zlava || k->plus || k->medzera || k->mriezka || k->nuly);
    const int sirka = citaj_cislo(format, &i, kNajvacsiaSirka);
    if (sirka < 0) return 0;
    k->sirka = static_cast<std::int16_t>(sirka);
    if (format[i] == '.') {
        ++i;
        const int presnost = citaj_cislo(format, &i, kNajvacsiaPresnost);
        if (presnost < 0) return 0;
        k->presnost = static_cast<std::int16_t>(presnost);
    }
    const bool dlhe = format[i] == 'l';  // %lf is %f; %ld and the rest are not taken
    if (dlhe) ++i;
    switch (format[i]) {
        case 'd':
        case 'i':
            if (dlhe || k->mriezka) return 0;
            k->typ = 'd';
            break;
        case 'f':
        case 'F':
            k->typ = format[i];
            break;
        case 's':
            if (dlhe || k->plus || k->medzera || k->mriezka || k->nuly) return 0;
            k->typ = 's';
            break;
        default:
            return 0;
    }
    return i + 1;
}

}  // namespace rozbor

// A printf format parsed into pieces, each a run of text followed by at most one conversion,
// at compile time, for the lines printed most (`static constexpr Predloha`, then
// vypis<predloha>(...)). vypis(format, ...) reads its formats as it goes with the same parser.
class Predloha {
   public:
    // Formats with more pieces than this are left to printf.
    static constexpr int kNajviacKusov = 24;

    struct Kus {
        std::uint32_t od = 0;     // the text: from this offset in the format ...
        std::uint32_t dlzka = 0;  // ... this many characters
        Konverzia konverzia;      // typ 0 for none
    };

    constexpr explicit Predloha(const char* format) : format_(format) {
        std::size_t i = 0;
        std::size_t od = 0;
        for (;;) {
            const char c = format[i];
            if (c == '\0') {
                pridaj(od, i, Konverzia{});
                return;
            }
            if (c != '%') {
                ++i;
            } else if (format[i + 1] == '%') {
                pridaj(od, i + 1, Konverzia{});  // the text up to and with one '%'
                i += 2;
                od = i;
            } else {
                Konverzia k;
                const std::size_t koniec = rozbor::citaj_konverziu(format, i + 1, &k);
                if (koniec == 0) {
                    podporovana_ = false;
                    return;
                }
                pridaj(od, i, k);
                i = koniec;
                od = i;
            }
            if (!podporovana_) return;
        }
    }

    // False when the format holds anything this parser does not take: another conversion
    // (%c, %g, %ld, %*d, ...), a wider field or more digits than the limits above, or more
    // pieces. A compiled format must not; vypis(format, ...) leaves such a conversion and the
    // rest of its format to printf.
    constexpr bool podporovana() const { return podporovana_; }

    constexpr const char* format() const { return format_; }
    constexpr int pocet_kusov() const { return pocet_kusov_; }
    constexpr const Kus& kus(int k) const { return kusy_[k]; }

    // The index of the argument that piece `kus` converts: the count of conversions before it.
    constexpr int poradie(int kus) const {
        int j = 0;
        for (int k = 0; k < kus; ++k) j += kusy_[k].konverzia.typ != 0 ? 1 : 0;
        return j;
    }

    // The most a line of this format writes besides its strings: its texts and
    // kNajdlhsieCislo for each number.
    constexpr std::size_t najdlhsi() const {
        std::size_t n = 0;
        for (int k = 0; k < pocet_kusov_; ++k) {
            n += kusy_[k].dlzka;
            const char typ = kusy_[k].konverzia.typ;
            if (typ != 0 && typ != 's') n += kNajdlhsieCislo;
        }
        return n;
    }

    // Whether arguments of types A... fit the conversions, one each, as printf needs them:
    // int for %d, double for %f, a C string for %s.
    template <typename... A>
    constexpr bool sedi() const {
        const char druhy[] = {druh<A>()..., 0};
        std::size_t j = 0;
        for (int k = 0; k < pocet_kusov_; ++k) {
            char typ = kusy_[k].konverzia.typ;
            if (typ == 0) continue;
            if (typ == 'F') typ = 'f';
            if (j == sizeof...(A) || druhy[j] != typ) return false;
            ++j;
        }
        return j == sizeof...(A);
    }

   private:
    template <typename T>
    static constexpr char druh() {
        using U = std::decay_t<T>;
        if (std::is_same<U, int>::value) return 'd';
        if (std::is_same<U, double>::value || std::is_same<U, float>::value) return 'f';
        if (std::is_same<U, const char*>::value || std::is_same<U, char*>::value) return 's';
        return '?';
    }

    // Ends a piece at format offset `koniec`, followed by conversion `k`.
    constexpr void pridaj(std::size_t od, std::size_t koniec, const Konverzia& k) {
        if (pocet_kusov_ == kNajviacKusov || koniec > UINT32_MAX) {
            podporovana_ = false;
            return;
        }
        Kus& kus = kusy_[pocet_kusov_++];
        kus.od = static_cast<std::uint32_t>(od);
        kus.dlzka = static_cast<std::uint32_t>(koniec - od);
        kus.konverzia = k;
    }

    const char* format_;
    Kus kusy_[kNajviacKusov] = {};
    int pocet_kusov_ = 0;
    bool podporovana_ = true;
};

// The general conversions, by glibc's snprintf (format.cpp); zapis_cele and zapis_desatinne
// below try their short paths first.
char* cele_vseobecne(char* kam, const Konverzia& k, int x);
char* desatinne_vseobecne(char* kam, const Konverzia& k, double x);

// Writes `x` from `kam` as printf writes it under conversion `k` (typ 'd'), and returns the end.
// Needs kNajdlhsieCislo characters of room; writes no terminating zero, but may store up to 16
// characters past the end, within the room. Without flags and precision std::to_chars writes
// the digits (a short path of our own measured no faster on the numbers of points), the blanks go
// before them; the rest is snprintf's.
inline char* zapis_cele(char* kam, const Konverzia& k, int x) {
    if (!k.bez_priznakov || k.presnost >= 0) return cele_vseobecne(kam, k, x);
    if (k.sirka <= 1) return std::to_chars(kam, kam + 16, x).ptr;  // a field that never pads
    char telo[16] = {};                                            // "-2147483648" at most
    const int dlzka = static_cast<int>(std::to_chars(telo, telo + sizeof telo, x).ptr - telo);
    kam = rychly::medzery(kam, k.sirka - dlzka);
    // All 16 at once in a field of up to 16, which starts them at most 16 into the room.
    std::memcpy(kam, telo, k.sirka <= 16 ? sizeof telo : static_cast<std::size_t>(dlzka));
    return kam + dlzka;
}

// The same for a double under typ 'f' or 'F': the exact binary value rounded to the precision,
// to nearest with exact ties to an even digit, as glibc rounds in the rounding mode the program
// runs in (it never sets another), "-" for every negative value and -0.0, "inf" and "nan" ("INF"
// and "NAN" for 'F').
inline char* zapis_desatinne(char* kam, const Konverzia& k, double x) {
    const int presnost = k.presnost < 0 ? 6 : k.presnost;
    if (rychly::kMaleEndian && k.bez_priznakov && presnost >= 1 && presnost <= 8) {
        if (char* koniec = rychly::desatinne(kam, k.sirka, presnost, x)) return koniec;
    }
    return desatinne_vseobecne(kam, k, x);
}

}  // namespace obluk
