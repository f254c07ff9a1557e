// The rows of a stake-out listing, built once for every points file and every module: ids
// unique in the file, codes, the route's chainage and the pegs that coincide merged. Writers
// only format these rows (subor_bodov.h); nothing downstream computes a position or a
// chainage of its own.
#pragma once

#include <string>
#include <vector>

#include "route/odsadenia.h"
#include "route/vytycenie.h"
#include "rozhranie/obluk_modul.h"

namespace obluk {

// What options add to the rows (offsets from the axis, polar elements from a station); with
// the defaults the rows hold the axis points alone.
struct VolbyRiadkov {
    Doplnky doplnky;
    // false: the ids carry no listing's number ("5", "ZPV3"): a whole road is one listing
    bool predpona = true;
};

// From 2^42 m on, neighbouring doubles lie more than 0.5 mm apart, so three decimals would show
// millimetres the number does not hold (m).
constexpr double kNajvacsiaPresnaHodnota = 4398046511104.0;

// The code of a stake-out point on the axis.
constexpr char kKodOsi[] = "OS";

// The rows of listing `zoznam` (1, 2, ... in the session; 1 to 999999999) of `v`, whose point A
// lies at chainage `stanicenie_a` (m) of the route, into *riadky in order of chainage:
// - id "<zoznam>-<bod>" for a stake-out point ("1-5"), "<zoznam>-<name>" for a main point
//   ("1-TK"); kod the main point's name or kKodOsi;
// - stanicenie = stanicenie_a + the distance from A;
// - a stake-out point whose chainage printed with three decimals equals that of TK, K or KT is
//   the same peg: one row, the main point's, with the stake-out number in `bod`; without the
//   prefix (a whole road) the start and the end take part too, and keep their ids over a main
//   point that prints their chainage;
// - after each such row a row per offset of volby, in the order given (odsad() of
//   odsadenia.h): the same bod, chainage and piece, nazov "", odsadenie signed, id the axis
//   point's with "L" (left, o < 0) or "P" (right) and |o| to the centimetre ("1-5L3.50"), kod
//   that suffix ("P3.50"), one per offset line; an offset that reaches the centre of the arc
//   gets no row (the console names it);
// - with volby's station the polar elements on every row (ma_polarne 1; polarne_chyba 1 for
//   a point on the station).
// False, with *riadky emptied and the reason in *dovod (naming the listing), when a coordinate or
// a chainage is not finite or its magnitude reaches kNajvacsiaPresnaHodnota, or an offset
// point's id would be longer than OBLUK_DLZKA_ID: the listing is then written nowhere.
bool riadky_zoznamu(const Vytycenie& v, int zoznam, double stanicenie_a, const VolbyRiadkov& volby,
                    std::vector<obluk_riadok>* riadky, std::string* dovod);

// A coordinate or chainage with three decimals, the console's digits ("1260.000").
std::string tri_desatinne(double m);

}  // namespace obluk
