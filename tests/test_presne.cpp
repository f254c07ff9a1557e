// The exact-angle mode (--presne): every conversion takes 200/pi gon per radian instead of the
// rounded 63.662. A table of realistic curves, each solved through every curve key and then
// key p, with the inputs typed to the millimetre from the exact curve as a surveyor would; every
// printed element must come within the tolerance of an exact construction made here from the
// typed inputs with the true circle (pi, atan2), never from the program's numbers. Beside it,
// a worked example of key 1 that the default mode still prints to the digit and the option
// prints with the exact digits, and key p on that curve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "dialog.h"
#include "spolocne.h"

namespace {

// wired to the --presne option
testy::Sedenie spusti_presne(const std::string& vstup) {
    obluk::Relacia relacia;
    relacia.presne = true;  // what --presne sets
    return testy::spusti_so_stavom(vstup, relacia);
}

// The tolerances, for the printed values against the exact construction. Lengths and
// coordinates (m): 1 mm, the printed rounding included. Angles (gon): 0.1 mgon, the printed
// rounding included. The worked stake-out example without the option (m): its own 1 mm.
constexpr double kTolM = 0.001;
constexpr double kTolGon = 0.0001;
constexpr double kTolPrikladM = 0.001;

using testy::kPi;
using testy::na_gon;
using testy::na_rad;

// ---- plane geometry, Y first; bearings in radians from +X towards +Y (clockwise on the map) --

struct Bod {
    double y, x;
};

Bod operator+(Bod a, Bod b) {
    return {a.y + b.y, a.x + b.x};
}
Bod operator-(Bod a, Bod b) {
    return {a.y - b.y, a.x - b.x};
}
Bod operator*(double k, Bod a) {
    return {k * a.y, k * a.x};
}
double skalar(Bod a, Bod b) {
    return a.y * b.y + a.x * b.x;
}
// Positive when b points clockwise of a on the map (the bearing grows from a to b).
double vektor(Bod a, Bod b) {
    return a.x * b.y - a.y * b.x;
}
double dlzka(Bod a) {
    return std::hypot(a.y, a.x);
}
Bod jednotkovy(Bod a) {
    return (1 / dlzka(a)) * a;
}
// The unit vector of a bearing (rad).
Bod smer(double smernik) {
    return {std::sin(smernik), std::cos(smernik)};
}
// a turned clockwise by uhol (rad).
Bod otoc(Bod a, double uhol) {
    return {a.y * std::cos(uhol) + a.x * std::sin(uhol),
            a.x * std::cos(uhol) - a.y * std::sin(uhol)};
}
// The signed turn from direction a to direction b (rad, (-pi, pi]; positive to the right).
double odklon(Bod a, Bod b) {
    return std::atan2(vektor(a, b), skalar(a, b));
}
// The line through p with direction u cut with the line through q with direction w.
Bod priesecnik(Bod p, Bod u, Bod q, Bod w) {
    return p + (vektor(w, q - p) / vektor(w, u)) * u;
}
// The centre of the circle through a, b and c.
Bod stred_kruznice(Bod a, Bod b, Bod c) {
    const Bod ab = b - a;
    const Bod ac = c - a;
    const double d = 2 * (ab.y * ac.x - ab.x * ac.y);
    const double ab2 = skalar(ab, ab);
    const double ac2 = skalar(ac, ac);
    // Solves 2 ab.p = |ab|^2 and 2 ac.p = |ac|^2 for p = S - a by Cramer's rule.
    return a + Bod{(ab2 * ac.x - ab.x * ac2) / d, (ab.y * ac2 - ac.y * ab2) / d};
}

// ---- a curve: every element the results block prints -----------------------------------------

struct Krivka {
    double alfa = 0, tau = 0;  // gon
    double r = 0, t = 0;       // m
    Bod VB{}, TK{}, KT{}, S{}, K{};
    int Q = 0;
    double alfa_rad = 0;
};

// The true curve that leaves TK in the direction u1 (unit), turns by alfa (rad) to the side Q
// (+1 right, -1 left) on the radius r (m).
Krivka z_TK(Bod TK, Bod u1, int Q, double alfa, double r) {
    Krivka k;
    k.Q = Q;
    k.alfa_rad = alfa;
    k.alfa = na_gon(alfa);
    k.tau = 200 - k.alfa;
    k.r = r;
    k.t = r * std::tan(alfa / 2);
    k.TK = TK;
    k.VB = TK + k.t * u1;
    k.KT = k.VB + k.t * otoc(u1, Q * alfa);
    k.S = TK + r * otoc(u1, Q * kPi / 2);
    k.K = k.S + r * otoc(jednotkovy(TK - k.S), Q * alfa / 2);
    return k;
}

// The true curve of radius r between tangent t1 (direction u1) and t2 (u2) meeting in VB.
Krivka z_dotycnic(Bod VB, Bod u1, Bod u2, double r) {
    const double d = odklon(u1, u2);
    const double alfa = std::fabs(d);
    return z_TK(VB - (r * std::tan(alfa / 2)) * u1, u1, d > 0 ? 1 : -1, alfa, r);
}

// The true curve on the circle S, r from TK by alfa (rad) to the side Q.
Krivka z_kruznice(Bod S, double r, Bod TK, int Q, double alfa) {
    return z_TK(TK, otoc(jednotkovy(TK - S), Q * kPi / 2), Q, alfa, r);
}

// ---- the table ---------------------------------------------------------------------------------

struct Navrh {
    const char* meno;
    Bod VB;           // vertex (m)
    double smernik1;  // bearing of t1 (gon)
    double alfa;      // deflection (gon)
    int Q;            // +1 right-turning, -1 left-turning
    double r;         // radius (m)
    double d1, d4;    // m: point 1 lies d1 before TK on t1, point 4 d4 beyond KT on t2; points
                      // 2 and 3 halfway
    double f;         // where A lies on the arc, as a part of alfa from TK (0, 1); key 3's
                      // middle tangent touches there too
    double st;        // stationing of key p (m)
};

void PrintTo(const Navrh& n, std::ostream* os) {
    *os << n.meno;
}

const Navrh kNavrhy[] = {
    {"miestny_vpravo_r150_a90", {1250, 830}, 37.5, 90, 1, 150, 300, 250, 0.5, 20},
    {"miestny_vlavo_r300_a45", {-320.5, 2410.25}, 120, 45, -1, 300, 450, 200, 0.3, 25},
    {"miestny_vpravo_r1500_a10", {5000, 5000}, 260, 10, 1, 1500, 600, 600, 0.5, 40},
    {"miestny_vpravo_r250_a50_t1_pozdlz_Y", {800, 400}, 100, 50, 1, 250, 200, 300, 0.5, 20},
    {"miestny_vlavo_r800_a30_cez_0", {150, -75}, 8, 30, -1, 800, 250, 550, 0.5, 25},
    {"sjtsk_vpravo_r600_a62", {-450123.4567, -1270456.789}, 287.3, 62.5, 1, 600, 350, 500, 0.7, 50},
    {"sjtsk_vlavo_r1000_a25", {-449870.1, -1269530.6}, 133.7, 25, -1, 1000, 200, 400, 0.4, 30},
    {"sjtsk_vlavo_r150_a80", {-451002.3, -1271220.4}, 371.2, 80, -1, 150, 500, 300, 0.25, 25},
    {"sjtsk_vpravo_r1200_a15_cez_400", {-452300, -1268800}, 392, 15, 1, 1200, 400, 250, 0.6, 30},
};

// A value as the surveyor types it (to the millimetre, or to 0.1 mgon) and what the program
// reads from that text.
struct Cislo {
    std::string text;
    double hodnota;
};
Cislo napis(double v, int desatinne) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", desatinne, v);
    return {text, std::strtod(text, nullptr)};
}
struct Zadany {
    std::string text;
    Bod b;
};
Zadany napis(Bod b) {
    const Cislo y = napis(b.y, 3);
    const Cislo x = napis(b.x, 3);
    return {y.text + " " + x.text, {y.hodnota, x.hodnota}};
}

// Everything typed for one curve, from its exact design.
struct Vstupy {
    Zadany P1, P2, P3, P4;  // t1 and t2
    Zadany T2a, T2b;        // key 3's middle tangent, in the direction of travel
    Zadany TK, KT, A;
    Cislo r, alfa, tau;
};

Vstupy zadaj(const Navrh& n) {
    const double s1 = na_rad(n.smernik1);
    const double a = na_rad(n.alfa);
    const Bod u1 = smer(s1);
    const Bod u2 = smer(s1 + n.Q * a);
    const Krivka k = z_dotycnic(n.VB, u1, u2, n.r);
    const Bod A = k.S + n.r * otoc(jednotkovy(k.TK - k.S), n.Q * a * n.f);
    const Bod u = smer(s1 + n.Q * a * n.f);
    Vstupy v;
    v.P1 = napis(k.TK - n.d1 * u1);
    v.P2 = napis(k.TK - (n.d1 / 2) * u1);
    v.P3 = napis(k.KT + (n.d4 / 2) * u2);
    v.P4 = napis(k.KT + n.d4 * u2);
    v.T2a = napis(A - (n.d1 / 2) * u);
    v.T2b = napis(A + (n.d4 / 2) * u);
    v.TK = napis(k.TK);
    v.KT = napis(k.KT);
    v.A = napis(A);
    v.r = napis(n.r, 3);
    v.alfa = napis(n.alfa, 4);
    v.tau = napis(200 - n.alfa, 4);
    return v;
}

// One key run on one curve: what is typed, and the exact construction from those inputs.
struct Pripad {
    std::string vstup;  // the key and its inputs, up to the line end after the last value
    bool uplny;         // a complete curve with the results block (else a short result)
    Krivka presne;
    Bod A, B;  // the ends of the route for key p
};

Bod smer_priamky(const Zadany& a, const Zadany& b) {
    return jednotkovy(b.b - a.b);
}

Pripad kluc1(const Vstupy& v) {
    const Bod u1 = smer_priamky(v.P1, v.P2);
    const Bod u2 = smer_priamky(v.P3, v.P4);
    const Bod VB = priesecnik(v.P1.b, u1, v.P4.b, u2);
    return {"1\n" + v.P1.text + " " + v.P2.text + "\n" + v.P3.text + " " + v.P4.text + "\n" +
                v.r.text + "\n",
            true, z_dotycnic(VB, u1, u2, v.r.hodnota), v.P1.b, v.P4.b};
}

// t1 is typed through point 1 and TK itself, so the typed TK lies on the typed t1 exactly: the
// program sets S off from TK, so a TK rounded off t1 would carry its offset into S, K and the
// arc, which says nothing about the gon-radian factor.
Pripad kluc2(const Vstupy& v) {
    const Bod u1 = smer_priamky(v.P1, v.TK);
    const Bod u2 = smer_priamky(v.P3, v.P4);
    const Bod VB = priesecnik(v.P1.b, u1, v.P4.b, u2);
    const double alfa = std::fabs(odklon(u1, u2));
    return {"2\n" + v.P1.text + " " + v.TK.text + "\n" + v.P3.text + " " + v.P4.text + "\n" +
                v.TK.text + "\n",
            true, z_dotycnic(VB, u1, u2, dlzka(VB - v.TK.b) / std::tan(alfa / 2)), v.P1.b, v.P4.b};
}

// The circle touching three lines has its centre where the bisectors of the two bends meet.
Pripad kluc3(const Vstupy& v) {
    const Bod u1 = smer_priamky(v.P1, v.P2);
    const Bod u2 = smer_priamky(v.T2a, v.T2b);
    const Bod u3 = smer_priamky(v.P3, v.P4);
    const Bod VB1 = priesecnik(v.P1.b, u1, v.T2a.b, u2);
    const Bod VB2 = priesecnik(v.T2a.b, u2, v.P3.b, u3);
    const Bod S = priesecnik(VB1, u2 - u1, VB2, u3 - u2);
    const double r = std::fabs(vektor(u1, S - v.P1.b));
    const Bod VB = priesecnik(v.P1.b, u1, v.P4.b, u3);
    return {"3\n" + v.P1.text + " " + v.P2.text + "\n" + v.T2a.text + " " + v.T2b.text + "\n" +
                v.P3.text + " " + v.P4.text + "\n",
            true, z_dotycnic(VB, u1, u3, r), v.P1.b, v.P4.b};
}

// Every circle touching both tangents is the unit one scaled from VB; A fixes the scale where
// the ray VB-A first meets the unit circle (the side facing VB).
Pripad kluc4(const Vstupy& v) {
    const Bod u1 = smer_priamky(v.P1, v.P2);
    const Bod u2 = smer_priamky(v.P3, v.P4);
    const Bod VB = priesecnik(v.P1.b, u1, v.P4.b, u2);
    const Bod w = jednotkovy(u2 - u1);
    const double s = std::cos(std::fabs(odklon(u1, u2)) / 2);  // sin(tau / 2)
    const Bod e = jednotkovy(v.A.b - VB);
    const double ew = skalar(e, w) / s;
    const double lambda = ew - std::sqrt(ew * ew - 1 / (s * s) + 1);
    return {"4\n" + v.P1.text + " " + v.P2.text + "\n" + v.P3.text + " " + v.P4.text + "\n" +
                v.A.text + "\n",
            true, z_dotycnic(VB, u1, u2, dlzka(v.A.b - VB) / lambda), v.P1.b, v.P4.b};
}

Pripad kluc5(const Vstupy& v, int Q) {
    const Bod c = v.KT.b - v.TK.b;
    const double d = dlzka(c);
    const double r = v.r.hodnota;
    const Bod S =
        0.5 * (v.TK.b + v.KT.b) + std::sqrt(r * r - d * d / 4) * otoc(jednotkovy(c), Q * kPi / 2);
    return {
        "5\n" + v.TK.text + " " + v.KT.text + "\n" + v.r.text + "\n" + (Q > 0 ? "p" : "l") + "\n",
        true, z_kruznice(S, r, v.TK.b, Q, 2 * std::asin(d / (2 * r))), v.P1.b, v.P4.b};
}

Pripad kluc6(const Vstupy& v) {
    Krivka k;
    k.S = stred_kruznice(v.TK.b, v.A.b, v.KT.b);
    k.r = dlzka(v.TK.b - k.S);
    return {"6\n" + v.TK.text + " " + v.A.text + " " + v.KT.text + "\n", false, k, {}, {}};
}

// The arc TK-KT of at most 200 gon on the circle through the three points.
Krivka kruznica_TK_KT(Bod S, Bod TK, Bod KT) {
    const double d = odklon(TK - S, KT - S);
    return z_kruznice(S, dlzka(TK - S), TK, d > 0 ? 1 : -1, std::fabs(d));
}

Pripad kluc7(const Vstupy& v) {
    return {"7\n" + v.TK.text + " " + v.KT.text + "\n" + v.A.text + "\n", true,
            kruznica_TK_KT(stred_kruznice(v.TK.b, v.A.b, v.KT.b), v.TK.b, v.KT.b), v.P1.b, v.P4.b};
}

// The circle touching t1 at TK through A: its centre on the normal at TK, r = |TK A|^2 over
// twice the offset of A from t1.
Pripad kluc8(const Vstupy& v, char otazka) {
    const Bod w = smer_priamky(v.TK, v.P1);
    const Bod a = v.A.b - v.TK.b;
    const Bod n = jednotkovy(a - skalar(a, w) * w);
    const double r = skalar(a, a) / (2 * skalar(a, n));
    const Bod S = v.TK.b + r * n;
    const int Q = odklon(v.TK.b - S, v.A.b - S) > 0 ? 1 : -1;
    std::string vstup =
        "8\n" + v.TK.text + " " + v.P1.text + "\n" + v.A.text + "\n" + otazka + "\n";
    Krivka k;
    if (otazka == 'a') {
        vstup += v.alfa.text + "\n";
        k = z_kruznice(S, r, v.TK.b, Q, na_rad(v.alfa.hodnota));
    } else if (otazka == 't') {
        vstup += v.tau.text + "\n";
        k = z_kruznice(S, r, v.TK.b, Q, na_rad(200 - v.tau.hodnota));
    } else {
        k.S = S;
        k.r = r;
    }
    return {vstup, otazka != 'p', k, v.P1.b, v.P4.b};
}

// Of the two circles through TK and A that touch t2, the order of 3 and 4 picks the one whose
// KT lies ahead, along t2, of the point M where the line TK-A meets t2. Its centre S = mid +
// lambda m (m square to TK-A) is as far from t2 as from TK: (s0 + lambda s1)^2 = h^2 + lambda^2.
Pripad kluc9(const Vstupy& v) {
    const Bod TK = v.TK.b;
    const Bod u2 = smer_priamky(v.P3, v.P4);
    const Bod nu = otoc(u2, kPi / 2);
    const Bod m = otoc(jednotkovy(v.A.b - TK), kPi / 2);
    const Bod stred = 0.5 * (TK + v.A.b);
    const double h = dlzka(v.A.b - TK) / 2;
    const double s0 = skalar(stred - v.P3.b, nu);
    const double s1 = skalar(m, nu);
    const double qa = s1 * s1 - 1, qb = 2 * s0 * s1, qc = s0 * s0 - h * h;
    const double koren = std::sqrt(qb * qb - 4 * qa * qc);
    const Bod M = priesecnik(TK, jednotkovy(v.A.b - TK), v.P3.b, u2);
    Bod S{}, KT{};
    for (const double lambda : {(-qb + koren) / (2 * qa), (-qb - koren) / (2 * qa)}) {
        const Bod s = stred + lambda * m;
        const Bod kt = s - skalar(s - v.P3.b, nu) * nu;
        if (skalar(kt - M, u2) > 0) {
            S = s;
            KT = kt;
        }
    }
    return {"9\n" + v.TK.text + " " + v.A.text + "\n" + v.P3.text + " " + v.P4.text + "\n", true,
            kruznica_TK_KT(S, TK, KT), v.P1.b, v.P4.b};
}

// The circle of radius r touching t1 through KT, TK before the foot of KT on t1.
Pripad kluc0(const Vstupy& v) {
    const Bod u1 = smer_priamky(v.P1, v.P2);
    const Bod KT = v.KT.b;
    const double p = skalar(KT - v.P1.b, u1);
    const double q = vektor(u1, KT - v.P1.b);
    const int Q = q > 0 ? 1 : -1;
    const double r = v.r.hodnota;
    const double h = std::fabs(q);
    const Bod TK = v.P1.b + (p - std::sqrt(r * r - (r - h) * (r - h))) * u1;
    const Bod S = TK + r * otoc(u1, Q * kPi / 2);
    return {"0\n" + v.P1.text + " " + v.P2.text + "\n" + v.KT.text + "\n" + v.r.text + "\n", true,
            z_kruznice(S, r, TK, Q, std::fabs(odklon(TK - S, KT - S))), v.P1.b, v.P4.b};
}

struct Kluc {
    const char* meno;
    Pripad (*zostav)(const Navrh&, const Vstupy&);
};

void PrintTo(const Kluc& k, std::ostream* os) {
    *os << k.meno;
}

const Kluc kKluce[] = {
    {"1", [](const Navrh&, const Vstupy& v) { return kluc1(v); }},
    {"2", [](const Navrh&, const Vstupy& v) { return kluc2(v); }},
    {"3", [](const Navrh&, const Vstupy& v) { return kluc3(v); }},
    {"4", [](const Navrh&, const Vstupy& v) { return kluc4(v); }},
    {"5", [](const Navrh& n, const Vstupy& v) { return kluc5(v, n.Q); }},
    {"6", [](const Navrh&, const Vstupy& v) { return kluc6(v); }},
    {"7", [](const Navrh&, const Vstupy& v) { return kluc7(v); }},
    {"8a", [](const Navrh&, const Vstupy& v) { return kluc8(v, 'a'); }},
    {"8t", [](const Navrh&, const Vstupy& v) { return kluc8(v, 't'); }},
    {"8p", [](const Navrh&, const Vstupy& v) { return kluc8(v, 'p'); }},
    {"9", [](const Navrh&, const Vstupy& v) { return kluc9(v); }},
    {"0", [](const Navrh&, const Vstupy& v) { return kluc0(v); }},
};

// ---- the exact route of key p ----------------------------------------------------------------

struct Trasa {
    std::vector<Bod> body;  // points 1, 2, ... at st, 2 st, ... strictly before the end B
    double L = 0;           // length A - TK - arc - KT - B (m)
};

Trasa trasa(const Krivka& k, Bod A, Bod B, double st) {
    Trasa t;
    const double dA = dlzka(k.TK - A);
    const double oblukDlzka = k.r * k.alfa_rad;
    const double dB = dlzka(B - k.KT);
    t.L = dA + oblukDlzka + dB;
    for (int i = 1; i * st < t.L; ++i) {
        const double s = i * st;
        if (s <= dA) {
            t.body.push_back(A + s * jednotkovy(k.TK - A));
        } else if (s <= dA + oblukDlzka) {
            t.body.push_back(k.S + k.r * otoc(jednotkovy(k.TK - k.S), k.Q * (s - dA) / k.r));
        } else {
            t.body.push_back(k.KT + (s - dA - oblukDlzka) * jednotkovy(B - k.KT));
        }
    }
    return t;
}

// ---- what the dialogue printed ---------------------------------------------------------------

struct Vytlacene {
    bool ma_vysledky = false, ma_kratky = false, ma_zoznam = false;
    Krivka k;
    std::vector<Bod> body;
};

Vytlacene rozober(const std::string& vystup) {
    Vytlacene v;
    Krivka& k = v.k;
    const std::size_t blok = vystup.find("\nVYSLEDKY:\n");
    if (blok != std::string::npos) {
        v.ma_vysledky = std::sscanf(vystup.c_str() + blok,
                                    "\nVYSLEDKY:\n\t uhol alfa: %lfg \t VB [ %lf, %lf ]\n"
                                    "\t uhol tau : %lfg \t TK [ %lf, %lf ]\n"
                                    "\t polomer r: %lfm \t KT [ %lf, %lf ]\n"
                                    "\t dotycnica t:%lfm \t S [ %lf, %lf ]\n"
                                    "\t \t K [ %lf, %lf ]",
                                    &k.alfa, &k.VB.y, &k.VB.x, &k.tau, &k.TK.y, &k.TK.x, &k.r,
                                    &k.KT.y, &k.KT.x, &k.t, &k.S.y, &k.S.x, &k.K.y, &k.K.x) == 14;
    }
    const std::size_t kratky = vystup.find("Vysledky:\n");
    if (kratky != std::string::npos) {
        v.ma_kratky = std::sscanf(vystup.c_str() + kratky, "Vysledky:\n\tr:%lfm\tS[ %lf, %lf]",
                                  &k.r, &k.S.y, &k.S.x) == 3;
    }
    const std::string hlavicka = "\nSuradnice podrobnych bodov:\n";
    const std::size_t zoznam = vystup.find(hlavicka);
    if (zoznam != std::string::npos) {
        v.ma_zoznam = true;
        std::istringstream riadky(vystup.substr(zoznam + hlavicka.size()));
        std::string riadok;
        while (std::getline(riadky, riadok)) {
            int cislo = 0;
            Bod b{};
            char koniec = 0;
            if (std::sscanf(riadok.c_str(), "\t %d [%lf, %lf %c", &cislo, &b.y, &b.x, &koniec) ==
                    4 &&
                koniec == ']') {
                if (cislo != static_cast<int>(v.body.size()) + 1) break;
                v.body.push_back(b);
            } else if (riadok.rfind("Obluk dany prvkami:", 0) == 0) {
                break;
            }
        }
    }
    return v;
}

// ---- the table test ----------------------------------------------------------------------------

class PresneTabulka : public ::testing::TestWithParam<std::tuple<Navrh, Kluc>> {};

void over(const std::string& kde, const std::string& prvok, double vytlacene, double presne,
          double tolerancia, const char* jednotka) {
    const double odchylka = std::fabs(vytlacene - presne);
    if (odchylka <= tolerancia) return;
    char text[160];
    std::snprintf(text, sizeof text, ": printed %.4f, exact %.6f, off by %.6f %s (allowed %.6f)",
                  vytlacene, presne, odchylka, jednotka, tolerancia);
    ADD_FAILURE() << kde << ", " << prvok << text;
}

void over_bod(const std::string& kde, const std::string& prvok, Bod vytlaceny, Bod presny) {
    over(kde, prvok + " Y", vytlaceny.y, presny.y, kTolM, "m");
    over(kde, prvok + " X", vytlaceny.x, presny.x, kTolM, "m");
}

TEST_P(PresneTabulka, KazdyPrvokDoMilimetra) {
    const Navrh& n = std::get<0>(GetParam());
    const Kluc& kl = std::get<1>(GetParam());
    const Pripad p = kl.zostav(n, zadaj(n));
    const std::string kde = std::string("curve ") + n.meno + ", key " + kl.meno;
    const Krivka& e = p.presne;

    const Cislo st = napis(n.st, 3);
    std::string vstup = p.vstup;
    Trasa route;
    if (p.uplny) {
        route = trasa(e, p.A, p.B, st.hodnota);
        // A count that hangs on the last millimetres would test the rounding, not the route.
        const double zvysok = std::fmod(route.L, st.hodnota);
        ASSERT_GT(zvysok, 0.005) << kde << ": the route ends too near a stake-out point";
        ASSERT_LT(zvysok, st.hodnota - 0.005) << kde << ": the route ends too near a point";
        ASSERT_LE(route.body.size(), 50u) << kde << ": choose a longer stationing";
        // The pause after the results, key p, its inputs, the page pauses and the last one.
        vstup += "\np\n" + napis(p.A).text + " " + napis(p.B).text + "\n" + st.text + "\n\n\n\n";
    }
    vstup += "k\n";

    const testy::Sedenie s = spusti_presne(vstup);
    ASSERT_EQ(s.kod, 0) << kde;
    const Vytlacene v = rozober(s.vystup);
    if (!p.uplny) {
        ASSERT_TRUE(v.ma_kratky) << kde << ": no short result in\n" << s.vystup;
        over(kde, "r", v.k.r, e.r, kTolM, "m");
        over_bod(kde, "S", v.k.S, e.S);
        return;
    }
    ASSERT_TRUE(v.ma_vysledky) << kde << ": no results block in\n" << s.vystup;
    over(kde, "alfa", v.k.alfa, e.alfa, kTolGon, "gon");
    over(kde, "tau", v.k.tau, e.tau, kTolGon, "gon");
    over(kde, "r", v.k.r, e.r, kTolM, "m");
    over(kde, "t", v.k.t, e.t, kTolM, "m");
    over_bod(kde, "VB", v.k.VB, e.VB);
    over_bod(kde, "TK", v.k.TK, e.TK);
    over_bod(kde, "KT", v.k.KT, e.KT);
    over_bod(kde, "S", v.k.S, e.S);
    over_bod(kde, "K", v.k.K, e.K);

    ASSERT_TRUE(v.ma_zoznam) << kde << ": no stake-out listing in\n" << s.vystup;
    EXPECT_EQ(v.body.size(), route.body.size()) << kde << ", key p: the number of points";
    for (std::size_t i = 0; i < v.body.size() && i < route.body.size(); ++i) {
        over_bod(kde + ", key p", "point " + std::to_string(i + 1), v.body[i], route.body[i]);
    }
}

std::string meno_riadku(const ::testing::TestParamInfo<PresneTabulka::ParamType>& info) {
    return std::string(std::get<0>(info.param).meno) + "_kluc_" + std::get<1>(info.param).meno;
}

INSTANTIATE_TEST_SUITE_P(Obluky, PresneTabulka,
                         ::testing::Combine(::testing::ValuesIn(kNavrhy),
                                            ::testing::ValuesIn(kKluce)),
                         meno_riadku);

// ---- worked examples: the default digits, and the exact ones with the option ------------------

std::string blok(const Krivka& k) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "\nVYSLEDKY:\n\t uhol alfa: %8.4fg \t VB [ %11.3f, %11.3f ]\n"
                  "\t uhol tau : %8.4fg \t TK [ %11.3f, %11.3f ]\n"
                  "\t polomer r: %8.3fm  \t KT [ %11.3f, %11.3f ]\n"
                  "\t dotycnica t:%8.3fm \t  S [ %11.3f, %11.3f ]\n"
                  "\t                      \t  K [ %11.3f, %11.3f ]\n",
                  k.alfa, k.VB.y, k.VB.x, k.tau, k.TK.y, k.TK.x, k.r, k.KT.y, k.KT.x, k.t, k.S.y,
                  k.S.x, k.K.y, k.K.x);
    return text;
}

std::string zoznam(const std::vector<Bod>& body) {
    std::string von = "\nSuradnice podrobnych bodov:\n";
    for (std::size_t i = 0; i < body.size(); ++i) {
        char riadok[96];
        std::snprintf(riadok, sizeof riadok, "\t %3zu [%11.3f, %11.3f ]\n", i + 1, body[i].y,
                      body[i].x);
        von += riadok;
    }
    return von;
}

// A worked example: t1 along +X through [0, 0] and [0, 100], t2 along +Y through [50, 200] and
// [150, 200], r 100. The quarter circle has S [100, 100] and K at 50 gon from S, [100 - 100
// sin 50g, 100 + 100 cos 50g] = [29.289, 170.711]; the default conversion with 63.662 prints
// 170.710.
const char kKluc1[] = "1\n0 0 0 100\n50 200 150 200\n100\n";
const char kKluc1Bezne[] =
    "\nVYSLEDKY:\n"
    "\t uhol alfa: 100.0000g \t VB [       0.000,     200.000 ]\n"
    "\t uhol tau : 100.0000g \t TK [       0.000,     100.000 ]\n"
    "\t polomer r:  100.000m  \t KT [     100.000,     200.000 ]\n"
    "\t dotycnica t: 100.000m \t  S [     100.000,     100.000 ]\n"
    "\t                      \t  K [      29.289,     170.710 ]\n";

Krivka kluc1_presne() {
    return z_TK({0, 100}, {0, 1}, 1, kPi / 2, 100);
}

// The stake-out example on that curve: A [0, 50], 50 m before TK, B [150, 200], 50 m beyond KT,
// st 20 m: two points on A-TK, eight on the arc, two on KT-B.
const char kKlucP[] = "p\n0 50 150 200\n20\n";

TEST(PresnePriklady, BezVolbyTlaciZnameCislice) {
    const testy::Sedenie s = testy::spusti_sedenie(std::string(kKluc1) + "\nk\n");
    EXPECT_NE(s.vystup.find(kKluc1Bezne), std::string::npos) << s.vystup;
}

// Without the option key p keeps to the 1 mm of the worked example, on the route computed here.
TEST(PresnePriklady, BezVolbyBodyTrasyDoMilimetra) {
    const testy::Sedenie s = testy::spusti_sedenie(std::string(kKluc1) + "\n" + kKlucP + "\nk\n");
    const Vytlacene v = rozober(s.vystup);
    const Trasa t = trasa(kluc1_presne(), {0, 50}, {150, 200}, 20);
    ASSERT_EQ(v.body.size(), 12u) << s.vystup;
    for (std::size_t i = 0; i < v.body.size(); ++i) {
        EXPECT_NEAR(v.body[i].y, t.body[i].y, kTolPrikladM) << "point " << i + 1;
        EXPECT_NEAR(v.body[i].x, t.body[i].x, kTolPrikladM) << "point " << i + 1;
    }
}

// With the option the same inputs print the exact digits: K [29.289, 170.711], and the route
// of the worked example to the last digit (point 10 at X 199.7494987 rounds down).
TEST(PresnePriklady, SVolbouTlaciPresneCislice) {
    const testy::Sedenie s = spusti_presne(std::string(kKluc1) + "\n" + kKlucP + "\nk\n");
    const Krivka k = kluc1_presne();
    const std::string vysledky = blok(k);
    EXPECT_NE(s.vystup.find(vysledky), std::string::npos) << "expected\n"
                                                          << vysledky << "in\n"
                                                          << s.vystup;
    const std::string body = zoznam(trasa(k, {0, 50}, {150, 200}, 20).body);
    EXPECT_NE(s.vystup.find(body), std::string::npos) << "expected\n" << body << "in\n" << s.vystup;
}

}  // namespace
