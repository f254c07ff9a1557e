#pragma once

#include <functional>

#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "geometry/prechodnice.h"
#include "konzola/konzola.h"
#include "route/odsadenia.h"
#include "route/vytycenie.h"

namespace obluk {

// Key p on a solved curve: asks for A, B and the stationing, checks them, computes the
// stake-out list, hands it to po_vypocte (when set) and lists its points in pages of 20. A run
// that stops at a check or is abandoned with n computes no list. `st` places the points on the
// route's chainage (vytycenie.h). `doplnky` (the command line's offsets and station) adds to
// each point's line its polar elements and a line per offset; without them the listing is the
// plain one. po_vypise (when set) prints what the options report of the listing, after its last
// point and before its last pause.
void podrobne_body(Konzola& konzola, Uhly uhly, const HlavnePrvky& h,
                   const std::function<void(const Vytycenie&)>& po_vypocte,
                   const StanicenieTrasy& st = {}, const Doplnky& doplnky = Doplnky{},
                   const std::function<void()>& po_vypise = {});
// The same on a transition curve (key o): A on t1 before ZP, B on t2 beyond KP, the points
// along A-ZP, ZP-PO, PO-OP, OP-KP and KP-B.
void podrobne_body(Konzola& konzola, Uhly uhly, const Prechodnice& p,
                   const std::function<void(const Vytycenie&)>& po_vypocte,
                   const StanicenieTrasy& st = {}, const Doplnky& doplnky = Doplnky{},
                   const std::function<void()>& po_vypise = {});

}  // namespace obluk
