// Keys 1 to 4: whole sessions against worked examples (to the tolerance of each, with the
// results block they print), and the solvers called directly against an exact circle built
// here with true geometry (pi, not the program's 63.662).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "dialog.h"
#include "podpora.h"
#include "riesenia/riesenia.h"

namespace {

using obluk::HlavnePrvky;
using testy::bod;
using testy::Bod;
using testy::kPi;
using testy::vzdialenost_bodov;
constexpr double kMm = 0.001;     // m
constexpr double kMgon = 0.0001;  // gon: 0.1 mgon
constexpr double kNic = NAN;      // a value the row does not check
// The solvers called directly convert with the default factor, as a session without options.
constexpr obluk::Uhly kUhly = obluk::Uhly::predvolene();

obluk::BodYX bod_yx(Bod b) {
    return {b.y, b.x};
}

// ---- worked examples --------------------------------------------------------------------------

struct Priklad {
    const char* meno;
    std::string vstup;
    int Q;
    double alfa, tau, r, t;
    Bod VB, TK, KT, S, K;
    double tol_m;                    // coordinates, r and t
    double smernikSTK = kNic;        // gon, when the example states it
    const char* odchylka = nullptr;  // key 2: the line with the accepted deviation of TK
};

void PrintTo(const Priklad& p, std::ostream* os) {
    *os << p.meno;
}

void porovnaj(double skutocna, double ocakavana, double tol, const char* co) {
    if (std::isnan(ocakavana)) return;
    EXPECT_NEAR(skutocna, ocakavana, tol) << co;
}

class Pripady234Priklady : public ::testing::TestWithParam<Priklad> {};

TEST_P(Pripady234Priklady, AkoVPriklade) {
    const Priklad& p = GetParam();
    const testy::Sedenie s = testy::spusti_sedenie(p.vstup);
    ASSERT_TRUE(s.relacia.obluk);
    const HlavnePrvky& h = *s.relacia.obluk;
    EXPECT_EQ(h.Q, p.Q);
    porovnaj(h.alfa, p.alfa, kMgon, "alfa");
    porovnaj(h.tau, p.tau, kMgon, "tau");
    porovnaj(h.smernikSTK, p.smernikSTK, kMgon, "smernikSTK");
    porovnaj(h.r, p.r, p.tol_m, "r");
    porovnaj(h.t, p.t, p.tol_m, "t");
    const struct {
        const char* meno;
        double y, x;
        Bod o;
    } body[] = {{"VB", h.yVB, h.xVB, p.VB},
                {"TK", h.yTK, h.xTK, p.TK},
                {"KT", h.yKT, h.xKT, p.KT},
                {"S", h.yS, h.xS, p.S},
                {"K", h.yK, h.xK, p.K}};
    for (const auto& b : body) {
        porovnaj(b.y, b.o.y, p.tol_m, b.meno);
        porovnaj(b.x, b.o.x, p.tol_m, b.meno);
    }
    EXPECT_NE(s.vystup.find("\nVYSLEDKY:\n"), std::string::npos);
    if (p.odchylka != nullptr) {
        EXPECT_NE(s.vystup.find(p.odchylka), std::string::npos);
    }
}

// K of the example with TK [0.005, 20]: from S [80.005, 20] at bearing 350 by r = 80.
const double kPol = 80 / std::sqrt(2.0);
// The example with bends of 150 and 100 gon: r = 100 (sqrt 2 - 1), S [r, 0] right of t1 at TK
// [0, 0]; K from S at bearing 300 + 250 / 2 = 25 gon (pi / 8); KT at the foot from S on t3
// (Y = X + 100).
const double kR3 = 100 * (std::sqrt(2.0) - 1);

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Pripady234Priklady,
    ::testing::Values(
        Priklad{"k2_vpravo",
                "2\n0 0 0 50\n50 100 100 100\n0 0\n\nk\n",
                1,
                100,
                100,
                100,
                100,
                {0, 100},
                {0, 0},
                {100, 100},
                {100, 0},
                {29.289, 70.711},
                kMm,
                300,
                "\n( odchylkaTK:  0.0cm )\nVYSLEDKY:"},
        Priklad{"k2_tk_pol_cm_od_t1",
                "2\n0 0 0 50\n50 100 100 100\n0.005 20\n\nk\n",
                1,
                100,
                100,
                80,
                80,
                {0, 100},
                {0.005, 20},
                {80, 100},
                {80.005, 20},
                {80.005 - kPol, 20 + kPol},
                kMm,
                300,
                "\n( odchylkaTK:  0.5cm )\nVYSLEDKY:"},
        Priklad{"k2_vlavo",
                "2\n0 0 0 50\n-50 100 -100 100\n0 0\n\nk\n",
                -1,
                100,
                100,
                100,
                100,
                {0, 100},
                {0, 0},
                {-100, 100},
                {-100, 0},
                {-29.289, 70.711},
                kMm,
                100,
                "\n( odchylkaTK:  0.0cm )\nVYSLEDKY:"},
        // TK square off t1 from a vertex that comes out exactly [0, 100] (t2 typed through it):
        // the angle at TK is exactly 100 gon, which still counts as before VB.
        Priklad{"k2_tk_kolmo_pri_VB",
                "2\n0 0 0 50\n-50 50 0 100\n0.005 100\n\nk\n",
                1,
                50,
                150,
                kNic,
                0.005,
                {0, 100},
                {0.005, 100},
                {kNic, kNic},
                {kNic, kNic},
                {kNic, kNic},
                kMm,
                kNic,
                "\n( odchylkaTK:  0.5cm )\nVYSLEDKY:"},
        Priklad{"k3_vpravo",
                "3\n0 0 0 50\n10 110 20 120\n110 190 120 180\n\nk\n",
                1,
                150,
                50,
                100,
                241.421,
                {0, 300},
                {0, 58.579},
                {170.711, 129.289},
                {100, 58.579},
                {61.732, 150.967},
                kMm},
        Priklad{"k3_vlavo",
                "3\n0 0 0 50\n-10 110 -20 120\n-110 190 -120 180\n\nk\n",
                -1,
                150,
                50,
                100,
                241.421,
                {0, 300},
                {0, 58.579},
                {-170.711, 129.289},
                {-100, 58.579},
                {-61.732, 150.967},
                kMm},
        // The bends add up to more than 200 gon: tau negative, VB behind TK on t1.
        Priklad{"k3_ohyby_150_a_100",
                "3\n0 0 0 50\n10 90 20 80\n90 -10 80 -20\n\nk\n",
                1,
                250,
                -50,
                41.421,
                100,
                {0, -100},
                {0, 0},
                {kR3 + kR3 / std::sqrt(2.0), -kR3 / std::sqrt(2.0)},
                {kR3, 0},
                {kR3 * (1 + std::sin(kPi / 8)), kR3* std::cos(kPi / 8)},
                kMm},
        Priklad{"k4_vpravo",
                "4\n0 0 0 50\n50 100 100 100\n20 60\n\nk\n",
                1,
                100,
                100,
                100,
                100,
                {0, 100},
                {0, 0},
                {100, 100},
                {100, 0},
                {29.289, 70.711},
                2 * kMm,
                300},
        Priklad{"k4_vlavo",
                "4\n0 0 0 50\n-50 100 -100 100\n-20 60\n\nk\n",
                -1,
                100,
                100,
                100,
                100,
                {0, 100},
                {0, 0},
                {-100, 100},
                {-100, 0},
                {-29.289, 70.711},
                2 * kMm}),
    [](const auto& i) { return std::string(i.param.meno); });

// Tangents that differ in bearing by the smallest amount are not parallel to the exact test.
TEST(Pripad2, SkoroRovnobezneDotycnicePrejdu) {
    const testy::Sedenie s = testy::spusti_sedenie("2\n0 0 0 100\n0 200 0.001 300\n0 0\n\nk\n");
    ASSERT_TRUE(s.relacia.obluk);
    EXPECT_EQ(s.vystup.find("ERROR"), std::string::npos);
}

// ---- key 1 against the exact circle ------------------------------------------------------------

// Tangents that touch a known circle: t1 with the bearing b1 (gon) through VB, t2 turned by
// alfa in the sense q; the typed points lie 300 and 150 m before VB on t1 and 150 and 300 m
// beyond it on t2.
struct PresnostDotycnic {
    const char* meno;
    Bod VB;
    double b1, alfa;
    int q;
    double r;
    double tol;  // m: the converted right angles and bearings move VB, TK and KT by up to 1 cm
};

void PrintTo(const PresnostDotycnic& p, std::ostream* os) {
    *os << p.meno;
}

class Pripad1Presnost : public ::testing::TestWithParam<PresnostDotycnic> {};

TEST_P(Pripad1Presnost, ObeDotycniceAPolomer) {
    const PresnostDotycnic& p = GetParam();
    const auto smerom = [](Bod P, double gon, double d) {
        return Bod{P.y + d * std::sin(gon * kPi / 200), P.x + d * std::cos(gon * kPi / 200)};
    };
    const double b2 = p.b1 + p.q * p.alfa;
    const double t = p.r * std::tan(p.alfa * kPi / 400);
    const Bod TK = smerom(p.VB, p.b1, -t);
    const Bod KT = smerom(p.VB, b2, t);
    const Bod S = smerom(TK, p.b1 + p.q * 100, p.r);
    const Bod K = smerom(S, p.b1 - p.q * 100 + p.q * p.alfa / 2, p.r);
    const obluk::Riesenie riesenie =
        obluk::vyries1(kUhly, {bod_yx(smerom(p.VB, p.b1, -300)), bod_yx(smerom(p.VB, p.b1, -150)),
                               bod_yx(smerom(p.VB, b2, 150)), bod_yx(smerom(p.VB, b2, 300)), p.r});
    ASSERT_EQ(riesenie.verdikt, obluk::Verdikt::vyriesene);
    const HlavnePrvky& h = riesenie.obluk;
    EXPECT_EQ(h.Q, p.q);
    EXPECT_NEAR(h.alfa, p.alfa, kMgon);
    EXPECT_NEAR(h.tau, 200 - p.alfa, kMgon);
    EXPECT_NEAR(h.t, t, p.tol);
    const struct {
        const char* meno;
        Bod skutocny, presny;
    } body[] = {{"VB", {h.yVB, h.xVB}, p.VB},
                {"TK", {h.yTK, h.xTK}, TK},
                {"KT", {h.yKT, h.xKT}, KT},
                {"S", {h.yS, h.xS}, S},
                {"K", {h.yK, h.xK}, K}};
    for (const auto& b : body) EXPECT_LE(vzdialenost_bodov(b.skutocny, b.presny), p.tol) << b.meno;
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Pripad1Presnost,
    ::testing::Values(
        PresnostDotycnic{"vpravo", {1000, 2000}, 30, 40, 1, 300, 0.01},
        PresnostDotycnic{"vlavo", {1000, 2000}, 130, 70, -1, 800, 0.01},
        PresnostDotycnic{"vpravo_sjtsk", {-450321.123, -1270654.321}, 260, 25, 1, 1200, 0.01},
        PresnostDotycnic{"vlavo_sjtsk", {-450321.123, -1270654.321}, 370, 85, -1, 450, 0.01}),
    [](const auto& i) { return std::string(i.param.meno); });

// ---- key 3 against the exact circle ------------------------------------------------------------

// Three lines that touch a known circle: centre C, bends a1 and a2 (gon) at VB1 and VB2 that lie
// `d` apart on t2, t1 with the bearing b1. The typed points of t2 and t3 lie 250 and 500 m
// beyond their vertex, those of t1 500 and 400 m before VB1.
struct TriPriamky {
    obluk::Zadanie3 zadanie;
    Bod C;
    double R;
};

TriPriamky tri_priamky(double b1, double a1, double a2, int q, double d) {
    const auto rad = [](double gon) { return gon * kPi / 200; };
    const double h1 = std::tan(rad(a1) / 2), h2 = std::tan(rad(a2) / 2);
    TriPriamky p;
    p.C = {5000.5, 3000.25};
    p.R = d / (h1 + h2);
    const double b[3] = {b1, b1 + q * a1, b1 + q * (a1 + a2)};
    Bod u[3];
    for (int i = 0; i < 3; ++i) u[i] = {std::sin(rad(b[i])), std::cos(rad(b[i]))};
    // t2 touches where the radius at right angles to it (to the left for q = +1) meets it.
    const Bod T2{p.C.y + p.R * std::sin(rad(b[1] - q * 100)),
                 p.C.x + p.R * std::cos(rad(b[1] - q * 100))};
    const Bod VB1{T2.y - p.R * h1 * u[1].y, T2.x - p.R * h1 * u[1].x};
    const Bod VB2{T2.y + p.R * h2 * u[1].y, T2.x + p.R * h2 * u[1].x};
    const auto po = [](Bod P, Bod smer, double s) {
        return Bod{P.y + s * smer.y, P.x + s * smer.x};
    };
    p.zadanie = {bod_yx(po(VB1, u[0], -500)), bod_yx(po(VB1, u[0], -400)),
                 bod_yx(po(VB1, u[1], 250)),  bod_yx(po(VB1, u[1], 500)),
                 bod_yx(po(VB2, u[2], 250)),  bod_yx(po(VB2, u[2], 500))};
    return p;
}

struct PresnostTri {
    const char* meno;
    double b1, ohyb;
    int q;
    double tol_r, tol_S;  // m
};

void PrintTo(const PresnostTri& p, std::ostream* os) {
    *os << p.meno;
}

class Pripad3Presnost : public ::testing::TestWithParam<PresnostTri> {};

TEST_P(Pripad3Presnost, PolomerAStredAkoPresnaKruznica) {
    const PresnostTri& p = GetParam();
    const TriPriamky k = tri_priamky(p.b1, p.ohyb, p.ohyb, p.q, 1000);
    const obluk::Riesenie riesenie = obluk::vyries3(kUhly, k.zadanie);
    ASSERT_EQ(riesenie.verdikt, obluk::Verdikt::vyriesene);
    const HlavnePrvky& h = riesenie.obluk;
    EXPECT_EQ(h.Q, p.q);
    EXPECT_NEAR(h.alfa, 2 * p.ohyb, 3 * kMgon);
    EXPECT_NEAR(h.r, k.R, p.tol_r);
    EXPECT_LE(vzdialenost_bodov({h.yS, h.xS}, k.C), p.tol_S);
}

// With the sine of the small angle at S taken through 200 gon the radius misses by 18 cm at
// bends of 5 and 5 gon (R 12.7 km) and by 1.2 cm at 20 and 20 gon (R 3.2 km). All bearings are
// below 100 gon, where the program's bearings carry no error of the rounded gon-radian factor.
// Turning left, S is laid off from VB2 at a bearing near 300 gon, which 63.662 turns by 1.7e-6
// rad: 2 cm at 12.7 km, 5 mm at 3.2 km, whatever the radius formula.
INSTANTIATE_TEST_SUITE_P(Tabulka, Pripad3Presnost,
                         ::testing::Values(PresnostTri{"ohyby_5_vpravo", 30, 5, 1, 0.01, 0.01},
                                           PresnostTri{"ohyby_5_vlavo", 70, 5, -1, 0.01, 0.02},
                                           PresnostTri{"ohyby_20_vpravo", 20, 20, 1, 0.002, 0.002},
                                           PresnostTri{"ohyby_20_vlavo", 80, 20, -1, 0.002, 0.005}),
                         [](const auto& i) { return std::string(i.param.meno); });

// ---- key 4 against the exact circle ------------------------------------------------------------

// The tangents of the worked example (t1 along +X, t2 along +Y or -Y) touch the circle of
// radius 100 about [100 q, 0]. A lies on it, turned from K by a share of the arc (the arc is
// 100 gon, so a tenth of it around K is 0.05 either way); share -0.5 is TK itself, on t1.
struct PresnostA {
    const char* meno;
    int q;
    double podiel;
};

void PrintTo(const PresnostA& p, std::ostream* os) {
    *os << p.meno;
}

class Pripad4Presnost : public ::testing::TestWithParam<PresnostA> {};

TEST_P(Pripad4Presnost, KruznicaCezA) {
    const PresnostA& p = GetParam();
    const Bod S{100.0 * p.q, 0};
    // K lies from S towards the vertex [0, 100]; turning the radius by +d moves A towards KT
    // for q = +1 (clockwise) and towards TK for q = -1.
    const double smerK = std::atan2(-S.y, 100 - S.x);
    const double smerA = smerK + p.q * p.podiel * kPi / 2;
    const Bod A{S.y + 100 * std::sin(smerA), S.x + 100 * std::cos(smerA)};
    const Bod K{S.y + 100 * std::sin(smerK), S.x + 100 * std::cos(smerK)};
    const obluk::Riesenie riesenie = obluk::vyries4(
        kUhly, {{{0, 0}, {0, 50}, {50.0 * p.q, 100}, {100.0 * p.q, 100}}, bod_yx(A)});
    ASSERT_EQ(riesenie.verdikt, obluk::Verdikt::vyriesene);
    const HlavnePrvky& h = riesenie.obluk;
    EXPECT_EQ(h.Q, p.q);
    EXPECT_NEAR(h.r, 100, 1.5 * kMm);
    EXPECT_LE(vzdialenost_bodov({h.yS, h.xS}, S), 1.5 * kMm);
    EXPECT_LE(vzdialenost_bodov({h.yK, h.xK}, K), 1.5 * kMm);
}

// The sine rule in the triangle VB, A, S gives r = 0 for A at K and misses by centimetres to
// metres on the tenth of the arc around it.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, Pripad4Presnost,
    ::testing::Values(
        PresnostA{"vpravo_v_K", 1, 0}, PresnostA{"vpravo_blizko_K", 1, 1e-6},
        PresnostA{"vpravo_1_percento", 1, 0.01}, PresnostA{"vpravo_minus_2_5_percenta", 1, -0.025},
        PresnostA{"vpravo_5_percent", 1, 0.05}, PresnostA{"vpravo_minus_5_percent", 1, -0.05},
        PresnostA{"vpravo_v_TK", 1, -0.5}, PresnostA{"vlavo_v_K", -1, 0},
        PresnostA{"vlavo_blizko_K", -1, -1e-6}, PresnostA{"vlavo_2_5_percenta", -1, 0.025},
        PresnostA{"vlavo_minus_5_percent", -1, -0.05}, PresnostA{"vlavo_5_percent", -1, 0.05}),
    [](const auto& i) { return std::string(i.param.meno); });

}  // namespace
