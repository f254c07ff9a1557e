// The points file (--csv): read back with a real CSV parser (libcsv), it gives the console's
// listing digit for digit, every chainage and piece from the route's own lengths computed here,
// and the main points; several listings, a chainage for A, exact angles; every kind of file
// that cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "csv_subor.h"
#include "program.h"
#include "route/subor_bodov.h"
#include "spolocne.h"
#include "subory.h"

namespace {

using testy::obsah_suboru;

using Riadky = testy::RiadkyCsv;
using testy::citaj_csv;

// The console's listing: number, Y and X as printed.
struct Bod {
    int cislo;
    std::string y, x;
};

std::vector<Bod> vypis_konzoly(const std::string& vystup, std::size_t od = 0) {
    std::vector<Bod> body;
    std::size_t i = vystup.find("\nSuradnice podrobnych bodov:\n", od);
    if (i == std::string::npos) return body;
    std::istringstream s(vystup.substr(i + 30));
    std::string riadok;
    while (std::getline(s, riadok)) {
        int cislo = 0;
        char y[64], x[64];
        if (std::sscanf(riadok.c_str(), "\t %d [ %63[^,], %63s ]", &cislo, y, x) != 3) {
            if (riadok.find("pokracovanie") != std::string::npos || riadok.empty()) continue;
            break;
        }
        body.push_back({cislo, y, x});
    }
    return body;
}

std::string tri(double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%.3f", v);
    return t;
}

const char kHlavicka[] = "id,zoznam,bod,stanicenie,usek,y,x,kod";

// Columns of the CSV.
enum { kId, kZoznam, kBodStl, kStanicenie, kUsek, kY, kX, kKod, kStlpcov };

// A worked example: key 1 with t1 along +X into VB [0, 100], t2 along +Y, r 100 m; TK [0, 0],
// KT [100, 100], K on the arc. Route from A [0, -50] to B [150, 100], stationing 20 m: points on
// all three pieces. With a file the session's angles are exact: the arc is the quarter circle
// r pi / 2 = 157.0796 m, the route 257.0796 m.
const std::string kKrivka = "1\n0 0 0 50\n50 100 100 100\n100\n\n";
const std::string kTrasa = "p\n0 -50 150 100\n20\n" + std::string(2, '\n');
constexpr double kOblukDlzka = 100 * testy::kPi / 2;

struct Ocakavane {
    double dATK, oblukDlzka, krok, stanicenie_a;
    // the chainage of point 1 on the route (m); NaN: stanicenie_a + krok
    double prvy = std::nan("");
};

bool je_hlavny(const std::string& kod) {
    return kod == "A" || kod == "TK" || kod == "K" || kod == "KT" || kod == "B";
}

// Checks one listing's rows against the console listing and the route's lengths: every point
// of the console once, by its number, with the console's digits (a point merged into a main
// point has the main point's row and coordinates).
void porovnaj_zoznam(const Riadky& riadky, const std::string& zoznam,
                     const std::vector<Bod>& konzola, const Ocakavane& o) {
    std::vector<std::vector<std::string>> body, hlavne;
    double predosle = -1e300;
    for (const auto& r : riadky) {
        if (r[kZoznam] != zoznam) continue;
        ASSERT_EQ(r.size(), static_cast<std::size_t>(kStlpcov));
        const double s = std::stod(r[kStanicenie]);
        EXPECT_GE(s, predosle) << "rows in order of chainage";
        predosle = s;
        if (je_hlavny(r[kKod])) {
            EXPECT_EQ(r[kId], zoznam + "-" + r[kKod]);
            hlavne.push_back(r);
            if (r[kBodStl] == r[kKod]) continue;
        } else {
            EXPECT_EQ(r[kKod], "OS");
            EXPECT_EQ(r[kId], zoznam + "-" + r[kBodStl]);
        }
        body.push_back(r);
    }
    std::sort(body.begin(), body.end(), [](const auto& a, const auto& b) {
        return std::stoi(a[kBodStl]) < std::stoi(b[kBodStl]);
    });
    ASSERT_EQ(body.size(), konzola.size());
    const double prvy = std::isnan(o.prvy) ? o.stanicenie_a + o.krok : o.prvy;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto& r = body[i];
        SCOPED_TRACE("point " + r[kBodStl]);
        EXPECT_EQ(r[kBodStl], std::to_string(konzola[i].cislo));
        const double st = prvy + (konzola[i].cislo - 1) * o.krok;
        if (r[kKod] == "OS") {
            EXPECT_EQ(r[kY], konzola[i].y);
            EXPECT_EQ(r[kX], konzola[i].x);
            EXPECT_EQ(r[kStanicenie], tri(st));
        } else {
            EXPECT_NEAR(std::stod(r[kStanicenie]), st, 0.5e-3);
        }
        const double s = st - o.stanicenie_a;
        const char* usek = s <= o.dATK ? "A-TK" : s <= o.dATK + o.oblukDlzka ? "TK-KT" : "KT-B";
        if (r[kKod] == "OS") {
            EXPECT_EQ(r[kUsek], usek);
        }
    }
    ASSERT_EQ(hlavne.size(), 5u);
    const char* mena[] = {"A", "TK", "K", "KT", "B"};
    const double stanicenia[] = {0, o.dATK, o.dATK + o.oblukDlzka / 2, o.dATK + o.oblukDlzka};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hlavne[i][kKod], mena[i]);
        // the program's own TK may lie a fraction of a millimetre off the ideal one
        if (i < 4) {
            EXPECT_NEAR(std::stod(hlavne[i][kStanicenie]), o.stanicenie_a + stanicenia[i], 1e-3)
                << mena[i];
        }
    }
}

// Every id once in the file.
void idy_jedinecne(const Riadky& r) {
    std::set<std::string> idy;
    for (std::size_t i = 1; i < r.size(); ++i) {
        EXPECT_TRUE(idy.insert(r[i][kId]).second) << r[i][kId];
        EXPECT_LE(r[i][kId].size(), 16u);
    }
}

class SuborBodov : public ::testing::Test {
   protected:
    std::string cesta_ = testy::docasny_priecinok() + "/body.csv";
};

TEST_F(SuborBodov, TriUsekyAkoNaKonzole) {
    const testy::Beh b = testy::spusti_program({"--csv", cesta_}, kKrivka + kTrasa + "k\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const std::string text = obsah_suboru(cesta_);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find('"'), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    const Riadky r = citaj_csv(text);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0], (std::vector<std::string>{"id", "zoznam", "bod", "stanicenie", "usek", "y", "x",
                                              "kod"}));
    const std::vector<Bod> konzola = vypis_konzoly(b.vystup);
    ASSERT_EQ(konzola.size(), 12u);
    porovnaj_zoznam(r, "1", konzola, {50, kOblukDlzka, 20, 0});
    idy_jedinecne(r);
    // the main points where the console's results block and the typed A and B put them
    EXPECT_EQ(r[1], (std::vector<std::string>{"1-A", "1", "A", "0.000", "A-TK", "0.000", "-50.000",
                                              "A"}));
    EXPECT_EQ(r.back()[kBodStl] + r.back()[kUsek] + r.back()[kY] + r.back()[kX],
              "BKT-B150.000100.000");
    EXPECT_NEAR(std::stod(r.back()[kStanicenie]), 100 + kOblukDlzka, 1e-3);
    for (const auto& riadok : r) {
        if (riadok[kKod] == "KT") {
            EXPECT_EQ(riadok[kY] + " " + riadok[kX], "100.000 100.000");
        }
        // the middle of the quarter circle: S [100, 0] + 100 (-cos 50 gon, sin 50 gon)
        if (riadok[kKod] == "K") {
            EXPECT_EQ(riadok[kY] + " " + riadok[kX], "29.289 70.711");
        }
    }
}

TEST_F(SuborBodov, ZoznamOdTKAStanicenieA) {
    // Key 5 takes TK [0, 0] as typed (the same curve, turning right); A at TK: the first
    // piece is empty and A and TK share the chainage of A.
    const testy::Beh b =
        testy::spusti_program({"--csv=" + cesta_, "--stanicenie-a", "1250.5"},
                              "5\n0 0 100 100\n100\np\n\np\n0 0 150 100\n25\n\n\nk\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const Riadky r = citaj_csv(obsah_suboru(cesta_));
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[1][kId], "1-A");
    EXPECT_EQ(r[1][kStanicenie], "1250.500");
    EXPECT_EQ(r[2][kId], "1-TK");
    EXPECT_EQ(r[2][kStanicenie], "1250.500");
    porovnaj_zoznam(r, "1", vypis_konzoly(b.vystup), {0, kOblukDlzka, 25, 1250.5});
}

TEST_F(SuborBodov, ViacZoznamovJednaHlavicka) {
    // the same curve twice, listed at 20 m and at 40 m
    const testy::Beh b = testy::spusti_program(
        {"--csv", cesta_}, kKrivka + kTrasa + kKrivka + "p\n0 -50 150 100\n40\n\nk\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const std::string text = obsah_suboru(cesta_);
    EXPECT_EQ(text.find(kHlavicka), 0u);
    EXPECT_EQ(text.find(kHlavicka, 1), std::string::npos);
    const Riadky r = citaj_csv(text);
    const std::size_t druhy = b.vystup.find("Suradnice podrobnych bodov");
    porovnaj_zoznam(r, "1", vypis_konzoly(b.vystup), {50, kOblukDlzka, 20, 0});
    porovnaj_zoznam(r, "2", vypis_konzoly(b.vystup, druhy + 1), {50, kOblukDlzka, 40, 0});
    EXPECT_EQ(r.size(), 1u + (12 + 5) + (6 + 5));
    idy_jedinecne(r);
}

TEST_F(SuborBodov, PresneUhlyAkoKonzola) {
    const testy::Beh b =
        testy::spusti_program({"--presne", "--csv", cesta_}, kKrivka + kTrasa + "k\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const Riadky r = citaj_csv(obsah_suboru(cesta_));
    // with 200/pi the arc is the true quarter circle, 157.0796 m, and K its exact middle
    porovnaj_zoznam(r, "1", vypis_konzoly(b.vystup), {50, 100 * testy::kPi / 2, 20, 0});
    for (const auto& riadok : r) {
        if (riadok[kKod] == "K") {
            EXPECT_EQ(riadok[kY] + " " + riadok[kX], "29.289 70.711");
        }
    }
}

// A curve in S-JTSK whose true vertex is a round point: t1 [500000, 1220000] - [500400,
// 1219700] and t2 [501200, 1219300] - [501600, 1219200] meet at [500800, 1219400] (s = 2 along
// t1's (400, -300), u = -1 along t2's (400, -100)); r 500 m, A and B the first and last given
// points. With a points file the angles are exact: VB on the console at the true vertex, and
// TK and KT in the file where r tan(alfa / 2) along the tangents puts them (the customary
// 63.662 put VB 8 mm off).
TEST_F(SuborBodov, SJTSKHlavneBodyPresne) {
    const testy::Beh b = testy::spusti_program(
        {"--csv", cesta_},
        "1\n500000 1220000 500400 1219700\n501200 1219300 501600 1219200\n500\n\n"
        "p\n500000 1220000 501600 1219200\n50\n\n\n\nk\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    EXPECT_NE(b.vystup.find("VB [  500800.000, 1219400.000 ]"), std::string::npos) << b.vystup;
    const double vy = 500800, vx = 1219400;
    const double s1 = std::atan2(400.0, -300.0), s2 = std::atan2(400.0, -100.0);
    const double t = 500 * std::tan(std::fabs(s2 - s1) / 2);  // a left curve: s2 < s1
    const std::map<std::string, std::pair<double, double>> hlavne = {
        {"TK", {vy - t * 0.8, vx + t * 0.6}},
        {"KT", {vy + t * 400 / std::hypot(400.0, 100.0), vx - t * 100 / std::hypot(400.0, 100.0)}}};
    int najdene = 0;
    for (const auto& riadok : citaj_csv(obsah_suboru(cesta_))) {
        const auto h = hlavne.find(riadok[kKod]);
        if (h == hlavne.end()) continue;
        SCOPED_TRACE(riadok[kKod]);
        ++najdene;
        EXPECT_NEAR(std::stod(riadok[kY]), h->second.first, 0.0005);
        EXPECT_NEAR(std::stod(riadok[kX]), h->second.second, 0.0005);
    }
    EXPECT_EQ(najdene, 2);
}

TEST_F(SuborBodov, ZastavenyVypocetNezapiseNic) {
    // refused stationing; A off t1 and the question answered n
    const testy::Beh b =
        testy::spusti_program({"--csv", cesta_}, kKrivka + "p\n0 -50 150 100\n0\n" + kKrivka +
                                                     "p\n0.5 -50 150 100\nn\nk\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    // a file appears with its first listing
    EXPECT_NE(access(cesta_.c_str(), F_OK), 0);
}

TEST_F(SuborBodov, PikNaTKRazAVelkeSuradniceOdmietnute) {
    // A 40 m before TK at a stationing of 20 m: point 2 is TK's peg, written once as 1-TK. Then
    // the same curve moved 1e13 m east: a double no longer holds its millimetres, so listing 2
    // is written nowhere; listing 3 is written again.
    const std::string daleko =
        "1\n10000000000000 0 10000000000000 50\n"
        "10000000000050 100 10000000000100 100\n100\n\n"
        "p\n10000000000000 -40 10000000000150 100\n20\n\n\n";
    const std::string trasa40 = "p\n0 -40 150 100\n20\n\n\n";
    const testy::Beh b = testy::spusti_program(
        {"--csv", cesta_}, kKrivka + trasa40 + daleko + kKrivka + trasa40 + "k\n");
    EXPECT_EQ(b.kod, 1);
    EXPECT_EQ(b.chyby.find('\n'), b.chyby.size() - 1) << "one line: " << b.chyby;
    EXPECT_NE(b.chyby.find("zoznam 2 "), std::string::npos) << b.chyby;
    EXPECT_EQ(b.vystup, testy::spusti_program(
                            {"--presne"}, kKrivka + trasa40 + daleko + kKrivka + trasa40 + "k\n")
                            .vystup)
        << "the dialogue goes on as without the file, in the same exact angles";
    const Riadky r = citaj_csv(obsah_suboru(cesta_));
    const std::vector<Bod> konzola = vypis_konzoly(b.vystup);
    ASSERT_GE(konzola.size(), 2u);
    // point 2 on TK [0, 0] (-0.000 when the rounding falls below zero)
    EXPECT_EQ(std::stod(konzola[1].y), 0);
    EXPECT_EQ(std::stod(konzola[1].x), 0);
    porovnaj_zoznam(r, "1", konzola, {40, kOblukDlzka, 20, 0});
    idy_jedinecne(r);
    int tk = 0, zoznam2 = 0, zoznam3 = 0;
    for (const auto& riadok : r) {
        if (riadok[kId] == "1-TK") {
            ++tk;
            EXPECT_EQ(riadok[kBodStl], "2");
            EXPECT_EQ(std::stod(riadok[kY]), 0);
            EXPECT_EQ(std::stod(riadok[kX]), 0);
            EXPECT_EQ(riadok[kStanicenie], "40.000");
        }
        EXPECT_NE(riadok[kId], "1-2");
        zoznam2 += riadok[kZoznam] == "2";
        zoznam3 += riadok[kZoznam] == "3";
    }
    EXPECT_EQ(tk, 1);
    EXPECT_EQ(zoznam2, 0);
    EXPECT_EQ(zoznam3, 12 + 5 - 1);
}

// A GSI-16 block as its format describes it: '*', then words of 24 characters, each two digits
// of word index, four of information, a sign, 16 of data and a blank. Written from the format,
// not from our writer.
struct SlovoGsi {
    std::string informacia;
    char znamienko;
    std::string data;
};

std::map<std::string, SlovoGsi> citaj_blok_gsi(const std::string& blok) {
    std::map<std::string, SlovoGsi> slova;
    EXPECT_EQ(blok[0], '*') << blok;
    EXPECT_EQ((blok.size() - 1) % 24, 0u) << blok;
    for (std::size_t i = 1; i + 24 <= blok.size(); i += 24) {
        const std::string w = blok.substr(i, 24);
        EXPECT_EQ(w[23], ' ') << w;
        EXPECT_TRUE(w[6] == '+' || w[6] == '-') << w;
        slova[w.substr(0, 2)] = {w.substr(2, 4), w[6], w.substr(7, 16)};
    }
    return slova;
}

// Millimetres of a word 81 or 82 (unit digit 0: metre, last digit 1 mm) as the console prints
// metres: "-123.456".
std::string metre_gsi(const SlovoGsi& s) {
    EXPECT_EQ(s.informacia[3], '0') << "metres, last digit 1 mm";
    std::string cislice = s.data;
    EXPECT_EQ(cislice.find_first_not_of("0123456789"), std::string::npos) << cislice;
    const std::string cele = std::to_string(std::stoll(cislice.substr(0, 13)));
    return std::string(s.znamienko == '-' ? "-" : "") + cele + "." + cislice.substr(13);
}

std::string bez_nul(const std::string& s) {
    const std::size_t i = s.find_first_not_of('0');
    return i == std::string::npos ? "" : s.substr(i);
}

// The console's "-0.000" is a zero, which GSI writes with '+'.
std::string bez_zapornej_nuly(const std::string& m) {
    return m == "-0.000" ? "0.000" : m;
}

TEST_F(SuborBodov, CsvTxtGsiNaCelychStaniceniach) {
    const std::string pr = testy::docasny_priecinok();
    const std::string txt = pr + "/body.TXT", gsi = pr + "/body.gsi", csv2 = pr + "/kopia.Csv";
    // the worked route with A at 1+243.50: at 20 m the points fall on 1260, 1280, ..., 1500;
    // a second listing at 40 m on 1280, ..., 1480
    const testy::Beh b =
        testy::spusti_program({"--body", txt, "--stanicenie-a", "1+243.50", "--body", gsi,
                               "--cele-stanicenia", "--csv", cesta_, "--body", csv2},
                              kKrivka + kTrasa + kKrivka + "p\n0 -50 150 100\n40\n\nk\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    EXPECT_EQ(b.chyby, "");
    const std::string text = obsah_suboru(cesta_);
    EXPECT_EQ(obsah_suboru(csv2), text);
    const Riadky r = citaj_csv(text);
    const std::size_t druhy = b.vystup.find("Suradnice podrobnych bodov");
    const std::vector<Bod> konzola1 = vypis_konzoly(b.vystup);
    const std::vector<Bod> konzola2 = vypis_konzoly(b.vystup, druhy + 1);
    ASSERT_EQ(konzola1.size(), 13u);
    ASSERT_EQ(konzola2.size(), 6u);
    porovnaj_zoznam(r, "1", konzola1, {50, kOblukDlzka, 20, 1243.5, 1260});
    porovnaj_zoznam(r, "2", konzola2, {50, kOblukDlzka, 40, 1243.5, 1280});
    idy_jedinecne(r);
    EXPECT_EQ(r[2][kId] + " " + r[2][kStanicenie], "1-1 1260.000");
    EXPECT_EQ(r[3][kId] + " " + r[3][kStanicenie], "1-2 1280.000");
    const Riadky::value_type& tk = r[4];
    EXPECT_EQ(tk[kId] + " " + tk[kStanicenie], "1-TK 1293.500");

    // TXT: "id y x kod" a line, the CSV's values
    std::istringstream t(obsah_suboru(txt));
    std::string riadok;
    std::size_t i = 1;
    for (; std::getline(t, riadok); ++i) {
        ASSERT_LT(i, r.size());
        std::istringstream polia(riadok);
        std::vector<std::string> p;
        for (std::string pole; polia >> pole;) p.push_back(pole);
        EXPECT_EQ(p, (std::vector<std::string>{r[i][kId], r[i][kY], r[i][kX], r[i][kKod]}));
        EXPECT_EQ(riadok, p[0] + " " + p[1] + " " + p[2] + " " + p[3]) << "single blanks";
    }
    EXPECT_EQ(i, r.size());

    // GSI-16: a block a line, CR LF, blocks numbered through the file
    const std::string g = obsah_suboru(gsi);
    std::size_t od = 0;
    for (i = 1; od < g.size(); ++i) {
        const std::size_t koniec = g.find("\r\n", od);
        ASSERT_NE(koniec, std::string::npos);
        ASSERT_LT(i, r.size());
        SCOPED_TRACE(r[i][kId]);
        const auto slova = citaj_blok_gsi(g.substr(od, koniec - od));
        od = koniec + 2;
        ASSERT_EQ(slova.size(), 4u);
        char cislo[8];
        std::snprintf(cislo, sizeof cislo, "%04zu", i);
        EXPECT_EQ(slova.at("11").informacia, cislo);
        EXPECT_EQ(bez_nul(slova.at("11").data), r[i][kId]);
        EXPECT_EQ(metre_gsi(slova.at("81")), bez_zapornej_nuly(r[i][kY]));
        EXPECT_EQ(metre_gsi(slova.at("82")), bez_zapornej_nuly(r[i][kX]));
        EXPECT_EQ(bez_nul(slova.at("71").data), r[i][kKod]);
    }
    EXPECT_EQ(i, r.size());
    EXPECT_EQ(g.find("-0000000000000000"), std::string::npos) << "zero carries no sign";
}

// The writer alone on the rows at its edges, read back by the reader above: coordinates of 16
// digits of millimetres with either sign against printf's digits, a zero that prints -0.000,
// the longest id, and the block numbers, which run 0001 to 9999 and begin again at 0001.
TEST(ZapisovacBodov, GsiNaOkrajoch) {
    const double y[] = {-4398046511103.999, 4398046511103.5, -0.0004, 0.0005, -1234.5675};
    std::vector<obluk_riadok> riadky(10001);
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        obluk_riadok& r = riadky[i];
        std::snprintf(r.id, sizeof r.id, "%s", i == 0 ? "999999999-150" : "1-K");
        std::snprintf(r.kod, sizeof r.kod, "%s", i == 0 ? "OS" : "K");
        r.y = y[i % 5];
        r.x = -y[i % 5];
    }
    obluk::ZapisovacBodov z(obluk::FormatBodov::kGsi);
    EXPECT_EQ(z.hlavicka(), "");
    const std::string prvy = z.zoznam({riadky[0]});
    const std::string g = z.zoznam(std::vector<obluk_riadok>(riadky.begin() + 1, riadky.end()));
    const std::string text = prvy + g;
    std::size_t od = 0;
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        const std::size_t koniec = text.find("\r\n", od);
        ASSERT_NE(koniec, std::string::npos);
        const auto slova = citaj_blok_gsi(text.substr(od, koniec - od));
        od = koniec + 2;
        char cislo[8];
        std::snprintf(cislo, sizeof cislo, "%04zu", i % 9999 + 1);
        ASSERT_EQ(slova.at("11").informacia, cislo) << "block " << i + 1;
        if (i >= 5 && i < 9995) continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(bez_nul(slova.at("11").data), riadky[i].id);
        EXPECT_EQ(bez_nul(slova.at("71").data), riadky[i].kod);
        EXPECT_EQ(metre_gsi(slova.at("81")), bez_zapornej_nuly(tri(riadky[i].y)));
        EXPECT_EQ(metre_gsi(slova.at("82")), bez_zapornej_nuly(tri(riadky[i].x)));
    }
    EXPECT_EQ(od, text.size());
}

struct ZlySubor {
    const char* meno;
    const char* cesta;
    int kod;            // 2: refused at start; 1: failed while writing
    const char* dovod;  // in the line on standard error
};

void PrintTo(const ZlySubor& p, std::ostream* os) {
    *os << p.meno;
}

class ZleSuboryBodov : public ::testing::TestWithParam<ZlySubor> {};

TEST_P(ZleSuboryBodov, RiadokNaStderr) {
    const ZlySubor& p = GetParam();
    const std::string vstup = kKrivka + kTrasa + "k\n";
    const testy::Beh b = testy::spusti_program({"--csv", p.cesta}, vstup);
    EXPECT_EQ(b.kod, p.kod);
    EXPECT_EQ(b.chyby.find('\n'), b.chyby.size() - 1) << "one line: " << b.chyby;
    EXPECT_NE(b.chyby.find(p.cesta), std::string::npos) << b.chyby;
    EXPECT_NE(b.chyby.find(p.dovod), std::string::npos) << b.chyby;
    if (p.kod == 2) {
        EXPECT_EQ(b.vystup, "") << "no dialogue";
    } else {
        // the console listing is never affected: the same as with exact angles alone
        EXPECT_EQ(b.vystup, testy::spusti_program({"--presne"}, vstup).vystup);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, ZleSuboryBodov,
    ::testing::Values(ZlySubor{"chyba_priecinok", "/nonexistent-obluk/body.csv", 2, "nemozno"},
                      ZlySubor{"pod_suborom", "/dev/null/body.csv", 2, "nemozno"},
                      // read-only for root as well
                      ZlySubor{"len_na_citanie", "/sys/body.csv", 2, "nemozno"},
                      ZlySubor{"plny_disk", "/dev/full", 1, "zapis zlyhal"}),
    [](const auto& i) { return std::string(i.param.meno); });

}  // namespace
