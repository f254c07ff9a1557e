#include "geometry/polarne.h"

#include <cmath>

#include "geometry/geometria.h"

namespace obluk {

bool bez_orientacie(const Stanovisko& s) {
    return s.y == s.yO && s.x == s.xO;
}

Polarne polarne_prvky(const Stanovisko& s, double y, double x, Uhly uhly, PolarnePrvky* p) {
    if (bez_orientacie(s)) return Polarne::kBezOrientacie;
    PolarnePrvky v;
    v.dlzka_mriezky = std::hypot(y - s.y, x - s.x);
    v.dlzka = v.dlzka_mriezky / s.k;
    if (v.dlzka_mriezky < kNaStanovisku_m) {
        *p = v;
        return Polarne::kNaStanovisku;
    }
    v.smernik = smernik(uhly, s.y, s.x, y, x);
    double smer = v.smernik - smernik(uhly, s.y, s.x, s.yO, s.xO);
    if (smer < 0) smer += 400;
    // A difference of a hair below 0 sums to 400 exactly; that direction is the backsight's.
    if (smer >= 400) smer = 0;
    v.smer = smer;
    *p = v;
    return Polarne::kPrvky;
}

}  // namespace obluk
