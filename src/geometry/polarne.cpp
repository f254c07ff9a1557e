#include "geometry/polarne.h"

#include <cmath>

namespace obluk {

double smernik_pri(double ro, double Y1, double X1, double Y2, double X2) {
    const double dY = Y2 - Y1;
    const double dX = X2 - X1;
    if (dX == 0 && dY > 0) return 100;
    if (dX == 0 && dY < 0) return 300;
    if (dX == 0 && dY == 0) return 0;
    const double e = std::atan(std::fabs(dY / dX)) * ro;
    if (dY >= 0 && dX > 0) return e;
    if (dY >= 0 && dX < 0) return 200 - e;
    if (dY <= 0 && dX < 0) return 200 + e;
    if (dY <= 0 && dX > 0) return 400 - e;
    return 0;  // only a NaN difference gets here; it has no direction
}

bool bez_orientacie(const Stanovisko& s) {
    return s.y == s.yO && s.x == s.xO;
}

Polarne polarne_prvky(const Stanovisko& s, double y, double x, double ro, PolarnePrvky* p) {
    if (bez_orientacie(s)) return Polarne::kBezOrientacie;
    PolarnePrvky v;
    v.dlzka_mriezky = std::hypot(y - s.y, x - s.x);
    v.dlzka = v.dlzka_mriezky / s.k;
    if (v.dlzka_mriezky < kNaStanovisku_m) {
        *p = v;
        return Polarne::kNaStanovisku;
    }
    v.smernik = smernik_pri(ro, s.y, s.x, y, x);
    double smer = v.smernik - smernik_pri(ro, s.y, s.x, s.yO, s.xO);
    if (smer < 0) smer += 400;
    // A difference of a hair below 0 sums to 400 exactly; that direction is the backsight's.
    if (smer >= 400) smer = 0;
    v.smer = smer;
    *p = v;
    return Polarne::kPrvky;
}

}  // namespace obluk
