// The cost of one number written through the interface for writers (cisla.h) against
// std::to_chars and glibc's snprintf, in nanoseconds: "%.3f" of S-JTSK coordinates and
// chainages, as a points file writes them, and "%d" of point numbers. Each way writes the same
// characters (checked here), one after another into a buffer, as a writer's buffer fills.
// Usage: cisla [COUNT]   (default 1,000,000 numbers; the fastest of 7 passes)
#include "konzola/format/cisla.h"

#include <time.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double teraz_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e9 + static_cast<double>(t.tv_nsec);
}

constexpr std::size_t kBuffer = 1 << 16;
char buffer[kBuffer + obluk::kNajdlhsieCislo];

// Writes every value with `zapis(kam, x)` and returns the fastest pass's nanoseconds per
// value; *text gets what the last pass wrote, for the comparison.
template <typename T, typename Z>
double meraj(const std::vector<T>& hodnoty, Z zapis, std::string* text) {
    double najlepsi = 1e300;
    for (int beh = 0; beh < 7; ++beh) {
        text->clear();
        const double od = teraz_ns();
        char* kam = buffer;
        for (const T x : hodnoty) {
            kam = zapis(kam, x);
            *kam++ = ',';
            if (kam >= buffer + kBuffer) {  // a full buffer: kept only on the last pass
                if (beh == 6) text->append(buffer, static_cast<std::size_t>(kam - buffer));
                kam = buffer;
            }
        }
        const double cas = teraz_ns() - od;
        if (beh == 6) text->append(buffer, static_cast<std::size_t>(kam - buffer));
        najlepsi = std::min(najlepsi, cas);
    }
    return najlepsi / static_cast<double>(hodnoty.size());
}

}  // namespace

int main(int argc, char** argv) {
    const long pocet = argc > 1 ? std::atol(argv[1]) : 1000000;
    if (pocet < 1) {
        std::fprintf(stderr, "usage: cisla [COUNT]\n");
        return 2;
    }
    // Coordinates of S-JTSK and chainages of a few kilometres, in thirds, and point numbers.
    std::vector<double> suradnice;
    std::vector<int> cisla_bodov;
    unsigned long long stav = 88172645463325252ULL;
    for (long i = 0; i < pocet; ++i) {
        stav = stav * 6364136223846793005ULL + 1442695040888963407ULL;
        const double u = static_cast<double>(stav >> 11) / 9007199254740992.0;
        suradnice.push_back(i % 3 == 0   ? 430000 + 470000 * u
                            : i % 3 == 1 ? 930000 + 370000 * u
                                         : 5000 * u);
        cisla_bodov.push_back(1 + static_cast<int>(i % 150));
    }
    std::string nase, kniznica, glibc;
    const double f_nase = meraj(
        suradnice, [](char* k, double x) { return obluk::zapis_f(k, x, 0, 3); }, &nase);
    const double f_to_chars = meraj(
        suradnice,
        [](char* k, double x) {
            return std::to_chars(k, k + obluk::kNajdlhsieCislo, x, std::chars_format::fixed, 3).ptr;
        },
        &kniznica);
    const double f_printf = meraj(
        suradnice,
        [](char* k, double x) { return k + std::snprintf(k, obluk::kNajdlhsieCislo, "%.3f", x); },
        &glibc);
    if (nase != glibc || kniznica != glibc) {
        std::fprintf(stderr, "cisla: %%.3f written differently\n");
        return 1;
    }
    const double d_nase = meraj(
        cisla_bodov, [](char* k, int n) { return obluk::zapis_d(k, n, 0); }, &nase);
    const double d_to_chars = meraj(
        cisla_bodov, [](char* k, int n) { return std::to_chars(k, k + 16, n).ptr; }, &kniznica);
    const double d_printf = meraj(
        cisla_bodov, [](char* k, int n) { return k + std::snprintf(k, 16, "%d", n); }, &glibc);
    if (nase != glibc || kniznica != glibc) {
        std::fprintf(stderr, "cisla: %%d written differently\n");
        return 1;
    }
    std::printf(
        "f_ns=%.1f f_to_chars_ns=%.1f f_printf_ns=%.1f d_ns=%.1f d_to_chars_ns=%.1f "
        "d_printf_ns=%.1f\n",
        f_nase, f_to_chars, f_printf, d_nase, d_to_chars, d_printf);
    return 0;
}
