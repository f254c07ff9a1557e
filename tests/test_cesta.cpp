// A whole road from its polygon: every vertex's curve by key o's solver, chained into one route
// with one chainage. Against the same road built in arbitrary precision (tests/presne/cesta.py):
// a bare arc, a symmetric and an asymmetric pair of transitions at S-JTSK magnitudes, their
// main points and the points at whole chainages. Then the joints, a reverse curve with no
// straight between, a hairpin of 199 gon, and every refusal of the chain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "riesenia/riesenia.h"
#include "route/vytycenie.h"
#include "trasa/trasa.h"

namespace {

using obluk::BodYX;
using obluk::Trasa;
using obluk::Uhly;
using obluk::Verdikt;
using obluk::VrcholCesty;
using obluk::ZadanieCesty;

struct PresnaKrivkaCesty {
    const char* vrchol;
    double alfa, T1, T2;  // gon, m, m
};
struct PresnyBodCesty {
    const char* nazov;
    double s, y, x;  // m
};
#include "presne/cesta.inc"

// Within 0.05 mm before rounding: every printed millimetre is then right.
constexpr double kTolM = 5e-5;

struct Cesta {
    ZadanieCesty zadanie;
    std::vector<std::string> nazvy;
};

Cesta cesta(BodYX zaciatok, const std::vector<VrcholCesty>& vrcholy, BodYX koniec) {
    Cesta c;
    c.zadanie.zaciatok = zaciatok;
    c.zadanie.koniec = koniec;
    c.zadanie.vrcholy = vrcholy;
    c.nazvy.push_back("Z");
    for (std::size_t i = 0; i < vrcholy.size(); ++i) c.nazvy.push_back("V" + std::to_string(i + 1));
    c.nazvy.push_back("KO");
    return c;
}

Trasa postav(const Cesta& c, obluk::RiesenieCesty* riesenie = nullptr) {
    const obluk::RiesenieCesty r = obluk::vyries_cestu(Uhly::presne(), c.zadanie);
    if (riesenie != nullptr) *riesenie = r;
    EXPECT_EQ(r.verdikt, Verdikt::vyriesene) << obluk::nazov(r.verdikt) << " at " << r.kde;
    return Trasa::cesta(Uhly::presne(), {c.zadanie.zaciatok.y, c.zadanie.zaciatok.x}, r.krivky,
                        {c.zadanie.koniec.y, c.zadanie.koniec.x}, c.nazvy);
}

Cesta tri_krivky() {
    return cesta({512300, 1213400},
                 {{{512700, 1213700}, 300, 0, 0},
                  {{513300, 1213600}, 400, 80, 80},
                  {{513800, 1214100}, 350, 100, 60}},
                 {514500, 1214200});
}

TEST(Cesta, TriKrivkyProtiPresnemuVypoctu) {
    obluk::RiesenieCesty r;
    const Trasa t = postav(tri_krivky(), &r);
    ASSERT_EQ(r.krivky.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(kPresneKrivky[i].vrchol);
        EXPECT_NEAR(r.krivky[i].alfa, kPresneKrivky[i].alfa, 1e-7);
        EXPECT_NEAR(r.krivky[i].T1, kPresneKrivky[i].T1, kTolM);
        EXPECT_NEAR(r.krivky[i].T2, kPresneKrivky[i].T2, kTolM);
        EXPECT_STREQ(t.krivky()[i].vrchol, kPresneKrivky[i].vrchol);
    }
    EXPECT_NEAR(t.dlzka(), kDlzkaCesty, kTolM);
    const auto& h = t.hlavne_body();
    ASSERT_EQ(h.size(), std::size(kPresneHlavne));
    for (std::size_t i = 0; i < h.size(); ++i) {
        SCOPED_TRACE(kPresneHlavne[i].nazov);
        EXPECT_STREQ(h[i].nazov, kPresneHlavne[i].nazov);
        EXPECT_NEAR(h[i].s, kPresneHlavne[i].s, kTolM);
        EXPECT_NEAR(h[i].y, kPresneHlavne[i].y, kTolM);
        EXPECT_NEAR(h[i].x, kPresneHlavne[i].x, kTolM);
        // the main point is where its element puts it
        double y = 0, x = 0;
        t.prvok(h[i].prvok).poloha(h[i].s, &y, &x);
        EXPECT_NEAR(y, kPresneHlavne[i].y, kTolM);
        EXPECT_NEAR(x, kPresneHlavne[i].x, kTolM);
    }
    // the points at whole multiples of 50 m of the chainage 1000 + s
    const obluk::Vytycenie v = obluk::vytycenie(Uhly::presne(), t, 50, {1000, true}, 10000000);
    ASSERT_EQ(v.body.size(), std::size(kPresneBody));
    for (std::size_t i = 0; i < v.body.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.body[i].cislo, static_cast<int>(i) + 1);
        EXPECT_NEAR(v.body[i].stanicenie, kPresneBody[i].s, 1e-9);
        EXPECT_NEAR(v.body[i].y, kPresneBody[i].y, kTolM);
        EXPECT_NEAR(v.body[i].x, kPresneBody[i].x, kTolM);
    }
}

// One chainage: every element starts where the one before ends, on its chainage, its point and
// its bearing.
void spojita(const Trasa& t) {
    for (std::size_t i = 1; i < t.pocet_prvkov(); ++i) {
        SCOPED_TRACE(i);
        const obluk::Prvok& a = t.prvok(i - 1);
        const obluk::Prvok& b = t.prvok(i);
        EXPECT_EQ(a.koniec(), b.zaciatok());
        const obluk::BodPrvku p = a.bod(a.koniec()), q = b.bod(b.zaciatok());
        EXPECT_NEAR(p.y, q.y, 1e-6);
        EXPECT_NEAR(p.x, q.x, 1e-6);
        double d = std::fabs(p.smernik - q.smernik);
        if (d > 200) d = 400 - d;
        EXPECT_LT(d, 1e-6);
        EXPECT_STREQ(a.udaje().nazov1, b.udaje().nazov0);
    }
    EXPECT_EQ(t.prvok(t.pocet_prvkov() - 1).koniec(), t.dlzka());
}

TEST(Cesta, StaniceniePlynieCezKazdyStyk) {
    const Trasa t = postav(tri_krivky());
    // a straight, an arc; a straight, a clothoid, an arc, a clothoid (twice); the last straight
    ASSERT_EQ(t.pocet_prvkov(), 11u);
    spojita(t);
}

TEST(Cesta, ProtismerneOblukyBezMedzipriamky) {
    // two arcs of 50 gon each way on a leg of 200 m: T = r tan(25 gon) = 100 m each
    const double r = 100 / std::tan(M_PI / 8);
    const Cesta c =
        cesta({0, -300},
              {{{0, 0}, r, 0, 0}, {{200 * std::sin(M_PI / 4), 200 * std::sin(M_PI / 4)}, r, 0, 0}},
              {200 * std::sin(M_PI / 4), 200 * std::sin(M_PI / 4) + 300});
    obluk::RiesenieCesty rs;
    const Trasa t = postav(c, &rs);
    ASSERT_EQ(rs.krivky.size(), 2u);
    EXPECT_EQ(rs.krivky[0].Q, 1);
    EXPECT_EQ(rs.krivky[1].Q, -1);
    EXPECT_NEAR(rs.krivky[0].T2, 100, 1e-9);
    EXPECT_NEAR(rs.krivky[1].T1, 100, 1e-9);
    // straight, arc, straight of no length, arc, straight
    ASSERT_EQ(t.pocet_prvkov(), 5u);
    EXPECT_LT(t.prvok(2).dlzka(), 1e-6);
    spojita(t);
    EXPECT_NEAR(t.dlzka(), 200 + 200 + 2 * r * M_PI / 4, 1e-6);
}

TEST(Cesta, VrcholBlizko200Gon) {
    // a hairpin: the road turns 199 gon at V1 on r 10 m; T = r tan(99.5 gon)
    const double alfa = 199 * M_PI / 200, r = 10, T = r * std::tan(alfa / 2);
    const double b2 = alfa;  // from bearing 0 (+X) turning right
    const Cesta c =
        cesta({0, -2000}, {{{0, 0}, r, 0, 0}}, {3000 * std::sin(b2), 3000 * std::cos(b2)});
    obluk::RiesenieCesty rs;
    const Trasa t = postav(c, &rs);
    ASSERT_EQ(rs.krivky.size(), 1u);
    EXPECT_NEAR(rs.krivky[0].alfa, 199, 1e-9);
    EXPECT_NEAR(rs.krivky[0].T1, T, kTolM);
    const auto& h = t.hlavne_body();
    ASSERT_EQ(h.size(), 5u);
    EXPECT_STREQ(h[1].nazov, "TKV1");
    EXPECT_NEAR(h[1].y, 0, kTolM);
    EXPECT_NEAR(h[1].x, -T, kTolM);
    EXPECT_NEAR(h[3].y, T * std::sin(b2), kTolM);
    EXPECT_NEAR(h[3].x, T * std::cos(b2), kTolM);
    EXPECT_NEAR(t.dlzka(), (2000 - T) + r * alfa + (3000 - T), kTolM);
    spojita(t);
}

// A road seeks a point's foot only on the elements near it: the foot found is still the nearest
// of every element's (tried one by one here), for points all around the road.
TEST(Cesta, PriemetJeNajblizsiaPataZoVsetkychPrvkov) {
    const Trasa t = postav(tri_krivky());
    std::uint64_t stav = 12345;
    auto nahodne = [&stav]() {
        stav = stav * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(stav >> 11) / 9007199254740992.0;
    };
    int na_trase = 0;
    for (int k = 0; k < 3000; ++k) {
        const double y = 512200 + 2400 * nahodne(), x = 1213300 + 1000 * nahodne();
        const obluk::PriemetNaTrasu p = t.premietni(y, x);
        double najblizsie = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < t.pocet_prvkov(); ++i) {
            const obluk::PriemetNaPrvok q = t.prvok(i).premietni(y, x);
            if (q.stav == obluk::PriemetNaPrvok::Stav::kPata) {
                najblizsie = std::min(najblizsie, std::fabs(q.o));
            }
            const obluk::UdajePrvku& u = t.prvok(i).udaje();
            if (i + 1 < t.pocet_prvkov()) {
                najblizsie = std::min(najblizsie, std::hypot(y - u.y1, x - u.x1));
            }
        }
        if (p.stav != obluk::PriemetNaTrasu::Stav::kNaTrase) continue;
        ++na_trase;
        EXPECT_NEAR(std::fabs(p.o), najblizsie, obluk::kRovnakoBlizko) << y << " " << x;
        const obluk::BodPrvku b = t.bod(p.s).bod;
        EXPECT_NEAR(std::hypot(y - b.y, x - b.x), std::fabs(p.o), 1e-6);
    }
    EXPECT_GT(na_trase, 2000);
}

TEST(Cesta, BezVrcholaJePriamka) {
    const Cesta c = cesta({512000, 1200000}, {}, {512300, 1200400});
    const Trasa t = postav(c);
    ASSERT_EQ(t.pocet_prvkov(), 1u);
    EXPECT_DOUBLE_EQ(t.dlzka(), 500);
    ASSERT_EQ(t.hlavne_body().size(), 2u);
    EXPECT_STREQ(t.hlavne_body()[0].nazov, "Z");
    EXPECT_STREQ(t.hlavne_body()[1].nazov, "KO");
}

struct Odmietnutie {
    const char* meno;
    Cesta cesta;
    Verdikt verdikt;
    std::size_t kde;
    double prekryv;  // m, to the centimetre; -1 not asked
};

void PrintTo(const Odmietnutie& o, std::ostream* os) {
    *os << o.meno;
}

class OdmietnutaCesta : public testing::TestWithParam<Odmietnutie> {};

TEST_P(OdmietnutaCesta, PrvaChybaPozdlzCesty) {
    const Odmietnutie& o = GetParam();
    const obluk::RiesenieCesty r = obluk::vyries_cestu(Uhly::presne(), o.cesta.zadanie);
    EXPECT_EQ(r.verdikt, o.verdikt) << obluk::nazov(r.verdikt);
    EXPECT_EQ(r.kde, o.kde);
    if (o.prekryv >= 0) {
        EXPECT_NEAR(r.prekryv, o.prekryv, 0.005);
    }
}

// T = r tan(25 gon) for a 50 gon turn; r of T = 150 m
const double kR150 = 150 / std::tan(M_PI / 8);
const double kS = std::sin(M_PI / 4);

INSTANTIATE_TEST_SUITE_P(
    Cesta, OdmietnutaCesta,
    testing::Values(
        Odmietnutie{"nulovy_usek",
                    cesta({0, 0}, {{{0, 100}, 50, 0, 0}, {{0, 100}, 50, 0, 0}}, {100, 200}),
                    Verdikt::nulovy_usek, 2, -1},
        Odmietnutie{"bez_odklonu_kolinearne_body",
                    cesta({512000.001, 1200000.002}, {{{512100.001, 1200100.002}, 50, 0, 0}},
                          {512300.001, 1200300.002}),
                    Verdikt::bez_odklonu, 0, -1},
        Odmietnutie{"obrat_o_200_gon", cesta({0, 0}, {{{0, 100}, 50, 0, 0}}, {0, 50}),
                    Verdikt::obrat, 0, -1},
        Odmietnutie{"nekladny_polomer",
                    cesta({0, 0}, {{{0, 100}, 50, 0, 0}, {{100, 200}, 0, 0, 0}}, {300, 200}),
                    Verdikt::nekladny_polomer, 1, -1},
        Odmietnutie{"dlhe_prechodnice", cesta({0, 0}, {{{0, 1000}, 100, 200, 200}}, {1000, 1000}),
                    Verdikt::dlhe_prechodnice, 0, -1},
        // two 50 gon turns each needing 150 m on a common leg of 200 m: 100 m over
        Odmietnutie{"prekryv_kriviek",
                    cesta({0, -300}, {{{0, 0}, kR150, 0, 0}, {{200 * kS, 200 * kS}, kR150, 0, 0}},
                          {200 * kS, 200 * kS + 300}),
                    Verdikt::prekryv_kriviek, 0, 100},
        Odmietnutie{"presah_zaciatku",
                    cesta({0, -100}, {{{0, 0}, kR150, 0, 0}}, {300 * kS, 300 * kS}),
                    Verdikt::presah_zaciatku, 0, 50},
        Odmietnutie{"presah_konca", cesta({0, -300}, {{{0, 0}, kR150, 0, 0}}, {120 * kS, 120 * kS}),
                    Verdikt::presah_konca, 0, 30}),
    [](const testing::TestParamInfo<Odmietnutie>& i) { return std::string(i.param.meno); });

}  // namespace
