// The clothoid: its coordinates in its own frame against mpmath's Fresnel integrals, and the
// transition as an element of a route, entering and leaving, right and left, at local and at
// S-JTSK magnitudes: points, bearings and curvature at chainages, offsets on both sides, the
// inner offset refused at the local radius, projections of points moved off it by known offsets
// and beyond its ends. The rows come from exact geometry in arbitrary precision
// (tests/presne/klotoida.py), never from the program.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <vector>

#include "geometry/klotoida.h"
#include "trasa/klotoida.h"

namespace {

using obluk::PriemetNaPrvok;
using Stav = PriemetNaPrvok::Stav;
constexpr Stav kPata = Stav::kPata;
constexpr Stav kPred = Stav::kPred;
constexpr Stav kZa = Stav::kZa;

// Tolerances of the element against the exact curve: coordinates, chainages and offsets (m),
// bearings (gon), curvature (1/m).
constexpr double kTolM = 1e-6;
constexpr double kTolGon = 1e-8;
constexpr double kTolKrivost = 1e-12;

struct Fresnel {
    double A, l, x, y;
};

struct Bod {
    double s, y, x, smernik, krivost;
};

struct Odsadeny {
    double s, o, y, x;
};

// Where the inner offset reaches the centre of curvature: the local radius at s.
struct Hranica {
    double s, polomer;
};

struct Priemet {
    double y, x;
    Stav stav;
    double s, o;
};

struct Pripad {
    const char* meno;
    bool vstupna;
    int Q;
    double A, L, smernik_priamky, s0, s1;
    double y0, x0, y1, x1, yPI, xPI;
    double smernik0, smernik1, krivost0, krivost1, r;
    std::vector<Bod> body;
    std::vector<Odsadeny> odsadenia;
    Hranica hranica;
    std::vector<Priemet> priemety;
};

void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.meno;
}

#include "presne/klotoida.inc"

// The difference of two bearings, wrapped into [-200, 200) (gon).
double rozdiel_gon(double a, double b) {
    return std::fmod(a - b + 600, 400) - 200;
}

// The handbooks' first two terms of each series.
obluk::BodKlotoidy dva_cleny(double A, double l) {
    const double A2 = A * A;
    return {l - std::pow(l, 5) / (40 * A2 * A2),
            std::pow(l, 3) / (6 * A2) - std::pow(l, 7) / (336 * A2 * A2 * A2)};
}

// Within a turn of 36 rad the series with twice the bits is exact to the last bit, so the
// result and the exact value rounded may differ by one unit in the last place, DBL_EPSILON
// relative to the value; beyond it the asymptotic expansion is allowed three.
TEST(KlotoidaFresnel, NaPlnuPresnost) {
    for (const Fresnel& f : kFresnel) {
        SCOPED_TRACE(::testing::Message() << "A " << f.A << " l " << f.l);
        const double ulp = obluk::uhol_klotoidy(f.A, f.l) <= 36 ? 1 : 3;
        const obluk::BodKlotoidy b = obluk::klotoida(f.A, f.l);
        EXPECT_NEAR(b.x, f.x, ulp * DBL_EPSILON * f.x);
        EXPECT_NEAR(b.y, f.y, ulp * DBL_EPSILON * f.y);
    }
}

// L 500 m on r 500 m: where the two terms are 14 cm off, the full series is not.
TEST(KlotoidaFresnel, DvaClenyNestacia) {
    const Fresnel& f = kFresnel[0];
    ASSERT_EQ(f.A, 500);
    ASSERT_EQ(f.l, 500);
    EXPECT_GT(std::fabs(dva_cleny(f.A, f.l).x - f.x), 0.1);
    EXPECT_NEAR(obluk::klotoida(f.A, f.l).x, f.x, 1e-12);
}

TEST(KlotoidaFresnel, OkrajoveHodnoty) {
    const obluk::BodKlotoidy nula = obluk::klotoida(300, 0);
    EXPECT_EQ(nula.x, 0);
    EXPECT_EQ(nula.y, 0);
    EXPECT_TRUE(std::isnan(obluk::klotoida(300, -1).x));
    EXPECT_TRUE(std::isnan(obluk::klotoida(300, -1).y));
    EXPECT_TRUE(std::isnan(obluk::klotoida(300, std::nan("")).x));
    EXPECT_TRUE(std::isnan(obluk::klotoida(std::nan(""), 10).y));
    // no parameter: a point, not a NaN
    const obluk::BodKlotoidy bez_a = obluk::klotoida(0, 0);
    EXPECT_EQ(bez_a.x, 0);
    EXPECT_EQ(bez_a.y, 0);
    EXPECT_EQ(obluk::klotoida(0, 5).x, 0);
    // an endless one winds into the centre of its spiral, (A sqrt(pi) / 2) on both axes
    const obluk::BodKlotoidy koniec = obluk::klotoida(100, INFINITY);
    EXPECT_NEAR(koniec.x, 100 * std::sqrt(M_PI) / 2, 1e-12);
    EXPECT_NEAR(koniec.y, 100 * std::sqrt(M_PI) / 2, 1e-12);
}

obluk::Klotoida prechodnica(const Pripad& p) {
    return obluk::Klotoida(obluk::Uhly::presne(), p.s0, p.s1, p.L, p.A, p.Q, p.vstupna, p.y0, p.x0,
                           p.y1, p.x1, p.smernik_priamky, p.yPI, p.xPI, p.vstupna ? "ZP" : "OP",
                           p.vstupna ? "PO" : "KP");
}

class Klotoida : public ::testing::TestWithParam<Pripad> {};

TEST_P(Klotoida, UdajePrvku) {
    const Pripad& p = GetParam();
    const obluk::Klotoida k = prechodnica(p);
    const obluk::UdajePrvku& u = k.udaje();
    EXPECT_EQ(u.druh, obluk::DruhPrvku::kKlotoida);
    EXPECT_TRUE(k.zakriveny());
    EXPECT_EQ(u.s0, p.s0);
    EXPECT_EQ(u.s1, p.s1);
    EXPECT_EQ(u.dlzka, p.L);
    // both main points as given, the solved one too
    EXPECT_EQ(u.y0, p.y0);
    EXPECT_EQ(u.x0, p.x0);
    EXPECT_EQ(u.y1, p.y1);
    EXPECT_EQ(u.x1, p.x1);
    EXPECT_NEAR(rozdiel_gon(u.smernik0, p.smernik0), 0, kTolGon);
    EXPECT_NEAR(rozdiel_gon(u.smernik1, p.smernik1), 0, kTolGon);
    EXPECT_GE(u.smernik0, 0);
    EXPECT_LT(u.smernik1, 400);
    EXPECT_NEAR(u.krivost0, p.krivost0, kTolKrivost);
    EXPECT_NEAR(u.krivost1, p.krivost1, kTolKrivost);
    EXPECT_NEAR(u.r, p.r, kTolM);
    EXPECT_EQ(u.parameter, p.A);
    EXPECT_TRUE(u.ma_pi);
    EXPECT_EQ(u.yPI, p.yPI);
    EXPECT_EQ(u.xPI, p.xPI);
    EXPECT_STREQ(u.nazov0, p.vstupna ? "ZP" : "OP");
    EXPECT_STREQ(u.nazov1, p.vstupna ? "PO" : "KP");
    // the point computed at the solved end lands on it
    const obluk::BodPrvku b = k.bod(p.vstupna ? p.s1 : p.s0);
    EXPECT_NEAR(b.y, p.vstupna ? p.y1 : p.y0, kTolM);
    EXPECT_NEAR(b.x, p.vstupna ? p.x1 : p.x0, kTolM);
}

TEST_P(Klotoida, BodSmernikAKrivostNaStaniceni) {
    const Pripad& p = GetParam();
    const obluk::Klotoida k = prechodnica(p);
    for (const Bod& b : p.body) {
        SCOPED_TRACE(b.s);
        const obluk::BodPrvku n = k.bod(b.s);
        EXPECT_NEAR(n.y, b.y, kTolM);
        EXPECT_NEAR(n.x, b.x, kTolM);
        EXPECT_NEAR(rozdiel_gon(n.smernik, b.smernik), 0, kTolGon);
        EXPECT_GE(n.smernik, 0);
        EXPECT_LT(n.smernik, 400);
        EXPECT_NEAR(n.krivost, b.krivost, kTolKrivost);
        // the position alone with the very digits
        double y = 0, x = 0;
        k.poloha(b.s, &y, &x);
        EXPECT_EQ(y, n.y);
        EXPECT_EQ(x, n.x);
    }
}

TEST_P(Klotoida, OdsadenieNaObochStranach) {
    const Pripad& p = GetParam();
    const obluk::Klotoida k = prechodnica(p);
    for (const Odsadeny& o : p.odsadenia) {
        SCOPED_TRACE(::testing::Message() << "s " << o.s << " o " << o.o);
        const obluk::BodPrvku b = k.bod(o.s);
        double y = 0, x = 0;
        ASSERT_EQ(k.odsad(o.s, b.y, b.x, o.o, &y, &x), obluk::Odsadenie::kBod);
        EXPECT_NEAR(y, o.y, kTolM);
        EXPECT_NEAR(x, o.x, kTolM);
    }
}

TEST_P(Klotoida, VnutorneOdsadenieKuStreduKrivosti) {
    const Pripad& p = GetParam();
    const obluk::Klotoida k = prechodnica(p);
    const Hranica& h = p.hranica;
    const obluk::BodPrvku b = k.bod(h.s);
    double y = 0, x = 0;
    if (p.L == 0) {
        // a point on the straight: no centre on either side
        EXPECT_EQ(k.odsad(h.s, b.y, b.x, 1e6, &y, &x), obluk::Odsadenie::kBod);
        EXPECT_EQ(k.odsad(h.s, b.y, b.x, -1e6, &y, &x), obluk::Odsadenie::kBod);
        return;
    }
    EXPECT_EQ(k.odsad(h.s, b.y, b.x, p.Q * h.polomer * (1 + 1e-12), &y, &x),
              obluk::Odsadenie::kCezStred);
    EXPECT_EQ(k.odsad(h.s, b.y, b.x, p.Q * h.polomer * (1 - 1e-12), &y, &x),
              obluk::Odsadenie::kBod);
    // the outer side has no limit
    EXPECT_EQ(k.odsad(h.s, b.y, b.x, -p.Q * h.polomer * 3, &y, &x), obluk::Odsadenie::kBod);
}

TEST_P(Klotoida, PriemetBodu) {
    const Pripad& p = GetParam();
    const obluk::Klotoida k = prechodnica(p);
    for (const Priemet& q : p.priemety) {
        SCOPED_TRACE(::testing::Message() << "[" << q.y << ", " << q.x << "] s " << q.s);
        const PriemetNaPrvok r = k.premietni(q.y, q.x);
        EXPECT_EQ(r.stav, q.stav);
        EXPECT_NEAR(r.s, q.s, kTolM);
        EXPECT_NEAR(r.o, q.o, kTolM);
    }
}

INSTANTIATE_TEST_SUITE_P(Prechodnice, Klotoida, ::testing::ValuesIn(kPripady),
                         [](const ::testing::TestParamInfo<Pripad>& i) { return i.param.meno; });

TEST(KlotoidaBezSmeru, OdsadenieBezZmysluOtacania) {
    Pripad p = kPripady[0];
    p.Q = 0;
    const obluk::Klotoida k = prechodnica(p);
    double y = 0, x = 0;
    EXPECT_EQ(k.odsad(p.s0, p.y0, p.x0, 2, &y, &x), obluk::Odsadenie::kBezSmeru);
}

// A measured point that is no number has no foot.
TEST(KlotoidaPriemet, BodBezCislaNemaPatu) {
    const obluk::Klotoida k = prechodnica(kPripady[0]);
    EXPECT_EQ(k.premietni(std::nan(""), 0).stav, Stav::kNejednoznacny);
    EXPECT_EQ(k.premietni(0, std::nan("")).stav, Stav::kNejednoznacny);
}

}  // namespace
