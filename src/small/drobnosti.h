#pragma once

namespace obluk {

// Key d: the menu of small computations (bearing and distance, polar point, intersections),
// until its key k.
void drobnosti();

// The menu of the small computations.
void ponuka_drobnosti();

}  // namespace obluk
