// A clothoid of a route: the transition between a straight (curvature 0) and a circular arc of
// radius r (curvature 1/r), its curvature changing evenly along its length L, A = sqrt(r L).
#pragma once

#include "trasa/prvok.h"

namespace obluk {

class Klotoida final : public Prvok {
   public:
    // A transition of length dlzka (m, >= 0) with parameter A (m, > 0), turning Q (+1 right,
    // -1 left), from chainage s0 to s1. One of no length (or no A) is a point: every chainage
    // gives its start with the straight's bearing, and its normal is the straight's.
    // - vstupna true (entering, ZP - PO): it leaves the straight at its start (y0, x0), whose
    //   bearing is smernik_priamky (gon), curvature 0 there and Q / r at its end;
    // - vstupna false (leaving, OP - KP): it joins the straight at its end (y1, x1), whose
    //   bearing is smernik_priamky, curvature Q / r at its start and 0 at its end; its points are
    //   laid out from that end backwards.
    // Its other end is the main point as solved (PO or OP). (yPI, xPI) is the intersection of
    // the tangents at its two ends.
    Klotoida(Uhly uhly, double s0, double s1, double dlzka, double A, int Q, bool vstupna,
             double y0, double x0, double y1, double x1, double smernik_priamky, double yPI,
             double xPI, const char* nazov0, const char* nazov1);

    BodPrvku bod(double s) const override;
    void poloha(double s, double* y, double* x) const override;
    // On the normal to its tangent at chainage s, through (y, x): refused (kCezStred) when
    // the offset on the inner side reaches the local radius 1 / |k| there.
    Odsadenie odsad(double s, double y, double x, double o, double* yo, double* xo) const override;
    // The nearest foot on [s0, s1], found numerically to below 0.01 mm; kPred or kZa on the
    // tangent's extension beyond its ends. It has no centre, so kNejednoznacny only for a point
    // that is no number.
    PriemetNaPrvok premietni(double y, double x) const override;

   private:
    // A point of the transition l (m) from its end on the straight, relative to that end (m),
    // with the unit tangent in the direction of chainage and the curvature (1/m) there.
    struct Miesto {
        double dy = 0, dx = 0;
        double ty = 0, tx = 0;
        double k = 0;
    };
    // l of chainage s: s - s0 entering, s1 - s leaving.
    double miestna(double s) const;
    Miesto miesto(double l) const;
    // The tangent's bearing at chainage s (gon, [0, 400)).
    double smernik(double s) const;

    int q_;
    bool vstupna_;
    double smernik_priamky_;
    double A_;
    bool bodova_;                   // no length or no parameter: a point on the straight
    int smer_;                      // +1 entering, -1 leaving: the sense of l against chainage
    double sin_b_ = 0, cos_b_ = 0;  // of the straight's bearing
    double yK_ = 0, xK_ = 0;        // the point l is measured from (m)
};

}  // namespace obluk
