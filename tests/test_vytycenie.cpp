// The stake-out list as data: for a curve built here with exact geometry, every point's
// chainage, piece and position, the main points and the route's lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/hlavne_prvky.h"
#include "podpora.h"
#include "route/odsadenia.h"
#include "route/vytycenie.h"

namespace {

using obluk::BodTrasy;
using obluk::HlavnePrvky;
using testy::Bod;
using testy::kPi;

// Lengths and positions: 1 mm. The list converts with 63.662 gon per radian, which moves a
// point of an arc of r 250 m at bearings up to 100 gon by less than 0.3 mm.
constexpr double kMm = 1e-3;
constexpr obluk::Uhly kUhly = obluk::Uhly::predvolene();

Bod smerom(Bod P, double smernik_gon, double d) {
    const double u = smernik_gon * kPi / 200;
    return {P.y + d * std::sin(u), P.x + d * std::cos(u)};
}

// A curve leaving TK on t1 with the bearing b1 (gon), radius r, deflection alfa (gon), Q, and
// A dA before TK, B dB beyond KT: everything from exact geometry.
struct PresnaTrasa {
    const char* meno;
    Bod TK;
    double b1, r, alfa;
    int Q;
    double dA, dB, krok;
};

void PrintTo(const PresnaTrasa& p, std::ostream* os) {
    *os << p.meno;
}

struct Vysledok {
    HlavnePrvky h;
    Bod A, B;
    double oblukDlzka, L;
};

Vysledok postav(const PresnaTrasa& p) {
    Vysledok v;
    HlavnePrvky& h = v.h;
    h.Q = p.Q;
    h.r = p.r;
    h.alfa = p.alfa;
    h.tau = 200 - p.alfa;
    h.t = p.r * std::tan(p.alfa * kPi / 400);
    h.yTK = p.TK.y, h.xTK = p.TK.x;
    const Bod S = smerom(p.TK, p.b1 + p.Q * 100, p.r);
    h.yS = S.y, h.xS = S.x;
    h.smernikSTK = std::fmod(p.b1 - p.Q * 100 + 400, 400);
    const Bod KT = smerom(S, h.smernikSTK + p.Q * p.alfa, p.r);
    h.yKT = KT.y, h.xKT = KT.x;
    const Bod K = smerom(S, h.smernikSTK + p.Q * p.alfa / 2, p.r);
    h.yK = K.y, h.xK = K.x;
    const Bod VB = smerom(p.TK, p.b1, h.t);
    h.yVB = VB.y, h.xVB = VB.x;
    v.A = smerom(p.TK, p.b1, -p.dA);
    v.B = smerom(KT, p.b1 + p.Q * p.alfa, p.dB);
    v.oblukDlzka = p.r * p.alfa * kPi / 200;
    v.L = p.dA + v.oblukDlzka + p.dB;
    return v;
}

// The exact position at chainage s along the route.
Bod na_trase(const PresnaTrasa& p, const Vysledok& v, double s) {
    if (s <= p.dA) return smerom(v.A, p.b1, s);
    if (s <= p.dA + v.oblukDlzka) {
        const double uhol = (s - p.dA) / p.r * 200 / kPi;
        return smerom({v.h.yS, v.h.xS}, v.h.smernikSTK + p.Q * uhol, p.r);
    }
    return smerom({v.h.yKT, v.h.xKT}, p.b1 + p.Q * p.alfa, s - p.dA - v.oblukDlzka);
}

// A stake-out point at the distance s (m) from A: on the piece and at the place of the exact
// route. A point exactly on TK or KT belongs to the piece before it.
void ako_presna_trasa(const PresnaTrasa& p, const Vysledok& v, const BodTrasy& b, double s) {
    const std::size_t prvok = s <= p.dA + kMm / 10                  ? 0
                              : s <= p.dA + v.oblukDlzka + kMm / 10 ? 1
                                                                    : 2;
    EXPECT_EQ(b.prvok, prvok);
    const Bod o = na_trase(p, v, s);
    EXPECT_NEAR(b.y, o.y, kMm);
    EXPECT_NEAR(b.x, o.x, kMm);
}

class Vytycenie : public ::testing::TestWithParam<PresnaTrasa> {};

TEST_P(Vytycenie, BodyUsekyAHlavneBodyAkoPresnaTrasa) {
    const PresnaTrasa& p = GetParam();
    const Vysledok v = postav(p);
    const obluk::Trasa trasa = obluk::Trasa::krivky(kUhly, v.h, v.A.y, v.A.x, v.B.y, v.B.x);
    EXPECT_NEAR(trasa.prvok(0).dlzka(), p.dA, kMm);
    EXPECT_NEAR(trasa.prvok(2).dlzka(), p.dB, kMm);
    EXPECT_NEAR(trasa.prvok(1).dlzka(), v.oblukDlzka, kMm);
    EXPECT_NEAR(trasa.dlzka(), v.L, kMm);

    const obluk::Vytycenie z = obluk::vytycenie(kUhly, trasa, p.krok);
    // Every multiple of the stationing strictly before B, numbered from 1.
    const int pocet = static_cast<int>(std::ceil(v.L / p.krok)) - 1;
    ASSERT_EQ(static_cast<int>(z.body.size()), pocet);
    for (std::size_t i = 0; i < z.body.size(); ++i) {
        const BodTrasy& b = z.body[i];
        const double s = (i + 1) * p.krok;
        SCOPED_TRACE("point " + std::to_string(i + 1));
        EXPECT_EQ(b.cislo, static_cast<int>(i + 1));
        EXPECT_DOUBLE_EQ(b.stanicenie, s);
        ako_presna_trasa(p, v, b, s);
    }

    const struct {
        const char* nazov;
        double s;
        Bod P;
    } hlavne[] = {{"A", 0, v.A},
                  {"TK", p.dA, p.TK},
                  {"K", p.dA + v.oblukDlzka / 2, {v.h.yK, v.h.xK}},
                  {"KT", p.dA + v.oblukDlzka, {v.h.yKT, v.h.xKT}},
                  {"B", v.L, v.B}};
    for (std::size_t i = 0; i < z.hlavne.size(); ++i) {
        SCOPED_TRACE(hlavne[i].nazov);
        EXPECT_STREQ(z.hlavne[i].nazov, hlavne[i].nazov);
        EXPECT_NEAR(z.hlavne[i].stanicenie, hlavne[i].s, kMm);
        EXPECT_NEAR(z.hlavne[i].y, hlavne[i].P.y, kMm);
        EXPECT_NEAR(z.hlavne[i].x, hlavne[i].P.x, kMm);
    }
}

// The offset points of every stake-out and main point against the exact route: the point on
// the exact normal at the point's chainage (so its distance from the axis is the offset and
// the foot of the perpendicular is the axis point), and on the arc, at TK and at KT an offset
// to the centre or beyond refused. The offsets of 100 m reach the centre of the arc of r 100 m.
TEST_P(Vytycenie, OdsadeniaNaNormaleKOsi) {
    const PresnaTrasa& p = GetParam();
    const Vysledok v = postav(p);
    const obluk::Trasa trasa = obluk::Trasa::krivky(kUhly, v.h, v.A.y, v.A.x, v.B.y, v.B.x);
    const obluk::Vytycenie z = obluk::vytycenie(kUhly, trasa, p.krok);
    std::vector<BodTrasy> body(z.hlavne.begin(), z.hlavne.end());
    body.insert(body.end(), z.body.begin(), z.body.end());
    for (const BodTrasy& b : body) {
        const double s = b.stanicenie;
        // the bearing of the route at s, exactly
        const double smernik = s <= p.dA ? p.b1
                               : s <= p.dA + v.oblukDlzka
                                   ? p.b1 + p.Q * (s - p.dA) / p.r * 200 / kPi
                                   : p.b1 + p.Q * p.alfa;
        const bool na_oblyku = s >= p.dA - kMm / 10 && s <= p.dA + v.oblukDlzka + kMm / 10;
        for (const double o : {-3.5, 3.5, 100.0, -100.0}) {
            SCOPED_TRACE(std::string(b.nazov) + " " + std::to_string(b.cislo) + " o " +
                         std::to_string(o));
            double y = 0, x = 0;
            const obluk::Odsadenie r = obluk::odsad(z, b, o, &y, &x);
            if (na_oblyku && p.Q * o >= p.r) {
                EXPECT_EQ(r, obluk::Odsadenie::kCezStred);
                continue;
            }
            ASSERT_EQ(r, obluk::Odsadenie::kBod);
            const Bod c = smerom(na_trase(p, v, s), smernik + 100, o);
            EXPECT_NEAR(y, c.y, kMm);
            EXPECT_NEAR(x, c.x, kMm);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Vytycenie,
    ::testing::Values(
        // a worked example: r 100 m, alfa 100 gon, A 50 m before TK, B 50 m beyond KT, st 20
        PresnaTrasa{"priklad", {0, 0}, 0, 100, 100, 1, 50, 50, 20},
        // point 2 falls exactly on TK (chainage 50 m)
        PresnaTrasa{"bod_na_TK", {0, 0}, 0, 100, 100, 1, 50, 50, 25},
        // A at TK: the first piece is empty
        PresnaTrasa{"zaciatok_v_TK", {100, 200}, 50, 180, 40, 1, 0, 30, 15},
        PresnaTrasa{"vlavo_sjtsk", {-450123.456, -1270456.789}, 90, 250, 60, -1, 110, 80, 20}),
    [](const auto& i) { return std::string(i.param.meno); });

// The points at whole multiples of the step of the route's chainage: (chainage of A, step) on
// the worked example's route (A 50 m before TK, r 100 m, alfa 100 gon, B 50 m beyond KT, L
// 100 + 50 pi = 257.0796 m) -> the first and the last point's chainage and their count,
// worked by hand: the first multiple beyond A, the last before B.
struct CeleStanicenia {
    const char* meno;
    double a, krok;         // m
    double prvy, posledny;  // chainage on the route (m)
    int pocet;
};

void PrintTo(const CeleStanicenia& c, std::ostream* os) {
    *os << "A at " << testy::kratke_cislo(c.a) << ", step " << testy::kratke_cislo(c.krok) << ": "
        << c.pocet << " points " << testy::kratke_cislo(c.prvy) << " to "
        << testy::kratke_cislo(c.posledny);
}

class CeleStanicenie : public ::testing::TestWithParam<CeleStanicenia> {};

TEST_P(CeleStanicenie, NasobkyKrokuMedziAaB) {
    const CeleStanicenia& c = GetParam();
    const PresnaTrasa p{"priklad", {0, 0}, 0, 100, 100, 1, 50, 50, c.krok};
    const Vysledok v = postav(p);
    const obluk::Trasa trasa = obluk::Trasa::krivky(kUhly, v.h, v.A.y, v.A.x, v.B.y, v.B.x);
    const obluk::Vytycenie z = obluk::vytycenie(kUhly, trasa, c.krok, {c.a, true});
    ASSERT_EQ(static_cast<int>(z.body.size()), c.pocet);
    for (std::size_t i = 0; i < z.body.size(); ++i) {
        const BodTrasy& b = z.body[i];
        SCOPED_TRACE("point " + std::to_string(i + 1));
        EXPECT_EQ(b.cislo, static_cast<int>(i + 1));
        const double st = c.prvy + static_cast<double>(i) * c.krok;
        EXPECT_NEAR(c.a + b.stanicenie, st, 1e-6);
        const double s = st - c.a;
        ako_presna_trasa(p, v, b, s);
    }
    EXPECT_NEAR(c.a + z.body.back().stanicenie, c.posledny, 1e-6);
    // the main points keep their own chainage from A
    EXPECT_NEAR(z.hlavne[1].stanicenie, 50, kMm);
    EXPECT_NEAR(z.hlavne[2].stanicenie, 50 + 25 * kPi, kMm);
    EXPECT_NEAR(z.hlavne[3].stanicenie, 50 + 50 * kPi, kMm);
    EXPECT_NEAR(z.hlavne[4].stanicenie, 100 + 50 * kPi, kMm);
}

INSTANTIATE_TEST_SUITE_P(Tabulka, CeleStanicenie,
                         ::testing::Values(CeleStanicenia{"od_1243_5", 1243.5, 20, 1260, 1500, 13},
                                           // from 0 as without the option
                                           CeleStanicenia{"od_nuly", 0, 20, 20, 240, 12},
                                           CeleStanicenia{"zaporne", -120, 25, -100, 125, 10},
                                           // A on a multiple: A itself is no stake-out point
                                           CeleStanicenia{"a_na_nasobku", 1240, 20, 1260, 1480, 12},
                                           // 9999990 is 7 x 1428570
                                           CeleStanicenia{"pri_1e7", 9999990, 7, 9999997, 10000242,
                                                          36}),
                         [](const auto& i) { return std::string(i.param.meno); });

// Guards the loop over multiples that a double can no longer tell apart: 1e7 m at a step of
// 1e-14 m gives at most one point there (none when no multiple can be told from A), never
// 150 on the same spot.
TEST(CeleStanicenie, KrokPodRozlisenimJedenBod) {
    const PresnaTrasa p{"priklad", {0, 0}, 0, 100, 100, 1, 50, 50, 20};
    const Vysledok v = postav(p);
    const obluk::Trasa trasa = obluk::Trasa::krivky(kUhly, v.h, v.A.y, v.A.x, v.B.y, v.B.x);
    EXPECT_LE(obluk::vytycenie(kUhly, trasa, 1e-14, {1e7, true}).body.size(), 1u);
    EXPECT_TRUE(obluk::vytycenie(kUhly, trasa, -20, {1e7, true}).body.empty());
}

}  // namespace
