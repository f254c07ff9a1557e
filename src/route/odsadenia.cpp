/*
 * Passes the point's stored element, chainage and coordinates to the route's offset computation.
 */
#include "route/odsadenia.h"

namespace obluk {

Odsadenie odsad(const Vytycenie& v, const BodTrasy& b, double o, double* y, double* x) {
    return v.trasa.odsadenie_bodu(b.prvok, b.stanicenie, b.y, b.x, o, y, x);
}

}  // namespace obluk
