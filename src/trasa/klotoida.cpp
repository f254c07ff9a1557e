#include "trasa/klotoida.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometria.h"
#include "geometry/klotoida.h"

namespace obluk {

namespace {

// A bearing (gon) wrapped into [0, 400); the turn of a transition may exceed a whole circle on
// its extension, so once is not enough.
double do_400(double s) {
    const double t = std::fmod(s, 400.0);
    return t < 0 ? t + 400 : t;
}

// A transition of no length or of no parameter is a point: the joint of its neighbours.
bool bodova(double dlzka, double A) {
    return !(dlzka > 0) || !(A > 0);
}

UdajePrvku udaje_klotoidy(Uhly uhly, double s0, double s1, double dlzka, double A, int Q,
                          bool vstupna, double y0, double x0, double y1, double x1,
                          double smernik_priamky, double yPI, double xPI, const char* nazov0,
                          const char* nazov1) {
    UdajePrvku u;
    u.druh = DruhPrvku::kKlotoida;
    u.s0 = s0;
    u.s1 = s1;
    u.dlzka = dlzka;
    u.y0 = y0, u.x0 = x0, u.y1 = y1, u.x1 = x1;
    const bool bod = bodova(dlzka, A);
    const double otocenie = bod ? 0 : Q * uhol_klotoidy(A, dlzka) * uhly.ro;
    const double krivost = bod ? 0 : Q * dlzka / (A * A);
    const double na_priamke = do_400(smernik_priamky);
    // The end on the straight has its bearing and no curvature; the other one is turned by the
    // whole transition towards the arc, whose curvature it has.
    if (vstupna) {
        u.smernik0 = na_priamke;
        u.smernik1 = do_400(smernik_priamky + otocenie);
        u.krivost1 = krivost;
    } else {
        u.smernik0 = do_400(smernik_priamky - otocenie);
        u.smernik1 = na_priamke;
        u.krivost0 = krivost;
    }
    u.r = dlzka > 0 ? A * A / dlzka : 0;
    u.parameter = A;
    u.ma_pi = true;
    u.yPI = yPI, u.xPI = xPI;
    u.nazov0 = nazov0;
    u.nazov1 = nazov1;
    return u;
}

template <typename G>
double koren(const G& g, double a, double b, double ga, double gb) {
    // Newton from the chord's root, falling back to halving whenever a step leaves the bracket;
    // g rises through the root, so the bracket keeps it.
    double l = a - ga * (b - a) / (gb - ga);
    for (int i = 0; i < 100; ++i) {
        double gp = 0;
        const double gl = g(l, &gp);
        if (gl == 0) return l;
        if (gl < 0) {
            a = l;
        } else {
            b = l;
        }
        double dalsi = l - gl / gp;
        if (!(gp > 0) || !(dalsi > a && dalsi < b)) dalsi = a + (b - a) / 2;
        const bool dost = std::fabs(dalsi - l) < 1e-10 || !(b - a > 1e-10);
        l = dalsi;
        if (dost) break;
    }
    return l;
}

}  // namespace

Klotoida::Klotoida(Uhly uhly, double s0, double s1, double dlzka, double A, int Q, bool vstupna,
                   double y0, double x0, double y1, double x1, double smernik_priamky, double yPI,
                   double xPI, const char* nazov0, const char* nazov1)
    : Prvok(uhly, udaje_klotoidy(uhly, s0, s1, dlzka, A, Q, vstupna, y0, x0, y1, x1,
                                 smernik_priamky, yPI, xPI, nazov0, nazov1)),
      q_(Q),
      vstupna_(vstupna),
      smernik_priamky_(smernik_priamky),
      A_(A),
      bodova_(bodova(dlzka, A)),
      smer_(vstupna ? 1 : -1) {
    ::sincos(smernik_priamky / uhly.ro, &sin_b_, &cos_b_);
    // A point of a transition is laid out from its end on the straight; a point-like one from
    // its start, where its neighbours meet.
    const bool od_zaciatku = vstupna || bodova_;
    yK_ = od_zaciatku ? y0 : y1;
    xK_ = od_zaciatku ? x0 : x1;
}

double Klotoida::miestna(double s) const {
    return vstupna_ ? s - u_.s0 : u_.s1 - s;
}

Klotoida::Miesto Klotoida::miesto(double l) const {
    Miesto m;
    if (bodova_) {
        m.ty = sin_b_, m.tx = cos_b_;
        return m;
    }
    // The curve is symmetric about its start: beyond the straight's end it goes on turning the
    // other way.
    const BodKlotoidy k = klotoida(A_, std::fabs(l));
    const double a = std::copysign(k.x, l), c = std::copysign(k.y, l);
    // along the straight away from the transition (sin, cos) by a, to its right (cos, -sin) by
    // Q c; a leaving transition lies behind its end
    m.dy = smer_ * a * sin_b_ + q_ * c * cos_b_;
    m.dx = smer_ * a * cos_b_ - q_ * c * sin_b_;
    double sinus = 0, kosinus = 0;
    ::sincos(uhol_klotoidy(A_, l), &sinus, &kosinus);
    // d/dl of the above, then turned to the direction of chainage
    const double dy = smer_ * kosinus * sin_b_ + q_ * sinus * cos_b_;
    const double dx = smer_ * kosinus * cos_b_ - q_ * sinus * sin_b_;
    m.ty = smer_ * dy, m.tx = smer_ * dx;
    m.k = q_ * l / (A_ * A_);
    return m;
}

void Klotoida::poloha(double s, double* y, double* x) const {
    const Miesto m = miesto(miestna(s));
    *y = yK_ + m.dy;
    *x = xK_ + m.dx;
}

double Klotoida::smernik(double s) const {
    if (bodova_) return do_400(smernik_priamky_);
    return do_400(smernik_priamky_ + smer_ * q_ * uhol_klotoidy(A_, miestna(s)) * uhly_.ro);
}

BodPrvku Klotoida::bod(double s) const {
    BodPrvku b;
    poloha(s, &b.y, &b.x);
    b.smernik = smernik(s);
    b.krivost = bodova_ ? 0 : q_ * miestna(s) / (A_ * A_);
    return b;
}

Odsadenie Klotoida::odsad(double s, double y, double x, double o, double* yo, double* xo) const {
    if (q_ == 0) return Odsadenie::kBezSmeru;
    if (!bodova_) {
        // k = Q l / A^2: the inner side is that of Q l, and |o| reaches the radius 1 / |k| where
        // |o l| reaches A^2, said so to need no division by a curvature of 0.
        const double l = miestna(s);
        if (o * q_ * l > 0 && !(std::fabs(o * l) < A_ * A_)) return Odsadenie::kCezStred;
    }
    return odsadenie_na_priamke(y, x, smernik(s), o, uhly_.ro, yo, xo);
}

PriemetNaPrvok Klotoida::premietni(double y, double x) const {
    PriemetNaPrvok p;
    if (!std::isfinite(y) || !std::isfinite(x)) {
        p.stav = PriemetNaPrvok::Stav::kNejednoznacny;
        return p;
    }
    // from the end on the straight, so that S-JTSK's millions cancel once and exactly
    const double dy = y - yK_, dx = x - xK_;
    const double L = bodova_ ? 0 : u_.dlzka;
    // Half the derivative of the squared distance from the point at l, in l: zero at a foot,
    // rising through the nearest one.
    auto g = [&](double l, double* gp) {
        const Miesto m = miesto(l);
        const double ey = m.dy - dy, ex = m.dx - dx;
        // the tangent in l is smer_ times that in chainage, whose derivative in chainage is k
        // times the right normal (tx, -ty): smer_ twice, once of them from ds / dl
        if (gp != nullptr) *gp = 1 + m.k * (ey * m.tx - ex * m.ty);
        return smer_ * (ey * m.ty + ex * m.tx);
    };
    auto vzdialenost2 = [&](double l) {
        const Miesto m = miesto(l);
        return (m.dy - dy) * (m.dy - dy) + (m.dx - dx) * (m.dx - dx);
    };
    double najlepsie = 0;
    if (L > 0) {
        // The distance may have a minimum on every turn the curve makes and a maximum between
        // them: sampled finely enough for an interval to turn by a few hundredths of a radian
        // at the most, and each minimum bracketed by the samples refined.
        const int n = std::max(16, static_cast<int>(std::ceil(40 * uhol_klotoidy(A_, L))));
        double d_najlepsie = vzdialenost2(0);
        auto zvaz = [&](double l) {
            const double d = vzdialenost2(l);
            if (d < d_najlepsie) d_najlepsie = d, najlepsie = l;
        };
        zvaz(L);
        double a = 0, ga = g(0, nullptr);
        for (int i = 1; i <= n; ++i) {
            const double b = i == n ? L : L * i / n;
            const double gb = g(b, nullptr);
            if (ga == 0) {
                zvaz(a);
            } else if (ga < 0 && gb > 0) {
                zvaz(koren(g, a, b, ga, gb));
            }
            a = b, ga = gb;
        }
    }
    const Miesto m = miesto(najlepsie);
    const double ey = dy - m.dy, ex = dx - m.dx;
    const double t = ey * m.ty + ex * m.tx;
    p.o = ey * m.tx - ex * m.ty;
    // Beyond an end the foot goes on along the tangent there, as on a straight; the end on the
    // straight is l = 0, before the start of an entering transition and beyond the end of a
    // leaving one.
    const bool na_priamke = najlepsie == 0;
    const bool na_oblyku = najlepsie == L && L > 0;
    const double s = vstupna_ ? u_.s0 + najlepsie : u_.s1 - najlepsie;
    if (bodova_) {
        p.s = t < 0 ? u_.s0 + t : u_.s1 + t;
        p.stav = t < 0   ? PriemetNaPrvok::Stav::kPred
                 : t > 0 ? PriemetNaPrvok::Stav::kZa
                         : PriemetNaPrvok::Stav::kPata;
        if (t == 0) p.s = u_.s0;
        return p;
    }
    const bool von = (na_priamke && smer_ * t < 0) || (na_oblyku && smer_ * t > 0);
    if (!von) {
        p.s = s;
        p.stav = PriemetNaPrvok::Stav::kPata;
        return p;
    }
    p.s = s + t;
    p.stav = t < 0 ? PriemetNaPrvok::Stav::kPred : PriemetNaPrvok::Stav::kZa;
    return p;
}

}  // namespace obluk
