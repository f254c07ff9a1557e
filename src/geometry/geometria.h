// Bearings, distances, intersections and the input checks every computation is built from.
//
// Points are handed over Y first, then X (S-JTSK plane coordinates, m). Bearings are in gon,
// [0, 400), measured from +X towards +Y (clockwise on the map): +X 0, +Y 100, -X 200, -Y 300.
// Every conversion uses the gon-radian factor it is handed (Uhly, konstanty.h); the figures
// quoted below are those of the default factor. The checks compare exactly,
// without tolerance and only give their verdict: the messages belong to the dialogue
// (konzola/kontroly.h).
#pragma once

#include <initializer_list>

#include "geometry/konstanty.h"

namespace obluk {

// Bearing from point 1 to point 2 (gon, [0, 400)). Directions along the axes get 100 and 300
// exactly; the bearing of two identical points is 0. A direction a hair off the +Y axis gets up
// to 0.0000358 gon more or less than 100, because RO * pi / 2 = 100.0000358.
double smernik(Uhly uhly, double Y1, double X1, double Y2, double X2);

// Intersection of the line through point 1 with bearing smernik1 and the line through point 2
// with bearing smernik2 (gon), written through Y3, X3 (m). Each line is taken as
// Y = Yi + tan(smerniki / RO) (X - Xi); a bearing and its opposite give slightly different
// slopes because 200 gon / RO is 1.1233e-6 rad short of pi, so which one a caller passes moves
// the intersection by fractions of a millimetre over hundreds of metres.
// Returns false, writing nothing, when the two slopes are exactly equal: the lines have no
// intersection. Nearly parallel lines still get a (far) intersection.
bool pretinanie(Uhly uhly, double Y1, double X1, double smernik1, double Y2, double X2,
                double smernik2, double* Y3, double* X3);

// The centre of the circle through points 1, 2 and 3, written through yS, xS (m): the
// perpendicular bisector of 1-2 cut with that of 1-3. Returns false, writing nothing, when the
// two bisectors get the very same slope (points that pass the checks for identical and
// collinear points by a hair).
bool stred_kruznice(Uhly uhly, double y1, double x1, double y2, double x2, double y3, double x3,
                    double* yS, double* xS);

// Polar point: from point 1 at the bearing smernik (gon) by the distance d (m, any sign; a
// negative d goes the opposite way), written through Y2, X2.
void rajon(Uhly uhly, double Y1, double X1, double smernik, double d, double* Y2, double* X2);

// A direction (gon) wrapped once into [0, 400): x - 400 from 400 on, x + 400 below 0. Inputs are
// sums of a bearing and an angle, in [-400, 800).
double smer(double x);

// The angle between two directions regardless of sense (gon, [0, 200]), for uhol the
// difference of their bearings in (-400, 400).
double min_uhol(double uhol);

// Distance of two points (m).
double vzdialenost(double Y1, double X1, double Y2, double X2);

// True when A, B, C lie on one line: the bearing A-B equals the bearing A-C, its opposite, or the
// bearing C-A. Both bearings compared are written out (gon), since the message shows them.
bool su_kolinearne(Uhly uhly, double yA, double xA, double yB, double xB, double yC, double xC,
                   double* smernikAB, double* smernikAC);

// True when line AB is parallel to line CD, in the same or the opposite direction.
bool rovnobeznost(Uhly uhly, double yA, double xA, double yB, double xB, double yC, double xC,
                  double yD, double xD);

// True when A and B are the same point (both coordinates exactly equal).
bool su_identicke(double yA, double xA, double yB, double xB);

// True when two of A, B, C are the same point.
bool niektore_identicke(double yA, double xA, double yB, double xB, double yC, double xC);

// True when one of the values is not a finite number: the typed values were so large (beyond
// about 1e150 m a squared distance no longer fits a double) that the computation overflowed.
// Asked before a computed value is printed or used as a result, so that no "inf" or "nan" is
// ever shown.
bool pretieklo(std::initializer_list<double> hodnoty);

}  // namespace obluk
