#include "geometry/klotoida.h"

#include <cmath>
#include <limits>

namespace obluk {

namespace {

// A number as the unevaluated sum hi + lo, |lo| <= ulp(hi) / 2: about 106 bits. The series
// alternates, and at tau = 2 pi its largest term is some 27 times its sum, so in plain doubles
// it would lose about five bits; with twice the bits those are lost far below the result's last
// digit.
struct Dvojite {
    double hi, lo;
};

Dvojite rychly_sucet(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

Dvojite sucet(double a, double b) {
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

Dvojite sucin(double a, double b) {
    const double p = a * b;
    return {p, std::fma(a, b, -p)};
}

Dvojite operator+(Dvojite a, Dvojite b) {
    Dvojite s = sucet(a.hi, b.hi);
    const Dvojite t = sucet(a.lo, b.lo);
    s.lo += t.hi;
    s = rychly_sucet(s.hi, s.lo);
    s.lo += t.lo;
    return rychly_sucet(s.hi, s.lo);
}

Dvojite operator*(Dvojite a, Dvojite b) {
    Dvojite p = sucin(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return rychly_sucet(p.hi, p.lo);
}

Dvojite operator*(Dvojite a, double b) {
    Dvojite p = sucin(a.hi, b);
    p.lo += a.lo * b;
    return rychly_sucet(p.hi, p.lo);
}

Dvojite operator/(Dvojite a, double b) {
    const double q1 = a.hi / b;
    const Dvojite p = sucin(q1, b);
    Dvojite z = sucet(a.hi, -p.hi);
    z.lo = z.lo - p.lo + a.lo;
    return rychly_sucet(q1, (z.hi + z.lo) / b);
}

Dvojite operator/(Dvojite a, Dvojite b) {
    const double q1 = a.hi / b.hi;
    Dvojite r = a + Dvojite{-1, 0} * (b * q1);
    const double q2 = r.hi / b.hi;
    r = r + Dvojite{-1, 0} * (b * q2);
    const double q3 = r.hi / b.hi;
    const Dvojite q = rychly_sucet(q1, q2);
    return q + Dvojite{q3, 0};
}

bool rovnake(Dvojite a, Dvojite b) {
    return a.hi == b.hi && a.lo == b.lo;
}

// Beyond this turn (rad) the series' largest term outgrows even the doubled precision (at 36 it
// is 3e14 times the sum, leaving some 58 bits), while the asymptotic expansion is already
// exact to e^-36 there.
constexpr double kRad = 36;

// Enough for the series at kRad, whose terms fall below the last of 106 bits after about 75.
constexpr int kNajviacClenov = 200;

constexpr double kOdmocninaPiOsmin = 0.62665706865775012560;  // sqrt(pi / 8)

// Sum of t_n / (4n + c), t_0 = prvy, t_n = -t_(n-1) theta^2 / ((2n + j - 1)(2n + j)),
// j = (c - 1) / 2: c = 1 the cosine's series (t_n = theta^2n / (2n)!), c = 3 the sine's
// (theta^(2n+1) / (2n+1)!), until a term no longer changes the sum.
Dvojite rad(Dvojite theta2, Dvojite prvy, int c) {
    Dvojite clen = prvy;
    Dvojite s = prvy / c;
    for (int n = 1; n < kNajviacClenov; ++n) {
        const double k = 2.0 * n + (c - 1) / 2 - 1;
        clen = clen * theta2 / (-k * (k + 1));
        const Dvojite nova = s + clen / (4.0 * n + c);
        if (rovnake(nova, s)) break;
        s = nova;
    }
    return s;
}

// The integrals of cos(v^2) and sin(v^2) from 0 to z, z^2 = theta >= kRad, from
// int_z^inf e^(i v^2) dv ~ e^(i theta) / (2 z) (Q + i P), P - i Q = sum_k (-i)^k (2k-1)!! /
// (2 theta)^k, summed while its terms fall.
void asymptoticky(Dvojite theta_d, double* c, double* s) {
    const double theta = theta_d.hi;
    double P = 1, Q = 0, clen = 1;
    for (int k = 1; k < kNajviacClenov; ++k) {
        const double dalsi = clen * (2 * k - 1) / (2 * theta);
        if (!(dalsi < clen) || dalsi == 0) break;
        clen = dalsi;
        switch (k % 4) {
            case 1:
                Q += clen;
                break;
            case 2:
                P -= clen;
                break;
            case 3:
                Q -= clen;
                break;
            default:
                P += clen;
                break;
        }
        if (clen < 1e-17) break;
    }
    double sinus = 0, kosinus = 0;
    ::sincos(theta, &sinus, &kosinus);
    // theta's rounding, up to 1e-12 rad at 1e4, turned into the phase by its low part
    const double sinus_d = sinus + theta_d.lo * kosinus;
    kosinus -= theta_d.lo * sinus;
    sinus = sinus_d;
    const double z2 = 2 * std::sqrt(theta);
    *c = kOdmocninaPiOsmin - (Q * kosinus - P * sinus) / z2;
    *s = kOdmocninaPiOsmin - (P * kosinus + Q * sinus) / z2;
}

}  // namespace

BodKlotoidy klotoida(double A, double l) {
    BodKlotoidy b;
    if (std::isnan(A) || !(l >= 0)) {
        b.x = b.y = std::numeric_limits<double>::quiet_NaN();
        return b;
    }
    if (l == 0) return b;
    A = std::fabs(A);
    // theta with twice the bits: its own rounding would otherwise cost up to three ulps of the
    // result at tau = 2 pi, where the integrals change fastest with it.
    const Dvojite a2 = sucin(A, A) * 2.0;
    if (a2.hi == 0 || std::isinf(l)) {
        // A curve of no parameter or of no end: its limit point, the origin or the centre of
        // the spiral it winds into.
        const double k = A * std::sqrt(2.0) * kOdmocninaPiOsmin;
        b.x = b.y = a2.hi == 0 ? 0 : k;
        return b;
    }
    const Dvojite theta = sucin(l, l) / a2;
    if (theta.hi > kRad) {
        double c = 0, s = 0;
        asymptoticky(theta, &c, &s);
        const double k = A * std::sqrt(2.0);
        b.x = k * c;
        b.y = k * s;
        return b;
    }
    const Dvojite theta2 = theta * theta;
    b.x = (rad(theta2, {1, 0}, 1) * l).hi;
    b.y = (rad(theta2, theta, 3) * l).hi;
    return b;
}

}  // namespace obluk
