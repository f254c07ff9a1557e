// --trasa: a whole road from its polygon in one run, without the dialogue. The file is read,
// every vertex's curve solved and chained, the road staked out at every whole multiple of the
// step and its listing built before any output is made, so that a refusal leaves every file as
// it was; then the report goes to standard output and the one listing to every output.
#pragma once

#include <cstdio>

#include "app/volby.h"
#include "route/zoznam.h"

namespace obluk {

// The most points of a road, offsets included: beyond it the run is refused at start.
constexpr double kNajviacBodovTrasy = 1e7;

// The road of volby.trasa as its listing (number 1, ids without a prefix) into *z: 0, or 2
// after one line on `chyby` naming the file and its line or vertex.
int priprav_trasu(const Volby& volby, std::FILE* chyby, Zoznam* z);

}  // namespace obluk
