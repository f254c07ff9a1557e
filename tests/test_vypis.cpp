// The console's output without printf: every conversion must give exactly the characters
// glibc's snprintf gives for it (the digits, the rounding of exact ties, the sign of -0.0, the
// huge values, inf and nan, the fields and flags), the text must reach the stream whole and in
// order, fully buffered but before each read of a person at a terminal, a write error must show
// on the stream, and the numbers typed must read as strtod reads them. snprintf and strtod are
// the independent reference throughout.
//
// The sample sizes suit the normal test run; OBLUK_VZORKY=n runs n times as many values (and
// OBLUK_SEMIENKO=s draws other ones) for a long check of the formatter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cfenv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/menu.h"
#include "dialog.h"
#include "konzola/format/cisla.h"
#include "konzola/format/format.h"
#include "konzola/konzola.h"

// The formats below come from tables, on purpose: each is checked against snprintf of the same.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace {

using obluk::Konverzia;
using obluk::Konzola;

long nasobok() {
    const char* n = std::getenv("OBLUK_VZORKY");
    return n != nullptr && std::atol(n) > 0 ? std::atol(n) : 1;
}

std::uint64_t semienko() {
    const char* s = std::getenv("OBLUK_SEMIENKO");
    return s != nullptr ? std::strtoull(s, nullptr, 10) : 20240611u;
}

// The conversion of a one-conversion format such as "%11.3lf".
Konverzia konverzia(const char* format) {
    Konverzia k;
    EXPECT_EQ(format[0], '%');
    EXPECT_EQ(obluk::rozbor::citaj_konverziu(format, 1, &k), std::strlen(format)) << format;
    return k;
}

std::string nase(const Konverzia& k, double x) {
    char buf[obluk::kNajdlhsieCislo];
    return std::string(buf, obluk::zapis_desatinne(buf, k, x));
}

std::string nase(const Konverzia& k, int x) {
    char buf[obluk::kNajdlhsieCislo];
    return std::string(buf, obluk::zapis_cele(buf, k, x));
}

template <typename T>
std::string printf_ovo(const char* format, T x) {
    char buf[1024];
    const int n = std::snprintf(buf, sizeof buf, format, x);
    return std::string(buf, static_cast<std::size_t>(n));
}

// Every %f of the dialogue ...
const char* const kDialog[] = {"%8.4lf",  "%11.3lf", "%5.1lf", "%10.4lf",
                               "%10.3lf", "%5.3lf",  "%8.3lf", "%lf"};
// ... and the flags, precisions and widths the formatter takes besides: every precision of the
// short path (1 to 8), fields padded by up to 16 and beyond.
const char* const kPriznaky[] = {"%.0f", "%-12.3f", "%012.3f", "%+.2f",  "% .5f", "%#.0f",
                                 "%.9f", "%.19f",   "%.20f",   "%F",     "%.1f",  "%.2f",
                                 "%.5f", "%.7f",    "%.8f",    "%20.3f", "%30.3f"};

struct Format {
    const char* text;
    Konverzia k;
};
using Formaty = std::vector<Format>;

Formaty formaty(bool aj_priznaky) {
    Formaty v;
    for (const char* f : kDialog) v.push_back({f, konverzia(f)});
    if (aj_priznaky) {
        for (const char* f : kPriznaky) v.push_back({f, konverzia(f)});
    }
    return v;
}

// Compares one value under every format; returns how many differed (and reports the first few).
int porovnaj(const Formaty& formaty, double x, int* hlasene) {
    int zle = 0;
    for (const Format& f : formaty) {
        const std::string ocakavany = printf_ovo(f.text, x);
        const std::string skutocny = nase(f.k, x);
        if (ocakavany != skutocny) {
            ++zle;
            if ((*hlasene)++ < 10) {
                ADD_FAILURE() << f.text << " of " << std::hexfloat << x << ": printf \""
                              << ocakavany << "\", ours \"" << skutocny << "\"";
            }
        }
    }
    return zle;
}

double z_bitov(std::uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

TEST(Format, NahodneBityAkoSnprintf) {
    std::mt19937_64 g(semienko());
    const Formaty f = formaty(true);
    int hlasene = 0, zle = 0;
    for (long i = 0; i < 10000 * nasobok(); ++i) zle += porovnaj(f, z_bitov(g()), &hlasene);
    EXPECT_EQ(zle, 0);
}

// Coordinates of S-JTSK, lengths, angles in gon and centimetres, as the dialogue prints them.
TEST(Format, VelkostiSJtskAkoSnprintf) {
    std::mt19937_64 g(semienko() + 1);
    const double rozsahy[] = {1.3e6, 1e4, 400, 1, 1e-3};
    const Formaty d = formaty(false), v = formaty(true);
    int hlasene = 0, zle = 0;
    for (long i = 0; i < 200000 * nasobok(); ++i) {
        const double r = rozsahy[i % 5];
        const double x = std::uniform_real_distribution<double>(-r, r)(g);
        zle += porovnaj(i % 10 == 0 ? v : d, x, &hlasene);
    }
    EXPECT_EQ(zle, 0);
}

// The values nearest to the half-way points k / (2 10^p) of each precision, where rounding
// turns, and a few ulps either side of them: the doubles on which an inexact conversion
// goes wrong first.
TEST(Format, OkoloHranicZaokruhleniaAkoSnprintf) {
    std::mt19937_64 g(semienko() + 2);
    const int presnosti[] = {0, 1, 3, 4, 6};
    int hlasene = 0, zle = 0;
    for (long i = 0; i < 100000 * nasobok(); ++i) {
        const int p = presnosti[i % 5];
        const double mierka = 2 * std::pow(10.0, p);
        const std::int64_t k =
            std::uniform_int_distribution<std::int64_t>(-2600000000LL, 2600000000LL)(g);
        const double x = static_cast<double>(k) / mierka;
        char format[16];
        std::snprintf(format, sizeof format, "%%11.%df", p);
        const Konverzia kv = konverzia(format);
        double y = x;
        for (int krok = 0; krok < 3; ++krok) y = std::nextafter(y, -INFINITY);
        for (int krok = 0; krok < 7; ++krok, y = std::nextafter(y, INFINITY)) {
            const std::string ocakavany = printf_ovo(format, y);
            if (nase(kv, y) != ocakavany) {
                ++zle;
                if (hlasene++ < 10) ADD_FAILURE() << format << " of " << std::hexfloat << y;
            }
        }
    }
    EXPECT_EQ(zle, 0);
}

// The short path of %f works in 64 bits down to a binary exponent that depends on the
// precision, in 128 bits below it and writes zeros further down: every binary exponent of a
// value below 2^27, at every precision it takes, with either sign, must give snprintf's digits,
// so a wrong bound between the three shows. Mantissas: the smallest, the largest, a half-way
// one and random ones.
TEST(Format, KazdyBinarnyExponentAkoSnprintf) {
    std::mt19937_64 g(semienko() + 6);
    int hlasene = 0, zle = 0;
    for (int p = 1; p <= 8; ++p) {
        char uzky[16], siroky[16];
        std::snprintf(uzky, sizeof uzky, "%%.%df", p);
        std::snprintf(siroky, sizeof siroky, "%%14.%df", p);
        const Konverzia ku = konverzia(uzky), ks = konverzia(siroky);
        for (int e = -1080; e <= 26; ++e) {
            const std::uint64_t mantisy[] = {
                std::uint64_t{1} << 52, (std::uint64_t{1} << 53) - 1, (std::uint64_t{3} << 51),
                g() >> 11 | std::uint64_t{1} << 52, g() >> 11 | std::uint64_t{1} << 52};
            for (std::uint64_t m : mantisy) {
                const double a = std::ldexp(static_cast<double>(m), e - 52);
                for (double x : {a, -a}) {
                    for (const auto& [f, k] : {std::pair{uzky, ku}, std::pair{siroky, ks}}) {
                        if (nase(k, x) != printf_ovo(f, x)) {
                            ++zle;
                            if (hlasene++ < 10) ADD_FAILURE() << f << " of " << std::hexfloat << x;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(zle, 0);
}

// Every integer part below 10^8, which the short path writes from one register of eight digits
// and counts from its leading zeros: n, n + 0.5 (an exact tie) and -(n + 0.25) in "%11.3lf",
// and n and -n in "%3d", whose field is padded apart from the digits. The normal run takes every n
// below 10^5 and a stride above it; OBLUK_VZORKY=1000 takes every n.
TEST(Format, CeleCastiAkoSnprintf) {
    const Konverzia f = konverzia("%11.3lf"), d = konverzia("%3d");
    const long krok = std::max(1L, 1000 / nasobok());
    int hlasene = 0, zle = 0;
    for (long n = 0; n < 100000000; n += n < 100000 ? 1 : krok) {
        const double hodnoty[] = {static_cast<double>(n), n + 0.5, -(n + 0.25)};
        for (double x : hodnoty) {
            if (nase(f, x) != printf_ovo("%11.3lf", x)) {
                ++zle;
                if (hlasene++ < 10) ADD_FAILURE() << "%11.3lf of " << x;
            }
        }
        for (int i : {static_cast<int>(n), -static_cast<int>(n)}) {
            if (nase(d, i) != printf_ovo("%3d", i)) {
                ++zle;
                if (hlasene++ < 10) ADD_FAILURE() << "%3d of " << i;
            }
        }
    }
    EXPECT_EQ(zle, 0);
}

struct Pripad {
    const char* format;
    double x;
    const char* ocakavany;  // worked out by hand; snprintf must agree as well
};

// Exact ties round to the even digit (the binary value is exactly half-way), a value a hair
// above a tie rounds up, -0.0 and negative values rounding to zero keep their sign, carries
// run into the integer part, and wide values overflow their field without being cut.
TEST(Format, TazkePripady) {
    const Pripad pripady[] = {
        {"%.0f", 0.5, "0"},
        {"%.0f", 1.5, "2"},
        {"%.0f", 2.5, "2"},
        {"%.0f", -2.5, "-2"},
        {"%5.1lf", 0.25, "  0.2"},
        {"%5.1lf", 0.75, "  0.8"},
        {"%5.1lf", 2.5, "  2.5"},
        {"%.3f", 1.0625, "1.062"},
        {"%.3f", 1.1875, "1.188"},
        {"%11.3lf", 2.0625, "      2.062"},
        {"%8.4lf", 1.03125, "  1.0312"},
        {"%8.4lf", 1.09375, "  1.0938"},
        {"%10.4lf", 399.99995, "  400.0000"},  // just above the tie: its double is above it
        {"%.3f", 0.0005, "0.001"},             // 0.0005 is a little above 1/2000 in binary
        {"%.3f", 0.0015, "0.002"},
        {"%.3f", 0.0025, "0.003"},
        {"%8.3lf", -0.0, "  -0.000"},
        {"%11.3lf", -0.0004, "     -0.000"},
        {"%.3f", -0.0005, "-0.001"},
        {"%5.1lf", -0.04, " -0.0"},
        {"%8.3lf", 9.9995, "   9.999"},  // below the tie in binary
        {"%8.3lf", 9.99951, "  10.000"},
        {"%11.3lf", 999999.9996, "1000000.000"},
        {"%5.1lf", 123456.78, "123456.8"},
        {"%5.3lf", 12.3456, "12.346"},
        {"%.0f", 4503599627370496.5, "4503599627370496"},  // 2^52 + 0.5 is exact: to even
        {"%.0f", 4503599627370497.5, "4503599627370498"},
        {"%.1f", 18446744073709549568.0, "18446744073709549568.0"},  // the last below 2^64
        {"%.1f", 18446744073709551616.0, "18446744073709551616.0"},  // 2^64
        {"%lf", 5e-324, "0.000000"},
        {"%.0f", 0.5000000000000001, "1"},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(nase(konverzia(p.format), p.x), p.ocakavany) << p.format << " of " << p.x;
        EXPECT_EQ(printf_ovo(p.format, p.x), p.ocakavany) << "the reference: " << p.format;
    }
    // Every tie and near-tie above at every precision the dialogue prints, either sign.
    const double hodnoty[] = {0.0005, 0.00005, 0.05, 0.25,   0.125, 2.5,  1.0625, 1.03125,
                              2.25,   0.0625,  1.5,  9.9995, 0.5,   1e-4, 5e-5};
    for (const char* f : {"%.0f", "%.1f", "%.3f", "%.4f", "%5.1lf", "%8.3lf", "%8.4lf", "%10.4lf",
                          "%11.3lf", "%5.3lf"}) {
        for (double x : hodnoty) {
            EXPECT_EQ(nase(konverzia(f), x), printf_ovo(f, x)) << f << " of " << x;
            EXPECT_EQ(nase(konverzia(f), -x), printf_ovo(f, -x)) << f << " of " << -x;
        }
    }
}

// Huge, tiny and non-finite values: 1e300 in %11.3lf is 301 digits and the point.
TEST(Format, KrajneHodnotyAkoSnprintf) {
    const double hodnoty[] = {1e300,        -1e300,    DBL_MAX, -DBL_MAX, DBL_MIN,  -DBL_MIN,
                              DBL_TRUE_MIN, 0x1p-1000, 1e22,    1e23,     0x1p63,   0x1p64,
                              0x1p65,       9.5e18,    1e19,    1.8e19,   INFINITY, -INFINITY,
                              NAN,          -NAN,      0.0,     -0.0,     1e-320,   DBL_EPSILON};
    int hlasene = 0, zle = 0;
    for (double x : hodnoty) zle += porovnaj(formaty(true), x, &hlasene);
    EXPECT_EQ(zle, 0);
    EXPECT_EQ(nase(konverzia("%11.3lf"), 1e300).size(), 305u);
    for (const char* f : {"%8.3f", "%-8.3f", "%08.3f", "%+F", "% 3f"}) {
        for (double x : {INFINITY, -INFINITY, NAN, -NAN}) {
            EXPECT_EQ(nase(konverzia(f), x), printf_ovo(f, x)) << f << " of " << x;
        }
    }
}

TEST(Format, CeleAkoSnprintf) {
    const int hodnoty[] = {0, 7, -7, 9, 10, 99, 100, 150, -150, 12345, INT_MAX, INT_MIN};
    const char* const formaty[] = {"%3d",  "%d",   "%-5d",  "%05d",  "%+d", "% d",
                                   "%.0d", "%.5d", "%8.3d", "%-+6d", "%i",  "%01d"};
    for (const char* f : formaty) {
        for (int x : hodnoty) EXPECT_EQ(nase(konverzia(f), x), printf_ovo(f, x)) << f << " " << x;
    }
}

// The writers' interface builds its conversion itself: "%*.*f" and "%*d" of every width and
// precision a file uses and the extremes it allows, short path or not, as snprintf writes them.
TEST(Cisla, ZapisFAZapisDAkoSnprintf) {
    const double hodnoty[] = {0.0,     -0.0,          0.0005, 0.25,      1234567.8915,
                              -7.0625, 99999999.9996, 1e300,  -INFINITY, NAN};
    const int ciele[] = {0, 1, 7, -7, 150, 99999999, 100000000, INT_MIN};
    for (const int sirka : {0, 1, 3, 11, 17, 30, 500}) {
        for (const int presnost : {0, 1, 3, 8, 9, 100}) {
            for (const double x : hodnoty) {
                char buf[obluk::kNajdlhsieCislo], ref[1024];
                const int n = std::snprintf(ref, sizeof ref, "%*.*f", sirka, presnost, x);
                EXPECT_EQ(std::string(buf, obluk::zapis_f(buf, x, sirka, presnost)),
                          std::string(ref, static_cast<std::size_t>(n)))
                    << "%" << sirka << "." << presnost << "f of " << x;
            }
        }
        for (const int x : ciele) {
            char buf[obluk::kNajdlhsieCislo], ref[1024];
            const int n = std::snprintf(ref, sizeof ref, "%*d", sirka, x);
            EXPECT_EQ(std::string(buf, obluk::zapis_d(buf, x, sirka)),
                      std::string(ref, static_cast<std::size_t>(n)))
                << "%" << sirka << "d of " << x;
        }
    }
}

// --- the console ----------------------------------------------------------------------------

// Runs `telo` with the console's output bound to a memory stream; returns what reached it.
template <typename F>
std::string zachyt(F telo) {
    char* buf = nullptr;
    std::size_t velkost = 0;
    std::FILE* out = open_memstream(&buf, &velkost);
    {
        Konzola konzola(stdin, out, false);
        telo(konzola);
        konzola.vyprazdni();
    }
    std::fclose(out);
    std::string s(buf, velkost);
    std::free(buf);
    return s;
}

template <typename... A>
std::string printf_vsetko(const char* format, A... a) {
    const int n = std::snprintf(nullptr, 0, format, a...);
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(&s[0], s.size(), format, a...);
    s.resize(static_cast<std::size_t>(n));
    return s;
}

// The formats of the dialogue's lines of numbers, compiled as the dialogue compiles them.
constexpr obluk::Predloha kBod("\t %3d [%11.3lf, %11.3lf ]\n");
constexpr obluk::Predloha kTretiBod("\ntreti bod: Y = %10.3lf   X = %11.3lf\n");
constexpr obluk::Predloha kZmes("%% %s|%-6s|%.2s|%8.4lfg %d%%\n");

TEST(Vypis, CeleRiadkyAkoSnprintf) {
    std::mt19937_64 g(semienko() + 4);
    std::uniform_real_distribution<double> sur(-1.3e6, 1.3e6);
    std::string ocakavany;
    const std::string s = zachyt([&](Konzola& k) {
        for (int i = 0; i < 3000; ++i) {
            const double y = sur(g), x = sur(g);
            k.vypis<kBod>(i, y, x);
            ocakavany += printf_vsetko("\t %3d [%11.3lf, %11.3lf ]\n", i, y, x);
            k.vypis("\t %3d [%11.3lf, %11.3lf ]\n", i, x, y);
            ocakavany += printf_vsetko("\t %3d [%11.3lf, %11.3lf ]\n", i, x, y);
            k.vypis<kTretiBod>(y, x);
            ocakavany += printf_vsetko("\ntreti bod: Y = %10.3lf   X = %11.3lf\n", y, x);
            k.vypis<kZmes>("VB", "TK", "KT", y / 1e4, i);
            ocakavany +=
                printf_vsetko("%% %s|%-6s|%.2s|%8.4lfg %d%%\n", "VB", "TK", "KT", y / 1e4, i);
        }
    });
    EXPECT_TRUE(s == ocakavany) << testy::rozdiel(ocakavany, s);
}

// Conversions of no text of the dialogue go to printf, with the arguments not yet taken.
TEST(Vypis, IneKonverzieCezPrintf) {
    const std::string s = zachyt([](Konzola& k) {
        k.vypis("a %d b %5.2e c %s %c %ld %*d %.3g|%d\n", 1, 2.5, "s", 'x', 7L, 4, 3, 0.1, 9);
        k.vypis("%8.3f %123456d|\n", 1.5, 2);
        k.vypis("%.101f\n", 1.0);
    });
    const std::string ocakavany = printf_vsetko("a %d b %5.2e c %s %c %ld %*d %.3g|%d\n", 1, 2.5,
                                                "s", 'x', 7L, 4, 3, 0.1, 9) +
                                  printf_vsetko("%8.3f %123456d|\n", 1.5, 2) +
                                  printf_vsetko("%.101f\n", 1.0);
    EXPECT_TRUE(s == ocakavany) << testy::rozdiel(ocakavany, s);
}

// Texts longer than the buffer, fields wider than the text, and numbers across the ends of the
// buffer's blocks arrive whole and in order.
TEST(Vypis, DlheTextyAPolia) {
    const std::string dlhy(200000, 'x');
    std::string ocakavany;
    const std::string s = zachyt([&](Konzola& k) {
        k.vypis("%s|%-10s|%10s|%.3s|%10.2s|%s\n", dlhy.c_str(), "ab", "cd", "efgh", "ijk", "");
        ocakavany += printf_vsetko("%s|%-10s|%10s|%.3s|%10.2s|%s\n", dlhy.c_str(), "ab", "cd",
                                   "efgh", "ijk", "");
        for (int i = 0; i < 40000; ++i) {
            const double x = i % 50 == 0 ? 1e300 / (i + 1) : 1e6 / (i + 1);
            k.vypis("%11.3lf%s", x, i % 7 == 0 ? "\n" : "");
            ocakavany += printf_vsetko("%11.3lf%s", x, i % 7 == 0 ? "\n" : "");
        }
        k.vypis("%500d|%-500s|\n", 5, "z");
        ocakavany += printf_vsetko("%500d|%-500s|\n", 5, "z");
    });
    ASSERT_EQ(s.size(), ocakavany.size());
    EXPECT_TRUE(s == ocakavany) << testy::rozdiel(ocakavany, s);
}

// Two consoles at once each keep their own buffer: text reaches the stream of the console it
// was printed on, even when the other one flushes first.
TEST(Vypis, TextPatriSvojmuPrudu) {
    char *a = nullptr, *b = nullptr;
    std::size_t na = 0, nb = 0;
    std::FILE* fa = open_memstream(&a, &na);
    std::FILE* fb = open_memstream(&b, &nb);
    {
        Konzola ka(stdin, fa, false);
        Konzola kb(stdin, fb, false);
        ka.vypis("pre A %d\n", 1);
        kb.vypis("pre B %d\n", 2);
        kb.vyprazdni();
        ka.vyprazdni();
    }
    std::fclose(fa);
    std::fclose(fb);
    EXPECT_EQ(std::string(a, na), "pre A 1\n");
    EXPECT_EQ(std::string(b, nb), "pre B 2\n");
    std::free(a);
    std::free(b);
}

// A stream that records when text reaches it, and an input stream that notes, at each read,
// how much of the output had reached the output stream by then.
struct Zaznam {
    std::string prislo;                   // the text that reached the output
    std::vector<std::size_t> zapisy;      // the size of each write call into it
    std::vector<std::size_t> pri_citani;  // the output's size at each read of input
    std::string vstup;
    std::size_t precitane = 0;
    bool zlyhaj = false;  // every write fails
};

ssize_t zapis(void* c, const char* data, std::size_t n) {
    auto* z = static_cast<Zaznam*>(c);
    if (z->zlyhaj) return -1;
    z->prislo.append(data, n);
    z->zapisy.push_back(n);
    return static_cast<ssize_t>(n);
}

ssize_t citaj(void* c, char* data, std::size_t n) {
    auto* z = static_cast<Zaznam*>(c);
    z->pri_citani.push_back(z->prislo.size());
    if (z->precitane == z->vstup.size() || n == 0) return 0;
    data[0] = z->vstup[z->precitane++];  // a character at a time, as typed
    return 1;
}

struct Prudy {
    std::FILE* in;
    std::FILE* out;
};

Prudy otvor(Zaznam* z) {
    cookie_io_functions_t f{};
    f.read = citaj;
    f.write = zapis;
    return {fopencookie(z, "r", f), fopencookie(z, "w", f)};
}

// A solved curve, its results, a listing of 20 points and the end: text before every read.
const std::string kSedenie = "1\n0 0 0 100\n50 200 150 200\n100\n\np\n0 -50 150 100\n5\n\n\n\nk\n";

// A person at a terminal sees every prompt before the program waits for the answer: each read
// of input finds all the text printed before it already in the output stream.
TEST(Vypis, InteraktivnePredKazdymCitanimVsetko) {
    Zaznam z;
    z.vstup = kSedenie;
    const Prudy p = otvor(&z);
    EXPECT_EQ(obluk::spusti(p.in, p.out, true), 0);
    std::fclose(p.out);
    std::fclose(p.in);
    const testy::Sedenie ref = testy::spusti_sedenie(kSedenie);
    EXPECT_TRUE(z.prislo == ref.vystup) << testy::rozdiel(ref.vystup, z.prislo);
    ASSERT_GT(z.pri_citani.size(), 10u);
    // The texts before each read: the output so far must end with the prompt for it.
    EXPECT_EQ(z.pri_citani[0], std::string(testy::kUvitanie).size() + std::strlen(testy::kPonuka));
    // The pause after the results waits with the whole results block out, up to the hint.
    const std::size_t hint = ref.vystup.find(testy::kNavod);
    ASSERT_NE(hint, std::string::npos);
    EXPECT_NE(std::find(z.pri_citani.begin(), z.pri_citani.end(), hint), z.pri_citani.end())
        << "the results were not out when the pause waited";
}

// Into a pipe or a file the text goes out in whole buffers, not a prompt at a time: nothing
// reaches the stream before the program flushes, and a long session arrives in large writes.
TEST(Vypis, NeinteraktivneVCelychBlokoch) {
    Zaznam z;
    std::string vstup;
    for (int i = 0; i < 300; ++i) vstup += "1\n0 0 0 100\n50 200 150 200\n100\n\n";
    z.vstup = vstup + "k\n";
    const Prudy p = otvor(&z);
    EXPECT_EQ(obluk::spusti(p.in, p.out, false), 0);
    std::fclose(p.out);
    std::fclose(p.in);
    ASSERT_GT(z.prislo.size(), 150000u);
    EXPECT_EQ(z.pri_citani.front(), 0u) << "text went out before the program waited for input";
    ASSERT_GE(z.zapisy.size(), 2u);
    for (std::size_t i = 0; i + 1 < z.zapisy.size(); ++i) EXPECT_GE(z.zapisy[i], 4096u) << i;
    const testy::Sedenie ref = testy::spusti_sedenie(z.vstup);
    EXPECT_TRUE(z.prislo == ref.vystup) << testy::rozdiel(ref.vystup, z.prislo);
}

// A failing write shows on the stream once the program has ended (it flushes at its end).
TEST(Vypis, ChybaZapisuOstaneNaPrude) {
    Zaznam z;
    z.vstup = kSedenie;
    z.zlyhaj = true;
    const Prudy p = otvor(&z);
    EXPECT_EQ(obluk::spusti(p.in, p.out, false), 0);
    EXPECT_NE(std::ferror(p.out), 0);
    std::fclose(p.out);
    std::fclose(p.in);

    std::FILE* plny = std::fopen("/dev/full", "w");
    ASSERT_NE(plny, nullptr);
    std::FILE* in = fmemopen(const_cast<char*>(kSedenie.data()), kSedenie.size(), "r");
    EXPECT_EQ(obluk::spusti(in, plny, false), 0);
    EXPECT_NE(std::ferror(plny), 0);
    std::fclose(in);
    std::fclose(plny);
}

// --- the numbers typed ----------------------------------------------------------------------

// Reads one value with the console's reader from `text`; false when the reader refuses it.
bool precitaj(const std::string& text, double* x) {
    const std::string s = text + "\n";
    std::FILE* in = fmemopen(const_cast<char*>(s.data()), s.size(), "r");
    char* buf = nullptr;
    std::size_t velkost = 0;
    std::FILE* out = open_memstream(&buf, &velkost);
    bool prijate = true;
    {
        Konzola konzola(in, out, false);
        try {
            konzola.citaj_cisla("", {x});
        } catch (const obluk::KoniecVstupu&) {
            prijate = false;  // refused, and the input ended before a second try
        }
        konzola.vyprazdni();
    }
    std::fclose(out);
    std::fclose(in);
    std::free(buf);
    return prijate;
}

// What strtod makes of a whole token, as the reader must: the same double, to the bit, or a
// refusal of a token strtod does not read to its end or reads as inf or nan.
void ako_strtod(const std::string& token) {
    char* koniec = nullptr;
    const double ref = std::strtod(token.c_str(), &koniec);
    const bool prijaty = *koniec == '\0' && std::isfinite(ref) && !token.empty();
    double x = 12345;
    ASSERT_EQ(precitaj(token, &x), prijaty) << token;
    if (prijaty) {
        EXPECT_EQ(std::memcmp(&x, &ref, sizeof x), 0)
            << token << ": " << std::hexfloat << x << " != " << ref;
    }
}

TEST(Citanie, TokenyAkoStrtod) {
    const char* const tokeny[] = {"0",
                                  "-0",
                                  "+0",
                                  "-0.0",
                                  "5",
                                  "+5",
                                  "-5.",
                                  ".5",
                                  "-.5",
                                  "100.5",
                                  "1.2.3",
                                  "-",
                                  "+",
                                  ".",
                                  "1e5",
                                  "1E-3",
                                  "0x1p3",
                                  "inf",
                                  "nan",
                                  "1,5",
                                  "12a",
                                  "00012.5000",
                                  "999999999999999",
                                  "9999999999999999",
                                  "0.000000000000001",
                                  "1132062.238311",
                                  "-576436.705123",
                                  "123456789012345.6",
                                  "0.1",
                                  "1e400",
                                  "4503599627370497",
                                  "9007199254740993",
                                  "0.30000000000000004"};
    for (const char* t : tokeny) ako_strtod(t);
}

// Binds the console's input to `vstup` for `telo`.
template <typename F>
void so_vstupom(const std::string& vstup, F telo) {
    std::FILE* in = fmemopen(const_cast<char*>(vstup.data()), vstup.size(), "r");
    char* buf = nullptr;
    std::size_t velkost = 0;
    std::FILE* out = open_memstream(&buf, &velkost);
    {
        Konzola konzola(in, out, false);
        telo(konzola);
        konzola.vyprazdni();
    }
    std::fclose(out);
    std::fclose(in);
    std::free(buf);
}

// Keys are lower-cased and numbers separated exactly as tolower() and isspace() of the "C"
// locale do it, for every byte.
TEST(Citanie, KlavesyAMedzeryAkoCtype) {
    for (int c = 1; c < 256; ++c) {
        const std::string znak(1, static_cast<char>(c));
        so_vstupom(znak, [c](Konzola& k) { EXPECT_EQ(k.citaj_pismeno(), std::tolower(c)) << c; });
        double a = 0, b = 0;
        bool prijate = true;
        so_vstupom("5" + znak + "7\n", [&](Konzola& k) {
            try {
                k.citaj_cisla("", {&a, &b});
            } catch (const obluk::KoniecVstupu&) {
                prijate = false;
            }
        });
        EXPECT_EQ(prijate, std::isspace(c) != 0) << c;
        if (prijate) {
            EXPECT_EQ(a, 5);
            EXPECT_EQ(b, 7);
        }
    }
}

// Random decimals of up to 17 digits, in every rounding mode: strtod rounds in the current one.
TEST(Citanie, NahodneDesatinneAkoStrtod) {
    std::mt19937_64 g(semienko() + 5);
    for (int rezim : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(rezim), 0);
        for (long i = 0; i < 300 * nasobok(); ++i) {
            const int cislic = 1 + static_cast<int>(g() % 17);
            const int bodka = static_cast<int>(g() % (cislic + 1));
            std::string t = g() % 2 ? "-" : "";
            for (int j = 0; j < cislic; ++j) {
                if (j == bodka) t += '.';
                t += static_cast<char>('0' + g() % 10);
            }
            ako_strtod(t);
        }
    }
    std::fesetround(FE_TONEAREST);
}

}  // namespace
