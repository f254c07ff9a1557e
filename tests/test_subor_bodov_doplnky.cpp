// The points files under --odsadenia and --stanovisko: the CSV read back with a real parser
// (libcsv) holds every offset point on the exact normal of the route and every direction and
// distance of an independent atan2, with --presne within the printed digits, on a right and a
// left curve; TXT and GSI-16 carry the same columns and words 21 and 32 as the format defines
// them; without the options the header is the plain one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "csv_subor.h"
#include "program.h"
#include "route/riadky.h"
#include "route/subor_bodov.h"
#include "subory.h"
#include "trasa_100.h"

namespace {

constexpr double kMm = 1e-3;  // printed to the millimetre: half of it, and the rest

using Riadky = testy::RiadkyCsv;
using testy::citaj_csv;

struct Pripad {
    const char* meno;
    int Q;
    std::string odsadenia;
    double yS, xS, yO, xO, k;
};

void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.meno;
}

// The exact chainage (m from A) of an axis point by its part of the id: "5", "TK", ...
double chainage_bodu(const std::string& os) {
    const double oblukDlzka = testy::kRTrasy * testy::kPiTrasy / 2;
    if (os == "A") return 0;
    if (os == "TK") return testy::kDATrasy;
    if (os == "K") return testy::kDATrasy + oblukDlzka / 2;
    if (os == "KT") return testy::kDATrasy + oblukDlzka;
    if (os == "B") return 2 * testy::kDATrasy + oblukDlzka;
    return 20 * std::stod(os);
}

class CsvDoplnky : public ::testing::TestWithParam<Pripad> {};

TEST_P(CsvDoplnky, OdsadeniaAPolarnePrvkyAkoNezavislyVypocet) {
    const Pripad& p = GetParam();
    const std::string subor = testy::docasny_priecinok() + "/body.csv";
    std::ostringstream st, ori;
    st << p.yS << "," << p.xS;
    ori << p.yO << "," << p.xO;
    const testy::Beh b = testy::spusti_program(
        {"--presne", "--csv", subor, "--odsadenia=" + p.odsadenia, "--stanovisko=" + st.str(),
         "--orientacia", ori.str(), "--faktor-mierky", std::to_string(p.k)},
        testy::vstup_trasy(p.Q));
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const Riadky r = citaj_csv(testy::obsah_suboru(subor));
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0], (std::vector<std::string>{"id", "zoznam", "bod", "stanicenie", "usek", "y", "x",
                                              "kod", "odsadenie", "smer", "smernik", "dlzka"}));
    const double smernik_o = testy::smernik_atan2(p.yO - p.yS, p.xO - p.xS);
    std::size_t odsadenych = 0;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const std::vector<std::string>& f = r[i];
        SCOPED_TRACE(f.empty() ? "" : f[0]);
        ASSERT_EQ(f.size(), 12u);
        // the exact chainage, not the printed one, from the axis point's part of the id
        const std::string os = f[0].substr(2, f[0].find_first_of("LP", 2) - 2);
        const double s = chainage_bodu(os);
        EXPECT_EQ(testy::tri_desatinne_test(s), f[3]);
        const double o = std::stod(f[8]);
        if (o != 0) ++odsadenych;
        // no row for an offset that reaches the centre of the arc
        EXPECT_FALSE(testy::na_oblyku_100(s) && p.Q * o >= testy::kRTrasy);
        double y = 0, x = 0;
        testy::odsadeny_100(p.Q, s, o, &y, &x);
        EXPECT_NEAR(std::stod(f[5]), y, kMm);
        EXPECT_NEAR(std::stod(f[6]), x, kMm);
        const double sm = testy::smernik_atan2(y - p.yS, x - p.xS);
        const double t = testy::tolerancia_smeru(std::hypot(y - p.yS, x - p.xS));
        EXPECT_NEAR(std::stod(f[10]), sm, t);
        EXPECT_NEAR(std::stod(f[9]), std::fmod(sm - smernik_o + 400, 400), t);
        EXPECT_NEAR(std::stod(f[11]), std::hypot(y - p.yS, x - p.xS) / p.k, kMm);
    }
    // 12 stake-out points and 5 main points, 2 offsets each, one of them through the centre at
    // the 11 points of the arc (TK, K, KT and points 3 to 10)
    EXPECT_EQ(odsadenych, 2u * 17 - 11);
    EXPECT_EQ(r.size(), 1 + 17 + odsadenych);
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, CsvDoplnky,
    ::testing::Values(Pripad{"pravy_obluk", 1, "-3.5,100", 20, -40, -80, -40, 1},
                      Pripad{"lavy_obluk", -1, "-100,3.5", 20, -40, -80, -40, 0.9996}),
    [](const auto& i) { return std::string(i.param.meno); });

TEST(SuboryDoplnky, BezVoliebHlavickaAkoVzdy) {
    const std::string subor = testy::docasny_priecinok() + "/body.csv";
    const testy::Beh b = testy::spusti_program({"--csv", subor}, testy::vstup_trasy(1));
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const std::string text = testy::obsah_suboru(subor);
    EXPECT_EQ(text.substr(0, text.find('\n')), "id,zoznam,bod,stanicenie,usek,y,x,kod");
}

// The GSI-16 word `index` of a block: its six characters of index and information, and its
// value with the sign, read from the 16 digits; "" when the block has no such word.
std::string slovo(const std::string& blok, const std::string& index, double* hodnota) {
    for (std::size_t i = 1; i + 24 <= blok.size(); i += 24) {
        if (blok.compare(i, 2, index) != 0) continue;
        *hodnota = std::strtod(blok.substr(i + 6, 17).c_str(), nullptr);
        return blok.substr(i, 6);
    }
    return "";
}

// TXT and GSI-16 from the very rows: every column of the TXT, and in GSI Hz in 400 gon to five
// decimals (word 21, unit 2) and the horizontal distance in millimetres (word 32, unit 0); a
// point on the station has no direction.
TEST(SuboryDoplnky, TxtAGsiZRovnakychRiadkov) {
    obluk::HlavnePrvky h;
    h.Q = 1, h.r = 100, h.t = 100, h.alfa = 100, h.tau = 100;
    h.yS = 100, h.yKT = 100, h.xKT = 100, h.xVB = 100, h.smernikSTK = 300;
    const obluk::Vytycenie v =
        obluk::vytycenie(obluk::Uhly::predvolene(),
                         obluk::Trasa::krivky(obluk::Uhly::predvolene(), h, 0, -50, 150, 100), 20);
    obluk::VolbyRiadkov volby;
    volby.doplnky.odsadenia = {-3.5, 12.25};
    volby.doplnky.polarne = true;
    volby.doplnky.stanovisko = {0, -30, -80, -40, 0.9996};  // on point 1
    std::vector<obluk_riadok> riadky;
    std::string dovod;
    ASSERT_TRUE(obluk::riadky_zoznamu(v, 1, 0, volby, &riadky, &dovod)) << dovod;

    obluk::ZapisovacBodov txt(obluk::FormatBodov::kTxt, {true, true});
    obluk::ZapisovacBodov gsi(obluk::FormatBodov::kGsi, {true, true});
    std::istringstream riadky_txt(txt.zoznam(riadky));
    std::istringstream bloky(gsi.zoznam(riadky));
    int na_stanovisku = 0;
    for (const obluk_riadok& r : riadky) {
        SCOPED_TRACE(r.id);
        std::string t, blok;
        ASSERT_TRUE(std::getline(riadky_txt, t));
        ASSERT_TRUE(std::getline(bloky, blok));
        ASSERT_FALSE(blok.empty());
        EXPECT_EQ(blok.back(), '\r');
        std::istringstream polia(t);
        std::string id, kod, smer, smernik;
        double y = 0, x = 0, o = 0, d = 0;
        polia >> id >> y >> x >> kod >> o >> smer >> smernik >> d;
        ASSERT_FALSE(polia.fail()) << t;
        EXPECT_EQ(id, r.id);
        EXPECT_EQ(kod, r.kod);
        EXPECT_NEAR(y, r.y, 5e-4);
        EXPECT_NEAR(x, r.x, 5e-4);
        EXPECT_NEAR(o, r.odsadenie, 5e-4);
        EXPECT_NEAR(d, r.dlzka, 5e-4);
        double hz = 0, hd = 0;
        EXPECT_EQ(slovo(blok, "32", &hd), "32..10");
        EXPECT_NEAR(hd / 1000, r.dlzka, 5e-4);
        if (r.polarne_chyba) {
            ++na_stanovisku;
            EXPECT_EQ(smer, "-");
            EXPECT_EQ(smernik, "-");
            EXPECT_EQ(slovo(blok, "21", &hz), "");
            continue;
        }
        EXPECT_NEAR(std::stod(smer), r.smer, 5e-5);
        EXPECT_NEAR(std::stod(smernik), r.smernik, 5e-5);
        EXPECT_EQ(slovo(blok, "21", &hz), "21..12");
        EXPECT_NEAR(hz / 1e5, r.smer, 5e-6);
    }
    EXPECT_EQ(na_stanovisku, 1);
}

}  // namespace
