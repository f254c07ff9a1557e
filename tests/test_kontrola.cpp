// The check of measured points against a listing: points moved off their design points by known
// amounts along the route's tangent and normal must come back with those amounts, their
// chainage and offset as an exact projection onto the route gives them, and the verdicts on both
// sides of the tolerance. The route is the worked example (key 1, t1 [0, 0] - [0, 50], t2
// [50, 100] - [100, 100], r 100 m, A [0, -50], B [150, 100], exact angles), whose geometry is
// written here in closed form: A-TK along +X to [0, 0], the arc about S [100, 0] to KT
// [100, 100], KT-B along +Y.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/kontrola.h"
#include "program.h"
#include "route/zoznam.h"
#include "trasa/trasa.h"

namespace {

constexpr double kTol = 1e-7;  // m: far below the 0.1 mm the check must hold
const double kOblk = 50 * testy::kPi;

// The exact point (y, x) and the tangent's unit vector (ty, tx) at distance s from A.
void presne(double s, double* y, double* x, double* ty, double* tx) {
    if (s <= 50) {
        *y = 0, *x = s - 50, *ty = 0, *tx = 1;
    } else if (s <= 50 + kOblk) {
        const double fi = (s - 50) / 100;
        *y = 100 - 100 * std::cos(fi), *x = 100 * std::sin(fi);
        *ty = std::sin(fi), *tx = std::cos(fi);
    } else {
        *y = 100 + s - 50 - kOblk, *x = 100, *ty = 1, *tx = 0;
    }
}

// The exact foot of (y, x) on the route: its distance from A and signed offset (right +).
void premietni(double y, double x, double* s, double* o) {
    if (x <= 0 && y <= 50) {
        *s = x + 50, *o = y;  // +Y is to the right of +X
        return;
    }
    if (y >= 100 && x >= 50) {
        *s = 50 + kOblk + y - 100, *o = 100 - x;
        return;
    }
    const double fi = std::atan2(x, 100 - y);
    *s = 50 + 100 * fi;
    *o = 100 - std::hypot(100 - y, x);  // the centre is on the right
}

obluk::Zoznam zoznam() {
    obluk::HlavnePrvky h;
    h.Q = 1, h.r = 100, h.t = 100, h.alfa = 100, h.tau = 100;
    h.yS = 100, h.yKT = 100, h.xKT = 100, h.xVB = 100, h.smernikSTK = 300;
    h.yK = 100 - 100 * std::cos(testy::kPi / 4), h.xK = 100 * std::sin(testy::kPi / 4);
    const obluk::Uhly u = obluk::Uhly::presne();
    const obluk::Vytycenie v =
        obluk::vytycenie(u, obluk::Trasa::krivky(u, h, 0, -50, 150, 100), 20);
    obluk::Doplnky d;
    d.odsadenia = {-3.5, 3.5};
    obluk::Zoznam z;
    std::string dovod;
    EXPECT_TRUE(obluk::zostav_zoznam(1, v, 1000, d, &z, &dovod)) << dovod;
    return z;
}

const obluk_riadok* riadok(const obluk::Zoznam& z, const std::string& id) {
    for (const obluk_riadok& r : z.riadky) {
        if (id == r.id) return &r;
    }
    return nullptr;
}

struct Posun {
    const char* id;     // the design point
    double dl, dq;      // the move along the tangent and across it (m)
    obluk::Vysledok v;  // with the default tolerance of 2 cm
};

void PrintTo(const Posun& p, std::ostream* os) {
    *os << p.id << " moved " << p.dl << " ahead, " << p.dq << " right";
}

class Kontrola : public ::testing::TestWithParam<Posun> {};

TEST_P(Kontrola, OdchylkyStanicenieAVysledok) {
    const Posun& p = GetParam();
    const obluk::Zoznam z = zoznam();
    const obluk_riadok* r = riadok(z, p.id);
    ASSERT_NE(r, nullptr) << p.id;
    // the design point exactly, and its tangent
    double y = 0, x = 0, ty = 0, tx = 0;
    presne(r->stanicenie - 1000, &y, &x, &ty, &tx);
    y += r->odsadenie * tx, x -= r->odsadenie * ty;
    ASSERT_NEAR(r->y, y, 1e-9);
    ASSERT_NEAR(r->x, x, 1e-9);
    obluk::MeranyBod b;
    b.id = p.id;
    b.y = y + p.dl * ty + p.dq * tx;
    b.x = x + p.dl * tx - p.dq * ty;
    const obluk::KontrolovanyBod k = obluk::skontroluj(z, r, b, {});
    EXPECT_EQ(k.vysledok, p.v) << obluk::nazov(k.vysledok);
    EXPECT_EQ(k.id_navrhu, p.id);
    EXPECT_NEAR(k.dl, p.dl, kTol);
    EXPECT_NEAR(k.dq, p.dq, kTol);
    EXPECT_NEAR(k.d, std::hypot(p.dl, p.dq), kTol);
    double s = 0, o = 0;
    premietni(b.y, b.x, &s, &o);
    ASSERT_TRUE(k.ma_stanicenie);
    EXPECT_NEAR(k.stanicenie, 1000 + s, kTol);
    EXPECT_NEAR(k.odsadenie, o, kTol);
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Kontrola,
    ::testing::Values(Posun{"1-1", 0.004, -0.003, obluk::Vysledok::ok},   // on A-TK
                      Posun{"1-TK", -0.012, 0.009, obluk::Vysledok::ok},  // at the joint
                      Posun{"1-4", 0.0199, 0, obluk::Vysledok::ok},       // on the arc
                      Posun{"1-4", 0, -0.0201, obluk::Vysledok::mimo_tolerancie},
                      Posun{"1-5P3.50", 0.012, 0.017, obluk::Vysledok::mimo_tolerancie},
                      Posun{"1-5L3.50", -0.006, 0.008, obluk::Vysledok::ok},
                      Posun{"1-KT", 0.3, 0.1, obluk::Vysledok::mimo_tolerancie},
                      Posun{"1-11", -0.002, 0.0005, obluk::Vysledok::ok}),  // on KT-B
    [](const ::testing::TestParamInfo<Posun>& i) { return "bod_" + std::to_string(i.index); });

// A tolerance along and across apart: 1 cm ahead passes a bound of 2 cm along, 1 cm across a
// bound of 5 mm does not.
TEST(KontrolaTolerancia, PozdlznaAPriecnaZvlast) {
    const obluk::Zoznam z = zoznam();
    const obluk_riadok* r = riadok(z, "1-2");
    ASSERT_NE(r, nullptr);
    obluk::Tolerancia t;
    t.zvlast = true, t.l = 0.02, t.q = 0.005;
    obluk::MeranyBod b;
    b.id = "1-2";
    b.y = r->y, b.x = r->x + 0.01;  // 1 cm ahead on A-TK
    EXPECT_EQ(obluk::skontroluj(z, r, b, t).vysledok, obluk::Vysledok::ok);
    b.x = r->x, b.y = r->y + 0.01;  // 1 cm to the right
    EXPECT_EQ(obluk::skontroluj(z, r, b, t).vysledok, obluk::Vysledok::mimo_tolerancie);
}

struct BezNavrhu {
    const char* meno;
    double y, x;
    obluk::Vysledok v;
    double d;  // mimo_trasy: the distance beyond the end (m)
};

void PrintTo(const BezNavrhu& b, std::ostream* os) {
    *os << b.meno;
}

class KontrolaBezNavrhu : public ::testing::TestWithParam<BezNavrhu> {};

// A point with no design id is only projected: its chainage and offset, or how far it lies
// beyond an end, or nothing at the centre.
TEST_P(KontrolaBezNavrhu, LenPriemet) {
    const BezNavrhu& c = GetParam();
    const obluk::Zoznam z = zoznam();
    obluk::MeranyBod b;
    b.id = "X1";
    b.y = c.y, b.x = c.x;
    const obluk::KontrolovanyBod k = obluk::skontroluj(z, nullptr, b, {});
    EXPECT_EQ(k.vysledok, c.v) << obluk::nazov(k.vysledok);
    EXPECT_FALSE(k.ma_odchylky);
    if (c.v == obluk::Vysledok::bez_navrhu) {
        double s = 0, o = 0;
        premietni(c.y, c.x, &s, &o);
        EXPECT_NEAR(k.stanicenie, 1000 + s, kTol);
        EXPECT_NEAR(k.odsadenie, o, kTol);
    }
    if (c.v == obluk::Vysledok::mimo_trasy) {
        EXPECT_NEAR(k.d, c.d, kTol);
    }
    if (c.v == obluk::Vysledok::nejednoznacny) {
        EXPECT_FALSE(k.ma_stanicenie);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, KontrolaBezNavrhu,
    ::testing::Values(BezNavrhu{"na_priamke", -2.25, -31.5, obluk::Vysledok::bez_navrhu, 0},
                      BezNavrhu{"na_oblyku", 30, 40, obluk::Vysledok::bez_navrhu, 0},
                      BezNavrhu{"pred_A", 1.5, -57.25, obluk::Vysledok::mimo_trasy, 7.25},
                      BezNavrhu{"za_B", 158, 103, obluk::Vysledok::mimo_trasy, 8},
                      BezNavrhu{"v_strede", 100, 0, obluk::Vysledok::nejednoznacny, 0}),
    [](const ::testing::TestParamInfo<BezNavrhu>& i) { return std::string(i.param.meno); });

std::string citaj(const std::string& cesta) {
    std::ifstream f(cesta);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

const char kSedenie[] = "1\n0 0 0 50\n50 100 100 100\n100\n\np\n0 -50 150 100\n20\n\n\nk\n";

// The whole program: the points of the listing reported after it, the point without a design
// id at the end with the summary, the protocol a CSV of every point; the status 0 whatever the
// verdicts.
TEST(KontrolaProgram, KonzolaAProtokol) {
    const std::string d = testy::docasny_priecinok();
    {
        std::ofstream f(d + "/merane.csv");
        f << "id;y;x\n1-1;0.004;-30\n1-4;4.5;29.552\nX1;30;40\n";
    }
    const testy::Beh b = testy::spusti_program(
        {"--kontrola", d + "/merane.csv", "--protokol", d + "/protokol.csv"}, kSedenie);
    EXPECT_EQ(b.kod, 0) << b.chyby;
    EXPECT_EQ(b.chyby, "");
    const std::size_t po = b.vystup.find("Kontrola zameranych bodov, vytycenie 1:");
    const std::size_t koniec = b.vystup.find("Kontrola zameranych bodov bez navrhu:");
    const std::size_t suhrn = b.vystup.find("bodov nacitanych: 3");
    ASSERT_NE(po, std::string::npos) << b.vystup;
    ASSERT_NE(koniec, std::string::npos) << b.vystup;
    ASSERT_NE(suhrn, std::string::npos) << b.vystup;
    EXPECT_LT(po, koniec);
    EXPECT_LT(koniec, suhrn);
    EXPECT_NE(b.vystup.find("ok: 1, mimo_tolerancie: 1, bez_navrhu: 1"), std::string::npos)
        << b.vystup;
    const std::string p = citaj(d + "/protokol.csv");
    std::istringstream riadky(p);
    std::string r;
    std::getline(riadky, r);
    EXPECT_EQ(r, "id,zoznam,stanicenie,odsadenie,usek,y,x,id_navrhu,dl,dq,d,vysledok");
    std::vector<std::string> telo;
    while (std::getline(riadky, r)) telo.push_back(r);
    ASSERT_EQ(telo.size(), 3u) << p;
    EXPECT_EQ(telo[0], "1-1,1,20.000,0.0040,A-TK,0.004,-30.000,1-1,0.0000,0.0040,0.0040,ok");
    EXPECT_EQ(telo[1].substr(telo[1].rfind(',') + 1), "mimo_tolerancie");
    EXPECT_EQ(telo[2].substr(0, 5), "X1,1,");
    EXPECT_EQ(telo[2].substr(telo[2].rfind(',') + 1), "bez_navrhu");
}

struct Odmietnutie {
    const char* meno;
    std::vector<std::string> argumenty;  // {} stands for the folder
    const char* sprava;
};

void PrintTo(const Odmietnutie& o, std::ostream* os) {
    *os << o.meno;
}

class KontrolaOdmietnuta : public ::testing::TestWithParam<Odmietnutie> {};

// Refused at the start, with one line and status 2, and no file written.
TEST_P(KontrolaOdmietnuta, JedenRiadokStav2) {
    const Odmietnutie& o = GetParam();
    const std::string d = testy::docasny_priecinok();
    {
        std::ofstream f(d + "/merane.txt");
        f << "1-1 0.004 -30\n1-2 0,5 -10\n";
        std::ofstream g(d + "/dobre.txt");
        g << "1-1 0.004 -30\n";
    }
    std::vector<std::string> a;
    for (const std::string& s : o.argumenty) {
        std::string t = s;
        const std::size_t i = t.find("{}");
        if (i != std::string::npos) t.replace(i, 2, d);
        a.push_back(t);
    }
    const testy::Beh b = testy::spusti_program(a, kSedenie);
    EXPECT_EQ(b.kod, 2);
    EXPECT_EQ(b.vystup, "");
    EXPECT_EQ(std::count(b.chyby.begin(), b.chyby.end(), '\n'), 1) << b.chyby;
    EXPECT_NE(b.chyby.find(o.sprava), std::string::npos) << b.chyby;
    std::ifstream nic(d + "/p.csv");
    EXPECT_FALSE(nic.good());
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, KontrolaOdmietnuta,
    ::testing::Values(
        Odmietnutie{"tolerancia_bez_kontroly", {"--tolerancia", "0.01"}, "--kontrola"},
        Odmietnutie{"protokol_bez_kontroly", {"--protokol", "{}/p.csv"}, "--kontrola"},
        Odmietnutie{
            "zla_tolerancia", {"--kontrola", "{}/dobre.txt", "--tolerancia", "2"}, "tolerancia"},
        Odmietnutie{"desatinna_ciarka",
                    {"--kontrola", "{}/merane.txt", "--protokol", "{}/p.csv"},
                    "riadok 2"},
        Odmietnutie{"chyba_subor", {"--kontrola", "{}/nie.csv"}, "nie.csv"},
        Odmietnutie{"neznama_pripona", {"--kontrola", "{}/merane.dat"}, "neznamu priponu"},
        Odmietnutie{"protokol_bez_priecinka",
                    {"--kontrola", "{}/dobre.txt", "--protokol", "{}/nie/p.csv"},
                    "nemozno vytvorit"},
        Odmietnutie{"protokol_je_vstup",
                    {"--kontrola", "{}/dobre.txt", "--protokol", "{}/dobre.txt"},
                    "dobre.txt"}),
    [](const ::testing::TestParamInfo<Odmietnutie>& i) { return std::string(i.param.meno); });

}  // namespace

namespace {

// A session with no listing reports the points read, says they were not checked, and writes no
// protocol: an old file stays.
TEST(KontrolaProgram, BezVytyceniaBezProtokolu) {
    const std::string d = testy::docasny_priecinok();
    {
        std::ofstream f(d + "/merane.txt");
        f << "1-1 0.004 -30\n";
        std::ofstream g(d + "/p.csv");
        g << "stary\n";
    }
    const testy::Beh b =
        testy::spusti_program({"--kontrola", d + "/merane.txt", "--protokol", d + "/p.csv"}, "k\n");
    EXPECT_EQ(b.kod, 0) << b.chyby;
    EXPECT_EQ(citaj(d + "/p.csv"), "stary\n");
    EXPECT_NE(b.vystup.find("bodov nacitanych: 1"), std::string::npos);
    // the summary says the points were not checked, rather than counting none of each
    EXPECT_NE(b.vystup.find("ziadne vytycenie: body sa nekontrolovali"), std::string::npos);
}

}  // namespace
