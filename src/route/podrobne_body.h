#pragma once

#include <functional>

#include "geometry/hlavne_prvky.h"
#include "route/vytycenie.h"

namespace obluk {

// Key p on a solved curve: asks for A, B and the stationing, checks them, computes the
// stake-out list, hands it to po_vypocte (when set) and lists its points in pages of 20. A run
// that stops at a check or is abandoned with n computes no list. `st` places the points on the
// route's chainage (vytycenie.h).
void podrobne_body(const HlavnePrvky& h, const std::function<void(const Vytycenie&)>& po_vypocte,
                   const StanicenieTrasy& st = {});

}  // namespace obluk
