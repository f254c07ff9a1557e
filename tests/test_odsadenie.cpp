// Offset points and polar elements as pure geometry, against an independent construction in
// long double: the signed distance from the axis and the foot of the perpendicular for the
// offsets, atan2 and hypot for the directions and distances.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "geometry/konstanty.h"
#include "geometry/odsadenie.h"
#include "geometry/polarne.h"
#include "podpora.h"

namespace {

using obluk::Odsadenie;
using obluk::Polarne;
using obluk::PolarnePrvky;
using obluk::Stanovisko;

// Positions: a tenth of the printed millimetre.
constexpr long double kMm10 = 1e-4L;
// Directions: a hundredth of the printed 0.1 mgon.
constexpr long double kGon = 1e-6L;

using testy::kPiL;

// The signed distance of v from the line through p with the direction d (Y, X): + right of d.
long double vpravo(long double dy, long double dx, long double vy, long double vx) {
    return (dx * vy - dy * vx) / std::hypot(dy, dx);
}
// The distance of v along d from p: 0 when p is the foot of the perpendicular.
long double pozdlz(long double dy, long double dx, long double vy, long double vx) {
    return (dy * vy + dx * vx) / std::hypot(dy, dx);
}

// A point of a straight piece or an arc and an offset, with the verdict expected.
struct PripadOdsadenia {
    const char* meno;
    bool na_oblyku;
    // straight: the point and the bearing (gon); arc: the centre, the radius, Q and the bearing
    // from the centre to the point (gon)
    double y, x, smernik, r;
    int Q;
    double o;  // m
    Odsadenie vysledok;
};

void PrintTo(const PripadOdsadenia& p, std::ostream* os) {
    *os << p.meno;
}

class OdsadenieBodu : public ::testing::TestWithParam<PripadOdsadenia> {};

TEST_P(OdsadenieBodu, LeziNaNormaleVoVzdialenostiOdsadenia) {
    const PripadOdsadenia& p = GetParam();
    for (const double ro : {obluk::RO, obluk::kRoPresne}) {
        SCOPED_TRACE("ro " + std::to_string(ro));
        double yo = -1, xo = -1;
        // the point of the axis and the direction of chainage there, in exact arithmetic
        long double py = p.y, px = p.x, dy = 0, dx = 0;
        Odsadenie v;
        if (!p.na_oblyku) {
            dy = std::sin(p.smernik / ro), dx = std::cos(p.smernik / ro);
            v = obluk::odsadenie_na_priamke(p.y, p.x, p.smernik, p.o, ro, &yo, &xo);
        } else {
            const long double u = p.smernik * kPiL / 200;
            py = p.y + p.r * std::sin(u), px = p.x + p.r * std::cos(u);
            dy = p.Q * std::cos(u), dx = -p.Q * std::sin(u);
            v = obluk::odsadenie_na_oblyku(p.y, p.x, p.r, p.Q, static_cast<double>(py),
                                           static_cast<double>(px), p.o, &yo, &xo);
        }
        ASSERT_EQ(v, p.vysledok);
        if (v != Odsadenie::kBod) {
            EXPECT_EQ(yo, -1);  // nothing written
            EXPECT_EQ(xo, -1);
            continue;
        }
        EXPECT_NEAR(vpravo(dy, dx, yo - py, xo - px), p.o, kMm10);
        EXPECT_NEAR(pozdlz(dy, dx, yo - py, xo - px), 0, kMm10);
        if (p.na_oblyku) {  // on the concentric arc
            EXPECT_NEAR(std::hypot(yo - p.y, xo - p.x), p.r - p.Q * p.o, kMm10);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, OdsadenieBodu,
    ::testing::Values(
        // straight pieces towards +X, +Y and askew, in S-JTSK's range too
        PripadOdsadenia{"priamka_sever_vpravo", false, 0, 0, 0, 0, 0, 3.5, Odsadenie::kBod},
        PripadOdsadenia{"priamka_vychod_vlavo", false, 10, 20, 100, 0, 0, -3.5, Odsadenie::kBod},
        PripadOdsadenia{"priamka_sjtsk", false, 450123.456, 1270456.789, 337.1234, 0, 0, 100,
                        Odsadenie::kBod},
        // a right-turning arc: the right is its inner side
        PripadOdsadenia{"pravy_obluk_dnu", true, 100, 200, 50, 250, 1, 5, Odsadenie::kBod},
        PripadOdsadenia{"pravy_obluk_von", true, 100, 200, 50, 250, 1, -7.25, Odsadenie::kBod},
        // a left-turning arc: the left is its inner side
        PripadOdsadenia{"lavy_obluk_dnu", true, -450000, -1270000, 310, 80, -1, -2,
                        Odsadenie::kBod},
        PripadOdsadenia{"lavy_obluk_von", true, -450000, -1270000, 310, 80, -1, 100,
                        Odsadenie::kBod},
        // refusals: an offset that reaches the centre, one beyond it, no sense of turn
        PripadOdsadenia{"na_stred", true, 0, 0, 120, 30, 1, 30, Odsadenie::kCezStred},
        PripadOdsadenia{"za_stred", true, 0, 0, 120, 30, -1, -40, Odsadenie::kCezStred},
        PripadOdsadenia{"bez_zmyslu", true, 0, 0, 120, 30, 0, 3, Odsadenie::kBezSmeru}),
    [](const auto& i) { return std::string(i.param.meno); });

// The bearing by atan2 in long double (gon, [0, 400)). With the exact factor 200/pi the angle
// of atan2 itself; with the rounded 63.662 the program's convention, which counts the acute
// angle to the X axis from 0, 200 and 400 gon (a full turn is 400 gon, not 2 pi 63.662).
long double smernik_l(long double dy, long double dx, double ro) {
    if (ro == obluk::kRoPresne) {
        const long double s = std::atan2(dy, dx) * 200 / kPiL;
        return s < 0 ? s + 400 : s;
    }
    if (dx == 0) return dy > 0 ? 100 : 300;  // along the axes exactly, by the convention
    const long double e = std::atan2(std::fabs(dy), std::fabs(dx)) * ro;
    if (dx >= 0) return dy >= 0 ? e : 400 - e;
    return dy >= 0 ? 200 - e : 200 + e;
}

struct PripadPolarny {
    const char* meno;
    Stanovisko s;
    double y, x;  // the point (m)
    Polarne vysledok;
};

void PrintTo(const PripadPolarny& p, std::ostream* os) {
    *os << p.meno;
}

class PolarnePrvkyBodu : public ::testing::TestWithParam<PripadPolarny> {};

TEST_P(PolarnePrvkyBodu, AkoNezavislyVypocet) {
    const PripadPolarny& p = GetParam();
    for (const double ro : {obluk::RO, obluk::kRoPresne}) {
        SCOPED_TRACE("ro " + std::to_string(ro));
        PolarnePrvky v;
        v.smer = v.smernik = v.dlzka = v.dlzka_mriezky = -1;
        ASSERT_EQ(obluk::polarne_prvky(p.s, p.y, p.x, obluk::Uhly{ro, 2 * ro}, &v), p.vysledok);
        if (p.vysledok == Polarne::kBezOrientacie) {
            EXPECT_EQ(v.dlzka, -1);  // nothing written
            continue;
        }
        const long double d = std::hypot(static_cast<long double>(p.y) - p.s.y,
                                         static_cast<long double>(p.x) - p.s.x);
        EXPECT_NEAR(v.dlzka_mriezky, d, kMm10);
        EXPECT_NEAR(v.dlzka, d / p.s.k, kMm10);
        if (p.vysledok == Polarne::kNaStanovisku) {
            EXPECT_LT(v.dlzka, 0.0005);
            EXPECT_EQ(v.smer, 0);
            continue;
        }
        const long double sm = smernik_l(static_cast<long double>(p.y) - p.s.y,
                                         static_cast<long double>(p.x) - p.s.x, ro);
        const long double so = smernik_l(static_cast<long double>(p.s.yO) - p.s.y,
                                         static_cast<long double>(p.s.xO) - p.s.x, ro);
        long double smer = sm - so;
        if (smer < 0) smer += 400;
        EXPECT_NEAR(v.smernik, sm, kGon);
        EXPECT_NEAR(v.smer, smer, kGon);
        EXPECT_GE(v.smer, 0);
        EXPECT_LT(v.smer, 400);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, PolarnePrvkyBodu,
    ::testing::Values(
        // the point on the backsight's line: direction 0; one a quarter turn right: 100
        PripadPolarny{"na_orientacii", {0, 0, 0, 50, 1}, 0, 20, Polarne::kPrvky},
        PripadPolarny{"stvrt_otocky", {0, 0, 0, 50, 1}, 20, 0, Polarne::kPrvky},
        // the backsight in the fourth quadrant, the point in the first: the direction wraps
        PripadPolarny{"cez_nulu", {10, 10, 0, 20, 1.0004}, 30, 40, Polarne::kPrvky},
        PripadPolarny{"sjtsk_faktor",
                      {-450100.5, -1270100.25, -450500.75, -1269900.125, 0.99992},
                      -450050.333,
                      -1270300.667,
                      Polarne::kPrvky},
        // named results: the point on the station, or nearer than the printed millimetre (0.4
        // mm), one just beyond it (0.6 mm) with its direction, the station on the backsight
        PripadPolarny{"bod_na_stanovisku", {5, 6, 7, 8, 1}, 5, 6, Polarne::kNaStanovisku},
        PripadPolarny{"bod_04mm_od_stanoviska", {5, 6, 7, 8, 1}, 5.0004, 6, Polarne::kNaStanovisku},
        PripadPolarny{"bod_06mm_od_stanoviska", {5, 6, 7, 8, 1}, 5, 5.9994, Polarne::kPrvky},
        PripadPolarny{"stanovisko_na_orientacii", {5, 6, 5, 6, 1}, 7, 8, Polarne::kBezOrientacie}),
    [](const auto& i) { return std::string(i.param.meno); });

}  // namespace
