// The small computations (key d): intersections against exact geometry computed here with
// vectors (the program's convention of 63.662 gon per radian for the typed bearings), and the
// lines that do not meet, which are refused instead of printing a point from a division by
// (almost) zero.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "dialog.h"
#include "podpora.h"

namespace {

constexpr double kRo = 63.662;  // gon per radian, as the program converts typed bearings

// Printed with three decimals; the slopes' 200 gon / 63.662 = pi - 1.1e-6 rad moves the point
// by a fraction of a millimetre at these distances. Tolerance: 1 mm.
constexpr double kMm = 1e-3;

const char kChyba[] = "\nERROR: Zadane priamky su rovnobezne, nepretinaju sa!";

// Runs one computation (its key and its numbers) in the small computations menu.
std::string vypocet(char klaves, const std::string& cisla) {
    return testy::spusti_sedenie(std::string("d") + klaves + " " + cisla + "\nk\nk\n").vystup;
}

// Reads "treti bod: Y = ... X = ..." out of the dialogue; false when it is not there.
bool treti_bod(const std::string& vystup, double* y, double* x) {
    const std::size_t i = vystup.find("treti bod: Y =");
    if (i == std::string::npos) return false;
    return std::sscanf(vystup.c_str() + i, "treti bod: Y = %lf X = %lf", y, x) == 2;
}

// The exact intersection of the line through 1 with direction angle a1 and the line through 2
// with a2 (rad from +X towards +Y), by the cross product.
void priesecnik(double y1, double x1, double a1, double y2, double x2, double a2, double* y,
                double* x) {
    const double dy1 = std::sin(a1), dx1 = std::cos(a1);
    const double dy2 = std::sin(a2), dx2 = std::cos(a2);
    const double det = dx1 * dy2 - dy1 * dx2;
    const double t = ((x2 - x1) * dy2 - (y2 - y1) * dx2) / det;
    *y = y1 + t * dy1;
    *x = x1 + t * dx1;
}

struct Smernikove {
    double y1, x1, s1, y2, x2, s2;  // m, gon
};

void PrintTo(const Smernikove& p, std::ostream* os) {
    *os << p.y1 << " " << p.x1 << " " << p.s1 << ", " << p.y2 << " " << p.x2 << " " << p.s2;
}

class PretinanieZoSmernikov : public ::testing::TestWithParam<Smernikove> {};

TEST_P(PretinanieZoSmernikov, AkoPresnaGeometria) {
    const Smernikove& p = GetParam();
    char cisla[200];
    std::snprintf(cisla, sizeof cisla, "%.17g %.17g %.17g %.17g %.17g %.17g", p.y1, p.x1, p.s1,
                  p.y2, p.x2, p.s2);
    double y = 0, x = 0, ey = 0, ex = 0;
    ASSERT_TRUE(treti_bod(vypocet('p', cisla), &y, &x)) << cisla;
    priesecnik(p.y1, p.x1, p.s1 / kRo, p.y2, p.x2, p.s2 / kRo, &ey, &ex);
    EXPECT_NEAR(y, ey, kMm) << cisla;
    EXPECT_NEAR(x, ex, kMm) << cisla;
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, PretinanieZoSmernikov,
    ::testing::Values(Smernikove{0, 0, 50, 100, 0, 350},  // the worked example
                      Smernikove{1200.5, 800.25, 37.5, 1500, 700, 321.25},
                      Smernikove{0, 0, 100, 50, 50, 200},  // an axis: a huge slope
                      Smernikove{0, 0, 0, 100, 100, 300},  // and the other axis
                      Smernikove{0, 0, 250, 100, 0, 150},  // opposite bearings, same point
                      Smernikove{10, 10, 50, 20, 10, 250.5}),
    testy::MenoZPopisu{});  // half a gon off parallel

struct Uhlove {
    double y1, x1, w1, y2, x2, w2;  // m, gon
};

void PrintTo(const Uhlove& p, std::ostream* os) {
    *os << p.y1 << " " << p.x1 << " " << p.w1 << ", " << p.y2 << " " << p.x2 << " " << p.w2;
}

class PretinanieZUhlov : public ::testing::TestWithParam<Uhlove> {};

TEST_P(PretinanieZUhlov, NalavoOdSpojnice) {
    const Uhlove& p = GetParam();
    char cisla[200];
    std::snprintf(cisla, sizeof cisla, "%.17g %.17g %.17g %.17g %.17g %.17g", p.y1, p.x1, p.w1,
                  p.y2, p.x2, p.w2);
    double y = 0, x = 0, ey = 0, ex = 0;
    ASSERT_TRUE(treti_bod(vypocet('u', cisla), &y, &x)) << cisla;
    // The inner angles of the triangle: the point lies to the left of 1-2 (+X up, +Y right),
    // reached from 1 by turning the bearing 1-2 back by w1 and from 2 by turning the bearing
    // 2-1 (that of 1-2 less 200 gon) forward by w2, every bearing converted at 63.662 gon per
    // radian. (Exact pi instead would move the far point of the last row by about a kilometre.)
    const double s12 = std::atan2(p.y2 - p.y1, p.x2 - p.x1) * kRo;
    priesecnik(p.y1, p.x1, (s12 - p.w1) / kRo, p.y2, p.x2, (s12 - 200 + p.w2) / kRo, &ey, &ex);
    EXPECT_NEAR(y, ey, kMm) << cisla;
    EXPECT_NEAR(x, ex, kMm) << cisla;
    // left of 1-2: with Y to the right and X up, the cross product of 1-2 and 1-3 is positive
    EXPECT_GT((p.y2 - p.y1) * (x - p.x1) - (p.x2 - p.x1) * (y - p.y1), 0) << cisla;
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, PretinanieZUhlov,
    ::testing::Values(Uhlove{0, 0, 50, 0, 100, 50},  // the worked example
                      Uhlove{1000, 1000, 60.5, 1300, 1100, 72.25},
                      Uhlove{500, 200, 150, 400, 200, 30},  // obtuse at 1
                      Uhlove{0, 0, 12.34, 100, 1, 187.65}),
    testy::MenoZPopisu{});  // far, sharp; 1-2 off the axes, whose bearings are exact

// Lines that do not meet in one point: refused with the message and no point, and the menu
// goes on.
struct Nepretinaju {
    const char* meno;
    char klaves;
    const char* cisla;
};

void PrintTo(const Nepretinaju& p, std::ostream* os) {
    *os << p.meno;
}

class NepretinajuTest : public ::testing::TestWithParam<Nepretinaju> {};

TEST_P(NepretinajuTest, Odmietnute) {
    const Nepretinaju& p = GetParam();
    const std::string vystup = vypocet(p.klaves, p.cisla);
    double y = 0, x = 0;
    EXPECT_FALSE(treti_bod(vystup, &y, &x)) << vystup;
    const std::string chvost = std::string(kChyba) + testy::kPonukaDrobnosti +
                               testy::kPonukaDrobnosti + testy::kPonuka + testy::kZaver;
    ASSERT_GE(vystup.size(), chvost.size());
    EXPECT_EQ(vystup.substr(vystup.size() - chvost.size()), chvost);
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, NepretinajuTest,
    ::testing::Values(Nepretinaju{"rovnake", 'p', "0 0 50 100 0 50"},
                      Nepretinaju{"opacne", 'p', "0 0 50 100 0 250"},
                      Nepretinaju{"os_Y", 'p',
                                  "0 0 100 0 100 300"},  // both along Y: huge, unequal slopes
                      Nepretinaju{"os_X", 'p', "0 0 0 100 0 200"},
                      Nepretinaju{"o_400_viac", 'p', "0 0 450 100 0 50"},
                      Nepretinaju{"zaporny", 'p', "0 0 -50 100 0 150"},
                      Nepretinaju{"zhodne_priamky", 'p', "0 0 0 0 100 0"},
                      // regression: slopes of bearings pi * 63.662 gon apart are (almost) equal,
                      // which gave a point half a million kilometres away
                      Nepretinaju{"rovnake_sklony", 'p', "0 0 0 100 0 200.0000715"},
                      Nepretinaju{"uhly_200", 'u', "0 0 50 0 100 150"},
                      Nepretinaju{"uhly_200_zaokruhlene", 'u', "0 0 12.34 100 0 187.66"},
                      Nepretinaju{"uhly_zaporny_a_250", 'u', "0 0 -50 0 100 250"},
                      Nepretinaju{"uhly_0", 'u', "0 0 0 0 100 0"}),  // both along the line 1-2
    [](const ::testing::TestParamInfo<Nepretinaju>& i) { return std::string(i.param.meno); });

// The small computations neither use up nor change a solved curve.
TEST(Drobnosti, OblukZostavaPlatny) {
    obluk::Relacia stav;
    stav.obluk.emplace();
    stav.obluk->r = 100;
    stav.obluk->yTK = 12.5;
    const testy::Sedenie s = testy::spusti_so_stavom("ds 0 0 3 4\nr 0 0 50 10\nk\n", stav);
    EXPECT_EQ(s.kod, 0);
    ASSERT_TRUE(s.relacia.obluk);
    EXPECT_EQ(s.relacia.obluk->r, 100);
    EXPECT_EQ(s.relacia.obluk->yTK, 12.5);
}

}  // namespace
