// Keys 5, 6 and 7 run as whole sessions, their solved curve checked against worked
// examples (to 1 mm and 0.1 mgon) and against the exact circle (true geometry
// with pi, computed here on its own). The program converts with 63.662 gon per radian: its
// bearings and its right angles are off by up to 0.04 mgon each, which moves the centre by up
// to 2e-6 of the radius and the angles at the centre by about 1e-6 of their size. Against the
// exact circle the rows therefore allow 1 mm (radii below 500 m) and 0.3 mgon, and more for t
// where a row says why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "dialog.h"
#include "podpora.h"

namespace {

using obluk::HlavnePrvky;
using testy::Bod;
using testy::cislo;
using testy::kPi;
using testy::na_rad;
constexpr double kMm = 0.001;     // m
constexpr double kMgon = 0.0001;  // gon: 0.1 mgon

// The exact bearing (gon, [0, 400)) from point 1 to point 2.
double presny_smernik(double y1, double x1, double y2, double x2) {
    double b = std::atan2(y2 - y1, x2 - x1) * 200 / kPi;
    return b < 0 ? b + 400 : b;
}

// The smallest difference of two directions (gon), so that 399.99999 and 0 count as close.
double rozdiel_smerov(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 400);
    return d > 200 ? 400 - d : d;
}

std::string bod(double y, double x) {
    return testy::bod({y, x});
}

// The point at bearing `smer` (gon) and distance r from S.
Bod na_kruznici(Bod S, double r, double smer) {
    return {S.y + r * std::sin(na_rad(smer)), S.x + r * std::cos(na_rad(smer))};
}

struct Krivka {
    int Q;
    double alfa, tau, r, t, smernikSTK;
    Bod S, VB, K;
};

// The curve on the shorter arc TK-KT of the circle (S, r), by true geometry: the sense from the
// growth of the bearing at S, K on the radius through the chord's midpoint, VB on the same
// radius where the tangents at TK and KT meet.
Krivka presna_krivka(Bod S, double r, Bod TK, Bod KT) {
    Krivka k{};
    k.S = S;
    k.r = r;
    k.smernikSTK = presny_smernik(S.y, S.x, TK.y, TK.x);
    const double rast = std::fmod(presny_smernik(S.y, S.x, KT.y, KT.x) - k.smernikSTK + 400, 400);
    k.Q = rast < 200 ? 1 : -1;
    k.alfa = k.Q == 1 ? rast : 400 - rast;
    k.tau = 200 - k.alfa;
    k.t = r * std::tan(na_rad(k.alfa / 2));
    const double yM = (TK.y + KT.y) / 2 - S.y;
    const double xM = (TK.x + KT.x) / 2 - S.x;
    const double m = std::hypot(yM, xM);
    k.K = {S.y + r * yM / m, S.x + r * xM / m};
    const double vb = r / std::cos(na_rad(k.alfa / 2));
    k.VB = {S.y + vb * yM / m, S.x + vb * xM / m};
    return k;
}

// The circle through three points (circumcentre by the determinant formula).
void kruznica(Bod A, Bod B, Bod C, Bod* S, double* r) {
    const double d = 2 * (A.y * (B.x - C.x) + B.y * (C.x - A.x) + C.y * (A.x - B.x));
    const double a2 = A.y * A.y + A.x * A.x, b2 = B.y * B.y + B.x * B.x, c2 = C.y * C.y + C.x * C.x;
    S->y = (a2 * (B.x - C.x) + b2 * (C.x - A.x) + c2 * (A.x - B.x)) / d;
    S->x = (a2 * (C.y - B.y) + b2 * (A.y - C.y) + c2 * (B.y - A.y)) / d;
    *r = std::hypot(A.y - S->y, A.x - S->x);
}

// Key 5's circle: centre on the perpendicular bisector of the chord, right of TK->KT for q = +1.
Krivka presna_krivka_5(Bod TK, Bod KT, double r, int q) {
    const double d = std::hypot(KT.y - TK.y, KT.x - TK.x);
    const double smer = std::atan2(KT.y - TK.y, KT.x - TK.x) + q * kPi / 2;
    const double h = std::sqrt(r * r - d * d / 4);
    const Bod S{(TK.y + KT.y) / 2 + h * std::sin(smer), (TK.x + KT.x) / 2 + h * std::cos(smer)};
    return presna_krivka(S, r, TK, KT);
}

struct Riadok {
    const char* meno;
    std::string vstup;
    Krivka ocakavana;
    double tol_m = kMm;        // coordinates, r and t
    double tol_g = 3 * kMgon;  // alfa, tau, smernikSTK
    double tol_t = -1;         // t and VB, when they need more than tol_m (< 0: tol_m)
};

// Test names in failure messages instead of a dump of the row's bytes.
void PrintTo(const Riadok& p, std::ostream* os) {
    *os << p.meno;
}

void porovnaj_krivku(const Riadok& p) {
    SCOPED_TRACE(p.meno);
    const testy::Sedenie s = testy::spusti_sedenie(p.vstup);
    ASSERT_TRUE(s.relacia.obluk);
    const HlavnePrvky& h = *s.relacia.obluk;
    const Krivka& o = p.ocakavana;
    const double tol_t = p.tol_t < 0 ? p.tol_m : p.tol_t;
    EXPECT_EQ(h.Q, o.Q);
    EXPECT_NEAR(h.alfa, o.alfa, p.tol_g);
    EXPECT_NEAR(h.tau, o.tau, p.tol_g);
    EXPECT_LE(rozdiel_smerov(h.smernikSTK, o.smernikSTK), p.tol_g);
    EXPECT_NEAR(h.r, o.r, p.tol_m);
    EXPECT_NEAR(h.t, o.t, tol_t);
    EXPECT_NEAR(h.yS, o.S.y, p.tol_m);
    EXPECT_NEAR(h.xS, o.S.x, p.tol_m);
    EXPECT_NEAR(h.yVB, o.VB.y, tol_t);
    EXPECT_NEAR(h.xVB, o.VB.x, tol_t);
    EXPECT_NEAR(h.yK, o.K.y, p.tol_m);
    EXPECT_NEAR(h.xK, o.K.x, p.tol_m);
    // A solved curve brings the results block with the line end after the last answer.
    EXPECT_NE(s.vystup.find("\nVYSLEDKY:\n"), std::string::npos);
}

// ---- key 5 -----------------------------------------------------------------------------------

std::string vstup5(Bod TK, Bod KT, double r, const std::string& odpoved) {
    return "5\n" + bod(TK.y, TK.x) + " " + bod(KT.y, KT.x) + "\n" + cislo(r) + "\n" + odpoved +
           "\n\nk\n";
}

Riadok riadok5(const char* meno, Bod TK, Bod KT, double r, int q) {
    return {meno, vstup5(TK, KT, r, q == 1 ? "p" : "l"), presna_krivka_5(TK, KT, r, q)};
}

std::vector<Riadok> riadky5() {
    std::vector<Riadok> v;
    // Worked examples: TK [0, 0], KT [100, 100], r 100.
    v.push_back({"vpravo",
                 "5\n0 0 100 100\n100\np\n\nk\n",
                 {1, 100, 100, 100, 100, 300, {100, 0}, {0, 100}, {29.289, 70.711}}});
    v.push_back({"vlavo_velke_L",
                 "5\n0 0 100 100\n100\nL\n\nk\n",
                 {-1, 100, 100, 100, 100, 200, {0, 100}, {100, 0}, {70.711, 29.289}}});
    // A hair over half the chord: alfa about 199.43 gon and t over 22 km. So close to 200 gon
    // the rounded gon-radian factor moves t (and VB) by some 3 m; 5 m is allowed there.
    Riadok tesne = riadok5("tesne_nad_polovicou_tetivy", {0, 0}, {0, 200}, 100.001, 1);
    tesne.tol_t = 5;
    v.push_back(tesne);
    const Bod TK{1000.5, 2000.25}, KT{1150.75, 2080.5};
    v.push_back(riadok5("vseobecna_poloha_vpravo", TK, KT, 300, 1));
    v.push_back(riadok5("vseobecna_poloha_vlavo", TK, KT, 300, -1));
    // Bearings from S around 0/400: TK at 380 gon, KT at 20 gon, so the difference of the
    // bearings is negative and has to be wrapped.
    const Bod S{-250.5, 120.25};
    v.push_back(
        riadok5("cez_sever_vpravo", na_kruznici(S, 200, 380), na_kruznici(S, 200, 20), 200, 1));
    v.push_back(
        riadok5("cez_sever_vlavo", na_kruznici(S, 200, 20), na_kruznici(S, 200, 380), 200, -1));
    return v;
}

class Pripad5Krivka : public ::testing::TestWithParam<Riadok> {};
TEST_P(Pripad5Krivka, AkoPresnaKruznica) {
    porovnaj_krivku(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Tabulka, Pripad5Krivka, ::testing::ValuesIn(riadky5()),
                         [](const auto& i) { return std::string(i.param.meno); });

// ---- key 7 -----------------------------------------------------------------------------------

std::string vstup7(Bod TK, Bod KT, Bod A) {
    return "7\n" + bod(TK.y, TK.x) + " " + bod(KT.y, KT.x) + "\n" + bod(A.y, A.x) + "\n\nk\n";
}

// The expected curve from the exact circle through the three typed points.
Riadok riadok7(const char* meno, Bod TK, Bod KT, Bod A) {
    Bod S{};
    double r = 0;
    kruznica(TK, KT, A, &S, &r);
    return {meno, vstup7(TK, KT, A), presna_krivka(S, r, TK, KT)};
}

std::vector<Riadok> riadky7() {
    std::vector<Riadok> v;
    // Worked examples on the circle about [100, 0] with radius 100. A is
    // typed to 0.1 mm (on the longer arc to 1 mm), which turns the circle's angles by up to
    // 0.3 mgon; the exact circle through the typed points follows in the rows after.
    const Krivka kratky{1, 100, 100, 100, 100, 300, {100, 0}, {0, 100}, {29.289, 70.711}};
    Riadok r1{"priklad_A_na_obluku", "7\n0 0 100 100\n29.2893 70.7107\n\nk\n", kratky};
    Riadok r2{"priklad_A_na_dlhsom_obluku", "7\n0 0 100 100\n65.798 -93.969\n\nk\n", kratky};
    Krivka vymenene = kratky;
    vymenene.Q = -1;
    vymenene.smernikSTK = 0;
    Riadok r3{"priklad_vymenene_TK_KT", "7\n100 100 0 0\n29.2893 70.7107\n\nk\n", vymenene};
    for (Riadok* p : {&r1, &r2, &r3}) {
        p->tol_g = 3 * kMgon;
        v.push_back(*p);
    }
    v.push_back(riadok7("presne_A_na_obluku", {0, 0}, {100, 100}, {29.2893, 70.7107}));
    v.push_back(riadok7("presne_A_na_dlhsom_obluku", {0, 0}, {100, 100}, {65.798, -93.969}));
    v.push_back(riadok7("presne_vymenene_TK_KT", {100, 100}, {0, 0}, {29.2893, 70.7107}));

    // A circle in general position, the points placed on it by their bearings from S.
    const Bod S{-742.5, 1310.25};
    const double r = 437.8;
    auto P = [&](double smer) { return na_kruznici(S, r, smer); };
    v.push_back(riadok7("vseobecna_vpravo", P(37.2), P(81.9), P(60)));
    v.push_back(riadok7("vseobecna_vlavo", P(81.9), P(37.2), P(60)));
    v.push_back(riadok7("vseobecna_A_na_dlhsom_obluku", P(37.2), P(81.9), P(250)));
    // Bearings from S around 0/400, so that their difference has to be wrapped. A lies well
    // away from TK and KT: the bisectors then cut at a wide angle (near KT they would meet
    // at a few gon and the centre would move by millimetres).
    v.push_back(riadok7("cez_sever_vpravo", P(350), P(50), P(150)));
    v.push_back(riadok7("cez_sever_vlavo", P(50), P(350), P(250)));
    // alfa 180 gon: t = 6.3 r grows by 0.14 m per mgon of alfa at this radius, so the 0.2 mgon
    // the program's alfa may stray moves t and VB by some 3 cm; 5 cm is allowed there.
    Riadok velky = riadok7("velky_uhol", P(10), P(190), P(300));
    velky.tol_t = 0.05;
    v.push_back(velky);
    return v;
}

class Pripad7Krivka : public ::testing::TestWithParam<Riadok> {};
TEST_P(Pripad7Krivka, AkoPresnaKruznica) {
    porovnaj_krivku(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Tabulka, Pripad7Krivka, ::testing::ValuesIn(riadky7()), [](const auto& i) {
    std::string m = i.param.meno;
    for (char& c : m) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return m;
});

TEST(Pripad7, PriemerDavaAlfu200AVelkuDotycnicu) {
    // TK and KT at the ends of a diameter of the circle about [0, 100] with radius 100: the
    // tangents at TK and KT are parallel, yet the case still solves the curve.
    const testy::Sedenie s = testy::spusti_sedenie("7\n0 0 0 200\n100 100\n\nk\n");
    ASSERT_TRUE(s.relacia.obluk);
    const HlavnePrvky& h = *s.relacia.obluk;
    EXPECT_EQ(std::abs(h.Q), 1);
    EXPECT_NEAR(h.alfa, 200, 1e-3);
    EXPECT_LE(h.alfa, 200);
    EXPECT_NEAR(h.tau, 0, 1e-3);
    EXPECT_GT(h.t, 1e6);
    EXPECT_NEAR(h.r, 100, kMm);
    EXPECT_NEAR(h.yS, 0, kMm);
    EXPECT_NEAR(h.xS, 100, kMm);
    EXPECT_NE(s.vystup.find("\nVYSLEDKY:\n"), std::string::npos);
}

TEST(Pripad7, PresnePolkruhJeLavotocivy) {
    // Guards the boundary of the sense of the turn: a growth of exactly 200 gon counts as
    // left-turning and alfa stays 200. TK [48, 64] and KT [-48, -64] are the ends of a diameter
    // of the circle about [0, 0] with radius 80, and A [-48, 64] lies on it straight -Y of TK.
    // The arithmetic is exact here: the bisector of TK-A has bearing 0 (slope 0), the chord
    // offsets are powers of two, so S comes out exactly [0, 0]; the bearings from S to TK and
    // to KT share one reduced angle, and (200 + e) - e rounds to exactly 200.
    const testy::Sedenie s = testy::spusti_sedenie("7\n48 64 -48 -64\n-48 64\n\nk\n");
    ASSERT_TRUE(s.relacia.obluk);
    const HlavnePrvky& h = *s.relacia.obluk;
    EXPECT_EQ(h.Q, -1);
    EXPECT_EQ(h.alfa, 200);
    EXPECT_EQ(h.tau, 0);
    EXPECT_EQ(h.yS, 0);
    EXPECT_EQ(h.xS, 0);
    EXPECT_EQ(h.r, 80);
    EXPECT_NEAR(h.smernikSTK, 40.9665676, 1e-7);  // the bearing of [3, 4] from the origin
    // tan(200 gon / 127.324) = tan(100 / 63.662) = 1780435.68, so t = 80 * that, to 1 m.
    EXPECT_NEAR(h.t, 80 * 1780435.68, 1.0);
    // Turning left, K lies a right angle back from TK: [-64, 48] (right-turning would give
    // [64, -48]).
    EXPECT_NEAR(h.yK, -64, kMm);
    EXPECT_NEAR(h.xK, 48, kMm);
    EXPECT_NE(s.vystup.find("uhol alfa: 200.0000g"), std::string::npos) << s.vystup;
}

// ---- key 6 -----------------------------------------------------------------------------------

struct Riadok6 {
    const char* meno;
    Bod A, B, C;
};

void PrintTo(const Riadok6& p, std::ostream* os) {
    *os << p.meno;
}

class Pripad6Kruznica : public ::testing::TestWithParam<Riadok6> {};

TEST_P(Pripad6Kruznica, StredAPolomer) {
    const Riadok6& p = GetParam();
    Bod S{};
    double r = 0;
    kruznica(p.A, p.B, p.C, &S, &r);
    const testy::Sedenie s = testy::spusti_sedenie(
        "6\n" + bod(p.A.y, p.A.x) + " " + bod(p.B.y, p.B.x) + " " + bod(p.C.y, p.C.x) + "\n\nk\n");
    // Key 6 solves no complete curve: its result is the printed line alone.
    const std::vector<double> v = testy::cisla_za(s.vystup, "\nVysledky:\n\tr:", 3);
    ASSERT_EQ(v.size(), 3u) << s.vystup;
    EXPECT_NEAR(v[0], r, kMm);
    EXPECT_NEAR(v[1], S.y, kMm);
    EXPECT_NEAR(v[2], S.x, kMm);
    EXPECT_FALSE(s.relacia.obluk);
    EXPECT_EQ(s.vystup.find("VYSLEDKY"), std::string::npos);
}

const Bod kS6{-512345.678, -1234567.891};  // S-JTSK coordinates are large and negative

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Pripad6Kruznica,
    ::testing::Values(Riadok6{"priklad", {0, 0}, {100, 100}, {200, 0}},
                      Riadok6{"priklad_poradie_CAB", {200, 0}, {0, 0}, {100, 100}},
                      // chord AB along the X axis: the first bisector has bearing 100 gon
                      Riadok6{"tetiva_AB_pozdlz_osi_X", {10, 0}, {10, 100}, {60, 30}},
                      // chord AB along the Y axis: the first bisector has bearing 200 gon
                      Riadok6{"tetiva_AB_pozdlz_osi_Y", {0, 10}, {100, 10}, {30, 60}},
                      Riadok6{"suradnice_sjtsk", na_kruznici(kS6, 250, 10),
                              na_kruznici(kS6, 250, 70), na_kruznici(kS6, 250, 140)}),
    [](const auto& i) { return std::string(i.param.meno); });

}  // namespace
