// A route tangent - arc - tangent by exact geometry, as the program hands a route to a module:
// its elements, its polyline, and the two callbacks (the polyline at any chord bound, the point
// and bearing at any chainage), all worked out here from the construction alone, for the plan's
// tests to give their hand-made listings a route.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "rozhranie/obluk_modul.h"
#include "spolocne.h"

namespace testy {

// The construction: A, the bearing of A-TK (rad, from +X towards +Y), the straight piece A-TK,
// the arc of radius r turning by `uhol` (rad) to the right (Q +1) or the left (Q -1), the
// straight piece KT-B, and the chainage of A.
struct TrasaPlanu {
    obluk_yx A{0, 0};
    double smernik = 0;
    double pred = 0, r = 1, uhol = 0;
    int Q = 1;
    double za = 0;
    double stanicenie_a = 0;

    double oblukova() const { return r * uhol; }
    double dlzka() const { return pred + oblukova() + za; }
    double smernik_konca() const { return smernik + Q * uhol; }
    static obluk_yx rajon(obluk_yx p, double smernik, double d) {
        return {p.y + d * std::sin(smernik), p.x + d * std::cos(smernik)};
    }
    obluk_yx TK() const { return rajon(A, smernik, pred); }
    obluk_yx S() const { return rajon(TK(), smernik + Q * kPi / 2, r); }
    obluk_yx KT() const { return rajon(S(), smernik_konca() - Q * kPi / 2, r); }
    obluk_yx B() const { return rajon(KT(), smernik_konca(), za); }
    obluk_yx VB() const { return rajon(TK(), smernik, r * std::tan(uhol / 2)); }

    // The point at l m from A and the bearing there (rad); the straight pieces go on beyond
    // A and B.
    obluk_yx bod(double l, double* smer) const {
        if (l <= pred) {
            *smer = smernik;
            return rajon(A, smernik, l);
        }
        if (l <= pred + oblukova()) {
            *smer = smernik + Q * (l - pred) / r;
            return rajon(S(), *smer - Q * kPi / 2, r);
        }
        *smer = smernik_konca();
        return rajon(KT(), *smer, l - pred - oblukova());
    }

    // The distances from A of a polyline whose chords depart at most `chyba` m from the route:
    // A, TK, the arc cut into equal chords of a central angle at most 2 acos(1 - chyba / r),
    // KT, B, and the distances `presne` (in order) among them.
    std::vector<double> vzorky(double chyba, const std::vector<double>& presne = {}) const {
        std::vector<double> l = {0, pred};
        const double najviac = chyba >= 2 * r ? 2 * kPi : 2 * std::acos(1 - chyba / r);
        const double n = std::clamp(std::ceil(uhol / najviac), 1.0, 1e6);
        for (double k = 1; k < n; ++k) l.push_back(pred + oblukova() * k / n);
        l.push_back(pred + oblukova());
        l.push_back(dlzka());
        l.insert(l.end(), presne.begin(), presne.end());
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
        return l;
    }
};

// The route as the listing that carries it: its three elements and its curve, its polyline at
// OBLUK_CHYBA_TETIVY with the axis rows as vertices, and the callbacks, which take `trasa` as
// this object. Not to be moved: the listing points into it.
class ZdrojTrasy {
   public:
    ZdrojTrasy(const TrasaPlanu& t, const obluk_riadok* riadky, size_t pocet) : t_(t) {
        const double sa = t.stanicenie_a;
        auto prvok = [&](int druh, double od, double dlzka, const char* z, const char* k) {
            obluk_prvok e{};
            double s1, s2;
            e.druh = druh;
            e.stanicenie = sa + od;
            e.dlzka = dlzka;
            e.zaciatok = t.bod(od, &s1);
            e.koniec = t.bod(od + dlzka, &s2);
            e.smernik_zaciatku = std::fmod(s1 * 200 / kPi + 400, 400);
            e.smernik_konca = std::fmod(s2 * 200 / kPi + 400, 400);
            std::snprintf(e.nazov_zaciatku, sizeof e.nazov_zaciatku, "%s", z);
            std::snprintf(e.nazov_konca, sizeof e.nazov_konca, "%s", k);
            return e;
        };
        prvky_.push_back(prvok(OBLUK_PRVOK_PRIAMKA, 0, t.pred, "A", "TK"));
        obluk_prvok o = prvok(OBLUK_PRVOK_OBLUK, t.pred, t.oblukova(), "TK", "KT");
        o.krivost_zaciatku = o.krivost_konca = t.Q / t.r;
        o.stred = t.S();
        o.polomer = t.r;
        o.ma_pi = 1;
        o.pi = t.VB();
        o.uhol = t.uhol * 200 / kPi;
        o.dotycnica = t.r * std::tan(t.uhol / 2);
        prvky_.push_back(o);
        prvky_.push_back(prvok(OBLUK_PRVOK_PRIAMKA, t.pred + t.oblukova(), t.za, "KT", "B"));
        obluk_krivka k{};
        k.Q = t.Q;
        k.r = t.r;
        k.alfa = k.uhol_oblka = o.uhol;
        k.tau = 200 - o.uhol;
        k.T1 = k.T2 = o.dotycnica;
        k.dlzka_oblka = k.dlzka = t.oblukova();
        k.vrchol = t.VB();
        k.stred = t.S();
        krivka_ = k;
        for (size_t i = 0; riadky != nullptr && i < pocet; ++i) {
            if (riadky[i].odsadenie == 0) presne_.push_back(riadky[i].stanicenie - sa);
        }
        std::sort(presne_.begin(), presne_.end());
        vrcholy_ = vrcholy(OBLUK_CHYBA_TETIVY);
        z_.stanicenie_a = sa;
        z_.dlzka = t.dlzka();
        z_.prvky = prvky_.data();
        z_.pocet_prvkov = prvky_.size();
        z_.krivky = &krivka_;
        z_.pocet_krivok = 1;
        z_.vrcholy = vrcholy_.data();
        z_.pocet_vrcholov = vrcholy_.size();
        z_.vzorky = vzorky;
        z_.bod = bod;
        z_.trasa = this;
        z_.riadky = riadky;
        z_.pocet_riadkov = pocet;
    }
    ZdrojTrasy(const ZdrojTrasy&) = delete;
    ZdrojTrasy& operator=(const ZdrojTrasy&) = delete;

    const obluk_zoznam& zoznam() const { return z_; }
    obluk_zoznam& zoznam() { return z_; }

   private:
    std::vector<obluk_vrchol> vrcholy(double chyba) const {
        std::vector<obluk_vrchol> v;
        for (double l : t_.vzorky(chyba, presne_)) {
            double smer;
            const obluk_yx p = t_.bod(l, &smer);
            v.push_back({t_.stanicenie_a + l, p.y, p.x});
        }
        return v;
    }
    static size_t vzorky(const void* trasa, double chyba, obluk_vrchol* von, size_t najviac) {
        const auto* t = static_cast<const ZdrojTrasy*>(trasa);
        if (!(chyba > 0)) return 0;
        const std::vector<obluk_vrchol> v = t->vrcholy(chyba);
        std::copy_n(v.begin(), std::min(v.size(), najviac), von);
        return v.size();
    }
    static int bod(const void* trasa, double s, obluk_yx* b, double* smernik) {
        if (std::isnan(s)) return 0;
        const auto* t = static_cast<const ZdrojTrasy*>(trasa);
        double smer;
        *b = t->t_.bod(s - t->t_.stanicenie_a, &smer);
        *smernik = std::fmod(std::fmod(smer * 200 / kPi, 400) + 400, 400);
        return 1;
    }

    TrasaPlanu t_;
    std::vector<obluk_prvok> prvky_;
    obluk_krivka krivka_{};
    std::vector<double> presne_;
    std::vector<obluk_vrchol> vrcholy_;
    obluk_zoznam z_{};
};

// A road of many curves by exact geometry: from A at a bearing, straights and arcs in any
// sequence, each arc a curve of its own named TK1, KT1, TK2 ... (A and B at the ends), as the
// program hands a whole road to a module: its elements, its curves, its polyline at any chord
// bound and the point and bearing at any chainage.
class CestaPlanu {
   public:
    struct Kus {
        double dlzka;  // m
        double r;      // m; 0 for a straight
        int Q;         // +1 right, -1 left
    };
    CestaPlanu(obluk_yx A, double smernik, const std::vector<Kus>& kusy) {
        double l = 0;
        obluk_yx p = A;
        double s = smernik;
        int krivka = 0;
        for (const Kus& k : kusy) {
            Prvok e{l, k.dlzka, p, s, k.r > 0 ? k.Q / k.r : 0};
            prvky_.push_back(e);
            double s2;
            p = e.bod(k.dlzka, &s2);
            s = s2;
            l += k.dlzka;
            if (k.r > 0) ++krivka;
            obluk_prvok o{};
            o.druh = k.r > 0 ? OBLUK_PRVOK_OBLUK : OBLUK_PRVOK_PRIAMKA;
            o.stanicenie = e.l;
            o.dlzka = k.dlzka;
            o.zaciatok = e.p;
            o.koniec = p;
            o.smernik_zaciatku = std::fmod(std::fmod(e.s * 200 / kPi, 400) + 400, 400);
            o.smernik_konca = std::fmod(std::fmod(s * 200 / kPi, 400) + 400, 400);
            o.krivost_zaciatku = o.krivost_konca = e.k;
            prvky_modulu_.push_back(o);
            if (k.r > 0) {
                obluk_prvok& b = prvky_modulu_.back();
                const double uhol = k.dlzka / k.r;
                b.polomer = k.r;
                b.stred = TrasaPlanu::rajon(e.p, e.s + k.Q * kPi / 2, k.r);
                b.ma_pi = 1;
                b.pi = TrasaPlanu::rajon(e.p, e.s, k.r * std::tan(uhol / 2));
                b.uhol = uhol * 200 / kPi;
                b.dotycnica = k.r * std::tan(uhol / 2);
                obluk_krivka c{};
                c.Q = k.Q;
                c.r = k.r;
                c.alfa = c.uhol_oblka = b.uhol;
                c.tau = 200 - b.uhol;
                c.T1 = c.T2 = b.dotycnica;
                c.dlzka_oblka = c.dlzka = k.dlzka;
                c.vrchol = b.pi;
                c.stred = b.stred;
                krivky_.push_back(c);
            }
        }
        L_ = l;
        // the names of the elements' ends: A, each arc's TK and KT, B
        int n = 0;
        for (size_t i = 0; i < prvky_modulu_.size(); ++i) {
            obluk_prvok& o = prvky_modulu_[i];
            if (o.druh == OBLUK_PRVOK_OBLUK) {
                ++n;
                std::snprintf(o.nazov_zaciatku, sizeof o.nazov_zaciatku, "TK%d", n);
                std::snprintf(o.nazov_konca, sizeof o.nazov_konca, "KT%d", n);
            } else {
                std::snprintf(o.nazov_zaciatku, sizeof o.nazov_zaciatku, "%s",
                              i == 0 ? "A" : prvky_modulu_[i - 1].nazov_konca);
                std::snprintf(o.nazov_konca, sizeof o.nazov_konca, "%s",
                              i + 1 == prvky_modulu_.size() ? "B" : "");
            }
        }
        for (size_t i = 0; i + 1 < prvky_modulu_.size(); ++i) {
            if (prvky_modulu_[i].druh == OBLUK_PRVOK_PRIAMKA) {
                std::snprintf(prvky_modulu_[i].nazov_konca, sizeof prvky_modulu_[i].nazov_konca,
                              "%s", prvky_modulu_[i + 1].nazov_zaciatku);
            }
        }
        z_.dlzka = L_;
        z_.prvky = prvky_modulu_.data();
        z_.pocet_prvkov = prvky_modulu_.size();
        z_.krivky = krivky_.data();
        z_.pocet_krivok = krivky_.size();
        z_.vzorky = vzorky;
        z_.bod = bod;
        z_.trasa = this;
    }
    CestaPlanu(const CestaPlanu&) = delete;
    CestaPlanu& operator=(const CestaPlanu&) = delete;

    double dlzka() const { return L_; }
    const std::vector<obluk_prvok>& prvky() const { return prvky_modulu_; }
    // The point at l m from A and its bearing (rad).
    obluk_yx bod(double l, double* smer) const {
        // the last element starting at or before l
        const auto e = std::upper_bound(prvky_.begin() + 1, prvky_.end(), l,
                                        [](double d, const Prvok& p) { return d < p.l; });
        const Prvok& p = *(e - 1);
        return p.bod(l - p.l, smer);
    }
    // The listing that carries the road, with these rows.
    obluk_zoznam& zoznam(const obluk_riadok* riadky, size_t pocet) {
        z_.riadky = riadky;
        z_.pocet_riadkov = pocet;
        return z_;
    }

   private:
    struct Prvok {
        double l, dlzka;
        obluk_yx p;
        double s, k;  // bearing (rad) and curvature (1/m, + right) at its start
        obluk_yx bod(double d, double* smer) const {
            if (k == 0) {
                *smer = s;
                return TrasaPlanu::rajon(p, s, d);
            }
            const double r = 1 / std::fabs(k);
            const int Q = k > 0 ? 1 : -1;
            const obluk_yx S = TrasaPlanu::rajon(p, s + Q * kPi / 2, r);
            *smer = s + k * d;
            return TrasaPlanu::rajon(S, *smer - Q * kPi / 2, r);
        }
    };
    static size_t vzorky(const void* trasa, double chyba, obluk_vrchol* von, size_t najviac) {
        const auto* t = static_cast<const CestaPlanu*>(trasa);
        if (!(chyba > 0)) return 0;
        size_t n = 0;
        auto pridaj = [&](double l) {
            double smer;
            const obluk_yx p = t->bod(l, &smer);
            if (n < najviac) von[n] = {l, p.y, p.x};
            ++n;
        };
        for (const Prvok& e : t->prvky_) {
            double kusov = 1;
            if (e.k != 0) {
                const double r = 1 / std::fabs(e.k);
                const double najviac_uhol = chyba >= 2 * r ? 2 * kPi : 2 * std::acos(1 - chyba / r);
                kusov = std::clamp(std::ceil(e.dlzka / r / najviac_uhol), 1.0, 1e6);
            }
            for (double i = 0; i < kusov; ++i) pridaj(e.l + e.dlzka * i / kusov);
        }
        pridaj(t->L_);
        return n;
    }
    static int bod(const void* trasa, double s, obluk_yx* b, double* smernik) {
        const auto* t = static_cast<const CestaPlanu*>(trasa);
        if (!(s >= 0 && s <= t->L_)) return 0;
        double smer;
        *b = t->bod(s, &smer);
        *smernik = std::fmod(std::fmod(smer * 200 / kPi, 400) + 400, 400);
        return 1;
    }

    std::vector<Prvok> prvky_;
    std::vector<obluk_prvok> prvky_modulu_;
    std::vector<obluk_krivka> krivky_;
    double L_ = 0;
    obluk_zoznam z_{};
};

}  // namespace testy
