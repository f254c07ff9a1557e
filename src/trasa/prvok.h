// One element of a route: a straight line, a circular arc or a clothoid (a transition curve).
// Every kind has the same shape: an immutable value built once from its parameters that gives
// the point, the bearing and the curvature at any chainage along it, the point at a signed
// offset on its normal, and the projection of any point onto it.
//
// Chainages are distances from the route's start A along the route (m); points Y first (m);
// bearings in gon, [0, 400), from +X towards +Y; curvature in 1/m, + turning right (clockwise
// on the map), - left, 0 straight; offsets in m, + right and - left of the axis looking in the
// direction of chainage. Every conversion uses the gon-radian factor the element was built
// with, so with the customary 63.662 an element reproduces the listing's digits.
#pragma once

#include "geometry/konstanty.h"
#include "geometry/odsadenie.h"

namespace obluk {

enum class DruhPrvku {
    kPriamka,   // a straight line
    kObluk,     // a circular arc
    kKlotoida,  // a clothoid, the transition between a straight and an arc
};

// What every element holds, whatever its kind: what the modules take as the route's elements.
struct UdajePrvku {
    DruhPrvku druh = DruhPrvku::kPriamka;
    double s0 = 0, s1 = 0;         // chainage at its start and its end (m); s1 is the next start
    double dlzka = 0;              // its length (m, >= 0)
    double y0 = 0, x0 = 0;         // its start point (m): the main point it starts at
    double y1 = 0, x1 = 0;         // its end point (m): the main point it ends at
    double smernik0 = 0;           // bearing of the tangent at the start (gon)
    double smernik1 = 0;           // at the end (gon)
    double krivost0 = 0;           // curvature at the start (1/m, signed)
    double krivost1 = 0;           // at the end (1/m, signed)
    double yS = 0, xS = 0, r = 0;  // an arc's centre and radius (m); 0 on a line
    double parameter = 0;          // a clothoid's A (m); 0 otherwise
    bool ma_pi = false;            // true: yPI, xPI hold the intersection of its tangents
    double yPI = 0, xPI = 0;       // the tangents' intersection of an arc (m)
    double uhol = 0;               // an arc's central angle as solved (gon)
    double dotycnica = 0;          // an arc's tangent length start - PI as solved (m)
    const char* nazov0 = "";       // the main point at its start ("A", "TK", ...)
    const char* nazov1 = "";       // at its end
};

// A point of an element with the route's direction and bending there.
struct BodPrvku {
    double y = 0, x = 0;  // m
    double smernik = 0;   // bearing of the tangent in the direction of chainage (gon, [0, 400))
    double krivost = 0;   // 1/m, signed as above
};

// The foot of a point on one element.
struct PriemetNaPrvok {
    enum class Stav {
        kPata,           // the foot lies on the element: s in [s0, s1]
        kPred,           // the foot lies before its start, on the extension of its tangent
        kZa,             // beyond its end, on the extension of its tangent there
        kNejednoznacny,  // on the inner side of an arc at or beyond its centre: no foot
    };
    Stav stav = Stav::kPata;
    double s = 0;  // chainage of the foot (m): for kPred and kZa on the extension (s < s0, s > s1)
    double o = 0;  // signed offset of the point from the foot (m); kPred, kZa: from the extension
};

class Prvok {
   public:
    virtual ~Prvok() = default;

    const UdajePrvku& udaje() const { return u_; }
    DruhPrvku druh() const { return u_.druh; }
    double zaciatok() const { return u_.s0; }
    double koniec() const { return u_.s1; }
    double dlzka() const { return u_.dlzka; }
    bool zakriveny() const { return u_.druh != DruhPrvku::kPriamka; }

    // The point at chainage s (m), also outside [s0, s1] on the element's own curve.
    virtual BodPrvku bod(double s) const = 0;
    // Its position alone, with the very digits of bod(): what a listing of many points needs.
    virtual void poloha(double s, double* y, double* x) const = 0;
    // The point at offset o (m) from (y, x), the point of this element at chainage s, on its
    // normal there.
    virtual Odsadenie odsad(double s, double y, double x, double o, double* yo,
                            double* xo) const = 0;
    // The foot of (y, x) on this element.
    virtual PriemetNaPrvok premietni(double y, double x) const = 0;

   protected:
    explicit Prvok(Uhly uhly, const UdajePrvku& u) : uhly_(uhly), u_(u) {}
    Uhly uhly_;
    UdajePrvku u_;
};

}  // namespace obluk
