// The route of the worked example as exact geometry, for the tests of offsets and polar
// elements: key 1 with t1 [0, 0] - [0, 50] (along +X), radius 100 m, deflection 100 gon, A
// [0, -50], B 50 m beyond KT; Q +1 turns right to t2 [50, 100] - [100, 100], Q -1 left to
// [-50, 100] - [-100, 100]. TK [0, 0], S [100 Q, 0], KT [100 Q, 100].
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "spolocne.h"

namespace testy {

constexpr double kPiTrasy = kPi;
constexpr double kRTrasy = 100;  // m
constexpr double kDATrasy = 50;  // A - TK (m)

// Directions (gon): half of the printed 0.1 mgon, and the angle that a point off the exact
// route by kOdchylka (m) subtends from the station at the distance d (m).
constexpr double kPolTlace = 0.5e-4;
constexpr double kOdchylka = 0.01e-3;
inline double tolerancia_smeru(double d) {
    return kPolTlace + kOdchylka / d * 200 / kPiTrasy;
}

// The typed input of key 1 and key p at the stationing st (m, one page of points), then the
// end of the session.
inline std::string vstup_trasy(int Q, const std::string& st = "20") {
    const std::string q = Q > 0 ? "" : "-";
    return "1\n0 0 0 50\n" + q + "50 100 " + q + "100 100\n100\n\np\n0 -50 " + q + "150 100\n" +
           st + "\n\n\nk\n";
}

// The exact point at the distance s (m) from A and the bearing of the route there (radians).
inline void na_trase_100(int Q, double s, double* y, double* x, double* smer) {
    const double oblukDlzka = kRTrasy * kPiTrasy / 2;
    if (s <= kDATrasy) {
        *y = 0, *x = s - kDATrasy, *smer = 0;
    } else if (s <= kDATrasy + oblukDlzka) {
        const double u = (s - kDATrasy) / kRTrasy;
        *y = Q * kRTrasy * (1 - std::cos(u)), *x = kRTrasy * std::sin(u), *smer = Q * u;
    } else {
        *y = Q * (kRTrasy + s - kDATrasy - oblukDlzka), *x = kRTrasy, *smer = Q * kPiTrasy / 2;
    }
}

// The point at the offset o (m, + right) from the route at s: on the exact normal.
inline void odsadeny_100(int Q, double s, double o, double* y, double* x) {
    double smer = 0;
    na_trase_100(Q, s, y, x, &smer);
    *y += o * std::cos(smer);
    *x -= o * std::sin(smer);
}

// True when s lies on the arc, TK and KT included.
inline bool na_oblyku_100(double s) {
    return s >= kDATrasy - 1e-9 && s <= kDATrasy + kRTrasy * kPiTrasy / 2 + 1e-9;
}

// The exact bearing (gon, [0, 400)) of the direction (dy, dx).
inline double smernik_atan2(double dy, double dx) {
    const double s = std::atan2(dy, dx) * 200 / kPiTrasy;
    return s < 0 ? s + 400 : s;
}

// A length with three decimals as printf writes it.
inline std::string tri_desatinne_test(double m) {
    char t[64];
    std::snprintf(t, sizeof t, "%.3f", m);
    return t;
}

}  // namespace testy
