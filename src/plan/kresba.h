// The printed plan of a stake-out listing: the page's layout and the drawing of one listing on a
// cairo context whose user space is the A4 page in points (1/72 in), y growing downwards.
//
// Scale: the plan is drawn north up, east to the right, at the smallest scale 1:N with N one of
// 1, 2, 2.5, 5 times 10^k (k = 0, 1, ..., 9) at which the bounding box of the points drawn fits
// the frame less kOkraj on each side (1 m of ground is 72 / 0.0254 / N pt of paper); the box is
// centred in the frame. The points drawn are A, TK, K, KT, B, every stake-out point, and S and VB
// each only when it lies within the box of the others widened by that box's larger side all
// round: a centre or a vertex far off the route (a flat curve, a deflection near 200 gon) would
// shrink the route to a dot, so the radius or the tangents are then drawn towards it up to the
// frame with "k S" or "k VB" at the edge. Points whose coordinates are not finite are left out.
//
// Labels: the names of the main points are placed first, then the numbers of the stake-out
// points in this order: the first and the last point, the multiples of 10, the multiples of 5,
// the others (each group in the order of the listing). Each label tries eight places around its
// point, first on the outer side of the route (away from S), and takes the first whose box
// (advance x font height) overlaps no mark of a point, comes no nearer than 2.5 pt to a label
// placed before, has its centre no nearer to another mark than to its own point, and lies in
// the frame; a number that finds no such place is left out, a name tries the eight places again
// 6, 12 and 18 pt farther out and else takes its first place. A listing of more than 1000
// points is drawn without numbers.
#pragma once

#include <cairo.h>

#include <string>

#include "plan/plan.h"

namespace obluk::plan {

// A4 portrait (pt).
constexpr double kSirkaStrany = 595.28;
constexpr double kVyskaStrany = 841.89;

// A PNG page is drawn at 150 dpi: 1240 x 1754 px, white.
constexpr double kDpiPng = 150;
constexpr int kSirkaPng = 1240;
constexpr int kVyskaPng = 1754;

// The drawing frame (pt from the page's top left corner); the tables, the scale bar and the
// north arrow are below it.
constexpr double kRamX = 28.35;
constexpr double kRamY = 64;
constexpr double kRamSirka = 538.58;
constexpr double kRamVyska = 560;

// Room inside the frame kept free of the points for their labels (pt, on each side).
constexpr double kOkraj = 24;

// The largest N drawn: beyond it a listing is refused as too large for a plan.
constexpr double kNajvacsieN = 1e9;

// "" when the listing can be drawn, else the reason (Slovak, without diacritics).
std::string over(const obluk_plan_zoznam& z);

// Draws the listing's page on cr (nothing when over() gives a reason). Leaves cr's state as it
// found it; cairo's failures stay in cr's status.
void nakresli(cairo_t* cr, const obluk_plan_zoznam& z);

// The file of listing number `poradie` (1, 2, ...) of a plan in `subor`: subor itself for the
// first, then -2, -3, ... before the extension of the last path component (a name without one,
// or whose only dot is its first character, gets it at its end).
std::string meno_suboru(const std::string& subor, int poradie);

}  // namespace obluk::plan
