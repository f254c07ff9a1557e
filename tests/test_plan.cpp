// The printed plan (--plan). Listings built here from exact geometry are drawn through the C
// interface and read back by real readers: the PNG by cairo, the SVG rendered by rsvg-convert,
// the PDF rendered by poppler's pdftoppm and read by pdftotext and pdfinfo. Pixels are probed
// where the points must fall by the scale rule recomputed here from the inputs, the labels are
// found by their words' boxes. Then the files of SVG and PNG plans, the failures of creating and
// of writing, degenerate listings, and the module as the program loads it.
#include <cairo.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/subory.h"
#include "plan/kresba.h"
#include "plan/zapis_png.h"
#include "rozhranie/obluk_modul.h"
#include "spolocne.h"
#include "subory.h"
#include "trasa_planu.h"

namespace {

namespace fs = std::filesystem;
using obluk::plan::kOkraj;

// --- the listings -------------------------------------------------------------------------

// A curve from its elements: the vertex VB, the bearing of t1 (gon, from +X towards +Y), the
// radius, the deflection, the sense, the straight pieces A-TK and KT-B and the stationing.
struct Zadanie {
    const char* meno;
    double yVB, xVB;  // m
    double smernik;   // gon
    double r;         // m
    double alfa;      // gon
    int Q;
    double pred, za;  // m
    double krok;      // m
    double stanicenie_a;
    int zoznam;
};

// The main points of a bare arc and its elements, as the plan's view takes them.
struct Geometria {
    obluk_plan_yx A{}, TK{}, K{}, KT{}, B{}, VB{}, S{};
    int Q = 0;
    double r = 0, alfa = 0, t = 0, dlzka_oblka = 0;  // m, gon, m, m
};

// A main point of a view by its name; NaN when it has none of that name.
obluk_plan_yx H(const obluk_plan_zoznam& z, const char* meno) {
    for (size_t i = 0; i < z.pocet_hlavnych; ++i) {
        if (std::strcmp(z.hlavne[i].nazov, meno) == 0) return z.hlavne[i].bod;
    }
    return {NAN, NAN};
}
// The view's first curve, its VB and S.
const obluk_krivka& K0(const obluk_plan_zoznam& z) {
    return z.krivky[0].k;
}
obluk_plan_yx VB(const obluk_plan_zoznam& z) {
    return K0(z).vrchol;
}
obluk_plan_yx S(const obluk_plan_zoznam& z) {
    return K0(z).stred;
}

struct Zoznam {
    obluk_plan_zoznam z{};  // the view but for its main points and curve, which come from g
    Geometria g;
    std::vector<obluk_riadok> hlavne;  // the rows of A, TK, K, KT, B
    std::vector<obluk_riadok> body;    // the stake-out points' rows, in order of chainage
    testy::TrasaPlanu trasa;           // the route, as the program would compute it
    bool bez_trasy = false;            // a listing made up without the program's route
    std::vector<obluk_merany> merane;  // the points measured after the stake-out (--kontrola)
    mutable std::vector<obluk_riadok> riadky;
    // every route handed out, kept while the listing lives: views of earlier calls keep theirs
    mutable std::vector<std::shared_ptr<testy::ZdrojTrasy>> zdroje;

    // The listing with its rows, the main points among the stake-out points by chainage
    // (after any change to either), and its route. Its rows are valid until the next call.
    obluk_plan_zoznam c() const {
        riadky = body;
        for (const obluk_riadok& h : hlavne) {
            auto za = std::find_if(riadky.begin(), riadky.end(), [&](const obluk_riadok& r) {
                return r.stanicenie > h.stanicenie;
            });
            riadky.insert(za, h);
        }
        obluk_plan_zoznam k = z;
        // each main point's chainage from its row, as the program gives it
        auto stanicenie = [&](const char* meno) {
            for (const obluk_riadok& h : hlavne) {
                if (std::strcmp(h.nazov, meno) == 0) return h.stanicenie;
            }
            return std::nan("");
        };
        k.pocet_hlavnych = 0;
        for (const auto& [meno, p] :
             {std::pair{"A", g.A}, std::pair{"TK", g.TK}, std::pair{"K", g.K},
              std::pair{"KT", g.KT}, std::pair{"B", g.B}}) {
            obluk_plan_hlavny& h = k.hlavne[k.pocet_hlavnych++];
            std::snprintf(h.nazov, sizeof h.nazov, "%s", meno);
            h.bod = p;
            h.stanicenie = stanicenie(meno);
        }
        k.pocet_krivok = 1;
        obluk_plan_krivka& c = k.krivky[0];
        c = obluk_plan_krivka{};
        c.k.Q = g.Q;
        c.k.r = g.r;
        c.k.alfa = c.k.uhol_oblka = g.alfa;
        c.k.T1 = c.k.T2 = g.t;
        c.k.dlzka_oblka = c.k.dlzka = g.dlzka_oblka;
        c.k.vrchol = g.VB;
        c.k.stred = g.S;
        c.zaciatok = g.TK;
        c.koniec = g.KT;
        std::snprintf(c.nazov_zaciatku, sizeof c.nazov_zaciatku, "TK");
        std::snprintf(c.nazov_konca, sizeof c.nazov_konca, "KT");
        c.od = z.stanicenie_a + std::hypot(g.TK.y - g.A.y, g.TK.x - g.A.x);
        c.po = c.od + g.dlzka_oblka;
        c.K = g.K;
        k.riadky = riadky.empty() ? nullptr : riadky.data();
        k.pocet_riadkov = riadky.size();
        zdroje.push_back(std::make_shared<testy::ZdrojTrasy>(trasa, k.riadky, k.pocet_riadkov));
        k.zdroj = bez_trasy ? nullptr : &zdroje.back()->zoznam();
        k.merane = merane.empty() ? nullptr : merane.data();
        k.pocet_meranych = merane.size();
        return k;
    }

    // The listing as the program hands it to the module's table: the route's elements
    // tangent - arc - tangent, its polyline and callbacks, and the same rows.
    obluk_zoznam modul() const {
        c();
        obluk_zoznam m = zdroje.back()->zoznam();
        m.zoznam = z.zoznam;
        m.presne = z.presne;
        m.krok = z.krok;
        m.ma_stanovisko = z.ma_stanovisko;
        m.stanovisko = z.stanovisko;
        m.orientacia = z.orientacia;
        m.merane = merane.empty() ? nullptr : merane.data();
        m.pocet_meranych = merane.size();
        return m;
    }
};

// The elements of the route tangent - arc - tangent, as a row names the one it lies on.
enum { kUsekATK = 0, kUsekTKKT = 1, kUsekKTB = 2 };

obluk_riadok riadok(int zoznam, const char* nazov, int bod, double stanicenie, int usek,
                    obluk_plan_yx p) {
    obluk_riadok r{};
    if (*nazov != '\0') {
        std::snprintf(r.id, sizeof r.id, "%d-%s", zoznam, nazov);
        std::snprintf(r.nazov, sizeof r.nazov, "%s", nazov);
        std::snprintf(r.kod, sizeof r.kod, "%s", nazov);
    } else {
        std::snprintf(r.id, sizeof r.id, "%d-%d", zoznam, bod);
        std::snprintf(r.kod, sizeof r.kod, "OS");
    }
    r.zoznam = zoznam;
    r.cislo = bod;
    r.stanicenie = stanicenie;
    r.prvok = usek;
    r.y = p.y;
    r.x = p.x;
    return r;
}

// The label of a point on the drawing: its id less the listing's number and dash.
std::string popis_bodu(const obluk_riadok& r) {
    const std::string id = r.id;
    const std::string p = std::to_string(r.zoznam) + "-";
    return id.rfind(p, 0) == 0 ? id.substr(p.size()) : id;
}

using testy::kPi;
constexpr double kGon = kPi / 200;  // rad per gon

obluk_plan_yx rajon(obluk_plan_yx p, double smernik, double d) {  // smernik in rad
    return {p.y + d * std::sin(smernik), p.x + d * std::cos(smernik)};
}

// The curve by exact geometry: TK and KT at t = r tan(alfa / 2) from VB, S at r to the side of
// the turn from TK, K at r from S towards VB; the points at krok, 2 krok, ... from A, below the
// route's length.
Zoznam postav(const Zadanie& d) {
    Zoznam o;
    obluk_plan_zoznam& z = o.z;
    Geometria& g = o.g;
    const double s1 = d.smernik * kGon;
    const double alfa = d.alfa * kGon;
    const double s2 = s1 + d.Q * alfa;
    const double t = d.r * std::tan(alfa / 2);
    z.zoznam = d.zoznam;
    g.VB = {d.yVB, d.xVB};
    g.TK = rajon(g.VB, s1, -t);
    g.KT = rajon(g.VB, s2, t);
    g.S = rajon(g.TK, s1 + d.Q * kPi / 2, d.r);
    g.K = rajon(g.S, std::atan2(g.VB.y - g.S.y, g.VB.x - g.S.x), d.r);
    g.A = rajon(g.TK, s1, -d.pred);
    g.B = rajon(g.KT, s2, d.za);
    g.Q = d.Q;
    g.r = d.r;
    g.alfa = d.alfa;
    g.t = t;
    g.dlzka_oblka = d.r * alfa;
    z.dlzka_trasy = d.pred + g.dlzka_oblka + d.za;
    z.krok = d.krok;
    z.stanicenie_a = d.stanicenie_a;
    z.presne = 1;
    o.trasa = {g.A, s1, d.pred, d.r, alfa, d.Q, d.za, d.stanicenie_a};
    const double sSTK = s1 - d.Q * kPi / 2;
    for (int i = 1; i * d.krok < z.dlzka_trasy; ++i) {
        const double l = i * d.krok;
        int usek;
        obluk_plan_yx p;
        if (l <= d.pred) {
            usek = kUsekATK;
            p = rajon(g.A, s1, l);
        } else if (l <= d.pred + g.dlzka_oblka) {
            usek = kUsekTKKT;
            p = rajon(g.S, sSTK + d.Q * (l - d.pred) / d.r, d.r);
        } else {
            usek = kUsekKTB;
            p = rajon(g.KT, s2, l - d.pred - g.dlzka_oblka);
        }
        o.body.push_back(riadok(d.zoznam, "", i, d.stanicenie_a + l, usek, p));
    }
    const double sa = d.stanicenie_a;
    o.hlavne = {riadok(d.zoznam, "A", 0, sa, kUsekATK, g.A),
                riadok(d.zoznam, "TK", 0, sa + d.pred, kUsekATK, g.TK),
                riadok(d.zoznam, "K", 0, sa + d.pred + g.dlzka_oblka / 2, kUsekTKKT, g.K),
                riadok(d.zoznam, "KT", 0, sa + d.pred + g.dlzka_oblka, kUsekTKKT, g.KT),
                riadok(d.zoznam, "B", 0, sa + z.dlzka_trasy, kUsekKTB, g.B)};
    return o;
}

// A right-turning and a left-turning curve at S-JTSK magnitudes, and a flat one whose centre
// lies far off the route.
const Zadanie kVpravo{"vpravo", -450000, -1270000, 37, 100, 100, +1, 60, 70, 10, 0, 1};
const Zadanie kVlavo{"vlavo", -451234.5, -1271000, 310, 150, 60, -1, 40, 80, 10, 1200, 2};
const Zadanie kPloche{"ploche", -450500, -1270500, 120, 2000, 5, +1, 50, 50, 10, 0, 3};
const Zadanie* const kZadania[] = {&kVpravo, &kVlavo, &kPloche};

// The pictures probed: the three curves, and the left-turning one with its sense not given
// (Q = 0), which must still be drawn through K.
struct Obrazovy {
    const Zadanie* zadanie;
    bool bez_smeru;
    const char* meno;
};
const Obrazovy kObrazove[] = {{&kVpravo, false, "vpravo"},
                              {&kVlavo, false, "vlavo"},
                              {&kPloche, false, "ploche"},
                              {&kVlavo, true, "vlavo_bez_smeru"}};

// --- the scale rule, recomputed -------------------------------------------------------------

struct Bod {  // pt on the page
    double x, y;
};

struct Mierka {
    double N = 0;
    double pt_na_m = 0;  // pt of paper per m of ground
    double Yc = 0, Xc = 0;
    bool S = false, VB = false;                                 // drawn
    bool nalezato = false;                                      // landscape
    bool vedla = false;                                         // the tables beside the frame
    double sirka = 0, vyska = 0;                                // the page (pt)
    double ram_x = 0, ram_y = 0, ram_sirka = 0, ram_vyska = 0;  // the drawing frame (pt)
};

// The frame on the sheet: 10 mm from the sides, 64 pt of title above it, 217.89 pt below it
// for the tables (four lines of 12 pt more for a curve with transitions); A4 is 210 x 297 mm,
// A3 297 x 420 mm. With the tables beside it (landscape), the frame gives up 218 pt of its
// width to their band and keeps only 36 pt below it for the footer.
void list(Mierka* m, int papier, bool nalezato, bool prechodnice = false, bool vedla = false) {
    const double mm = 72 / 25.4;
    const double a = (papier == OBLUK_PAPIER_A3 ? 297 : 210) * mm;
    const double b = (papier == OBLUK_PAPIER_A3 ? 420 : 297) * mm;
    m->nalezato = nalezato;
    m->sirka = nalezato ? b : a;
    m->vyska = nalezato ? a : b;
    m->ram_x = 10 * mm;
    m->ram_y = 64;
    m->ram_sirka = m->sirka - 20 * mm;
    m->ram_vyska = m->vyska - 64 - 217.89 - (prechodnice ? 4 * 12 : 0);
    m->vedla = vedla;
    if (vedla) {
        m->ram_sirka -= 218;
        m->ram_vyska = m->vyska - 64 - 36;
    }
}

// The height of the band of tables beside the frame (pt): the elements' lines (nine for a bare
// arc, sixteen with transitions, one more for a chainage of A), the main points' table (its
// heading, each main point, each curve's VB and S) and the legend's lines (the route, the
// tangent, the radius, the main point, the stake-out point, one for offset points, two for
// the station and backsight, one for measured points and one for those out of tolerance, the
// note on the numbers, the gon-radian factor), each 12 pt; three titles of 14 pt with a line's gap
// under the first two, 10 pt above the first, and 54 pt under the legend for the scale, its bar and
// the north arrow beside it.
double vyska_pasu(const obluk_plan_zoznam& z) {
    const bool prechodnice = z.pocet_krivok > 0 && K0(z).prechodnice;
    const double prvky = (prechodnice ? 16 : 9) + (z.stanicenie_a != 0 ? 1 : 0);
    const double hlavne = 1 + static_cast<double>(z.pocet_hlavnych + 2 * z.pocet_krivok);
    bool odsadene = false, mimo = false;
    for (size_t i = 0; i < z.pocet_riadkov; ++i) odsadene = odsadene || z.riadky[i].odsadenie != 0;
    for (size_t i = 0; i < z.pocet_meranych; ++i) mimo = mimo || !z.merane[i].v_tolerancii;
    const double legenda = 5 + (odsadene ? 1 : 0) + (z.ma_stanovisko ? 2 : 0) +
                           (z.pocet_meranych > 0 ? 1 : 0) + (mimo ? 1 : 0) + 2;
    return 10 + 3 * 14 + 2 * 12 + 12 * (prvky + hlavne + legenda) + 54;
}

// The smallest 1:N of the series 1, 2, 2.5, 5, 10, 20, ... at which the box of the main points,
// the points, and S, VB, the station and the backsight when each lies within that box widened
// by its larger side, fits the frame less its margins, as paper millimetres against the
// frame's millimetres.
Mierka mierka(const obluk_plan_zoznam& z) {
    std::vector<obluk_plan_yx> trasa;
    for (size_t i = 0; i < z.pocet_hlavnych; ++i) trasa.push_back(z.hlavne[i].bod);
    for (size_t i = 0; i < z.pocet_riadkov; ++i) trasa.push_back({z.riadky[i].y, z.riadky[i].x});
    auto ohranic = [](const std::vector<obluk_plan_yx>& v, double* y1, double* y2, double* x1,
                      double* x2) {
        *y1 = *x1 = INFINITY;
        *y2 = *x2 = -INFINITY;
        for (const obluk_plan_yx& p : v) {
            *y1 = std::min(*y1, p.y);
            *y2 = std::max(*y2, p.y);
            *x1 = std::min(*x1, p.x);
            *x2 = std::max(*x2, p.x);
        }
    };
    double y1, y2, x1, x2;
    ohranic(trasa, &y1, &y2, &x1, &x2);
    const double D = std::max(y2 - y1, x2 - x1);
    auto pri = [&](obluk_plan_yx p) {
        return p.y >= y1 - D && p.y <= y2 + D && p.x >= x1 - D && p.x <= x2 + D;
    };
    Mierka m;
    const bool prechodnice = z.pocet_krivok > 0 && K0(z).prechodnice;
    m.S = pri(S(z));
    m.VB = pri(VB(z));
    if (m.S) trasa.push_back(S(z));
    if (m.VB) trasa.push_back(VB(z));
    // the station and the backsight by the same rule
    if (z.ma_stanovisko && pri(z.stanovisko)) trasa.push_back(z.stanovisko);
    if (z.ma_stanovisko && pri(z.orientacia)) trasa.push_back(z.orientacia);
    ohranic(trasa, &y1, &y2, &x1, &x2);
    // Each sheet's scale; landscape only when its scale is the larger, the tables beside the
    // frame only when their band fits there and the scale is larger still.
    auto n = [&](bool nalezato, bool vedla = false) {
        Mierka l;
        list(&l, z.papier, nalezato, prechodnice, vedla);
        if (vedla && vyska_pasu(z) > l.ram_vyska) return std::numeric_limits<double>::infinity();
        const double sirka_mm = (l.ram_sirka - 2 * kOkraj) * 25.4 / 72;
        const double vyska_mm = (l.ram_vyska - 2 * kOkraj) * 25.4 / 72;
        for (double rad = 1; rad <= 1e9; rad *= 10) {
            for (double k : {1.0, 2.0, 2.5, 5.0}) {
                const double N = k * rad;
                if ((y2 - y1) * 1000 / N <= sirka_mm && (x2 - x1) * 1000 / N <= vyska_mm) {
                    return N;
                }
            }
        }
        return 0.0;
    };
    m.N = n(false);
    list(&m, z.papier, false, prechodnice);
    if (n(true) < m.N) {
        m.N = n(true);
        list(&m, z.papier, true, prechodnice);
    }
    if (n(true, true) < m.N) {
        m.N = n(true, true);
        list(&m, z.papier, true, prechodnice, true);
    }
    m.pt_na_m = 1000 / m.N / 25.4 * 72;
    m.Yc = (y1 + y2) / 2;
    m.Xc = (x1 + x2) / 2;
    return m;
}

// North up, east (-Y) to the right, south (+X) down, the box's centre in the frame's centre.
Bod na_strane(const Mierka& m, obluk_plan_yx p) {
    return {m.ram_x + m.ram_sirka / 2 - (p.y - m.Yc) * m.pt_na_m,
            m.ram_y + m.ram_vyska / 2 + (p.x - m.Xc) * m.pt_na_m};
}

// The coordinate grid, worked out from the scale: a step of 1, 2 or 5 times a power of ten
// metres, the largest that is at most 50 mm on paper, its lines at the step's multiples that
// fall in the frame, as (coordinate m, page position pt): Y lines by their x, X lines by their y.
struct Siet {
    double krok = 0;
    std::vector<std::pair<double, double>> y, x;
};
Siet siet(const Mierka& m) {
    Siet s;
    const double najviac = m.N / 20;  // 50 mm at 1:N (m)
    for (double rad = 1e-3; rad <= 1e9; rad *= 10) {
        for (double k : {1.0, 2.0, 5.0}) {
            if (k * rad <= najviac * (1 + 1e-12)) s.krok = k * rad;
        }
    }
    const double pol_y = m.ram_sirka / 2 / m.pt_na_m, pol_x = m.ram_vyska / 2 / m.pt_na_m;
    for (double k = std::ceil((m.Yc - pol_y) / s.krok); k * s.krok <= m.Yc + pol_y; ++k) {
        s.y.push_back({k * s.krok, m.ram_x + m.ram_sirka / 2 - (k * s.krok - m.Yc) * m.pt_na_m});
    }
    for (double k = std::ceil((m.Xc - pol_x) / s.krok); k * s.krok <= m.Xc + pol_x; ++k) {
        s.x.push_back({k * s.krok, m.ram_y + m.ram_vyska / 2 + (k * s.krok - m.Xc) * m.pt_na_m});
    }
    return s;
}

// The sheets of a listing: the plan, then the table of its rows, portrait on its paper, a row
// every 11 pt from 94 pt below the top to 36 pt above the bottom (65 rows on A4, 96 on A3).
size_t na_stranu(const obluk_plan_zoznam& z) {
    const double vyska = (z.papier == OBLUK_PAPIER_A3 ? 420 : 297) * 72 / 25.4;
    return static_cast<size_t>((vyska - 36 - 94) / 11) + 1;
}
// The details at a larger scale, by the rule recomputed: where the median distance of the
// stake-out and offset points to their nearest neighbour is under 10 pt on the plan, the
// smallest scale of the series, at most ten times the plan's, at which it is 20 pt; the points in
// order of chainage cut into runs whose box fits the frame less its margins, as many as the
// route needs. The scale and the runs' boxes (m).
struct Detaily {
    double N = 0;
    std::vector<std::array<double, 4>> kusy;  // ymin, ymax, xmin, xmax
    std::vector<Mierka> listy;                // each run's sheet, its scale and centre
};
Detaily detaily(const obluk_plan_zoznam& z) {
    Detaily d;
    std::vector<obluk_plan_yx> b;
    for (size_t i = 0; z.riadky != nullptr && i < z.pocet_riadkov; ++i) {
        const obluk_riadok& r = z.riadky[i];
        if (r.nazov[0] == '\0' && std::isfinite(r.y) && std::isfinite(r.x)) b.push_back({r.y, r.x});
    }
    if (b.size() < 2) return d;
    std::vector<double> nn;
    for (size_t i = 0; i < b.size(); ++i) {
        double m = INFINITY;
        for (size_t j = 0; j < b.size(); ++j) {
            if (j != i) m = std::min(m, std::hypot(b[i].y - b[j].y, b[i].x - b[j].x));
        }
        nn.push_back(m);
    }
    std::sort(nn.begin(), nn.end());
    const double rozostup = nn[nn.size() / 2];
    const Mierka m = mierka(z);
    const double mm = 72 / 25.4;
    auto pt = [&](double N) { return rozostup * 1000 / N * mm; };
    if (!(rozostup > 0) || pt(m.N) >= 10) return d;
    std::vector<double> rad;
    for (double r = 1e9; r >= 1; r /= 10) {
        for (double k : {5.0, 2.5, 2.0, 1.0}) {
            if (k * r < m.N * (1 - 1e-12) && k * r >= m.N / 10 * (1 - 1e-12)) rad.push_back(k * r);
        }
    }
    for (double N : rad) {
        d.N = N;
        if (pt(N) >= 20) break;
    }
    const double s = 1000 / d.N * mm;
    // Each run on the sheet that holds the most of its points: portrait, landscape, landscape
    // with the tables beside the frame where their band fits there (the first on a tie).
    const bool prechodnice = z.pocet_krivok > 0 && K0(z).prechodnice;
    std::vector<Mierka> listy(3, m);
    list(&listy[0], z.papier, false, prechodnice);
    list(&listy[1], z.papier, true, prechodnice);
    list(&listy[2], z.papier, true, prechodnice, true);
    if (vyska_pasu(z) > listy[2].ram_vyska) listy.pop_back();
    for (size_t i = 0; i < b.size();) {
        std::array<double, 4> k{};
        size_t j = i;
        const Mierka* vybrany = nullptr;
        for (const Mierka& l : listy) {
            std::array<double, 4> lk = {b[i].y, b[i].y, b[i].x, b[i].x};
            size_t lj = i + 1;
            for (; lj < b.size(); ++lj) {
                const std::array<double, 4> n = {std::min(lk[0], b[lj].y), std::max(lk[1], b[lj].y),
                                                 std::min(lk[2], b[lj].x),
                                                 std::max(lk[3], b[lj].x)};
                if ((n[1] - n[0]) * s > l.ram_sirka - 2 * kOkraj ||
                    (n[3] - n[2]) * s > l.ram_vyska - 2 * kOkraj) {
                    break;
                }
                lk = n;
            }
            if (lj > j) {
                j = lj;
                k = lk;
                vybrany = &l;
            }
        }
        d.kusy.push_back(k);
        Mierka ml = *vybrany;
        ml.N = d.N;
        ml.pt_na_m = s;
        ml.Yc = (k[0] + k[1]) / 2;
        ml.Xc = (k[2] + k[3]) / 2;
        ml.S = ml.VB = false;
        d.listy.push_back(ml);
        i = j;
    }
    return d;
}

size_t detailov_zhluku(const obluk_plan_zoznam& z);

// The plan, its details and its table's sheets. A listing sparse overall may still have a few
// points too close for their numbers (next to a main point, a tight cluster): how many details
// they take depends on the fonts, so that count is read back from the PDF, and what those
// details show is checked where they are made (TesnyZhlukBodovNestratiZiadneCislo).
size_t listov(const obluk_plan_zoznam& z) {
    const size_t riadkov = z.riadky != nullptr ? z.pocet_riadkov : 0;
    const Detaily d = detaily(z);
    return 1 + (d.kusy.empty() ? detailov_zhluku(z) : d.kusy.size()) +
           (riadkov + na_stranu(z) - 1) / na_stranu(z);
}
// The index of each listing's first sheet in a plan of them all, and the count of sheets last.
std::vector<size_t> prve_strany(const std::vector<obluk_plan_zoznam>& z) {
    std::vector<size_t> p = {0};
    for (const obluk_plan_zoznam& k : z) p.push_back(p.back() + listov(k));
    return p;
}

std::string mierka_text(double N) {
    char b[32];
    std::snprintf(b, sizeof b, "1:%.0f", N);
    return b;
}

double vzdialenost(Bod a, Bod b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double od_usecky(Bod p, Bod a, Bod b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return vzdialenost(p, {a.x + t * dx, a.y + t * dy});
}

// --- files, programs and pictures -----------------------------------------------------------

using testy::Priecinok;

bool je_program(const std::string& meno) {
    return testy::spusti_prikaz("command -v " + meno + " >/dev/null");
}

// The listings drawn into one plan; the return values of kresli, and the reason of each -1.
struct Vysledok {
    bool otvoreny = false;
    std::vector<int> kresli;
    std::vector<std::string> dovody;
    int zatvor = 0;
    std::string dovod_zatvor;
};

// The program's side of the plan's output for these tests: each sheet a file named as the
// program names them, written with stdio and flushed at every write, so that a full disk shows
// at the write that met it; a sheet left unclosed is removed when it is a regular file.
class SuboroveListy {
   public:
    explicit SuboroveListy(std::string subor) : subor_(std::move(subor)) {}
    SuboroveListy(const SuboroveListy&) = delete;
    SuboroveListy& operator=(const SuboroveListy&) = delete;
    ~SuboroveListy() {
        if (f_ == nullptr) return;
        struct stat s {};
        const bool obycajny = fstat(fileno(f_), &s) == 0 && S_ISREG(s.st_mode);
        std::fclose(f_);
        if (obycajny) std::remove(aktualny_.c_str());
    }
    const obluk_plan_vystup* vystup() const { return &v_; }

   private:
    static int otvor(void* k, int n, char* chyba, size_t dlzka) {
        auto* t = static_cast<SuboroveListy*>(k);
        t->aktualny_ = obluk::meno_listu(t->subor_, n);
        t->f_ = std::fopen(t->aktualny_.c_str(), "wb");
        if (t->f_ != nullptr) return 0;
        std::snprintf(chyba, dlzka, "subor %s sa neda vytvorit: %s", t->aktualny_.c_str(),
                      std::strerror(errno));
        return -1;
    }
    static int zapis(void* k, const unsigned char* data, size_t n) {
        auto* t = static_cast<SuboroveListy*>(k);
        return std::fwrite(data, 1, n, t->f_) == n && std::fflush(t->f_) == 0 ? 0 : -1;
    }
    static int zavri(void* k, int /*n*/, char* chyba, size_t dlzka) {
        auto* t = static_cast<SuboroveListy*>(k);
        const int v = std::fclose(t->f_);
        t->f_ = nullptr;
        if (v == 0) return 0;
        std::snprintf(chyba, dlzka, "subor %s: %s", t->aktualny_.c_str(), std::strerror(errno));
        return -1;
    }

    std::string subor_;
    std::string aktualny_;
    std::FILE* f_ = nullptr;
    obluk_plan_vystup v_{this, otvor, zapis, zavri};
};

Vysledok nakresli(const std::string& subor, int druh, const std::vector<obluk_plan_zoznam>& z) {
    Vysledok v;
    char chyba[512] = "";
    SuboroveListy listy(subor);
    obluk_plan* p = obluk_plan_otvor(druh, listy.vystup(), chyba, sizeof chyba);
    v.otvoreny = p != nullptr;
    if (p == nullptr) {
        v.dovod_zatvor = chyba;
        return v;
    }
    for (const obluk_plan_zoznam& k : z) {
        chyba[0] = '\0';
        v.kresli.push_back(obluk_plan_kresli(p, &k, chyba, sizeof chyba));
        v.dovody.push_back(chyba);
    }
    chyba[0] = '\0';
    v.zatvor = obluk_plan_zatvor(p, chyba, sizeof chyba);
    v.dovod_zatvor = chyba;
    return v;
}

struct Obraz {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;  // 0xRRGGBB, over white
    std::uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0xFFFFFF;
        return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
};

Obraz nacitaj_png(const std::string& subor) {
    Obraz o;
    cairo_surface_t* s = cairo_image_surface_create_from_png(subor.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        const cairo_format_t f = cairo_image_surface_get_format(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        const int riadok = cairo_image_surface_get_stride(s);
        o.w = cairo_image_surface_get_width(s);
        o.h = cairo_image_surface_get_height(s);
        o.px.resize(static_cast<size_t>(o.w) * static_cast<size_t>(o.h));
        for (int y = 0; y < o.h; ++y) {
            for (int x = 0; x < o.w; ++x) {
                std::uint32_t v;
                std::memcpy(&v, d + y * riadok + 4 * x, 4);
                if (f == CAIRO_FORMAT_ARGB32) {
                    // Premultiplied: over white, each channel gains what the alpha leaves.
                    const std::uint32_t a = v >> 24, z = 255 - a;
                    v = (((v >> 16 & 255) + z) << 16) | (((v >> 8 & 255) + z) << 8) |
                        ((v & 255) + z);
                }
                o.px[static_cast<size_t>(y) * static_cast<size_t>(o.w) + static_cast<size_t>(x)] =
                    v & 0xFFFFFF;
            }
        }
    }
    cairo_surface_destroy(s);
    return o;
}

enum class Farba { Cervena, Modra, Zelena, Fialova, Tmava, Biela };

bool ma_farbu(std::uint32_t p, Farba f) {
    const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
    switch (f) {
        case Farba::Cervena:
            return r > 150 && g < 90 && b < 90;
        case Farba::Modra:
            return b > 140 && r < 90 && g < 140;
        case Farba::Zelena:
            return g > 90 && r < 90 && b < 110;
        case Farba::Fialova:
            return r > 130 && b > 130 && g < 60;
        case Farba::Tmava:
            return r < 110 && g < 110 && b < 110;
        case Farba::Biela:
            return r > 245 && g > 245 && b > 245;
    }
    return false;
}

constexpr double kPxNaPt = 150.0 / 72;  // every picture here is at 150 dpi

// Some pixel within tol px of the page point (pt) has the colour.
bool blizko(const Obraz& o, Bod p, Farba f, int tol) {
    const int cx = static_cast<int>(std::lround(p.x * kPxNaPt));
    const int cy = static_cast<int>(std::lround(p.y * kPxNaPt));
    for (int dy = -tol; dy <= tol; ++dy) {
        for (int dx = -tol; dx <= tol; ++dx) {
            if (ma_farbu(o.at(cx + dx, cy + dy), f)) return true;
        }
    }
    return false;
}

// Every pixel within tol px of the page point is white.
bool cele_biele(const Obraz& o, Bod p, int tol) {
    const int cx = static_cast<int>(std::lround(p.x * kPxNaPt));
    const int cy = static_cast<int>(std::lround(p.y * kPxNaPt));
    for (int dy = -tol; dy <= tol; ++dy) {
        for (int dx = -tol; dx <= tol; ++dx) {
            if (!ma_farbu(o.at(cx + dx, cy + dy), Farba::Biela)) return false;
        }
    }
    return true;
}

// The plan of one listing as a picture at 150 dpi: the PNG itself, the SVG rendered by
// rsvg-convert, or page 1 of the PDF rendered by pdftoppm.
Obraz obraz(const Priecinok& d, int druh, const obluk_plan_zoznam& z) {
    const char* pripona = druh == OBLUK_PLAN_PDF   ? ".pdf"
                          : druh == OBLUK_PLAN_SVG ? ".svg"
                                                   : ".png";
    const std::string subor = d / (std::string("plan") + pripona);
    const Vysledok v = nakresli(subor, druh, {z});
    EXPECT_TRUE(v.otvoreny) << v.dovod_zatvor;
    EXPECT_EQ(v.kresli, std::vector<int>{0}) << (v.dovody.empty() ? "" : v.dovody[0]);
    EXPECT_EQ(v.zatvor, 0) << v.dovod_zatvor;
    const std::string png = d / "obraz.png";
    if (druh == OBLUK_PLAN_SVG) {
        EXPECT_TRUE(testy::spusti_prikaz("rsvg-convert --dpi-x 150 --dpi-y 150 -f png -o '" + png +
                                         "' '" + subor + "'"));
        return nacitaj_png(png);
    }
    if (druh == OBLUK_PLAN_PDF) {
        EXPECT_TRUE(testy::spusti_prikaz("pdftoppm -png -r 150 -f 1 -l 1 -singlefile '" + subor +
                                         "' '" + d / "obraz" + "'"));
        return nacitaj_png(png);
    }
    return nacitaj_png(subor);
}

// The programs a format's test needs, or why it is skipped.
std::string chyba_programu(int druh) {
    if (druh == OBLUK_PLAN_SVG && !je_program("rsvg-convert")) return "rsvg-convert is missing";
    if (druh == OBLUK_PLAN_PDF && !je_program("pdftoppm")) return "pdftoppm is missing";
    return "";
}

// --- the picture ----------------------------------------------------------------------------

// The page points of what is drawn of a listing: the main points, the stake-out points, and
// the lines (the route's straight pieces, the tangents and the radius, as far as drawn).
struct Kresba {
    std::vector<Bod> body;
    std::vector<std::pair<Bod, Bod>> ciary;
    std::vector<Bod> oblukove;  // points along the arc, for the distance from it
};

Kresba kresba(const obluk_plan_zoznam& z, int Q, const Mierka& m) {
    Kresba k;
    auto P = [&](obluk_plan_yx p) { return na_strane(m, p); };
    for (obluk_plan_yx p : {H(z, "A"), H(z, "TK"), H(z, "K"), H(z, "KT"), H(z, "B")})
        k.body.push_back(P(p));
    if (m.S) k.body.push_back(P(S(z)));
    if (m.VB) k.body.push_back(P(VB(z)));
    for (size_t i = 0; i < z.pocet_riadkov; ++i) {
        k.body.push_back(P({z.riadky[i].y, z.riadky[i].x}));
    }
    k.ciary.push_back({P(H(z, "A")), P(H(z, "TK"))});
    k.ciary.push_back({P(H(z, "KT")), P(H(z, "B"))});
    // Towards a point off the plan the line runs to the frame: far enough along it.
    auto ciara = [&](obluk_plan_yx a, obluk_plan_yx b, bool b_na_plane) {
        Bod pa = P(a), pb = P(b);
        if (!b_na_plane) {
            const double l = vzdialenost(pa, pb);
            pb = {pa.x + (pb.x - pa.x) / l * 2000, pa.y + (pb.y - pa.y) / l * 2000};
        }
        k.ciary.push_back({pa, pb});
    };
    ciara(H(z, "TK"), VB(z), m.VB);
    ciara(H(z, "KT"), VB(z), m.VB);
    ciara(H(z, "K"), S(z), m.S);
    const double s1 = std::atan2(H(z, "TK").y - S(z).y, H(z, "TK").x - S(z).x);
    const double uhol = K0(z).alfa * kGon;
    for (int i = 0; i <= 200; ++i) {
        k.oblukove.push_back(P(rajon(S(z), s1 + Q * uhol * i / 200, K0(z).r)));
    }
    return k;
}

// Farther than `body` pt from every point drawn and `ciary` pt from every line and the arc.
bool daleko(const Kresba& k, Bod p, double body, double ciary) {
    for (const Bod& b : k.body) {
        if (vzdialenost(p, b) < body) return false;
    }
    for (const auto& [a, b] : k.ciary) {
        if (od_usecky(p, a, b) < ciary) return false;
    }
    for (const Bod& b : k.oblukove) {
        if (vzdialenost(p, b) < ciary) return false;
    }
    return true;
}

bool vo_ramiku(const Mierka& m, Bod p, double okraj) {
    return p.x > m.ram_x + okraj && p.x < m.ram_x + m.ram_sirka - okraj && p.y > m.ram_y + okraj &&
           p.y < m.ram_y + m.ram_vyska - okraj;
}

class PlanObraz : public ::testing::TestWithParam<std::tuple<int, int>> {};

// The points fall where the scale rule and the transform put them, in each format as a real
// reader shows it: the main points red, stake-out points on all three pieces blue, the route
// dark between them, and white away from everything, including the rest of the circle, where a
// wrong sense of the arc or a mirrored page would draw.
TEST_P(PlanObraz, BodyLeziaTamKamIchKladieMierka) {
    const int druh = std::get<0>(GetParam());
    const std::string chyba = chyba_programu(druh);
    if (!chyba.empty()) GTEST_SKIP() << chyba;
    const Obrazovy& pripad = kObrazove[std::get<1>(GetParam())];
    Zoznam zoz = postav(*pripad.zadanie);
    const int Q = zoz.g.Q;
    if (pripad.bez_smeru) zoz.g.Q = 0;
    const obluk_plan_zoznam z = zoz.c();
    Priecinok d;
    ASSERT_TRUE(d.ok());
    const Obraz o = obraz(d, druh, z);
    const Mierka m = mierka(z);
    // the page at 150 dpi
    ASSERT_NEAR(o.w, m.sirka * kPxNaPt, 1);
    ASSERT_NEAR(o.h, m.vyska * kPxNaPt, 1);
    const Kresba k = kresba(z, Q, m);

    std::vector<obluk_plan_yx> hlavne = {H(z, "A"), H(z, "TK"), H(z, "K"), H(z, "KT"), H(z, "B")};
    if (m.S) hlavne.push_back(S(z));
    if (m.VB) hlavne.push_back(VB(z));
    std::vector<Bod> hlavne_na_strane;
    for (const obluk_plan_yx& h : hlavne) {
        const Bod p = na_strane(m, h);
        hlavne_na_strane.push_back(p);
        EXPECT_TRUE(blizko(o, p, Farba::Cervena, 1)) << "main point at " << p.x << ", " << p.y;
    }

    // On each piece the first, the middle and the last point clear of the main points' marks,
    // and the route midway between the middle one and the next.
    for (int usek : {kUsekATK, kUsekTKKT, kUsekKTB}) {
        std::vector<size_t> volne;
        for (size_t i = 0; i < zoz.body.size(); ++i) {
            const Bod p = na_strane(m, {zoz.body[i].y, zoz.body[i].x});
            const bool pri_hlavnom = std::any_of(hlavne_na_strane.begin(), hlavne_na_strane.end(),
                                                 [&](Bod h) { return vzdialenost(p, h) < 7; });
            if (zoz.body[i].prvok == usek && !pri_hlavnom) volne.push_back(i);
        }
        ASSERT_GE(volne.size(), 3u) << "piece " << usek;
        for (size_t i : {volne.front(), volne[volne.size() / 2], volne.back()}) {
            const Bod p = na_strane(m, {zoz.body[i].y, zoz.body[i].x});
            EXPECT_TRUE(blizko(o, p, Farba::Modra, 1))
                << "point " << zoz.body[i].cislo << " at " << p.x << ", " << p.y;
        }
        const size_t i = volne[volne.size() / 2];
        ASSERT_LT(i + 1, zoz.body.size());
        obluk_plan_yx stred{(zoz.body[i].y + zoz.body[i + 1].y) / 2,
                            (zoz.body[i].x + zoz.body[i + 1].x) / 2};
        if (usek == kUsekTKKT) {
            // Midway along the arc: on the circle, not on the chord.
            const double dy = stred.y - S(z).y, dx = stred.x - S(z).x;
            const double l = std::hypot(dy, dx);
            stred = {S(z).y + dy / l * K0(z).r, S(z).x + dx / l * K0(z).r};
        }
        EXPECT_TRUE(blizko(o, na_strane(m, stred), Farba::Tmava, 2)) << "route on piece " << usek;
    }

    // The rest of the circle, where the arc does not go.
    int kruznica = 0;
    const double s1 = std::atan2(H(z, "KT").y - S(z).y, H(z, "KT").x - S(z).x);
    const double zvysok = 2 * kPi - K0(z).alfa * kGon;
    for (int i = 1; i < 40; ++i) {
        const Bod p = na_strane(m, rajon(S(z), s1 + Q * zvysok * i / 40, K0(z).r));
        if (!vo_ramiku(m, p, 10) || !daleko(k, p, 25, 12)) continue;
        ++kruznica;
        EXPECT_TRUE(cele_biele(o, p, 1)) << "the circle beyond the arc at " << p.x << ", " << p.y;
    }
    if (m.S) {
        EXPECT_GT(kruznica, 0);
    }
    // The coordinate grid's crosses where the scale puts them, each not white at its centre
    // where nothing else is drawn near it.
    const Siet g = siet(m);
    std::vector<Bod> krize;
    int krizov = 0;
    for (const auto& [Y, px] : g.y) {
        for (const auto& [X, py] : g.x) {
            krize.push_back({px, py});
            if (!vo_ramiku(m, {px, py}, 6) || !daleko(k, {px, py}, 8, 6)) continue;
            ++krizov;
            EXPECT_FALSE(cele_biele(o, {px, py}, 1)) << "cross Y " << Y << " X " << X;
        }
    }
    EXPECT_GT(krizov, 3);
    // A grid over the frame, away from everything drawn, the crosses, and the labels' room
    // (the grid's labels along the top and the left side).
    int mriezka = 0;
    for (double y = m.ram_y + 15; y < m.ram_y + m.ram_vyska - 10; y += 37) {
        for (double x = m.ram_x + 15; x < m.ram_x + m.ram_sirka - 10; x += 37) {
            if (!daleko(k, {x, y}, 30, 22)) continue;
            if (y < m.ram_y + 18 || x < m.ram_x + 60) continue;
            if (std::any_of(krize.begin(), krize.end(), [&](Bod c) {
                    return std::max(std::fabs(c.x - x), std::fabs(c.y - y)) < 9;
                })) {
                continue;
            }
            ++mriezka;
            EXPECT_TRUE(cele_biele(o, {x, y}, 2)) << "away from everything at " << x << ", " << y;
        }
    }
    EXPECT_GT(mriezka, 50);
}

INSTANTIATE_TEST_SUITE_P(Formaty, PlanObraz,
                         ::testing::Combine(::testing::Values(OBLUK_PLAN_PDF, OBLUK_PLAN_SVG,
                                                              OBLUK_PLAN_PNG),
                                            ::testing::Values(0, 1, 2, 3)),
                         [](const ::testing::TestParamInfo<PlanObraz::ParamType>& i) {
                             const int druh = std::get<0>(i.param);
                             return std::string(druh == OBLUK_PLAN_PDF   ? "pdf_"
                                                : druh == OBLUK_PLAN_SVG ? "svg_"
                                                                         : "png_") +
                                    kObrazove[std::get<1>(i.param)].meno;
                         });

// --- the words of the PDF -------------------------------------------------------------------

struct Slovo {
    double x1, y1, x2, y2;
    std::string text;
};

// pdftotext's words with their boxes (pt, y down), page by page.
std::vector<std::vector<Slovo>> slova(const std::string& pdf) {
    std::string html;
    std::vector<std::vector<Slovo>> strany;
    if (!testy::spusti_prikaz("pdftotext -bbox '" + pdf + "' -", &html)) return strany;
    const std::regex strana(
        "<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9."
        "]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), strana);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& s = *it;
        if (!s[1].matched) {
            strany.emplace_back();
            continue;
        }
        if (strany.empty()) continue;
        strany.back().push_back(
            {std::stod(s[1]), std::stod(s[2]), std::stod(s[3]), std::stod(s[4]), s[5]});
    }
    return strany;
}

// The distance from a point to a box, along the axes (0 inside).
double od_slova(Bod p, const Slovo& s) {
    const double dx = std::max({s.x1 - p.x, 0.0, p.x - s.x2});
    const double dy = std::max({s.y1 - p.y, 0.0, p.y - s.y2});
    return std::max(dx, dy);
}

bool prekryvaju(const Slovo& a, const Slovo& b) {
    constexpr double kTolerancia = 0.3;  // pt: pdftotext's rounding of the boxes
    return a.x1 + kTolerancia < b.x2 && b.x1 + kTolerancia < a.x2 && a.y1 + kTolerancia < b.y2 &&
           b.y1 + kTolerancia < a.y2;
}

bool v_ramiku(const Mierka& m, const Slovo& s) {
    return s.x1 >= m.ram_x && s.x2 <= m.ram_x + m.ram_sirka && s.y1 >= m.ram_y &&
           s.y2 <= m.ram_y + m.ram_vyska;
}

// The detail sheets of a listing's PDF, by their titles.
size_t detailov_zhluku(const obluk_plan_zoznam& z) {
    Priecinok d;
    if (!d.ok() || nakresli(d / "zhluk.pdf", OBLUK_PLAN_PDF, {z}).kresli != std::vector<int>{0}) {
        return 0;
    }
    size_t n = 0;
    for (const std::vector<Slovo>& w : slova(d / "zhluk.pdf")) {
        n += !w.empty() && w[0].text == "Detail";
    }
    return n;
}

// The word `text` nearest to p within `do_` pt.
const Slovo* slovo_pri(const std::vector<Slovo>& v, const std::string& text, Bod p, double do_) {
    const Slovo* naj = nullptr;
    for (const Slovo& s : v) {
        if (s.text == text && od_slova(p, s) <= do_ &&
            (naj == nullptr || od_slova(p, s) < od_slova(p, *naj))) {
            naj = &s;
        }
    }
    return naj;
}

Bod stred(const Slovo& s) {
    return {(s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2};
}

// Every text of a sheet, the title block, the tables and the legend too, lies on the sheet and
// clear of every other.
void texty_na_liste(const std::vector<Slovo>& v, const Mierka& m) {
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_TRUE(v[i].x1 >= 0 && v[i].y1 >= 0 && v[i].x2 <= m.sirka && v[i].y2 <= m.vyska)
            << "'" << v[i].text << "' leaves the sheet: " << v[i].x1 << " " << v[i].y1 << " "
            << v[i].x2 << " " << v[i].y2;
        for (size_t j = i + 1; j < v.size(); ++j) {
            EXPECT_FALSE(prekryvaju(v[i], v[j]))
                << "'" << v[i].text << "' and '" << v[j].text << "' overlap";
        }
    }
}

// The labels of one page: no two words in the frame overlap, no word covers a point, every
// point's label is at least 2 mm high, and no stake-out point's label by its point (within
// kPriBode) has its centre nearer to another point than to its own (a label where space is
// short stands away with a leader line, a main point's name or a number).
void popisy_citatelne(const std::vector<Slovo>& v, const obluk_plan_zoznam& z, const Mierka& m) {
    std::vector<const Slovo*> vnutri;
    for (const Slovo& s : v) {
        if (v_ramiku(m, s)) vnutri.push_back(&s);
    }
    for (size_t i = 0; i < vnutri.size(); ++i) {
        for (size_t j = i + 1; j < vnutri.size(); ++j) {
            EXPECT_FALSE(prekryvaju(*vnutri[i], *vnutri[j]))
                << "'" << vnutri[i]->text << "' and '" << vnutri[j]->text << "' overlap";
        }
    }
    std::vector<Bod> body;
    std::map<std::string, size_t> podla_id;
    for (size_t i = 0; i < z.pocet_riadkov; ++i) {
        body.push_back(na_strane(m, {z.riadky[i].y, z.riadky[i].x}));
        // a main point's name may stand away with a leader line: only the points' own labels
        if (z.riadky[i].nazov[0] == '\0') podla_id[popis_bodu(z.riadky[i])] = i;
    }
    for (size_t i = 0; i < body.size(); ++i) {
        for (const Slovo* s : vnutri) {
            EXPECT_GT(od_slova(body[i], *s), 1.0)
                << "'" << s->text << "' covers point " << z.riadky[i].id;
        }
    }
    for (const Slovo* s : vnutri) {
        const auto id = podla_id.find(s->text);
        if (id == podla_id.end()) continue;
        // legible: a point's label at least 2 mm high
        EXPECT_GE(s->y2 - s->y1, 2 * 72 / 25.4) << "label " << s->text;
        const std::string& c = s->text;
        // A number standing off has its leader; one by its point must be seen as its own.
        constexpr double kPriBode = 10;  // pt
        if (od_slova(body[id->second], *s) > kPriBode) continue;
        const double vlastny = vzdialenost(body[id->second], stred(*s));
        for (size_t j = 0; j < body.size(); ++j) {
            // 0.05 pt: pdftotext's boxes against the drawn ones.
            EXPECT_GE(vzdialenost(body[j], stred(*s)) + 0.05, vlastny)
                << "label " << c << " is nearer to point " << z.riadky[j].id;
        }
    }
}

// A PDF of three listings read by poppler: a page per listing, the scale of the recomputed
// rule, the main points' names by their points, the stake-out points' numbers by their own
// points, the labels clear of each other and of the points, and the direction to a centre off
// the plan.
TEST(PlanPdf, StranyMierkaAPopisyPodlaPoppleru) {
    if (!je_program("pdftotext") || !je_program("pdfinfo")) GTEST_SKIP() << "poppler-utils";
    Priecinok d;
    ASSERT_TRUE(d.ok());
    std::vector<Zoznam> zoznamy;
    std::vector<obluk_plan_zoznam> z;
    for (const Zadanie* zad : kZadania) zoznamy.push_back(postav(*zad));
    for (const Zoznam& k : zoznamy) z.push_back(k.c());
    const std::string pdf = d / "plan.pdf";
    const Vysledok v = nakresli(pdf, OBLUK_PLAN_PDF, z);
    ASSERT_EQ(v.kresli, (std::vector<int>{0, 0, 0}));
    ASSERT_EQ(v.zatvor, 0) << v.dovod_zatvor;

    std::string info;
    ASSERT_TRUE(testy::spusti_prikaz("pdfinfo '" + pdf + "'", &info));
    const std::vector<size_t> prve = prve_strany(z);
    EXPECT_TRUE(
        std::regex_search(info, std::regex("\nPages: +" + std::to_string(prve.back()) + "\n")))
        << info;

    const auto strany = slova(pdf);
    ASSERT_EQ(strany.size(), prve.back());
    for (size_t k = 0; k < z.size(); ++k) {
        SCOPED_TRACE(kZadania[k]->meno);
        const std::vector<Slovo>& w = strany[prve[k]];
        const Mierka m = mierka(z[k]);
        auto mierka_je =
            std::adjacent_find(w.begin(), w.end(), [&](const Slovo& a, const Slovo& b) {
                return a.text == "Mierka" && b.text == mierka_text(m.N);
            });
        EXPECT_NE(mierka_je, w.end()) << "Mierka " << mierka_text(m.N);

        std::vector<std::pair<std::string, obluk_plan_yx>> mena = {{"A", H(z[k], "A")},
                                                                   {"TK", H(z[k], "TK")},
                                                                   {"K", H(z[k], "K")},
                                                                   {"KT", H(z[k], "KT")},
                                                                   {"B", H(z[k], "B")}};
        if (m.S) mena.push_back({"S", S(z[k])});
        if (m.VB) mena.push_back({"VB", VB(z[k])});
        for (const auto& [meno, p] : mena) {
            EXPECT_NE(slovo_pri(w, meno, na_strane(m, p), 8), nullptr) << meno;
        }
        // Uncrowded: every point clear of the main points' marks has its number by it.
        for (const obluk_riadok& b : zoznamy[k].body) {
            const Bod p = na_strane(m, {b.y, b.x});
            const bool volny = std::none_of(mena.begin(), mena.end(), [&](const auto& h) {
                return vzdialenost(p, na_strane(m, h.second)) < 10;
            });
            if (volny) {
                EXPECT_NE(slovo_pri(w, popis_bodu(b), p, 6), nullptr) << b.id;
            }
        }
        popisy_citatelne(w, z[k], m);
        texty_na_liste(w, m);
        if (!m.S) {
            auto k_S = std::adjacent_find(w.begin(), w.end(), [&](const Slovo& a, const Slovo& b) {
                return a.text == "k" && b.text == "S" && v_ramiku(m, a);
            });
            EXPECT_NE(k_S, w.end()) << "k S";
        }
    }
    // The table: the chainage of A only where it is not 0, the mode of conversion.
    std::string text;
    ASSERT_TRUE(testy::spusti_prikaz("pdftotext -layout '" + pdf + "' -", &text));
    std::vector<std::string> texty;
    for (size_t i = 0, j; (j = text.find('\f', i)) != std::string::npos; i = j + 1) {
        texty.push_back(text.substr(i, j - i));
    }
    ASSERT_EQ(texty.size(), prve.back());
    const std::string& strana2 = texty[prve[1]];
    EXPECT_NE(texty[0].find("presne 200/pi"), std::string::npos);
    EXPECT_EQ(texty[0].find("Stanicenie bodu A"), std::string::npos);
    EXPECT_TRUE(std::regex_search(strana2, std::regex("Stanicenie bodu A +1200\\.000 m")));
    EXPECT_TRUE(std::regex_search(text, std::regex("Polomer r +150\\.000 m")));
    EXPECT_TRUE(std::regex_search(text, std::regex("Uhol alfa +60\\.0000 gon")));
    EXPECT_TRUE(std::regex_search(text, std::regex("Pocet bodov +26[\n ]")));
}

// "Pocet bodov" counts the stake-out points on the axis as the console lists them: a main point
// that a stake-out point falls on (TK at 40 m, staked as point 4) is one of them, and no offset
// point is; the distance the table gives from a station is named as the distance on the ground.
TEST(PlanPdf, PocetBodovAkoKonzolaADlzkaVTerene) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    Zoznam zoz = postav(kVlavo);
    // the points 10 m apart strictly between A and B: 40 + 150 * 60 gon + 80 m = 261.37 m
    const double L = 40 + 150 * 60 * kGon + 80;
    const size_t ocakavany = static_cast<size_t>(std::ceil(L / 10)) - 1;
    ASSERT_EQ(zoz.body.size(), ocakavany);
    const auto bod4 = std::find_if(zoz.body.begin(), zoz.body.end(),
                                   [](const obluk_riadok& r) { return r.cislo == 4; });
    ASSERT_NE(bod4, zoz.body.end());
    ASSERT_EQ(std::strcmp(zoz.hlavne[1].nazov, "TK"), 0);
    ASSERT_DOUBLE_EQ(bod4->stanicenie, zoz.hlavne[1].stanicenie);
    zoz.hlavne[1].cislo = 4;
    zoz.body.erase(bod4);
    std::vector<obluk_riadok> odsadene;
    for (const obluk_riadok& b : zoz.body) {
        if (b.prvok != kUsekKTB) continue;
        obluk_riadok r = b;
        r.odsadenie = 3.5;
        r.y += 0.5;  // where it lies does not matter to the count
        std::snprintf(r.id, sizeof r.id, "%d-%dP3.50", r.zoznam, r.cislo);
        odsadene.push_back(r);
    }
    ASSERT_FALSE(odsadene.empty());
    zoz.body.insert(zoz.body.end(), odsadene.begin(), odsadene.end());
    std::stable_sort(
        zoz.body.begin(), zoz.body.end(),
        [](const obluk_riadok& a, const obluk_riadok& b) { return a.stanicenie < b.stanicenie; });
    zoz.z.ma_stanovisko = 1;
    zoz.z.stanovisko = {zoz.g.VB.y + 30, zoz.g.VB.x};
    zoz.z.orientacia = zoz.g.A;
    for (std::vector<obluk_riadok>* v : {&zoz.hlavne, &zoz.body}) {
        for (obluk_riadok& r : *v) {
            r.ma_polarne = 1;
            r.dlzka = std::hypot(r.y - zoz.z.stanovisko.y, r.x - zoz.z.stanovisko.x);
        }
    }
    const obluk_plan_zoznam z = zoz.c();
    Priecinok d;
    ASSERT_TRUE(d.ok());
    ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    std::string text;
    ASSERT_TRUE(testy::spusti_prikaz("pdftotext -layout '" + d / "plan.pdf" + "' -", &text));
    EXPECT_TRUE(
        std::regex_search(text, std::regex("Pocet bodov +" + std::to_string(ocakavany) + "[\n ]")))
        << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("Dlzka v terene \\[m\\]"))) << text;
}

// The polar elements of every row from the listing's station, as the program gives them: the
// direction clockwise from the backsight (gon), and the distance on the ground at K = 1.
void polarne_zo_stanoviska(Zoznam* zoz) {
    auto smernik = [](obluk_plan_yx a, obluk_plan_yx b) {  // gon, [0, 400)
        const double s = std::atan2(b.y - a.y, b.x - a.x) / kGon;
        return s < 0 ? s + 400 : s;
    };
    const obluk_plan_yx st = zoz->z.stanovisko;
    const double s0 = smernik(st, zoz->z.orientacia);
    for (std::vector<obluk_riadok>* v : {&zoz->hlavne, &zoz->body}) {
        for (obluk_riadok& r : *v) {
            r.ma_polarne = 1;
            r.dlzka = std::hypot(r.y - st.y, r.x - st.x);
            r.polarne_chyba = r.dlzka == 0;
            r.smernik = smernik(st, {r.y, r.x});
            r.smer = std::fmod(r.smernik - s0 + 400, 400);
        }
    }
}

// Offset points o m each side of every stake-out point, across the chord to its neighbours
// (where exactly does not matter here), with their ids and codes as the program writes them.
void s_odsadeniami(Zoznam* zoz, double o) {
    std::vector<obluk_riadok> v;
    for (size_t i = 0; i < zoz->body.size(); ++i) {
        const obluk_riadok& a = zoz->body[i == 0 ? 0 : i - 1];
        const obluk_riadok& b = zoz->body[std::min(i + 1, zoz->body.size() - 1)];
        const double smer = std::atan2(b.y - a.y, b.x - a.x);
        for (double strana : {-1, 1}) {
            obluk_riadok r = zoz->body[i];
            const obluk_plan_yx p = rajon({r.y, r.x}, smer + kPi / 2, strana * o);
            r.y = p.y;
            r.x = p.x;
            r.odsadenie = strana * o;
            std::snprintf(r.id, sizeof r.id, "%d-%d%c%.2f", r.zoznam, r.cislo,
                          strana < 0 ? 'L' : 'P', o);
            std::snprintf(r.kod, sizeof r.kod, "%s", strana < 0 ? "OL" : "OP");
            v.push_back(r);
        }
    }
    zoz->body.insert(zoz->body.end(), v.begin(), v.end());
    std::stable_sort(
        zoz->body.begin(), zoz->body.end(),
        [](const obluk_riadok& a, const obluk_riadok& b) { return a.stanicenie < b.stanicenie; });
}

// A station at S-JTSK's long coordinates and offset points: no word of any sheet, the table's
// heading with the station's coordinates among them, leaves the sheet.
TEST(PlanPdf, ZiadnyTextNepresahujeList) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    Zoznam zoz = postav({"dlhe", 523420, 1234520, 37, 100, 100, +1, 60, 70, 20, 0, 1});
    s_odsadeniami(&zoz, 12.5);
    zoz.z.ma_stanovisko = 1;
    zoz.z.stanovisko = {523456.789, 1234567.891};
    zoz.z.orientacia = {523498.765, 1234432.109};
    polarne_zo_stanoviska(&zoz);
    const obluk_plan_zoznam z = zoz.c();
    const std::vector<obluk::plan::List> l = obluk::plan::listy(z);
    Priecinok d;
    ASSERT_TRUE(d.ok());
    ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    const auto strany = slova(d / "plan.pdf");
    ASSERT_EQ(strany.size(), l.size());
    ASSERT_GE(l.size(), 2u);
    bool x_stanoviska = false;
    for (size_t i = 0; i < strany.size(); ++i) {
        SCOPED_TRACE("list " + std::to_string(i + 1));
        for (const Slovo& w : strany[i]) {
            EXPECT_TRUE(w.x1 >= 0 && w.y1 >= 0 && w.x2 <= l[i].sirka && w.y2 <= l[i].vyska)
                << "'" << w.text << "' leaves the sheet: " << w.x1 << " " << w.y1 << " " << w.x2
                << " " << w.y2;
            x_stanoviska = x_stanoviska ||
                           (i + 1 == strany.size() &&
                            w.y2 < obluk::plan::kPrvyRiadok - 2 * obluk::plan::kRiadokTabulky &&
                            w.text.find("1234567.891") != std::string::npos);
        }
    }
    EXPECT_TRUE(x_stanoviska) << "the station's X in the table's heading";
}

// With a station every sheet, the plan's, its details' and the table's, says what to set up on:
// the station and the backsight with both their coordinates, above the frame or the table; a
// listing without one says nothing of it.
TEST(PlanPdf, KazdyListUvadzaStanoviskoAOrientaciu) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    Zoznam zoz = postav({"huste", 523420, 1234520, 37, 100, 100, +1, 60, 70, 10, 0, 1});
    s_odsadeniami(&zoz, 3.5);
    const obluk_plan_zoznam bez = zoz.c();
    const size_t listov_bez = listov(bez);
    zoz.z.ma_stanovisko = 1;
    zoz.z.stanovisko = {523456.789, 1234567.891};
    zoz.z.orientacia = {523498.765, 1234432.109};
    polarne_zo_stanoviska(&zoz);
    const obluk_plan_zoznam z = zoz.c();
    ASSERT_GT(detaily(z).kusy.size(), 0u) << "a listing with details";
    Priecinok d;
    ASSERT_TRUE(d.ok());
    ASSERT_EQ(nakresli(d / "so.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    ASSERT_EQ(nakresli(d / "bez.pdf", OBLUK_PLAN_PDF, {bez}).kresli, std::vector<int>{0});
    const std::string riadok =
        "Stanovisko ST: Y 523456.789, X 1234567.891; orientacia OR: Y "
        "523498.765, X 1234432.109";
    const auto strany = slova(d / "so.pdf");
    ASSERT_EQ(strany.size(), listov(z));
    for (size_t i = 0; i < strany.size(); ++i) {
        SCOPED_TRACE("list " + std::to_string(i + 1));
        // the line's words in order, each above the frame (64 pt) and the table's columns
        std::string spolu;
        for (const Slovo& w : strany[i]) {
            if (w.y2 > 64) continue;
            if (!spolu.empty() || w.text == "Stanovisko") {
                spolu += (spolu.empty() ? "" : " ") + w.text;
            }
            if (spolu.size() >= riadok.size()) break;
        }
        EXPECT_EQ(spolu, riadok);
    }
    const auto strany_bez = slova(d / "bez.pdf");
    ASSERT_EQ(strany_bez.size(), listov_bez);
    for (const std::vector<Slovo>& strana : strany_bez) {
        for (const Slovo& w : strana) EXPECT_NE(w.text, "Stanovisko");
    }
}

// Every label has a white halo: where a line of another colour runs across or by a label (the
// route's axis, the tangents, the offset lines, the station's ray), the pixels just round its
// glyphs, 0.25 to 0.45 pt from them, are still white. The PDF rendered by poppler at 600 dpi;
// the main points' names are red, the numbers blue, the chainages black.
TEST(PlanPdf, PopisyMajuBielyLem) {
    if (!je_program("pdftoppm") || !je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    Zoznam zoz = postav({"lem", 523420, 1234520, 37, 100, 100, +1, 60, 70, 20, 0, 1});
    s_odsadeniami(&zoz, 12.5);
    zoz.z.ma_stanovisko = 1;
    zoz.z.stanovisko = {523456.789, 1234567.891};
    zoz.z.orientacia = zoz.g.B;
    polarne_zo_stanoviska(&zoz);
    const obluk_plan_zoznam z = zoz.c();
    const Mierka m = mierka(z);
    Priecinok d;
    ASSERT_TRUE(d.ok());
    ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    ASSERT_TRUE(testy::spusti_prikaz("pdftoppm -r 600 -f 1 -l 1 -singlefile -png '" +
                                     d / "plan.pdf" + "' '" + d / "lem" + "'"));
    const Obraz o = nacitaj_png(d / "lem.png");
    ASSERT_GT(o.w, 0);
    const double px = 600.0 / 72;
    const auto strany = slova(d / "plan.pdf");
    ASSERT_FALSE(strany.empty());
    struct Rgb {
        double r, g, b;
    };
    auto rgb = [](std::uint32_t p) {
        return Rgb{(p >> 16 & 255) / 255.0, (p >> 8 & 255) / 255.0, (p & 255) / 255.0};
    };
    // How much of colour c over white the pixel is (0 white, 1 c); -1 for a pixel of another
    // colour.
    auto podiel = [](Rgb p, Rgb c) {
        const double k[] = {p.r, p.g, p.b}, f[] = {c.r, c.g, c.b};
        int j = 0;
        for (int i = 1; i < 3; ++i) {
            if (f[i] < f[j]) j = i;
        }
        const double a = (1 - k[j]) / (1 - f[j]);
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(k[i] - (a * f[i] + 1 - a)) > 0.15) return -1.0;
        }
        return a;
    };
    const std::regex cislo("[0-9]+"), stanicenie("[0-9]+\\+[0-9]{3}");
    const std::set<std::string> mena = {"A", "TK", "K", "KT", "B", "VB", "S"};
    int skrizenych = 0;
    for (const Slovo& w : strany[0]) {
        if (!v_ramiku(m, w)) continue;
        Rgb c;
        if (mena.count(w.text) != 0) {
            c = {0.8, 0, 0};
        } else if (std::regex_match(w.text, stanicenie)) {
            c = {0, 0, 0};
        } else if (std::regex_match(w.text, cislo)) {
            c = {0, 0.31, 0.78};
        } else {
            continue;
        }
        const int okraj = static_cast<int>(std::ceil(3 * px));
        const int x1 = static_cast<int>(w.x1 * px) - okraj,
                  x2 = static_cast<int>(w.x2 * px) + okraj;
        const int y1 = static_cast<int>(w.y1 * px) - okraj,
                  y2 = static_cast<int>(w.y2 * px) + okraj;
        // the glyphs' solid pixels, and how far (px, along the axes) each pixel lies from one
        const int sirka = x2 - x1 + 1, vyska = y2 - y1 + 1;
        std::vector<int> od(static_cast<size_t>(sirka * vyska), 1 << 20);
        auto v = [&](int x, int y) -> int& {
            return od[static_cast<size_t>((y - y1) * sirka + (x - x1))];
        };
        for (int y = y1 + okraj; y <= y2 - okraj; ++y) {
            for (int x = x1 + okraj; x <= x2 - okraj; ++x) {
                if (podiel(rgb(o.at(x, y)), c) > 0.6) v(x, y) = 0;
            }
        }
        for (int k = 0; k < 8; ++k) {  // Chebyshev distance, a pass per px out to 8
            std::vector<int> dalej = od;
            for (int y = y1 + 1; y < y2; ++y) {
                for (int x = x1 + 1; x < x2; ++x) {
                    int n = v(x, y);
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) n = std::min(n, v(x + dx, y + dy) + 1);
                    }
                    dalej[static_cast<size_t>((y - y1) * sirka + (x - x1))] = n;
                }
            }
            od = std::move(dalej);
        }
        // Another colour near the label: a line runs across or by it.
        bool ciara = false;
        int zle = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) {
                const Rgb p = rgb(o.at(x, y));
                const bool ina = podiel(p, c) < 0 && std::min({p.r, p.g, p.b}) < 0.7;
                ciara = ciara || ina;
                const int d2 = v(x, y);
                if (ina && d2 >= 2 && d2 <= 4) ++zle;
            }
        }
        if (!ciara) continue;
        ++skrizenych;
        EXPECT_EQ(zle, 0) << "'" << w.text << "' at " << w.x1 << " " << w.y1
                          << ": pixels of a line right by its glyphs";
    }
    EXPECT_GE(skrizenych, 3) << "labels that lines run across";
}

// What the sheet says of its coordinate system: S-JTSK and north only for coordinates in
// S-JTSK's range or when told so; for negative ones (typed the GIS way, EPSG:5514) or small
// local ones, or when told so, a local system with its +X and +Y axes and no word of north.
TEST(PlanPdf, SustavaPodlaSuradnicAleboVolby) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    struct Pripad {
        const char* meno;
        double yVB, xVB;  // m
        int suradnice;    // OBLUK_SURADNICE_*
        bool sjtsk;
    };
    const Pripad pripady[] = {
        {"sjtsk", 450000, 1270000, OBLUK_SURADNICE_ODHAD, true},
        {"epsg_5514_zaporne", -450000, -1270000, OBLUK_SURADNICE_ODHAD, false},
        {"miestne_male", 500, 300, OBLUK_SURADNICE_ODHAD, false},
        {"sjtsk_za_hranicou", 959950, 1270000, OBLUK_SURADNICE_ODHAD, false},
        {"sjtsk_povedane_miestne", 450000, 1270000, OBLUK_SURADNICE_MIESTNE, false},
        {"miestne_povedane_sjtsk", 500, 300, OBLUK_SURADNICE_SJTSK, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.meno);
        Zadanie zad = kVpravo;
        zad.yVB = p.yVB;
        zad.xVB = p.xVB;
        Zoznam zoz = postav(zad);
        zoz.z.suradnice = p.suradnice;
        Priecinok d;
        ASSERT_TRUE(d.ok());
        ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {zoz.c()}).kresli, std::vector<int>{0});
        const auto strany = slova(d / "plan.pdf");
        ASSERT_EQ(strany.size(), listov(zoz.c()));
        std::multiset<std::string> w;
        for (const Slovo& s : strany[0]) w.insert(s.text);
        EXPECT_EQ(w.count("S-JTSK:"), p.sjtsk ? 1u : 0u);
        EXPECT_EQ(w.count("Sever"), p.sjtsk ? 1u : 0u);
        EXPECT_EQ(w.count("sever"), p.sjtsk ? 1u : 0u);  // "sever hore" or nothing of north
        EXPECT_EQ(w.count("miestna"), p.sjtsk ? 0u : 1u);
        EXPECT_EQ(w.count("+X"), p.sjtsk ? 0u : 2u);  // the statement and the axis
        EXPECT_EQ(w.count("+Y"), p.sjtsk ? 0u : 2u);
    }
}

// The grid's coordinates as text at the frame, read back by pdftotext: the Y of each line by
// its tick along the top, the X of each line by its tick along the left side, at the step the
// scale gives (100 m at 1:2000), for S-JTSK's coordinates and for negative ones alike.
TEST(PlanPdf, SietSuradnicPopisanaNaOkraji) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    for (double znamienko : {+1.0, -1.0}) {
        SCOPED_TRACE(znamienko);
        Zadanie zad = kVpravo;
        zad.yVB = znamienko * 450000;
        zad.xVB = znamienko * 1270000;
        zad.smernik += znamienko < 0 ? 0 : 200;
        const Zoznam zoz = postav(zad);
        const obluk_plan_zoznam z = zoz.c();
        const Mierka m = mierka(z);
        ASSERT_EQ(m.N, 2000);
        const Siet g = siet(m);
        ASSERT_EQ(g.krok, 100);
        Priecinok d;
        ASSERT_TRUE(d.ok());
        ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
        const auto strany = slova(d / "plan.pdf");
        ASSERT_EQ(strany.size(), listov(z));
        auto najdi = [&](const std::string& os, double hodnota, double x, double y) {
            char b[32];
            std::snprintf(b, sizeof b, "%.0f", hodnota);
            const std::vector<Slovo>& w = strany[0];
            for (size_t i = 0; i + 1 < w.size(); ++i) {
                if (w[i].text == os && w[i + 1].text == b && std::fabs(w[i].x1 - x) < 1.5 &&
                    std::fabs(w[i].y1 - y) < 2.5) {
                    return true;
                }
            }
            return false;
        };
        int y_popisov = 0, x_popisov = 0;
        for (const auto& [Y, px] : g.y) {
            if (px > m.ram_x + m.ram_sirka - 60) continue;  // no room for the label
            ++y_popisov;
            EXPECT_TRUE(najdi("Y", Y, px + 2, m.ram_y + 4 + 0.5)) << "Y " << Y;
        }
        for (const auto& [X, py] : g.x) {
            if (py < m.ram_y + 25) continue;  // in the band of the Y labels
            ++x_popisov;
            EXPECT_TRUE(najdi("X", X, m.ram_x + 5, py - 2 - 6.5)) << "X " << X;
        }
        EXPECT_GE(y_popisov, 2);
        EXPECT_GE(x_popisov, 2);
    }
}

// Chainage on the sheet, read back by pdftotext: each main point's chainage in the table of
// main points (A at 1+234.50; TK 60 m, K and KT half and all of the 157.080 m arc, B 70 m
// further), and the major ticks' labels (every 100 m at 1:2000) by their places on the axis.
TEST(PlanPdf, StanicenieHlavnychBodovAZnaciekNaOsi) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    Zadanie zad = kVpravo;
    zad.stanicenie_a = 1234.5;
    const Zoznam zoz = postav(zad);
    const obluk_plan_zoznam z = zoz.c();
    Priecinok d;
    ASSERT_TRUE(d.ok());
    ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    std::string text;
    ASSERT_TRUE(testy::spusti_prikaz("pdftotext -layout '" + d / "plan.pdf" + "' -", &text));
    for (const char* r : {"\\bA +1\\+234\\.50 ", "\\bTK +1\\+294\\.50 ", "\\bK +1\\+373\\.04 ",
                          "\\bKT +1\\+451\\.58 ", "\\bB +1\\+521\\.58 ", "\\bVB +- ", "\\bS +- "}) {
        EXPECT_TRUE(std::regex_search(text, std::regex(r))) << r << "\n" << text;
    }
    const Mierka m = mierka(z);
    ASSERT_EQ(m.N, 2000);
    const auto strany = slova(d / "plan.pdf");
    ASSERT_EQ(strany.size(), listov(z));
    // The ticks' points by the route's exact geometry: 60 m straight, the arc round S, the rest
    // straight to B.
    const double s1 = kVpravo.smernik * kGon, s2 = s1 + kVpravo.alfa * kGon;
    for (double c : {1300.0, 1400.0, 1500.0}) {
        SCOPED_TRACE(c);
        const double l = c - 1234.5;
        obluk_plan_yx p;
        if (l <= 60) {
            p = rajon(H(z, "A"), s1, l);
        } else if (l <= 60 + K0(z).dlzka_oblka) {
            p = rajon(S(z), s1 - kPi / 2 + (l - 60) / 100, 100);
        } else {
            p = rajon(H(z, "KT"), s2, l - 60 - K0(z).dlzka_oblka);
        }
        char b[16];
        std::snprintf(b, sizeof b, "1+%03.0f", c - 1000);
        EXPECT_NE(slovo_pri(strany[0], b, na_strane(m, p), 16), nullptr) << b;
    }
}

// The sheet: landscape or portrait, whichever shows the route at the larger scale, on A4 or A3,
// as pdfinfo reads the page; the scale of the recomputed rule in the title and in the legend.
TEST(PlanPdf, PapierAOrientaciaPodlaTrasy) {
    if (!je_program("pdfinfo") || !je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    struct Pripad {
        const char* meno;
        Zadanie zadanie;
        int papier;
        bool nalezato;
        double N;  // the scale by hand: the box against the frame less its margins
    };
    // The scales worked out from the curves' exact boxes against the frames less their margins
    // (mm): the short curve is 230 x 138 m, 1:2000 on A4 either way (portrait then), 1:1000 on
    // A3; the east-west route 1894 m across, 20 m high: 173 mm of A4 portrait's frame take
    // 1:20000, 260 mm of landscape's 1:10000, A3 1:10000 and 1:5000; the north-south route
    // 1294 m down: A4 portrait's 181 mm take 1:10000, landscape's 93 mm 1:20000.
    const Zadanie vychod{"", 450000, 1270000, 100, 3000, 2, +1, 900, 900, 20, 0, 1};
    const Zadanie sever{"", 450000, 1270000, 0, 3000, 2, +1, 600, 600, 20, 0, 1};
    const Pripad pripady[] = {
        {"kratky_obluk_a4", kVpravo, OBLUK_PAPIER_A4, false, 2000},
        {"vychod_zapad_a4", vychod, OBLUK_PAPIER_A4, true, 10000},
        {"sever_juh_a4", sever, OBLUK_PAPIER_A4, false, 10000},
        {"vychod_zapad_a3", vychod, OBLUK_PAPIER_A3, true, 5000},
        {"kratky_obluk_a3", kVpravo, OBLUK_PAPIER_A3, false, 1000},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.meno);
        Zoznam zoz = postav(p.zadanie);
        zoz.z.papier = p.papier;
        const obluk_plan_zoznam z = zoz.c();
        const Mierka m = mierka(z);
        EXPECT_EQ(m.nalezato, p.nalezato);
        EXPECT_EQ(m.N, p.N);
        Priecinok d;
        ASSERT_TRUE(d.ok());
        ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
        std::string info;
        ASSERT_TRUE(testy::spusti_prikaz("pdfinfo '" + d / "plan.pdf" + "'", &info));
        const double kratka = p.papier == OBLUK_PAPIER_A3 ? 841.89 : 595.28;
        const double dlha = p.papier == OBLUK_PAPIER_A3 ? 1190.55 : 841.89;
        std::smatch s;
        ASSERT_TRUE(std::regex_search(info, s, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts")))
            << info;
        EXPECT_NEAR(std::stod(s[1]), p.nalezato ? dlha : kratka, 0.01);
        EXPECT_NEAR(std::stod(s[2]), p.nalezato ? kratka : dlha, 0.01);
        const auto strany = slova(d / "plan.pdf");
        ASSERT_EQ(strany.size(), listov(z));
        const std::vector<Slovo>& w = strany[0];
        int mierok = 0;
        for (size_t i = 0; i + 1 < w.size(); ++i) {
            if (w[i].text == "Mierka" && w[i + 1].text == mierka_text(p.N)) ++mierok;
        }
        EXPECT_EQ(mierok, 2) << "in the title and in the legend";
    }
}

// A wide arc running east-west with its centre and vertex on the plan, 890 x 770 m by its
// exact box: at 1:5000 that is 178 x 154 mm, more than A4 portrait's frame less its margins
// (173 mm across) and landscape's with the tables below it (93 mm high), which both take
// 1:10000; beside the tables the landscape frame is 183 x 158 mm less its margins, and takes
// 1:5000. The tables, the legend and the north arrow then stand in the band at the frame's
// right, every word on the sheet and clear of every other, the names by their points.
TEST(PlanPdf, VychodZapadNalezatoSTabulkamiVedla) {
    if (!je_program("pdftotext") || !je_program("pdfinfo")) GTEST_SKIP() << "poppler-utils";
    Zoznam zoz = postav({"", 450000, 1270000, 245, 500, 110, +1, 100, 100, 20, 0, 1});
    const obluk_plan_zoznam z = zoz.c();
    const Mierka m = mierka(z);
    EXPECT_TRUE(m.nalezato);
    EXPECT_TRUE(m.vedla);
    EXPECT_EQ(m.N, 5000);
    // the box by hand, as the rule's inputs
    EXPECT_NEAR(std::max({zoz.g.A.y, zoz.g.B.y}) - std::min({zoz.g.A.y, zoz.g.B.y}), 890, 1);
    Priecinok d;
    ASSERT_TRUE(d.ok());
    ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    std::string info;
    ASSERT_TRUE(testy::spusti_prikaz("pdfinfo '" + d / "plan.pdf" + "'", &info));
    std::smatch r;
    ASSERT_TRUE(std::regex_search(info, r, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts")))
        << info;
    EXPECT_NEAR(std::stod(r[1]), 841.89, 0.01);
    EXPECT_NEAR(std::stod(r[2]), 595.28, 0.01);
    const auto strany = slova(d / "plan.pdf");
    ASSERT_EQ(strany.size(), listov(z));
    const std::vector<Slovo>& w = strany[0];
    texty_na_liste(w, m);
    int mierok = 0;
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        if (w[i].text == "Mierka" && w[i + 1].text == mierka_text(5000)) ++mierok;
    }
    EXPECT_EQ(mierok, 2) << "in the title and in the legend";
    const double vpravo = m.ram_x + m.ram_sirka;
    for (const char* nadpis : {"Prvky", "Hlavne", "Legenda", "Sever", "Mierka"}) {
        bool vedla = false;
        for (const Slovo& s : w) {
            if (s.text != nadpis) continue;
            // the title's "Mierka" stands above the frame, the legend's beside it
            if (s.y1 < m.ram_y) continue;
            vedla = true;
            EXPECT_GT(s.x1, vpravo) << nadpis;
            EXPECT_LT(s.y2, m.ram_y + m.ram_vyska) << nadpis;
        }
        EXPECT_TRUE(vedla) << nadpis;
    }
    for (const auto& [meno, p] : {std::pair{"TK", zoz.g.TK}, std::pair{"KT", zoz.g.KT},
                                  std::pair{"A", zoz.g.A}, std::pair{"B", zoz.g.B}}) {
        EXPECT_NE(slovo_pri(w, meno, na_strane(m, p), 25), nullptr) << meno;
    }
}

// The scale across the series: the same curve at five sizes takes 1:250, 1:500, 1:2000,
// 1:2500 and 1:100000 by the rule recomputed here, and each page prints its own.
TEST(PlanPdf, MierkaZRadu) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    std::vector<Zoznam> zoznamy;
    std::vector<obluk_plan_zoznam> z;
    std::set<double> rady;
    for (double f : {0.17, 0.3, 1.0, 1.7, 60.0}) {
        Zadanie d = kVpravo;
        d.r *= f;
        d.pred *= f;
        d.za *= f;
        d.krok *= f;
        zoznamy.push_back(postav(d));
    }
    for (const Zoznam& k : zoznamy) {
        z.push_back(k.c());
        rady.insert(mierka(z.back()).N);
    }
    ASSERT_EQ(rady, (std::set<double>{250, 500, 2000, 2500, 100000}));
    Priecinok d;
    ASSERT_TRUE(d.ok());
    const std::string pdf = d / "plan.pdf";
    ASSERT_EQ(nakresli(pdf, OBLUK_PLAN_PDF, z).kresli, (std::vector<int>(5, 0)));
    const auto strany = slova(pdf);
    const std::vector<size_t> prve = prve_strany(z);
    ASSERT_EQ(strany.size(), prve.back());
    for (size_t k = 0; k < z.size(); ++k) {
        const std::string N = mierka_text(mierka(z[k]).N);
        const std::vector<Slovo>& w = strany[prve[k]];
        EXPECT_NE(std::adjacent_find(w.begin(), w.end(),
                                     [&](const Slovo& a, const Slovo& b) {
                                         return a.text == "Mierka" && b.text == N;
                                     }),
                  w.end())
            << N;
    }
}

// 150 points a metre apart crowd the page: the labels still overlap nothing and stand by
// their points; the first, the last and every tenth point are numbered, and some numbers are
// left out rather than crammed in.
TEST(PlanPdf, HustePopisyNeprekryvajuNicAKazdyDesiatyJe) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    Priecinok d;
    ASSERT_TRUE(d.ok());
    const Zoznam zoz = postav({"huste", -450000, -1270000, 137, 40, 100, -1, 43, 45, 1, 0, 1});
    const obluk_plan_zoznam z = zoz.c();
    ASSERT_EQ(zoz.body.size(), 150u);
    const std::string pdf = d / "plan.pdf";
    ASSERT_EQ(nakresli(pdf, OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    const auto strany = slova(pdf);
    ASSERT_EQ(strany.size(), listov(z));
    const Mierka m = mierka(z);
    popisy_citatelne(strany[0], z, m);
    std::set<int> ocislovane;
    for (const obluk_riadok& b : zoz.body) {
        const Bod p = na_strane(m, {b.y, b.x});
        if (slovo_pri(strany[0], popis_bodu(b), p, 10) != nullptr) ocislovane.insert(b.cislo);
    }
    for (int c = 10; c <= 150; c += 10) EXPECT_EQ(ocislovane.count(c), 1u) << c;
    EXPECT_EQ(ocislovane.count(1), 1u);
    EXPECT_LT(ocislovane.size(), 150u);
    // Every number in the frame stands by its point.
    for (const Slovo& s : strany[0]) {
        if (!v_ramiku(m, s) || s.text.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int c = std::stoi(s.text);
        ASSERT_GE(c, 1);
        ASSERT_LE(c, 150);
        const obluk_riadok& b = zoz.body[static_cast<size_t>(c - 1)];
        EXPECT_LE(od_slova(na_strane(m, {b.y, b.x}), s), 10) << c;
    }
}

// Points closer than their labels allow: 130 points 20 m apart on a 2.6 km route take 1:10000
// on the plan (2 mm between points), so the listing goes on to details at 1:2500 (8 mm), each
// a run of the route whose box fits the frame; each detail says so with its scale and its
// sheet number, marks where the route goes on to the next sheet, and between the plan and the
// details every point's number stands by its point; no labels overlap on any of them.
TEST(PlanPdf, DetailyVacsejMierkyPreHusteBody) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    const Zadanie dlha{"dlha", 450000, 1270000, 100, 3000, 3.18, -1, 1225, 1225, 20, 0, 1};
    const Zoznam zoz = postav(dlha);
    const obluk_plan_zoznam z = zoz.c();
    const Mierka m = mierka(z);
    ASSERT_EQ(m.N, 10000);
    const Detaily d = detaily(z);
    ASSERT_EQ(d.N, 2500);
    ASSERT_GE(d.kusy.size(), 2u);
    Priecinok p;
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(nakresli(p / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    const auto strany = slova(p / "plan.pdf");
    ASSERT_EQ(strany.size(), listov(z));
    std::set<int> ocislovane;
    auto cisla = [&](const std::vector<Slovo>& w, const Mierka& mk) {
        for (const obluk_riadok& b : zoz.body) {
            if (slovo_pri(w, popis_bodu(b), na_strane(mk, {b.y, b.x}), 10) != nullptr) {
                ocislovane.insert(b.cislo);
            }
        }
    };
    cisla(strany[0], m);
    EXPECT_LT(ocislovane.size(), zoz.body.size()) << "the plan alone leaves numbers out";
    for (size_t k = 0; k < d.kusy.size(); ++k) {
        SCOPED_TRACE(k);
        const std::vector<Slovo>& w = strany[1 + k];
        ASSERT_GE(w.size(), 2u);
        EXPECT_EQ(w[0].text, "Detail");
        const Mierka& mk = d.listy[k];
        EXPECT_NE(std::adjacent_find(w.begin(), w.end(),
                                     [&](const Slovo& a, const Slovo& b) {
                                         return a.text == "Mierka" && b.text == mierka_text(d.N);
                                     }),
                  w.end());
        const std::string dalsi = std::to_string(k + 1 < d.kusy.size() ? k + 3 : k + 1) + "/" +
                                  std::to_string(strany.size());
        EXPECT_NE(std::find_if(w.begin(), w.end(), [&](const Slovo& a) { return a.text == dalsi; }),
                  w.end())
            << "goes on to sheet " << dalsi;
        cisla(w, mk);
        popisy_citatelne(w, z, mk);
    }
    EXPECT_EQ(ocislovane.size(), zoz.body.size());
}

// A tight local cluster in an otherwise sparse listing: points every 50 m on two 600 m straight
// pieces and every metre on a 15.7 m arc. The median spacing is fine, so the plan is not
// crowded all along, yet the arc's numbers cannot stand by their points at its scale (1 m is
// 0.6 pt at 1:5000). Guards that no number is dropped: each stands as
// text on the plan or on a detail sheet, and on no sheet do two texts in the frame overlap.
// Details follow the route: a long route east-west, north-south and at 50 gon, and one that
// turns from east-west to north-south (its plan landscape), crowded all along, go on to
// details each on the sheet that holds the longest run; each but the last then numbers a run
// of the route at least 0.8 times its frame's longer side long at its scale (the chainages of
// the numbers in its frame), on the page the sheet's kind gives.
TEST(PlanPdf, DetailyPozdlzTrasy) {
    if (!je_program("pdftotext") || !je_program("pdfinfo")) GTEST_SKIP() << "poppler-utils";
    const Zadanie pripady[] = {
        {"vychod", 450000, 1270000, 100, 3000, 3.18, -1, 1225, 1225, 20, 0, 1},
        {"sever", 450000, 1270000, 0, 3000, 3.18, -1, 1225, 1225, 20, 0, 1},
        {"sikmo", 450000, 1270000, 50, 3000, 3.18, -1, 1225, 1225, 20, 0, 1},
        {"zakruta", 450000, 1270000, 100, 200, 100, +1, 1800, 400, 20, 0, 1},
    };
    for (const Zadanie& dlha : pripady) {
        SCOPED_TRACE(dlha.meno);
        const Zoznam zoz = postav(dlha);
        const obluk_plan_zoznam z = zoz.c();
        if (std::string(dlha.meno) == "zakruta") {
            EXPECT_TRUE(mierka(z).nalezato);
        }
        const Detaily d = detaily(z);
        ASSERT_GE(d.kusy.size(), 2u);
        Priecinok p;
        ASSERT_TRUE(p.ok());
        ASSERT_EQ(nakresli(p / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
        const auto strany = slova(p / "plan.pdf");
        ASSERT_EQ(strany.size(), listov(z));
        std::string info;
        ASSERT_TRUE(testy::spusti_prikaz(
            "pdfinfo -f 1 -l " + std::to_string(strany.size()) + " '" + p / "plan.pdf" + "'",
            &info));
        std::map<std::string, double> stanicenie;
        for (const obluk_riadok& b : zoz.body) stanicenie[popis_bodu(b)] = b.stanicenie;
        for (size_t k = 0; k < d.kusy.size(); ++k) {
            SCOPED_TRACE(k);
            const Mierka& mk = d.listy[k];
            const std::vector<Slovo>& w = strany[1 + k];
            ASSERT_FALSE(w.empty());
            EXPECT_EQ(w[0].text, "Detail");
            std::smatch r;
            ASSERT_TRUE(std::regex_search(
                info, r,
                std::regex("Page +" + std::to_string(2 + k) + " size: +([0-9.]+) x ([0-9.]+)")));
            EXPECT_NEAR(std::stod(r[1]), mk.sirka, 0.01);
            EXPECT_NEAR(std::stod(r[2]), mk.vyska, 0.01);
            double od = INFINITY, po = -INFINITY;
            for (const Slovo& s : w) {
                const auto c = stanicenie.find(s.text);
                if (c == stanicenie.end() || !v_ramiku(mk, s)) continue;
                od = std::min(od, c->second);
                po = std::max(po, c->second);
            }
            if (k + 1 < d.kusy.size()) {
                EXPECT_GE((po - od) * mk.pt_na_m, 0.8 * std::max(mk.ram_sirka, mk.ram_vyska))
                    << "a run of " << po - od << " m at 1:" << mk.N;
            }
        }
    }
}

TEST(PlanPdf, TesnyZhlukBodovNestratiZiadneCislo) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    const Zadanie zad{"zhluk", 450000, 1270000, 100, 40, 25, +1, 600, 600, 0.5, 0, 1};
    Zoznam zoz = postav(zad);
    std::vector<obluk_riadok> riedke;
    for (const obluk_riadok& b : zoz.body) {
        const double l = b.stanicenie - zad.stanicenie_a;
        const double krok = b.prvok == kUsekTKKT ? 1.0 : 50.0;
        if (std::fabs(std::remainder(l, krok)) < 1e-9) {
            riedke.push_back(riadok(zad.zoznam, "", static_cast<int>(riedke.size()) + 1,
                                    b.stanicenie, b.prvok, {b.y, b.x}));
        }
    }
    zoz.body = riedke;
    size_t na_obluku = 0;
    for (const obluk_riadok& b : zoz.body) na_obluku += b.prvok == kUsekTKKT;
    ASSERT_GE(na_obluku, 15u);
    ASSERT_LT(na_obluku * 2, zoz.body.size()) << "the median spacing must stay the straights'";
    const obluk_plan_zoznam z = zoz.c();
    ASSERT_TRUE(detaily(z).kusy.empty()) << "not a listing crowded all along";
    Priecinok d;
    ASSERT_TRUE(d.ok());
    ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    const auto strany = slova(d / "plan.pdf");
    ASSERT_GE(strany.size(), 3u);
    const Mierka m = mierka(z);  // the frame; a detail keeps the plan's sheet
    std::set<std::string> popisane;
    size_t detailov = 0;
    for (size_t k = 0; k < strany.size(); ++k) {
        const std::vector<Slovo>& w = strany[k];
        if (w.empty() || (w[0].text != "Plan" && w[0].text != "Detail")) continue;
        SCOPED_TRACE(k);
        detailov += w[0].text == "Detail";
        std::vector<const Slovo*> v;
        for (const Slovo& s : w) {
            if (v_ramiku(m, s)) v.push_back(&s);
        }
        for (size_t i = 0; i < v.size(); ++i) {
            popisane.insert(v[i]->text);
            for (size_t j = i + 1; j < v.size(); ++j) {
                EXPECT_FALSE(prekryvaju(*v[i], *v[j]))
                    << "'" << v[i]->text << "' and '" << v[j]->text << "' overlap";
            }
        }
    }
    EXPECT_GE(detailov, 1u) << "the cluster goes on to a detail";
    for (const obluk_riadok& b : zoz.body) {
        EXPECT_EQ(popisane.count(popis_bodu(b)), 1u) << b.id << " has no label on any sheet";
    }
}

// 150 points with 8 offsets each (1350 rows with the main points'): no limit on the count
// leaves any without its number; each stands on the plan or on a detail.
TEST(PlanPdf, DlhyZoznamOcislujeKazdyBod) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    Zadanie zad = kVpravo;
    zad.krok = (zad.pred + zad.za + zad.r * zad.alfa * kGon) / 150.5;
    Zoznam zoz = postav(zad);
    ASSERT_EQ(zoz.body.size(), 150u);
    std::vector<obluk_riadok> v;
    for (size_t i = 0; i < zoz.body.size(); ++i) {
        const obluk_riadok& a = zoz.body[i == 0 ? 0 : i - 1];
        const obluk_riadok& b = zoz.body[std::min(i + 1, zoz.body.size() - 1)];
        const double smer = std::atan2(b.y - a.y, b.x - a.x);
        v.push_back(zoz.body[i]);
        for (double o : {-20.0, -10.0, -5.0, -2.0, 2.0, 5.0, 10.0, 20.0}) {
            obluk_riadok r = zoz.body[i];
            const obluk_plan_yx p = rajon({r.y, r.x}, smer + kPi / 2, o);
            r.y = p.y;
            r.x = p.x;
            r.odsadenie = o;
            std::snprintf(r.id, sizeof r.id, "%d-%d%c%.2f", r.zoznam, r.cislo, o < 0 ? 'L' : 'P',
                          std::fabs(o));
            v.push_back(r);
        }
    }
    zoz.body = v;
    const obluk_plan_zoznam z = zoz.c();
    ASSERT_EQ(z.pocet_riadkov, 1355u);
    Priecinok d;
    ASSERT_TRUE(d.ok());
    ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    std::set<std::string> popisane;
    for (const std::vector<Slovo>& w : slova(d / "plan.pdf")) {
        if (w.empty() || (w[0].text != "Plan" && w[0].text != "Detail")) continue;
        for (const Slovo& s : w) popisane.insert(s.text);
    }
    for (const obluk_riadok& b : zoz.body) {
        EXPECT_EQ(popisane.count(popis_bodu(b)), 1u) << b.id << " has no label on any sheet";
    }
}

// A road of twelve curves, right and left, as one listing: points every 20 m numbered 1, 2, ...
// and two offsets at 3.5 m on each, the main points A, TK1, KT1, ... B among them. Every
// curve's main points are named on the plan or a detail, every curve has its line in the table
// of curves, every point its number, and every word of every sheet lies on its page, clear of
// the others.
TEST(PlanPdf, CestaMnohychKriviek) {
    if (!je_program("pdftotext") || !je_program("pdfinfo")) GTEST_SKIP() << "poppler-utils";
    std::vector<testy::CestaPlanu::Kus> kusy;
    for (int i = 0; i < 12; ++i) {
        kusy.push_back({150, 0, 0});
        kusy.push_back({300 * 40 * kGon, 300, i % 2 == 0 ? +1 : -1});
    }
    kusy.push_back({150, 0, 0});
    testy::CestaPlanu cesta({-450000, -1270000}, 80 * kGon, kusy);
    std::vector<obluk_riadok> riadky;
    auto pridaj = [&](const char* id, const char* nazov, int cislo, double l, double o) {
        obluk_riadok r{};
        std::snprintf(r.id, sizeof r.id, "%s", id);
        std::snprintf(r.nazov, sizeof r.nazov, "%s", nazov);
        r.zoznam = 1;
        r.cislo = cislo;
        r.stanicenie = l;
        r.odsadenie = o;
        double smer;
        const obluk_yx p = cesta.bod(l, &smer);
        r.y = p.y + o * std::cos(smer);
        r.x = p.x - o * std::sin(smer);
        riadky.push_back(r);
    };
    size_t e = 0;  // the next element whose start is a main point
    const std::vector<obluk_prvok>& prvky = cesta.prvky();
    int cislo = 0;
    for (double l = 0; l <= cesta.dlzka() + 1e-9; l += 20) {
        for (; e < prvky.size() && prvky[e].stanicenie <= l + 1e-9; ++e) {
            if (prvky[e].stanicenie < l - 1e-9 || e == 0 || prvky[e].druh == 1 ||
                prvky[e - 1].druh == 1) {
                pridaj(prvky[e].nazov_zaciatku, prvky[e].nazov_zaciatku, 0, prvky[e].stanicenie, 0);
            }
        }
        if (l == 0) continue;
        char id[32];
        ++cislo;
        std::snprintf(id, sizeof id, "%d", cislo);
        pridaj(id, "", cislo, l, 0);
        std::snprintf(id, sizeof id, "%dL3.50", cislo);
        pridaj(id, "", cislo, l, -3.5);
        std::snprintf(id, sizeof id, "%dP3.50", cislo);
        pridaj(id, "", cislo, l, 3.5);
    }
    pridaj("B", "B", 0, cesta.dlzka(), 0);
    std::stable_sort(
        riadky.begin(), riadky.end(),
        [](const obluk_riadok& a, const obluk_riadok& b) { return a.stanicenie < b.stanicenie; });
    obluk_zoznam& zdroj = cesta.zoznam(riadky.data(), riadky.size());
    zdroj.zoznam = 1;
    zdroj.krok = 20;
    zdroj.presne = 1;
    std::vector<obluk_plan_hlavny> hlavne;
    std::vector<obluk_plan_krivka> krivky;
    const obluk_plan_zoznam z = obluk::plan::cely_zoznam_planu(
        &zdroj, OBLUK_PAPIER_A4, OBLUK_SURADNICE_SJTSK, &hlavne, &krivky);
    ASSERT_EQ(krivky.size(), 12u);
    ASSERT_EQ(hlavne.size(), 26u);
    Priecinok d;
    ASSERT_TRUE(d.ok());
    ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    const auto strany = slova(d / "plan.pdf");
    std::string info;
    ASSERT_TRUE(testy::spusti_prikaz(
        "pdfinfo -f 1 -l " + std::to_string(strany.size()) + " '" + d / "plan.pdf" + "'", &info));
    std::set<std::string> na_planoch;
    std::vector<std::vector<std::string>> tabulka_kriviek;
    for (size_t k = 0; k < strany.size(); ++k) {
        const std::vector<Slovo>& w = strany[k];
        std::smatch r;
        ASSERT_TRUE(std::regex_search(
            info, r,
            std::regex("Page +" + std::to_string(k + 1) + " size: +([0-9.]+) x ([0-9.]+)")));
        SCOPED_TRACE("sheet " + std::to_string(k + 1));
        Mierka strana;
        strana.sirka = std::stod(r[1]);
        strana.vyska = std::stod(r[2]);
        texty_na_liste(w, strana);
        if (w.empty()) continue;
        if (w[0].text == "Plan" || w[0].text == "Detail") {
            for (const Slovo& s : w) na_planoch.insert(s.text);
        }
        if (w[0].text == "Zoznam" && w.size() > 1 && w[1].text == "kriviek") {
            // the words of each line, by their baseline
            std::map<long, std::vector<std::string>> riadky_strany;
            for (const Slovo& s : w) riadky_strany[std::lround(s.y2)].push_back(s.text);
            for (auto& [y, slova_riadku] : riadky_strany) tabulka_kriviek.push_back(slova_riadku);
        }
    }
    for (size_t i = 0; i < 12; ++i) {
        const std::string tk = "TK" + std::to_string(i + 1), kt = "KT" + std::to_string(i + 1);
        EXPECT_EQ(na_planoch.count(tk), 1u) << tk;
        EXPECT_EQ(na_planoch.count(kt), 1u) << kt;
        const bool v_tabulke = std::any_of(
            tabulka_kriviek.begin(), tabulka_kriviek.end(), [&](const std::vector<std::string>& l) {
                return l.size() >= 4 && l[0] == std::to_string(i + 1) && l[1] == tk + "-" + kt &&
                       l[3] == (i % 2 == 0 ? "vpravo" : "vlavo");
            });
        EXPECT_TRUE(v_tabulke) << "curve " << i + 1 << " in the table of curves";
    }
    for (const obluk_riadok& b : riadky) {
        if (b.nazov[0] != '\0') continue;
        EXPECT_EQ(na_planoch.count(b.id), 1u) << b.id << " has no label on any sheet";
    }
}

// A listing of more rows than a sheet holds: its table goes on over the following sheets
// ("list n z m"), and every row's id, chainage, Y, X and code stand on one line of it, with the
// direction and the distance from a station when the rows carry them (a point on the station
// has no direction).
TEST(PlanPdf, ZoznamBodovPokracujeNaDalsichListoch) {
    if (!je_program("pdftotext") || !je_program("pdfinfo")) GTEST_SKIP() << "poppler-utils";
    Zoznam zoz = postav({"dlhy", 450000, 1270000, 137, 40, 100, -1, 43, 45, 1, 1234.5, 1});
    ASSERT_EQ(zoz.body.size(), 150u);
    zoz.z.ma_stanovisko = 1;
    zoz.z.stanovisko = {zoz.body[7].y, zoz.body[7].x};
    zoz.z.orientacia = zoz.g.VB;
    auto smernik = [](obluk_plan_yx a, obluk_plan_yx b) {  // gon, [0, 400)
        const double s = std::atan2(b.y - a.y, b.x - a.x) / kGon;
        return s < 0 ? s + 400 : s;
    };
    const double s0 = smernik(zoz.z.stanovisko, zoz.z.orientacia);
    for (std::vector<obluk_riadok>* v : {&zoz.hlavne, &zoz.body}) {
        for (obluk_riadok& r : *v) {
            r.ma_polarne = 1;
            const obluk_plan_yx p{r.y, r.x};
            r.dlzka = std::hypot(p.y - zoz.z.stanovisko.y, p.x - zoz.z.stanovisko.x);
            r.polarne_chyba = r.dlzka == 0;
            r.smernik = smernik(zoz.z.stanovisko, p);
            r.smer = std::fmod(r.smernik - s0 + 400, 400);
        }
    }
    const obluk_plan_zoznam z = zoz.c();
    ASSERT_EQ(z.pocet_riadkov, 155u);
    // 65, 65 and 25 rows after the plan and its details
    const size_t n = listov(z);
    ASSERT_EQ(n, 4 + detaily(z).kusy.size());
    const std::string vsetkych = std::to_string(n);
    Priecinok d;
    ASSERT_TRUE(d.ok());
    ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
    std::string info, text;
    ASSERT_TRUE(testy::spusti_prikaz("pdfinfo '" + d / "plan.pdf" + "'", &info));
    EXPECT_TRUE(std::regex_search(info, std::regex("\nPages: +" + vsetkych + "\n"))) << info;
    ASSERT_TRUE(testy::spusti_prikaz("pdftotext -layout '" + d / "plan.pdf" + "' -", &text));
    for (size_t list = 1; list <= n; ++list) {
        EXPECT_NE(text.find("zoznam c. 1, list " + std::to_string(list) + " z " + vsetkych),
                  std::string::npos)
            << list;
    }
    std::set<std::string> riadky;
    std::istringstream t(text);
    for (std::string r; std::getline(t, r);) {
        std::istringstream w(r);
        std::string id;
        w >> id;
        riadky.insert(id + "|" + r);
    }
    for (size_t i = 0; i < z.pocet_riadkov; ++i) {
        const obluk_riadok& r = z.riadky[i];
        // KM+MMM.mm written here by hand: whole kilometres, then the metres to two decimals
        const double c = std::round(r.stanicenie * 100) / 100;
        const int km = static_cast<int>(c / 1000);
        char b[160];
        std::snprintf(b, sizeof b, "%s %d+%06.2f %.3f %.3f %s ", r.id, km, c - km * 1000.0, r.y,
                      r.x, r.kod);
        std::string ocakavany = b;
        if (r.polarne_chyba) {
            ocakavany += "- 0.000";
        } else {
            std::snprintf(b, sizeof b, "%.4f %.3f", r.smer, r.dlzka);
            ocakavany += b;
        }
        const auto najdeny = std::find_if(riadky.begin(), riadky.end(), [&](const std::string& l) {
            if (l.rfind(std::string(r.id) + "|", 0) != 0) return false;
            std::istringstream w(l.substr(l.find('|') + 1));
            std::string slovo, spolu;
            while (w >> slovo) spolu += (spolu.empty() ? "" : " ") + slovo;
            return spolu == ocakavany;
        });
        EXPECT_NE(najdeny, riadky.end()) << ocakavany;
    }
}

// Offsets and a station, drawn where exact geometry puts them: every offset point's ring at the
// axis point moved along the route's right normal by its offset (3.5 m each side of a right
// and of a left curve), the offset lines between them (parallel to the straight pieces and
// concentric to the arc), the station and the ray to its backsight, each in its colour; the
// labels still overlap nothing.
TEST(PlanObrazOdsadenia, OdsadeneBodyCiaryAStanovisko) {
    if (!je_program("pdftoppm") || !je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    for (const Zadanie* zad : {&kVpravo, &kVlavo}) {
        SCOPED_TRACE(zad->meno);
        Zoznam zoz = postav(*zad);
        const double s1 = zad->smernik * kGon;
        const double s2 = s1 + zad->Q * zad->alfa * kGon;
        // The right normal's bearing: a quarter turn clockwise from the direction of chainage;
        // on the arc the radius from S outwards (left turn) or inwards (right turn).
        std::vector<obluk_riadok> odsadene;
        for (const obluk_riadok& b : zoz.body) {
            double smer;
            if (b.prvok == kUsekATK) {
                smer = s1;
            } else if (b.prvok == kUsekKTB) {
                smer = s2;
            } else {
                smer = std::atan2(b.y - zoz.g.S.y, b.x - zoz.g.S.x) + zad->Q * kPi / 2;
            }
            for (double o : {-3.5, 3.5}) {
                obluk_riadok r = b;
                const obluk_plan_yx p = rajon({b.y, b.x}, smer + kPi / 2, o);
                r.y = p.y;
                r.x = p.x;
                r.odsadenie = o;
                std::snprintf(r.id, sizeof r.id, "%d-%d%c%.2f", zad->zoznam, b.cislo,
                              o < 0 ? 'L' : 'P', std::fabs(o));
                std::snprintf(r.kod, sizeof r.kod, "%s", o < 0 ? "OL" : "OP");
                odsadene.push_back(r);
            }
        }
        zoz.body.insert(zoz.body.end(), odsadene.begin(), odsadene.end());
        std::stable_sort(zoz.body.begin(), zoz.body.end(),
                         [](const obluk_riadok& a, const obluk_riadok& b) {
                             return a.stanicenie < b.stanicenie;
                         });
        zoz.z.ma_stanovisko = 1;
        zoz.z.stanovisko = rajon(zoz.g.VB, s1 + kPi / 2, -40);  // off the route, near VB
        zoz.z.orientacia = zoz.g.A;
        const obluk_plan_zoznam z = zoz.c();
        const Mierka m = mierka(z);
        Priecinok d;
        ASSERT_TRUE(d.ok());
        const Obraz o = obraz(d, OBLUK_PLAN_PDF, z);
        int kruzkov = 0;
        for (const obluk_riadok& r : odsadene) {
            const Bod p = na_strane(m, {r.y, r.x});
            EXPECT_TRUE(blizko(o, p, Farba::Modra, 5)) << r.id;  // a ring 3.75 px round
            ++kruzkov;
        }
        EXPECT_GT(kruzkov, 40);
        // Halfway between two neighbouring offset points of a piece, the offset line, away
        // from the axis (3.5 m is 1.75 mm, 10 px at 1:2000).
        for (size_t i = 0; i + 2 < odsadene.size(); ++i) {
            const obluk_riadok &a = odsadene[i], &b = odsadene[i + 2];
            if (a.odsadenie != b.odsadenie || a.prvok != b.prvok || a.prvok == kUsekTKKT) {
                continue;
            }
            const Bod p = na_strane(m, {(a.y + b.y) / 2, (a.x + b.x) / 2});
            // 3 px: the line is dashed, 4 pt on and 2 pt off
            EXPECT_FALSE(cele_biele(o, p, 3))
                << "the offset line between " << a.id << " and " << b.id;
        }
        const Bod st = na_strane(m, z.stanovisko);
        const Bod a = na_strane(m, H(z, "A"));
        EXPECT_TRUE(blizko(o, st, Farba::Zelena, 2)) << "the station";
        // the ray dotted, 2 pt on and 2 pt off: 4 px round its middle
        EXPECT_TRUE(blizko(o, {(st.x + a.x) / 2, (st.y + a.y) / 2}, Farba::Zelena, 4)) << "the ray";
        const auto strany = slova(d / "plan.pdf");
        ASSERT_EQ(strany.size(), listov(z));
        popisy_citatelne(strany[0], z, m);
        EXPECT_NE(slovo_pri(strany[0], "ST", st, 14), nullptr);
        texty_na_liste(strany[0], m);
    }
}

// --- the route's path -----------------------------------------------------------------------

// The vertices of each path an SVG sheet strokes `sirka` pt wide, as cairo writes them
// (absolute M and L commands in the sheet's points).
std::vector<std::vector<Bod>> cesty_svg(const std::string& svg, const std::string& sirka) {
    std::vector<std::vector<Bod>> cesty;
    const std::regex cesta("<path[^>]*>");
    const std::regex hrubka("stroke-width(=\"|:)" + sirka + "[\";]");
    const std::regex d(" d=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), cesta);
         it != std::sregex_iterator(); ++it) {
        const std::string p = it->str();
        std::smatch m;
        if (!std::regex_search(p, hrubka) || !std::regex_search(p, m, d)) continue;
        EXPECT_EQ(p.find("transform"), std::string::npos) << "a path in other coordinates";
        std::istringstream s(m[1].str());
        std::vector<Bod> c;
        for (std::string prikaz; s >> prikaz;) {
            if (prikaz != "M" && prikaz != "L") {
                ADD_FAILURE() << "a path command other than M and L: " << prikaz;
                break;
            }
            Bod b{};
            s >> b.x >> b.y;
            c.push_back(b);
        }
        cesty.push_back(c);
    }
    return cesty;
}

// The exact route of a curve built by postav(), on the paper of m: the distance (pt) from a
// page point to the straight pieces A-TK and KT-B and to the arc from TK round S, turning Q,
// by alfa.
double od_trasy(const obluk_plan_zoznam& z, int Q, const Mierka& m, Bod p) {
    // the page point on the ground
    const obluk_plan_yx g{m.Yc - (p.x - m.ram_x - m.ram_sirka / 2) / m.pt_na_m,
                          m.Xc + (p.y - m.ram_y - m.ram_vyska / 2) / m.pt_na_m};
    auto od_priamky = [&](obluk_plan_yx a, obluk_plan_yx b) {
        const double dy = b.y - a.y, dx = b.x - a.x;
        const double t =
            std::clamp(((g.y - a.y) * dy + (g.x - a.x) * dx) / (dy * dy + dx * dx), 0.0, 1.0);
        return std::hypot(g.y - a.y - t * dy, g.x - a.x - t * dx);
    };
    double d = std::min(od_priamky(H(z, "A"), H(z, "TK")), od_priamky(H(z, "KT"), H(z, "B")));
    // the angle from TK round S in the sense of the turn (bearings grow clockwise on the map)
    const double sTK = std::atan2(H(z, "TK").y - S(z).y, H(z, "TK").x - S(z).x);
    double u = Q * (std::atan2(g.y - S(z).y, g.x - S(z).x) - sTK);
    u = std::fmod(std::fmod(u, 2 * kPi) + 2 * kPi, 2 * kPi);
    if (u <= K0(z).alfa * kGon)
        d = std::min(d, std::fabs(std::hypot(g.y - S(z).y, g.x - S(z).x) - K0(z).r));
    return d * m.pt_na_m;
}

// The route as an SVG sheet draws it, read back from the sheet's path of the route's pen
// (1.4 pt): every vertex and the middle of every chord within 0.05 pt of the exact route on
// paper, and the path through every point of the axis (the main points and the stake-out
// points) in the frame; on the plans of the three curves and on the first detail of a long
// one, whose larger scale asks for a finer polyline.
TEST(PlanSvg, CestaTrasyLeziNaPresnejTrase) {
    const Zadanie dlha{"dlha", 450000, 1270000, 100, 3000, 3.18, -1, 1225, 1225, 20, 0, 1};
    struct Pripad {
        const Zadanie* zadanie;
        int list;  // 1 the plan, 2 its first detail
    };
    for (const Pripad& p : {Pripad{&kVpravo, 1}, Pripad{&kVlavo, 1}, Pripad{&kPloche, 1},
                            Pripad{&dlha, 1}, Pripad{&dlha, 2}}) {
        SCOPED_TRACE(std::string(p.zadanie->meno) + " sheet " + std::to_string(p.list));
        const Zoznam zoz = postav(*p.zadanie);
        const obluk_plan_zoznam z = zoz.c();
        Mierka m = mierka(z);
        if (p.list > 1) {
            const Detaily d = detaily(z);
            ASSERT_GE(d.kusy.size(), static_cast<size_t>(p.list - 1));
            m = d.listy[static_cast<size_t>(p.list - 2)];
        }
        Priecinok d;
        ASSERT_TRUE(d.ok());
        const std::string subor = d / "plan.svg";
        ASSERT_EQ(nakresli(subor, OBLUK_PLAN_SVG, {z}).kresli, std::vector<int>{0});
        // the route's path: the longest of that pen (the legend's sign is one stroke)
        std::vector<Bod> cesta;
        for (const std::vector<Bod>& c :
             cesty_svg(testy::obsah_suboru(obluk::meno_listu(subor, p.list)), "1.4")) {
            if (c.size() > cesta.size()) cesta = c;
        }
        // A detail draws the route only near its frame: the long route's first detail shows
        // 650 m of its straight of 1225 m at 1:2500 (737 pt of landscape's frame less its
        // margins), one chord.
        ASSERT_GE(cesta.size(), p.list == 1 ? 10u : 2u) << "the arc as a polyline";
        double najdalej = 0;
        for (size_t i = 0; i < cesta.size(); ++i) {
            najdalej = std::max(najdalej, od_trasy(z, p.zadanie->Q, m, cesta[i]));
            if (i > 0) {
                const Bod s{(cesta[i - 1].x + cesta[i].x) / 2, (cesta[i - 1].y + cesta[i].y) / 2};
                najdalej = std::max(najdalej, od_trasy(z, p.zadanie->Q, m, s));
            }
        }
        EXPECT_LE(najdalej, 0.05) << "pt off the exact route";
        size_t v_ramiku = 0;
        for (size_t r = 0; r < z.pocet_riadkov; ++r) {
            const Bod b = na_strane(m, {z.riadky[r].y, z.riadky[r].x});
            if (!vo_ramiku(m, b, 0)) continue;
            ++v_ramiku;
            double od = INFINITY;
            for (size_t i = 1; i < cesta.size(); ++i) {
                od = std::min(od, od_usecky(b, cesta[i - 1], cesta[i]));
            }
            EXPECT_LE(od, 0.05) << z.riadky[r].id;
        }
        EXPECT_GT(v_ramiku, 10u);
    }
}

// --- the measured points --------------------------------------------------------------------

// A point measured after the stake-out, off the design row r by (dy, dx) m, with its distance
// from it.
obluk_merany zamerany(const obluk_riadok& r, double dy, double dx, bool v_tolerancii) {
    obluk_merany m{};
    std::snprintf(m.id, sizeof m.id, "%s", r.id);
    m.y = r.y + dy;
    m.x = r.x + dx;
    m.v_tolerancii = v_tolerancii ? 1 : 0;
    m.d = std::hypot(dy, dx);
    return m;
}

// An x-cross as an SVG sheet strokes it in the measured points' pen (0.85 pt): where its
// diagonals cross, and half the side of its square.
struct Kriz {
    Bod stred;
    double rameno;
};

// Every path of that pen, each checked to be two diagonals of one square crossing in their
// middles (the legend's signs among them).
std::vector<Kriz> krize(const std::string& svg) {
    std::vector<Kriz> k;
    for (const std::vector<Bod>& c : cesty_svg(svg, "0.85")) {
        if (c.size() != 4) {
            ADD_FAILURE() << "a measured point's mark of " << c.size() << " vertices";
            continue;
        }
        const Bod s1{(c[0].x + c[1].x) / 2, (c[0].y + c[1].y) / 2};
        const Bod s2{(c[2].x + c[3].x) / 2, (c[2].y + c[3].y) / 2};
        EXPECT_LT(vzdialenost(s1, s2), 0.01) << "the diagonals cross in their middles";
        const double a = std::fabs(c[1].x - c[0].x) / 2;
        for (double b : {std::fabs(c[1].y - c[0].y) / 2, std::fabs(c[3].x - c[2].x) / 2,
                         std::fabs(c[3].y - c[2].y) / 2}) {
            EXPECT_NEAR(b, a, 0.01) << "diagonals of a square";
        }
        EXPECT_LT((c[1].x - c[0].x) * (c[1].y - c[0].y) * (c[3].x - c[2].x) * (c[3].y - c[2].y), 0)
            << "one diagonal each way";
        k.push_back({s1, a});
    }
    return k;
}

// Two points measured after the stake-out, one within its tolerance and one outside, on the
// plans of two curves and on the plan and the first detail of a long one, whose scale is eight
// times the plan's: in the frame an x-cross at each where the scale rule puts it (read back
// from the SVG's paths), of the same size on paper at every scale, and none for a third point
// beyond the detail's frame; over the design point's mark (the PNG's pixels there in the
// cross's colour); the one outside labelled "id d=0.034" by its mark, on one line, in the frame
// and clear of every other text and point (read back by pdftotext), the one within its
// tolerance not at all; the legend's two lines for them.
TEST(PlanMerane, ZnackyAPopisMimoTolerancie) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    const Zadanie dlha{"dlha", 450000, 1270000, 100, 3000, 3.18, -1, 1225, 1225, 20, 0, 1};
    struct Pripad {
        const Zadanie* zadanie;
        int list;    // 1 the plan, 2 its first detail
        bool popis;  // the sheet numbers its points: the label must find room
    };
    double rameno = 0;
    for (const Pripad& p : {Pripad{&kVpravo, 1, true}, Pripad{&kVlavo, 1, true},
                            Pripad{&dlha, 1, false}, Pripad{&dlha, 2, true}}) {
        SCOPED_TRACE(std::string(p.zadanie->meno) + " sheet " + std::to_string(p.list));
        Zoznam zoz = postav(*p.zadanie);
        Mierka m = mierka(zoz.c());
        if (p.list > 1) {
            const Detaily d = detaily(zoz.c());
            ASSERT_GE(d.kusy.size(), static_cast<size_t>(p.list - 1));
            m = d.listy[static_cast<size_t>(p.list - 2)];
        }
        auto P = [&](double y, double x) { return na_strane(m, {y, x}); };
        // stake-out points well inside the sheet's frame, a quarter and three quarters along
        std::vector<size_t> na_liste;
        for (size_t i = 0; i < zoz.body.size(); ++i) {
            if (vo_ramiku(m, P(zoz.body[i].y, zoz.body[i].x), 30)) na_liste.push_back(i);
        }
        ASSERT_GE(na_liste.size(), 4u);
        const obluk_riadok dnu = zoz.body[na_liste[na_liste.size() / 4]];
        const obluk_riadok von = zoz.body[na_liste[na_liste.size() * 3 / 4]];
        // 3-4-5 and 8-15-17 triangles: d 0.005 and 0.034 m
        zoz.merane = {zamerany(dnu, 0.003, -0.004, true), zamerany(von, 0.030, 0.016, false)};
        const obluk_riadok& posledny = zoz.body.back();
        if (p.list > 1) {
            ASSERT_FALSE(vo_ramiku(m, P(posledny.y, posledny.x), 0));
            zoz.merane.push_back(zamerany(posledny, 0.002, 0.001, true));
        }
        const obluk_plan_zoznam z = zoz.c();
        const Bod b_dnu = P(zoz.merane[0].y, zoz.merane[0].x);
        const Bod b_von = P(zoz.merane[1].y, zoz.merane[1].x);
        Priecinok d;
        ASSERT_TRUE(d.ok());

        if (je_program("rsvg-convert")) {
            ASSERT_EQ(nakresli(d / "plan.svg", OBLUK_PLAN_SVG, {z}).kresli, std::vector<int>{0});
            std::vector<Kriz> v_ramiku;
            for (const Kriz& k :
                 krize(testy::obsah_suboru(obluk::meno_listu(d / "plan.svg", p.list)))) {
                if (vo_ramiku(m, k.stred, 0)) v_ramiku.push_back(k);
            }
            ASSERT_EQ(v_ramiku.size(), 2u);
            for (const Bod& b : {b_dnu, b_von}) {
                EXPECT_TRUE(
                    std::any_of(v_ramiku.begin(), v_ramiku.end(),
                                [&](const Kriz& k) { return vzdialenost(k.stred, b) < 0.02; }))
                    << "no mark at " << b.x << ", " << b.y;
            }
            for (const Kriz& k : v_ramiku) {
                EXPECT_GE(k.rameno, 1.5) << "a mark a reader sees";
                if (rameno == 0) rameno = k.rameno;
                // cairo keeps its paths to 1/256 pt
                EXPECT_NEAR(k.rameno, rameno, 0.01) << "its size on paper at 1:" << m.N;
            }
        }
        if (p.list == 1) {
            const Obraz o = obraz(d, OBLUK_PLAN_PNG, z);
            EXPECT_TRUE(blizko(o, b_dnu, Farba::Fialova, 1))
                << "the mark hidden under the design point's";
            EXPECT_TRUE(blizko(o, b_von, Farba::Fialova, 1))
                << "the mark hidden under the design point's";
        }

        ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
        const auto strany = slova(d / "plan.pdf");
        ASSERT_EQ(strany.size(), listov(z));
        for (const std::vector<Slovo>& w : strany) {
            for (const Slovo& s : w) EXPECT_EQ(s.text.find("d=0.005"), std::string::npos);
        }
        const std::vector<Slovo>& w = strany[static_cast<size_t>(p.list - 1)];
        for (const Slovo& s : w) {
            EXPECT_FALSE(v_ramiku(m, s) && s.text == dnu.id) << "a label within the tolerance";
        }
        std::set<std::string> slova_listu;
        for (const Slovo& s : w) slova_listu.insert(s.text);
        EXPECT_EQ(slova_listu.count("zamerany"), 1u);
        EXPECT_EQ(slova_listu.count("tolerancie"), 1u);
        if (!p.popis) continue;
        const Slovo* dv = slovo_pri(w, "d=0.034", b_von, 50);
        ASSERT_NE(dv, nullptr) << "the distance by its mark";
        const Slovo* id = slovo_pri(w, von.id, {dv->x1, (dv->y1 + dv->y2) / 2}, 8);
        ASSERT_NE(id, nullptr) << "the id before the distance";
        EXPECT_NEAR(id->y2, dv->y2, 0.5) << "on one line";
        EXPECT_LT(id->x2, dv->x1);
        EXPECT_TRUE(v_ramiku(m, *id) && v_ramiku(m, *dv));
        popisy_citatelne(w, z, m);
        texty_na_liste(w, m);
        // no text on the crosses either (pdftotext's boxes are a little taller than the font's)
        for (const Slovo& s : w) {
            if (!v_ramiku(m, s)) continue;
            for (const Bod& b : {b_dnu, b_von}) {
                EXPECT_GT(od_slova(b, s), 1.5) << "'" << s.text << "' covers a measured point";
            }
        }
    }
}

// The legend's lines for the measured points only where the listing has them, "mimo
// tolerancie" only where one is outside its tolerance; a listing without them keeps the legend
// it had.
TEST(PlanMerane, LegendaLenSoZameranymiBodmi) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    struct Pripad {
        const char* meno;
        std::vector<bool> v_tolerancii;  // one measured point per stake-out point from the 2nd
        bool zamerany, mimo;             // the legend's lines
    };
    for (const Pripad& p :
         {Pripad{"bez", {}, false, false}, Pripad{"dnu", {true, true}, true, false},
          Pripad{"von", {true, false}, true, true}}) {
        SCOPED_TRACE(p.meno);
        Zoznam zoz = postav(kVlavo);
        for (size_t i = 0; i < p.v_tolerancii.size(); ++i) {
            zoz.merane.push_back(zamerany(zoz.body[1 + 3 * i], 0.01, 0.01, p.v_tolerancii[i]));
        }
        const obluk_plan_zoznam z = zoz.c();
        Priecinok d;
        ASSERT_TRUE(d.ok());
        ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
        std::string text;
        ASSERT_TRUE(testy::spusti_prikaz("pdftotext -f 1 -l 1 '" + d / "plan.pdf" + "' -", &text));
        EXPECT_EQ(text.find("zamerany bod") != std::string::npos, p.zamerany) << text;
        EXPECT_EQ(text.find("mimo tolerancie") != std::string::npos, p.mimo) << text;
        EXPECT_NE(text.find("podrobny bod"), std::string::npos) << text;
    }
}

// The measured points of the program's listing are the plan's, a listing without them has
// none (whatever its count says without an array).
TEST(PlanMerane, ZoznamPlanuPreberieMeraneBody) {
    Zoznam zoz = postav(kVpravo);
    zoz.merane = {zamerany(zoz.body[2], 0.003, 0.004, true)};
    const obluk_zoznam s = zoz.modul();
    const obluk_plan_zoznam z = zoznam_planu(&s, OBLUK_PAPIER_A4, OBLUK_SURADNICE_ODHAD);
    EXPECT_EQ(z.merane, zoz.merane.data());
    EXPECT_EQ(z.pocet_meranych, 1u);
    obluk_zoznam bez = s;
    bez.merane = nullptr;
    bez.pocet_meranych = 3;
    const obluk_plan_zoznam b = zoznam_planu(&bez, OBLUK_PAPIER_A4, OBLUK_SURADNICE_ODHAD);
    EXPECT_EQ(b.merane, nullptr);
    EXPECT_EQ(b.pocet_meranych, 0u);
}

// --- files ----------------------------------------------------------------------------------

// SVG and PNG plans: one file per sheet (a listing's plan, then the table of its points),
// -2, -3, ... before the extension of the name (not of a folder), at the end of a name without
// one; each a picture a reader opens, the plan's of the listing's size and orientation.
TEST(PlanSubory, KazdyListVlastnySuborSCislom) {
    struct Pripad {
        const char* subor;
        int druh;
        const char* kmen;  // the name's part before the sheet's number
        const char* pripona;
    };
    const std::vector<Pripad> pripady = {
        {"plan.svg", OBLUK_PLAN_SVG, "plan", ".svg"},
        {"plan.png", OBLUK_PLAN_PNG, "plan", ".png"},
        {"plan", OBLUK_PLAN_PNG, "plan", ""},
        {"v.1/plan.tar.png", OBLUK_PLAN_PNG, "v.1/plan.tar", ".png"},
        {"v.1/plan", OBLUK_PLAN_SVG, "v.1/plan", ""},
    };
    const Zoznam a = postav(kVpravo), b = postav(kVlavo), c = postav(kPloche);
    const std::vector<const Zoznam*> zoznamy = {&a, &b, &c};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.subor);
        Priecinok d;
        ASSERT_TRUE(d.ok());
        fs::create_directory(d / "v.1");
        const Vysledok v = nakresli(d / p.subor, p.druh, {a.c(), b.c(), c.c()});
        EXPECT_EQ(v.kresli, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(v.zatvor, 0);
        // the sheets' names in order, and which listing's plan or detail each is (-1 a table)
        std::vector<std::pair<std::string, int>> subory;
        for (int k = 0; k < 3; ++k) {
            const obluk_plan_zoznam z = zoznamy[static_cast<size_t>(k)]->c();
            const size_t tabuliek = (z.pocet_riadkov + na_stranu(z) - 1) / na_stranu(z);
            const size_t n_listov = listov(z);
            for (size_t i = 0; i < n_listov; ++i) {
                const size_t n = subory.size() + 1;
                subory.push_back(
                    {std::string(p.kmen) + (n == 1 ? "" : "-" + std::to_string(n)) + p.pripona,
                     i + tabuliek < n_listov ? k : -1});
            }
        }
        ASSERT_GE(subory.size(), 6u);  // a plan, any details and a table each
        size_t suborov = 0;
        for (const auto& s : fs::recursive_directory_iterator(d / "")) {
            if (s.is_regular_file()) ++suborov;
        }
        EXPECT_EQ(suborov, subory.size());
        for (const auto& [s, k] : subory) {
            SCOPED_TRACE(s);
            if (p.druh == OBLUK_PLAN_PNG) {
                const Obraz o = nacitaj_png(d / s);
                if (k < 0) {
                    EXPECT_EQ(o.w, 1240);  // the table: A4 portrait at 150 dpi
                    EXPECT_EQ(o.h, 1754);
                    continue;
                }
                // each plan at 150 dpi, the flat curve's on landscape
                const Mierka m = mierka(zoznamy[static_cast<size_t>(k)]->c());
                EXPECT_EQ(o.w, std::lround(m.sirka * kPxNaPt));
                EXPECT_EQ(o.h, std::lround(m.vyska * kPxNaPt));
                EXPECT_EQ(m.nalezato, k == 2);
            } else {
                const std::string svg = testy::obsah_suboru(d / s);
                EXPECT_NE(svg.find("<svg"), std::string::npos);
                EXPECT_NE(svg.find("</svg>"), std::string::npos);
            }
        }
    }
}

// A plan closed with no listing leaves no file, and never removes what it did not create as a
// regular file.
TEST(PlanSubory, PlanBezZoznamuNenechaSubor) {
    for (int druh : {OBLUK_PLAN_PDF, OBLUK_PLAN_SVG, OBLUK_PLAN_PNG}) {
        Priecinok d;
        ASSERT_TRUE(d.ok());
        const Vysledok v = nakresli(d / "plan", druh, {});
        EXPECT_TRUE(v.otvoreny);
        EXPECT_EQ(v.zatvor, 0);
        EXPECT_FALSE(fs::exists(d / "plan")) << druh;
        EXPECT_EQ(nakresli("/dev/full", druh, {}).zatvor, 0);
        struct stat s {};
        ASSERT_EQ(stat("/dev/full", &s), 0);
        EXPECT_TRUE(S_ISCHR(s.st_mode));
    }
}

// Where a sheet cannot be opened the listing fails with the program's reason, which fits any
// buffer, and no buffer is needed; a PDF's one sheet failing fails the plan, an SVG or PNG
// sheet only its listing.
TEST(PlanChyby, SuborSaNedaVytvorit) {
    const Zoznam a = postav(kVpravo);
    const obluk_plan_zoznam z = a.c();
    Priecinok d;
    ASSERT_TRUE(d.ok());
    std::ofstream(d / "subor.txt") << "x";
    struct Pripad {
        std::string subor;
        int e;
    };
    const std::vector<Pripad> pripady = {
        {d / "nie/je/plan.pdf", ENOENT},
        {d / "subor.txt/plan.pdf", ENOTDIR},
        {"/proc/obluk-plan.pdf", 0},
    };
    for (const Pripad& p : pripady) {
        for (int druh : {OBLUK_PLAN_PDF, OBLUK_PLAN_SVG, OBLUK_PLAN_PNG}) {
            SCOPED_TRACE(p.subor);
            const int ocakavane =
                druh == OBLUK_PLAN_PDF ? OBLUK_PLAN_ZLYHAL : OBLUK_PLAN_BEZ_ZOZNAMU;
            char chyba[512] = "";
            SuboroveListy listy(p.subor);
            obluk_plan* plan = obluk_plan_otvor(druh, listy.vystup(), chyba, sizeof chyba);
            ASSERT_NE(plan, nullptr) << chyba;
            EXPECT_EQ(obluk_plan_kresli(plan, &z, chyba, sizeof chyba), ocakavane);
            EXPECT_NE(std::string(chyba).find(p.subor), std::string::npos) << chyba;
            if (p.e != 0) {
                EXPECT_NE(std::string(chyba).find(std::strerror(p.e)), std::string::npos) << chyba;
            }
            char kratka[6];
            std::memset(kratka, 'x', sizeof kratka);
            EXPECT_EQ(obluk_plan_kresli(plan, &z, kratka, sizeof kratka), ocakavane);
            EXPECT_EQ(std::strlen(kratka), sizeof kratka - 1);
            EXPECT_EQ(obluk_plan_kresli(plan, &z, nullptr, 0), ocakavane);
            obluk_plan_zatvor(plan, nullptr, 0);
        }
    }
}

// A file that takes nothing (/dev/full): the listing itself fails with the system's reason
// (the PDF's page is flushed as it is drawn), so do the later ones, and so does closing.
TEST(PlanChyby, PlnyDiskSaUkazePriZozname) {
    const Zoznam a = postav(kVpravo);
    for (int druh : {OBLUK_PLAN_PDF, OBLUK_PLAN_SVG, OBLUK_PLAN_PNG}) {
        SCOPED_TRACE(druh);
        const Vysledok v = nakresli("/dev/full", druh, {a.c(), a.c()});
        ASSERT_TRUE(v.otvoreny) << v.dovod_zatvor;
        EXPECT_EQ(v.kresli, (std::vector<int>{-1, -1}));
        for (const std::string& s : v.dovody) {
            EXPECT_NE(s.find(std::strerror(ENOSPC)), std::string::npos) << s;
        }
        EXPECT_EQ(v.zatvor, -1);
        EXPECT_NE(v.dovod_zatvor.find(std::strerror(ENOSPC)), std::string::npos);
    }
}

// An SVG or PNG listing whose own file cannot be created fails alone: the next listing takes
// that name again, and the plan goes on (a listing here has two sheets: its plan and table).
TEST(PlanChyby, NevytvorenySuborJednehoZoznamu) {
    Priecinok d;
    ASSERT_TRUE(d.ok());
    const Zoznam a = postav(kVpravo);
    const obluk_plan_zoznam z = a.c();
    char chyba[512] = "";
    SuboroveListy listy(d / "plan.png");
    obluk_plan* p = obluk_plan_otvor(OBLUK_PLAN_PNG, listy.vystup(), chyba, 512);
    ASSERT_NE(p, nullptr) << chyba;
    EXPECT_EQ(obluk_plan_kresli(p, &z, chyba, sizeof chyba), 0) << chyba;
    fs::create_directory(d / "plan-3.png");
    EXPECT_EQ(obluk_plan_kresli(p, &z, chyba, sizeof chyba), OBLUK_PLAN_BEZ_ZOZNAMU);
    EXPECT_NE(std::string(chyba).find(d / "plan-3.png"), std::string::npos) << chyba;
    EXPECT_NE(std::string(chyba).find(std::strerror(EISDIR)), std::string::npos) << chyba;
    fs::remove(d / "plan-3.png");
    EXPECT_EQ(obluk_plan_kresli(p, &z, chyba, sizeof chyba), 0) << chyba;
    EXPECT_EQ(obluk_plan_zatvor(p, chyba, sizeof chyba), 0) << chyba;
    EXPECT_EQ(nacitaj_png(d / "plan-3.png").w, 1240);
    EXPECT_EQ(nacitaj_png(d / "plan-4.png").w, 1240);
    EXPECT_FALSE(fs::exists(d / "plan-5.png"));
}

// Degenerate listings draw what can be drawn or are refused with a reason; none crashes or
// hangs, and the PDF stays whole with a page for each listing drawn.
TEST(PlanChyby, NezvycajneZoznamy) {
    if (!je_program("pdfinfo")) GTEST_SKIP() << "poppler-utils";
    struct Pripad {
        const char* meno;
        void (*zmen)(Zoznam*);
        bool nakresli;
    };
    const std::vector<Pripad> pripady = {
        {"everything in one place",
         [](Zoznam* z) {
             for (obluk_plan_yx* p :
                  {&z->g.A, &z->g.TK, &z->g.K, &z->g.KT, &z->g.B, &z->g.VB, &z->g.S}) {
                 *p = {-450000, -1270000};
             }
             for (obluk_riadok& b : z->body) b.y = -450000, b.x = -1270000;
             for (obluk_riadok& b : z->hlavne) b.y = -450000, b.x = -1270000;
         },
         true},
        {"no points", [](Zoznam* z) { z->body.clear(); }, true},
        {"no route (made up without the program's)", [](Zoznam* z) { z->bez_trasy = true; }, true},
        {"a count without points",
         [](Zoznam* z) {
             z->body.clear();
             z->hlavne.clear();
             z->z.pocet_riadkov = 5;  // kept below: riadky is NULL
         },
         true},
        {"S not a number", [](Zoznam* z) { z->g.S.y = std::nan(""); }, true},
        {"elements not numbers",
         [](Zoznam* z) {
             z->g.r = z->g.alfa = z->g.t = z->z.krok = std::nan("");
             z->z.dlzka_trasy = INFINITY;
             z->g.Q = 0;
         },
         true},
        {"a point at infinity", [](Zoznam* z) { z->body[3].x = -INFINITY; }, true},
        {"two thousand points (more than get numbers)",
         [](Zoznam* z) {
             const std::vector<obluk_riadok> b = z->body;
             for (int i = 0; z->body.size() < 2000; ++i) {
                 z->body.push_back(b[static_cast<size_t>(i) % b.size()]);
                 z->body.back().cislo = static_cast<int>(z->body.size());
                 std::snprintf(z->body.back().id, sizeof z->body.back().id, "1-%d",
                               z->body.back().cislo);
             }
         },
         true},
        {"VB at infinity (200 gon)",
         [](Zoznam* z) {
             z->g.VB = {INFINITY, 1e300};
         },
         true},
        {"VB very far",
         [](Zoznam* z) {
             z->g.VB.y = -4.5e15;
             z->g.VB.x = 1.27e16;
         },
         true},
        {"S very far",
         [](Zoznam* z) {
             z->g.S = {1e300, -1e300};
         },
         true},
        {"nothing a number",
         [](Zoznam* z) {
             for (obluk_plan_yx* p :
                  {&z->g.A, &z->g.TK, &z->g.K, &z->g.KT, &z->g.B, &z->g.VB, &z->g.S}) {
                 p->y = std::nan("");
             }
             for (obluk_riadok& b : z->body) b.x = std::nan("");
             for (obluk_riadok& b : z->hlavne) b.x = std::nan("");
         },
         false},
        {"the route across the number range",
         [](Zoznam* z) {
             z->g.A = {-1.7e308, 1.7e308};
             z->g.B = {1.7e308, -1.7e308};
         },
         false},
        {"larger than any plan",
         [](Zoznam* z) {
             z->g.B = {1e9, 1e9};
         },
         false},
    };
    Priecinok d;
    ASSERT_TRUE(d.ok());
    std::vector<Zoznam> zoznamy;
    std::vector<obluk_plan_zoznam> z;
    for (const Pripad& p : pripady) {
        zoznamy.push_back(postav(kVpravo));
        p.zmen(&zoznamy.back());
    }
    for (const Zoznam& k : zoznamy) {
        z.push_back(k.c());
        if (k.riadky.empty() && k.z.pocet_riadkov != 0) z.back().pocet_riadkov = k.z.pocet_riadkov;
    }
    for (int druh : {OBLUK_PLAN_PDF, OBLUK_PLAN_PNG, OBLUK_PLAN_SVG}) {
        const std::string subor = d / (druh == OBLUK_PLAN_PDF ? "plan.pdf" : "plan");
        const Vysledok v = nakresli(subor, druh, z);
        ASSERT_EQ(v.kresli.size(), pripady.size());
        int strany = 0;
        for (size_t i = 0; i < pripady.size(); ++i) {
            SCOPED_TRACE(pripady[i].meno);
            EXPECT_EQ(v.kresli[i], pripady[i].nakresli ? 0 : OBLUK_PLAN_BEZ_ZOZNAMU) << v.dovody[i];
            if (v.kresli[i] == 0) strany += static_cast<int>(listov(z[i]));
            if (v.kresli[i] != 0) {
                EXPECT_NE(v.dovody[i].find("zoznam c. 1"), std::string::npos) << v.dovody[i];
            }
        }
        EXPECT_EQ(v.zatvor, 0) << v.dovod_zatvor;
        if (druh == OBLUK_PLAN_PDF) {
            std::string info;
            ASSERT_TRUE(testy::spusti_prikaz("pdfinfo '" + subor + "'", &info));
            EXPECT_TRUE(
                std::regex_search(info, std::regex("\nPages: +" + std::to_string(strany) + "\n")))
                << info;
        } else {
            EXPECT_TRUE(fs::exists(subor + "-" + std::to_string(strany)));
            EXPECT_FALSE(fs::exists(subor + "-" + std::to_string(strany + 1)));
        }
    }
}

// --- a curve with transitions ----------------------------------------------------------------

// A clothoid's point l m from its start, in its own frame (x along the tangent there, y
// towards the turn), for r L = A^2: the Fresnel integrals of s^2 / (2 r L), by Gauss-Legendre
// of five nodes on 64 pieces, far below a micrometre.
obluk_plan_yx klotoida(double l, double r, double L) {
    static const double uzly[] = {0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                  0.9061798459386640};
    static const double vahy[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                  0.2369268850561891, 0.2369268850561891};
    constexpr int kKusov = 64;
    double x = 0, y = 0;
    const double h = l / kKusov;
    for (int i = 0; i < kKusov; ++i) {
        for (int j = 0; j < 5; ++j) {
            const double s = h * (i + 0.5) + h / 2 * uzly[j];
            const double u = s * s / (2 * r * L);
            x += h / 2 * vahy[j] * std::cos(u);
            y += h / 2 * vahy[j] * std::sin(u);
        }
    }
    return {y, x};  // as obluk_plan_yx: y across, x along
}

// A route A - ZP - PO - K - OP - KP - B by construction: the tangents through VB (the first at
// bearing s1, rad), radius r, deflection alfa (rad), turning Q, the transitions L1 and L2 (each a
// clothoid from the straight to the arc), the straights before and after; the elements, the
// solved curve, the polyline and callbacks, and the rows (main points, points every krok), as
// the program hands a listing. Not to be moved: the listing points into it.
class Prechodnice {
   public:
    struct Zadanie {
        obluk_plan_yx VB;
        double s1, r, alfa;
        int Q;
        double L1, L2, pred, za, krok, stanicenie_a;
        int zoznam;
    };

    explicit Prechodnice(const Zadanie& d) : d_(d) {
        const double r = d.r;
        s2_ = d.s1 + d.Q * d.alfa;
        fi1_ = d.L1 / (2 * r);
        fi2_ = d.L2 / (2 * r);
        const obluk_plan_yx k1 = klotoida(d.L1, r, d.L1), k2 = klotoida(d.L2, r, d.L2);
        // the arc's shift from each tangent and its shifted centre's abscissa
        dR1_ = k1.y - r * (1 - std::cos(fi1_));
        dR2_ = k2.y - r * (1 - std::cos(fi2_));
        Xs1_ = k1.x - r * std::sin(fi1_);
        Xs2_ = k2.x - r * std::sin(fi2_);
        const double R1 = r + dR1_, R2 = r + dR2_;
        // S lies R1 off t1 and R2 off t2: projected onto each tangent from VB
        T1_ = Xs1_ + (R2 - R1 * std::cos(d.alfa)) / std::sin(d.alfa);
        T2_ = Xs2_ + (R1 - R2 * std::cos(d.alfa)) / std::sin(d.alfa);
        ZP_ = posun(d.VB, d.s1, -T1_);
        KP_ = posun(d.VB, s2_, T2_);
        S_ = posun(posun(ZP_, d.s1, Xs1_), d.s1 + d.Q * kPi / 2, R1);
        S2_ = posun(posun(KP_, s2_, -Xs2_), s2_ + d.Q * kPi / 2, R2);
        oblk_ = d.alfa - fi1_ - fi2_;
        l_ = {0,
              d.pred,
              d.pred + d.L1,
              d.pred + d.L1 + r * oblk_,
              d.pred + d.L1 + r * oblk_ + d.L2,
              d.pred + d.L1 + r * oblk_ + d.L2 + d.za};
        static const char* const mena[] = {"A", "ZP", "PO", "OP", "KP", "B"};
        static const int druhy[] = {OBLUK_PRVOK_PRIAMKA, OBLUK_PRVOK_KLOTOIDA, OBLUK_PRVOK_OBLUK,
                                    OBLUK_PRVOK_KLOTOIDA, OBLUK_PRVOK_PRIAMKA};
        const double k = d.Q / r;
        const double krivost[][2] = {{0, 0}, {0, k}, {k, k}, {k, 0}, {0, 0}};
        for (int i = 0; i < 5; ++i) {
            obluk_prvok e{};
            double b1, b2;
            e.druh = druhy[i];
            e.stanicenie = d.stanicenie_a + l_[i];
            e.dlzka = l_[i + 1] - l_[i];
            e.zaciatok = bod(l_[i], &b1);
            e.koniec = bod(l_[i + 1], &b2);
            e.smernik_zaciatku = gon(b1);
            e.smernik_konca = gon(b2);
            e.krivost_zaciatku = krivost[i][0];
            e.krivost_konca = krivost[i][1];
            if (e.druh == OBLUK_PRVOK_OBLUK) {
                e.stred = S_;
                e.polomer = r;
                e.uhol = oblk_ * 200 / kPi;
            }
            if (e.druh == OBLUK_PRVOK_KLOTOIDA) e.parameter = std::sqrt(r * e.dlzka);
            std::snprintf(e.nazov_zaciatku, sizeof e.nazov_zaciatku, "%s", mena[i]);
            std::snprintf(e.nazov_konca, sizeof e.nazov_konca, "%s", mena[i + 1]);
            prvky_.push_back(e);
        }
        krivka_.prechodnice = 1;
        krivka_.Q = d.Q;
        krivka_.r = r;
        krivka_.alfa = d.alfa * 200 / kPi;
        krivka_.tau = 200 - krivka_.alfa;
        krivka_.T1 = T1_, krivka_.T2 = T2_;
        krivka_.L1 = d.L1, krivka_.L2 = d.L2;
        krivka_.A1 = std::sqrt(r * d.L1), krivka_.A2 = std::sqrt(r * d.L2);
        krivka_.fi1 = fi1_ * 200 / kPi, krivka_.fi2 = fi2_ * 200 / kPi;
        krivka_.dR1 = dR1_, krivka_.dR2 = dR2_, krivka_.Xs1 = Xs1_, krivka_.Xs2 = Xs2_;
        krivka_.uhol_oblka = oblk_ * 200 / kPi;
        krivka_.dlzka_oblka = r * oblk_;
        krivka_.dlzka = d.L1 + r * oblk_ + d.L2;
        krivka_.vrchol = d.VB;
        krivka_.stred = S_;
        // the rows: the main points and the points every krok, by chainage
        const double lK = (l_[2] + l_[3]) / 2;
        const std::pair<const char*, double> hlavne[] = {{"A", l_[0]}, {"ZP", l_[1]}, {"PO", l_[2]},
                                                         {"K", lK},    {"OP", l_[3]}, {"KP", l_[4]},
                                                         {"B", l_[5]}};
        std::vector<std::pair<double, obluk_riadok>> riadky;
        auto riadok = [&](const char* nazov, int cislo, double l) {
            obluk_riadok w{};
            w.zoznam = d.zoznam;
            w.cislo = cislo;
            if (nazov != nullptr) {
                std::snprintf(w.id, sizeof w.id, "%d-%s", d.zoznam, nazov);
                std::snprintf(w.nazov, sizeof w.nazov, "%s", nazov);
                std::snprintf(w.kod, sizeof w.kod, "%s", nazov);
            } else {
                std::snprintf(w.id, sizeof w.id, "%d-%d", d.zoznam, cislo);
                std::snprintf(w.kod, sizeof w.kod, "OS");
            }
            w.stanicenie = d.stanicenie_a + l;
            w.prvok = 0;
            while (w.prvok < 4 && l > l_[static_cast<size_t>(w.prvok) + 1]) ++w.prvok;
            double b;
            const obluk_plan_yx p = bod(l, &b);
            w.y = p.y;
            w.x = p.x;
            riadky.push_back({l, w});
        };
        for (const auto& [meno, l] : hlavne) riadok(meno, 0, l);
        for (int i = 1; i * d.krok < l_[5]; ++i) riadok(nullptr, i, i * d.krok);
        std::stable_sort(riadky.begin(), riadky.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [l, w] : riadky) {
            riadky_.push_back(w);
            presne_.push_back(l);
        }
        vrcholy_ = vrcholy(OBLUK_CHYBA_TETIVY);
        z_.zoznam = d.zoznam;
        z_.sjtsk = 1;
        z_.presne = 1;
        z_.krok = d.krok;
        z_.stanicenie_a = d.stanicenie_a;
        z_.dlzka = l_[5];
        z_.prvky = prvky_.data();
        z_.pocet_prvkov = prvky_.size();
        z_.krivky = &krivka_;
        z_.pocet_krivok = 1;
        z_.vrcholy = vrcholy_.data();
        z_.pocet_vrcholov = vrcholy_.size();
        z_.vzorky = vzorky;
        z_.bod = bod;
        z_.trasa = this;
        z_.riadky = riadky_.data();
        z_.pocet_riadkov = riadky_.size();
    }
    Prechodnice(const Prechodnice&) = delete;
    Prechodnice& operator=(const Prechodnice&) = delete;

    const obluk_zoznam& zoznam() const { return z_; }
    const obluk_krivka& krivka() const { return krivka_; }
    // S from the second transition's side, which must be the first's
    obluk_plan_yx S_od_KP() const { return S2_; }
    // the point l m from A and the bearing there (rad)
    obluk_plan_yx bod(double l, double* smer) const {
        const Zadanie& d = d_;
        if (l <= l_[1]) {
            *smer = d.s1;
            return posun(ZP_, d.s1, l - l_[1]);
        }
        if (l <= l_[2]) {
            const double m = l - l_[1];
            const obluk_plan_yx k = klotoida(m, d.r, d.L1);
            *smer = d.s1 + d.Q * m * m / (2 * d.r * d.L1);
            return posun(posun(ZP_, d.s1, k.x), d.s1 + d.Q * kPi / 2, k.y);
        }
        if (l <= l_[3]) {
            *smer = d.s1 + d.Q * (fi1_ + (l - l_[2]) / d.r);
            return posun(S_, *smer - d.Q * kPi / 2, d.r);
        }
        if (l <= l_[4]) {
            const double m = l_[4] - l;
            const obluk_plan_yx k = klotoida(m, d.r, d.L2);
            *smer = s2_ - d.Q * m * m / (2 * d.r * d.L2);
            return posun(posun(KP_, s2_, -k.x), s2_ + d.Q * kPi / 2, k.y);
        }
        *smer = s2_;
        return posun(KP_, s2_, l - l_[4]);
    }
    // the chainage of main point i of A, ZP, PO, OP, KP, B from A
    double l(size_t i) const { return l_[i]; }

   private:
    static obluk_plan_yx posun(obluk_plan_yx p, double smernik, double d) {
        return {p.y + d * std::sin(smernik), p.x + d * std::cos(smernik)};
    }
    static double gon(double rad) { return std::fmod(std::fmod(rad * 200 / kPi, 400) + 400, 400); }
    // chords at most `chyba` off: no curvature exceeds 1 / r, and a chord c departs c^2 / 8 r
    std::vector<obluk_vrchol> vrcholy(double chyba) const {
        const double h = std::sqrt(8 * d_.r * chyba);
        std::vector<double> l = presne_;
        for (size_t i = 0; i + 1 < l_.size(); ++i) {
            const double n = std::clamp(std::ceil((l_[i + 1] - l_[i]) / h), 1.0, 1e6);
            for (double k = 0; k <= n; ++k) l.push_back(l_[i] + (l_[i + 1] - l_[i]) * k / n);
        }
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
        std::vector<obluk_vrchol> v;
        for (double c : l) {
            double smer;
            const obluk_plan_yx p = bod(c, &smer);
            v.push_back({d_.stanicenie_a + c, p.y, p.x});
        }
        return v;
    }
    static size_t vzorky(const void* trasa, double chyba, obluk_vrchol* von, size_t najviac) {
        if (!(chyba > 0)) return 0;
        const std::vector<obluk_vrchol> v = static_cast<const Prechodnice*>(trasa)->vrcholy(chyba);
        std::copy_n(v.begin(), std::min(v.size(), najviac), von);
        return v.size();
    }
    static int bod(const void* trasa, double s, obluk_yx* b, double* smernik) {
        if (std::isnan(s)) return 0;
        const auto* t = static_cast<const Prechodnice*>(trasa);
        double smer;
        *b = t->bod(s - t->d_.stanicenie_a, &smer);
        *smernik = gon(smer);
        return 1;
    }

    Zadanie d_;
    double s2_ = 0, fi1_ = 0, fi2_ = 0, dR1_ = 0, dR2_ = 0, Xs1_ = 0, Xs2_ = 0, T1_ = 0, T2_ = 0;
    double oblk_ = 0;
    obluk_plan_yx ZP_{}, KP_{}, S_{}, S2_{};
    std::vector<double> l_;
    std::vector<obluk_prvok> prvky_;
    obluk_krivka krivka_{};
    std::vector<obluk_riadok> riadky_;
    std::vector<double> presne_;
    std::vector<obluk_vrchol> vrcholy_;
    obluk_zoznam z_{};
};

// A chainage as the tables write it: "1+234.50".
std::string stanicenie_textom(double c) {
    char b[32];
    const double km = std::floor(c / 1000);
    std::snprintf(b, sizeof b, "%.0f+%06.2f", km, c - 1000 * km);
    return b;
}

std::string s3(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}
std::string s4(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", v);
    return b;
}

// A curve with unequal transitions, turning left and right, as the program hands it: the plan
// names every main point by its row once, by its mark, draws the tangents from ZP and KP to VB
// and the radius S-K, lists the transitions' elements with their values, and keeps everything
// on the sheet, the SVG's paths and glyphs too.
TEST(PlanPrechodnice, HlavneBodyAPrvkyKrivky) {
    if (!je_program("pdftotext")) GTEST_SKIP() << "poppler-utils";
    for (int Q : {+1, -1}) {
        SCOPED_TRACE(Q);
        const Prechodnice t(
            {{-450000, -1270000}, 37 * kGon, 150, 70 * kGon, Q, 50, 70, 40, 50, 10, 1234.5, 1});
        const obluk_krivka& c = t.krivka();
        // the construction agrees with itself: S from either transition, the arc's ends
        EXPECT_NEAR(c.stred.y, t.S_od_KP().y, 1e-9);
        EXPECT_NEAR(c.stred.x, t.S_od_KP().x, 1e-9);
        double b;
        const obluk_plan_yx PO = t.bod(t.l(2), &b);
        EXPECT_NEAR(std::hypot(PO.y - c.stred.y, PO.x - c.stred.x), c.r, 1e-9);
        EXPECT_NEAR(b, 37 * kGon + Q * c.fi1 * kGon, 1e-12);

        const obluk_plan_zoznam z =
            zoznam_planu(&t.zoznam(), OBLUK_PAPIER_A4, OBLUK_SURADNICE_ODHAD);
        const std::vector<std::string> mena = {"A", "ZP", "PO", "K", "OP", "KP", "B"};
        ASSERT_EQ(z.pocet_hlavnych, mena.size());
        for (size_t i = 0; i < mena.size(); ++i) EXPECT_EQ(z.hlavne[i].nazov, mena[i]);
        ASSERT_EQ(z.pocet_krivok, 1u);
        const obluk_plan_yx ZP = H(z, "ZP"), KP = H(z, "KP"), K = H(z, "K");
        EXPECT_EQ(z.krivky[0].zaciatok.y, ZP.y);
        EXPECT_EQ(z.krivky[0].koniec.x, KP.x);
        EXPECT_NEAR(z.krivky[0].K.y, K.y, 1e-9);
        EXPECT_NEAR(z.krivky[0].K.x, K.x, 1e-9);

        Priecinok d;
        ASSERT_TRUE(d.ok());
        const Mierka m = mierka(z);
        ASSERT_TRUE(m.S && m.VB);

        // the PDF's words: each name once in the frame, by its mark
        ASSERT_EQ(nakresli(d / "plan.pdf", OBLUK_PLAN_PDF, {z}).kresli, std::vector<int>{0});
        const auto strany = slova(d / "plan.pdf");
        ASSERT_EQ(strany.size(), listov(z));
        const std::vector<Slovo>& w = strany[0];
        std::vector<std::pair<std::string, obluk_plan_yx>> body;
        for (size_t i = 0; i < z.pocet_hlavnych; ++i) body.push_back({mena[i], z.hlavne[i].bod});
        body.push_back({"VB", c.vrchol});
        body.push_back({"S", c.stred});
        for (const auto& [meno, p] : body) {
            const size_t n =
                static_cast<size_t>(std::count_if(w.begin(), w.end(), [&](const Slovo& s) {
                    return s.text == meno && v_ramiku(m, s);
                }));
            EXPECT_EQ(n, 1u) << meno;
            EXPECT_NE(slovo_pri(w, meno, na_strane(m, p), 8), nullptr) << meno;
        }
        popisy_citatelne(w, z, m);
        texty_na_liste(w, m);

        // the tables
        std::string text;
        ASSERT_TRUE(
            testy::spusti_prikaz("pdftotext -layout -l 1 '" + d / "plan.pdf" + "' -", &text));
        const std::vector<std::string> riadky = {
            "Obluk s prechodnicami, trasa A - ZP - PO - obluk - OP - KP - B, body po "
            "10\\.000 m +(S-JTSK|miestna)",
            std::string("Smer obluka +") + (Q > 0 ? "vpravo" : "vlavo"),
            "Polomer r +150\\.000 m",
            "Uhol alfa +70\\.0000 gon",
            "Prechodnice L1, L2 +50\\.000 +70\\.000 m",
            "Parametre A1, A2 +" + s3(std::sqrt(150.0 * 50)) + " +" + s3(std::sqrt(150.0 * 70)) +
                " m",
            "Dotycnice T1, T2 +" + s3(c.T1) + " +" + s3(c.T2) + " m",
            "Odsuny dR1, dR2 +" + s3(c.dR1) + " +" + s3(c.dR2) + " m",
            "Stredy Xs1, Xs2 +" + s3(c.Xs1) + " +" + s3(c.Xs2) + " m",
            "Uhly fi1, fi2 +" + s4(50.0 / 300 * 200 / kPi) + " +" + s4(70.0 / 300 * 200 / kPi) +
                " gon",
            "Uhol obluka +" + s4(70 - 120.0 / 300 * 200 / kPi) + " gon",
            "Dlzka obluka +" + s3(150 * (70 * kGon - 120.0 / 300)) + " m",
            "Dlzka ZP-KP +" + s3(120 + 150 * (70 * kGon - 120.0 / 300)) + " m",
            "Dlzka trasy +" + s3(210 + 150 * (70 * kGon - 120.0 / 300)) + " m",
            "Stanicenie bodu A +1234\\.500 m",
        };
        for (const std::string& r : riadky) {
            EXPECT_TRUE(std::regex_search(text, std::regex(r))) << r << "\n" << text;
        }
        EXPECT_EQ(text.find("Dotycnica t"), std::string::npos);
        for (size_t i = 0; i < z.pocet_hlavnych; ++i) {
            const std::string r =
                "\\b" + mena[i] + " +" +
                std::regex_replace(stanicenie_textom(z.hlavne[i].stanicenie), std::regex("[+.]"),
                                   "\\$&") +
                " +" + std::regex_replace(s3(z.hlavne[i].bod.y), std::regex("[.]"), "\\.");
            EXPECT_TRUE(std::regex_search(text, std::regex(r))) << r << "\n" << text;
        }
        EXPECT_NEAR(z.hlavne[1].stanicenie, 1274.5, 1e-9);
        EXPECT_NEAR(z.hlavne[6].stanicenie, 1234.5 + 210 + 150 * (70 * kGon - 120.0 / 300), 1e-9);

        // the SVG: its paths and glyphs on the sheet, the tangents ZP-VB and VB-KP, the radius
        if (!je_program("rsvg-convert")) continue;
        ASSERT_EQ(nakresli(d / "plan.svg", OBLUK_PLAN_SVG, {z}).kresli, std::vector<int>{0});
        const std::string svg = testy::obsah_suboru(obluk::meno_listu(d / "plan.svg", 1));
        const std::regex glyf(
            "<use xlink:href=\"#glyph[^\"]*\" x=\"([-0-9.e]+)\" y=\"([-0-9.e]+)\"");
        size_t glyfov = 0;
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), glyf);
             it != std::sregex_iterator(); ++it, ++glyfov) {
            const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
            EXPECT_TRUE(x >= 0 && x <= m.sirka && y >= 0 && y <= m.vyska) << it->str();
        }
        EXPECT_GT(glyfov, 500u);
        // cairo writes every path in absolute M, L, C and Z: its numbers are x, y pairs; the
        // glyphs' outlines in their definitions are in the font's own units
        const size_t defs = svg.find("</defs>");
        const std::string obsah = svg.substr(defs == std::string::npos ? 0 : defs);
        const std::regex cesta(" d=\"([^\"]*)\"");
        size_t ciest = 0;
        for (auto it = std::sregex_iterator(obsah.begin(), obsah.end(), cesta);
             it != std::sregex_iterator(); ++it, ++ciest) {
            std::istringstream u(std::regex_replace((*it)[1].str(), std::regex("[MLCZ]"), " "));
            for (double x, y; u >> x >> y;) {
                EXPECT_TRUE(x >= 0 && x <= m.sirka && y >= 0 && y <= m.vyska) << x << " " << y;
            }
        }
        EXPECT_GT(ciest, 50u);
        const std::vector<std::vector<Bod>> ciary = cesty_svg(svg, "0.7");
        auto je_ciara = [&](obluk_plan_yx od, obluk_plan_yx po) {
            const Bod pa = na_strane(m, od), pb = na_strane(m, po);
            return std::any_of(ciary.begin(), ciary.end(), [&](const std::vector<Bod>& u) {
                return u.size() == 2 && vzdialenost(u[0], pa) < 0.01 &&
                       vzdialenost(u[1], pb) < 0.01;
            });
        };
        EXPECT_TRUE(je_ciara(ZP, c.vrchol)) << "the tangent ZP-VB";
        EXPECT_TRUE(je_ciara(KP, c.vrchol)) << "the tangent KP-VB";
        EXPECT_TRUE(je_ciara(c.stred, K)) << "the radius S-K";
    }
}

// --- the module -----------------------------------------------------------------------------

// The module as the program loads it: it exports its table and nothing else (its C++ runtime
// stays its own), of the program's version, and draws a PDF through it.
TEST(PlanModul, ExportujeLenTabulkuAKresli) {
    std::string nm;
    if (je_program("nm")) {
        ASSERT_TRUE(testy::spusti_prikaz("nm -D --defined-only '" OBLUK_PLAN_MODUL "'", &nm));
        std::set<std::string> mena;
        std::istringstream riadky(nm);
        for (std::string r; std::getline(riadky, r);) {
            const size_t m = r.find_last_of(' ');
            if (m != std::string::npos) mena.insert(r.substr(m + 1));
        }
        EXPECT_EQ(mena, (std::set<std::string>{OBLUK_TABULKA("plan")}));
    }
    void* h = dlopen(OBLUK_PLAN_MODUL, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    const auto* t = static_cast<const obluk_plan_rozhranie*>(dlsym(h, OBLUK_TABULKA("plan")));
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->verzia, OBLUK_PLAN_VERZIA);
    auto otvor = t->otvor;
    auto kresli = t->kresli;
    auto zatvor = t->zatvor;
    ASSERT_NE(otvor, nullptr);
    ASSERT_NE(kresli, nullptr);
    ASSERT_NE(zatvor, nullptr);
    Priecinok d;
    ASSERT_TRUE(d.ok());
    const Zoznam a = postav(kVlavo);
    const obluk_plan_zoznam z = a.c();
    const obluk_zoznam m = a.modul();
    char chyba[512] = "";
    EXPECT_EQ(
        otvor(OBLUK_PLAN_PDF, OBLUK_PAPIER_A4, OBLUK_SURADNICE_ODHAD, nullptr, chyba, sizeof chyba),
        nullptr);
    SuboroveListy listy(d / "plan.pdf");
    obluk_plan* p = otvor(OBLUK_PLAN_PDF, OBLUK_PAPIER_A4, OBLUK_SURADNICE_ODHAD, listy.vystup(),
                          chyba, sizeof chyba);
    ASSERT_NE(p, nullptr) << chyba;
    EXPECT_EQ(kresli(p, &m, chyba, sizeof chyba), 0) << chyba;
    EXPECT_EQ(kresli(p, nullptr, chyba, sizeof chyba), OBLUK_PLAN_BEZ_ZOZNAMU);
    EXPECT_EQ(zatvor(p, chyba, sizeof chyba), 0) << chyba;
    EXPECT_EQ(zatvor(nullptr, chyba, sizeof chyba), 0);
    // Left loaded, as the program leaves it: the module's own C++ runtime allocates its
    // emergency exception pool (71 KB) once, and unloading the module would strand it.
    if (je_program("pdfinfo")) {
        std::string info;
        ASSERT_TRUE(testy::spusti_prikaz("pdfinfo '" + d / "plan.pdf" + "'", &info));
        // the plan, any details, the table
        EXPECT_TRUE(
            std::regex_search(info, std::regex("\nPages: +" + std::to_string(listov(z)) + "\n")))
            << info;
    }
}

// --- the PNG writer ---------------------------------------------------------------------------

// A PNG as libpng reads it, untransformed: 8-bit RGB or RGBA rows, packed.
struct Png {
    png_uint_32 w = 0, h = 0;
    int typ = -1, hlbka = 0;
    std::vector<unsigned char> data;
    std::vector<png_bytep> riadky;
};

struct CitanyPng {
    const std::vector<unsigned char>* subor;
    size_t poz;
};

void citaj_png(png_structp png, png_bytep kam, size_t n) {
    auto* c = static_cast<CitanyPng*>(png_get_io_ptr(png));
    if (n > c->subor->size() - c->poz) png_error(png, "the file ends early");
    std::memcpy(kam, c->subor->data() + c->poz, n);
    c->poz += n;
}

// false when libpng refuses the file; every object here outlives the longjmp.
bool dekoduj_png(const std::vector<unsigned char>& subor, Png* o) {
    CitanyPng c{&subor, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &c, citaj_png);
    png_read_info(png, info);
    o->w = png_get_image_width(png, info);
    o->h = png_get_image_height(png, info);
    o->typ = png_get_color_type(png, info);
    o->hlbka = png_get_bit_depth(png, info);
    const size_t riadok = png_get_rowbytes(png, info);
    o->data.assign(riadok * o->h, 0);
    o->riadky.resize(o->h);
    for (png_uint_32 y = 0; y < o->h; ++y) o->riadky[y] = o->data.data() + riadok * y;
    png_read_image(png, o->riadky.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Where zapis_png writes: into memory, refusing every piece once `najviac` bytes are taken.
struct Pamat {
    std::vector<unsigned char> data;
    size_t najviac = SIZE_MAX;
    int po_odmietnuti = 0;  // pieces offered after a refusal
    bool odmietol = false;
};

cairo_status_t do_pamate(void* closure, const unsigned char* data, unsigned int dlzka) {
    auto* p = static_cast<Pamat*>(closure);
    if (p->odmietol) ++p->po_odmietnuti;
    if (p->odmietol || dlzka > p->najviac - p->data.size()) {
        p->odmietol = true;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    p->data.insert(p->data.end(), data, data + dlzka);
    return CAIRO_STATUS_SUCCESS;
}

// The surface's pixel (x, y) as straight 8-bit R, G, B, A: cairo keeps each colour multiplied
// by alpha / 255, so colour = round(255 c / a); transparent is 0, 0, 0, 0; RGB24 is opaque.
std::array<int, 4> priamy_pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* d = cairo_image_surface_get_data(s);
    std::uint32_t v;
    std::memcpy(&v, d + y * cairo_image_surface_get_stride(s) + 4 * x, 4);
    const int a = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24 ? 255 : v >> 24;
    if (a == 0) return {0, 0, 0, 0};
    std::array<int, 4> p{};
    for (int k = 0; k < 3; ++k) {
        const int c = static_cast<int>(v >> (16 - 8 * k) & 255);
        p[static_cast<size_t>(k)] = static_cast<int>(std::lround(255.0 * c / a));
    }
    p[3] = a;
    return p;
}

// The listing's plan sheet drawn at 150 dpi onto a surface of format f, on a white or on a
// transparent ground.
enum class Podklad { Biely, Priesvitny };
cairo_surface_t* plocha_listu(cairo_format_t f, Podklad podklad, const obluk_plan_zoznam& z,
                              size_t list) {
    const obluk::plan::List l = obluk::plan::listy(z)[list];
    cairo_surface_t* s =
        cairo_image_surface_create(f, obluk::plan::pixely(l.sirka), obluk::plan::pixely(l.vyska));
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, obluk::plan::kDpiPng / 72, obluk::plan::kDpiPng / 72);
    if (podklad == Podklad::Biely) {
        obluk::plan::nakresli(cr, z, list);
    } else {
        // the sheet at 60 % over a transparent surface, its top left quarter left out, and
        // antialiased discs and text of several alphas across the rest of it
        cairo_push_group(cr);
        obluk::plan::nakresli(cr, z, list);
        cairo_pop_group_to_source(cr);
        cairo_rectangle(cr, 0, l.vyska / 4, l.sirka, l.vyska);
        cairo_rectangle(cr, l.sirka / 2, 0, l.sirka / 2, l.vyska / 4);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, 0.6);
        cairo_reset_clip(cr);
        for (int i = 0; i < 12; ++i) {
            cairo_set_source_rgba(cr, (i % 3) / 2.0, (i % 4) / 3.0, 1 - i / 11.0, 0.1 + i * 0.075);
            cairo_arc(cr, 20 + i * 37.3, 30 + (i % 5) * 23.7, 9.5 + i * 2.3, 0, 7);
            cairo_fill(cr);
        }
        cairo_set_source_rgba(cr, 0.8, 0.1, 0.3, 0.45);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 17);
        cairo_move_to(cr, 30, 170);
        cairo_show_text(cr, "Plan 1:500 km 1+243.50");
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// What zapis_png writes, decoded by libpng, is the surface's picture pixel for pixel in straight
// alpha: RGB where it is opaque, RGBA with every partly covered pixel of antialiased and
// semi-transparent drawing divided back by its alpha.
TEST(PlanPng, PixelyPlochyBezNasobeniaAlfou) {
    const Zoznam a = postav(kVpravo);
    const obluk_plan_zoznam z = a.c();
    struct Pripad {
        const char* meno;
        cairo_format_t f;
        Podklad podklad;
        size_t list;
        int typ;  // the PNG's colour type
    };
    const std::vector<Pripad> pripady = {
        {"RGB24, the plan", CAIRO_FORMAT_RGB24, Podklad::Biely, 0, PNG_COLOR_TYPE_RGB},
        {"RGB24, the table", CAIRO_FORMAT_RGB24, Podklad::Biely, listov(z) - 1, PNG_COLOR_TYPE_RGB},
        {"ARGB32, opaque", CAIRO_FORMAT_ARGB32, Podklad::Biely, 0, PNG_COLOR_TYPE_RGB},
        {"ARGB32, transparent", CAIRO_FORMAT_ARGB32, Podklad::Priesvitny, 0,
         PNG_COLOR_TYPE_RGB_ALPHA},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.meno);
        cairo_surface_t* s = plocha_listu(p.f, p.podklad, z, p.list);
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        Pamat m;
        ASSERT_EQ(obluk::plan::zapis_png(s, do_pamate, &m), CAIRO_STATUS_SUCCESS);
        Png o;
        ASSERT_TRUE(dekoduj_png(m.data, &o));
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        ASSERT_EQ(o.w, static_cast<png_uint_32>(w));
        ASSERT_EQ(o.h, static_cast<png_uint_32>(h));
        ASSERT_EQ(o.hlbka, 8);
        ASSERT_EQ(o.typ, p.typ);
        const int kanalov = o.typ == PNG_COLOR_TYPE_RGB ? 3 : 4;
        std::set<int> alfy, sive;  // what the picture holds: partial alphas, antialiased grey
        long zle = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::array<int, 4> c = priamy_pixel(s, x, y);
                const unsigned char* d = o.riadky[static_cast<size_t>(y)] + kanalov * x;
                const int alfa = kanalov == 4 ? d[3] : 255;
                const bool rovnaky = d[0] == c[0] && d[1] == c[1] && d[2] == c[2] && alfa == c[3];
                if (!rovnaky && zle++ < 5) {
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << int{d[0]} << " "
                                  << int{d[1]} << " " << int{d[2]} << " " << alfa << " instead of "
                                  << c[0] << " " << c[1] << " " << c[2] << " " << c[3];
                }
                if (c[3] > 0 && c[3] < 255) alfy.insert(c[3]);
                if (c[0] == c[1] && c[1] == c[2] && c[0] > 0 && c[0] < 255) sive.insert(c[0]);
            }
        }
        EXPECT_EQ(zle, 0);
        EXPECT_GT(sive.size(), 50u);  // antialiased lines and text
        if (p.typ == PNG_COLOR_TYPE_RGB_ALPHA) {
            EXPECT_GT(alfy.size(), 100u);
        }
        cairo_surface_destroy(s);
    }
}

// The sheets of a PNG plan as the module writes them through the program's files are the
// listing's sheets drawn here on cairo's opaque surface.
TEST(PlanPng, ListyModuluSuObrazomPlochy) {
    const Zoznam a = postav(kVlavo);
    const obluk_plan_zoznam z = a.c();
    Priecinok d;
    ASSERT_TRUE(d.ok());
    const Vysledok v = nakresli(d / "plan.png", OBLUK_PLAN_PNG, {z});
    ASSERT_EQ(v.kresli, std::vector<int>{0});
    ASSERT_EQ(v.zatvor, 0);
    for (size_t i = 0; i < listov(z); ++i) {
        SCOPED_TRACE(i);
        const std::string subor =
            d / (i == 0 ? std::string("plan.png") : "plan-" + std::to_string(i + 1) + ".png");
        const std::string obsah = testy::obsah_suboru(subor);
        Png o;
        ASSERT_TRUE(dekoduj_png(std::vector<unsigned char>(obsah.begin(), obsah.end()), &o));
        ASSERT_EQ(o.typ, PNG_COLOR_TYPE_RGB);
        cairo_surface_t* s = plocha_listu(CAIRO_FORMAT_RGB24, Podklad::Biely, z, i);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        ASSERT_EQ(o.w, static_cast<png_uint_32>(w));
        ASSERT_EQ(o.h, static_cast<png_uint_32>(h));
        long zle = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::array<int, 4> c = priamy_pixel(s, x, y);
                const unsigned char* p = o.riadky[static_cast<size_t>(y)] + 3 * x;
                if (p[0] != c[0] || p[1] != c[1] || p[2] != c[2]) ++zle;
            }
        }
        EXPECT_EQ(zle, 0);
        cairo_surface_destroy(s);
    }
}

// A refused piece ends the write with cairo's write error and nothing more is offered, from the
// signature on; a surface that cannot be a PNG sheet is refused before anything is written.
TEST(PlanPng, ZlyhanieZapisuAZlaPlocha) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 200);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, 0.5);
    cairo_arc(cr, 150, 100, 80, 0, 7);
    cairo_fill(cr);
    cairo_destroy(cr);
    Pamat cely;
    ASSERT_EQ(obluk::plan::zapis_png(s, do_pamate, &cely), CAIRO_STATUS_SUCCESS);
    for (size_t najviac : {size_t{0}, size_t{7}, size_t{40}, cely.data.size() - 1}) {
        SCOPED_TRACE(najviac);
        Pamat m;
        m.najviac = najviac;
        EXPECT_EQ(obluk::plan::zapis_png(s, do_pamate, &m), CAIRO_STATUS_WRITE_ERROR);
        EXPECT_TRUE(m.odmietol);
        EXPECT_EQ(m.po_odmietnuti, 0);
        EXPECT_LE(m.data.size(), najviac);
    }
    cairo_surface_destroy(s);

    struct Zla {
        const char* meno;
        cairo_surface_t* s;
        cairo_status_t stav;
    };
    const Zla zle[] = {
        {"A8", cairo_image_surface_create(CAIRO_FORMAT_A8, 10, 10), CAIRO_STATUS_INVALID_FORMAT},
        {"RGB16_565", cairo_image_surface_create(CAIRO_FORMAT_RGB16_565, 10, 10),
         CAIRO_STATUS_INVALID_FORMAT},
        {"not an image", cairo_recording_surface_create(CAIRO_CONTENT_COLOR, nullptr),
         CAIRO_STATUS_INVALID_FORMAT},
        {"failed", cairo_image_surface_create(CAIRO_FORMAT_RGB24, -1, 10),
         CAIRO_STATUS_INVALID_SIZE},
    };
    for (const Zla& z : zle) {
        SCOPED_TRACE(z.meno);
        Pamat m;
        EXPECT_EQ(obluk::plan::zapis_png(z.s, do_pamate, &m), z.stav);
        EXPECT_TRUE(m.data.empty());
        cairo_surface_destroy(z.s);
    }
}

}  // namespace
