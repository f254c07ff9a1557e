// Chainage in the notation of road design, KM+METRE: 1243.5 m is 1+243.50, 120 m before the
// origin -0+120. One rule for the option that reads it, the plan and the files that show it.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace obluk {

// |m| * 10^desatiny rounded to a whole number as printf's %.*f rounds m: the exact binary value
// to nearest, an exact half to even, so the digits are those of every other output (999.0005
// is 999.00049999... and gives 999000, though the product rounds to 999000.5). -1 when the
// product reaches 2^52.
inline long long zaokruhli_na_jednotky(double m, long long delitel) {
    const double am = std::fabs(m);
    const double d = static_cast<double>(delitel);
    const double p = am * d;
    if (!(p < 4503599627370496.0)) return -1;
    // am * d is exactly p + e; below 2^52, 0.5 is a whole multiple of p's spacing and |e| is at
    // most half of it, so only a remainder of exactly 0.5 needs e to decide
    const double e = std::fma(am, d, -p);
    const double cela = std::floor(p);
    const double zvysok = p - cela;
    long long j = static_cast<long long>(cela);
    if (zvysok > 0.5 || (zvysok == 0.5 && (e > 0 || (e == 0 && j % 2 == 1)))) ++j;
    return j;
}

// Writes chainage `m` (metres, |m| < 1e12) as "[-]KM+MMM.d..." with `desatiny` decimals (0 to
// 6), rounded to that many decimals first as printf rounds (1999.9996 with 3 is 2+000.000), into
// `kam` of `n` characters with its terminating zero; a chainage that rounds to zero has no
// sign. Returns the length, or -1 when it does not fit or m is out of range (also when |m|
// 10^desatiny reaches 2^52; kam then holds "").
inline int zapis_stanicenie(char* kam, std::size_t n, double m, int desatiny) {
    if (n == 0) return -1;
    kam[0] = '\0';
    if (!(std::fabs(m) < 1e12) || desatiny < 0 || desatiny > 6) return -1;
    long long delitel = 1;
    for (int i = 0; i < desatiny; ++i) delitel *= 10;
    const long long jednotky = zaokruhli_na_jednotky(m, delitel);
    if (jednotky < 0) return -1;
    const long long km = jednotky / (1000 * delitel);
    const long long metre = jednotky % (1000 * delitel);
    // "[-]KM+MMM[.d...]" written digit by digit (a road's report writes one a row): what
    // "%s%lld+%03lld.%0*lld" gives.
    char t[48];
    int k = 0;
    if (m < 0 && jednotky != 0) t[k++] = '-';
    char c[24];
    int d = 0;
    for (long long v = km;; v /= 10) {
        c[d++] = static_cast<char>('0' + v % 10);
        if (v < 10) break;
    }
    while (d > 0) t[k++] = c[--d];
    t[k++] = '+';
    const long long cele_metre = metre / delitel;
    t[k++] = static_cast<char>('0' + cele_metre / 100);
    t[k++] = static_cast<char>('0' + cele_metre / 10 % 10);
    t[k++] = static_cast<char>('0' + cele_metre % 10);
    if (desatiny > 0) {
        t[k++] = '.';
        long long zvysok = metre % delitel;
        for (int i = desatiny - 1; i >= 0; --i) {
            t[k + i] = static_cast<char>('0' + zvysok % 10);
            zvysok /= 10;
        }
        k += desatiny;
    }
    const int dlzka = k;
    if (static_cast<std::size_t>(dlzka) >= n) {
        kam[0] = '\0';
        return -1;
    }
    std::memcpy(kam, t, static_cast<std::size_t>(dlzka));
    kam[dlzka] = '\0';
    return dlzka;
}

// Reads "[-]KM+MMM[.d...]": a minus or nothing, one to seven digits of kilometres, '+', exactly
// three digits of metres, and a decimal point with at least one digit, nothing else (no blanks).
// True with the chainage in *m (metres); false for any other text, *m untouched.
inline bool citaj_stanicenie(const char* text, double* m) {
    const char* c = text;
    const bool zaporne = *c == '-';
    if (zaporne) ++c;
    int cislic = 0;
    for (; *c >= '0' && *c <= '9'; ++c) ++cislic;
    if (cislic == 0 || cislic > 7 || *c != '+') return false;
    ++c;
    const char* metre_od = c;
    for (int i = 0; i < 3; ++i, ++c) {
        if (*c < '0' || *c > '9') return false;
    }
    if (*c == '.') {
        ++c;
        if (*c < '0' || *c > '9') return false;
        while (*c >= '0' && *c <= '9') ++c;
    }
    if (*c != '\0') return false;
    // The kilometres' digits and the metres as one number for strtod, so 1+016.464 is the
    // double nearest to 1016.464; a sum of the two parts would be rounded twice.
    const std::size_t dlzka_km = static_cast<std::size_t>(metre_od - 1 - (text + zaporne));
    std::string cislo(text + zaporne, dlzka_km);
    cislo.append(metre_od, static_cast<std::size_t>(c - metre_od));
    const double hodnota = std::strtod(cislo.c_str(), nullptr);
    *m = zaporne ? -hodnota : hodnota;
    return true;
}

}  // namespace obluk
