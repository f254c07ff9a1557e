// The rows of a listing under --odsadenia and --stanovisko: a row per offset after every axis
// row, its id, code and signed offset, its position on the exact normal, no row for an offset
// through the centre, the polar elements of every row against atan2, and a listing whose ids
// would not fit refused whole.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "geometry/hlavne_prvky.h"
#include "route/riadky.h"
#include "trasa_100.h"

namespace {

using testy::kPiTrasy;
constexpr double kMm = 1e-3;
constexpr double kGon = 1e-4;  // the rows keep all digits; the route itself is off by < 0.3 mm

constexpr double kR = testy::kRTrasy, kDA = testy::kDATrasy;

// The route of trasa_100.h as the curve case leaves it, at the stationing 20 m.
obluk::Vytycenie zoznam(int Q) {
    obluk::HlavnePrvky h;
    h.Q = Q;
    h.r = kR;
    h.t = kR;
    h.alfa = 100;
    h.tau = 100;
    h.yS = Q * kR, h.xS = 0;
    h.yKT = Q * kR, h.xKT = kR;
    h.yVB = 0, h.xVB = kR;
    h.yK = Q * kR * (1 - std::cos(kPiTrasy / 4)), h.xK = kR * std::sin(kPiTrasy / 4);
    h.smernikSTK = Q > 0 ? 300 : 100;
    const obluk::Trasa t =
        obluk::Trasa::krivky(obluk::Uhly::predvolene(), h, 0, -kDA, Q * (kR + 50), kR);
    return obluk::vytycenie(obluk::Uhly::predvolene(), t, 20);
}

struct Pripad {
    const char* meno;
    int Q;
    std::vector<double> odsadenia;
};

void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.meno;
}

class RiadkyOdsadeni : public ::testing::TestWithParam<Pripad> {};

TEST_P(RiadkyOdsadeni, RiadokZaKazdymBodomOsiAkoPresnaTrasa) {
    const Pripad& p = GetParam();
    obluk::VolbyRiadkov volby;
    volby.doplnky.odsadenia = p.odsadenia;
    volby.doplnky.polarne = true;
    volby.doplnky.stanovisko = {20, -40, -80, -40, 0.9996};
    const obluk::Vytycenie v = zoznam(p.Q);
    std::vector<obluk_riadok> r;
    std::string dovod;
    ASSERT_TRUE(obluk::riadky_zoznamu(v, 2, 1000, volby, &r, &dovod)) << dovod;

    // 12 stake-out points and 5 main points on the axis; 11 of them on the arc or at TK, K, KT
    // (points 3 to 10 at 60 to 200 m), where the offset of 100 m to the centre has no row
    std::set<std::string> idy;
    std::map<double, int> na_odsadeni;
    std::string os_id, os_bod;
    for (const obluk_riadok& i : r) {
        SCOPED_TRACE(i.id);
        EXPECT_TRUE(idy.insert(i.id).second) << "unique";
        const double s = i.stanicenie - 1000;
        double y = 0, x = 0;
        testy::odsadeny_100(p.Q, s, i.odsadenie, &y, &x);
        if (i.odsadenie == 0) {
            os_id = i.id;
            os_bod = i.bod;
        } else {
            ++na_odsadeni[i.odsadenie];
            const std::string pripona =
                (i.odsadenie < 0 ? "L" : "P") + obluk::tri_desatinne(std::fabs(i.odsadenie));
            // two decimals: the three of tri_desatinne less the last 0
            EXPECT_EQ(std::string(i.kod), pripona.substr(0, pripona.size() - 1));
            EXPECT_EQ(std::string(i.id), os_id + i.kod);
            EXPECT_STREQ(i.nazov, "");
            // the file's point of an offset: its axis point's number, none beside a main point
            EXPECT_EQ(std::string(i.bod), i.cislo > 0 ? os_bod : "");
        }
        EXPECT_NEAR(i.y, y, kMm);
        EXPECT_NEAR(i.x, x, kMm);
        ASSERT_EQ(i.ma_polarne, 1);
        EXPECT_EQ(i.polarne_chyba, 0);
        const double sm = testy::smernik_atan2(i.y - 20, i.x + 40);
        EXPECT_NEAR(i.smernik, sm, kGon);
        EXPECT_NEAR(i.smer, std::fmod(sm - 300 + 400, 400), kGon);
        EXPECT_NEAR(i.dlzka, std::hypot(i.y - 20, i.x + 40) / 0.9996, kMm);
    }
    for (const double o : p.odsadenia) {
        const bool cez_stred = p.Q * o >= kR;
        EXPECT_EQ(na_odsadeni[o], cez_stred ? 17 - 11 : 17) << o;
    }
    EXPECT_EQ(r.size(), 17 + 17 * p.odsadenia.size() - 11);
}

INSTANTIATE_TEST_SUITE_P(Tabulka, RiadkyOdsadeni,
                         ::testing::Values(Pripad{"pravy_obluk", 1, {-3.5, 3.5, 100}},
                                           Pripad{"lavy_obluk", -1, {-100, -0.01, 7.25}}),
                         [](const auto& i) { return std::string(i.param.meno); });

// Ids of at most 16 characters pass; a listing with one longer is refused whole, naming it.
struct DlzkaId {
    const char* meno;
    int zoznam;
    double odsadenie;
    const char* dovod;  // "" accepted
};

void PrintTo(const DlzkaId& p, std::ostream* os) {
    *os << p.meno;
}

class DlhyId : public ::testing::TestWithParam<DlzkaId> {};

TEST_P(DlhyId, ZoznamCelyAleboNic) {
    const DlzkaId& p = GetParam();
    obluk::VolbyRiadkov volby;
    volby.doplnky.odsadenia = {p.odsadenie};
    std::vector<obluk_riadok> r;
    std::string dovod;
    const bool ok = obluk::riadky_zoznamu(zoznam(1), p.zoznam, 0, volby, &r, &dovod);
    if (*p.dovod == '\0') {
        EXPECT_TRUE(ok) << dovod;
        for (const obluk_riadok& i : r) EXPECT_EQ(i.ma_polarne, 0);
        return;
    }
    EXPECT_FALSE(ok);
    EXPECT_TRUE(r.empty());
    EXPECT_NE(dovod.find(p.dovod), std::string::npos) << dovod;
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, DlhyId,
    ::testing::Values(
        // "9999999-TKL99.99" and "9999999-12L99.99": 16 characters; with one digit more
        // "99999999-AL99.99" still fits, the next main point does not
        DlzkaId{"16_znakov", 9999999, -99.99, ""},
        DlzkaId{"17_znakov", 99999999, -99.99, "zoznam 99999999 sa nezapise: id 99999999-TKL99.99"},
        DlzkaId{"19_znakov", 999999999, -3.5, "999999999-TKL3.50"}),
    [](const auto& i) { return std::string(i.param.meno); });

// A point on the station: its row says so and keeps the distance 0.
TEST(RiadkyPolarne, BodNaStanovisku) {
    obluk::VolbyRiadkov volby;
    volby.doplnky.polarne = true;
    volby.doplnky.stanovisko = {0, 0, 10, 10, 1};  // on TK
    std::vector<obluk_riadok> r;
    std::string dovod;
    ASSERT_TRUE(obluk::riadky_zoznamu(zoznam(-1), 1, 0, volby, &r, &dovod));
    int na_stanovisku = 0;
    for (const obluk_riadok& i : r) {
        if (i.polarne_chyba == 0) continue;
        ++na_stanovisku;
        EXPECT_STREQ(i.id, "1-TK");
        EXPECT_LT(i.dlzka, 0.0005);
    }
    EXPECT_EQ(na_stanovisku, 1);
}

}  // namespace
