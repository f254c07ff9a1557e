// The rows of a stake-out listing, built once for every points file and every module: ids
// unique in the file, codes, the route's chainage and the pegs that coincide merged. Writers
// only format these rows (subor_bodov.h); nothing downstream computes a position or a
// chainage of its own.
#pragma once

#include <string>
#include <vector>

#include "geometry/riadok.h"
#include "route/vytycenie.h"

namespace obluk {

// What options add to the rows (offsets from the axis, polar elements from a station); with
// the defaults the rows hold the axis points alone.
struct VolbyRiadkov {};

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
//   the same peg: one row, the main point's, with the stake-out number in `bod`.
// False, with *riadky emptied and the reason in *dovod (naming the listing), when a coordinate or
// a chainage is not finite or its magnitude reaches kNajvacsiaPresnaHodnota: the listing is then
// written nowhere.
bool riadky_zoznamu(const Vytycenie& v, int zoznam, double stanicenie_a, const VolbyRiadkov& volby,
                    std::vector<obluk_riadok>* riadky, std::string* dovod);

// A coordinate or chainage with three decimals, the console's digits ("1260.000").
std::string tri_desatinne(double m);

}  // namespace obluk
