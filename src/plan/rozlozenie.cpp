// The layout of a plan's page: the rules are stated in rozlozenie.h.
#include "plan/rozlozenie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "geometry/sjtsk.h"

namespace obluk::plan {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A bounding box of plane coordinates (m).
struct Rozsah {
    double ymin = INFINITY, ymax = -INFINITY, xmin = INFINITY, xmax = -INFINITY;

    bool prazdny() const { return !(ymin <= ymax); }
    void pridaj(double y, double x) {
        if (!konecny(y, x)) return;
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
    }
    double sirka() const { return ymax - ymin; }
    double vyska() const { return xmax - xmin; }
};

// The least N of the series 1, 2, 2.5, 5 times 10^k (k = 0 ... 9) not below nmin; INFINITY for
// an nmin beyond kNajvacsieN or no number (written as "not at most" for that).
double najblizsie_n(double nmin) {
    if (!(nmin <= kNajvacsieN)) return INFINITY;
    double rad = 1;
    for (int k = 0; k <= 9; ++k, rad *= 10) {
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            if (m * rad >= nmin) return m * rad;
        }
    }
    return kNajvacsieN;
}

}  // namespace

Bod jednotkovy(double x, double y) {
    const double m = std::max(std::fabs(x), std::fabs(y));
    if (!(m > 0) || !std::isfinite(m)) return {0, 0};
    x /= m;
    y /= m;
    const double d = std::hypot(x, y);
    return {x / d, y / d};
}

Bod otoc(Bod u, double stupne) {
    const double a = stupne * kPi / 180;
    return {u.x * std::cos(a) - u.y * std::sin(a), u.x * std::sin(a) + u.y * std::cos(a)};
}

List list(int papier, bool nalezato, double pod_ramom) {
    // ISO 216 in pt: 1 mm is 72 / 25.4 pt.
    const double kratka = (papier == OBLUK_PAPIER_A3 ? 297 : 210) * 72 / 25.4;
    const double dlha = (papier == OBLUK_PAPIER_A3 ? 420 : 297) * 72 / 25.4;
    List l;
    l.nalezato = nalezato;
    l.sirka = nalezato ? dlha : kratka;
    l.vyska = nalezato ? kratka : dlha;
    l.ram_x = kRamX;
    l.ram_y = kRamY;
    l.ram_sirka = l.sirka - 2 * kRamX;
    l.ram_vyska = l.vyska - kRamY - pod_ramom;
    return l;
}

List list_vedla(int papier) {
    List l = list(papier, true, kPodPasom);
    l.vedla = true;
    l.ram_sirka -= kSirkaPasu;
    return l;
}

double pod_ramom(const obluk_plan_zoznam& z) {
    return pocet_krivok(z) > 0 && krivka(z, 0).k.prechodnice ? kPodRamom + kNavysePrechodnic
                                                             : kPodRamom;
}

Bod Zobrazenie::na_strane(double Y, double X) const {
    const double x = list.ram_x + list.ram_sirka / 2 - (Y - Yc) * s;
    const double y = list.ram_y + list.ram_vyska / 2 + (X - Xc) * s;
    return {std::clamp(x, -kNajdalej, kNajdalej), std::clamp(y, -kNajdalej, kNajdalej)};
}

std::string zobrazenie(const obluk_plan_zoznam& z, Zobrazenie* v, double vyska_pasu) {
    Rozsah trasa;
    for (size_t i = 0; i < pocet_hlavnych(z); ++i)
        trasa.pridaj(hlavny(z, i).bod.y, hlavny(z, i).bod.x);
    if (z.riadky != nullptr) {
        for (size_t i = 0; i < z.pocet_riadkov; ++i) trasa.pridaj(z.riadky[i].y, z.riadky[i].x);
    }
    if (trasa.prazdny()) return "ziadny bod trasy nema konecne suradnice";

    const double D = std::max(trasa.sirka(), trasa.vyska());
    auto blizko = [&](const obluk_plan_yx& p) {
        return konecny(p) && p.y >= trasa.ymin - D && p.y <= trasa.ymax + D &&
               p.x >= trasa.xmin - D && p.x <= trasa.xmax + D;
    };
    Rozsah vsetko = trasa;
    v->S.assign(pocet_krivok(z), false);
    v->VB.assign(pocet_krivok(z), false);
    for (size_t i = 0; i < pocet_krivok(z); ++i) {
        const obluk_krivka& k = krivka(z, i).k;
        v->S[i] = blizko(k.stred);
        v->VB[i] = blizko(k.vrchol);
        if (v->S[i]) vsetko.pridaj(k.stred.y, k.stred.x);
        if (v->VB[i]) vsetko.pridaj(k.vrchol.y, k.vrchol.x);
    }
    v->stanovisko = z.ma_stanovisko && blizko(z.stanovisko);
    v->orientacia = z.ma_stanovisko && blizko(z.orientacia);
    if (v->stanovisko) vsetko.pridaj(z.stanovisko.y, z.stanovisko.x);
    if (v->orientacia) vsetko.pridaj(z.orientacia.y, z.orientacia.x);

    // The scale of each orientation, of the series, at which the box fits its frame.
    auto mierka = [&](const List& l) {
        const double nmin = std::max(vsetko.sirka() / (l.ram_sirka - 2 * kOkraj),
                                     vsetko.vyska() / (l.ram_vyska - 2 * kOkraj)) *
                            kPtNaMeter;
        return najblizsie_n(nmin);
    };
    const double pod = pod_ramom(z);
    double N = INFINITY;
    bool prvy = true;
    for (const List& l :
         {list(z.papier, false, pod), list(z.papier, true, pod), list_vedla(z.papier)}) {
        if (l.vedla && !(vyska_pasu <= l.ram_vyska)) continue;
        const double n = mierka(l);
        if (prvy || n < N) {
            N = n;
            v->list = l;
            prvy = false;
        }
    }
    if (!(N <= kNajvacsieN)) {
        return "trasa je prilis rozsiahla na plan (mierka by bola mensia ako 1:1000000000)";
    }
    v->N = N;
    v->s = kPtNaMeter / N;
    // Halves first: the sum of two huge coordinates could overflow.
    v->Yc = vsetko.ymin / 2 + vsetko.ymax / 2;
    v->Xc = vsetko.xmin / 2 + vsetko.xmax / 2;
    return "";
}

bool je_sjtsk(const obluk_plan_zoznam& z) {
    if (z.suradnice == OBLUK_SURADNICE_SJTSK) return true;
    if (z.suradnice == OBLUK_SURADNICE_MIESTNE) return false;
    bool nejaky = false;
    auto v_sjtsk = [&](double y, double x) {
        if (!konecny(y, x)) return true;
        nejaky = true;
        return v_rozsahu_sjtsk(y, x);
    };
    for (size_t i = 0; i < pocet_hlavnych(z); ++i) {
        if (!v_sjtsk(hlavny(z, i).bod.y, hlavny(z, i).bod.x)) return false;
    }
    for (size_t i = 0; z.riadky != nullptr && i < z.pocet_riadkov; ++i) {
        if (!v_sjtsk(z.riadky[i].y, z.riadky[i].x)) return false;
    }
    return nejaky;
}

Bod smer_na_strane(const obluk_plan_yx& a, const obluk_plan_yx& b) {
    // East is -Y, south is +X: the page's x and y.
    return jednotkovy(-(b.y - a.y), b.x - a.x);
}

Mriezka mriezka(const Zobrazenie& v) {
    Mriezka m;
    if (!(v.N > 0) || !std::isfinite(v.N)) return m;
    const double najviac = v.N * 0.05;  // 50 mm of paper on the ground (m)
    double rad = std::pow(10.0, std::floor(std::log10(najviac)));
    m.krok = rad;
    for (double k : {2.0, 5.0, 10.0}) {
        if (k * rad <= najviac * (1 + 1e-12)) m.krok = k * rad;
    }
    // The ground the frame shows (m): page x grows with -Y, page y with +X.
    const List& l = v.list;
    const double pol_y = l.ram_sirka / 2 / v.s, pol_x = l.ram_vyska / 2 / v.s;
    // At most a few dozen lines; a step lost in huge coordinates' rounding draws none.
    const double prvy_y = std::ceil((v.Yc - pol_y) / m.krok);
    const double posledny_y = std::floor((v.Yc + pol_y) / m.krok);
    const double prvy_x = std::ceil((v.Xc - pol_x) / m.krok);
    const double posledny_x = std::floor((v.Xc + pol_x) / m.krok);
    if (!(posledny_y - prvy_y < 100) || !(posledny_x - prvy_x < 100)) return m;
    for (double k = posledny_y; k >= prvy_y; --k) {
        const double Y = k * m.krok;
        m.y.push_back({Y, v.na_strane(Y, v.Xc).x});
    }
    for (double k = prvy_x; k <= posledny_x; ++k) {
        const double X = k * m.krok;
        m.x.push_back({X, v.na_strane(v.Yc, X).y});
    }
    return m;
}

std::vector<double> stanicenie_hlavnych(const obluk_plan_zoznam& z) {
    std::vector<double> c;
    const Os os(z);
    std::vector<obluk_vrchol> v;
    for (size_t i = 0; i < pocet_hlavnych(z); ++i) {
        const obluk_plan_yx& b = hlavny(z, i).bod;
        double s = hlavny(z, i).stanicenie;
        if (!std::isfinite(s) && os.platna() && konecny(b)) {
            // the nearest of the polyline's chords, then along the tangent there until the
            // point lies square across the route
            if (v.empty()) v = os.vzorky(OBLUK_CHYBA_TETIVY);
            double najblizsie = INFINITY;
            for (size_t j = 0; j + 1 < v.size(); ++j) {
                const double dy = v[j + 1].y - v[j].y, dx = v[j + 1].x - v[j].x;
                const double d2 = dy * dy + dx * dx;
                const double t =
                    d2 > 0 ? std::clamp(((b.y - v[j].y) * dy + (b.x - v[j].x) * dx) / d2, 0.0, 1.0)
                           : 0;
                const double d = std::hypot(b.y - v[j].y - t * dy, b.x - v[j].x - t * dx);
                if (d < najblizsie) {
                    najblizsie = d;
                    s = v[j].stanicenie + t * (v[j + 1].stanicenie - v[j].stanicenie);
                }
            }
            for (int k = 0; k < 8 && std::isfinite(s); ++k) {
                obluk_plan_yx p, u;
                const double l = std::clamp(s - z.stanicenie_a, 0.0, os.dlzka());
                if (!os.bod(l, &p, &u)) break;
                s = z.stanicenie_a +
                    std::clamp(l + (b.y - p.y) * u.y + (b.x - p.x) * u.x, 0.0, os.dlzka());
            }
        }
        c.push_back(std::isfinite(s) ? s : NAN);
    }
    return c;
}

Os::Os(const obluk_plan_zoznam& z) {
    const obluk_zoznam* r = z.zdroj;
    if (r == nullptr || r->bod == nullptr || r->vzorky == nullptr) return;
    if (!(r->dlzka > 0) || !std::isfinite(r->dlzka) || !std::isfinite(r->stanicenie_a)) return;
    zdroj_ = r;
    sa_ = r->stanicenie_a;
    L_ = r->dlzka;
}

bool Os::bod(double l, obluk_plan_yx* p, obluk_plan_yx* smer) const {
    if (!platna() || !(l >= 0 && l <= L_)) return false;
    obluk_yx b;
    double smernik = 0;
    if (zdroj_->bod(zdroj_->trasa, sa_ + l, &b, &smernik) == 0) return false;
    if (!konecny(b) || !std::isfinite(smernik)) return false;
    // A bearing grows from +X towards +Y: its direction is (sin, cos) in (Y, X).
    const double u = smernik * kPi / 200;
    *p = b;
    *smer = {std::sin(u), std::cos(u)};
    return true;
}

std::vector<obluk_vrchol> Os::vzorky(double chyba) const {
    std::vector<obluk_vrchol> v;
    if (!platna() || !(chyba > 0) || !std::isfinite(chyba)) return v;
    // A bound finer than anything can use could ask for more vertices than memory holds: it
    // is coarsened until the route takes at most this many.
    constexpr size_t kNajviac = size_t{1} << 20;
    size_t n = zdroj_->vzorky(zdroj_->trasa, chyba, nullptr, 0);
    for (int i = 0; i < 64 && n > kNajviac; ++i) {
        chyba *= 4;
        n = zdroj_->vzorky(zdroj_->trasa, chyba, nullptr, 0);
    }
    if (n == 0 || n > kNajviac) return v;
    v.resize(n);
    v.resize(std::min(n, zdroj_->vzorky(zdroj_->trasa, chyba, v.data(), n)));
    return v;
}

std::vector<std::vector<obluk_plan_yx>> Os::odsadena(double o, double chyba) const {
    std::vector<std::vector<obluk_plan_yx>> ciary;
    if (!platna() || !std::isfinite(o) || !(chyba > 0)) return ciary;
    // The elements' pieces of chainage, with their curvature at both ends; the whole route as
    // one straight piece when the listing gives no elements.
    struct Kus {
        double od, po, k1, k2;
    };
    std::vector<Kus> kusy;
    for (size_t i = 0; zdroj_->prvky != nullptr && i < zdroj_->pocet_prvkov; ++i) {
        const obluk_prvok& e = zdroj_->prvky[i];
        kusy.push_back({e.stanicenie, e.stanicenie + e.dlzka, e.krivost_zaciatku, e.krivost_konca});
    }
    if (kusy.empty()) kusy.push_back({sa_, sa_ + L_, 0, 0});
    // A chord of the axis departs from its offset as many times more as the offset's radius
    // is larger than the axis's.
    double k = 0;
    for (const Kus& u : kusy) k = std::max({k, std::fabs(u.k1), std::fabs(u.k2)});
    const std::vector<obluk_vrchol> v = vzorky(chyba / (1 + std::fabs(o) * k));
    for (const Kus& u : kusy) {
        // The offset's radius 1 / k - o (curvature + right): none where it reaches the centre.
        if (!(1 - u.k1 * o > 0) || !(1 - u.k2 * o > 0) || !(u.po > u.od)) continue;
        const double tol = 1e-9 * std::max({1.0, std::fabs(u.od), std::fabs(u.po)});
        std::vector<obluk_plan_yx> c;
        for (const obluk_vrchol& w : v) {
            if (w.stanicenie < u.od - tol || w.stanicenie > u.po + tol) continue;
            const double l = std::clamp(w.stanicenie - sa_, 0.0, L_);
            obluk_plan_yx p, s;
            // The right of a direction (dy, dx) on the ground is (dx, -dy).
            if (bod(l, &p, &s)) c.push_back({p.y + o * s.x, p.x - o * s.y});
        }
        if (c.size() >= 2) ciary.push_back(std::move(c));
    }
    return ciary;
}

Stanicenie stanicenie(const obluk_plan_zoznam& z, const Zobrazenie& v) {
    Stanicenie st;
    const Os os(z);
    if (!os.platna() || !(v.s > 0) || !std::isfinite(z.stanicenie_a)) return st;
    const double L = os.dlzka();
    const double mm = kPtNaMeter / 1000;  // pt per mm of paper
    for (double rad = 100; rad <= 1e9 && st.hlavny == 0; rad *= 10) {
        for (double k : {1.0, 2.0, 5.0}) {
            if (k * rad * v.s >= 10 * mm) {
                st.hlavny = k * rad;
                break;
            }
        }
    }
    if (st.hlavny == 0) return st;
    for (double k : {10.0, 20.0, 50.0}) {
        if (k * v.s >= 2 * mm && k < st.hlavny) {
            st.vedlajsi = k;
            break;
        }
    }
    const double krok = st.vedlajsi > 0 ? st.vedlajsi : st.hlavny;
    // Not more ticks than the route could show apart.
    if (!(L / krok < 20000)) return st;
    const double sa = z.stanicenie_a;
    for (double k = std::ceil(sa / krok); k * krok <= sa + L; ++k) {
        const double c = k * krok;
        obluk_plan_yx p, u;
        if (!os.bod(c - sa, &p, &u)) continue;
        // On the page the direction is (-u.y, u.x); its right, turned clockwise on a page whose
        // y grows downwards, is (-u.x, -u.y).
        const bool hlavna = std::fabs(std::remainder(c, st.hlavny)) < 1e-6 * st.hlavny;
        st.znacky.push_back({c, p, v.na_strane(p), jednotkovy(-u.x, -u.y), hlavna});
    }
    return st;
}

std::vector<size_t> strany_tabulky(size_t riadkov, const List& l) {
    const double miesto = l.vyska - kPoslednyRiadok - kPrvyRiadok;
    const size_t na_stranu =
        miesto > 0 ? static_cast<size_t>(std::floor(miesto / kRiadokTabulky)) + 1 : 1;
    std::vector<size_t> strany;
    for (size_t zvysok = riadkov; zvysok > 0;) {
        const size_t n = std::min(zvysok, na_stranu);
        strany.push_back(n);
        zvysok -= n;
    }
    return strany;
}

std::string popis_suradnice(double hodnota, double krok) {
    int desatiny = 0;
    while (desatiny < 3 && std::fabs(krok * std::pow(10.0, desatiny) -
                                     std::round(krok * std::pow(10.0, desatiny))) > 1e-9) {
        ++desatiny;
    }
    char b[48];
    std::snprintf(b, sizeof b, "%.*f", desatiny, hodnota == 0 ? 0.0 : hodnota);
    return b;
}

bool Bunky::rozsah(const Obdlznik& o, int64_t* x1, int64_t* y1, int64_t* x2, int64_t* y2) const {
    const double a = std::floor(o.x1 / strana_), b = std::floor(o.y1 / strana_);
    const double c = std::floor(o.x2 / strana_), d = std::floor(o.y2 / strana_);
    if (!(c - a < kNajviacBuniek) || !(d - b < kNajviacBuniek) || !(std::fabs(a) < 1e15) ||
        !(std::fabs(b) < 1e15)) {
        return false;
    }
    *x1 = static_cast<int64_t>(a);
    *y1 = static_cast<int64_t>(b);
    *x2 = static_cast<int64_t>(c);
    *y2 = static_cast<int64_t>(d);
    return true;
}

void Bunky::pridaj(const Obdlznik& o, size_t i) {
    int64_t x1, y1, x2, y2;
    if (!rozsah(o, &x1, &y1, &x2, &y2) || (x2 - x1 + 1) * (y2 - y1 + 1) > kNajviacBuniek) {
        velke_.push_back(i);
        return;
    }
    for (int64_t cx = x1; cx <= x2; ++cx) {
        for (int64_t cy = y1; cy <= y2; ++cy) bunky_[kluc(cx, cy)].push_back(i);
    }
}

std::vector<double> najblizsie(const std::vector<obluk_plan_yx>& body) {
    const size_t n = body.size();
    std::vector<double> d(n, INFINITY);
    auto vzdialenost = [&](size_t i, size_t j) {
        return std::hypot(body[i].y - body[j].y, body[i].x - body[j].x);
    };
    // Each point's distance to its neighbours in the list bounds its nearest.
    for (size_t i = 0; i + 1 < n; ++i) {
        const double u = vzdialenost(i, i + 1);
        d[i] = std::min(d[i], u);
        d[i + 1] = std::min(d[i + 1], u);
    }
    std::vector<double> postupne;
    for (double u : d) {
        if (u > 0 && std::isfinite(u)) postupne.push_back(u);
    }
    if (postupne.empty()) return d;  // the points coincide, or lie too far apart to tell
    std::nth_element(postupne.begin(), postupne.begin() + postupne.size() / 2, postupne.end());
    const double h = postupne[postupne.size() / 2];
    // A point whose bound is this many cells or more is compared with every point: a few
    // strays cost less so than rings of empty cells.
    constexpr double kNajviacKruhov = 64;
    // The cells by index (Y to the cell's column, X to its row); a point beyond the grid's
    // reach keeps the bound of its neighbours.
    std::unordered_map<uint64_t, std::vector<size_t>> bunky;
    auto bunka = [&](size_t i, int64_t* cy, int64_t* cx) {
        const double a = std::floor(body[i].y / h), b = std::floor(body[i].x / h);
        if (!(std::fabs(a) < 1e15) || !(std::fabs(b) < 1e15)) return false;
        *cy = static_cast<int64_t>(a);
        *cx = static_cast<int64_t>(b);
        return true;
    };
    auto kluc = [](int64_t cy, int64_t cx) {
        return (static_cast<uint64_t>(cy) << 32) ^ static_cast<uint64_t>(cx & 0xffffffff);
    };
    std::vector<bool> v_mriezke(n, false);
    std::vector<size_t> mimo;  // every search looks at these too
    for (size_t i = 0; i < n; ++i) {
        int64_t cy, cx;
        if (bunka(i, &cy, &cx)) {
            bunky[kluc(cy, cx)].push_back(i);
            v_mriezke[i] = true;
        } else {
            mimo.push_back(i);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        int64_t cy = 0, cx = 0;
        if (!(d[i] > 0)) continue;
        if (!v_mriezke[i] || !(d[i] < kNajviacKruhov * h)) {
            for (size_t j = 0; j < n; ++j) {
                if (j != i) d[i] = std::min(d[i], vzdialenost(i, j));
            }
            continue;
        }
        bunka(i, &cy, &cx);
        for (size_t j : mimo) d[i] = std::min(d[i], vzdialenost(i, j));
        // Rings of cells round the point's: a point beyond ring r lies at least r h away, so
        // the search ends once the nearest found is that near, or the bound is reached.
        for (int64_t r = 0;; ++r) {
            for (int64_t a = -r; a <= r; ++a) {
                for (int64_t b = -r; b <= r; ++b) {
                    if (std::max(std::abs(a), std::abs(b)) != r) continue;
                    const auto c = bunky.find(kluc(cy + a, cx + b));
                    if (c == bunky.end()) continue;
                    for (size_t j : c->second) {
                        if (j != i) d[i] = std::min(d[i], vzdialenost(i, j));
                    }
                }
            }
            if (d[i] <= static_cast<double>(r) * h) break;
        }
    }
    return d;
}

void Popisy::znacka(Bod p, double polomer) {
    obsad_box({p.x - polomer, p.y - polomer, p.x + polomer, p.y + polomer});
    bunky_znaciek_.pridaj({p.x, p.y, p.x, p.y}, znacky_.size());
    znacky_.push_back(p);
}

bool Popisy::popis(const std::string& s, Pismo pismo, Bod p, double polomer, Bod n, Bod d,
                   bool povinny, Umiestnenie* kam, bool s_odkazom) {
    if (n.x == 0 && n.y == 0) n = {0, -1};
    if (d.x == 0 && d.y == 0) d = {-n.y, n.x};
    double nad = 0, pod = 0;
    m_.vyska(pismo.velkost, pismo.tucne, &nad, &pod);
    const double hw = m_.sirka(s, pismo.velkost, pismo.tucne) / 2;
    const double hh = (nad + pod) / 2;
    const double g = polomer + kMedzera;
    const Bod smery[] = {n,
                         otoc(n, 45),
                         otoc(n, -45),
                         d,
                         {-d.x, -d.y},
                         otoc({-n.x, -n.y}, 45),
                         otoc({-n.x, -n.y}, -45),
                         {-n.x, -n.y}};
    auto miesto = [&](const Bod& u, double navyse) {
        // Just far enough along u that the whole box lies beyond the line through p across
        // u, g away from it: off the normal, the box clears the route itself and the marks
        // of the points crowding along it.
        const double l = g + hw * std::fabs(u.x) + hh * std::fabs(u.y) + navyse;
        const Bod c{p.x + l * u.x, p.y + l * u.y};
        return Obdlznik{c.x - hw, c.y - hh, c.x + hw, c.y + hh, true};
    };
    auto volne = [&](const Obdlznik& o, bool bez_blizkosti) {
        if (!vnutri(o, ram_)) return false;
        const Obdlznik siroky{o.x1 - kOdstup, o.y1 - kOdstup, o.x2 + kOdstup, o.y2 + kOdstup};
        // No other mark nearer to the label's centre than its own point: the label must not
        // seem to belong to a neighbour.
        const Bod c{(o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2};
        const double vlastna = std::hypot(c.x - p.x, c.y - p.y);
        return bunky_obsadenych_.kazdy(siroky,
                                       [&](size_t i) {
                                           const Obdlznik& b = obsadene_[i];
                                           return !prekryva(b.popis ? siroky : o, b);
                                       }) &&
               (bez_blizkosti ||
                bunky_znaciek_.kazdy(
                    {c.x - vlastna, c.y - vlastna, c.x + vlastna, c.y + vlastna}, [&](size_t i) {
                        return !(std::hypot(c.x - znacky_[i].x, c.y - znacky_[i].y) < vlastna);
                    }));
    };
    // Near the point first (a required label 6, 12 and 18 pt farther out too), then a required
    // one farther with a leader line, where it need not be the nearest to its point.
    static const double kBlizko[] = {0, 6, 12, 18};
    static const double kOdkazom[] = {14, 24, 36};
    Obdlznik zvoleny = miesto(smery[0], 0);
    bool najdene = false, odkaz = false;
    for (int kolo = 0; kolo < (povinny ? 4 : 1) && !najdene; ++kolo) {
        for (const Bod& u : smery) {
            const Obdlznik o = miesto(u, kBlizko[kolo]);
            if (volne(o, false)) {
                zvoleny = o;
                najdene = true;
                break;
            }
        }
    }
    for (int kolo = 0; (povinny || s_odkazom) && kolo < 3 && !najdene; ++kolo) {
        for (const Bod& u : smery) {
            const Obdlznik o = miesto(u, kOdkazom[kolo]);
            if (volne(o, true)) {
                zvoleny = o;
                najdene = odkaz = true;
                break;
            }
        }
    }
    if (!najdene && !povinny) return false;
    kam->odkaz = odkaz;
    if (odkaz) {
        // from the mark's edge to the box's nearest point
        const Bod c{std::clamp(p.x, zvoleny.x1, zvoleny.x2),
                    std::clamp(p.y, zvoleny.y1, zvoleny.y2)};
        const Bod u = jednotkovy(c.x - p.x, c.y - p.y);
        kam->od = {p.x + u.x * (polomer + 0.5), p.y + u.y * (polomer + 0.5)};
        kam->k = c;
    }
    obsad_box(zvoleny);
    kam->box = zvoleny;
    kam->zaciatok = {zvoleny.x1, zvoleny.y1 + nad};
    return true;
}

}  // namespace obluk::plan
