// The survey primitives and input checks, against worked values of the program's conventions
// (63.662 gon per radian, exact comparisons).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "dialog.h"
#include "geometry/geometria.h"
#include "konzola/kontroly.h"
#include "konzola/konzola.h"
#include "podpora.h"

using namespace obluk;

namespace {

// Every test here converts with the default factor, 63.662 gon per radian.
constexpr Uhly kUhly = Uhly::predvolene();

// Bearings are given to 1e-7 gon; the tolerance is half a unit of that digit.
constexpr double kGon7 = 0.5e-7;

// One bearing from point 1 to point 2, each given as Y then X, so a step of +10 in Y alone expects
// 100 gon and a step of +10 in X alone expects 0.
struct Smernik {
    double y1, x1, y2, x2;
    double ocakavany;  // gon
};

// googletest finds this by argument-dependent lookup; without it a failed row would be shown as
// raw bytes.
void PrintTo(const Smernik& p, std::ostream* os) {
    *os << p.y1 << " " << p.x1 << " to " << p.y2 << " " << p.x2;
}

class SmernikTest : public ::testing::TestWithParam<Smernik> {};

TEST_P(SmernikTest, VsetkyKvadrantyAOsi) {
    const Smernik& p = GetParam();
    EXPECT_NEAR(smernik(kUhly, p.y1, p.x1, p.y2, p.x2), p.ocakavany, kGon7);
}

// The off-axis rows show how the factor's error spreads: 45 degrees gives pi / 4 * 63.662 =
// 50.0000179, and the other quadrants mirror it as 200 - 50.0000179 = 149.9999821, 200 +
// 50.0000179 and 400 - 50.0000179. Just beside +Y the bearing therefore drops from 100.0000358 to
// 99.9999642 as X changes sign. The last row fixes the result for two identical points at 0.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, SmernikTest,
    ::testing::Values(Smernik{0, 0, 0, 10, 0}, Smernik{0, 0, 10, 0, 100},
                      Smernik{0, 0, 0, -10, 200}, Smernik{0, 0, -10, 0, 300},
                      Smernik{0, 0, 10, 10, 50.0000179}, Smernik{0, 0, 10, -10, 149.9999821},
                      Smernik{0, 0, -10, -10, 250.0000179}, Smernik{0, 0, -10, 10, 349.9999821},
                      Smernik{0, 0, 3, 4, 40.9665676},
                      // a hair off the +Y axis: RO * pi / 2 = 100.0000358
                      Smernik{0, 0, 1000, 0.000000001, 100.0000358},
                      Smernik{0, 0, 1000, -0.000000001, 99.9999642}, Smernik{7, 7, 7, 7, 0}),
    testy::MenoZPopisu{});

// Compared with no tolerance: converting pi / 2 by the factor would give 100.0000358, so a bearing
// along an axis has to come out as the round number itself.
TEST(Smernik, OsiSuPresne) {
    EXPECT_EQ(smernik(kUhly, 0, 0, 10, 0), 100.0);
    EXPECT_EQ(smernik(kUhly, 0, 0, -10, 0), 300.0);
    EXPECT_EQ(smernik(kUhly, 0, 0, 0, -10), 200.0);
}

TEST(Rajon, PolarnyBod) {
    double y, x;
    // 100 / 63.662 rad falls short of pi / 2 by 5.62e-7 rad, which over 100 m leaves 0.0000562 m
    // in X.
    rajon(kUhly, 0, 0, 100, 100, &y, &x);
    EXPECT_NEAR(y, 100.0, 1e-6);
    EXPECT_NEAR(x, 0.0000562, 1e-7);  // not 0: 100 gon is not exactly a right angle

    // The bearing is made and used with the same factor, so its error cancels and the point 3, 4
    // returns to within 1e-9.
    rajon(kUhly, 0, 0, smernik(kUhly, 0, 0, 3, 4), 5, &y, &x);
    EXPECT_NEAR(y, 3.0, 1e-9);
    EXPECT_NEAR(x, 4.0, 1e-9);

    rajon(kUhly, 1000, 2000, 50, 100, &y, &x);
    EXPECT_NEAR(y, 1070.7107, 0.5e-4);
    EXPECT_NEAR(x, 2070.7107, 0.5e-4);

    rajon(kUhly, 0, 0, 0, -10, &y, &x);  // a negative distance goes the opposite way
    EXPECT_NEAR(x, -10.0, 1e-12);
}

TEST(Pretinanie, PriesecnikPriamok) {
    double y = 0, x = 0;
    // The two lines lean towards each other at about 45 degrees from a 100 m base, so they meet
    // near 50, 50; the missing tenth of a millimetre comes from the factor.
    ASSERT_TRUE(pretinanie(kUhly, 0, 0, 50, 100, 0, 350, &y, &x));
    EXPECT_NEAR(y, 49.99989, 0.5e-5);
    EXPECT_NEAR(x, 49.99992, 0.5e-5);

    // The first line is the X axis itself. The second, at 100 gon, is 5.62e-7 rad short of a right
    // angle, so 10 m back from its point X is 5 - 0.0000056 = 4.9999944.
    ASSERT_TRUE(pretinanie(kUhly, 0, 0, 0, 10, 5, 100, &y, &x));
    EXPECT_NEAR(y, 0.0, 1e-9);
    EXPECT_NEAR(x, 4.9999944, 0.5e-7);
}

TEST(Pretinanie, RovnakySklonNemaPriesecnik) {
    // Arbitrary markers, so that a write to the outputs on refusal would show.
    double y = 123, x = 456;
    EXPECT_FALSE(pretinanie(kUhly, 0, 0, 50, 10, 0, 50, &y, &x));
    EXPECT_EQ(y, 123);  // nothing written
    EXPECT_EQ(x, 456);
}

// A direction ends up in [0, 400), so 400 itself becomes 0. The smaller angle drops the sign and
// takes anything above 200 from 400: 250 gives 150, while 200 stays.
TEST(SmerAMinUhol, JednaKorekcia) {
    EXPECT_EQ(smer(-50), 350);
    EXPECT_EQ(smer(400), 0);
    EXPECT_EQ(smer(450), 50);
    EXPECT_EQ(smer(399.9), 399.9);
    EXPECT_EQ(min_uhol(-50), 50);
    EXPECT_EQ(min_uhol(250), 150);
    EXPECT_EQ(min_uhol(200), 200);
    EXPECT_EQ(min_uhol(10), 10);
}

TEST(Vzdialenost, Pytagoras) {
    EXPECT_EQ(vzdialenost(0, 0, 3, 4), 5);
}

// Runs a check with the console bound to a memory stream and returns what it printed.
template <typename F>
std::string vypis_kontroly(F kontrola, bool* vysledok) {
    char* buf = nullptr;
    std::size_t velkost = 0;
    // The stream allocates and grows the buffer itself; buf and velkost are only brought up to
    // date by a flush or a close.
    std::FILE* out = open_memstream(&buf, &velkost);
    {
        // The inner block ends the console's life before the stream it was given is closed.
        Konzola konzola(stdin, out, false);
        *vysledok = kontrola(konzola);
        konzola.vyprazdni();
    }
    std::fclose(out);
    std::string s(buf, velkost);
    // The buffer belongs to the caller once the stream is closed, and s already holds its own
    // copy.
    std::free(buf);
    return s;
}

// The collinearity verdict and its message as the solvers' dialogues give them.
bool kolinearne_so_spravou(Konzola& k, double yA, double xA, double yB, double xB, double yC,
                           double xC) {
    double smernikAB = 0, smernikAC = 0;
    // The check fills in both bearings, which the message then prints; a negative verdict returns
    // before any output, hence the empty text in those rows.
    if (!su_kolinearne(kUhly, yA, xA, yB, xB, yC, xC, &smernikAB, &smernikAC)) return false;
    sprava_kolinearne_body(k, smernikAB, smernikAC);
    return true;
}

bool niektore_identicke_so_spravou(Konzola& k, double yA, double xA, double yB, double xB,
                                   double yC, double xC) {
    if (!niektore_identicke(yA, xA, yB, xB, yC, xC)) return false;
    sprava_identicke_body(k);
    return true;
}

struct Kontrola {
    const char* nazov;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    bool (*funkcia)(Konzola&);
    bool ocakavany;
    // The whole output, compared character by character with its tabs and padding; empty when the
    // check must stay silent.
    const char* vypis;
};

void PrintTo(const Kontrola& p, std::ostream* os) {
    *os << p.nazov;
}

class KontrolaTest : public ::testing::TestWithParam<Kontrola> {};

TEST_P(KontrolaTest, VysledokASprava) {
    const Kontrola& k = GetParam();
    bool vysledok = false;
    const std::string s = vypis_kontroly(k.funkcia, &vysledok);
    EXPECT_EQ(vysledok, k.ocakavany) << k.nazov;
    EXPECT_EQ(s, k.vypis) << k.nazov;
}

const char kIdenticke[] = "\nERROR: Boli zadane identicke body!";

// The bearing from 0, 0 to 1, 2 is atan(0.5) * 63.662 = 29.5167 and the opposite one is 229.5167;
// both count as collinear or parallel. The rows for parallel lines ignore the console, so they
// expect no text whatever the verdict.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, KontrolaTest,
    ::testing::Values(
        Kontrola{"kolinearne na jednom smere",
                 [](Konzola& k) { return kolinearne_so_spravou(k, 0, 0, 1, 2, 2, 4); }, 1,
                 "smernikAB:   29.5167\tsmernikAC:    29.517ERROR: Zadane body su kolinearne!\n"},
        Kontrola{"kolinearne 0 a 200",
                 [](Konzola& k) { return kolinearne_so_spravou(k, 0, 0, 0, 10, 0, -10); }, 1,
                 "smernikAB:    0.0000\tsmernikAC:   200.000ERROR: Zadane body su kolinearne!\n"},
        // Regression: C on the prolongation of BA beyond A, off the axes, was missed because
        // 229.5167 - 200 rounds to another double than 29.5167.
        Kontrola{"C za A mimo osi",
                 [](Konzola& k) { return kolinearne_so_spravou(k, 0, 0, 1, 2, -1, -2); }, 1,
                 "smernikAB:   29.5167\tsmernikAC:   229.517ERROR: Zadane body su kolinearne!\n"},
        Kontrola{"nekolinearne",
                 [](Konzola& k) { return kolinearne_so_spravou(k, 0, 0, 1, 2, -1, 3); }, 0, ""},
        Kontrola{"rovnobezne 100 a 300",
                 [](Konzola&) { return rovnobeznost(kUhly, 0, 0, 10, 0, 0, 5, -10, 5); }, 1, ""},
        // Regression: exactly opposite directions off the axes.
        Kontrola{"protibezne mimo osi",
                 [](Konzola&) { return rovnobeznost(kUhly, 0, 0, 1, 2, 10, 0, 9, -2); }, 1, ""},
        Kontrola{"roznobezne",
                 [](Konzola&) { return rovnobeznost(kUhly, 0, 0, 1, 2, 10, 0, 9, -3); }, 0, ""},
        Kontrola{"2b identicke", [](Konzola& k) { return identita_2b(k, 1, 2, 1, 2); }, 1,
                 kIdenticke},
        Kontrola{"2b rozne v X", [](Konzola& k) { return identita_2b(k, 1, 2, 1, 3); }, 0, ""},
        Kontrola{"3b A = C",
                 [](Konzola& k) { return niektore_identicke_so_spravou(k, 1, 1, 5, 5, 1, 1); }, 1,
                 kIdenticke},
        Kontrola{"3b vsetky rovnake (sprava raz)",
                 [](Konzola& k) { return niektore_identicke_so_spravou(k, 1, 1, 1, 1, 1, 1); }, 1,
                 kIdenticke},
        Kontrola{"3b C = B",
                 [](Konzola& k) { return niektore_identicke_so_spravou(k, 0, 0, 5, 5, 5, 5); }, 1,
                 kIdenticke},
        Kontrola{"3b rozne",
                 [](Konzola& k) { return niektore_identicke_so_spravou(k, 0, 0, 5, 5, 5, 6); }, 0,
                 ""}),
    testy::MenoZPopisu{});

}  // namespace
