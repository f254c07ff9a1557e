#include "route/odsadenia.h"

#include "geometry/konstanty.h"

namespace obluk {

Odsadenie odsad(const Vytycenie& v, const BodTrasy& b, double o, double* y, double* x) {
    const Trasa& t = v.trasa;
    const HlavnePrvky& h = v.obluk;
    // TK is the end of A-TK and KT the end of the arc: both take the normal of the arc, as
    // does A when it is TK itself (an empty first piece) and B when it is KT.
    const bool na_oblyku = b.usek == Usek::TK_KT ||
                           (b.usek == Usek::A_TK && b.stanicenie >= t.dATK) ||
                           (b.usek == Usek::KT_B && b.stanicenie <= t.dATK + t.oblukDlzka);
    if (na_oblyku) return odsadenie_na_oblyku(h.yS, h.xS, h.r, h.Q, b.y, b.x, o, y, x);
    // the same bearing and factor the points of the piece were laid out with
    const double smernik = b.usek == Usek::A_TK ? t.smernikATK : t.smernikKTB;
    return odsadenie_na_priamke(b.y, b.x, smernik, o, v.uhly.ro, y, x);
}

}  // namespace obluk
