// The plan's layout without cairo: texts measured by a fake font whose every character is
// 0.6 of the size wide, 0.8 above and 0.2 below the baseline, so that every box is known here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "plan/rozlozenie.h"
#include "spolocne.h"
#include "trasa_planu.h"

namespace {

using obluk::plan::Bod;
using obluk::plan::Obdlznik;
using obluk::plan::Pismo;
using obluk::plan::Popisy;
using obluk::plan::Umiestnenie;
using testy::kPi;

// The view's main points, by name and place, their chainage not given.
void hlavne(obluk_plan_zoznam* z,
            std::initializer_list<std::pair<const char*, obluk_plan_yx>> body) {
    z->pocet_hlavnych = 0;
    for (const auto& [meno, p] : body) {
        obluk_plan_hlavny& h = z->hlavne[z->pocet_hlavnych++];
        std::snprintf(h.nazov, sizeof h.nazov, "%s", meno);
        h.bod = p;
        h.stanicenie = NAN;
    }
}

class PevneMeradlo : public obluk::plan::Meradlo {
   public:
    double sirka(const std::string& s, double velkost, bool) const override {
        return 0.6 * velkost * static_cast<double>(s.size());
    }
    void vyska(double velkost, bool, double* nad, double* pod) const override {
        *nad = 0.8 * velkost;
        *pod = 0.2 * velkost;
    }
};

bool prekryvaju(const Obdlznik& a, const Obdlznik& b, double odstup) {
    return a.x1 - odstup < b.x2 && b.x1 - odstup < a.x2 && a.y1 - odstup < b.y2 &&
           b.y1 - odstup < a.y2;
}

// Points along a line, `rozostup` pt apart, labelled with their numbers (none required): the
// labels placed keep kOdstup from each other, clear every mark, lie in the frame, have the
// box the font gives, and stand nearer their own point than any other; the crowded line
// leaves some out, the sparse one none.
TEST(RozlozeniePopisy, NeprekryvajuSaAStojaPriSvojomBode) {
    struct Pripad {
        const char* meno;
        double rozostup;  // pt
        bool vsetky;      // every label finds a place
    };
    for (const Pripad& p : {Pripad{"riedke", 30, true}, Pripad{"huste", 3, false}}) {
        SCOPED_TRACE(p.meno);
        const PevneMeradlo m;
        const Obdlznik ram{0, 0, 400, 300};
        Popisy popisy(m, ram);
        std::vector<Bod> body;
        for (int i = 0; i < 60; ++i)
            body.push_back({20 + i * p.rozostup * 0.8, 150 - i * p.rozostup * 0.6});
        body.erase(
            std::remove_if(body.begin(), body.end(), [](Bod b) { return b.x > 390 || b.y < 10; }),
            body.end());
        for (Bod b : body) popisy.znacka(b, 1.8);
        std::vector<std::pair<size_t, Umiestnenie>> polozene;
        for (size_t i = 0; i < body.size(); ++i) {
            Umiestnenie u;
            const std::string s = std::to_string(i + 1);
            if (popisy.popis(s, Pismo{7, false}, body[i], 1.8, {0.6, 0.8}, {0.8, -0.6}, false,
                             &u)) {
                polozene.push_back({i, u});
                EXPECT_NEAR(u.box.x2 - u.box.x1, 0.6 * 7 * static_cast<double>(s.size()), 1e-9);
                EXPECT_NEAR(u.box.y2 - u.box.y1, 7, 1e-9);
                EXPECT_NEAR(u.zaciatok.y - u.box.y1, 0.8 * 7, 1e-9);
            }
        }
        if (p.vsetky) {
            EXPECT_EQ(polozene.size(), body.size());
        } else {
            EXPECT_LT(polozene.size(), body.size());
            EXPECT_GT(polozene.size(), 0u);
        }
        for (size_t a = 0; a < polozene.size(); ++a) {
            const Obdlznik& o = polozene[a].second.box;
            EXPECT_TRUE(o.x1 >= ram.x1 && o.x2 <= ram.x2 && o.y1 >= ram.y1 && o.y2 <= ram.y2);
            for (size_t b = a + 1; b < polozene.size(); ++b) {
                // kOdstup less a hair for the sums' rounding
                EXPECT_FALSE(prekryvaju(o, polozene[b].second.box, obluk::plan::kOdstup - 1e-9))
                    << polozene[a].first + 1 << " and " << polozene[b].first + 1;
            }
            const Bod c{(o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2};
            const Bod vlastny = body[polozene[a].first];
            for (Bod q : body) {
                EXPECT_FALSE(prekryvaju(o, {q.x - 1.8, q.y - 1.8, q.x + 1.8, q.y + 1.8}, 0));
                EXPECT_GE(std::hypot(c.x - q.x, c.y - q.y) + 1e-9,
                          std::hypot(c.x - vlastny.x, c.y - vlastny.y));
            }
        }
    }
}

// A required label gets a place even where none is free: where it would stand first.
TEST(RozlozeniePopisy, PovinnyDostaneMiestoVzdy) {
    const PevneMeradlo m;
    Popisy popisy(m, {0, 0, 20, 20});  // a frame too small for the label
    Umiestnenie u;
    ASSERT_TRUE(popisy.popis("TK", Pismo{9.5, true}, {10, 10}, 3.2, {0, -1}, {1, 0}, true, &u));
    // above the mark, centred on it: 3.2 + 1.5 pt from the point to the box's edge
    EXPECT_NEAR((u.box.x1 + u.box.x2) / 2, 10, 1e-9);
    EXPECT_NEAR(u.box.y2, 10 - 3.2 - 1.5, 1e-9);
}

// A required label hemmed in by marks all round stands farther out with a leader line from its
// mark's edge to the nearest point of its box; a label not required is left out instead.
TEST(RozlozeniePopisy, PovinnyVTiesnaviSOdkazom) {
    const PevneMeradlo m;
    Popisy popisy(m, {0, 0, 300, 300});
    const Bod p{150, 150};
    popisy.znacka(p, 3.2);
    // a ring of marks 4 pt apart, 8 to 20 pt round the point
    for (double r = 8; r <= 20; r += 4) {
        for (int i = 0; i < 64; ++i) {
            const double a = i * 2 * kPi / 64;
            popisy.znacka({p.x + r * std::cos(a), p.y + r * std::sin(a)}, 1.8);
        }
    }
    Umiestnenie u;
    EXPECT_FALSE(popisy.popis("7", Pismo{7, false}, p, 3.2, {0, -1}, {1, 0}, false, &u));
    ASSERT_TRUE(popisy.popis("TK", Pismo{9.5, true}, p, 3.2, {0, -1}, {1, 0}, true, &u));
    EXPECT_TRUE(u.odkaz);
    EXPECT_NEAR(std::hypot(u.od.x - p.x, u.od.y - p.y), 3.2 + 0.5, 1e-9);
    // the leader ends on the box's edge, the box wholly beyond the ring
    EXPECT_TRUE(u.k.x == u.box.x1 || u.k.x == u.box.x2 || u.k.y == u.box.y1 || u.k.y == u.box.y2);
    const double cx = std::clamp(p.x, u.box.x1, u.box.x2), cy = std::clamp(p.y, u.box.y1, u.box.y2);
    EXPECT_GT(std::hypot(cx - p.x, cy - p.y), 20);
}

// A number that may have a leader line, hemmed in by marks, stands beyond them with its leader
// (not merely nudged 6 to 18 pt out, where it could seem a neighbour's); in a frame with no
// free place at all it is left out rather than placed over something.
TEST(RozlozeniePopisy, CisloSOdkazomAleboNic) {
    const PevneMeradlo m;
    Popisy popisy(m, {0, 0, 300, 300});
    const Bod p{150, 150};
    popisy.znacka(p, 1.8);
    for (double r = 6; r <= 18; r += 4) {
        for (int i = 0; i < 64; ++i) {
            const double a = i * 2 * kPi / 64;
            popisy.znacka({p.x + r * std::cos(a), p.y + r * std::sin(a)}, 1.8);
        }
    }
    Umiestnenie u;
    ASSERT_TRUE(popisy.popis("7", Pismo{7, false}, p, 1.8, {0, -1}, {1, 0}, false, &u, true));
    EXPECT_TRUE(u.odkaz);
    const double cx = std::clamp(p.x, u.box.x1, u.box.x2), cy = std::clamp(p.y, u.box.y1, u.box.y2);
    EXPECT_GT(std::hypot(cx - p.x, cy - p.y), 18);

    Popisy male(m, {0, 0, 6, 6});  // no room for a 7 pt number anywhere
    EXPECT_FALSE(male.popis("7", Pismo{7, false}, {3, 3}, 1.8, {0, -1}, {1, 0}, false, &u, true));
}

// The grid's step from the scale, the largest 1, 2 or 5 times a power of ten metres within 50 mm
// of paper, and its lines: multiples of the step, in the frame, where the transform puts them.
TEST(RozlozenieMriezka, KrokZMierkyACiaryVRamiku) {
    struct Pripad {
        double N;
        double krok;  // m, by hand: N / 20 rounded down to 1, 2, 5 times 10^k
    };
    for (const Pripad& p : {Pripad{500, 20}, Pripad{1000, 50}, Pripad{2000, 100}, Pripad{2500, 100},
                            Pripad{10000, 500}, Pripad{1, 0.05}}) {
        SCOPED_TRACE(p.N);
        obluk::plan::Zobrazenie v;
        v.list = obluk::plan::list(OBLUK_PAPIER_A4, false);
        v.N = p.N;
        v.s = obluk::plan::kPtNaMeter / p.N;
        v.Yc = -450123.4;
        v.Xc = -1270456.7;
        const obluk::plan::Mriezka m = obluk::plan::mriezka(v);
        EXPECT_NEAR(m.krok, p.krok, p.krok * 1e-12);
        ASSERT_GE(m.y.size(), 2u);
        ASSERT_GE(m.x.size(), 2u);
        for (const auto* ciary : {&m.y, &m.x}) {
            for (const obluk::plan::Mriezka::Ciara& c : *ciary) {
                const double k = c.hodnota / m.krok;
                EXPECT_NEAR(k, std::round(k), 1e-6);
            }
        }
        for (const auto& c : m.y) {
            EXPECT_GE(c.poloha, v.list.ram_x);
            EXPECT_LE(c.poloha, v.list.ram_x + v.list.ram_sirka);
            EXPECT_NEAR(c.poloha, v.na_strane(c.hodnota, v.Xc).x, 1e-6);
        }
        for (const auto& c : m.x) {
            EXPECT_GE(c.poloha, v.list.ram_y);
            EXPECT_LE(c.poloha, v.list.ram_y + v.list.ram_vyska);
            EXPECT_NEAR(c.poloha, v.na_strane(v.Yc, c.hodnota).y, 1e-6);
        }
        // the frame's width holds (width / step on paper) lines, give or take one
        const double n = v.list.ram_sirka / (m.krok * v.s);
        EXPECT_NEAR(static_cast<double>(m.y.size()), n, 1.0);
    }
    EXPECT_EQ(obluk::plan::popis_suradnice(450200, 100), "450200");
    EXPECT_EQ(obluk::plan::popis_suradnice(-1270100, 100), "-1270100");
    EXPECT_EQ(obluk::plan::popis_suradnice(-0.0, 20), "0");
    EXPECT_EQ(obluk::plan::popis_suradnice(12.5, 0.05), "12.50");
}

// The chainage ticks of a worked example (r 100 m, alfa 100 gon turning right, A 50 m before
// TK, B 50 m after KT, A at 1+234.50, at 1:1000): every 10 m from 1+240 to 1+490, major at
// 1+300 and 1+400, each where its chainage falls by exact geometry, its normal to the right.
TEST(RozlozenieStanicenie, ZnackyNaOsiPodlaStanicenia) {
    obluk_plan_zoznam z{};
    // the main points with no chainage of their own: the route gives it
    hlavne(&z, {{"A", {0, -50}},
                {"TK", {0, 0}},
                {"K", {100 - 100 * std::cos(kPi / 4), 100 * std::sin(kPi / 4)}},
                {"KT", {100, 100}},
                {"B", {150, 100}}});
    z.pocet_krivok = 1;
    z.krivky[0].k.stred = {100, 0};
    z.krivky[0].k.vrchol = {0, 100};
    z.krivky[0].k.Q = 1;
    z.krivky[0].k.r = 100;
    z.krivky[0].k.dlzka_oblka = 50 * kPi;
    z.dlzka_trasy = 100 + 50 * kPi;
    z.stanicenie_a = 1234.5;
    // the same route as the program would hand it: A along +X, 50 m, the arc, 50 m along +Y
    const testy::ZdrojTrasy trasa({{0, -50}, 0, 50, 100, kPi / 2, +1, 50, 1234.5}, nullptr, 0);
    z.zdroj = &trasa.zoznam();
    obluk::plan::Zobrazenie v;
    v.list = obluk::plan::list(OBLUK_PAPIER_A4, false);
    v.N = 1000;
    v.s = obluk::plan::kPtNaMeter / v.N;
    v.Yc = 75;
    v.Xc = 25;
    const obluk::plan::Stanicenie st = obluk::plan::stanicenie(z, v);
    EXPECT_EQ(st.hlavny, 100);
    EXPECT_EQ(st.vedlajsi, 10);
    ASSERT_EQ(st.znacky.size(), 26u);
    for (size_t i = 0; i < st.znacky.size(); ++i) {
        const obluk::plan::Znacka& t = st.znacky[i];
        const double c = 1240 + 10.0 * static_cast<double>(i);
        SCOPED_TRACE(c);
        EXPECT_NEAR(t.stanicenie, c, 1e-9);
        EXPECT_EQ(t.hlavna, c == 1300 || c == 1400);
        const double l = c - 1234.5;
        obluk_plan_yx p;
        double smer_y, smer_x;  // the direction of chainage (ground)
        if (l <= 50) {
            p = {0, -50 + l};
            smer_y = 0, smer_x = 1;
        } else if (l <= 50 + 50 * kPi) {
            const double f = (l - 50) / 100;  // the angle from TK round S
            p = {100 - 100 * std::cos(f), 100 * std::sin(f)};
            smer_y = std::sin(f), smer_x = std::cos(f);
        } else {
            p = {100 + l - 50 - 50 * kPi, 100};
            smer_y = 1, smer_x = 0;
        }
        const obluk::plan::Bod e = v.na_strane(p);
        EXPECT_NEAR(t.p.x, e.x, 1e-6);
        EXPECT_NEAR(t.p.y, e.y, 1e-6);
        // On the page the route runs along (-smer_y, smer_x); its right is that turned a
        // quarter clockwise (the page's y grows downwards): (-smer_x, -smer_y).
        EXPECT_NEAR(t.n.x, -smer_x, 1e-9);
        EXPECT_NEAR(t.n.y, -smer_y, 1e-9);
    }
    const std::vector<double> h = obluk::plan::stanicenie_hlavnych(z);
    ASSERT_EQ(h.size(), 5u);
    EXPECT_NEAR(h[0], 1234.5, 1e-9);
    EXPECT_NEAR(h[1], 1284.5, 1e-9);
    EXPECT_NEAR(h[2], 1284.5 + 25 * kPi, 1e-9);
    EXPECT_NEAR(h[3], 1284.5 + 50 * kPi, 1e-9);
    EXPECT_NEAR(h[4], 1334.5 + 50 * kPi, 1e-9);
}

// The ticks' spacing from the scale: major ones at least 10 mm apart on paper, minor ones at
// least 2 mm, or none.
TEST(RozlozenieStanicenie, RozostupZMierky) {
    struct Pripad {
        double N, hlavny, vedlajsi;  // by hand: 100 m is 100 mm at 1:1000 ...
    };
    for (const Pripad& p : {Pripad{1000, 100, 10}, Pripad{10000, 100, 20}, Pripad{20000, 200, 50},
                            Pripad{50000, 500, 0}}) {
        SCOPED_TRACE(p.N);
        obluk_plan_zoznam z{};
        hlavne(&z, {{"A", {0, -5000}},
                    {"TK", {0, 0}},
                    {"K", {0.5, 10}},
                    {"KT", {2, 20}},
                    {"B", {10, 5000}}});
        z.pocet_krivok = 1;
        z.krivky[0].k.stred = {10000, 0};
        z.krivky[0].k.Q = 1;
        z.krivky[0].k.dlzka_oblka = 20;
        const testy::ZdrojTrasy trasa({z.hlavne[0].bod, 0, 5000, 10000, 20.0 / 10000, +1, 5000, 0},
                                      nullptr, 0);
        z.zdroj = &trasa.zoznam();
        obluk::plan::Zobrazenie v;
        v.list = obluk::plan::list(OBLUK_PAPIER_A4, false);
        v.N = p.N;
        v.s = obluk::plan::kPtNaMeter / p.N;
        const obluk::plan::Stanicenie st = obluk::plan::stanicenie(z, v);
        EXPECT_EQ(st.hlavny, p.hlavny);
        EXPECT_EQ(st.vedlajsi, p.vedlajsi);
        EXPECT_FALSE(st.znacky.empty());
    }
}

// Each point's nearest neighbour through the grid against every pair compared: points along
// a route with offsets in the listing's order, points out of order, coincident ones, a stray
// far off, S-JTSK's magnitudes, two points, one point.
TEST(RozlozenieNajblizsie, AkoPorovnanieKazdejDvojice) {
    std::vector<std::vector<obluk_plan_yx>> pripady;
    std::vector<obluk_plan_yx> trasa;
    for (int i = 0; i < 300; ++i) {
        const double u = i * 0.01;
        for (double o : {-20.0, -2.0, 0.0, 2.0, 20.0}) {
            trasa.push_back({-450000 + 300 * std::sin(u) + o * std::cos(u),
                             -1270000 + 300 * std::cos(u) - o * std::sin(u)});
        }
    }
    pripady.push_back(trasa);
    std::vector<obluk_plan_yx> zmiesane;
    uint32_t x = 12345;
    for (int i = 0; i < 400; ++i) {
        x = x * 1664525u + 1013904223u;
        const double a = (x >> 8) % 10000 * 0.1;
        x = x * 1664525u + 1013904223u;
        const double b = (x >> 8) % 10000 * 0.1;
        zmiesane.push_back({a, b});
    }
    pripady.push_back(zmiesane);
    pripady.push_back({{1, 1}, {1, 1}, {2, 2}, {2, 2}, {2, 2}, {3, 1}});
    std::vector<obluk_plan_yx> odlahly = trasa;
    odlahly.insert(odlahly.begin() + 7, {-440000, -1260000});
    pripady.push_back(odlahly);
    pripady.push_back({{0, 0}, {3, 4}});
    pripady.push_back({{5, 5}});
    pripady.push_back({{0, 0}, {0, 0}});
    for (size_t k = 0; k < pripady.size(); ++k) {
        SCOPED_TRACE(k);
        const std::vector<obluk_plan_yx>& b = pripady[k];
        const std::vector<double> d = obluk::plan::najblizsie(b);
        ASSERT_EQ(d.size(), b.size());
        for (size_t i = 0; i < b.size(); ++i) {
            double m = INFINITY;
            for (size_t j = 0; j < b.size(); ++j) {
                if (j != i) m = std::min(m, std::hypot(b[i].y - b[j].y, b[i].x - b[j].x));
            }
            EXPECT_EQ(d[i], m) << i;
        }
    }
}

}  // namespace
