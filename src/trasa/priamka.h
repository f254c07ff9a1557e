// A straight element of a route: from its start point at a constant bearing.
#pragma once

#include "trasa/prvok.h"

namespace obluk {

class Priamka final : public Prvok {
   public:
    // From (y0, x0) at `smernik` (gon) for `dlzka` (m) to (y1, x1), the main point it ends at
    // (the point the bearing was taken to; with the customary factor it need not lie exactly
    // where the bearing puts it), starting at chainage s0 (m) and ending at s1.
    Priamka(Uhly uhly, double s0, double s1, double dlzka, double y0, double x0, double y1,
            double x1, double smernik, const char* nazov0, const char* nazov1);

    // rajon() from the start by s - s0: the listing's own arithmetic.
    void poloha(double s, double* y, double* x) const override;
    BodPrvku bod(double s) const override;
    // Square to the bearing, turned by components (never by adding 100 gon).
    Odsadenie odsad(double s, double y, double x, double o, double* yo, double* xo) const override;
    PriemetNaPrvok premietni(double y, double x) const override;
};

}  // namespace obluk
