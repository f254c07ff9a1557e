// Key o's curve, the circular arc between two clothoids, against the same curve built forward
// in arbitrary precision (tests/presne/prechodnice.py): every element of the results block, the
// main points and the stake-out points, for a symmetric right turn, an asymmetric left turn at
// S-JTSK magnitudes, one side without a transition, transitions that meet with no arc and
// L = 500 m on r = 500 m, where the handbooks' two terms are 14 cm off. Then the refusals, and
// key o with no transitions against key 1.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "dialog.h"
#include "riesenia/riesenia.h"
#include "route/riadky.h"
#include "route/vytycenie.h"
#include "trasa/trasa.h"

namespace {

// Before rounding: coordinates and lengths within a micrometre, angles within 0.1 microgon, far
// inside the 0.05 mm and 0.05 mgon that every printed digit needs.
constexpr double kTolM = 1e-6;
constexpr double kTolGon = 1e-7;

struct YX {
    double y, x;
};

struct Prvky {
    double alfa, tau, A1, A2, fi1, fi2, dR1, dR2, Xs1, Xs2, x1, y1, x2, y2, T1, T2, uhol_oblka,
        dlzka_oblka, dlzka;
    YX VB, ZP, PO, K, OP, KP, S;
};

struct Bod {
    double s, y, x, smernik;
};

struct Pripad {
    const char* meno;
    int Q;
    YX b1, b2, b3, b4;
    double r, L1, L2;
    Prvky p;
    YX A, B;
    double krok;
    std::vector<Bod> body;
};

void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.meno;
}

const Pripad kPripady[] = {
#include "presne/prechodnice.inc"
};

obluk::ZadanieO zadanie(const Pripad& p) {
    obluk::ZadanieO z;
    z.b1 = {p.b1.y, p.b1.x};
    z.b2 = {p.b2.y, p.b2.x};
    z.b3 = {p.b3.y, p.b3.x};
    z.b4 = {p.b4.y, p.b4.x};
    z.r = p.r;
    z.L1 = p.L1;
    z.L2 = p.L2;
    return z;
}

void ako(double y, double x, YX o, const char* co) {
    EXPECT_NEAR(y, o.y, kTolM) << co;
    EXPECT_NEAR(x, o.x, kTolM) << co;
}

class Prechodnice : public ::testing::TestWithParam<Pripad> {};

TEST_P(Prechodnice, PrvkyAHlavneBodyAkoPresnaKrivka) {
    const Pripad& c = GetParam();
    const obluk::RieseniePrechodnic r = obluk::vyriesO(obluk::Uhly::presne(), zadanie(c));
    ASSERT_EQ(r.verdikt, obluk::Verdikt::vyriesene) << obluk::nazov(r.verdikt);
    const obluk::Prechodnice& k = r.krivka;
    const Prvky& e = c.p;
    EXPECT_EQ(k.Q, c.Q);
    EXPECT_NEAR(k.alfa, e.alfa, kTolGon);
    EXPECT_NEAR(k.tau, e.tau, kTolGon);
    EXPECT_NEAR(k.fi1, e.fi1, kTolGon);
    EXPECT_NEAR(k.fi2, e.fi2, kTolGon);
    EXPECT_NEAR(k.uhol_oblka, e.uhol_oblka, kTolGon);
    const double dlzky[][2] = {{k.A1, e.A1},
                               {k.A2, e.A2},
                               {k.dR1, e.dR1},
                               {k.dR2, e.dR2},
                               {k.Xs1, e.Xs1},
                               {k.Xs2, e.Xs2},
                               {k.x1, e.x1},
                               {k.y1, e.y1},
                               {k.x2, e.x2},
                               {k.y2, e.y2},
                               {k.T1, e.T1},
                               {k.T2, e.T2},
                               {k.dlzka_oblka, e.dlzka_oblka},
                               {k.dlzka, e.dlzka}};
    for (const auto& d : dlzky) EXPECT_NEAR(d[0], d[1], kTolM);
    ako(k.yVB, k.xVB, e.VB, "VB");
    ako(k.yZP, k.xZP, e.ZP, "ZP");
    ako(k.yPO, k.xPO, e.PO, "PO");
    ako(k.yK, k.xK, e.K, "K");
    ako(k.yOP, k.xOP, e.OP, "OP");
    ako(k.yKP, k.xKP, e.KP, "KP");
    ako(k.yS, k.xS, e.S, "S");
}

// The route laid out from A to B: every stake-out point where the exact curve has it, with the
// tangent's bearing there.
TEST_P(Prechodnice, PodrobneBodyNaPresnejTrase) {
    const Pripad& c = GetParam();
    const obluk::Uhly u = obluk::Uhly::presne();
    const obluk::RieseniePrechodnic r = obluk::vyriesO(u, zadanie(c));
    ASSERT_EQ(r.verdikt, obluk::Verdikt::vyriesene);
    const obluk::Trasa t = obluk::Trasa::prechodnice(u, r.krivka, c.A.y, c.A.x, c.B.y, c.B.x);
    const obluk::Vytycenie v = obluk::vytycenie(u, t, c.krok);
    ASSERT_EQ(v.body.size(), c.body.size());
    for (std::size_t i = 0; i < c.body.size(); ++i) {
        SCOPED_TRACE(c.body[i].s);
        EXPECT_NEAR(v.body[i].stanicenie, c.body[i].s, 1e-9);
        ako(v.body[i].y, v.body[i].x, {c.body[i].y, c.body[i].x}, "point");
        const double smernik = t.bod(c.body[i].s).bod.smernik;
        EXPECT_NEAR(std::remainder(smernik - c.body[i].smernik, 400), 0, kTolGon);
    }
    const char* mena[] = {"A", "ZP", "PO", "K", "OP", "KP", "B"};
    ASSERT_EQ(v.hlavne.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_STREQ(v.hlavne[i].nazov, mena[i]);
}

INSTANTIATE_TEST_SUITE_P(Krivky, Prechodnice, ::testing::ValuesIn(kPripady),
                         [](const ::testing::TestParamInfo<Pripad>& i) { return i.param.meno; });

// With no transitions the curve is key 1's, with the same exact angles.
TEST(PrechodniceBez, AkoKlaves1) {
    const obluk::Uhly u = obluk::Uhly::presne();
    obluk::ZadanieO z;
    z.b1 = {0, 0}, z.b2 = {0, 50}, z.b3 = {50, 100}, z.b4 = {100, 100};
    z.r = 100;
    obluk::Zadanie1 z1;
    static_cast<obluk::Dotycnice&>(z1) = z;
    z1.r = 100;
    const obluk::RieseniePrechodnic o = obluk::vyriesO(u, z);
    const obluk::Riesenie k = obluk::vyries1(u, z1);
    ASSERT_EQ(o.verdikt, obluk::Verdikt::vyriesene);
    ASSERT_EQ(k.verdikt, obluk::Verdikt::vyriesene);
    EXPECT_NEAR(o.krivka.yZP, k.obluk.yTK, 1e-9);
    EXPECT_NEAR(o.krivka.xZP, k.obluk.xTK, 1e-9);
    EXPECT_NEAR(o.krivka.yKP, k.obluk.yKT, 1e-9);
    EXPECT_NEAR(o.krivka.xKP, k.obluk.xKT, 1e-9);
    EXPECT_NEAR(o.krivka.yK, k.obluk.yK, 1e-9);
    EXPECT_NEAR(o.krivka.xK, k.obluk.xK, 1e-9);
    EXPECT_NEAR(o.krivka.yS, k.obluk.yS, 1e-9);
    EXPECT_NEAR(o.krivka.T1, k.obluk.t, 1e-9);
    EXPECT_NEAR(o.krivka.dlzka_oblka, 100 * std::acos(-1.0) / 2, 1e-9);
}

struct Odmietnutie {
    const char* meno;
    double r, L1, L2;
    obluk::Verdikt verdikt;
    const char* sprava;
};

void PrintTo(const Odmietnutie& o, std::ostream* os) {
    *os << o.meno;
}

class PrechodniceOdmietnute : public ::testing::TestWithParam<Odmietnutie> {};

// Each refusal by the solver, and its line in the dialogue of key o; a deflection of 100 gon
// takes transitions of r pi / 2 m in all, and no more.
TEST_P(PrechodniceOdmietnute, SpravaAPonuka) {
    const Odmietnutie& o = GetParam();
    obluk::ZadanieO z;
    z.b1 = {0, 0}, z.b2 = {0, 50}, z.b3 = {50, 100}, z.b4 = {100, 100};
    z.r = o.r, z.L1 = o.L1, z.L2 = o.L2;
    EXPECT_EQ(obluk::vyriesO(obluk::Uhly::presne(), z).verdikt, o.verdikt);
    obluk::Relacia relacia;
    relacia.prechodnice = true;
    relacia.presne = true;
    char vstup[256];
    std::snprintf(vstup, sizeof vstup, "o\n0 0 0 50\n50 100 100 100\n%.17g\n%.17g %.17g\nk\n", o.r,
                  o.L1, o.L2);
    const testy::Sedenie s = testy::spusti_so_stavom(vstup, relacia);
    EXPECT_NE(s.vystup.find(o.sprava), std::string::npos) << s.vystup;
    EXPECT_EQ(s.vystup.find("VYSLEDKY"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, PrechodniceOdmietnute,
    ::testing::Values(Odmietnutie{"nulovy_polomer", 0, 10, 10, obluk::Verdikt::nekladny_polomer,
                                  "\nERROR: Polomer musi byt kladny!\n"},
                      Odmietnutie{"zaporny_polomer", -5, 10, 10, obluk::Verdikt::nekladny_polomer,
                                  "\nERROR: Polomer musi byt kladny!\n"},
                      Odmietnutie{"zaporna_L2", 100, 10, -1, obluk::Verdikt::zaporna_prechodnica,
                                  "\nERROR: Dlzka prechodnice nesmie byt zaporna!\n"},
                      Odmietnutie{"prilis_dlhe", 100, 200, 200, obluk::Verdikt::dlhe_prechodnice,
                                  "\nERROR: Prechodnice su pre tento uhol prilis dlhe!\n"}),
    [](const ::testing::TestParamInfo<Odmietnutie>& i) { return i.param.meno; });

// Transitions that take the whole deflection exactly (fi1 + fi2 = (L1 + L2) / (2 r) = pi / 2 on
// 100 gon) meet with no arc between them: PO = K = OP.
TEST(PrechodniceBezOblka, PoKOpJedenBod) {
    obluk::ZadanieO z;
    z.b1 = {0, 0}, z.b2 = {0, 50}, z.b3 = {50, 100}, z.b4 = {100, 100};
    z.r = 100;
    z.L1 = z.L2 = 100 * std::acos(-1.0) / 2;
    const obluk::RieseniePrechodnic r = obluk::vyriesO(obluk::Uhly::presne(), z);
    ASSERT_EQ(r.verdikt, obluk::Verdikt::vyriesene);
    EXPECT_NEAR(r.krivka.dlzka_oblka, 0, 1e-9);
    EXPECT_NEAR(r.krivka.yPO, r.krivka.yOP, 1e-9);
    EXPECT_NEAR(r.krivka.xPO, r.krivka.xOP, 1e-9);
    EXPECT_EQ(r.krivka.yK, r.krivka.yPO);
}

// Without --prechodnice the menu has no key o, and o is no key of it.
TEST(PrechodniceVolba, BezVolbyNieJeKlavesO) {
    const testy::Sedenie bez = testy::spusti_sedenie("o\nk\n");
    EXPECT_EQ(bez.vystup.find("[o]"), std::string::npos);
    EXPECT_EQ(bez.vystup.find("zadaj suradnice"), std::string::npos);
    obluk::Relacia relacia;
    relacia.prechodnice = true;
    const testy::Sedenie s = testy::spusti_so_stavom("k\n", relacia);
    EXPECT_NE(s.vystup.find("\t\t\t t1, KT, r     [0]\n\t\t\t t1,t2,r,L1,L2 [o]\n"),
              std::string::npos);
}

}  // namespace

namespace {

struct Zlucenie {
    const char* meno;
    double L1, L2;
    std::vector<std::string> hlavne;  // the main points' rows, in order
};

void PrintTo(const Zlucenie& z, std::ostream* os) {
    *os << z.meno;
}

class PrechodniceRiadky : public ::testing::TestWithParam<Zlucenie> {};

// The rows of a listing on a transition curve: the main points under their names and codes, on
// the pieces before them; main points on one spot (a side without a transition, no arc between
// two) written once, under the first name.
TEST_P(PrechodniceRiadky, HlavneBodyRazPodPrvymMenom) {
    const Zlucenie& c = GetParam();
    const obluk::Uhly u = obluk::Uhly::presne();
    obluk::ZadanieO z;
    z.b1 = {0, 0}, z.b2 = {0, 50}, z.b3 = {50, 100}, z.b4 = {100, 100};
    z.r = 100, z.L1 = c.L1, z.L2 = c.L2;
    const obluk::RieseniePrechodnic r = obluk::vyriesO(u, z);
    ASSERT_EQ(r.verdikt, obluk::Verdikt::vyriesene);
    const obluk::Vytycenie v =
        obluk::vytycenie(u, obluk::Trasa::prechodnice(u, r.krivka, 0, -200, 300, 100), 30);
    std::vector<obluk_riadok> riadky;
    std::string dovod;
    ASSERT_TRUE(obluk::riadky_zoznamu(v, 1, 0, {}, &riadky, &dovod)) << dovod;
    std::vector<std::string> hlavne;
    for (const obluk_riadok& i : riadky) {
        if (i.nazov[0] == '\0') continue;
        hlavne.push_back(i.nazov);
        EXPECT_EQ(std::string(i.id), std::string("1-") + i.nazov);
        EXPECT_STREQ(i.kod, i.nazov);
    }
    EXPECT_EQ(hlavne, c.hlavne);
    // a main point lies on the piece before it: ZP on A-ZP, K on PO-OP, B on KP-B
    for (const obluk_riadok& i : riadky) {
        const std::string n = i.nazov, usek = i.usek;
        const std::pair<const char*, const char*> kde[] = {
            {"ZP", "A-ZP"}, {"K", "PO-OP"}, {"KP", "OP-KP"}, {"B", "KP-B"}};
        for (const auto& [bod, na] : kde) {
            if (n == bod) {
                EXPECT_EQ(usek, na) << bod;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, PrechodniceRiadky,
    ::testing::Values(Zlucenie{"obe", 40, 25, {"A", "ZP", "PO", "K", "OP", "KP", "B"}},
                      Zlucenie{"bez_prvej", 0, 25, {"A", "ZP", "K", "OP", "KP", "B"}},
                      Zlucenie{"bez_oblka",
                               50 * 3.14159265358979323846,
                               50 * 3.14159265358979323846,
                               {"A", "ZP", "PO", "KP", "B"}}),
    [](const ::testing::TestParamInfo<Zlucenie>& i) { return i.param.meno; });

}  // namespace
