#include "shell/format.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace obluk {

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t kMocniny10[20] = {1u,
                                          10u,
                                          100u,
                                          1000u,
                                          10000u,
                                          100000u,
                                          1000000u,
                                          10000000u,
                                          100000000u,
                                          1000000000u,
                                          10000000000u,
                                          100000000000u,
                                          1000000000000u,
                                          10000000000000u,
                                          100000000000000u,
                                          1000000000000000u,
                                          10000000000000000u,
                                          100000000000000000u,
                                          1000000000000000000u,
                                          10000000000000000000u};

// The most digits after the point the integer path below takes: 10^19 is the largest power of
// ten in 64 bits.
constexpr int kNajviacPresnych = 19;

// "00" to "99", two digits a step: half the dependent divisions of one digit a step.
constexpr char kDvojcifry[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

std::uint64_t dvojcifra(std::uint32_t n) {
    std::uint16_t d = 0;
    std::memcpy(&d, kDvojcifry + 2 * n, 2);
    return d;
}

constexpr bool kMaleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// The 8 decimal digits of n < 10^8, with leading zeros, as the 8 bytes of a register, the first
// digit in the lowest byte (a little-endian store writes them in order). The divisions by
// constants form a tree whose branches do not wait on each other.
inline std::uint64_t osem_cislic(std::uint32_t n) {
    const std::uint32_t horne = n / 10000, dolne = n % 10000;
    return dvojcifra(horne / 100) | dvojcifra(horne % 100) << 16 | dvojcifra(dolne / 100) << 32 |
           dvojcifra(dolne % 100) << 48;
}

// The count of digits of n < 10^8 (1 for 0) from seven comparisons that do not wait on each
// other nor on a load: it places everything after the number.
inline int pocet_cislic_8(std::uint32_t n) {
    return 1 + (n >= 10) + (n >= 100) + (n >= 1000) + (n >= 10000) + (n >= 100000) +
           (n >= 1000000) + (n >= 10000000);
}

// Stores the last `pocet` (1 to 8) of the 8 digits at `kam`, with one store of 8, which the
// room of a number allows past its end as well.
inline char* uloz_cislice(char* kam, std::uint64_t osem, int pocet) {
    osem >>= 8 * (8 - pocet);
    std::memcpy(kam, &osem, 8);
    return kam + pocet;
}

// The decimal digits of `n`, exactly `pocet` of them (with leading zeros), from `kam`.
char* cislice(char* kam, std::uint64_t n, int pocet) {
    if (kMaleEndian && n < 100000000u && pocet >= 1 && pocet <= 8) {
        return uloz_cislice(kam, osem_cislic(static_cast<std::uint32_t>(n)), pocet);
    }
    char* const koniec = kam + pocet;
    char* z = koniec;
    for (; pocet >= 2; pocet -= 2) {
        z -= 2;
        std::memcpy(z, kDvojcifry + 2 * (n % 100), 2);
        n /= 100;
    }
    if (pocet == 1) *--z = static_cast<char>('0' + n % 10);
    return koniec;
}

// The count of decimal digits of `n` (1 for 0), from its bit length b: t = floor(b 1233 / 4096)
// is floor(log10(n)) or one more, since 1233 / 4096 is just below log10(2).
int pocet_cislic(std::uint64_t n) {
    if (n == 0) return 1;
    const int t = ((64 - __builtin_clzll(n)) * 1233) >> 12;
    return t + 1 - (n < kMocniny10[t] ? 1 : 0);
}

// A finite x >= 0 below 2^64 with `presnost` (0 to kNajviacPresnych) digits after the point,
// rounded to nearest, an exact tie to an even last digit, as glibc rounds in that mode: the
// integer part and the digits after the point as integers. All from the exact binary value
// x = m 2^e, so no step rounds: the integer part is m shifted, and the digits after the point
// are round(f 10^p / 2^s) of the fraction f / 2^s, with s = -e. False from 2^64 on.
bool rozloz_k_najblizsiemu(double x, int presnost, std::uint64_t* cela_von,
                           std::uint64_t* zlomok_von) {
    std::uint64_t bity = 0;
    std::memcpy(&bity, &x, sizeof bity);
    const int exponent = static_cast<int>(bity >> 52);  // the sign bit of x >= 0 is clear
    std::uint64_t m = bity & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;  // a subnormal or zero
    if (exponent != 0) {
        m |= std::uint64_t{1} << 52;
        e = exponent - 1075;
    }
    std::uint64_t cela = 0;
    std::uint64_t zlomok = 0;
    if (e >= 0) {
        if (e > 11) return false;  // m < 2^53, so m 2^e < 2^64 up to e = 11
        cela = m << e;
    } else {
        const int s = -e;  // 1 to 1074
        std::uint64_t f = m;
        if (s < 64) {
            cela = m >> s;
            f = m & ((std::uint64_t{1} << s) - 1);
        }
        // f 10^p < 2^53 2^64 = 2^117, so from s = 118 on it is below half of 2^s: the digits
        // after the point round to 0 and no carry reaches the integer part.
        if (s < 118) {
            const u128 sucin = static_cast<u128>(f) * kMocniny10[presnost];
            zlomok = static_cast<std::uint64_t>(sucin >> s);
            const u128 zvysok = sucin - (static_cast<u128>(zlomok) << s);
            const u128 polovica = static_cast<u128>(1) << (s - 1);
            const std::uint64_t posledna = presnost == 0 ? cela : zlomok;
            // Computed, not branched on: which way a value rounds is a coin toss.
            const std::uint64_t hore =
                (zvysok > polovica) | ((zvysok == polovica) & (posledna & 1));
            if (presnost == 0) {
                cela += hore;  // below 2^52 here, so it cannot overflow
            } else {
                zlomok += hore;
                if (zlomok == kMocniny10[presnost]) {  // the carry into the integer part
                    zlomok = 0;
                    ++cela;
                }
            }
        }
    }
    *cela_von = cela;
    *zlomok_von = zlomok;
    return true;
}

// Writes `pocet` (0 or more) of c, a blank or '0'. A field pads by a few as a rule: those go as
// one store of 16, past the end as well, which the room of a number allows (see
// kNajdlhsieCislo: padding of up to 16 starts at most 412 characters into the field).
char* znaky(char* kam, char c, int pocet) {
    static constexpr char kMedzery[17] = "                ";
    static constexpr char kNuly[17] = "0000000000000000";
    if (pocet <= 16) {
        std::memcpy(kam, c == ' ' ? kMedzery : kNuly, 16);
    } else {
        std::memset(kam, c, static_cast<std::size_t>(pocet));
    }
    return pocet > 0 ? kam + pocet : kam;
}

// Lays out the field of a number of `dlzka` characters after its sign `znak` (0 for none):
// writes what comes before the number (blanks, the sign, the zeros of the '0' flag when `nuly`)
// and returns where the number goes; *za gets the count of blanks after it.
inline char* pred_cislom(char* kam, const Konverzia& k, char znak, int dlzka, bool nuly, int* za) {
    const int s_znakom = dlzka + (znak != 0 ? 1 : 0);
    const int vypln = k.sirka > s_znakom ? k.sirka - s_znakom : 0;
    *za = k.zlava ? vypln : 0;
    if (!k.zlava && !nuly) kam = znaky(kam, ' ', vypln);
    if (znak != 0) *kam++ = znak;
    if (!k.zlava && nuly) kam = znaky(kam, '0', vypln);
    return kam;
}

char znamienko(bool zaporne, const Konverzia& k) {
    return zaporne ? '-' : k.plus ? '+' : k.medzera ? ' ' : 0;
}

bool bez_priznakov(const Konverzia& k) {
    return !(k.zlava || k.plus || k.medzera || k.mriezka || k.nuly);
}

// The largest s with f 10^p < 2^64 for every fraction f < 2^s: 64 less the bits of 10^p.
constexpr int kNajvacsiPosun[9] = {0, 60, 57, 54, 50, 47, 44, 40, 37};

// The case the dialogue prints hundreds of thousands of times, a "%11.3lf" of a coordinate: no
// flags, 1 to 8 digits after the point, x = m 2^-s with 1 <= s <= kNajvacsiPosun[p] (from
// about 2^(52 - s), so coordinates, lengths and angles) and an integer part below 10^8, padded
// by at most 16. The rounding of rozloz_k_najblizsiemu in 64 bits, and the field written in
// place: blanks, sign, digits. Returns nullptr for anything else.
char* desatinne_rychlo(char* kam, const Konverzia& k, double x) {
    const int p = k.presnost < 0 ? 6 : k.presnost;
    if (!kMaleEndian || p < 1 || p > 8 || !bez_priznakov(k)) return nullptr;
    std::uint64_t bity = 0;
    std::memcpy(&bity, &x, sizeof bity);
    const int s = 1075 - static_cast<int>((bity >> 52) & 0x7ff);
    if (s < 1 || s > kNajvacsiPosun[p]) return nullptr;
    const std::uint64_t m = (bity & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const std::uint64_t maska = (std::uint64_t{1} << s) - 1;
    std::uint64_t cela = m >> s;
    const std::uint64_t sucin = (m & maska) * kMocniny10[p];
    std::uint64_t zlomok = sucin >> s;
    const std::uint64_t zvysok = sucin & maska, polovica = std::uint64_t{1} << (s - 1);
    zlomok += (zvysok > polovica) | ((zvysok == polovica) & zlomok & 1);
    if (zlomok == kMocniny10[p]) {  // the carry into the integer part
        zlomok = 0;
        ++cela;
    }
    if (cela >= 100000000u) return nullptr;
    const int zaporne = static_cast<int>(bity >> 63);
    const int cislic = pocet_cislic_8(static_cast<std::uint32_t>(cela));
    const int vypln = k.sirka - (zaporne + cislic + 1 + p);
    if (vypln > 16) return nullptr;
    kam = znaky(kam, ' ', vypln);
    if (zaporne != 0) *kam++ = '-';
    kam = uloz_cislice(kam, osem_cislic(static_cast<std::uint32_t>(cela)), cislic);
    *kam++ = '.';
    return uloz_cislice(kam, osem_cislic(static_cast<std::uint32_t>(zlomok)), p);
}

// The general paths, kept out of the short ones of the dialogue's cases, which then need no
// registers saved.
__attribute__((noinline)) char* cele_vseobecne(char* kam, const Konverzia& k, int x);
__attribute__((noinline)) char* desatinne_vseobecne(char* kam, const Konverzia& k, double x,
                                                    int zaokruhlovanie);

}  // namespace

char* zapis_cele(char* kam, const Konverzia& k, int x) {
    // The case of the dialogue, "%3d" of a point's number, written in place.
    if (kMaleEndian && bez_priznakov(k) && k.presnost < 0 && x > -100000000 && x < 100000000) {
        const auto velkost = static_cast<std::uint32_t>(x < 0 ? -x : x);
        const int cislic = pocet_cislic_8(velkost);
        const int vypln = k.sirka - (cislic + (x < 0 ? 1 : 0));
        if (vypln <= 16) {
            kam = znaky(kam, ' ', vypln);
            if (x < 0) *kam++ = '-';
            return uloz_cislice(kam, osem_cislic(velkost), cislic);
        }
    }
    return cele_vseobecne(kam, k, x);
}

char* zapis_desatinne(char* kam, const Konverzia& k, double x, int zaokruhlovanie) {
    if (zaokruhlovanie == FE_TONEAREST) {
        if (char* koniec = desatinne_rychlo(kam, k, x)) return koniec;
    }
    return desatinne_vseobecne(kam, k, x, zaokruhlovanie);
}

namespace {

char* cele_vseobecne(char* kam, const Konverzia& k, int x) {
    // The magnitude as unsigned, so that INT_MIN has one.
    const unsigned velkost = x < 0 ? 0u - static_cast<unsigned>(x) : static_cast<unsigned>(x);
    // printf writes no digit for %.0d of 0; a precision is the least count of digits.
    const int cislic = velkost == 0 && k.presnost == 0 ? 0 : pocet_cislic(velkost);
    const int dlzka = k.presnost > cislic ? k.presnost : cislic;
    int za = 0;
    // With a precision the '0' flag is ignored, as printf ignores it.
    char* z = pred_cislom(kam, k, znamienko(x < 0, k), dlzka, k.nuly && k.presnost < 0, &za);
    z = znaky(z, '0', dlzka - cislic);
    z = cislice(z, velkost, cislic);
    return znaky(z, ' ', za);
}

char* desatinne_vseobecne(char* kam, const Konverzia& k, double x, int zaokruhlovanie) {
    const int presnost = k.presnost < 0 ? 6 : k.presnost;
    const char znak = znamienko(std::signbit(x), k);
    const double a = std::fabs(x);
    const bool bodka = presnost > 0 || k.mriezka;  // '#' keeps the point of %.0f
    std::uint64_t cela = 0;
    std::uint64_t zlomok = 0;
    int za = 0;
    if (zaokruhlovanie == FE_TONEAREST && presnost <= kNajviacPresnych &&
        rozloz_k_najblizsiemu(a, presnost, &cela, &zlomok)) {
        const int cislic = pocet_cislic(cela);
        char* z = pred_cislom(kam, k, znak, cislic + (bodka ? 1 : 0) + presnost, k.nuly, &za);
        z = cislice(z, cela, cislic);
        if (bodka) *z++ = '.';
        z = cislice(z, zlomok, presnost);
        return znaky(z, ' ', za);
    }
    // The rest is rare: written aside first, then laid out.
    char telo[kNajdlhsieCislo];
    char* koniec = telo;
    const bool konecne = std::isfinite(x);
    if (!konecne) {
        const bool nan = std::isnan(x);
        std::memcpy(telo, k.typ == 'F' ? (nan ? "NAN" : "INF") : (nan ? "nan" : "inf"), 3);
        koniec += 3;
    } else if (zaokruhlovanie == FE_TONEAREST) {
        // From 2^64 on, or more digits: std::to_chars, exact as well, exact ties to even.
        koniec = std::to_chars(telo, telo + sizeof telo, a, std::chars_format::fixed, presnost).ptr;
    } else {
        // glibc honours the other rounding modes too, and so towards the sign of x: left to it.
        const int n = std::snprintf(telo, sizeof telo, "%.*f", presnost, x);
        const int minus = std::signbit(x) ? 1 : 0;  // the sign is laid out below
        std::memmove(telo, telo + minus, static_cast<std::size_t>(n - minus));
        koniec += n - minus;
    }
    if (konecne && presnost == 0 && k.mriezka) *koniec++ = '.';
    const int dlzka = static_cast<int>(koniec - telo);
    // inf and nan are padded with blanks even under the '0' flag, as printf pads them.
    char* z = pred_cislom(kam, k, znak, dlzka, k.nuly && konecne, &za);
    std::memcpy(z, telo, static_cast<std::size_t>(dlzka));
    return znaky(z + dlzka, ' ', za);
}

}  // namespace

}  // namespace obluk
