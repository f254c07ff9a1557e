// Steps that several curve cases share, each written once so that the cases compute them the
// same way, digit for digit.
#pragma once

#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "konzola/konzola.h"

namespace obluk {

// The bearings of t1 (point 1 to 2) and t2 (point 3 to 4, gon) into smernik1 and smernik2, the
// raw deflection smernik2 - smernik1 in [0, 400) into h.alfa, then the parallel test and the
// vertex h.VB: t1 through point 1 with smernik1 cut with t2 through point 4 with its opposite
// bearing. Returns false after printing the parallel message (tangents in the same or the
// opposite direction, compared exactly). Keys 1, 2 and 4.
bool vrchol_dotycnic(Konzola& konzola, Uhly uhly, HlavnePrvky& h, double y1, double x1, double y2,
                     double x2, double y3, double x3, double y4, double x4, double* smernik1,
                     double* smernik2);

// Which sense of turn a deflection of exactly 200 gon (a half circle) gets: the keys differ on
// purpose, each names its choice.
enum class Polkruh { vlavo, vpravo };

// The sense of the turn from a raw deflection in [0, 400): above 200 gon the curve turns left
// (-1), below it right (+1), at 200 as `polkruh` says.
int zmysel_otacania(double odklon, Polkruh polkruh);

// The sense of the turn into h.Q from the raw deflection h.alfa in [0, 400); a left turn
// makes h.alfa 400 - h.alfa.
void orientacia_z_odklonu(HlavnePrvky& h, Polkruh polkruh);

// The tangent length from the deflection and the radius: r tan(alfa / 2) (m).
double dlzka_dotycnice(Uhly uhly, const HlavnePrvky& h);

// K, the middle point of the arc, set off from S by r at half the deflection from the bearing
// S-TK, in the sense of the turn.
void stred_oblka(Uhly uhly, HlavnePrvky& h);

// The ending of the cases that know TK, S, r, alfa, Q and smernikSTK: the tangent length, VB
// on the tangent at TK (at right angles to the radius, towards the turn), and K.
void dokonci_z_tk(Uhly uhly, HlavnePrvky& h);

}  // namespace obluk
