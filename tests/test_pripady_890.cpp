// The solvers of keys 8, 9 and 0, called directly with the default factor, their curve checked
// against the worked examples (to the millimetre and the third decimal of a gon) and against an
// exact circle built here with pi. The program converts with 63.662 gon per radian, so its right
// angles are 5.6e-7 rad short; near a half circle that moves S and KT by about a millimetre
// and alfa by a few tenths of a mgon, and t by metres, which is why those rows do not check t.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "dialog.h"
#include "podpora.h"
#include "riesenia/riesenia.h"

namespace {

using obluk::HlavnePrvky;
using testy::kPi;
using testy::meno_pola;
using testy::meno_testu;
using testy::Pole;
constexpr double kMm = 0.001;    // m
constexpr double kMgon = 0.001;  // gon: the examples give angles to three decimals
constexpr obluk::Uhly kUhly = obluk::Uhly::predvolene();

struct Hodnota {
    Pole pole;
    double ocakavana;
    double tolerancia;
};

Hodnota mm(Pole p, double v) {
    return {p, v, kMm};
}
Hodnota mgon(Pole p, double v) {
    return {p, v, kMgon};
}

// ---------------------------------------------------------------------------------------------
// Worked examples of the three keys.

struct Priklad {
    const char* nazov;
    const char* vstup;  // as typed for the dialogue
    int Q;
    std::vector<Hodnota> hodnoty;
};

void PrintTo(const Priklad& p, std::ostream* os) {
    *os << p.nazov;
}

class Pripady890Priklady : public ::testing::TestWithParam<Priklad> {};

// The givens of a row, written as a user types them for the dialogue (the key, the numbers in
// the order of its prompts, key 8 with the letter of its angle), handed to the key's solver.
obluk::Riesenie vyries(const std::string& vstup) {
    std::istringstream in(vstup);
    std::string klaves, slovo;
    in >> klaves;
    std::vector<double> c;
    char uhol = 'a';
    while (in >> slovo) {
        if (std::isalpha(static_cast<unsigned char>(slovo[0]))) {
            uhol = slovo[0];
        } else {
            c.push_back(std::strtod(slovo.c_str(), nullptr));
        }
    }
    const auto b = [&](std::size_t i) { return obluk::BodYX{c.at(i), c.at(i + 1)}; };
    switch (klaves.at(0)) {
        case '8': {
            obluk::Zadanie8 z{b(0), b(2), b(4)};
            z.ktory = uhol == 't' ? obluk::Zadanie8::Uhol::tau : obluk::Zadanie8::Uhol::alfa;
            z.uhol = c.at(6);
            return obluk::vyries8(kUhly, z);
        }
        case '9':
            return obluk::vyries9(kUhly, {b(0), b(2), b(4), b(6)});
        default:
            return obluk::vyries0(kUhly, {b(0), b(2), b(4), c.at(6)});
    }
}

TEST_P(Pripady890Priklady, RiesenieAkoVPriklade) {
    const Priklad& p = GetParam();
    const obluk::Riesenie riesenie = vyries(p.vstup);
    ASSERT_EQ(riesenie.verdikt, obluk::Verdikt::vyriesene);
    const HlavnePrvky& h = riesenie.obluk;
    EXPECT_EQ(h.Q, p.Q);
    for (const Hodnota& v : p.hodnoty) {
        EXPECT_NEAR(h.*v.pole, v.ocakavana, v.tolerancia) << meno_pola(v.pole);
    }
}

using H = HlavnePrvky;

// The circle touching t1 at TK [0, 0] (t1 along X) through A [29.2893, 70.7107]: S [100, 0].
const std::vector<Hodnota> kKluc8Alfa50 = {
    mm(&H::yTK, 0),      mm(&H::xTK, 0),     mm(&H::yS, 100),
    mm(&H::xS, 0),       mm(&H::r, 100),     mgon(&H::smernikSTK, 300),
    mgon(&H::alfa, 50),  mgon(&H::tau, 150), mm(&H::yKT, 29.289),
    mm(&H::xKT, 70.711), mm(&H::yK, 7.612),  mm(&H::xK, 38.268),
    mm(&H::t, 41.421),   mm(&H::yVB, 0),     mm(&H::xVB, 41.421)};

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Pripady890Priklady,
    ::testing::Values(
        Priklad{"8 alfa 100",
                "8\n0 0 0 50\n29.2893 70.7107\na\n100\n",
                1,
                {mm(&H::yS, 100), mm(&H::xS, 0), mm(&H::r, 100), mgon(&H::smernikSTK, 300),
                 mgon(&H::alfa, 100), mgon(&H::tau, 100), mm(&H::yKT, 100), mm(&H::xKT, 100),
                 mm(&H::yK, 29.289), mm(&H::xK, 70.711), mm(&H::t, 100), mm(&H::yVB, 0),
                 mm(&H::xVB, 100)}},
        Priklad{"8 alfa 50", "8\n0 0 0 50\n29.2893 70.7107\na\n50\n", 1, kKluc8Alfa50},
        Priklad{"8 tau 150 ako alfa 50", "8\n0 0 0 50\n29.2893 70.7107\nt\n150\n", 1, kKluc8Alfa50},
        Priklad{"8 bod 2 za TK", "8\n0 0 0 -50\n29.2893 70.7107\na\n50\n", 1, kKluc8Alfa50},
        Priklad{"8 A vlavo",
                "8\n0 0 0 50\n-29.2893 70.7107\na\n50\n",
                -1,
                {mm(&H::yS, -100), mm(&H::xS, 0), mgon(&H::smernikSTK, 100), mm(&H::yKT, -29.289),
                 mm(&H::xKT, 70.711), mm(&H::yVB, 0), mm(&H::xVB, 41.421)}},
        Priklad{"9 vpravo",
                "9\n0 0 29.2893 70.7107\n0 100 50 100\n",
                1,
                {mm(&H::yKT, 100), mm(&H::xKT, 100), mm(&H::yS, 100), mm(&H::xS, 0), mm(&H::r, 100),
                 mm(&H::yVB, 0), mm(&H::xVB, 100), mgon(&H::alfa, 100), mgon(&H::tau, 100),
                 mm(&H::t, 100), mm(&H::yK, 29.289), mm(&H::xK, 70.711)}},
        Priklad{"9 body 3 a 4 vymenene",
                "9\n0 0 29.2893 70.7107\n50 100 0 100\n",
                -1,
                {mm(&H::yKT, -17.157), mm(&H::xKT, 100), mm(&H::yS, -17.157), mm(&H::xS, 48.528),
                 mm(&H::r, 51.472), mgon(&H::alfa, 178.365)}},
        Priklad{"9 A vlavo",
                "9\n0 0 -29.2893 70.7107\n0 100 -50 100\n",
                -1,
                {mm(&H::yKT, -100), mm(&H::xKT, 100), mm(&H::yS, -100), mm(&H::xS, 0),
                 mgon(&H::alfa, 100)}},
        Priklad{
            "9 A 20 40",
            "9\n0 0 20 40\n0 100 50 100\n",
            1,
            {mm(&H::yKT, 136.603), mm(&H::xKT, 100), mm(&H::r, 143.301), mgon(&H::alfa, 80.458)}},
        Priklad{"0 r 100",
                "0\n0 -100 0 0\n100 100\n100\n",
                1,
                {mm(&H::yTK, 0), mm(&H::xTK, 0), mm(&H::yS, 100), mm(&H::xS, 0),
                 mgon(&H::smernikSTK, 300), mgon(&H::alfa, 100), mgon(&H::tau, 100), mm(&H::t, 100),
                 mm(&H::yVB, 0), mm(&H::xVB, 100), mm(&H::yK, 29.289), mm(&H::xK, 70.711)}},
        Priklad{"0 r 200",
                "0\n0 -100 0 0\n100 100\n200\n",
                1,
                {mm(&H::yTK, 0), mm(&H::xTK, -73.205), mm(&H::yS, 200), mm(&H::xS, -73.205),
                 mgon(&H::alfa, 66.667), mm(&H::t, 115.470), mm(&H::yVB, 0), mm(&H::xVB, 42.265)}},
        // Just above the minimum 50: nearly a half circle. t from the exact construction
        // (r tan(alfa / 2) with pi); there it moves 0.7 m per microradian of alfa, and the
        // program's alfa comes out within 0.3 mgon of it.
        Priklad{"0 r 50.001",
                "0\n0 -100 0 0\n100 100\n50.001\n",
                1,
                {mgon(&H::alfa, 199.431), {&H::t, 11180.56, 1.0}, mm(&H::r, 50.001)}},
        Priklad{"0 KT vlavo",
                "0\n0 -100 0 0\n-100 100\n100\n",
                -1,
                {mm(&H::yS, -100), mm(&H::xS, 0), mgon(&H::smernikSTK, 100), mm(&H::yK, -29.289),
                 mm(&H::xK, 70.711)}},
        Priklad{"0 KT za bodom 1",
                "0\n0 -100 0 0\n100 -150\n100\n",
                1,
                {mm(&H::yTK, 0), mm(&H::xTK, -250), mgon(&H::alfa, 100)}}),
    [](const ::testing::TestParamInfo<Priklad>& i) { return meno_testu(i.param.nazov); });

// ---------------------------------------------------------------------------------------------
// Key 9 near a half circle, against the exact circle: the raw angle at S just below 200 gon
// (right-turning) and just above (left-turning, folded back to the same alfa).

using testy::Bod;

Bod na_kruznici(Bod S, double r, double smer) {
    return {S.y + r * std::sin(smer * kPi / 200), S.x + r * std::cos(smer * kPi / 200)};
}

Bod posun(Bod P, double smer, double d) {
    return {P.y + d * std::sin(smer * kPi / 200), P.x + d * std::cos(smer * kPi / 200)};
}

struct Polkruh {
    const char* nazov;
    Bod S;
    double r;
    double smernikSTK;  // gon
    double alfa;        // gon
    int Q;
};

void PrintTo(const Polkruh& p, std::ostream* os) {
    *os << p.nazov;
}

class Pripad9Polkruh : public ::testing::TestWithParam<Polkruh> {};

TEST_P(Pripad9Polkruh, StredPolomerAUhol) {
    const Polkruh& p = GetParam();
    const Bod TK = na_kruznici(p.S, p.r, p.smernikSTK);
    const Bod KT = na_kruznici(p.S, p.r, p.smernikSTK + p.Q * p.alfa);
    const Bod K = na_kruznici(p.S, p.r, p.smernikSTK + p.Q * p.alfa / 2);
    const Bod A = na_kruznici(p.S, p.r, p.smernikSTK + p.Q * p.alfa * 0.37);
    // t2 runs on in the direction of travel at KT, at right angles to S-KT.
    const double smer_t2 = p.smernikSTK + p.Q * p.alfa + 100 * p.Q;
    const Bod bod3 = posun(KT, smer_t2, -30);
    const Bod bod4 = posun(KT, smer_t2, 40);
    const obluk::Riesenie riesenie =
        obluk::vyries9(kUhly, {{TK.y, TK.x}, {A.y, A.x}, {bod3.y, bod3.x}, {bod4.y, bod4.x}});
    ASSERT_EQ(riesenie.verdikt, obluk::Verdikt::vyriesene);
    const HlavnePrvky& h = riesenie.obluk;
    EXPECT_EQ(h.Q, p.Q);
    EXPECT_NEAR(h.alfa, p.alfa, kMgon);
    EXPECT_NEAR(h.tau, 200 - p.alfa, kMgon);
    // 2 mm: the two normals that give S are each 5.6e-7 rad off a right angle.
    const double k2mm = 2 * kMm;
    EXPECT_NEAR(h.r, p.r, k2mm);
    EXPECT_NEAR(h.yS, p.S.y, k2mm);
    EXPECT_NEAR(h.xS, p.S.x, k2mm);
    EXPECT_NEAR(h.yKT, KT.y, k2mm);
    EXPECT_NEAR(h.xKT, KT.x, k2mm);
    EXPECT_NEAR(h.yK, K.y, k2mm);
    EXPECT_NEAR(h.xK, K.x, k2mm);
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Pripad9Polkruh,
    ::testing::Values(Polkruh{"vpravo 196", {1200.5, -340.25}, 250, 37, 196, 1},
                      Polkruh{"vlavo 196", {1200.5, -340.25}, 250, 37, 196, -1},
                      Polkruh{"vpravo 199_5", {-80, 55}, 120, 310, 199.5, 1},
                      Polkruh{"vlavo 199_5", {-80, 55}, 120, 310, 199.5, -1}),
    [](const ::testing::TestParamInfo<Polkruh>& i) { return meno_testu(i.param.nazov); });

}  // namespace
