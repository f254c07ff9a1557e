#include "trasa/trasa.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/geometria.h"
#include "trasa/klotoida.h"
#include "trasa/kruhovy_obluk.h"
#include "trasa/priamka.h"

namespace obluk {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The most chords of one arc: a radius of continental size drawn to the centimetre would take
// millions; beyond this the chords are longer than asked.
constexpr double kNajviacTetiv = 100000;

// What the results block and the plan show of a transition curve.
KrivkaTrasy krivka_prechodnic(const Prechodnice& p) {
    KrivkaTrasy k;
    k.Q = p.Q;
    k.r = p.r, k.alfa = p.alfa, k.tau = p.tau;
    k.T1 = p.T1, k.T2 = p.T2;
    k.L1 = p.L1, k.L2 = p.L2, k.A1 = p.A1, k.A2 = p.A2, k.fi1 = p.fi1, k.fi2 = p.fi2;
    k.dR1 = p.dR1, k.dR2 = p.dR2, k.Xs1 = p.Xs1, k.Xs2 = p.Xs2;
    k.uhol_oblka = p.uhol_oblka, k.dlzka_oblka = p.dlzka_oblka, k.dlzka = p.dlzka;
    k.yVB = p.yVB, k.xVB = p.xVB, k.yS = p.yS, k.xS = p.xS;
    return k;
}

// A straight of a road this short (m) has no bearing of its own.
constexpr double kKratkaPriamka = 1e-5;

}  // namespace

Trasa Trasa::krivky(Uhly uhly, const HlavnePrvky& h, double yA, double xA, double yB, double xB) {
    Trasa t(uhly);
    // The lengths and bearings in the order the listing has always computed them, so that no
    // stake-out point moves by a digit.
    const double dATK = vzdialenost(yA, xA, h.yTK, h.xTK);
    double smernikATK = smernik(uhly, yA, xA, h.yTK, h.xTK);
    const double dKTB = vzdialenost(h.yKT, h.xKT, yB, xB);
    double smernikKTB = smernik(uhly, h.yKT, h.xKT, yB, xB);
    const double oblukDlzka = h.r * h.alfa / uhly.ro;
    t.dlzka_ = (oblukDlzka + dATK) + dKTB;

    const auto obluk = std::make_shared<KruhovyObluk>(
        uhly, dATK, dATK + oblukDlzka, oblukDlzka, h.yTK, h.xTK, h.yKT, h.xKT, h.yS, h.xS, h.r, h.Q,
        h.smernikSTK, h.yVB, h.xVB, h.t, h.alfa, "TK", "KT");
    // A line of no length has no bearing of its own (two identical points give 0): it takes
    // the arc's tangent where they meet. No point is ever laid out on it.
    if (dATK == 0) smernikATK = obluk->udaje().smernik0;
    if (dKTB == 0) smernikKTB = obluk->udaje().smernik1;
    t.prvky_.push_back(std::make_shared<Priamka>(uhly, 0.0, dATK, dATK, yA, xA, h.yTK, h.xTK,
                                                 smernikATK, "A", "TK"));
    t.prvky_.push_back(obluk);
    t.prvky_.push_back(std::make_shared<Priamka>(uhly, oblukDlzka + dATK, t.dlzka_, dKTB, h.yKT,
                                                 h.xKT, yB, xB, smernikKTB, "KT", "B"));
    t.hlavne_ = {{"A", 0, yA, xA, 0},
                 {"TK", dATK, h.yTK, h.xTK, 0},
                 {"K", dATK + oblukDlzka / 2, h.yK, h.xK, 1},
                 {"KT", dATK + oblukDlzka, h.yKT, h.xKT, 1},
                 {"B", t.dlzka_, yB, xB, 2}};
    KrivkaTrasy k;
    k.Q = h.Q;
    k.r = h.r, k.alfa = h.alfa, k.tau = h.tau;
    k.T1 = k.T2 = h.t;
    k.uhol_oblka = h.alfa;
    k.dlzka_oblka = k.dlzka = oblukDlzka;
    k.yVB = h.yVB, k.xVB = h.xVB, k.yS = h.yS, k.xS = h.xS;
    k.prvok = 1;
    t.krivky_.push_back(k);
    return t;
}

Trasa Trasa::prechodnice(Uhly uhly, const Prechodnice& p, double yA, double xA, double yB,
                         double xB) {
    Trasa t(uhly);
    const double dAZP = vzdialenost(yA, xA, p.yZP, p.xZP);
    const double dKPB = vzdialenost(p.yKP, p.xKP, yB, xB);
    // A straight of no length takes the tangent's bearing: it has none of its own.
    const double smernikAZP = dAZP > 0 ? smernik(uhly, yA, xA, p.yZP, p.xZP) : p.smernik1;
    const double smernikKPB = dKPB > 0 ? smernik(uhly, p.yKP, p.xKP, yB, xB) : p.smernik2;
    const double sZP = dAZP, sPO = sZP + p.L1, sOP = sPO + p.dlzka_oblka, sKP = sOP + p.L2;
    t.dlzka_ = sKP + dKPB;

    // The tangents' intersection of a transition: its long tangent x - y / tan(fi) from the
    // end on the straight.
    auto dlha_dotycnica = [](double x, double y, double fi) {
        return fi > 0 ? x - y / std::tan(fi) : 0.0;
    };
    double sinus = 0, kosinus = 0;
    ::sincos(p.smernik1 / uhly.ro, &sinus, &kosinus);
    const double d1 = dlha_dotycnica(p.x1, p.y1, p.fi1 / uhly.ro);
    const double yPI1 = p.yZP + d1 * sinus, xPI1 = p.xZP + d1 * kosinus;
    ::sincos(p.smernik2 / uhly.ro, &sinus, &kosinus);
    const double d2 = dlha_dotycnica(p.x2, p.y2, p.fi2 / uhly.ro);
    const double yPI2 = p.yKP - d2 * sinus, xPI2 = p.xKP - d2 * kosinus;
    // the arc's: r tan(its angle / 2) along the tangent at PO
    const double t_oblka = p.r * std::tan(p.uhol_oblka / uhly.ro2);
    double yPIo = 0, xPIo = 0;
    rajon(uhly, p.yPO, p.xPO, smer(p.smernikSPO + 100 * p.Q), t_oblka, &yPIo, &xPIo);

    t.prvky_.push_back(std::make_shared<Priamka>(uhly, 0.0, sZP, dAZP, yA, xA, p.yZP, p.xZP,
                                                 smernikAZP, "A", "ZP"));
    t.prvky_.push_back(std::make_shared<Klotoida>(uhly, sZP, sPO, p.L1, p.A1, p.Q, true, p.yZP,
                                                  p.xZP, p.yPO, p.xPO, p.smernik1, yPI1, xPI1, "ZP",
                                                  "PO"));
    t.prvky_.push_back(std::make_shared<KruhovyObluk>(
        uhly, sPO, sOP, p.dlzka_oblka, p.yPO, p.xPO, p.yOP, p.xOP, p.yS, p.xS, p.r, p.Q,
        p.smernikSPO, yPIo, xPIo, t_oblka, p.uhol_oblka, "PO", "OP"));
    t.prvky_.push_back(std::make_shared<Klotoida>(uhly, sOP, sKP, p.L2, p.A2, p.Q, false, p.yOP,
                                                  p.xOP, p.yKP, p.xKP, p.smernik2, yPI2, xPI2, "OP",
                                                  "KP"));
    t.prvky_.push_back(std::make_shared<Priamka>(uhly, sKP, t.dlzka_, dKPB, p.yKP, p.xKP, yB, xB,
                                                 smernikKPB, "KP", "B"));
    t.hlavne_ = {{"A", 0, yA, xA, 0},          {"ZP", sZP, p.yZP, p.xZP, 0},
                 {"PO", sPO, p.yPO, p.xPO, 1}, {"K", sPO + p.dlzka_oblka / 2, p.yK, p.xK, 2},
                 {"OP", sOP, p.yOP, p.xOP, 2}, {"KP", sKP, p.yKP, p.xKP, 3},
                 {"B", t.dlzka_, yB, xB, 4}};
    KrivkaTrasy k = krivka_prechodnic(p);
    k.prechodnice = true;
    k.prvok = 1;
    t.krivky_.push_back(k);
    return t;
}

const char* Trasa::meno(std::string m) {
    if (!mena_) mena_ = std::make_shared<std::deque<std::string>>();
    mena_->push_back(std::move(m));
    return mena_->back().c_str();
}

Trasa Trasa::cesta(Uhly uhly, Bod zaciatok, const std::vector<Prechodnice>& krivky, Bod koniec,
                   const std::vector<std::string>& nazvy) {
    Trasa t(uhly);
    auto nazov = [&](std::size_t i) -> const std::string& {
        static const std::string prazdny;
        return i < nazvy.size() ? nazvy[i] : prazdny;
    };
    t.prvky_.reserve(4 * krivky.size() + 1);
    t.hlavne_.reserve(5 * krivky.size() + 2);
    t.krivky_.reserve(krivky.size());
    double s = 0;  // the chainage reached
    double y = zaciatok.y, x = zaciatok.x;
    const char* meno_konca = t.meno(nazov(0));
    t.hlavne_.push_back({meno_konca, 0, y, x, 0});
    // The straight from where the road is to (yk, xk). Between reverse curves that touch it is
    // a micrometre or nothing, and its two points' bearing only noise: it takes the tangent's.
    auto priamka = [&](double yk, double xk, double smer_dotycnice, const char* meno_k) {
        const double d = vzdialenost(y, x, yk, xk);
        const double sm = d > kKratkaPriamka ? smernik(uhly, y, x, yk, xk) : smer_dotycnice;
        t.prvky_.push_back(
            std::make_shared<Priamka>(uhly, s, s + d, d, y, x, yk, xk, sm, meno_konca, meno_k));
        s += d;
    };
    for (std::size_t i = 0; i < krivky.size(); ++i) {
        const Prechodnice& p = krivky[i];
        const std::string& v = nazov(i + 1);
        const bool prechodnice = p.L1 > 0 || p.L2 > 0;
        const char* mZP = t.meno((prechodnice ? "ZP" : "TK") + v);
        const char* mPO = prechodnice ? t.meno("PO" + v) : mZP;
        const char* mK = t.meno("K" + v);
        const char* mKP = t.meno((prechodnice ? "KP" : "KT") + v);
        const char* mOP = prechodnice ? t.meno("OP" + v) : mKP;

        priamka(p.yZP, p.xZP, p.smernik1, mZP);
        const std::size_t prvy_prvok = t.prvky_.size();
        const std::size_t pred = t.prvky_.size() - 1;
        const double sZP = s, sPO = sZP + p.L1, sOP = sPO + p.dlzka_oblka, sKP = sOP + p.L2;
        double sinus = 0, kosinus = 0;
        if (p.L1 > 0) {
            ::sincos(p.smernik1 / uhly.ro, &sinus, &kosinus);
            const double d1 = p.x1 - p.y1 / std::tan(p.fi1 / uhly.ro);
            t.prvky_.push_back(std::make_shared<Klotoida>(
                uhly, sZP, sPO, p.L1, p.A1, p.Q, true, p.yZP, p.xZP, p.yPO, p.xPO, p.smernik1,
                p.yZP + d1 * sinus, p.xZP + d1 * kosinus, mZP, mPO));
        }
        const double t_oblka = p.r * std::tan(p.uhol_oblka / uhly.ro2);
        double yPIo = 0, xPIo = 0;
        rajon(uhly, p.yPO, p.xPO, smer(p.smernikSPO + 100 * p.Q), t_oblka, &yPIo, &xPIo);
        const std::size_t oblukom = t.prvky_.size();
        t.prvky_.push_back(std::make_shared<KruhovyObluk>(
            uhly, sPO, sOP, p.dlzka_oblka, p.yPO, p.xPO, p.yOP, p.xOP, p.yS, p.xS, p.r, p.Q,
            p.smernikSPO, yPIo, xPIo, t_oblka, p.uhol_oblka, mPO, mOP));
        if (p.L2 > 0) {
            ::sincos(p.smernik2 / uhly.ro, &sinus, &kosinus);
            const double d2 = p.x2 - p.y2 / std::tan(p.fi2 / uhly.ro);
            t.prvky_.push_back(std::make_shared<Klotoida>(
                uhly, sOP, sKP, p.L2, p.A2, p.Q, false, p.yOP, p.xOP, p.yKP, p.xKP, p.smernik2,
                p.yKP - d2 * sinus, p.xKP - d2 * kosinus, mOP, mKP));
        }
        const std::size_t posledny = t.prvky_.size() - 1;
        t.hlavne_.push_back({mZP, sZP, p.yZP, p.xZP, pred});
        if (prechodnice) t.hlavne_.push_back({mPO, sPO, p.yPO, p.xPO, oblukom - 1});
        t.hlavne_.push_back({mK, sPO + p.dlzka_oblka / 2, p.yK, p.xK, oblukom});
        if (prechodnice) t.hlavne_.push_back({mOP, sOP, p.yOP, p.xOP, oblukom});
        t.hlavne_.push_back({mKP, sKP, p.yKP, p.xKP, posledny});

        KrivkaTrasy k = krivka_prechodnic(p);
        k.prvok = prvy_prvok;
        k.prechodnice = prechodnice;
        k.vrchol = t.meno(v);
        t.krivky_.push_back(k);
        s = sKP;
        y = p.yKP, x = p.xKP;
        meno_konca = mKP;
    }
    const double smernik_konca = krivky.empty() ? 0 : krivky.back().smernik2;
    const char* mB = t.meno(nazov(krivky.size() + 1));
    priamka(koniec.y, koniec.x, smernik_konca, mB);
    t.dlzka_ = s;
    t.hlavne_.push_back({mB, s, koniec.y, koniec.x, t.prvky_.size() - 1});
    if (t.prvky_.size() > 8) {
        t.obalky_.reserve(t.prvky_.size());
        for (const auto& p : t.prvky_) {
            const UdajePrvku& u = p->udaje();
            if (u.druh == DruhPrvku::kObluk) {
                t.obalky_.push_back({u.yS, u.xS, u.r});
            } else if (u.druh == DruhPrvku::kKlotoida) {
                t.obalky_.push_back({u.y0, u.x0, u.dlzka});
            } else {
                t.obalky_.push_back({(u.y0 + u.y1) / 2, (u.x0 + u.x1) / 2, u.dlzka / 2});
            }
        }
    }
    return t;
}

std::size_t Trasa::prvok_na(double s) const {
    // A road's ends grow along it: its element is found by halves. A single curve's few
    // elements are tried in turn, as they always were.
    if (prvky_.size() > 8 && !std::isnan(s)) {
        const auto i = std::partition_point(prvky_.begin(), prvky_.end() - 1,
                                            [s](const auto& p) { return p->koniec() < s; });
        return static_cast<std::size_t>(i - prvky_.begin());
    }
    for (std::size_t i = 0; i + 1 < prvky_.size(); ++i) {
        if (s <= prvky_[i]->koniec()) return i;
    }
    return prvky_.empty() ? 0 : prvky_.size() - 1;
}

BodNaTrase Trasa::bod(double s) const {
    BodNaTrase b;
    if (prvky_.empty()) return b;
    b.prvok = prvok_na(s);
    b.bod = prvky_[b.prvok]->bod(s);
    return b;
}

Odsadenie Trasa::odsadenie(double s, double o, double* y, double* x) const {
    const BodNaTrase b = bod(s);
    return odsadenie_bodu(b.prvok, s, b.bod.y, b.bod.x, o, y, x);
}

Odsadenie Trasa::odsadenie_bodu(std::size_t prvok, double s, double y, double x, double o,
                                double* yo, double* xo) const {
    if (prvok >= prvky_.size()) return Odsadenie::kBezSmeru;
    const Prvok* p = prvky_[prvok].get();
    if (!p->zakriveny()) {
        if (s >= p->koniec() && prvok + 1 < prvky_.size() && prvky_[prvok + 1]->zakriveny()) {
            p = prvky_[prvok + 1].get();
        } else if (s <= p->zaciatok() && prvok > 0 && prvky_[prvok - 1]->zakriveny()) {
            p = prvky_[prvok - 1].get();
        }
    }
    return p->odsad(s, y, x, o, yo, xo);
}

PriemetNaTrasu Trasa::premietni(double y, double x) const {
    PriemetNaTrasu najblizsi;
    double vzdialenost_najblizsieho = 0;
    bool je = false;
    // Candidates come in order of chainage, so a later one must be nearer by more than
    // kRovnakoBlizko to take the place: equal distances keep the smaller chainage.
    auto zvaz = [&](PriemetNaTrasu::Stav stav, std::size_t i, double s, double o, double d) {
        if (je && !(d < vzdialenost_najblizsieho - kRovnakoBlizko)) return;
        if (!je && !(d >= 0)) return;  // no number
        je = true;
        vzdialenost_najblizsieho = d;
        najblizsi = PriemetNaTrasu{stav, i, s, o, 0};
    };
    // A point at or beyond an arc's centre on its inner side has no foot there; it has none on
    // the route at all unless another element offers one nearer than that centre.
    double k_stredu = std::numeric_limits<double>::infinity();
    const std::size_t n = prvky_.size();
    // A road: every joint is a candidate, so the nearest joint bounds the nearest foot; an
    // element whose circle lies farther than that offers nothing nearer, neither a foot nor an
    // arc's centre (its circle holds the centre). The first and the last are always tried:
    // their extensions reach beyond their circles.
    double najviac = std::numeric_limits<double>::infinity();
    if (!obalky_.empty()) {
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const UdajePrvku& u = prvky_[i]->udaje();
            najviac = std::min(najviac, std::hypot(y - u.y1, x - u.x1));
        }
        najviac += kRovnakoBlizko;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!obalky_.empty() && i > 0 && i + 1 < n) {
            const Obalka& o = obalky_[i];
            if (std::hypot(y - o.y, x - o.x) - o.r > najviac) continue;
        }
        const PriemetNaPrvok p = prvky_[i]->premietni(y, x);
        using Stav = PriemetNaPrvok::Stav;
        if (p.stav == Stav::kNejednoznacny) {
            const UdajePrvku& u = prvky_[i]->udaje();
            const double d = std::hypot(y - u.yS, x - u.xS);
            k_stredu = std::isnan(d) ? 0 : std::min(k_stredu, d);  // no number: no foot
            continue;
        }
        if (p.stav == Stav::kPata)
            zvaz(PriemetNaTrasu::Stav::kNaTrase, i, p.s, p.o, std::fabs(p.o));
        if (p.stav == Stav::kPred && i == 0) {
            zvaz(PriemetNaTrasu::Stav::kPredA, i, p.s, p.o, std::fabs(p.o));
        }
        if (p.stav == Stav::kZa && i + 1 == n) {
            zvaz(PriemetNaTrasu::Stav::kZaB, i, p.s, p.o, std::fabs(p.o));
        }
        // Where two elements meet off true tangency (the customary factor), a point on the
        // outer side may have no foot on either: the joint itself is then the nearest point.
        if (i + 1 < n) {
            const UdajePrvku& u = prvky_[i]->udaje();
            const double d = std::hypot(y - u.y1, x - u.x1);
            zvaz(PriemetNaTrasu::Stav::kNaTrase, i, u.s1, p.o < 0 ? -d : d, d);
        }
    }
    if (!je || !(vzdialenost_najblizsieho < k_stredu)) return PriemetNaTrasu{};
    if (najblizsi.stav == PriemetNaTrasu::Stav::kPredA) najblizsi.mimo = 0 - najblizsi.s;
    if (najblizsi.stav == PriemetNaTrasu::Stav::kZaB) najblizsi.mimo = najblizsi.s - dlzka_;
    return najblizsi;
}

std::vector<VrcholTrasy> Trasa::vzorky(double chyba, const std::vector<VrcholTrasy>& presne) const {
    std::vector<VrcholTrasy> v;
    // a vertex on the very spot of the one before (A on TK) draws nothing
    auto pridaj = [&v](const VrcholTrasy& w) {
        if (v.empty() || v.back().y != w.y || v.back().x != w.x) v.push_back(w);
    };
    std::size_t j = 0;
    for (const auto& p : prvky_) {
        const UdajePrvku& u = p->udaje();
        pridaj({u.s0, u.y0, u.x0});
        double n = 1;
        if (p->zakriveny() && u.r > 0) {
            // a chord of central angle phi departs r (1 - cos(phi / 2)) from its arc
            const double pomer = 1 - chyba / u.r;
            const double najviac = pomer <= -1 ? 2 * kPi : 2 * std::acos(pomer);
            n = std::ceil(u.dlzka / u.r / najviac);
            if (!(n >= 1)) n = 1;
            if (n > kNajviacTetiv) n = kNajviacTetiv;
        }
        while (j < presne.size() && !(presne[j].s > u.s0)) ++j;
        for (double k = 1; k <= n; ++k) {
            // the chord's end: the next sample, or the element's end
            const double s = k < n ? u.s0 + u.dlzka * (k / n) : u.s1;
            for (; j < presne.size() && presne[j].s < s; ++j) pridaj(presne[j]);
            if (k < n) {
                const BodPrvku b = p->bod(s);
                pridaj({s, b.y, b.x});
            }
        }
    }
    if (!prvky_.empty()) {
        const UdajePrvku& u = prvky_.back()->udaje();
        pridaj({u.s1, u.y1, u.x1});
    }
    return v;
}

}  // namespace obluk
