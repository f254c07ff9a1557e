// Chainage in the notation of road design, KM+METRE: 1243.5 m is 1+243.50, 120 m before the
// origin -0+120. One rule for the option that reads it, the plan and the files that show it.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace obluk {

// Writes chainage `m` (metres, |m| < 1e12) as "[-]KM+MMM.d..." with `desatiny` decimals (0 to
// 6), rounded to that many decimals first (1999.9996 with 3 is 2+000.000), into `kam` of `n`
// characters with its terminating zero. Returns the length, or -1 when it does not fit or m
// is out of range (kam then holds "").
inline int zapis_stanicenie(char* kam, std::size_t n, double m, int desatiny) {
    if (n == 0) return -1;
    kam[0] = '\0';
    if (!(std::fabs(m) < 1e12) || desatiny < 0 || desatiny > 6) return -1;
    long long delitel = 1;
    for (int i = 0; i < desatiny; ++i) delitel *= 10;
    const long long jednotky = std::llround(std::fabs(m) * static_cast<double>(delitel));
    const long long km = jednotky / (1000 * delitel);
    const long long metre = jednotky % (1000 * delitel);
    const char* znamienko = m < 0 && jednotky != 0 ? "-" : "";
    int dlzka = 0;
    if (desatiny == 0) {
        dlzka = std::snprintf(kam, n, "%s%lld+%03lld", znamienko, km, metre);
    } else {
        dlzka = std::snprintf(kam, n, "%s%lld+%03lld.%0*lld", znamienko, km, metre / delitel,
                              desatiny, metre % delitel);
    }
    if (dlzka < 0 || static_cast<std::size_t>(dlzka) >= n) {
        kam[0] = '\0';
        return -1;
    }
    return dlzka;
}

// Reads "[-]KM+MMM[.d...]": a sign, at least one digit of kilometres, '+', exactly three
// digits of metres, and a decimal point with at least one digit, nothing else (no blanks).
// True with the chainage in *m (metres); false for any other text, *m untouched.
inline bool citaj_stanicenie(const char* text, double* m) {
    const char* c = text;
    const bool zaporne = *c == '-';
    if (zaporne) ++c;
    double km = 0;
    int cislic = 0;
    for (; *c >= '0' && *c <= '9'; ++c, ++cislic) km = km * 10 + (*c - '0');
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
    // the metres as strtod reads them, so 243.50 is the double nearest to it
    const double hodnota = km * 1000 + std::strtod(metre_od, nullptr);
    *m = zaporne ? -hodnota : hodnota;
    return true;
}

}  // namespace obluk
