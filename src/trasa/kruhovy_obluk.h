// A circular arc of a route: about its centre S with radius r, turning right (Q +1) or left
// (Q -1), from the bearing S -> start point.
#pragma once

#include "trasa/prvok.h"

namespace obluk {

class KruhovyObluk final : public Prvok {
   public:
    // The arc from (y0, x0) (TK) to (y1, x1) (KT), the main points as solved, about (yS, xS)
    // with radius r (m, > 0) turning Q (+1 right, -1 left), whose radius at its start has the
    // bearing smernikS0 (gon, S -> start); chainage s0 at its start, s1 at its end, length dlzka
    // (m). (yPI, xPI) is the intersection of its tangents (VB), t the tangent length and alfa
    // the central angle (gon) as the curve was solved.
    KruhovyObluk(Uhly uhly, double s0, double s1, double dlzka, double y0, double x0, double y1,
                 double x1, double yS, double xS, double r, int Q, double smernikS0, double yPI,
                 double xPI, double t, double alfa, const char* nazov0, const char* nazov1);

    // The bearing from S turned by the arc length from the start over r, in the sense of Q, not
    // wrapped (sin and cos do not need it), then rajon() from S by r: the listing's own
    // arithmetic.
    void poloha(double s, double* y, double* x) const override;
    BodPrvku bod(double s) const override;
    // Along the radius through (y, x); refused through or at the centre.
    Odsadenie odsad(double s, double y, double x, double o, double* yo, double* xo) const override;
    // Along the radius through the point. A point within kStred of S, or on the inner side
    // nearer to S than r and in the sector opposite the arc (beyond the centre as seen from the
    // arc), has no unambiguous foot.
    PriemetNaPrvok premietni(double y, double x) const override;

   private:
    int q_;
    double smernikS0_;
};

}  // namespace obluk
