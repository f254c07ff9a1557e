// The layout of a plan's page, apart from drawing it: the scale and the transform of the ground
// onto the page, and the placement of labels. Nothing here knows cairo: the widths of texts
// come through Meradlo, which the drawing gives from its fonts and a test fakes.
//
// Scale: the plan is drawn north up, east to the right, at the smallest scale 1:N with N one of
// 1, 2, 2.5, 5 times 10^k (k = 0, 1, ..., 9) at which the bounding box of the points drawn fits
// the frame less kOkraj on each side (1 m of ground is 72 / 0.0254 / N pt of paper); the box is
// centred in the frame. The points drawn are the main points, every stake-out point, and each
// curve's S and VB each only when it lies within the box of the others widened by that box's
// larger side all round: a centre or a vertex far off the route (a flat curve, a deflection near
// 200 gon) would shrink the route to a dot, so the radius or the tangents are then drawn towards it
// up to the frame with "k S" or "k VB" at the edge. The station and the backsight, when the listing
// has them, are drawn by the same rule (the ray from the station runs to the frame towards a
// backsight off the plan). Points whose coordinates are not finite are left out.
//
// Labels: each label tries eight places around its point, first in the direction it is given
// (the outer side of the route), and takes the first whose box (advance x font height) overlaps
// no mark of a point, comes no nearer than kOdstup to a label placed before, has its centre no
// nearer to another mark than to its own point, and lies in the frame; a required label tries
// the eight places again 6, 12 and 18 pt farther out, then 14, 24 and 36 pt out with a leader
// line to its point (there it need not be nearer its point than any other mark), and else
// takes its first place; one that is not required tries only the eight places by its point
// and, when it may have a leader line (s_odkazom), the leader's places, and finding no place is
// left out: a number stands either right by its point or clearly away with its leader.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "plan/zoznam_planu.h"

namespace obluk::plan {

// The sheet: its paper in either orientation, and the drawing frame on it (pt from the page's
// top left corner, y down). The frame keeps kRamX at the sides, kRamY above it for the title,
// and kPodRamom below it for the tables, the legend and the footer; a curve with transitions
// lists more of its elements, and keeps kNavysePrechodnic more. A landscape sheet may have the
// tables at the frame's right side instead, in a band kSirkaPasu wide (a gap of kMedzeraPasu,
// then the widest table), with only kPodPasom below the frame for the footer.
constexpr double kRamX = 28.35;
constexpr double kRamY = 64;
constexpr double kPodRamom = 217.89;
constexpr double kNavysePrechodnic = 48;
constexpr double kMedzeraPasu = 12;
constexpr double kSirkaPasu = kMedzeraPasu + 206;
constexpr double kPodPasom = 36;

struct List {
    double sirka = 0, vyska = 0;                                // the page (pt)
    bool nalezato = false;                                      // landscape
    double ram_x = 0, ram_y = 0, ram_sirka = 0, ram_vyska = 0;  // the drawing frame (pt)
    bool vedla = false;  // the tables in the band at the frame's right, not below it
    // the left edge of what stands beside or below the frame: the band's, else the frame's
    double tabulky_x() const { return vedla ? ram_x + ram_sirka + kMedzeraPasu : ram_x; }
};

// The sheet of `papier` (OBLUK_PAPIER_*; any other value is A4), portrait or landscape: A4
// 210 x 297 mm, A3 297 x 420 mm, with `pod_ramom` pt below the frame.
List list(int papier, bool nalezato, double pod_ramom = kPodRamom);

// The landscape sheet of `papier` with the tables at the frame's side.
List list_vedla(int papier);

// The room a listing's plan keeps below its frame (pt): kPodRamom, and kNavysePrechodnic more
// where its first curve, whose elements the table lists, has transitions.
double pod_ramom(const obluk_plan_zoznam& z);

// Room inside the frame kept free of the points for their labels (pt, on each side).
constexpr double kOkraj = 24;

// The largest N drawn: beyond it a listing is refused as too large for a plan.
constexpr double kNajvacsieN = 1e9;

// Points of paper per metre.
constexpr double kPtNaMeter = 72 / 0.0254;

// The least gap between two labels (pt): closer, two numbers read as one.
constexpr double kOdstup = 2.5;
// The gap between a mark and its label (pt).
constexpr double kMedzera = 1.5;

struct Bod {  // a place on the page (pt), or a direction on it
    double x, y;
};

struct Obdlznik {  // pt
    double x1, y1, x2, y2;
    bool popis = false;  // a label's box, not a mark's
};

inline bool prekryva(const Obdlznik& a, const Obdlznik& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

inline bool vnutri(const Obdlznik& a, const Obdlznik& v) {
    return a.x1 >= v.x1 && a.x2 <= v.x2 && a.y1 >= v.y1 && a.y2 <= v.y2;
}

inline bool konecny(double y, double x) {
    return std::isfinite(y) && std::isfinite(x);
}
inline bool konecny(const obluk_plan_yx& p) {
    return konecny(p.y, p.x);
}

// The main points and the curves a listing holds: all of them where it points to them, else no
// more than its arrays, whatever it says.
inline size_t pocet_hlavnych(const obluk_plan_zoznam& z) {
    if (z.vsetky_hlavne != nullptr) return z.pocet_vsetkych_hlavnych;
    return std::min<size_t>(z.pocet_hlavnych, OBLUK_PLAN_NAJVIAC_HLAVNYCH);
}
inline size_t pocet_krivok(const obluk_plan_zoznam& z) {
    if (z.vsetky_krivky != nullptr) return z.pocet_vsetkych_krivok;
    return std::min<size_t>(z.pocet_krivok, OBLUK_PLAN_NAJVIAC_KRIVIEK);
}
inline const obluk_plan_hlavny& hlavny(const obluk_plan_zoznam& z, size_t i) {
    return z.vsetky_hlavne != nullptr ? z.vsetky_hlavne[i] : z.hlavne[i];
}
inline const obluk_plan_krivka& krivka(const obluk_plan_zoznam& z, size_t i) {
    return z.vsetky_krivky != nullptr ? z.vsetky_krivky[i] : z.krivky[i];
}

// The unit vector along (x, y); (0, 0) for a null or not finite one.
Bod jednotkovy(double x, double y);

// u turned by `stupne` degrees (clockwise on the page, whose y grows downwards).
Bod otoc(Bod u, double stupne);

// The page's transform of one listing.
struct Zobrazenie {
    List list;              // the sheet and its orientation
    double N = 0;           // the scale 1:N
    double s = 0;           // pt per metre of ground
    double Yc = 0, Xc = 0;  // the centre of the box of the points drawn (m)
    // each curve's S and VB drawn (lying near the route)
    std::vector<bool> S, VB;
    bool stanovisko = false, orientacia = false;  // the station, the backsight drawn

    // Page coordinates are clamped to kNajdalej (pt): cairo's fixed-point paths overflow far
    // off the page, and everything that matters lies on the page anyway.
    Bod na_strane(double Y, double X) const;
    Bod na_strane(const obluk_plan_yx& p) const { return na_strane(p.y, p.x); }
};
constexpr double kNajdalej = 1e5;

// The transform of the listing (into *v) on its paper, on the sheet of the three whose scale
// is the largest: portrait with the tables below the frame, landscape with them below, and
// landscape with them at the side where their band, `vyska_pasu` pt from the frame's top, fits
// beside it (the first of these when scales are the same); or the reason it cannot be drawn
// (Slovak, without diacritics); "" when it can.
std::string zobrazenie(const obluk_plan_zoznam& z, Zobrazenie* v, double vyska_pasu = INFINITY);

// Whether the sheet is in S-JTSK: as z.suradnice says, else guessed by geometry/sjtsk.h's one
// rule from every finite point of the listing (the main points and the rows); a listing with
// none in S-JTSK's range, or with any outside it, is taken as a local system.
bool je_sjtsk(const obluk_plan_zoznam& z);

// The page direction (unit) from a to b, given in plane coordinates.
Bod smer_na_strane(const obluk_plan_yx& a, const obluk_plan_yx& b);

// The coordinate grid of a sheet: lines of constant Y and of constant X at whole multiples of
// `krok`, the largest of 1, 2 or 5 times a power of ten metres that is at most 50 mm on paper
// (100 m at 1:2000, 20 m at 1:500, 500 m at 1:10000), each with its place in the frame.
struct Mriezka {
    double krok = 0;  // m
    struct Ciara {
        double hodnota;  // the coordinate (m)
        double poloha;   // the page's x of a Y line, the page's y of an X line (pt)
    };
    std::vector<Ciara> y, x;  // inside the frame, in the order of the page
};
Mriezka mriezka(const Zobrazenie& v);

// A coordinate of the grid as its label writes it: whole metres, or the decimals a step below
// 1 m needs ("450200", "-1270100", "12.5").
std::string popis_suradnice(double hodnota, double krok);

// The route's axis as the program computed it (the listing's zdroj): the point and the
// direction at a distance from A from its bod, the polyline at a chord bound from its vzorky.
// Not valid (platna() false) for a listing without the program's route, or whose route has no
// positive, finite length or no finite chainage of A.
class Os {
   public:
    explicit Os(const obluk_plan_zoznam& z);
    bool platna() const { return zdroj_ != nullptr; }
    double dlzka() const { return L_; }  // m
    // The point at l m from A (0 <= l <= dlzka()) and the unit direction of chainage there;
    // false outside the route or where the program gives no point.
    bool bod(double l, obluk_plan_yx* p, obluk_plan_yx* smer) const;
    // The route as the program samples it: chords at most `chyba` m off it, each vertex with
    // its chainage; empty when the axis is not valid or gives no vertices.
    std::vector<obluk_vrchol> vzorky(double chyba) const;
    // The line at offset o (m, + right, - left in the direction of chainage) as polylines on
    // the ground, one per element, each vertex the axis's moved along its normal there, its
    // chords at most `chyba` m off the offset line; without an element whose offset reaches or
    // passes the centre of its curvature.
    std::vector<std::vector<obluk_plan_yx>> odsadena(double o, double chyba) const;

   private:
    const obluk_zoznam* zdroj_ = nullptr;
    double sa_ = 0, L_ = 0;
};

// The chainage ticks along the axis: major ones every `hlavny` m (100 m, or 200, 500, 1000 ...
// where 100 m would come within 10 mm of paper), minor ones every `vedlajsi` m (10, 20 or 50
// m, the least at least 2 mm of paper, 0 when none is), at the whole multiples of the route's
// chainage from A to B. Each tick is where its chainage falls on the axis (Os), with the
// route's normal there on the page (to the right of the direction of chainage). An axis that
// is not valid gets no ticks.
struct Znacka {
    double stanicenie;  // m
    obluk_plan_yx bod;  // on the ground
    Bod p;              // on the page (pt)
    Bod n;              // the unit normal on the page, to the right of the route
    bool hlavna;        // a major tick, labelled
};
struct Stanicenie {
    double hlavny = 0, vedlajsi = 0;  // m
    std::vector<Znacka> znacky;       // in order of chainage
};
Stanicenie stanicenie(const obluk_plan_zoznam& z, const Zobrazenie& v);

// The chainages of the main points (m), in their order: each as the listing gives it, else
// where the route (Os) passes nearest to it. NaN for one that cannot be known.
std::vector<double> stanicenie_hlavnych(const obluk_plan_zoznam& z);

// The table of a listing's points (every row: id, chainage, Y, X, code, and the polar
// elements when the listing has them) on sheets of its own after the plan, portrait on the
// plan's paper: a row every kRiadokTabulky pt from kPrvyRiadok to kPoslednyRiadok above the
// page's bottom. Returns the rows on each sheet, in order; none for no rows.
constexpr double kRiadokTabulky = 11;
constexpr double kPrvyRiadok = 94;
constexpr double kPoslednyRiadok = 36;
std::vector<size_t> strany_tabulky(size_t riadkov, const List& l);

// The widths and heights of texts in the fonts of the plan (pt).
class Meradlo {
   public:
    virtual ~Meradlo() = default;
    // The advance of s at `velkost` pt, bold or not.
    virtual double sirka(const std::string& s, double velkost, bool tucne) const = 0;
    // The font's ascent and descent at `velkost` pt.
    virtual void vyska(double velkost, bool tucne, double* nad, double* pod) const = 0;
};

struct Pismo {
    double velkost;  // pt
    bool tucne;
};

// Where a label goes: its box, the start of its baseline, and a leader line from its point's
// mark to the box when it stands away from the point.
struct Umiestnenie {
    Obdlznik box;
    Bod zaciatok;
    bool odkaz = false;
    Bod od{0, 0}, k{0, 0};  // the leader's ends (pt)
};

// A uniform grid of square cells, hashed by their indices: an item goes into every cell its
// box covers, and a query visits only the cells its own box covers, so that a label or a mark
// meets only its neighbours, not every item of the page. An item whose box covers very many
// cells stands in a list every query visits. A query may meet an item more than once.
class Bunky {
   public:
    explicit Bunky(double strana) : strana_(strana > 0 ? strana : 1) {}

    void pridaj(const Obdlznik& o, size_t i);

    // Calls f(i) for the items whose cells meet o's, while f returns true; false when an f
    // returned false.
    template <class F>
    bool kazdy(const Obdlznik& o, F f) const {
        for (size_t i : velke_) {
            if (!f(i)) return false;
        }
        if (bunky_.empty()) return true;
        int64_t x1, y1, x2, y2;
        if (!rozsah(o, &x1, &y1, &x2, &y2)) {
            for (const auto& [k, v] : bunky_) {
                for (size_t i : v) {
                    if (!f(i)) return false;
                }
            }
            return true;
        }
        for (int64_t cx = x1; cx <= x2; ++cx) {
            for (int64_t cy = y1; cy <= y2; ++cy) {
                const auto b = bunky_.find(kluc(cx, cy));
                if (b == bunky_.end()) continue;
                for (size_t i : b->second) {
                    if (!f(i)) return false;
                }
            }
        }
        return true;
    }

   private:
    // A box wider than this many cells, or one not finite, is not cut into cells.
    static constexpr int64_t kNajviacBuniek = 1024;
    static uint64_t kluc(int64_t cx, int64_t cy) {
        return (static_cast<uint64_t>(cx) << 32) ^ static_cast<uint64_t>(cy & 0xffffffff);
    }
    // The cells of o; false when o covers more than kNajviacBuniek cells.
    bool rozsah(const Obdlznik& o, int64_t* x1, int64_t* y1, int64_t* x2, int64_t* y2) const;

    double strana_;
    std::unordered_map<uint64_t, std::vector<size_t>> bunky_;
    std::vector<size_t> velke_;
};

// Each point's distance to the nearest other point (m; INFINITY for a lone point), found in a
// uniform grid whose cell is the median distance between points that follow each other: a
// route's points, in their order, lie about that far apart, so that a query visits a few cells.
std::vector<double> najblizsie(const std::vector<obluk_plan_yx>& body);

// The labels of one page: the boxes already taken (marks and labels), in the frame `ram`.
class Popisy {
   public:
    Popisy(const Meradlo& m, Obdlznik ram) : m_(m), ram_(ram) {}

    // A mark of a point at p, `polomer` (pt) round.
    void znacka(Bod p, double polomer);

    // A mark at p, `polomer` (pt) round, that labels keep off but that no label seems to
    // name: a measured point beside its design point, whose number names both.
    void prekazka(Bod p, double polomer) {
        obsad_box({p.x - polomer, p.y - polomer, p.x + polomer, p.y + polomer});
    }

    // A box taken by something else written (a grid's label): no label comes near it.
    void obsad(Obdlznik o) {
        o.popis = true;
        obsad_box(o);
    }

    // A place for s in `pismo` near p, a mark of `polomer` (pt), first in the direction n
    // (unit, page), then around it; d is the route's direction there. False when s is not
    // `povinny` and no place is free; a required label always gets a place. The place taken
    // is kept for the labels that follow. One that is not required but `s_odkazom` goes on to
    // the places with a leader line when none by its point is free.
    bool popis(const std::string& s, Pismo pismo, Bod p, double polomer, Bod n, Bod d, bool povinny,
               Umiestnenie* kam, bool s_odkazom = false);

   private:
    // The grid's cell (pt): about a number's box, so that a query visits a few cells.
    static constexpr double kBunka = 6;
    void obsad_box(const Obdlznik& o) {
        bunky_obsadenych_.pridaj(o, obsadene_.size());
        obsadene_.push_back(o);
    }

    const Meradlo& m_;
    Obdlznik ram_;
    std::vector<Obdlznik> obsadene_;
    std::vector<Bod> znacky_;  // the centres of the marks
    Bunky bunky_obsadenych_{kBunka}, bunky_znaciek_{kBunka};
};

}  // namespace obluk::plan
