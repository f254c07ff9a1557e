// The stake-out points (key p) on a solved curve the test hands to the session: the worked example
// to the printed digit, the checks of A, B and the stationing, the questions, the counts and pages,
// and the room for 150 points. Coordinates are checked against the exact geometry of the route
// (a quarter circle between two straight pieces) computed here independently.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "dialog.h"
#include "podpora.h"

namespace {

// Printed coordinates have three decimals; the route's own gon conversion (63.662 gon per
// radian) moves points on the arc by up to 0.2 mm from exact geometry. Tolerance: 1 mm.
constexpr double kMm = 1e-3;

const std::string kVyzvaAB = "zadaj suradnice Y,X zaciatocneho a koncoveho bodu trasy (A,B):\n";
const std::string kVyzvaSt = "zadaj stanicenie podrobnych bodov st[m]:\n";
const std::string kHlavicka = "\nSuradnice podrobnych bodov:\n";
const std::string kStrana = "\n pokracovanie...\n";
const std::string kOtazka50 =
    "POZOR: Pocet podrobnych bodov presiahol hodnotu 50! Pokracovat? (a,n)";
const std::string kChyba150 = "ERROR: Pocet podrobnych bodov presiahol hodnotu 150!";
const std::string kChybaDlzka = "ERROR: Stanicenie je vacsie ako dlzka celej trasy!\n";

std::string zaciatok() {
    return std::string(testy::kUvitanie) + testy::kPonuka;
}
std::string koniec() {
    return std::string(testy::kPonuka) + testy::kZaver;
}

// A right-turning curve of radius r and 100 gon: t1 along +X into TK [0, 0], the centre S
// [r, 0], the arc to KT [r, r], t2 along +Y; VB [0, r], the tangent length r.
obluk::Relacia obluk_s_polomerom(double r) {
    obluk::Relacia stav;
    stav.obluk.emplace();
    obluk::HlavnePrvky& h = *stav.obluk;
    h.Q = 1;
    h.yTK = 0;
    h.xTK = 0;
    h.yKT = r;
    h.xKT = r;
    h.yS = r;
    h.xS = 0;
    h.yVB = 0;
    h.xVB = r;
    h.r = r;
    h.t = r;
    h.alfa = 100;
    h.tau = 100;
    h.smernikSTK = 300;
    return stav;
}

// The worked example: radius 100, A [0, -50], B [150, 100].
obluk::Relacia priklad() {
    return obluk_s_polomerom(100);
}

testy::Sedenie spusti(const obluk::Relacia& stav, const std::string& vstup) {
    return testy::spusti_so_stavom(vstup, stav);
}

struct Bod {
    int cislo;
    double y, x;
};

struct Zoznam {
    std::vector<Bod> body;
    std::vector<int> strany;  // the numbers of the points after which a page pause came
    int ponuky_po = 0;        // main menus printed after the listing
};

// Reads the listing out of a whole dialogue.
Zoznam rozober(const std::string& vystup) {
    Zoznam z;
    const std::size_t od = vystup.find(kHlavicka);
    if (od == std::string::npos) return z;
    std::istringstream riadky(vystup.substr(od + kHlavicka.size()));
    std::string riadok;
    while (std::getline(riadky, riadok)) {
        Bod b{};
        char koniec_riadku = 0;
        if (std::sscanf(riadok.c_str(), "\t %d [%lf, %lf %c", &b.cislo, &b.y, &b.x,
                        &koniec_riadku) == 4 &&
            koniec_riadku == ']') {
            z.body.push_back(b);
        } else if (riadok == " pokracovanie...") {
            z.strany.push_back(z.body.empty() ? 0 : z.body.back().cislo);
        } else if (riadok.rfind("Obluk dany prvkami:", 0) == 0) {
            ++z.ponuky_po;
        }
    }
    return z;
}

// The exact point at the distance s along the route of obluk_s_polomerom(r), A at dA before TK.
Bod na_trase(double r, double dA, double s) {
    const double oblukDlzka = r * testy::kPi / 2;
    if (s <= dA) return {0, 0, -dA + s};
    if (s <= dA + oblukDlzka) {
        const double theta = (s - dA) / r;
        return {0, r - r * std::cos(theta), r * std::sin(theta)};
    }
    return {0, r + (s - dA - oblukDlzka), r};
}

// Points 1, 2, ... without gaps, each at i st along the route.
void over_body(const Zoznam& z, double r, double dA, double st) {
    for (std::size_t k = 0; k < z.body.size(); ++k) {
        const Bod& b = z.body[k];
        ASSERT_EQ(b.cislo, static_cast<int>(k + 1));
        const Bod e = na_trase(r, dA, b.cislo * st);
        EXPECT_NEAR(b.y, e.y, kMm) << "point " << b.cislo;
        EXPECT_NEAR(b.x, e.x, kMm) << "point " << b.cislo;
    }
}

TEST(PodrobneBody, PrikladNaTlacenuCislicu) {
    obluk::Relacia stav = priklad();
    const testy::Sedenie s = spusti(stav, "p\n0 -50 150 100\n20\n\nk\n");
    const std::string ocakavany = zaciatok() + kVyzvaAB + kVyzvaSt + kHlavicka +
                                  "\t   1 [      0.000,     -30.000 ]\n"
                                  "\t   2 [      0.000,     -10.000 ]\n"
                                  "\t   3 [      0.500,       9.983 ]\n"
                                  "\t   4 [      4.466,      29.552 ]\n"
                                  "\t   5 [     12.242,      47.942 ]\n"
                                  "\t   6 [     23.516,      64.422 ]\n"
                                  "\t   7 [     37.839,      78.333 ]\n"
                                  "\t   8 [     54.640,      89.121 ]\n"
                                  "\t   9 [     73.250,      96.356 ]\n"
                                  "\t  10 [     92.926,      99.749 ]\n"
                                  "\t  11 [    112.920,     100.000 ]\n"
                                  "\t  12 [    132.920,     100.000 ]\n" +
                                  koniec();
    EXPECT_TRUE(s.vystup == ocakavany) << testy::rozdiel(ocakavany, s.vystup);
    EXPECT_FALSE(s.relacia.obluk);
}

TEST(PodrobneBody, DruhyKlavesPNicNerobi) {
    obluk::Relacia stav = priklad();
    const testy::Sedenie s = spusti(stav, "p\n0 -50 150 100\n20\n\np\nk\n");
    const Zoznam z = rozober(s.vystup);
    EXPECT_EQ(z.body.size(), 12u);
    // the listing, then two menus (the empty line, the line end after the second p), the end
    const std::string chvost =
        std::string("\t  12 [    132.920,     100.000 ]\n") + testy::kPonuka + koniec();
    ASSERT_GE(s.vystup.size(), chvost.size());
    EXPECT_EQ(s.vystup.substr(s.vystup.size() - chvost.size()), chvost);
}

TEST(PodrobneBody, BezObluka) {
    obluk::Relacia stav = priklad();
    stav.obluk.reset();
    const testy::Sedenie s = spusti(stav, "p\nk\n");
    EXPECT_EQ(s.vystup, zaciatok() + koniec());
}

// A and B off their tangents or on the wrong side: the message, nothing else, and the main
// menu on the line end after the numbers.
struct Poloha {
    const char* ab;  // A and B as typed
    const char* sprava;
};

void PrintTo(const Poloha& p, std::ostream* os) {
    *os << p.ab;
}

class PolohaTest : public ::testing::TestWithParam<Poloha> {};

TEST_P(PolohaTest, Odmietnute) {
    obluk::Relacia stav = priklad();
    const Poloha& p = GetParam();
    const testy::Sedenie s = spusti(stav, std::string("p\n") + p.ab + "\nk\n");
    const std::string ocakavany = zaciatok() + kVyzvaAB + p.sprava + koniec();
    EXPECT_TRUE(s.vystup == ocakavany) << testy::rozdiel(ocakavany, s.vystup);
    EXPECT_FALSE(s.relacia.obluk);
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, PolohaTest,
    ::testing::Values(Poloha{"0 50 150 100", "ERROR: Bod A lezi mimo!\n"},    // between TK, VB
                      Poloha{"0 150 150 100", "ERROR: Bod A lezi mimo!\n"},   // just beyond VB
                      Poloha{"0 300 150 100", "ERROR: Bod A lezi mimo!\n"},   // far beyond VB
                      Poloha{"0 -50 50 100", "ERROR: Bod B lezi mimo!\n"},    // between VB, KT
                      Poloha{"0 -50 -50 100", "ERROR: Bod B lezi mimo!\n"},   // just beyond VB
                      Poloha{"0 -50 -100 100", "ERROR: Bod B lezi mimo!\n"},  // t away beyond
                      Poloha{"0 -50 0 -50", "\nERROR: Boli zadane identicke body!"}),
    testy::MenoZPopisu{});

// The deviation of A from t1 and of B from t2: up to 1 cm nothing is asked; above it the
// question, where a goes on, n leaves silently, and anything else is skipped unprinted.
struct Odchylka {
    const char* meno;
    const char* ab;
    const char* otazky;    // the questions expected, in order
    const char* odpovede;  // what is typed after the line of A and B
    bool pokracuje;
    Bod prvy, posledny;  // points 1 and 12 when it goes on
};

void PrintTo(const Odchylka& p, std::ostream* os) {
    *os << p.meno;
}

class OdchylkaTest : public ::testing::TestWithParam<Odchylka> {};

TEST_P(OdchylkaTest, OtazkaLenNadCentimeter) {
    obluk::Relacia stav = priklad();
    const Odchylka& p = GetParam();
    const std::string vstup =
        std::string("p\n") + p.ab + "\n" + p.odpovede + (p.pokracuje ? "20\n\nk\n" : "");
    const testy::Sedenie s = spusti(stav, vstup);
    const std::string pred = zaciatok() + kVyzvaAB + p.otazky;
    if (!p.pokracuje) {
        const std::string ocakavany =
            pred + (std::string(p.odpovede).empty() ? testy::kZaver : koniec());
        EXPECT_TRUE(s.vystup == ocakavany) << testy::rozdiel(ocakavany, s.vystup);
        return;
    }
    const std::string ocakavany = pred + kVyzvaSt + kHlavicka;
    ASSERT_EQ(s.vystup.substr(0, ocakavany.size()), ocakavany);
    const Zoznam z = rozober(s.vystup);
    ASSERT_EQ(z.body.size(), 12u);
    EXPECT_EQ(z.ponuky_po, 1);
    EXPECT_NEAR(z.body[0].y, p.prvy.y, kMm);
    EXPECT_NEAR(z.body[0].x, p.prvy.x, kMm);
    EXPECT_NEAR(z.body[11].y, p.posledny.y, kMm);
    EXPECT_NEAR(z.body[11].x, p.posledny.x, kMm);
}

const char kOtazkaA[] = "Pozor, d(A,t1) = 0.011m! Pokracovat? (a,n)\n";
const char kOtazkaB[] = "Pozor, d(B,t2) = 0.011m! Pokracovat? (a,n)\n";

// The first piece follows A-TK and the last KT-B, so an accepted deviation moves their points:
// A 0.011 off puts point 1, 20 of 50 m along, 0.0066 off t1.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, OdchylkaTest,
    ::testing::Values(
        Odchylka{
            "A_1cm_ticho", "-0.01 -50 150 100", "", "", true, {1, -0.006, -30}, {12, 132.92, 100}},
        Odchylka{
            "B_1cm_ticho", "0 -50 150 100.01", "", "", true, {1, 0, -30}, {12, 132.92, 100.0066}},
        Odchylka{
            "A_a", "0.011 -50 150 100", kOtazkaA, "a\n", true, {1, 0.0066, -30}, {12, 132.92, 100}},
        Odchylka{"A_smeti_a",
                 "0.011 -50 150 100",
                 kOtazkaA,
                 "x Y\nq A\n",
                 true,
                 {1, 0.0066, -30},
                 {12, 132.92, 100}},
        Odchylka{"A_n", "0.011 -50 150 100", kOtazkaA, "n\n", false, {}, {}},
        Odchylka{"A_smeti_N", "0.011 -50 150 100", kOtazkaA, "zz\nN\n", false, {}, {}},
        Odchylka{"A_koniec_vstupu", "0.011 -50 150 100", kOtazkaA, "", false, {}, {}},
        Odchylka{
            "B_a", "0 -50 150 100.011", kOtazkaB, "a\n", true, {1, 0, -30}, {12, 132.92, 100.0072}},
        Odchylka{"B_n", "0 -50 150 100.011", kOtazkaB, "n\n", false, {}, {}},
        Odchylka{"A_a_B_n",
                 "0.011 -50 150 100.011",
                 "Pozor, d(A,t1) = 0.011m! Pokracovat? (a,n)\n"
                 "Pozor, d(B,t2) = 0.011m! Pokracovat? (a,n)\n",
                 "a\nn\n",
                 false,
                 {},
                 {}}),
    [](const ::testing::TestParamInfo<Odchylka>& i) { return std::string(i.param.meno); });

// Stationings that give no list: the message after the prompt, then the main menu.
struct ZleStanicenie {
    const char* meno;
    std::string st;
    std::string sprava;  // empty: must start with "ERROR: "
};

void PrintTo(const ZleStanicenie& p, std::ostream* os) {
    *os << p.meno;
}

class ZleStanicenieTest : public ::testing::TestWithParam<ZleStanicenie> {};

TEST_P(ZleStanicenieTest, Odmietnute) {
    obluk::Relacia stav = priklad();
    const ZleStanicenie& p = GetParam();
    const testy::Sedenie s = spusti(stav, "p\n0 -50 150 100\n" + p.st + "\nk\n");
    const std::string pred = zaciatok() + kVyzvaAB + kVyzvaSt;
    ASSERT_EQ(s.vystup.substr(0, pred.size()), pred);
    const std::string sprava = s.vystup.substr(pred.size());
    if (p.sprava.empty()) {
        // one line of its own, then the main menu
        const std::size_t riadok = sprava.find('\n');
        ASSERT_NE(riadok, std::string::npos);
        EXPECT_EQ(sprava.rfind("ERROR: ", 0), 0u) << sprava;
        EXPECT_EQ(sprava.substr(riadok + 1), koniec());
    } else {
        EXPECT_EQ(sprava, p.sprava + koniec());
    }
}

std::string presne(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The route of the example: arc r alfa / 63.662 plus the two straight pieces of 50 m.
const double kDlzkaPrikladu = (100.0 * 100.0 / 63.662 + 50) + 50;

INSTANTIATE_TEST_SUITE_P(
    Tabulka, ZleStanicenieTest,
    ::testing::Values(ZleStanicenie{"rovne_dlzke", presne(kDlzkaPrikladu), kChybaDlzka},
                      ZleStanicenie{"dlhsie", "300", kChybaDlzka}, ZleStanicenie{"nula", "0", ""},
                      ZleStanicenie{"zaporna_nula", "-0", ""}),
    [](const ::testing::TestParamInfo<ZleStanicenie>& i) { return std::string(i.param.meno); });

TEST(PodrobneBody, ZaporneStaniciePrazdnyZoznam) {
    for (const char* st : {"-20", "-1e-300"}) {
        obluk::Relacia stav = priklad();
        const testy::Sedenie s = spusti(stav, std::string("p\n0 -50 150 100\n") + st + "\n\nk\n");
        const std::string ocakavany = zaciatok() + kVyzvaAB + kVyzvaSt + kHlavicka + koniec();
        EXPECT_TRUE(s.vystup == ocakavany) << st << "\n" << testy::rozdiel(ocakavany, s.vystup);
    }
}

// Counts of points, the question above 50, the limit of 150, pages of 20. The input carries
// exactly one character for each pause, so a pause that read more or less shows in the menus
// after the list.
struct Pocet {
    const char* meno;
    double r;   // the radius of obluk_s_polomerom
    double dA;  // A lies dA before TK on t1
    double dB;  // B lies dB beyond KT on t2
    std::string st;
    bool otazka;          // the question above 50 points
    const char* odpoved;  // its answer, with the line end
    bool chyba150;        // refused above 150
    std::size_t pocet;    // points listed
};

void PrintTo(const Pocet& p, std::ostream* os) {
    *os << p.meno;
}

class PocetTest : public ::testing::TestWithParam<Pocet> {};

TEST_P(PocetTest, BodyAStrany) {
    const Pocet& p = GetParam();
    obluk::Relacia stav = obluk_s_polomerom(p.r);
    std::ostringstream ab;
    ab.precision(17);
    ab << "0 " << -p.dA << " " << p.r + p.dB << " " << p.r;
    std::string vstup = "p\n" + ab.str() + "\n" + p.st + "\n" + (p.otazka ? p.odpoved : "");
    const bool zoznam = p.pocet > 0;
    if (zoznam) vstup += std::string(p.pocet / 20, '\n');  // one more for each page
    vstup += zoznam ? "\nk\n" : "k\n";
    const testy::Sedenie s = spusti(stav, vstup);

    std::string pred = zaciatok() + kVyzvaAB + kVyzvaSt + (p.otazka ? kOtazka50 : "");
    if (p.chyba150) pred += kChyba150;
    ASSERT_EQ(s.vystup.substr(0, pred.size()), pred);
    if (!zoznam) {
        EXPECT_EQ(s.vystup.substr(pred.size()), koniec());
        return;
    }
    EXPECT_EQ(s.vystup.substr(pred.size(), kHlavicka.size()), kHlavicka);
    const Zoznam z = rozober(s.vystup);
    ASSERT_EQ(z.body.size(), p.pocet);
    std::vector<int> strany;
    for (std::size_t i = 20; i <= p.pocet; i += 20) strany.push_back(static_cast<int>(i));
    EXPECT_EQ(z.strany, strany);
    EXPECT_EQ(z.ponuky_po, 1);
    over_body(z, p.r, p.dA, std::stod(p.st));
}

// With radius 63.662 the arc is r alfa / 63.662 = 100 m exactly, so with 50 m before and after
// the route is 200 m and the stationings 20 and 4 divide it exactly: the point on B is not
// listed. The example's route is 257.080 m.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, PocetTest,
    ::testing::Values(Pocet{"priklad", 100, 50, 50, "20", false, "", false, 12},
                      Pocet{"delitel_bez_bodu_B", 63.662, 50, 50, "20", false, "", false, 9},
                      Pocet{"presne_50_bez_otazky", 63.662, 50, 50, "4", false, "", false, 49},
                      Pocet{"50_5_a", 100, 50, 50, "5.09", true, "a\n", false, 50},
                      Pocet{"50_5_smeti_a", 100, 50, 50, "5.09", true, "b\n a\n", false, 50},
                      Pocet{"50_5_n", 100, 50, 50, "5.09", true, "n\n", false, 0},
                      Pocet{"149_a", 100, 50, 50, "1.72", true, "a\n", false, 149},
                      Pocet{"presne_150_a", 63.662, 50, 50, "1.3333333333333333", true, "a\n",
                            false, 149},
                      Pocet{"151_a", 100, 50, 50, "1.7", true, "a\n", true, 0},
                      Pocet{"151_n", 100, 50, 50, "1.7", true, "n\n", false, 0},
                      Pocet{"nekonecne_vela_a", 100, 50, 50, "1e-300", true, "a\n", true, 0},
                      Pocet{"A_na_TK", 100, 0, 50, "20", false, "", false, 10},
                      Pocet{"B_na_KT", 100, 50, 0, "20", false, "", false, 10}),
    [](const ::testing::TestParamInfo<Pocet>& i) { return std::string(i.param.meno); });

TEST(PodrobneBody, DelitelPosledneBodPredB) {
    obluk::Relacia stav = obluk_s_polomerom(63.662);
    const testy::Sedenie s = spusti(stav, "p\n0 -50 113.662 63.662\n20\n\nk\n");
    const Zoznam z = rozober(s.vystup);
    ASSERT_EQ(z.body.size(), 9u);
    EXPECT_NEAR(z.body[8].y, 93.662, kMm);  // 30 m beyond KT, 20 m before B
    EXPECT_NEAR(z.body[8].x, 63.662, kMm);
}

// Regression: a curve with a negative radius made the first piece's bound (1000 points)
// far larger than the count check (79) and wrote past the room for 150 points.
TEST(PodrobneBody, ZapornyPolomerNeprepisePamat) {
    obluk::Relacia stav = priklad();
    stav.obluk->r = -1000;  // arc -1570.8 m: route 1000 - 1570.8 + 650 = 79.2 m
    // after a: one line end for each of the three pages and the final pause, one for the menu
    const testy::Sedenie s = spusti(stav, "p\n0 -1000 750 100\n1\na\n\n\n\n\nk\n");
    const Zoznam z = rozober(s.vystup);
    ASSERT_EQ(z.body.size(), 79u);
    for (const Bod& b : z.body) {
        EXPECT_NEAR(b.y, 0, kMm);
        EXPECT_NEAR(b.x, -1000 + b.cislo, kMm);
    }
    EXPECT_EQ(z.strany, (std::vector<int>{20, 40, 60}));
    EXPECT_EQ(z.ponuky_po, 1);
}

// A curve whose arc length is no number gives a route length that is no number: refused
// as an overflow, with no points.
TEST(PodrobneBody, DlzkaBezCislaOdmietnuta) {
    obluk::Relacia stav = priklad();
    stav.obluk->alfa = NAN;
    const testy::Sedenie s = spusti(stav, "p\n0 -50 150 100\n20\nk\n");
    const std::string ocakavany = zaciatok() + kVyzvaAB + kVyzvaSt +
                                  "\nERROR: Zadane hodnoty su prilis velke, vypocet pretiekol!\n" +
                                  koniec();
    EXPECT_TRUE(s.vystup == ocakavany) << testy::rozdiel(ocakavany, s.vystup);
}

}  // namespace
