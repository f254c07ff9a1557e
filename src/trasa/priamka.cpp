/*
 * Works from the start point and a single bearing: chainage is the distance from the start along
 * that bearing, and projection splits a point's difference from the start into a part along it and
 * a part square to it. The stored end point is not used for either.
 */
#include "trasa/priamka.h"

#include <cmath>

#include "geometry/geometria.h"

namespace obluk {

namespace {

UdajePrvku udaje_priamky(double s0, double s1, double dlzka, double y0, double x0, double y1,
                         double x1, double smernik, const char* nazov0, const char* nazov1) {
    UdajePrvku u;
    u.druh = DruhPrvku::kPriamka;
    u.s0 = s0;
    u.s1 = s1;
    u.dlzka = dlzka;
    u.y0 = y0, u.x0 = x0, u.y1 = y1, u.x1 = x1;
    // The curvatures keep their default of 0.
    u.smernik0 = u.smernik1 = smernik;
    u.nazov0 = nazov0;
    u.nazov1 = nazov1;
    return u;
}

}  // namespace

Priamka::Priamka(Uhly uhly, double s0, double s1, double dlzka, double y0, double x0, double y1,
                 double x1, double smernik, const char* nazov0, const char* nazov1)
    : Prvok(uhly, udaje_priamky(s0, s1, dlzka, y0, x0, y1, x1, smernik, nazov0, nazov1)) {}

void Priamka::poloha(double s, double* y, double* x) const {
    // A chainage below s0 gives a negative length and so a point behind the start.
    rajon(uhly_, u_.y0, u_.x0, u_.smernik0, s - u_.s0, y, x);
}

BodPrvku Priamka::bod(double s) const {
    BodPrvku b;
    poloha(s, &b.y, &b.x);
    b.smernik = u_.smernik0;
    return b;
}

Odsadenie Priamka::odsad(double /*s*/, double y, double x, double o, double* yo, double* xo) const {
    return odsadenie_na_priamke(y, x, u_.smernik0, o, uhly_.ro, yo, xo);
}

PriemetNaPrvok Priamka::premietni(double y, double x) const {
    double sinus = 0, kosinus = 0;
    ::sincos(u_.smernik0 / uhly_.ro, &sinus, &kosinus);
    const double dy = y - u_.y0, dx = x - u_.x0;
    // along (sin, cos); to the right (cos, -sin), as odsadenie_na_priamke() lays it out
    const double t = dy * sinus + dx * kosinus;
    PriemetNaPrvok p;
    p.o = dy * kosinus - dx * sinus;
    p.s = u_.s0 + t;
    // Both ends belong to the element. With s0 = 1000 and a length of 50, t = -3 gives s = 997
    // before it, t = 50 is still a foot, and t = 60 gives 1060 beyond it.
    p.stav = t < 0          ? PriemetNaPrvok::Stav::kPred
             : t > u_.dlzka ? PriemetNaPrvok::Stav::kZa
                            : PriemetNaPrvok::Stav::kPata;
    return p;
}

}  // namespace obluk
