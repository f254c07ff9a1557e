// The rows of a listing: ids and codes, the route's chainage, the pegs that coincide written
// once, and the listings refused because a double no longer holds their millimetres. The list
// is made here by hand, so every expected row follows from it alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "route/riadky.h"
#include "spolocne.h"

namespace {

using obluk::BodTrasy;

// A listing at 20 m: A 0, TK 40, K 80.0004, KT 120.0006, B 150 (m from A). Point 2 lies on TK,
// point 4 prints as K does (80.000), point 6 prints 120.000 beside KT's 120.001.
obluk::Vytycenie zoznam_na_ukazku() {
    obluk::Vytycenie v;
    v.krok = 20;
    v.hlavne = {{{0, "A", 0, 0, 0, -40},
                 {0, "TK", 40, 0, 0, 0},
                 {0, "K", 80.0004, 1, 10, 30},
                 {0, "KT", 120.0006, 1, 40, 40},
                 {0, "B", 150, 2, 70, 40}}};
    const std::size_t prvky[] = {0, 0, 1, 1, 1, 1, 2};
    for (int i = 1; i <= 7; ++i) {
        v.body.push_back({i, "", 20.0 * i, prvky[i - 1], 1.0 * i, -1.0 * i});
    }
    return v;
}

struct Ocakavany {
    std::string id;
    int bod;
    std::string kod, stanicenie;
    double y, x;
};

TEST(Riadky, IdKodStanicenieAZlucenePiky) {
    std::vector<obluk_riadok> r;
    std::string dovod;
    ASSERT_TRUE(obluk::riadky_zoznamu(zoznam_na_ukazku(), 3, 1243.5, {}, &r, &dovod)) << dovod;
    const std::vector<Ocakavany> ocakavane = {
        {"3-A", 0, "A", "1243.500", 0, -40}, {"3-1", 1, "OS", "1263.500", 1, -1},
        {"3-TK", 2, "TK", "1283.500", 0, 0}, {"3-3", 3, "OS", "1303.500", 3, -3},
        {"3-K", 4, "K", "1323.500", 10, 30}, {"3-5", 5, "OS", "1343.500", 5, -5},
        {"3-6", 6, "OS", "1363.500", 6, -6}, {"3-KT", 0, "KT", "1363.501", 40, 40},
        {"3-7", 7, "OS", "1383.500", 7, -7}, {"3-B", 0, "B", "1393.500", 70, 40}};
    ASSERT_EQ(r.size(), ocakavane.size());
    std::set<std::string> idy;
    for (std::size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(ocakavane[i].id);
        EXPECT_EQ(r[i].id, ocakavane[i].id);
        EXPECT_EQ(r[i].zoznam, 3);
        EXPECT_EQ(r[i].cislo, ocakavane[i].bod);
        // the file's name of the point: its stake-out number, else the main point's name
        EXPECT_EQ(r[i].bod, ocakavane[i].bod > 0 ? std::to_string(ocakavane[i].bod)
                                                 : ocakavane[i].id.substr(2));
        EXPECT_EQ(r[i].kod, ocakavane[i].kod);
        EXPECT_EQ(obluk::tri_desatinne(r[i].stanicenie), ocakavane[i].stanicenie);
        EXPECT_EQ(r[i].y, ocakavane[i].y);
        EXPECT_EQ(r[i].x, ocakavane[i].x);
        EXPECT_EQ(r[i].odsadenie, 0);
        EXPECT_EQ(r[i].ma_polarne, 0);
        idy.insert(r[i].id);
        const std::string id = r[i].id;
        EXPECT_LE(id.size(), static_cast<std::size_t>(OBLUK_DLZKA_ID));
        EXPECT_EQ(id.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuv"
                                       "wxyz.+_-"),
                  std::string::npos);
    }
    EXPECT_EQ(idy.size(), r.size()) << "ids unique";
    // the merged peg keeps the main point's piece: TK belongs to the piece before it
    EXPECT_EQ(r[2].prvok, 0);
    EXPECT_STREQ(r[2].nazov, "TK");
    EXPECT_STREQ(r[1].nazov, "");
}

TEST(Riadky, NajdlhsieId) {
    std::vector<obluk_riadok> r;
    std::string dovod;
    ASSERT_TRUE(obluk::riadky_zoznamu(zoznam_na_ukazku(), 999999999, 0, {}, &r, &dovod));
    EXPECT_EQ(std::string(r[1].id), "999999999-1");
    EXPECT_EQ(std::string(r[2].id), "999999999-TK");
}

// Coordinates and chainages a double holds to the millimetre pass; from 2^42 m, infinities and
// NaN the whole listing is refused with a reason that names it and the point.
struct Hranica {
    const char* meno;
    double y;             // Y of point 5 (m)
    double stanicenie_a;  // m
    const char* dovod;    // "" accepted
};

void PrintTo(const Hranica& h, std::ostream* os) {
    *os << "point 5 at Y " << testy::kratke_cislo(h.y) << ", A at "
        << testy::kratke_cislo(h.stanicenie_a);
    if (*h.dovod == '\0') {
        *os << ": accepted";
    } else {
        *os << ": refused for \"" << h.dovod << '"';
    }
}

class HranicaPresnosti : public ::testing::TestWithParam<Hranica> {};

TEST_P(HranicaPresnosti, CelyZoznamAleboNic) {
    const Hranica& p = GetParam();
    obluk::Vytycenie v = zoznam_na_ukazku();
    v.body[4].y = p.y;
    std::vector<obluk_riadok> r;
    std::string dovod;
    const bool ok = obluk::riadky_zoznamu(v, 2, p.stanicenie_a, {}, &r, &dovod);
    if (*p.dovod == '\0') {
        EXPECT_TRUE(ok) << dovod;
        EXPECT_EQ(r.size(), 10u);
        return;
    }
    EXPECT_FALSE(ok);
    EXPECT_TRUE(r.empty());
    EXPECT_NE(dovod.find("zoznam 2 "), std::string::npos) << dovod;
    EXPECT_NE(dovod.find(p.dovod), std::string::npos) << dovod;
}

constexpr double k2na42 = 4398046511104.0;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Tabulka, HranicaPresnosti,
                         ::testing::Values(Hranica{"tesne_pod", k2na42 - 1, 0, ""},
                                           Hranica{"zaporne_tesne_pod", -(k2na42 - 1), -1e6, ""},
                                           Hranica{"y_2na42", k2na42, 0, "Y bodu 2-5"},
                                           Hranica{"zaporne_y", -k2na42, 0, "Y bodu 2-5"},
                                           Hranica{"nan", kNan, 0, "Y bodu 2-5"},
                                           Hranica{"stanicenie", 5, k2na42, "stanicenie bodu 2-A"}),
                         [](const auto& i) { return std::string(i.param.meno); });

}  // namespace
