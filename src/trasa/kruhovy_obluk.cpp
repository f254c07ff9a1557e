/*
 * Models a circular arc by its centre, radius and the bearing of its starting radius. Chainage
 * becomes a turning angle (s - s0) / r, signed by Q and added to that bearing, which gives points
 * and tangents; projection runs the same relation backwards from the angle at the centre. The end
 * point, the tangents' intersection and the solved angle are only carried as data, so they take no
 * part in these computations.
 */
#include "trasa/kruhovy_obluk.h"

#include <cmath>

#include "geometry/geometria.h"

namespace obluk {

namespace {

// A point nearer to the centre than this (m) has no direction from it worth the name.
constexpr double kStred = 1e-4;

constexpr double kPi = 3.14159265358979323846;

// The tangent's bearing from the radius's (gon), wrapped into [0, 400).
double dotycnica(double smernik_polomeru, int Q) {
    // The tangent is square to the radius, on the side of the turn. A radius at 350 gon turning
    // right gives 450, wrapped to 50; one at 50 turning left gives -50, and fmod keeps that sign,
    // hence the added 400.
    const double s = std::fmod(smernik_polomeru + 100.0 * Q, 400.0);
    return s < 0 ? s + 400 : s;
}

UdajePrvku udaje_obluka(Uhly uhly, double s0, double s1, double dlzka, double y0, double x0,
                        double y1, double x1, double yS, double xS, double r, int Q,
                        double smernikS0, double yPI, double xPI, double t, double alfa,
                        const char* nazov0, const char* nazov1) {
    UdajePrvku u;
    u.druh = DruhPrvku::kObluk;
    u.s0 = s0;
    u.s1 = s1;
    u.dlzka = dlzka;
    u.y0 = y0, u.x0 = x0, u.y1 = y1, u.x1 = x1;
    u.yS = yS, u.xS = xS, u.r = r;
    u.smernik0 = dotycnica(smernikS0, Q);
    u.smernik1 = dotycnica(Q * uhly.ro * dlzka / r + smernikS0, Q);
    // One curvature serves both ends, and bod() returns it for every chainage.
    u.krivost0 = u.krivost1 = Q / r;
    u.ma_pi = true;
    u.yPI = yPI, u.xPI = xPI;
    u.dotycnica = t;
    u.uhol = alfa;
    u.nazov0 = nazov0;
    u.nazov1 = nazov1;
    return u;
}

// x reduced into [od, od + 2 pi).
double do_otacky(double x, double od) {
    double t = std::fmod(x - od, 2 * kPi);
    if (t < 0) t += 2 * kPi;
    return od + t;
}

}  // namespace

KruhovyObluk::KruhovyObluk(Uhly uhly, double s0, double s1, double dlzka, double y0, double x0,
                           double y1, double x1, double yS, double xS, double r, int Q,
                           double smernikS0, double yPI, double xPI, double t, double alfa,
                           const char* nazov0, const char* nazov1)
    : Prvok(uhly, udaje_obluka(uhly, s0, s1, dlzka, y0, x0, y1, x1, yS, xS, r, Q, smernikS0, yPI,
                               xPI, t, alfa, nazov0, nazov1)),
      q_(Q),
      smernikS0_(smernikS0) {}

void KruhovyObluk::poloha(double s, double* y, double* x) const {
    rajon(uhly_, u_.yS, u_.xS, q_ * uhly_.ro * (s - u_.s0) / u_.r + smernikS0_, u_.r, y, x);
}

BodPrvku KruhovyObluk::bod(double s) const {
    BodPrvku b;
    poloha(s, &b.y, &b.x);
    b.smernik = dotycnica(q_ * uhly_.ro * (s - u_.s0) / u_.r + smernikS0_, q_);
    b.krivost = u_.krivost0;
    return b;
}

Odsadenie KruhovyObluk::odsad(double /*s*/, double y, double x, double o, double* yo,
                              double* xo) const {
    return odsadenie_na_oblyku(u_.yS, u_.xS, u_.r, q_, y, x, o, yo, xo);
}

PriemetNaPrvok KruhovyObluk::premietni(double y, double x) const {
    PriemetNaPrvok p;
    const double dy = y - u_.yS, dx = x - u_.xS;
    const double d = std::hypot(dy, dx);
    // Written as a negation so that a distance that is not a number is refused too. Here s and o
    // keep their zeros.
    if (!(d > kStred) || q_ == 0) {
        p.stav = PriemetNaPrvok::Stav::kNejednoznacny;
        return p;
    }
    // The angle turned from the start's radius in the sense of the arc, in the same radians
    // as bod() turns them: s - s0 = r theta.
    const double fi = u_.dlzka / u_.r;
    // The window of one full turn is centred on the arc's middle, so a point off the arc counts as
    // before or after it by the nearer end. With fi = 1 it runs from about -2.64 to 3.64.
    const double od = fi / 2 - kPi;
    const double theta = do_otacky(q_ * (std::atan2(dy, dx) - smernikS0_ / uhly_.ro), od);
    p.s = u_.s0 + u_.r * theta;
    // The centre lies on the side of the turn: with r = 200 and d = 190 the offset is +10 turning
    // right, -10 turning left.
    p.o = q_ * (u_.r - d);
    if (theta >= 0 && theta <= fi) {
        p.stav = PriemetNaPrvok::Stav::kPata;
        return p;
    }
    // The direction through the centre to the other side. With fi = 1 and theta = 3.5 it reduces
    // to about 0.36, within the arc, so a point inside the circle is refused.
    const double oproti = do_otacky(theta + kPi, od);
    if (d < u_.r && oproti >= 0 && oproti <= fi) {
        p.stav = PriemetNaPrvok::Stav::kNejednoznacny;
        return p;
    }
    p.stav = theta < 0 ? PriemetNaPrvok::Stav::kPred : PriemetNaPrvok::Stav::kZa;
    return p;
}

}  // namespace obluk
