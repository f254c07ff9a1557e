// The route as one value: a sequence of elements (straight lines and arcs) from A to B, built
// once from a solved curve and read by the stake-out, the offsets, the polar elements, the
// rows of every file and every module.
//
// Chainages are distances from A along the route (m, 0 at A); the route's own chainage adds
// the chainage of A to them. Points Y first (m), bearings in gon, offsets + right of the axis
// looking in the direction of chainage. The elements keep the session's gon-radian factor:
// with the customary 63.662 the solved main points do not lie exactly where the factor puts the
// next element's start, so each element starts at its own main point (KT starts KT-B), as the
// listing always has.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "geometry/odsadenie.h"
#include "geometry/prechodnice.h"
#include "trasa/prvok.h"

namespace obluk {

// A main point of the route: where elements meet, or a point of note on one (K).
struct HlavnyBod {
    const char* nazov = "";  // "A", "TK", "K", "KT", "B"
    double s = 0;            // chainage from A (m)
    double y = 0, x = 0;     // m, as solved
    std::size_t prvok = 0;   // the element it lies on; a point where two meet: the one before
};

// A curve of the route as it was solved: the elements its results block and the plan's table
// show. A bare arc has no transitions (L1 = L2 = 0, its tangent length in T1 and T2).
struct KrivkaTrasy {
    bool prechodnice = false;         // an arc between two clothoids (key o); else the bare arc
    int Q = 0;                        // +1 right, -1 left
    double r = 0, alfa = 0, tau = 0;  // m, gon, gon
    double T1 = 0, T2 = 0;            // the tangent lengths VB - its start, VB - its end (m)
    double L1 = 0, L2 = 0, A1 = 0, A2 = 0;      // the transitions' lengths and parameters (m)
    double fi1 = 0, fi2 = 0;                    // their angles (gon)
    double dR1 = 0, dR2 = 0, Xs1 = 0, Xs2 = 0;  // the shifts and the centre's abscissae (m)
    double uhol_oblka = 0, dlzka_oblka = 0;     // the arc's central angle (gon) and length (m)
    double dlzka = 0;                           // its length from start to end (m)
    double yVB = 0, xVB = 0, yS = 0, xS = 0;    // the vertex and the arc's centre (m)
    const char* vrchol = "";                    // a road's vertex by its name, else ""
    std::size_t prvok = 0;                      // its first element (the one after its start)
};

// A point of the route at a chainage.
struct BodNaTrase {
    BodPrvku bod;
    std::size_t prvok = 0;  // the element it lies on
};

// The foot of a point on the route.
struct PriemetNaTrasu {
    enum class Stav {
        kNaTrase,        // the nearest foot lies between A and B
        kPredA,          // the foot falls before A, on the extension of the first element
        kZaB,            // beyond B, on the extension of the last element
        kNejednoznacny,  // no unambiguous foot: at or beyond the centre of an arc, on its
                         // inner side (or coordinates that are no numbers)
    };
    Stav stav = Stav::kNejednoznacny;
    std::size_t prvok = 0;  // the element of the foot
    double s = 0;     // chainage of the foot (m); before A negative, beyond B above the length
    double o = 0;     // signed offset of the point from the foot (m)
    double mimo = 0;  // kPredA, kZaB: how far the foot lies beyond that end (m, >= 0)
};

// A vertex of the route drawn as a polyline.
struct VrcholTrasy {
    double s = 0;         // chainage from A (m)
    double y = 0, x = 0;  // m
};

// Two feet whose distances differ by no more than this (m) are equally near.
constexpr double kRovnakoBlizko = 1e-4;

class Trasa {
   public:
    // The route of the simple circular curve h from A on t1 to B on t2: the straight line
    // A-TK, the arc TK-KT and the straight line KT-B, with the main points A, TK, K, KT, B.
    // Nothing is checked here (A and B may lie anywhere; the dialogue checks them).
    static Trasa krivky(Uhly uhly, const HlavnePrvky& h, double yA, double xA, double yB,
                        double xB);
    // The route of the transition curve p from A on t1 to B on t2: the straight A-ZP, the
    // clothoid ZP-PO, the arc PO-OP, the clothoid OP-KP and the straight KP-B (an element may
    // have no length), with the main points A, ZP, PO, K, OP, KP, B.
    static Trasa prechodnice(Uhly uhly, const Prechodnice& p, double yA, double xA, double yB,
                             double xB);
    // The route of a road: from its start, for each curve of `krivky` (key o's, one per vertex
    // of its polygon, in the order of travel) the straight to the curve's ZP, the clothoid
    // ZP-PO (none when L1 = 0), the arc PO-OP and the clothoid OP-KP (none when L2 = 0); then
    // the straight to the road's end. A curve with no transitions is the bare arc with TK, K,
    // KT. A main point of a curve is named by its type and its vertex's name ("ZPV3", "KV3");
    // the start and the end by their own. `nazvy` holds the start's name, the vertices', the
    // end's. The curves are taken as vyries_cestu() found them: nothing is checked here.
    struct Bod {
        double y = 0, x = 0;  // m
    };
    static Trasa cesta(Uhly uhly, Bod zaciatok, const std::vector<Prechodnice>& krivky, Bod koniec,
                       const std::vector<std::string>& nazvy);

    Uhly uhly() const { return uhly_; }
    double dlzka() const { return dlzka_; }  // A to B along the route (m)
    std::size_t pocet_prvkov() const { return prvky_.size(); }
    const Prvok& prvok(std::size_t i) const { return *prvky_[i]; }
    const std::vector<HlavnyBod>& hlavne_body() const { return hlavne_; }
    const std::vector<KrivkaTrasy>& krivky() const { return krivky_; }

    // The element chainage s lies on: a point where two meet belongs to the one before; before
    // A the first, beyond B the last.
    std::size_t prvok_na(double s) const;
    // The point at chainage s (m).
    BodNaTrase bod(double s) const;
    // The point at offset o (m) from the route at chainage s.
    Odsadenie odsadenie(double s, double o, double* y, double* x) const;
    // The point at offset o from (y, x), the point of element `prvok` at chainage s, on the
    // normal there. Where a straight line meets an arc, the arc's normal: a main point shared
    // by the two (TK, KT, and A or B where the line is empty) is offset along the radius.
    Odsadenie odsadenie_bodu(std::size_t prvok, double s, double y, double x, double o, double* yo,
                             double* xo) const;
    // The foot of (y, x) on the route: the nearest foot on any element; two at equal distance
    // (within kRovnakoBlizko) take the smaller chainage. A point at or beyond an arc's centre on
    // its inner side (an arc has no foot for it) has none, unless another element's foot lies
    // nearer to it than that centre.
    PriemetNaTrasu premietni(double y, double x) const;
    // The route as a polyline whose chords depart from it by at most `chyba` (m, > 0): every
    // element's start and end, and every point of `presne` (points of the route, in order of
    // chainage, such as a listing's rows) as a vertex of its own.
    std::vector<VrcholTrasy> vzorky(double chyba, const std::vector<VrcholTrasy>& presne) const;

    // An empty route: no element, length 0; every point is A at [0, 0].
    Trasa() = default;

   private:
    explicit Trasa(Uhly uhly) : uhly_(uhly) {}
    Uhly uhly_ = Uhly::predvolene();
    double dlzka_ = 0;
    std::vector<std::shared_ptr<const Prvok>> prvky_;
    std::vector<HlavnyBod> hlavne_;
    std::vector<KrivkaTrasy> krivky_;
    // The names of a road's main points, which the elements and main points point into; shared
    // by every copy of the route, so those pointers live as long as any copy does.
    std::shared_ptr<std::deque<std::string>> mena_;
    const char* meno(std::string m);
    // A road's elements each in a circle holding every point of it (and an arc's centre), so
    // that the foot of a point is sought only on the elements that can be near it; empty for
    // the few elements of one curve, which are all tried as they always were.
    struct Obalka {
        double y = 0, x = 0, r = 0;  // m
    };
    std::vector<Obalka> obalky_;
};

}  // namespace obluk
