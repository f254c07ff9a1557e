// The route as a value: points, bearings and curvature at chainages on each element and where
// they meet, offsets on both sides, projections of points on each element, at the joints,
// before A, beyond B and near the centre of the arc, and the polyline drawn from it. The rows
// come from exact geometry in arbitrary precision (tests/presne/trasa.py), never from the
// program; the route is built with exact angles, so it must agree to far below a millimetre.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "geometry/hlavne_prvky.h"
#include "trasa/trasa.h"

namespace {

using obluk::PriemetNaTrasu;
using Stav = PriemetNaTrasu::Stav;
constexpr Stav kNaTrase = Stav::kNaTrase;
constexpr Stav kPredA = Stav::kPredA;
constexpr Stav kZaB = Stav::kZaB;
constexpr Stav kNejednoznacny = Stav::kNejednoznacny;

// Tolerances of the double route against the exact one: coordinates, chainages and offsets
// (m), bearings (gon), curvature (1/m).
constexpr double kTolM = 1e-6;
constexpr double kTolGon = 1e-8;
constexpr double kTolKrivost = 1e-12;

struct Krivka {
    int Q;
    double r, alfa, t, smernikSTK;
    double yA, xA, yTK, xTK, yK, xK, yKT, xKT, yS, xS, yVB, xVB, yB, xB;
};

struct Bod {
    double s, y, x, smernik, krivost;
};

struct Odsadeny {
    double s, o, y, x;
};

struct Priemet {
    double y, x;
    Stav stav;
    double s, o, mimo;
};

struct Pripad {
    const char* meno;
    Krivka k;
    double dA, l, dB, L;  // A-TK, the arc, KT-B, the whole route (m)
    std::vector<Bod> body;
    std::vector<Odsadeny> odsadenia;
    std::vector<Priemet> priemety;
};

void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.meno;
}

const Pripad kPripady[] = {
#include "presne/trasa.inc"
};

obluk::Trasa trasa(const Krivka& k) {
    obluk::HlavnePrvky h;
    h.Q = k.Q;
    h.r = k.r;
    h.alfa = k.alfa;
    h.tau = 200 - k.alfa;
    h.t = k.t;
    h.smernikSTK = k.smernikSTK;
    h.yTK = k.yTK, h.xTK = k.xTK, h.yK = k.yK, h.xK = k.xK, h.yKT = k.yKT, h.xKT = k.xKT;
    h.yS = k.yS, h.xS = k.xS, h.yVB = k.yVB, h.xVB = k.xVB;
    return obluk::Trasa::krivky(obluk::Uhly::presne(), h, k.yA, k.xA, k.yB, k.xB);
}

// The difference of two bearings, wrapped into [-200, 200) (gon).
double rozdiel_gon(double a, double b) {
    double d = std::fmod(a - b + 600, 400) - 200;
    return d;
}

// True when chainage s lies where two elements of t meet, within the rounding of the joint's
// own chainage: the curvature jumps there, and either element may take the point.
bool na_styku(const obluk::Trasa& t, double s) {
    for (std::size_t i = 0; i + 1 < t.pocet_prvkov(); ++i) {
        if (std::fabs(s - t.prvok(i).koniec()) < kTolM) return true;
    }
    return false;
}

class Trasa : public ::testing::TestWithParam<Pripad> {};

TEST_P(Trasa, PrvkyHlavneBodyADlzky) {
    const Pripad& p = GetParam();
    const obluk::Trasa t = trasa(p.k);
    ASSERT_EQ(t.pocet_prvkov(), 3u);
    EXPECT_EQ(t.prvok(0).druh(), obluk::DruhPrvku::kPriamka);
    EXPECT_EQ(t.prvok(1).druh(), obluk::DruhPrvku::kObluk);
    EXPECT_EQ(t.prvok(2).druh(), obluk::DruhPrvku::kPriamka);
    EXPECT_NEAR(t.prvok(0).dlzka(), p.dA, kTolM);
    EXPECT_NEAR(t.prvok(1).dlzka(), p.l, kTolM);
    EXPECT_NEAR(t.prvok(2).dlzka(), p.dB, kTolM);
    EXPECT_NEAR(t.dlzka(), p.L, kTolM);
    // each element starts where the one before ends, at the main point between them
    for (std::size_t i = 1; i < t.pocet_prvkov(); ++i) {
        EXPECT_EQ(t.prvok(i).zaciatok(), t.prvok(i - 1).koniec());
        EXPECT_EQ(t.prvok(i).udaje().y0, t.prvok(i - 1).udaje().y1);
        EXPECT_EQ(t.prvok(i).udaje().x0, t.prvok(i - 1).udaje().x1);
    }
    const obluk::UdajePrvku& o = t.prvok(1).udaje();
    EXPECT_EQ(o.r, p.k.r);
    EXPECT_NEAR(o.krivost0, p.k.Q / p.k.r, kTolKrivost);
    EXPECT_TRUE(o.ma_pi);
    EXPECT_EQ(o.yPI, p.k.yVB);
    // the tangents at the arc's ends continue the straight lines
    EXPECT_NEAR(rozdiel_gon(o.smernik0, t.prvok(0).udaje().smernik1), 0, kTolGon * 100);
    EXPECT_NEAR(rozdiel_gon(o.smernik1, t.prvok(2).udaje().smernik0), 0, kTolGon * 100);
    const char* mena[] = {"A", "TK", "K", "KT", "B"};
    ASSERT_EQ(t.hlavne_body().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_STREQ(t.hlavne_body()[i].nazov, mena[i]);
}

TEST_P(Trasa, BodSmernikAKrivostNaStaniceni) {
    const Pripad& p = GetParam();
    const obluk::Trasa t = trasa(p.k);
    for (const Bod& b : p.body) {
        SCOPED_TRACE(b.s);
        const obluk::BodNaTrase n = t.bod(b.s);
        EXPECT_NEAR(n.bod.y, b.y, kTolM);
        EXPECT_NEAR(n.bod.x, b.x, kTolM);
        EXPECT_NEAR(rozdiel_gon(n.bod.smernik, b.smernik), 0, kTolGon);
        if (!na_styku(t, b.s)) {
            EXPECT_NEAR(n.bod.krivost, b.krivost, kTolKrivost);
        }
    }
    // a point where two elements meet belongs to the one before it
    EXPECT_EQ(t.prvok_na(t.prvok(0).koniec()), 0u);
    EXPECT_EQ(t.prvok_na(t.prvok(1).koniec()), 1u);
    EXPECT_EQ(t.prvok_na(-5), 0u);
    EXPECT_EQ(t.prvok_na(t.dlzka() + 5), 2u);
}

TEST_P(Trasa, OdsadenieNaObochStranach) {
    const Pripad& p = GetParam();
    const obluk::Trasa t = trasa(p.k);
    for (const Odsadeny& o : p.odsadenia) {
        SCOPED_TRACE(::testing::Message() << "s " << o.s << " o " << o.o);
        double y = 0, x = 0;
        ASSERT_EQ(t.odsadenie(o.s, o.o, &y, &x), obluk::Odsadenie::kBod);
        EXPECT_NEAR(y, o.y, kTolM);
        EXPECT_NEAR(x, o.x, kTolM);
    }
    // the inner side of the arc reaches its centre at o = Q r: no offset point there
    double y = 0, x = 0;
    const double s = p.dA + p.l / 2;
    EXPECT_EQ(t.odsadenie(s, p.k.Q * p.k.r, &y, &x), obluk::Odsadenie::kCezStred);
    EXPECT_EQ(t.odsadenie(s, -p.k.Q * p.k.r, &y, &x), obluk::Odsadenie::kBod);
}

TEST_P(Trasa, PriemetBodu) {
    const Pripad& p = GetParam();
    const obluk::Trasa t = trasa(p.k);
    for (const Priemet& q : p.priemety) {
        SCOPED_TRACE(::testing::Message() << "[" << q.y << ", " << q.x << "]");
        const PriemetNaTrasu r = t.premietni(q.y, q.x);
        ASSERT_EQ(r.stav, q.stav);
        if (q.stav == kNejednoznacny) continue;
        EXPECT_NEAR(r.s, q.s, kTolM);
        EXPECT_NEAR(r.o, q.o, kTolM);
        EXPECT_NEAR(r.mimo, q.mimo, kTolM);
        if (!na_styku(t, q.s)) {
            EXPECT_EQ(r.prvok, t.prvok_na(q.s));
        }
    }
}

// Every vertex lies on the route at its chainage, the rows given are vertices as they are,
// and no chord departs from the arc by more than the bound.
TEST_P(Trasa, LomenaCiaraVernaTrase) {
    const Pripad& p = GetParam();
    const obluk::Trasa t = trasa(p.k);
    constexpr double kChyba = 0.01;
    // the rows inside the elements; those at their ends are the main points, vertices anyway
    std::vector<obluk::VrcholTrasy> riadky;
    for (const Bod& b : p.body) {
        if (b.s > 0 && b.s < t.dlzka() - kTolM && !na_styku(t, b.s)) {
            riadky.push_back({b.s, b.y, b.x});
        }
    }
    const std::vector<obluk::VrcholTrasy> v = t.vzorky(kChyba, riadky);
    ASSERT_GE(v.size(), 4u);
    EXPECT_EQ(v.front().s, 0);
    EXPECT_NEAR(v.back().s, p.L, kTolM);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i > 0) {
            EXPECT_LE(v[i - 1].s, v[i].s);
        }
        const obluk::BodNaTrase b = t.bod(v[i].s);
        EXPECT_NEAR(v[i].y, b.bod.y, kTolM);
        EXPECT_NEAR(v[i].x, b.bod.x, kTolM);
    }
    for (const obluk::VrcholTrasy& r : riadky) {
        bool je = false;
        for (const obluk::VrcholTrasy& w : v) je = je || (w.s == r.s && w.y == r.y && w.x == r.x);
        EXPECT_TRUE(je) << "row at " << r.s;
    }
    // the chord's middle against the exact circle: r minus its distance from the centre
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (!(v[i - 1].s >= p.dA && v[i].s <= p.dA + p.l)) continue;
        const double ym = (v[i - 1].y + v[i].y) / 2, xm = (v[i - 1].x + v[i].x) / 2;
        EXPECT_LE(p.k.r - std::hypot(ym - p.k.yS, xm - p.k.xS), kChyba + kTolM);
    }
}

INSTANTIATE_TEST_SUITE_P(Krivky, Trasa, ::testing::ValuesIn(kPripady),
                         [](const ::testing::TestParamInfo<Pripad>& i) { return i.param.meno; });

// An empty route answers without touching an element.
TEST(TrasaPrazdna, OdpovedaBezPrvkov) {
    const obluk::Trasa t;
    EXPECT_EQ(t.pocet_prvkov(), 0u);
    EXPECT_EQ(t.bod(10).bod.y, 0);
    double y = 0, x = 0;
    EXPECT_EQ(t.odsadenie(10, 2, &y, &x), obluk::Odsadenie::kBezSmeru);
    EXPECT_EQ(t.premietni(1, 1).stav, kNejednoznacny);
    EXPECT_TRUE(t.vzorky(0.01, {}).empty());
}

// A measured point that is no number has no foot, rather than a foot at a NaN chainage.
TEST(TrasaPriemet, BodBezCislaNemaPatu) {
    const obluk::Trasa t = trasa(kPripady[0].k);
    EXPECT_EQ(t.premietni(std::nan(""), 0).stav, kNejednoznacny);
}

}  // namespace
