#include "konzola/format/format.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace obluk {

using rychly::kMaleEndian;
using rychly::kMocniny10;
using rychly::pocet_cislic;
using rychly::uloz_cislice;
using rychly::znaky;

namespace {

__extension__ typedef unsigned __int128 u128;

// The most digits after the point the integer path below takes: 10^19 is the largest power of
// ten in 64 bits.
constexpr int kNajviacPresnych = 19;

// The decimal digits of `n`, exactly `pocet` of them (with leading zeros), from `kam`.
char* cislice(char* kam, std::uint64_t n, int pocet) {
    if (kMaleEndian && n < 100000000u && pocet >= 1 && pocet <= 8) {
        return uloz_cislice(kam, static_cast<std::uint32_t>(n), pocet);
    }
    char* const koniec = kam + pocet;
    for (char* z = koniec; z != kam; n /= 10) *--z = static_cast<char>('0' + n % 10);
    return koniec;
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

}  // namespace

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

}  // namespace obluk
