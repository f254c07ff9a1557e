// The printed plan of a stake-out listing: the drawing of its sheets on a cairo context whose
// user space is the sheet in points (1/72 in), y growing downwards.
//
// The scale and the labels follow the layout's rules (rozlozenie.h). The stake-out points'
// numbers are placed after the main points' names, in this order: the first and the last point,
// the multiples of 10, the multiples of 5, the others (each group in the order of the listing);
// a name always gets a place. A number finding no room by its point stands away with a leader
// line where its mark lies apart from the other marks (not on a plan whose points are crowded
// all along: its details number them); one that still finds no place goes on to a detail sheet
// at a larger scale, where it is numbered first. Every number is placed, however long the
// listing: the labels meet their neighbours in a grid of the page (Bunky), not every mark.
//
// The points measured after the stake-out, when the listing has them, are x-crosses over the
// design points' marks on every sheet whose frame they fall in; one outside its tolerance is
// labelled with its id and its distance from the design point after every number, and left
// without a label where none finds room. The legend gets their lines only then.
#pragma once

#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plan/rozlozenie.h"
#include "plan/zoznam_planu.h"

namespace obluk::plan {

// A PNG sheet is drawn at 150 dpi, white: A4 portrait is 1240 x 1754 px.
constexpr double kDpiPng = 150;
inline int pixely(double pt) {
    return static_cast<int>(std::lround(pt * kDpiPng / 72));
}

// "" when the listing can be drawn, else the reason (Slovak, without diacritics).
std::string over(const obluk_plan_zoznam& z);

// The sheets of a listing that over() accepts, in order, each with its paper and orientation:
// the plan; where the points lie closer than their numbers allow all along, details of runs of
// the route at a larger scale (in the plan's orientation, with match lines where a run goes on
// to the next sheet), or else, where some numbers find no room on the plan, details of the runs
// of those points at the first scale of the series (up to 100 times the plan's) that places
// them; then the table of the listing's rows.
std::vector<List> listy(const obluk_plan_zoznam& z);

// Draws sheet `list` (0, 1, ... of listy()) of the listing on cr, whose user space is that
// sheet in pt (nothing when over() gives a reason). Leaves cr's state as it found it; cairo's
// failures stay in cr's status.
void nakresli(cairo_t* cr, const obluk_plan_zoznam& z, size_t list);

// The layout of a listing's sheets (the scales, the details, the table's pages, what every
// sheet reads of the rows), worked out once for all of them: the functions above work it out
// anew at each call. The listing must outlive it.
class Rozlozenie {
   public:
    struct Stav;
    explicit Rozlozenie(const obluk_plan_zoznam& z);
    ~Rozlozenie();
    Rozlozenie(const Rozlozenie&) = delete;
    Rozlozenie& operator=(const Rozlozenie&) = delete;
    const obluk_plan_zoznam& zoznam() const { return z_; }
    const Stav& stav() const { return *stav_; }

   private:
    const obluk_plan_zoznam& z_;
    std::unique_ptr<Stav> stav_;
};
std::vector<List> listy(const Rozlozenie& r);
void nakresli(cairo_t* cr, const Rozlozenie& r, size_t list);

}  // namespace obluk::plan
