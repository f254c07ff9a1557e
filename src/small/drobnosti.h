#pragma once

#include "geometry/konstanty.h"
#include "konzola/konzola.h"

namespace obluk {

// Key d: the menu of small computations (bearing and distance, polar point, intersections),
// until its key k.
void drobnosti(Konzola& konzola, Uhly uhly);

// The menu of the small computations.
void ponuka_drobnosti(Konzola& konzola);

}  // namespace obluk
