// Steps shared by the curve cases that are given two tangents (keys 1, 2, 4) or read a raw
// deflection (key 7).
#pragma once

namespace obluk {

// The bearings of t1 (point 1 to 2) and t2 (point 3 to 4, gon) into smernik1 and smernik2, the
// raw deflection smernik2 - smernik1 in [0, 400) into alfa of the curve state, then the
// parallel test and the vertex VB of the curve state: t1 through point 1 with smernik1 cut
// with t2 through point 4 with its opposite bearing. Returns false after printing the parallel
// message (tangents in the same or the opposite direction, compared exactly).
bool vrchol_dotycnic(double y1, double x1, double y2, double x2, double y3, double x3, double y4,
                     double x4, double* smernik1, double* smernik2);

// The sense of the turn from the raw deflection alfa of the curve state in [0, 400): from 200
// on the curve turns left (Q = -1) and alfa becomes 400 - alfa, below it turns right (Q = +1).
void orientacia_z_odklonu();

}  // namespace obluk
