// Steps that several curve solvers share, each written once so that the cases compute them the
// same way, digit for digit.
#pragma once

#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "riesenia/riesenia.h"

namespace obluk {

// A refusal with nothing more to say than its name.
inline Riesenie odmietnutie(Verdikt v) {
    Riesenie r;
    r.verdikt = v;
    return r;
}

// The finished curve h, or pretecenie_krivky when one of its values is not finite: huge
// givens may overflow on the way, and such a curve is never shown or used.
Riesenie hotovy_obluk(const HlavnePrvky& h);

// A and B the same point (both coordinates exactly equal).
bool identicke(BodYX a, BodYX b);

// Two of A, B, C the same point.
bool niektore_identicke(BodYX a, BodYX b, BodYX c);

// A, B, C on one line; the bearings compared go to *r for the message.
bool kolinearne(Uhly uhly, BodYX a, BodYX b, BodYX c, Riesenie* r);

// The check the cases of three points begin with (keys 0, 6, 7, 8): identicke_body when two of
// A, B, C are one point, else kolinearne_body with the bearings compared when the three lie on
// one line, else vyriesene with nothing else set.
Riesenie tri_body(Uhly uhly, BodYX a, BodYX b, BodYX c);

// The bearings of t1 (point 1 to 2) and t2 (point 3 to 4, gon) into smernik1 and smernik2, the
// raw deflection smernik2 - smernik1 in [0, 400) into h.alfa, then the parallel test and the
// vertex h.VB: t1 through point 1 with smernik1 cut with t2 through point 4 with its opposite
// bearing. Returns false for parallel tangents (in the same or the opposite direction,
// compared exactly) or tangents whose slopes come out equal. Keys 1, 2 and 4.
bool vrchol_dotycnic(Uhly uhly, HlavnePrvky& h, BodYX b1, BodYX b2, BodYX b3, BodYX b4,
                     double* smernik1, double* smernik2);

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
