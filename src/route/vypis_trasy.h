// The report of a whole road on standard output: plain text a script can cut by columns, in
// the program's number formats. A line naming the road, then its elements, its main points
// and every row of its listing (the points the files hold, offsets and polar elements when
// they were asked for).
#pragma once

#include <string>

#include "konzola/konzola.h"
#include "route/zoznam.h"

namespace obluk {

// `meno` names the road's file in the first line. False when a recorded signal stopped it
// between two lines (the caller ends the program as a signal ends it).
bool vypis_trasu(Konzola& konzola, const std::string& meno, const Zoznam& z);

}  // namespace obluk
