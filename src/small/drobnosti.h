#pragma once

#include "geometry/konstanty.h"
#include "konzola/konzola.h"

namespace obluk {

// Key d: the menu of small computations (bearing and distance, polar point, intersections),
// until its key k.
void drobnosti(Konzola& konzola, Uhly uhly);

}  // namespace obluk
