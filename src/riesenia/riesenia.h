// The ten curve cases as plain computations: typed givens in, a curve or a named refusal out.
// They read, print and ask nothing; the dialogue of each case (cases/) reads the givens,
// calls its solver and words the verdict. A case that asks something half-way (keys 5 and 8)
// has a solver for what is known before the question and one for the whole case; a case that
// checks its points before it reads a further value (keys 1, 2, 4, 5, 0) has a check of the
// points alone. Every solver checks in the order its dialogue reports, so the first refusal
// found is the one the user sees; the whole-case solvers check everything again and can be
// called on their own.
//
// Points are Y first, then X (S-JTSK plane coordinates, m); angles in gon. The gon-radian
// factor comes with every call (Uhly). The checks compare exactly, as geometry/geometria.h
// does.
#pragma once

#include <cstddef>
#include <vector>

#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "geometry/prechodnice.h"

namespace obluk {

struct BodYX {
    double y = 0, x = 0;  // m
};

// What a solver found. The names say what is wrong with the givens; the dialogue of each
// case words them.
enum class Verdikt {
    vyriesene,           // a complete curve
    kruznica,            // only the circle, S and r (key 6; key 8 before its angle)
    identicke_body,      // two of the points that must differ are the same point
    kolinearne_body,     // three points on one line (the bearings compared are given)
    rovnobezne_priamky,  // two lines that must meet are parallel (or meet nowhere in doubles)
    pretecenie,          // a value of the computation is not finite: the givens are too large
    pretecenie_krivky,   // the curve came out with a value that is not finite
    // key 2
    tk_vo_vrchole,      // TK is the vertex itself
    tk_mimo_dotycnice,  // TK lies more than 1 cm off t1 (odchylkaTK is given)
    tk_za_vrcholom,     // TK lies beyond the vertex
    // key 3
    nepripustny_priebeh,  // the bends turn opposite ways, or VB2 lies behind VB1
    // key 4, key 9
    a_vo_vrchole,  // A is the vertex itself (key 4)
    a_mimo,        // A lies where no curve of the case passes through it
    // keys 5 and 0
    maly_polomer,  // the radius does not reach the constructional minimum
    // keys 6 and 7
    bez_kruznice,  // the two bisectors get the same slope: no centre
    // key 8
    normaly_splyvaju,     // A a hair off t1: the normal at TK and the bisector coincide
    uhol_mimo_intervalu,  // the angle is not inside (0, 200) gon
    // key 9
    vseobecne_podmienky,  // the tangent at TK does not meet t2 properly
    // key o
    nekladny_polomer,     // the radius is not positive
    zaporna_prechodnica,  // a transition's length is negative
    dlhe_prechodnice,     // fi1 + fi2 exceeds the deflection
    // a road of many vertices
    nulovy_usek,      // two consecutive points of the polygon are the same point
    bez_odklonu,      // a vertex where the road does not turn
    obrat,            // a vertex where it turns back on itself (200 gon)
    prekryv_kriviek,  // two consecutive curves overlap on their common leg
    presah_zaciatku,  // the first curve begins before the road's start point
    presah_konca,     // the last curve ends beyond the road's end point
};

// The verdict's name as written above ("tk_mimo_dotycnice"), for reports and failing tests.
const char* nazov(Verdikt v);

struct Riesenie {
    Verdikt verdikt = Verdikt::vyriesene;
    // The curve: complete for vyriesene, only yS, xS and r for kruznica, else not to be used.
    HlavnePrvky obluk;
    double smernikAB = 0, smernikAC = 0;  // kolinearne_body: the bearings compared (gon)
    double odchylkaTK = 0;                // key 2: the offset of TK from t1 (m)
    double polovica_tetivy = 0;           // key 5, maly_polomer: d(TK, KT) / 2 (m)
};

// The two tangents that keys 1 to 4 begin with: t1 by points 1 and 2, t2 by points 3 and 4,
// each in the direction of travel.
struct Dotycnice {
    BodYX b1, b2, b3, b4;
};
// The points of the tangents alone (keys 1, 2 and 4 check them before reading more):
// identicke_body when a tangent's two points are one point, else vyriesene.
Verdikt body_dotycnic(const Dotycnice& d);

// Key 1: t1 and t2, the radius r (m, taken as typed).
struct Zadanie1 : Dotycnice {
    double r = 0;
};
Riesenie vyries1(Uhly uhly, const Zadanie1& z);

// Key 2: t1 and t2, and TK on t1.
struct Zadanie2 : Dotycnice {
    BodYX TK;
};
Riesenie vyries2(Uhly uhly, const Zadanie2& z);

// Key 3: t1 and t2, and t3 by points 5 and 6.
struct Zadanie3 : Dotycnice {
    BodYX b5, b6;
};
Riesenie vyries3(Uhly uhly, const Zadanie3& z);

// Key 4: t1 and t2, and a point A of the arc.
struct Zadanie4 : Dotycnice {
    BodYX A;
};
Riesenie vyries4(Uhly uhly, const Zadanie4& z);

// Key 5: TK and KT, the radius r (m) and the sense of the turn Q (+1 right, -1 left).
struct Zadanie5 {
    BodYX TK, KT;
    double r = 0;
    int Q = 1;
};
Verdikt body5(const Zadanie5& z);  // TK and KT alone, before the radius is read
// Everything before the question of the sense: the points and the radius (Q not read).
Riesenie tetiva5(const Zadanie5& z);
Riesenie vyries5(Uhly uhly, const Zadanie5& z);

// Key 6: three points A, B, C of the arc. The result is a circle (kruznica), no curve.
struct Zadanie6 {
    BodYX A, B, C;
};
Riesenie vyries6(Uhly uhly, const Zadanie6& z);

// Key 7: TK, KT and a further point A of the arc.
struct Zadanie7 {
    BodYX TK, KT, A;
};
Riesenie vyries7(Uhly uhly, const Zadanie7& z);

// Key 8: TK and a further point 2 of t1, a point A of the arc, and the central angle alfa or
// the angle tau at the vertex (gon, inside (0, 200)).
struct Zadanie8 {
    BodYX TK, b2, A;
    enum class Uhol { alfa, tau } ktory = Uhol::alfa;
    double uhol = 0;  // gon
};
// The circle, before the question of the angle (ktory and uhol not read).
Riesenie kruznica8(Uhly uhly, const Zadanie8& z);
// The rest after the question, from the circle kruznica8 gave for the same points (verdict
// kruznica); vyries8 is the two in one.
Riesenie dokonci8(Uhly uhly, const Zadanie8& z, const Riesenie& kruznica);
Riesenie vyries8(Uhly uhly, const Zadanie8& z);

// Key 9: TK, a point A of the arc, t2 by points 3 and 4 in the direction the route leaves.
struct Zadanie9 {
    BodYX TK, A, b3, b4;
};
Riesenie vyries9(Uhly uhly, const Zadanie9& z);

// Key 0: t1 by points 1 and 2, KT, and the radius r (m).
struct Zadanie0 {
    BodYX b1, b2, KT;
    double r = 0;
};
// The points alone: identicke_body, kolinearne_body (with the bearings) or vyriesene.
Riesenie body0(Uhly uhly, const Zadanie0& z);
// The rest once body0 has passed the points (the radius read after it); vyries0 is the two in
// one.
Riesenie dokonci0(Uhly uhly, const Zadanie0& z);
Riesenie vyries0(Uhly uhly, const Zadanie0& z);

// Key o: t1 and t2, the radius r and the transitions' lengths L1, L2 (m). Exact angles are
// expected (the option that offers key o implies them).
struct ZadanieO : Dotycnice {
    double r = 0;
    double L1 = 0, L2 = 0;
};

struct RieseniePrechodnic {
    Verdikt verdikt = Verdikt::vyriesene;
    Prechodnice krivka;  // complete for vyriesene, else not to be used
};

// fi1 + fi2 may exceed alfa by this much (gon) and still count as equal: the transitions then
// meet with no arc between them.
constexpr double kTolerancnyUholPrechodnic = 1e-9;

RieseniePrechodnic vyriesO(Uhly uhly, const ZadanieO& z);

// The same curve at a vertex already known: VB, the bearing of the tangent into it (smernik1)
// and out of it (smernik2, gon), r and L1, L2 (m) as key o takes them. Key o computes VB and
// the bearings from its tangents and goes on here; a road of many vertices calls it for each.
// With L1 = L2 = 0 it is the bare arc, its TK at ZP = PO and its KT at OP = KP.
RieseniePrechodnic vyries_vo_vrchole(Uhly uhly, BodYX VB, double smernik1, double smernik2,
                                     double r, double L1, double L2);

// A road as a polygon: its start, its vertices, its end. At each vertex a curve by key o's
// solver from its two legs, the radius and the transitions' lengths (both 0: the bare arc).
struct VrcholCesty {
    BodYX bod;
    double r = 0;           // m, > 0
    double L1 = 0, L2 = 0;  // m, >= 0
};
struct ZadanieCesty {
    BodYX zaciatok, koniec;
    std::vector<VrcholCesty> vrcholy;  // in the order of travel; none: a straight
};

// Two curves may overlap on their common leg by this much (m) and still count as touching: the
// straight between them then has no length (reverse curves).
constexpr double kTolerancnyPrekryv = 1e-6;

struct RiesenieCesty {
    Verdikt verdikt = Verdikt::vyriesene;
    // The refusal's place: the vertex (index into vrcholy) whose curve failed, for nulovy_usek
    // the index of the leg's end point in the polygon (0 the start, i + 1 vertex i, ...); for
    // prekryv_kriviek the first of the two vertices.
    std::size_t kde = 0;
    double prekryv = 0;  // prekryv_kriviek, presah_zaciatku, presah_konca: by how much (m)
    // One curve per vertex, complete for vyriesene.
    std::vector<Prechodnice> krivky;
};

// Every vertex's curve, and the checks that they chain into one road: no leg of length 0, a
// turn in (0, 200) gon at every vertex, transitions that fit their turn, consecutive curves
// that do not overlap on their common leg (kTolerancnyPrekryv), the first and the last within
// the road's ends. The first refusal found along the road is returned.
RiesenieCesty vyries_cestu(Uhly uhly, const ZadanieCesty& z);

}  // namespace obluk
