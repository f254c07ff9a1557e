// The printed plan: one stake-out listing on an A4 page, drawn with cairo in points.
//
// The page: a title with the scale, the frame with the route to scale (north up), and below it
// the curve's elements, the main points' coordinates, a legend, a scale bar and a north arrow.
// The scale and the labels follow the rules stated in kresba.h.
#include "plan/kresba.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/stanicenie.h"

namespace obluk::plan {

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr const char* kPismo = "DejaVu Sans";

// Marks of the points (radius, pt).
constexpr double kZnackaHlavna = 3.2;
constexpr double kZnackaPodrobna = 1.8;
// A measured point: an x-cross, half its arm and its line (pt), thin enough that the design
// point's mark under it still shows.
constexpr double kZnackaMeraneho = 2.4;
constexpr double kCiaraMeraneho = 0.85;

// Font sizes (pt).
constexpr double kPismoNazov = 9.5;
constexpr double kPismoCislo = 7;
constexpr double kPismoTabulka = 8.5;

// Details: where the points' median spacing to their nearest neighbour is below kTesne (pt, a
// number's height with its gap) on the plan, sheets at the smallest larger scale at which it
// is at least kRozostupPopisov (pt: room for a number on either side), as many as the route
// needs, at most this many times the plan's scale. The details of the points whose numbers
// find no room take at most kNajviacDetailov sheets.
constexpr double kTesne = 10;
constexpr double kRozostupPopisov = 20;
constexpr size_t kNajviacDetailov = 20;
constexpr double kNajviacKratDetail = 10;
// Details of the points whose numbers find no room on the plan: at most this many times its
// scale (with leader lines, a closer cluster still gets its numbers at the largest).
constexpr double kNajviacKratDetailuBodov = 100;
// The most a chord of a line drawn along the route departs from it (pt of paper): finer than
// any printer or screen shows.
constexpr double kChybaTetivy = 0.02;
// Half a match line across the route (pt).
constexpr double kPolDeliacej = 20;

// The least distance between the centres of two marks (pt) at which a number standing away
// with a leader line still shows which of them it names: twice a main point's mark.
constexpr double kOddeleneZnacky = 2 * kZnackaHlavna;
// Points nearer than this on the ground (m) are staked as one.
constexpr double kTenIstyBod = 0.001;

// How far beyond a sheet's frame (pt) a point is still drawn: its number, at most this far
// from its mark, may stand in the frame, and its mark keeps the frame's numbers off it.
constexpr double kOkolie = 400;

// The most offset lines drawn (the listing allows 8).
constexpr size_t kNajviacOdsadeni = 16;

// The grid: half a cross's arm, a tick at the frame, the labels' font (pt).
constexpr double kRamenoKriza = 5;
constexpr double kZnacka = 4;
constexpr double kPismoSiet = 6.5;
constexpr double kPismoStanicenie = 6.5;

// The longest scale bar (pt).
constexpr double kNajdlhsiaMierka = 80;

struct Farba {
    double r, g, b;
};
constexpr Farba kCierna{0, 0, 0};
constexpr Farba kSeda{0.45, 0.45, 0.45};
constexpr Farba kCervena{0.8, 0, 0};
constexpr Farba kModra{0, 0.31, 0.78};
constexpr Farba kZelena{0, 0.5, 0.15};
constexpr Farba kFialova{0.65, 0, 0.65};

// --- text ------------------------------------------------------------------------------------

void farba(cairo_t* cr, Farba f) {
    cairo_set_source_rgb(cr, f.r, f.g, f.b);
}

void pismo(cairo_t* cr, double velkost, bool tucne = false) {
    cairo_select_font_face(cr, kPismo, CAIRO_FONT_SLANT_NORMAL,
                           tucne ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, velkost);
}

double sirka_textu(cairo_t* cr, const std::string& s) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

// The text with its baseline starting at (x, y).
void text(cairo_t* cr, double x, double y, const std::string& s) {
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

// The text with its baseline starting at (x, y), no wider than `najviac` (pt): a line too long
// for its room is written smaller rather than let run off the sheet.
void text_do_sirky(cairo_t* cr, double x, double y, const std::string& s, double najviac) {
    const double w = sirka_textu(cr, s);
    if (!(w > najviac) || !(najviac > 0)) {
        text(cr, x, y, s);
        return;
    }
    cairo_save(cr);
    cairo_matrix_t m;
    cairo_get_font_matrix(cr, &m);
    cairo_matrix_scale(&m, najviac / w, najviac / w);
    cairo_set_font_matrix(cr, &m);
    text(cr, x, y, s);
    cairo_restore(cr);
}

// The text with its baseline ending at (x, y).
void text_vpravo(cairo_t* cr, double x, double y, const std::string& s) {
    text(cr, x - sirka_textu(cr, s), y, s);
}

// The text with its baseline centred on (x, y).
void text_na_stred(cairo_t* cr, double x, double y, const std::string& s) {
    text(cr, x - sirka_textu(cr, s) / 2, y, s);
}

// A value with its unit for the tables; "-" for one that is no number, and an exponent for
// one too long for the column.
std::string hodnota(double v, int desatinne, const char* jednotka) {
    char b[64];
    if (!std::isfinite(v)) {
        std::snprintf(b, sizeof b, "-");
    } else if (std::fabs(v) < 1e9) {
        std::snprintf(b, sizeof b, "%.*f%s", desatinne, v, jednotka);
    } else {
        std::snprintf(b, sizeof b, "%.4e%s", v, jednotka);
    }
    return b;
}

// The scale's number: 500, 2500, 2.5.
std::string cislo_mierky(double N) {
    char b[32];
    std::snprintf(b, sizeof b, "%.10g", N);
    return b;
}

// A point's label on the drawing: its id without the listing's prefix ("5" for "1-5"), which
// the sheet states once; the full id stands in the table.
std::string kratke_id(const obluk_riadok& r) {
    const std::string id(r.id, strnlen(r.id, sizeof r.id));
    const std::string predpona = std::to_string(r.zoznam) + "-";
    if (id.size() > predpona.size() && id.compare(0, predpona.size(), predpona) == 0) {
        return id.substr(predpona.size());
    }
    return id;
}

// --- labels ----------------------------------------------------------------------------------

// The ascent and descent of the plan's font at `velkost` (pt).
void meradlo_vyska(cairo_t* cr, double velkost, double* nad, double* pod) {
    cairo_save(cr);
    pismo(cr, velkost);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_restore(cr);
    *nad = fe.ascent;
    *pod = fe.descent;
}

// Widths and heights from cairo's own fonts: the layout measures with what is drawn.
class MeradloCairo : public Meradlo {
   public:
    explicit MeradloCairo(cairo_t* cr) : cr_(cr) {}
    double sirka(const std::string& s, double velkost, bool tucne) const override {
        cairo_save(cr_);
        pismo(cr_, velkost, tucne);
        const double w = sirka_textu(cr_, s);
        cairo_restore(cr_);
        return w;
    }
    void vyska(double velkost, bool tucne, double* nad, double* pod) const override {
        cairo_save(cr_);
        pismo(cr_, velkost, tucne);
        cairo_font_extents_t fe;
        cairo_font_extents(cr_, &fe);
        cairo_restore(cr_);
        *nad = fe.ascent;
        *pod = fe.descent;
    }

   private:
    cairo_t* cr_;
};

// The white halo round a label's glyphs (pt from their outline).
constexpr double kLem = 0.9;

// A label placed by the layout, written in `pismo` and the current colour; nothing, and false,
// when the layout left it out.
bool popis(cairo_t* cr, Popisy* popisy, const std::string& s, Pismo p, Bod bod, double polomer,
           Bod n, Bod d, bool povinny, bool s_odkazom = false) {
    Umiestnenie u;
    if (!popisy->popis(s, p, bod, polomer, n, d, povinny, &u, s_odkazom)) return false;
    if (u.odkaz) {
        cairo_set_line_width(cr, 0.4);
        cairo_move_to(cr, u.od.x, u.od.y);
        cairo_line_to(cr, u.k.x, u.k.y);
        cairo_stroke(cr);
    }
    pismo(cr, p.velkost, p.tucne);
    // The halo: the glyphs' outline stroked in white under the text, so that a line crossing
    // the label stops short of every letter; the text itself stays text over it.
    cairo_save(cr);
    cairo_move_to(cr, u.zaciatok.x, u.zaciatok.y);
    cairo_text_path(cr, s.c_str());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2 * kLem);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
    text(cr, u.zaciatok.x, u.zaciatok.y, s);
    return true;
}

// --- the drawing -----------------------------------------------------------------------------

void ciara(cairo_t* cr, Bod a, Bod b) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
}

void plny_kruh(cairo_t* cr, Bod p, double polomer) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.x, p.y, polomer, 0, 2 * kPi);
    cairo_fill(cr);
}

// Where the ray from p in the direction u (unit) leaves the frame less `okraj` (pt); p itself
// when it does not start inside.
Bod vystup(const Zobrazenie& v, Bod p, Bod u, double okraj) {
    const double x1 = v.list.ram_x + okraj, x2 = v.list.ram_x + v.list.ram_sirka - okraj;
    const double y1 = v.list.ram_y + okraj, y2 = v.list.ram_y + v.list.ram_vyska - okraj;
    if (p.x < x1 || p.x > x2 || p.y < y1 || p.y > y2) return p;
    double l = INFINITY;
    if (u.x > 1e-12) l = std::min(l, (x2 - p.x) / u.x);
    if (u.x < -1e-12) l = std::min(l, (x1 - p.x) / u.x);
    if (u.y > 1e-12) l = std::min(l, (y2 - p.y) / u.y);
    if (u.y < -1e-12) l = std::min(l, (y1 - p.y) / u.y);
    if (!std::isfinite(l)) return p;
    return {p.x + l * u.x, p.y + l * u.y};
}

// "list 2 z 3": the sheet's number among the listing's sheets.
std::string cislo_listu(int list, int listov) {
    return "list " + std::to_string(list) + " z " + std::to_string(listov);
}

// A main point that is the middle of a curve's arc: the route's line names the arc there.
bool stred_oblka(const obluk_plan_zoznam& z, const obluk_plan_hlavny& h) {
    for (size_t i = 0; i < pocet_krivok(z); ++i) {
        if (h.bod.y == krivka(z, i).K.y && h.bod.x == krivka(z, i).K.x) return true;
    }
    return false;
}

// The main point's name.
std::string meno(const char* nazov, size_t n);

// "Jednoduchy kruznicovy obluk, trasa A - TK - obluk - KT - B": the kind of the curve and the
// route by its main points; a road of several curves by its ends and their count ("Trasa
// A - B, 12 kriviek").
std::string popis_trasy(const obluk_plan_zoznam& z) {
    const size_t n = pocet_hlavnych(z);
    if (pocet_krivok(z) > 1 && n > 0) {
        const size_t k = pocet_krivok(z);
        return "Trasa " + meno(hlavny(z, 0).nazov, sizeof hlavny(z, 0).nazov) + " - " +
               meno(hlavny(z, n - 1).nazov, sizeof hlavny(z, n - 1).nazov) + ", " +
               std::to_string(k) + (k < 5 ? " krivky" : " kriviek");
    }
    bool prechodnice = false;
    for (size_t i = 0; i < pocet_krivok(z); ++i)
        prechodnice = prechodnice || krivka(z, i).k.prechodnice;
    std::string s =
        prechodnice ? "Obluk s prechodnicami, trasa " : "Jednoduchy kruznicovy obluk, trasa ";
    for (size_t i = 0; i < pocet_hlavnych(z); ++i) {
        if (i > 0) s += " - ";
        s += stred_oblka(z, hlavny(z, i))
                 ? std::string("obluk")
                 : std::string(hlavny(z, i).nazov,
                               strnlen(hlavny(z, i).nazov, sizeof hlavny(z, i).nazov));
    }
    return s;
}

// The title's baseline from the page's top (pt), and from one line of the heading to the next;
// a sheet that also names its station starts higher, for the heading's third line to keep
// clear of what follows it.
constexpr double kHlavicka = 42;
constexpr double kHlavickaSoStanoviskom = 30;
constexpr double kRiadokHlavicky = 14;

// "Stanovisko ST: Y ..., X ...; orientacia OR: Y ..., X ...; K ...": what the crew sets up on
// and the scale factor of its ground distances, the heading's third line on every sheet of a
// listing with a station.
void riadok_stanoviska(cairo_t* cr, const obluk_plan_zoznam& z, const List& l, double y) {
    farba(cr, kCierna);
    pismo(cr, kPismoTabulka, true);
    text_do_sirky(cr, l.ram_x, y,
                  "Stanovisko ST: Y " + hodnota(z.stanovisko.y, 3, "") + ", X " +
                      hodnota(z.stanovisko.x, 3, "") + "; orientacia OR: Y " +
                      hodnota(z.orientacia.y, 3, "") + ", X " + hodnota(z.orientacia.x, 3, "") +
                      (z.faktor_mierky > 0 ? "; K " + hodnota(z.faktor_mierky, 6, "") : ""),
                  l.sirka - 2 * kRamX);
}

void hlavicka(cairo_t* cr, const obluk_plan_zoznam& z, const Zobrazenie& v, bool sjtsk, int list,
              int listov, bool detail) {
    const double y0 = z.ma_stanovisko ? kHlavickaSoStanoviskom : kHlavicka;
    farba(cr, kCierna);
    pismo(cr, 13, true);
    text(cr, v.list.ram_x, y0,
         std::string(detail ? "Detail planu" : "Plan podrobnych bodov") + " - zoznam c. " +
             std::to_string(z.zoznam) + ", " + cislo_listu(list, listov));
    // The heading spans the sheet, over the frame and the band beside it.
    const double vpravo = v.list.sirka - kRamX;
    text_vpravo(cr, vpravo, y0, "Mierka 1:" + cislo_mierky(v.N));
    pismo(cr, kPismoTabulka);
    text(cr, v.list.ram_x, y0 + kRiadokHlavicky,
         popis_trasy(z) + ", body po " + hodnota(z.krok, 3, " m"));
    // Only S-JTSK tells where north is; a local system's sheet says what its axes are.
    text_vpravo(cr, vpravo, y0 + kRiadokHlavicky,
                sjtsk ? "S-JTSK: sever hore, vychod vpravo" : "miestna sustava: +X dole, +Y vlavo");
    if (z.ma_stanovisko) riadok_stanoviska(cr, z, v.list, y0 + 2 * kRiadokHlavicky);
}

// The listing's rows, 0 when it has none.
size_t pocet_riadkov(const obluk_plan_zoznam& z) {
    return z.riadky != nullptr ? z.pocet_riadkov : 0;
}

// The listing's measured points, 0 when it has none.
size_t pocet_meranych(const obluk_plan_zoznam& z) {
    return z.merane != nullptr ? z.pocet_meranych : 0;
}

// The rows drawn as stake-out points, by chainage: the stake-out and offset points (all but the
// main points) whose coordinates are numbers.
std::vector<size_t> podrobne_body(const obluk_plan_zoznam& z) {
    std::vector<size_t> body;
    for (size_t i = 0; i < pocet_riadkov(z); ++i) {
        const obluk_riadok& r = z.riadky[i];
        if (r.nazov[0] == '\0' && konecny(r.y, r.x)) body.push_back(i);
    }
    return body;
}

// The rows' offsets, each once, in the order of the rows; at most kNajviacOdsadeni.
std::vector<double> odsadenia(const obluk_plan_zoznam& z) {
    std::vector<double> o;
    for (size_t i = 0; i < pocet_riadkov(z); ++i) {
        const double r = z.riadky[i].odsadenie;
        if (r != 0 && std::isfinite(r) && o.size() < kNajviacOdsadeni &&
            std::find(o.begin(), o.end(), r) == o.end()) {
            o.push_back(r);
        }
    }
    return o;
}

struct Hlavny;

// Ground polylines with a grid of their chords, for a sheet to find those near its frame.
struct Ciary {
    std::vector<std::vector<obluk_plan_yx>> ciary;
    std::vector<std::pair<size_t, size_t>> tetivy;  // (line, its first vertex)
    Bunky bunky{1};                                 // the chords' boxes (Y, X as x, y)

    Ciary() = default;
    // The grid's cell `bunka` m.
    Ciary(std::vector<std::vector<obluk_plan_yx>> c, double bunka)
        : ciary(std::move(c)), bunky(bunka) {
        for (size_t l = 0; l < ciary.size(); ++l) {
            for (size_t i = 0; i + 1 < ciary[l].size(); ++i) {
                const obluk_plan_yx& a = ciary[l][i];
                const obluk_plan_yx& b = ciary[l][i + 1];
                bunky.pridaj({std::min(a.y, b.y), std::min(a.x, b.x), std::max(a.y, b.y),
                              std::max(a.x, b.x)},
                             tetivy.size());
                tetivy.push_back({l, i});
            }
        }
    }
};

// What the sheets of a listing read of its rows, found once for them all: a sheet that went
// through every row again would make a long listing's sheets cost as the square of its rows.
// The route's lines and ticks are kept for each scale they were drawn at, for the next sheet of
// that scale to take the part near its frame.
struct Udaje {
    std::vector<size_t> body;       // podrobne_body()
    Bunky bunky{1};                 // body's ground positions (Y, X as x, y), by index in body
    std::vector<size_t> merane;     // the measured points with coordinates
    Bunky bunky_meranych{1};        // their ground positions, by index in merane
    std::vector<double> odsadenia;  // odsadenia()
    bool polarne = false;           // some row has polar elements
    bool odsadene = false;          // some row has an offset
    bool mimo = false;              // some measured point is outside its tolerance
    size_t vytycovanych = 0;        // pocet_vytycovanych()
    bool sjtsk = false;             // je_sjtsk()
    // each id's first row with coordinates, which a measured point is labelled against
    std::unordered_map<std::string, size_t> podla_id;
    std::vector<double> stanicenie_hlavnych;  // stanicenie_hlavnych()
    // the main points of each name, in their order
    std::unordered_map<std::string, std::vector<size_t>> podla_mena;
    // hlavne_na_plane() of a detail (no curve's S or VB), once worked out
    mutable std::vector<Hlavny> hlavne_detailu;
    mutable bool hlavne_detailu_hotove = false;
    // by scale (pt per m): the route's polyline, each offset line's, the chainage ticks
    mutable std::map<double, Ciary> trasa, odsadene_ciary;
    mutable std::map<double, Stanicenie> stanicenie;
};

// A detail sheet: the piece of the route from `od` to `po` m from A at a larger scale, and the
// sheets before and after it (0 none).
struct Detail {
    Zobrazenie v;
    double od = 0, po = 0;
    int predchodca = 0, nasledovnik = 0;
    int listov = 0;  // the listing's sheets
    // the first and the last of the points it was cut for (indices of the listing's
    // podrobne_body()), and the series of details it belongs to
    size_t prvy = 0, posledny = 0;
    int skupina = 0;
    // The rows whose numbers the plan could not place, ascending: numbered first here, with a
    // leader line where space is short (empty for a detail of a crowded run, which numbers as
    // the plan).
    std::vector<size_t> odkaz;
    bool z_detailu(size_t riadok) const {
        return std::binary_search(odkaz.begin(), odkaz.end(), riadok);
    }
};

// The scales of the series 1, 2, 2.5, 5 x 10^k larger than 1:N, down to 1:(N / krat), largest
// N first.
std::vector<double> rady_pod(double N, double krat) {
    std::vector<double> v;
    for (double rad = 1e9; rad >= 1; rad /= 10) {
        for (double k : {5.0, 2.5, 2.0, 1.0}) {
            const double n = k * rad;
            if (n < N * (1 - 1e-12) && n >= N / krat * (1 - 1e-12)) v.push_back(n);
        }
    }
    return v;
}

// --- the frame -------------------------------------------------------------------------------

// The lines' dashes (pt): the tangents, the radius, the offset lines, the station's ray, a
// detail's match lines.
constexpr double kCiarkyDotycnice[] = {6, 3};
constexpr double kCiarkyPolomeru[] = {8, 2, 1.5, 2};
constexpr double kCiarkyOdsadenia[] = {4, 2};
constexpr double kCiarkyLuca[] = {2, 2};
constexpr double kCiarkyDeliacej[] = {10, 3, 2, 3};

template <int n>
void ciarkovane(cairo_t* cr, const double (&ciarky)[n]) {
    cairo_set_dash(cr, ciarky, n, 0);
}

void plne(cairo_t* cr) {
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The lines of the route, the tangents and the radius, the same in the frame and in the legend.
void pero_trasy(cairo_t* cr) {
    farba(cr, kCierna);
    cairo_set_line_width(cr, 1.4);
}

void pero_dotycnice(cairo_t* cr) {
    farba(cr, kSeda);
    cairo_set_line_width(cr, 0.7);
    ciarkovane(cr, kCiarkyDotycnice);
}

void pero_polomeru(cairo_t* cr) {
    farba(cr, kSeda);
    cairo_set_line_width(cr, 0.7);
    ciarkovane(cr, kCiarkyPolomeru);
}

// A ring of `polomer` (pt) drawn with a line `hrubka` wide.
void kruzok(cairo_t* cr, Bod p, double polomer, double hrubka) {
    cairo_set_line_width(cr, hrubka);
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.x, p.y, polomer, 0, 2 * kPi);
    cairo_stroke(cr);
}

// An offset point: a ring, whose line is wide enough to show its colour.
void znacka_odsadeneho(cairo_t* cr, Bod p) {
    kruzok(cr, p, kZnackaPodrobna, 1.0);
}

// A measured point: an x-cross, unlike every design point's round mark.
void znacka_meraneho(cairo_t* cr, Bod p) {
    const double a = kZnackaMeraneho;
    cairo_set_line_width(cr, kCiaraMeraneho);
    cairo_move_to(cr, p.x - a, p.y - a);
    cairo_line_to(cr, p.x + a, p.y + a);
    cairo_move_to(cr, p.x - a, p.y + a);
    cairo_line_to(cr, p.x + a, p.y - a);
    cairo_stroke(cr);
}

// The backsight: a ring with a dot.
void znacka_orientacie(cairo_t* cr, Bod p) {
    kruzok(cr, p, kZnackaHlavna, 0.9);
    plny_kruh(cr, p, 1);
}

// A main point as the frame draws it: of the route, or a curve's S or VB.
struct Hlavny {
    std::string meno;
    obluk_plan_yx bod;
    bool na_trase;      // a point of the route (a full mark) or of the construction (a ring)
    double stanicenie;  // on the route: its chainage (m, NaN when not known)
    size_t krivka;      // S or VB: of this curve
    bool vrchol;        // VB, not S
};

std::string meno(const char* nazov, size_t n) {
    return std::string(nazov, strnlen(nazov, n));
}

// The main points that have a place on the sheet, in the order of their marks and names: each
// curve's ends, the other points between A and B, each curve's VB and S where the plan shows
// them, then A and B.
std::vector<Hlavny> hlavne_na_plane(const obluk_plan_zoznam& z, const Udaje& u,
                                    const Zobrazenie& v) {
    const size_t n = pocet_hlavnych(z);
    const std::vector<double>& st = u.stanicenie_hlavnych;
    std::vector<bool> vzaty(n, false);
    // each name's next main point not taken yet, among u.podla_mena's
    std::unordered_map<std::string, size_t> dalsi;
    std::vector<Hlavny> hlavne;
    auto vezmi = [&](size_t i) {
        vzaty[i] = true;
        const obluk_plan_hlavny& h = hlavny(z, i);
        if (konecny(h.bod))
            hlavne.push_back({meno(h.nazov, sizeof h.nazov), h.bod, true, st[i], 0, false});
    };
    auto podla_mena = [&](const char* nazov, size_t dlzka) {
        const std::string m = meno(nazov, dlzka);
        const auto t = u.podla_mena.find(m);
        if (t == u.podla_mena.end()) return;
        size_t& j = dalsi[m];
        while (j < t->second.size() && vzaty[t->second[j]]) ++j;
        if (j < t->second.size()) vezmi(t->second[j]);
    };
    for (size_t k = 0; k < pocet_krivok(z); ++k) {
        podla_mena(krivka(z, k).nazov_zaciatku, sizeof krivka(z, k).nazov_zaciatku);
        podla_mena(krivka(z, k).nazov_konca, sizeof krivka(z, k).nazov_konca);
    }
    for (size_t i = 1; i + 1 < n; ++i) {
        if (!vzaty[i]) vezmi(i);
    }
    for (size_t k = 0; k < pocet_krivok(z); ++k) {
        const obluk_krivka& c = krivka(z, k).k;
        if (v.VB[k] && konecny(c.vrchol)) hlavne.push_back({"VB", c.vrchol, false, NAN, k, true});
        if (v.S[k] && konecny(c.stred)) hlavne.push_back({"S", c.stred, false, NAN, k, false});
    }
    for (size_t i = 0; i < n; ++i) {
        if (!vzaty[i]) vezmi(i);
    }
    return hlavne;
}

// One sheet being drawn, what its passes share: the cairo context, the page's transform, the
// listing, the fonts' measure and the boxes the labels keep clear of, and the curve's points
// as the page shows them. Each pass sets the colour, the line and the dashes it draws with.
struct Kresba {
    Kresba(cairo_t* kontext, const obluk_plan_zoznam& zoznam, const Udaje& udaje,
           const Zobrazenie& zobr, const Detail* d, bool s_odkazmi);
    Kresba(const Kresba&) = delete;
    Kresba& operator=(const Kresba&) = delete;

    cairo_t* const cr;
    const obluk_plan_zoznam& z;
    const Udaje& u;
    const Zobrazenie& v;
    const Detail* const detail;  // the detail drawn; nullptr on the plan
    // A number finding no room by its point stands away with a leader line on a detail, and on
    // the plan when this is set.
    const bool odkazy;
    const bool sjtsk;
    const MeradloCairo meradlo;
    Popisy popisy;  // the marks and labels placed so far

    const Os os;
    const Stanicenie st;  // the chainage ticks
    // podrobne_body() near enough to the frame for their marks or numbers to show in it
    const std::vector<size_t> body;
    const std::vector<Hlavny> hlavne;  // the main points drawn, in the order of their marks
    const bool st_ok;                  // the station and its ray are drawn
    // A construction point off the plan: the lines towards it end at the frame, and its name
    // stands where they leave (where, the direction out).
    std::vector<std::pair<Bod, Bod>> k_S, k_VB;
    std::vector<size_t> bez_cisla;  // the stake-out points' rows whose numbers found no place
};

// The ground a sheet's frame shows, widened by kOkolie (pt) all round, as a box of (Y, X).
Obdlznik okolie_ramika(const Zobrazenie& v) {
    const double sy = (v.list.ram_sirka / 2 + kOkolie) / v.s;
    const double sx = (v.list.ram_vyska / 2 + kOkolie) / v.s;
    return {v.Yc - sy, v.Xc - sx, v.Yc + sy, v.Xc + sx};
}

// The items of a grid of ground positions near the sheet's frame, ascending.
std::vector<size_t> pri_ramiku(const Bunky& b, const Zobrazenie& v) {
    std::vector<size_t> i;
    b.kazdy(okolie_ramika(v), [&](size_t j) {
        i.push_back(j);
        return true;
    });
    std::sort(i.begin(), i.end());
    i.erase(std::unique(i.begin(), i.end()), i.end());
    return i;
}

// The stake-out points that show on the sheet: their marks or their numbers in its frame.
std::vector<size_t> body_listu(const obluk_plan_zoznam& z, const Udaje& u, const Zobrazenie& v) {
    const Obdlznik o = okolie_ramika(v);
    std::vector<size_t> body;
    for (size_t j : pri_ramiku(u.bunky, v)) {
        const obluk_riadok& r = z.riadky[u.body[j]];
        if (r.y >= o.x1 && r.y <= o.x2 && r.x >= o.y1 && r.x <= o.y2) body.push_back(u.body[j]);
    }
    return body;
}

// Whether a ground point lies near enough to the sheet's frame to show on it.
bool pri_ramiku(const Zobrazenie& v, const obluk_plan_yx& p) {
    const Obdlznik o = okolie_ramika(v);
    return p.y >= o.x1 && p.y <= o.x2 && p.x >= o.y1 && p.x <= o.y2;
}

// The chainage ticks near the sheet's frame, from those of its scale.
Stanicenie stanicenie_listu(const obluk_plan_zoznam& z, const Udaje& u, const Zobrazenie& v) {
    auto t = u.stanicenie.find(v.s);
    if (t == u.stanicenie.end()) t = u.stanicenie.emplace(v.s, stanicenie(z, v)).first;
    Stanicenie st;
    st.hlavny = t->second.hlavny;
    st.vedlajsi = t->second.vedlajsi;
    for (const Znacka& m : t->second.znacky) {
        if (!pri_ramiku(v, m.bod)) continue;
        st.znacky.push_back(m);
        st.znacky.back().p = v.na_strane(m.bod);
    }
    return st;
}

// The main points drawn on the sheet: those of hlavne_na_plane() near its frame.
std::vector<Hlavny> hlavne_listu(const obluk_plan_zoznam& z, const Udaje& u, const Zobrazenie& v) {
    const bool bez_konstrukcie = std::none_of(v.S.begin(), v.S.end(), [](bool b) { return b; }) &&
                                 std::none_of(v.VB.begin(), v.VB.end(), [](bool b) { return b; });
    if (bez_konstrukcie && !u.hlavne_detailu_hotove) {
        u.hlavne_detailu = hlavne_na_plane(z, u, v);
        u.hlavne_detailu_hotove = true;
    }
    std::vector<Hlavny> h = bez_konstrukcie ? u.hlavne_detailu : hlavne_na_plane(z, u, v);
    h.erase(
        std::remove_if(h.begin(), h.end(), [&](const Hlavny& b) { return !pri_ramiku(v, b.bod); }),
        h.end());
    return h;
}

// Whether a curve shows on the sheet: any of its points near the frame, or a line towards
// its VB or S crossing it.
bool krivka_na_liste(const Zobrazenie& v, const obluk_plan_krivka& c) {
    const obluk_plan_yx body[] = {c.zaciatok, c.koniec, c.K, c.k.vrchol, c.k.stred};
    Obdlznik b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const obluk_plan_yx& p : body) {
        if (!konecny(p)) continue;
        b = {std::min(b.x1, p.y), std::min(b.y1, p.x), std::max(b.x2, p.y), std::max(b.y2, p.x)};
    }
    const Obdlznik o = okolie_ramika(v);
    return !(b.x1 > o.x2 || b.x2 < o.x1 || b.y1 > o.y2 || b.y2 < o.y1);
}

Kresba::Kresba(cairo_t* kontext, const obluk_plan_zoznam& zoznam, const Udaje& udaje,
               const Zobrazenie& zobr, const Detail* d, bool s_odkazmi)
    : cr(kontext),
      z(zoznam),
      u(udaje),
      v(zobr),
      detail(d),
      odkazy(s_odkazmi),
      sjtsk(udaje.sjtsk),
      meradlo(kontext),
      popisy(meradlo,
             {zobr.list.ram_x + 2, zobr.list.ram_y + 2, zobr.list.ram_x + zobr.list.ram_sirka - 2,
              zobr.list.ram_y + zobr.list.ram_vyska - 2}),
      os(zoznam),
      st(stanicenie_listu(zoznam, udaje, zobr)),
      body(body_listu(zoznam, udaje, zobr)),
      hlavne(hlavne_listu(zoznam, udaje, zobr)),
      st_ok(zoznam.ma_stanovisko && zobr.stanovisko && konecny(zoznam.orientacia)) {}

// The S of the curve at chainage c, or of the nearest one along the route; false when it has
// none that is a number.
bool stred_pri(const Kresba& k, double c, Bod* pS) {
    const obluk_plan_krivka* najblizsia = nullptr;
    double d = INFINITY;
    // The curves follow in order of chainage: the nearest is the last ending before c or the
    // first ending after it.
    const size_t n = pocet_krivok(k.z);
    size_t a = 0, b = n;
    while (a < b) {
        const size_t m = a + (b - a) / 2;
        if (krivka(k.z, m).po < c) {
            a = m + 1;
        } else {
            b = m;
        }
    }
    for (size_t i = a > 0 ? a - 1 : 0; i < n && i <= a; ++i) {
        const obluk_plan_krivka& kr = krivka(k.z, i);
        const double od = std::max({kr.od - c, c - kr.po, 0.0});
        if (najblizsia == nullptr || od < d) najblizsia = &kr, d = od;
    }
    if (najblizsia == nullptr || !konecny(najblizsia->k.stred)) return false;
    *pS = k.v.na_strane(najblizsia->k.stred);
    return true;
}

// Where the label of a point at chainage c looks first, and the route's direction there on the
// page: across the route from the tangent's bearing there, on the side away from S (the outer
// side of the curve; the right without S). Left as they are where the route gives no point.
void na_osi(const Kresba& k, double c, Bod* n, Bod* d) {
    obluk_plan_yx p, u;
    if (!k.os.bod(c - k.z.stanicenie_a, &p, &u)) return;
    // On the page the direction is (-u.y, u.x), its right (-u.x, -u.y).
    *d = jednotkovy(-u.y, u.x);
    *n = jednotkovy(-u.x, -u.y);
    const Bod b = k.v.na_strane(p);
    Bod pS;
    if (stred_pri(k, c, &pS) && (b.x - pS.x) * n->x + (b.y - pS.y) * n->y < 0) *n = {-n->x, -n->y};
}

// The coordinate grid's crosses at every crossing of its lines, and its ticks at the frame.
void krize_siete(const Kresba& k, const Mriezka& m) {
    const List& l = k.v.list;
    const double vlavo = l.ram_x, hore = l.ram_y;
    const double vpravo = l.ram_x + l.ram_sirka, dole = l.ram_y + l.ram_vyska;
    farba(k.cr, kSeda);
    cairo_set_line_width(k.cr, 0.4);
    for (const Mriezka::Ciara& y : m.y) {
        for (const Mriezka::Ciara& x : m.x) {
            ciara(k.cr, {y.poloha - kRamenoKriza, x.poloha}, {y.poloha + kRamenoKriza, x.poloha});
            ciara(k.cr, {y.poloha, x.poloha - kRamenoKriza}, {y.poloha, x.poloha + kRamenoKriza});
        }
        ciara(k.cr, {y.poloha, hore}, {y.poloha, hore + kZnacka});
        ciara(k.cr, {y.poloha, dole - kZnacka}, {y.poloha, dole});
    }
    for (const Mriezka::Ciara& x : m.x) {
        ciara(k.cr, {vlavo, x.poloha}, {vlavo + kZnacka, x.poloha});
        ciara(k.cr, {vpravo - kZnacka, x.poloha}, {vpravo, x.poloha});
    }
}

// The Y of each grid line along the frame's top and the X along its left side, their boxes
// kept from the points' labels.
void popisy_siete(Kresba& k, const Mriezka& m) {
    const List& l = k.v.list;
    const double vlavo = l.ram_x, hore = l.ram_y, vpravo = l.ram_x + l.ram_sirka;
    double nad = 0, pod = 0;
    meradlo_vyska(k.cr, kPismoSiet, &nad, &pod);
    farba(k.cr, kSeda);
    pismo(k.cr, kPismoSiet);
    for (const Mriezka::Ciara& y : m.y) {
        const std::string s = "Y " + popis_suradnice(y.hodnota, m.krok);
        const double w = sirka_textu(k.cr, s);
        if (y.poloha + 2 + w > vpravo - 2) continue;
        text(k.cr, y.poloha + 2, hore + kZnacka + nad, s);
        k.popisy.obsad(
            {y.poloha + 2, hore + kZnacka, y.poloha + 2 + w, hore + kZnacka + nad + pod});
    }
    for (const Mriezka::Ciara& x : m.x) {
        const std::string s = "X " + popis_suradnice(x.hodnota, m.krok);
        const double w = sirka_textu(k.cr, s);
        // clear of the band of the Y labels
        if (x.poloha - 2 - nad - pod < hore + kZnacka + nad + pod + kOdstup) continue;
        text(k.cr, vlavo + kZnacka + 1, x.poloha - 2 - pod, s);
        k.popisy.obsad(
            {vlavo + kZnacka + 1, x.poloha - 2 - nad - pod, vlavo + kZnacka + 1 + w, x.poloha - 2});
    }
}

// The coordinate grid (rozlozenie.h).
void siet(Kresba& k) {
    const Mriezka m = mriezka(k.v);
    krize_siete(k, m);
    popisy_siete(k, m);
}

// Each curve's tangents from where it leaves them (TK and KT, ZP and KP) to VB, dashed;
// towards a VB off the plan up to the frame.
void dotycnice(Kresba& k) {
    pero_dotycnice(k.cr);
    for (size_t i = 0; i < pocet_krivok(k.z); ++i) {
        const obluk_plan_krivka& c = krivka(k.z, i);
        if (!konecny(c.k.vrchol) || !krivka_na_liste(k.v, c)) continue;
        for (const obluk_plan_yx* bod : {&c.zaciatok, &c.koniec}) {
            if (!konecny(*bod)) continue;
            const Bod p = k.v.na_strane(*bod);
            if (k.v.VB[i]) {
                ciara(k.cr, p, k.v.na_strane(c.k.vrchol));
            } else {
                const Bod u = smer_na_strane(*bod, c.k.vrchol);
                ciara(k.cr, p, vystup(k.v, p, u, 0));
                k.k_VB.push_back({vystup(k.v, p, u, 12), u});
            }
        }
    }
    plne(k.cr);
}

// Each curve's radius S-K, dash-dotted; towards an S off the plan up to the frame.
void polomer(Kresba& k) {
    pero_polomeru(k.cr);
    for (size_t i = 0; i < pocet_krivok(k.z); ++i) {
        const obluk_plan_krivka& c = krivka(k.z, i);
        if (!konecny(c.k.stred) || !konecny(c.K) || !krivka_na_liste(k.v, c)) continue;
        const Bod pK = k.v.na_strane(c.K);
        if (k.v.S[i]) {
            ciara(k.cr, k.v.na_strane(c.k.stred), pK);
        } else {
            const Bod u = smer_na_strane(c.K, c.k.stred);
            ciara(k.cr, pK, vystup(k.v, pK, u, 0));
            k.k_S.push_back({vystup(k.v, pK, u, 12), u});
        }
    }
    plne(k.cr);
}

// A polyline of ground points on the page, stroked.
void lomena(cairo_t* cr, const Zobrazenie& v, const std::vector<obluk_plan_yx>& c) {
    for (size_t i = 0; i < c.size(); ++i) {
        const Bod p = v.na_strane(c[i]);
        if (i == 0) {
            cairo_move_to(cr, p.x, p.y);
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
    }
    cairo_stroke(cr);
}

// The pieces of ground polylines near the sheet's frame, each stroked: a long road's line
// crosses the frame of a detail only here and there, and the rest would fill the page's file.
void lomena_pri_ramiku(cairo_t* cr, const Zobrazenie& v, const Ciary& c) {
    const Obdlznik o = okolie_ramika(v);
    std::vector<size_t> blizke;
    c.bunky.kazdy(o, [&](size_t t) {
        const obluk_plan_yx& a = c.ciary[c.tetivy[t].first][c.tetivy[t].second];
        const obluk_plan_yx& b = c.ciary[c.tetivy[t].first][c.tetivy[t].second + 1];
        if (!(std::max(a.y, b.y) < o.x1 || std::min(a.y, b.y) > o.x2 || std::max(a.x, b.x) < o.y1 ||
              std::min(a.x, b.x) > o.y2)) {
            blizke.push_back(t);
        }
        return true;
    });
    std::sort(blizke.begin(), blizke.end());
    blizke.erase(std::unique(blizke.begin(), blizke.end()), blizke.end());
    std::vector<obluk_plan_yx> kus;
    for (size_t j = 0; j < blizke.size(); ++j) {
        const auto [l, i] = c.tetivy[blizke[j]];
        if (kus.empty()) kus.push_back(c.ciary[l][i]);
        kus.push_back(c.ciary[l][i + 1]);
        // a piece ends where the next chord near the frame does not follow on this line
        if (j + 1 == blizke.size() || blizke[j + 1] != blizke[j] + 1 ||
            c.tetivy[blizke[j + 1]].first != l) {
            lomena(cr, v, kus);
            kus.clear();
        }
    }
}

// The grid's cell for the lines of a sheet: half its frame's shorter side on the ground.
double bunka_ciar(const Zobrazenie& v) {
    return std::min(v.list.ram_sirka, v.list.ram_vyska) / v.s / 2;
}

// The route, solid: the program's polyline, sampled finely enough for the sheet's scale.
void trasa(const Kresba& k) {
    pero_trasy(k.cr);
    auto c = k.u.trasa.find(k.v.s);
    if (c == k.u.trasa.end()) {
        std::vector<obluk_plan_yx> v;
        for (const obluk_vrchol& w : k.os.vzorky(kChybaTetivy / k.v.s)) v.push_back({w.y, w.x});
        std::vector<std::vector<obluk_plan_yx>> ciary;
        ciary.push_back(std::move(v));
        c = k.u.trasa.emplace(k.v.s, Ciary(std::move(ciary), bunka_ciar(k.v))).first;
    }
    lomena_pri_ramiku(k.cr, k.v, c->second);
}

// The offset lines: each offset of the rows, parallel to the straight pieces and concentric to
// the arc, thin and dashed.
void odsadene_ciary(const Kresba& k) {
    farba(k.cr, kModra);
    cairo_set_line_width(k.cr, 0.6);
    ciarkovane(k.cr, kCiarkyOdsadenia);
    auto ciary = k.u.odsadene_ciary.find(k.v.s);
    if (ciary == k.u.odsadene_ciary.end()) {
        std::vector<std::vector<obluk_plan_yx>> v;
        for (double o : k.u.odsadenia) {
            for (std::vector<obluk_plan_yx>& c : k.os.odsadena(o, kChybaTetivy / k.v.s)) {
                v.push_back(std::move(c));
            }
        }
        ciary = k.u.odsadene_ciary.emplace(k.v.s, Ciary(std::move(v), bunka_ciar(k.v))).first;
    }
    lomena_pri_ramiku(k.cr, k.v, ciary->second);
    plne(k.cr);
}

// The ray from the station to the backsight (to the frame when the backsight is off it).
void luc_stanoviska(const Kresba& k) {
    if (!k.st_ok) return;
    const Bod pSt = k.v.na_strane(k.z.stanovisko);
    farba(k.cr, kZelena);
    cairo_set_line_width(k.cr, 0.7);
    ciarkovane(k.cr, kCiarkyLuca);
    ciara(k.cr, pSt,
          k.v.orientacia ? k.v.na_strane(k.z.orientacia)
                         : vystup(k.v, pSt, smer_na_strane(k.z.stanovisko, k.z.orientacia), 0));
    plne(k.cr);
}

// The chainage ticks across the axis, a major one twice as long; their labels come after the
// main points' names.
void znacky_stanicenia(const Kresba& k) {
    // In the colour of the lines drawn before them: the station's ray, else the offset lines.
    farba(k.cr, k.st_ok ? kZelena : kModra);
    cairo_set_line_width(k.cr, 0.6);
    for (const Znacka& t : k.st.znacky) {
        const double d = t.hlavna ? kZnackaHlavna * 2 : kZnackaHlavna;
        ciara(k.cr, {t.p.x - d * t.n.x, t.p.y - d * t.n.y}, {t.p.x + d * t.n.x, t.p.y + d * t.n.y});
    }
}

// The stake-out points' marks: a full one, a ring for an offset point.
void znacky_podrobnych(Kresba& k) {
    farba(k.cr, kModra);
    for (size_t i : k.body) {
        const Bod p = k.v.na_strane(k.z.riadky[i].y, k.z.riadky[i].x);
        if (k.z.riadky[i].odsadenie != 0) {
            znacka_odsadeneho(k.cr, p);
        } else {
            plny_kruh(k.cr, p, kZnackaPodrobna);
        }
        k.popisy.znacka(p, kZnackaPodrobna);
    }
}

// The station a triangle, the backsight a ring with a dot.
void znacky_stanoviska(Kresba& k) {
    if (!k.st_ok) return;
    farba(k.cr, kZelena);
    const Bod p = k.v.na_strane(k.z.stanovisko);
    cairo_move_to(k.cr, p.x, p.y - kZnackaHlavna * 1.3);
    cairo_line_to(k.cr, p.x + kZnackaHlavna * 1.1, p.y + kZnackaHlavna * 0.7);
    cairo_line_to(k.cr, p.x - kZnackaHlavna * 1.1, p.y + kZnackaHlavna * 0.7);
    cairo_close_path(k.cr);
    cairo_fill(k.cr);
    k.popisy.znacka(p, kZnackaHlavna);
    if (k.v.orientacia) {
        const Bod o = k.v.na_strane(k.z.orientacia);
        znacka_orientacie(k.cr, o);
        k.popisy.znacka(o, kZnackaHlavna);
    }
}

// The main points' marks, over the stake-out points': full on the route, a ring with a dot for
// S and VB.
void znacky_hlavnych(Kresba& k) {
    farba(k.cr, kCervena);
    for (const Hlavny& h : k.hlavne) {
        const Bod p = k.v.na_strane(h.bod);
        if (h.na_trase) {
            plny_kruh(k.cr, p, kZnackaHlavna);
        } else {
            kruzok(k.cr, p, kZnackaHlavna - 0.55, 1.1);
            plny_kruh(k.cr, p, 1.2);
        }
        k.popisy.znacka(p, kZnackaHlavna);
    }
}

// Whether p lies in the sheet's frame: a measured point off a detail's piece is left to the
// sheet it falls on.
bool v_ramiku(const Zobrazenie& v, Bod p) {
    return p.x >= v.list.ram_x && p.x <= v.list.ram_x + v.list.ram_sirka && p.y >= v.list.ram_y &&
           p.y <= v.list.ram_y + v.list.ram_vyska;
}

// The measured points that lie in the frame, as the listing orders them.
std::vector<size_t> merane_v_ramiku(const Kresba& k) {
    std::vector<size_t> v;
    for (size_t j : pri_ramiku(k.u.bunky_meranych, k.v)) {
        const obluk_merany& m = k.z.merane[k.u.merane[j]];
        if (v_ramiku(k.v, k.v.na_strane(m.y, m.x))) v.push_back(k.u.merane[j]);
    }
    return v;
}

// The measured points' marks, over the design points' so that a point set out where it was
// meant still shows as measured. Their boxes keep the labels off, but a number by its design
// point may stand nearer to one: the measured point carries the same id.
void znacky_meranych(Kresba& k) {
    farba(k.cr, kFialova);
    for (size_t i : merane_v_ramiku(k)) {
        const Bod p = k.v.na_strane(k.z.merane[i].y, k.z.merane[i].x);
        znacka_meraneho(k.cr, p);
        k.popisy.prekazka(p, kZnackaMeraneho);
    }
}

// Where a main point's name looks first, and the route's direction there: away from S on the
// route, outwards from the route for S and VB.
void smer_mena(const Kresba& k, const Hlavny& h, Bod* n, Bod* d) {
    if (h.na_trase) {
        na_osi(k, h.stanicenie, n, d);
        return;
    }
    const obluk_plan_krivka& c = krivka(k.z, h.krivka);
    if (h.vrchol && konecny(c.k.stred)) {
        *n = smer_na_strane(c.k.stred, c.k.vrchol);
    } else if (!h.vrchol && konecny(c.K)) {
        *n = smer_na_strane(c.K, c.k.stred);
    }
}

// The main points' names, each placed whatever the room.
void mena_hlavnych(Kresba& k) {
    farba(k.cr, kCervena);
    for (const Hlavny& h : k.hlavne) {
        Bod n{0, -1}, d{0, 0};
        smer_mena(k, h, &n, &d);
        popis(k.cr, &k.popisy, h.meno, {kPismoNazov, true}, k.v.na_strane(h.bod), kZnackaHlavna, n,
              d, true);
    }
}

// "k S", "k VB": the name of a construction point off the plan where the lines towards it
// leave the frame.
void mena_mimo_planu(Kresba& k, const std::vector<std::pair<Bod, Bod>>& kde, const char* meno) {
    farba(k.cr, kCervena);
    for (const auto& [p, u] : kde) {
        popis(k.cr, &k.popisy, meno, {kPismoNazov - 1, true}, p, 0, {-u.x, -u.y}, u, true);
    }
}

// "ST" and "OR", each on the side away from the other.
void mena_stanoviska(Kresba& k) {
    if (!k.st_ok) return;
    farba(k.cr, kZelena);
    const Bod p = k.v.na_strane(k.z.stanovisko);
    const Bod u = smer_na_strane(k.z.stanovisko, k.z.orientacia);
    popis(k.cr, &k.popisy, "ST", {kPismoNazov, true}, p, kZnackaHlavna, {-u.x, -u.y}, {-u.y, u.x},
          true);
    if (k.v.orientacia) {
        popis(k.cr, &k.popisy, "OR", {kPismoNazov, true}, k.v.na_strane(k.z.orientacia),
              kZnackaHlavna, u, {-u.y, u.x}, true);
    }
}

// The groups of the stake-out points' numbers, in the order they are placed (kresba.h): on a
// detail the points it was made for, then the first and the last point, the multiples of 10,
// the multiples of 5, the others, and the offset points last.
enum class Poradie { ZDetailu, Krajny, Desiaty, Piaty, Ostatny, Odsadeny };

Poradie poradie(const Kresba& k, size_t i) {
    const int c = k.z.riadky[i].cislo;
    if (k.detail != nullptr && k.detail->z_detailu(i)) return Poradie::ZDetailu;
    if (i == k.u.body.front() || i == k.u.body.back()) return Poradie::Krajny;
    if (k.z.riadky[i].odsadenie != 0) return Poradie::Odsadeny;
    if (c % 10 == 0) return Poradie::Desiaty;
    if (c % 5 == 0) return Poradie::Piaty;
    return Poradie::Ostatny;
}

// Every mark of the sheet: the stake-out points' (in the order of k.body), then the main
// points', on the ground and on the page, with a grid of their places on the page for the
// questions of what lies near a place.
struct Znacky {
    std::vector<obluk_plan_yx> polohy;
    std::vector<Bod> na_strane;
    Bunky bunky{kOddeleneZnacky};

    // Calls f(j) for the marks less than r (pt) from p on the page while it returns true;
    // false when an f returned false.
    template <class F>
    bool blizko(Bod p, double r, F f) const {
        return bunky.kazdy({p.x - r, p.y - r, p.x + r, p.y + r}, [&](size_t j) {
            const Bod q = na_strane[j];
            return !(std::hypot(q.x - p.x, q.y - p.y) < r) || f(j);
        });
    }
};

Znacky znacky(const Kresba& k) {
    Znacky z;
    for (size_t i : k.body) z.polohy.push_back({k.z.riadky[i].y, k.z.riadky[i].x});
    for (const Hlavny& h : k.hlavne) z.polohy.push_back(h.bod);
    for (size_t j = 0; j < z.polohy.size(); ++j) {
        z.na_strane.push_back(k.v.na_strane(z.polohy[j]));
        z.bunky.pridaj({z.na_strane[j].x, z.na_strane[j].y, z.na_strane[j].x, z.na_strane[j].y}, j);
    }
    return z;
}

// The major ticks' chainage, on the side of S (the points' labels take the other where they
// can), each only where it finds room, and not where a point's mark stands on the tick (within
// kTenIstyBod): that point's number stands there, and the chainage beside it would read as its
// label, or not, by a rounding of the two places.
void popisy_stanicenia(Kresba& k, const Znacky& znacky) {
    farba(k.cr, kCierna);
    for (const Znacka& t : k.st.znacky) {
        if (!t.hlavna) continue;
        if (!znacky.blizko(t.p, kTenIstyBod * k.v.s, [](size_t) { return false; })) continue;
        char b[32];
        if (zapis_stanicenie(b, sizeof b, t.stanicenie, 0) < 0) continue;
        Bod n = t.n;
        Bod pS;
        if (stred_pri(k, t.stanicenie, &pS) && (pS.x - t.p.x) * n.x + (pS.y - t.p.y) * n.y < 0) {
            n = {-n.x, -n.y};
        }
        popis(k.cr, &k.popisy, b, {kPismoStanicenie, false}, t.p, kZnackaHlavna * 2, n,
              {-t.n.y, t.n.x}, false);
    }
}

// A leader names its point only where that point's mark stands apart from the others'; where
// marks run together the number waits for a larger scale. Points on the same spot (within
// kTenIstyBod) are one peg, which no scale parts.
bool oddeleny(const Kresba& k, const Znacky& znacky, const obluk_plan_yx& b, size_t riadok) {
    return znacky.blizko(k.v.na_strane(b), kOddeleneZnacky, [&](size_t j) {
        if (j < k.body.size() && k.body[j] == riadok) return true;
        return std::hypot(znacky.polohy[j].y - b.y, znacky.polohy[j].x - b.x) < kTenIstyBod;
    });
}

// The number of row i, across the route at its chainage away from S; false when it found no
// place.
bool cislo_bodu(Kresba& k, size_t i, const Znacky& znacky) {
    const obluk_riadok& b = k.z.riadky[i];
    const obluk_plan_yx yx{b.y, b.x};
    Bod n{0, -1}, d{0, 0};
    na_osi(k, b.stanicenie, &n, &d);
    const bool s_odkazom = (k.odkazy || k.detail != nullptr) && oddeleny(k, znacky, yx, i);
    return popis(k.cr, &k.popisy, kratke_id(b), {kPismoCislo, false}, k.v.na_strane(yx),
                 kZnackaPodrobna, n, d, false, s_odkazom);
}

// The stake-out points' numbers in the order of kresba.h, the major ticks' chainage after the
// first, the last and every tenth number; the rows left without a number go to k.bez_cisla.
void cisla_bodov(Kresba& k) {
    std::vector<size_t> podla_poradia = k.body;
    std::stable_sort(podla_poradia.begin(), podla_poradia.end(),
                     [&](size_t a, size_t b) { return poradie(k, a) < poradie(k, b); });
    const Znacky z = znacky(k);
    bool stanicenia_hotove = false;
    farba(k.cr, kModra);
    for (size_t i : podla_poradia) {
        if (!stanicenia_hotove && poradie(k, i) >= Poradie::Piaty) {
            popisy_stanicenia(k, z);
            stanicenia_hotove = true;
            farba(k.cr, kModra);
        }
        if (!cislo_bodu(k, i, z)) k.bez_cisla.push_back(i);
    }
    if (!stanicenia_hotove) popisy_stanicenia(k, z);
}

// The least stray from the design point on paper (pt) whose direction a label follows.
constexpr double kOdchylkaVidno = 0.5;

// "1-5 d=0.034": a measured point outside its tolerance, its full id (it is read against the
// protocol) and its distance from the design point (m).
std::string popis_meraneho(const obluk_merany& m) {
    return std::string(m.id, strnlen(m.id, sizeof m.id)) + " d=" + hodnota(m.d, 3, "");
}

// The labels of the measured points outside their tolerance, after every number: each looks
// first the way the point strays from its design point (across the route where they coincide
// on paper), and may stand away with a leader line; one finding no place is left out, its
// mark stays.
void popisy_meranych(Kresba& k) {
    farba(k.cr, kFialova);
    for (size_t i : merane_v_ramiku(k)) {
        const obluk_merany& m = k.z.merane[i];
        if (m.v_tolerancii) continue;
        const Bod p = k.v.na_strane(m.y, m.x);
        Bod n{0, -1}, d{0, 0};
        const auto j = k.u.podla_id.find(std::string(m.id, strnlen(m.id, sizeof m.id)));
        if (j != k.u.podla_id.end()) {
            const obluk_riadok& r = k.z.riadky[j->second];
            na_osi(k, r.stanicenie, &n, &d);
            const Bod q = k.v.na_strane(r.y, r.x);
            if (std::hypot(p.x - q.x, p.y - q.y) > kOdchylkaVidno) {
                n = jednotkovy(p.x - q.x, p.y - q.y);
            }
        }
        popis(k.cr, &k.popisy, popis_meraneho(m), {kPismoCislo, false}, p, kZnackaMeraneho, n, d,
              false, true);
    }
}

// A detail's match lines: across the route where the sheet's piece begins and ends, with the
// sheet the route goes on to.
void deliace_ciary(Kresba& k) {
    if (k.detail == nullptr) return;
    const Detail& dt = *k.detail;
    farba(k.cr, kCierna);
    for (const auto& [l, list] :
         {std::pair{dt.od, dt.predchodca}, std::pair{dt.po, dt.nasledovnik}}) {
        obluk_plan_yx p, u;
        if (list <= 0 || !k.os.bod(l, &p, &u)) continue;
        const Bod b = k.v.na_strane(p);
        const Bod n = jednotkovy(-u.x, -u.y);
        const Bod koniec{b.x + kPolDeliacej * n.x, b.y + kPolDeliacej * n.y};
        cairo_set_line_width(k.cr, 1.2);
        ciarkovane(k.cr, kCiarkyDeliacej);
        ciara(k.cr, {b.x - kPolDeliacej * n.x, b.y - kPolDeliacej * n.y}, koniec);
        plne(k.cr);
        popis(k.cr, &k.popisy,
              "pokracuje na list " + std::to_string(list) + "/" + std::to_string(dt.listov),
              {kPismoStanicenie, true}, koniec, 0, n, {-n.y, n.x}, true);
    }
}

// The frame round the drawing.
void ramik(const Kresba& k) {
    cairo_set_line_width(k.cr, 0.8);
    farba(k.cr, kCierna);
    cairo_rectangle(k.cr, k.v.list.ram_x, k.v.list.ram_y, k.v.list.ram_sirka, k.v.list.ram_vyska);
    cairo_stroke(k.cr);
}

// The drawing in the frame, clipped to it: the grid, the construction lines and the route, the
// marks and the labels; on a detail, its match lines. The rows of stake-out points whose
// numbers found no place are left in k.bez_cisla.
void vykres(Kresba& k) {
    cairo_save(k.cr);
    cairo_rectangle(k.cr, k.v.list.ram_x, k.v.list.ram_y, k.v.list.ram_sirka, k.v.list.ram_vyska);
    cairo_clip(k.cr);
    cairo_set_line_cap(k.cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(k.cr, CAIRO_LINE_JOIN_ROUND);
    siet(k);
    dotycnice(k);
    polomer(k);
    trasa(k);
    odsadene_ciary(k);
    luc_stanoviska(k);
    znacky_stanicenia(k);
    // the stake-out points' marks, then the station's, then the main points' over them
    znacky_podrobnych(k);
    znacky_stanoviska(k);
    znacky_hlavnych(k);
    znacky_meranych(k);
    // the names before the numbers: a name always gets a place
    mena_hlavnych(k);
    mena_mimo_planu(k, k.k_S, "k S");
    mena_stanoviska(k);
    mena_mimo_planu(k, k.k_VB, "k VB");
    cisla_bodov(k);
    deliace_ciary(k);
    popisy_meranych(k);
    cairo_restore(k.cr);
    ramik(k);
}

// Text measured without hinting, so that a width is the same on every kind of sheet and in the
// trial drawing that decides the details.
void bez_hintovania(cairo_t* cr) {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// The rows whose numbers a sheet drawn with v (and the detail d, or none) leaves out: the
// drawing itself, done on a surface that keeps nothing.
std::vector<size_t> bez_cisla(const obluk_plan_zoznam& z, const Udaje& u, const Zobrazenie& v,
                              const Detail* d, bool odkazy) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    bez_hintovania(cr);
    std::vector<size_t> vysledok;
    {
        Kresba k(cr, z, u, v, d, odkazy);
        vykres(k);
        vysledok = std::move(k.bez_cisla);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return vysledok;
}

// Details at 1:N of the rows body[p] for each p of `vyber` (ascending): runs of them whose box
// fits the frame less its margins, each on the sheet of `listy` that takes the longest run from
// where it starts (the first of them when they take the same): a route running across the
// sheet goes on landscape, one running down it on portrait. A detail of only some points
// (vyber not all of body) numbers those first, with leader lines; of them none when more than
// kNajviacDetailov would be needed.
std::vector<Detail> kusy(const obluk_plan_zoznam& z, const Zobrazenie& plan,
                         const std::vector<List>& listy, const Os& os,
                         const std::vector<size_t>& body, const std::vector<size_t>& vyber,
                         double N) {
    std::vector<Detail> d;
    const double s = kPtNaMeter / N;
    const double sa = z.stanicenie_a;
    auto medzi = [&](size_t p) {  // halfway from body[p - 1] to body[p] (m from A)
        return (z.riadky[body[p - 1]].stanicenie + z.riadky[body[p]].stanicenie) / 2 - sa;
    };
    const bool cast = vyber.size() < body.size();
    for (size_t i = 0; i < vyber.size();) {
        if (cast && d.size() == kNajviacDetailov) return {};
        double y1 = INFINITY, y2 = -INFINITY, x1 = INFINITY, x2 = -INFINITY;
        size_t j = i;
        const List* vybrany = nullptr;
        for (const List& l : listy) {
            double ly1 = INFINITY, ly2 = -INFINITY, lx1 = INFINITY, lx2 = -INFINITY;
            size_t lj = i;
            for (; lj < vyber.size(); ++lj) {
                const obluk_riadok& b = z.riadky[body[vyber[lj]]];
                const double ny1 = std::min(ly1, b.y), ny2 = std::max(ly2, b.y);
                const double nx1 = std::min(lx1, b.x), nx2 = std::max(lx2, b.x);
                if (lj > i && ((ny2 - ny1) * s > l.ram_sirka - 2 * kOkraj ||
                               (nx2 - nx1) * s > l.ram_vyska - 2 * kOkraj)) {
                    break;
                }
                ly1 = ny1, ly2 = ny2, lx1 = nx1, lx2 = nx2;
            }
            if (vybrany == nullptr || lj > j) {
                vybrany = &l;
                j = lj;
                y1 = ly1, y2 = ly2, x1 = lx1, x2 = lx2;
            }
        }
        Detail k;
        k.v = plan;
        k.v.list = *vybrany;
        k.v.N = N;
        k.v.s = s;
        k.v.Yc = y1 / 2 + y2 / 2;
        k.v.Xc = x1 / 2 + x2 / 2;
        k.v.S.assign(k.v.S.size(), false);
        k.v.VB.assign(k.v.VB.size(), false);
        k.v.stanovisko = k.v.orientacia = false;
        const size_t prvy = vyber[i], posledny = vyber[j - 1];
        k.od = prvy == 0 ? 0 : medzi(prvy);
        k.po = posledny + 1 >= body.size() ? os.dlzka() : medzi(posledny + 1);
        if (cast) {
            for (size_t p = i; p < j; ++p) k.odkaz.push_back(body[vyber[p]]);
        }
        k.prvy = prvy;
        k.posledny = posledny;
        d.push_back(k);
        i = j;
    }
    return d;
}

// The details' sheets, after the plan: each one's match lines' sheets (where its run goes on to
// the next detail of its series, or comes from the previous), and `tabuliek` table sheets after
// them.
void ocisluj(std::vector<Detail>* d, size_t tabuliek) {
    std::vector<Detail>& v = *d;
    for (size_t k = 0; k < v.size(); ++k) {
        const int list = static_cast<int>(k) + 2;  // the plan is sheet 1
        // A detail of a few points shows where they lie on the route, which goes on round them
        // on the plan: match lines only where a run goes on to the next detail.
        auto spojene = [&](size_t a, size_t b) {
            return v[a].skupina == v[b].skupina && v[a].posledny + 1 == v[b].prvy;
        };
        v[k].predchodca = k > 0 && spojene(k - 1, k) ? list - 1 : 0;
        v[k].nasledovnik = k + 1 < v.size() && spojene(k, k + 1) ? list + 1 : 0;
        v[k].listov = static_cast<int>(1 + v.size() + tabuliek);
    }
}

// The sheets of a listing: the plan, the details at a larger scale where the plan leaves
// numbers out, the table's pages.
struct Rozvrh {
    Udaje u;
    Zobrazenie v;
    std::vector<Detail> detaily;
    std::vector<size_t> tabulka;  // rows on each of the table's sheets
    // curves on each sheet of the table of curves: a road of several, none for one curve
    std::vector<size_t> krivky;
    // Numbers on the plan may stand away with leader lines: not on a plan crowded all along,
    // whose numbers the details carry.
    bool odkazy = false;
};

size_t pocet_vytycovanych(const obluk_plan_zoznam& z);
// The height of the band of tables at a frame's side (pt, from the frame's top).
double vyska_pasu(const obluk_plan_zoznam& z, const Udaje& u);

// The grids of the listing's points, their cells a 64th of the plan's frame.
void mriezky(const obluk_plan_zoznam& z, const Zobrazenie& v, Udaje* u) {
    const double bunka = std::min(v.list.ram_sirka, v.list.ram_vyska) / v.s / 64;
    u->bunky = Bunky(bunka);
    for (size_t j = 0; j < u->body.size(); ++j) {
        const obluk_riadok& r = z.riadky[u->body[j]];
        u->bunky.pridaj({r.y, r.x, r.y, r.x}, j);
    }
    u->bunky_meranych = Bunky(bunka);
    for (size_t j = 0; j < u->merane.size(); ++j) {
        const obluk_merany& m = z.merane[u->merane[j]];
        u->bunky_meranych.pridaj({m.y, m.x, m.y, m.x}, j);
    }
}

// What every sheet reads of the listing's rows.
void udaje(const obluk_plan_zoznam& z, Udaje* u) {
    u->body = podrobne_body(z);
    for (size_t i = 0; i < pocet_meranych(z); ++i) {
        const obluk_merany& m = z.merane[i];
        if (!konecny(m.y, m.x)) continue;
        u->merane.push_back(i);
        u->mimo = u->mimo || !m.v_tolerancii;
    }
    u->odsadenia = odsadenia(z);
    u->stanicenie_hlavnych = stanicenie_hlavnych(z);
    for (size_t i = 0; i < pocet_hlavnych(z); ++i) {
        u->podla_mena[meno(hlavny(z, i).nazov, sizeof hlavny(z, i).nazov)].push_back(i);
    }
    u->vytycovanych = pocet_vytycovanych(z);
    u->sjtsk = je_sjtsk(z);
    for (size_t i = 0; i < pocet_riadkov(z); ++i) {
        const obluk_riadok& r = z.riadky[i];
        u->polarne = u->polarne || r.ma_polarne;
        u->odsadene = u->odsadene || r.odsadenie != 0;
        if (konecny(r.y, r.x))
            u->podla_id.emplace(std::string(r.id, strnlen(r.id, sizeof r.id)), i);
    }
}

Rozvrh rozvrh(const obluk_plan_zoznam& z) {
    Rozvrh r;
    udaje(z, &r.u);
    if (!zobrazenie(z, &r.v, vyska_pasu(z, r.u)).empty()) return r;
    mriezky(z, r.v, &r.u);
    r.tabulka = strany_tabulky(pocet_riadkov(z), list(z.papier, false));
    if (pocet_krivok(z) > 1) r.krivky = strany_tabulky(pocet_krivok(z), list(z.papier, false));
    const std::vector<size_t>& body = r.u.body;
    const Os os(z);
    if (!os.platna() || body.size() < 2) return r;
    // The details' sheets: the plan's three kinds, the band beside the frame where it fits.
    std::vector<List> listy = {list(z.papier, false, pod_ramom(z)),
                               list(z.papier, true, pod_ramom(z))};
    const List vedla = list_vedla(z.papier);
    if (vyska_pasu(z, r.u) <= vedla.ram_vyska) listy.push_back(vedla);
    // The points' spacing: the median of each one's distance to its nearest neighbour (m).
    std::vector<obluk_plan_yx> polohy;
    for (size_t i : body) polohy.push_back({z.riadky[i].y, z.riadky[i].x});
    std::vector<double> nn = najblizsie(polohy);
    std::nth_element(nn.begin(), nn.begin() + nn.size() / 2, nn.end());
    const double rozostup = nn[nn.size() / 2];
    // Details of the runs of the points left without a number (rows), at the first scale of
    // the series below 1:N, down to a hundredth of the plan's, that places them all (else at
    // the largest tried).
    auto zhluky = [&](std::vector<size_t> vynechane, double N) {
        std::sort(vynechane.begin(), vynechane.end());
        std::vector<size_t> vyber;
        for (size_t p = 0; p < body.size(); ++p) {
            if (std::binary_search(vynechane.begin(), vynechane.end(), body[p])) vyber.push_back(p);
        }
        std::vector<Detail> najlepsie;
        for (double n : vyber.empty() ? std::vector<double>{}
                                      : rady_pod(N, kNajviacKratDetailuBodov * N / r.v.N)) {
            std::vector<Detail> d = kusy(z, r.v, listy, os, body, vyber, n);
            if (d.empty()) break;  // a larger scale would need more sheets still
            bool vsetky = true;
            for (Detail& k : d) {
                for (size_t i : bez_cisla(z, r.u, k.v, &k, true))
                    vsetky = vsetky && !k.z_detailu(i);
            }
            najlepsie = std::move(d);
            if (vsetky) break;
        }
        return najlepsie;
    };
    std::vector<Detail> najlepsie;
    if (rozostup > 0 && rozostup * r.v.s < kTesne) {
        // The smallest scale of the series at which that spacing gives the labels room, at most
        // ten times the plan's.
        double N = 0;
        for (double n : rady_pod(r.v.N, kNajviacKratDetail)) {
            N = n;
            if (rozostup * kPtNaMeter / n >= kRozostupPopisov) break;
        }
        std::vector<size_t> vsetky(body.size());
        for (size_t p = 0; p < body.size(); ++p) vsetky[p] = p;
        if (N > 0) najlepsie = kusy(z, r.v, listy, os, body, vsetky, N);
        // The numbers a run's detail still leaves out (points closer than the spacing on the
        // inner side of a curve) go on to details of their own at a larger scale.
        std::vector<size_t> chybaju;
        for (const Detail& k : najlepsie) {
            std::vector<size_t> bez = bez_cisla(z, r.u, k.v, &k, false);
            std::sort(bez.begin(), bez.end());
            for (size_t p = k.prvy; p <= k.posledny; ++p) {
                if (std::binary_search(bez.begin(), bez.end(), body[p])) chybaju.push_back(body[p]);
            }
        }
        if (!najlepsie.empty()) {
            for (Detail& k : zhluky(chybaju, N)) {
                k.skupina = 1;
                najlepsie.push_back(std::move(k));
            }
        }
    }
    if (najlepsie.empty()) {
        // The spacing is fine overall, but a number may still find no room (a tight cluster):
        // details of the runs of those points, at the first scale that places them all.
        r.odkazy = true;
        najlepsie = zhluky(bez_cisla(z, r.u, r.v, nullptr, true), r.v.N);
    }
    ocisluj(&najlepsie, r.krivky.size() + r.tabulka.size());
    r.detaily = najlepsie;
    return r;
}

// Below the frame: the tables' and the legend's titles' baseline from the frame, and their
// lines (pt).
constexpr double kNadpisPodRamom = 22;
constexpr double kRiadokPodRamom = 12;

// The first curve as the table lists it; a listing without one lists no numbers.
obluk_krivka krivka_tabulky(const obluk_plan_zoznam& z) {
    if (pocet_krivok(z) > 0) return krivka(z, 0).k;
    obluk_krivka k{};
    for (double* c : {&k.r, &k.alfa, &k.T1, &k.T2, &k.dlzka_oblka}) *c = NAN;
    return k;
}

// The stake-out points on the axis, as the console counts them: every row with a stake-out
// number and no offset, a main point that one falls on included.
size_t pocet_vytycovanych(const obluk_plan_zoznam& z) {
    size_t n = 0;
    for (size_t i = 0; z.riadky != nullptr && i < z.pocet_riadkov; ++i) {
        if (z.riadky[i].cislo > 0 && z.riadky[i].odsadenie == 0) ++n;
    }
    return n;
}

// A line of the table of elements: its name and one value, or a transition's two (the first
// without the unit).
struct PrvokTabulky {
    std::string meno, hodnota, druha;
};

// The table's lines: the bare arc's radius, deflection, tangent and length; a curve with
// transitions their lengths, parameters, tangents, shifts, centres' abscissae and angles, its
// arc's angle and length and its length from end to end. Then the route's.
std::vector<PrvokTabulky> prvky_tabulky(const obluk_plan_zoznam& z, const Udaje& u) {
    if (pocet_krivok(z) > 1) {
        // A road of several curves: the route's lines, the curves in their own table.
        std::vector<PrvokTabulky> prvky = {{"Pocet kriviek", std::to_string(pocet_krivok(z)), ""},
                                           {"Dlzka trasy", hodnota(z.dlzka_trasy, 3, " m"), ""},
                                           {"Stanicenie (krok)", hodnota(z.krok, 3, " m"), ""}};
        if (z.stanicenie_a != 0)
            prvky.push_back({"Stanicenie bodu A", hodnota(z.stanicenie_a, 3, " m"), ""});
        prvky.push_back({"Pocet bodov", std::to_string(u.vytycovanych), ""});
        prvky.push_back({"Prevod gon/rad", z.presne ? "presne 200/pi" : "63.662 (predvolene)", ""});
        prvky.push_back({"Krivky", "v zozname kriviek", ""});
        return prvky;
    }
    const obluk_krivka k = krivka_tabulky(z);
    std::vector<PrvokTabulky> prvky = {
        {"Smer obluka",
         k.Q > 0   ? "vpravo"
         : k.Q < 0 ? "vlavo"
                   : "-",
         ""},
        {"Polomer r", hodnota(k.r, 3, " m"), ""},
        {"Uhol alfa", hodnota(k.alfa, 4, " gon"), ""},
    };
    if (k.prechodnice) {
        auto dvojica = [&](const char* meno, double a, double b, int desatinne, const char* j) {
            prvky.push_back({meno, hodnota(a, desatinne, ""), hodnota(b, desatinne, j)});
        };
        dvojica("Prechodnice L1, L2", k.L1, k.L2, 3, " m");
        dvojica("Parametre A1, A2", k.A1, k.A2, 3, " m");
        dvojica("Dotycnice T1, T2", k.T1, k.T2, 3, " m");
        dvojica("Odsuny dR1, dR2", k.dR1, k.dR2, 3, " m");
        dvojica("Stredy Xs1, Xs2", k.Xs1, k.Xs2, 3, " m");
        dvojica("Uhly fi1, fi2", k.fi1, k.fi2, 4, " gon");
        prvky.push_back({"Uhol obluka", hodnota(k.uhol_oblka, 4, " gon"), ""});
        prvky.push_back({"Dlzka obluka", hodnota(k.dlzka_oblka, 3, " m"), ""});
        const obluk_plan_krivka& c = krivka(z, 0);
        prvky.push_back({"Dlzka " + meno(c.nazov_zaciatku, sizeof c.nazov_zaciatku) + "-" +
                             meno(c.nazov_konca, sizeof c.nazov_konca),
                         hodnota(k.dlzka, 3, " m"), ""});
    } else {
        prvky.push_back({"Dotycnica t", hodnota(k.T1, 3, " m"), ""});
        prvky.push_back({"Dlzka obluka", hodnota(k.dlzka_oblka, 3, " m"), ""});
    }
    prvky.push_back({"Dlzka trasy", hodnota(z.dlzka_trasy, 3, " m"), ""});
    prvky.push_back({"Stanicenie (krok)", hodnota(z.krok, 3, " m"), ""});
    if (z.stanicenie_a != 0)
        prvky.push_back({"Stanicenie bodu A", hodnota(z.stanicenie_a, 3, " m"), ""});
    prvky.push_back({"Pocet bodov", std::to_string(u.vytycovanych), ""});
    prvky.push_back({"Prevod gon/rad", z.presne ? "presne 200/pi" : "63.662 (zvyklostne)", ""});
    return prvky;
}

// The main points' table: a row for each main point, then each curve's VB and S.
// At most this many lines of the main points' table on a sheet of the plan (a bare arc's, and
// four more with the room a curve with transitions keeps): more (a road of many curves) go on
// to the table of points, which lists every main point, and the table's last line says so.
constexpr size_t kNajviacHlavnychNaListe = 7;

size_t vsetkych_hlavnych(const obluk_plan_zoznam& z) {
    return pocet_hlavnych(z) + 2 * pocet_krivok(z);
}

size_t najviac_hlavnych(const obluk_plan_zoznam& z) {
    return kNajviacHlavnychNaListe + (pod_ramom(z) > kPodRamom ? 4 : 0);
}

size_t riadkov_hlavnych(const obluk_plan_zoznam& z) {
    return std::min(vsetkych_hlavnych(z), najviac_hlavnych(z));
}

// The curve's elements and the main points' coordinates, below the frame.
// The legend's lines (polozky_legendy()).
size_t poloziek_legendy(const obluk_plan_zoznam& z, const Udaje& u);

// The band of the tables at a frame's side (List::vedla), one block under another: the
// baselines of the curve's elements', the main points' and the legend's titles, and where the
// band ends below the scale bar and the north arrow beside it (pt). Each block is its title,
// its lines kRiadokPodRamom apart and a line's gap.
struct Pas {
    double prvky, hlavne, legenda, koniec;
};
constexpr double kNadpisPasu = 10;    // the first title's baseline below the frame's top
constexpr double kPodPolozkami = 54;  // the scale, its bar and the north arrow or the axes
Pas pas(const obluk_plan_zoznam& z, const Udaje& u, double hore) {
    const double r = kRiadokPodRamom;
    Pas p;
    p.prvky = hore + kNadpisPasu;
    p.hlavne = p.prvky + r + 2 + r * static_cast<double>(prvky_tabulky(z, u).size()) + r;
    p.legenda = p.hlavne + r + 2 + r * static_cast<double>(riadkov_hlavnych(z) + 1) + r;
    p.koniec = p.legenda + r + 2 + r * static_cast<double>(poloziek_legendy(z, u)) + kPodPolozkami;
    return p;
}

double vyska_pasu(const obluk_plan_zoznam& z, const Udaje& u) {
    return pas(z, u, 0).koniec;
}

void tabulky(cairo_t* cr, const obluk_plan_zoznam& z, const Udaje& u, const Zobrazenie& v) {
    const double pod = v.list.ram_y + v.list.ram_vyska + kNadpisPodRamom;
    const Pas p = pas(z, u, v.list.ram_y);
    const double x1 = v.list.tabulky_x(), hore = v.list.vedla ? p.prvky : pod;
    const double riadok = kRiadokPodRamom;
    farba(cr, kCierna);

    pismo(cr, kPismoNazov, true);
    text(cr, x1, hore, "Prvky obluka");
    pismo(cr, kPismoTabulka);
    double y = hore + riadok + 2;
    for (const PrvokTabulky& e : prvky_tabulky(z, u)) {
        text(cr, x1, y, e.meno);
        if (e.druha.empty()) {
            text_vpravo(cr, x1 + 190, y, e.hodnota);
        } else {
            text_vpravo(cr, x1 + 128, y, e.hodnota);
            text_vpravo(cr, x1 + 190, y, e.druha);
        }
        y += riadok;
    }

    const double x0 = v.list.vedla ? x1 : x1 + 212, hore2 = v.list.vedla ? p.hlavne : pod;
    const double xS = x0 + 70, xY = x0 + 141, xX = x0 + 206;
    pismo(cr, kPismoNazov, true);
    text(cr, x0, hore2, "Hlavne body");
    pismo(cr, kPismoTabulka, true);
    y = hore2 + riadok + 2;
    text(cr, x0, y, "Bod");
    text_vpravo(cr, xS, y, "Stanicenie");
    text_vpravo(cr, xY, y, "Y [m]");
    text_vpravo(cr, xX, y, "X [m]");
    pismo(cr, kPismoTabulka);
    struct Riadok {
        std::string meno;
        obluk_plan_yx p;
        double stanicenie;  // NaN for a point off the route
    };
    std::vector<Riadok> riadky;
    const bool vsetky = vsetkych_hlavnych(z) <= najviac_hlavnych(z);
    const size_t najviac = vsetky ? vsetkych_hlavnych(z) : najviac_hlavnych(z) - 1;
    for (size_t i = 0; i < pocet_hlavnych(z) && riadky.size() < najviac; ++i) {
        riadky.push_back({meno(hlavny(z, i).nazov, sizeof hlavny(z, i).nazov), hlavny(z, i).bod,
                          u.stanicenie_hlavnych[i]});
    }
    for (size_t i = 0; i < pocet_krivok(z) && riadky.size() < najviac; ++i) {
        riadky.push_back({"VB", krivka(z, i).k.vrchol, NAN});
        riadky.push_back({"S", krivka(z, i).k.stred, NAN});
    }
    for (const Riadok& r : riadky) {
        y += riadok;
        text(cr, x0, y, r.meno);
        char b[40];
        text_vpravo(cr, xS, y,
                    zapis_stanicenie(b, sizeof b, r.stanicenie, 2) < 0 ? "-" : std::string(b));
        text_vpravo(cr, xY, y, hodnota(r.p.y, 3, ""));
        text_vpravo(cr, xX, y, hodnota(r.p.x, 3, ""));
    }
    if (!vsetky) {
        y += riadok;
        text(cr, x0, y, "... dalsie v zozname bodov a kriviek");
    }
}

// A table sheet's heading: its title with the listing's and the sheet's numbers, the line under
// it, and the station's. The station's coordinates take a line of their own under the
// columns': on one line S-JTSK's long coordinates ran off the sheet.
void hlavicka_tabulky(cairo_t* cr, const obluk_plan_zoznam& z, const List& l, const char* nadpis,
                      const std::string& pod, int list, int listov) {
    const double y0 = z.ma_stanovisko ? kHlavickaSoStanoviskom : kHlavicka;
    farba(cr, kCierna);
    pismo(cr, 13, true);
    text_do_sirky(cr, l.ram_x, y0,
                  std::string(nadpis) + " - zoznam c. " + std::to_string(z.zoznam) + ", " +
                      cislo_listu(list, listov),
                  l.ram_sirka);
    pismo(cr, kPismoTabulka);
    text_do_sirky(cr, l.ram_x, y0 + kRiadokHlavicky, pod, l.ram_sirka);
    if (z.ma_stanovisko) riadok_stanoviska(cr, z, l, y0 + 2 * kRiadokHlavicky);
    farba(cr, kCierna);
}

// A sheet of the table of points: rows od, od + 1, ... (n of them), with the polar elements'
// columns when the listing's rows carry them.
void tabulka_bodov(cairo_t* cr, const obluk_plan_zoznam& z, const Udaje& u, const List& l,
                   size_t od, size_t n, int list, int listov) {
    const bool polarne = u.polarne;
    const bool zo_stanoviska = polarne && z.ma_stanovisko;
    std::string pod = "Body v poradi stanicenia: cislo (id), stanicenie, suradnice Y, X, kod";
    if (zo_stanoviska) pod += "; smer od orientacie a dlzka v terene zo stanoviska";
    hlavicka_tabulky(cr, z, l, "Zoznam bodov", pod, list, listov);
    // The right edges of the columns after the id (pt from the frame's left side).
    const double x0 = l.ram_x;
    const double xS = x0 + 150, xY = x0 + 235, xX = x0 + 320, xK = x0 + 330;
    // the distance's heading is the widest: its column ends at the frame's right side
    const double xSmer = x0 + 440, xD = x0 + l.ram_sirka;
    pismo(cr, kPismoTabulka, true);
    double y = kPrvyRiadok - kRiadokTabulky - 3;
    text(cr, x0, y, "Id");
    text_vpravo(cr, xS, y, "Stanicenie");
    text_vpravo(cr, xY, y, "Y [m]");
    text_vpravo(cr, xX, y, "X [m]");
    text(cr, xK, y, "Kod");
    if (polarne) {
        text_vpravo(cr, xSmer, y, "Smer [gon]");
        text_vpravo(cr, xD, y, "Dlzka v terene [m]");
    }
    cairo_set_line_width(cr, 0.5);
    ciara(cr, {x0, y + 4}, {x0 + l.ram_sirka, y + 4});
    pismo(cr, kPismoTabulka);
    y = kPrvyRiadok;
    for (size_t i = od; i < od + n && i < pocet_riadkov(z); ++i, y += kRiadokTabulky) {
        const obluk_riadok& r = z.riadky[i];
        char b[40];
        text(cr, x0, y, std::string(r.id, strnlen(r.id, sizeof r.id)));
        text_vpravo(cr, xS, y,
                    zapis_stanicenie(b, sizeof b, r.stanicenie, 2) < 0 ? "-" : std::string(b));
        text_vpravo(cr, xY, y, hodnota(r.y, 3, ""));
        text_vpravo(cr, xX, y, hodnota(r.x, 3, ""));
        text(cr, xK, y, std::string(r.kod, strnlen(r.kod, sizeof r.kod)));
        if (r.ma_polarne) {
            text_vpravo(cr, xSmer, y, r.polarne_chyba ? "-" : hodnota(r.smer, 4, ""));
            text_vpravo(cr, xD, y, hodnota(r.dlzka, 3, ""));
        }
    }
}

// A sheet of the table of curves of a road of several: curves od, od + 1, ... (n of them), a
// line each: its number, its ends' names, the chainage of its start, its sense, radius and
// deflection, its transitions' lengths, its length from end to end and its vertex VB.
void tabulka_kriviek(cairo_t* cr, const obluk_plan_zoznam& z, const List& l, size_t od, size_t n,
                     int list, int listov) {
    hlavicka_tabulky(cr, z, l, "Zoznam kriviek",
                     "Krivky v poradi stanicenia: usek, stanicenie zaciatku, smer, polomer, uhol, "
                     "prechodnice L1, L2, dlzka, vrchol VB",
                     list, listov);
    // The right edges of the columns (pt from the frame's left side), the ends' names and the
    // sense from the left.
    const double x0 = l.ram_x;
    const double xC = x0 + 16, xU = x0 + 22, xS = x0 + 144, xSmer = x0 + 150, xR = x0 + 224;
    const double xA = x0 + 274, xL1 = x0 + 312, xL2 = x0 + 350, xD = x0 + 398;
    const double xY = x0 + 464, xX = x0 + l.ram_sirka;
    pismo(cr, kPismoTabulka, true);
    double y = kPrvyRiadok - kRiadokTabulky - 3;
    text_vpravo(cr, xC, y, "c.");
    text(cr, xU, y, "Usek");
    text_vpravo(cr, xS, y, "Stanicenie");
    text(cr, xSmer, y, "Smer");
    text_vpravo(cr, xR, y, "r [m]");
    text_vpravo(cr, xA, y, "alfa [g]");
    text_vpravo(cr, xL1, y, "L1 [m]");
    text_vpravo(cr, xL2, y, "L2 [m]");
    text_vpravo(cr, xD, y, "Dlzka [m]");
    text_vpravo(cr, xY, y, "VB Y [m]");
    text_vpravo(cr, xX, y, "VB X [m]");
    cairo_set_line_width(cr, 0.5);
    ciara(cr, {x0, y + 4}, {x0 + l.ram_sirka, y + 4});
    pismo(cr, kPismoTabulka);
    y = kPrvyRiadok;
    for (size_t i = od; i < od + n && i < pocet_krivok(z); ++i, y += kRiadokTabulky) {
        const obluk_plan_krivka& c = krivka(z, i);
        char b[40];
        text_vpravo(cr, xC, y, std::to_string(i + 1));
        text_do_sirky(cr, xU, y,
                      meno(c.nazov_zaciatku, sizeof c.nazov_zaciatku) + "-" +
                          meno(c.nazov_konca, sizeof c.nazov_konca),
                      xS - 56 - xU);
        text_vpravo(cr, xS, y, zapis_stanicenie(b, sizeof b, c.od, 2) < 0 ? "-" : std::string(b));
        text(cr, xSmer, y, c.k.Q > 0 ? "vpravo" : c.k.Q < 0 ? "vlavo" : "-");
        text_vpravo(cr, xR, y, hodnota(c.k.r, 3, ""));
        text_vpravo(cr, xA, y, hodnota(c.k.alfa, 4, ""));
        text_vpravo(cr, xL1, y, c.k.prechodnice ? hodnota(c.k.L1, 3, "") : "-");
        text_vpravo(cr, xL2, y, c.k.prechodnice ? hodnota(c.k.L2, 3, "") : "-");
        text_vpravo(cr, xD, y, hodnota(c.po - c.od, 3, ""));
        text_vpravo(cr, xY, y, hodnota(c.k.vrchol.y, 3, ""));
        text_vpravo(cr, xX, y, hodnota(c.k.vrchol.x, 3, ""));
    }
}

// What a line of the legend shows before its text: the way the frame draws that thing, or
// nothing for a note.
enum class Znak {
    Trasa,
    Dotycnica,
    Polomer,
    HlavnyBod,
    PodrobnyBod,
    OdsadenyBod,
    Stanovisko,
    Orientacia,
    Zamerany,
    MimoTolerancie,
    Ziadny
};

struct PolozkaLegendy {
    std::string text;
    Znak znak;
};

// The legend's lines: what the listing's sheet can show, how its points are numbered and the
// gon-radian factor they were computed with.
std::vector<PolozkaLegendy> polozky_legendy(const obluk_plan_zoznam& z, const Udaje& u) {
    std::vector<PolozkaLegendy> polozky = {{"trasa", Znak::Trasa},
                                           {"dotycnica k VB", Znak::Dotycnica},
                                           {"polomer S - K", Znak::Polomer},
                                           {"hlavny bod", Znak::HlavnyBod},
                                           {"podrobny bod", Znak::PodrobnyBod}};
    if (u.odsadene) polozky.push_back({"odsadeny bod", Znak::OdsadenyBod});
    // The station and its backsight each on a line of its own: together they ran past the
    // sheet's edge.
    if (z.ma_stanovisko) {
        polozky.push_back({"stanovisko ST", Znak::Stanovisko});
        polozky.push_back({"orientacia OR", Znak::Orientacia});
    }
    if (pocet_meranych(z) > 0) polozky.push_back({"zamerany bod", Znak::Zamerany});
    if (u.mimo) polozky.push_back({"mimo tolerancie", Znak::MimoTolerancie});
    // a whole road's ids carry no listing's number: its numbers are its ids
    const std::string predpona = std::to_string(z.zoznam) + "-";
    const bool s_predponou = z.pocet_riadkov == 0 || z.riadky == nullptr ||
                             std::string(z.riadky[0].id).compare(0, predpona.size(), predpona) == 0;
    polozky.push_back(
        {s_predponou ? "cislo bodu = id bez " + predpona : "cislo bodu = id", Znak::Ziadny});
    // the customary factor puts the points millimetres off the exact geometry: the sheet says
    // which one the crew stakes out
    polozky.push_back({z.presne ? "uhly 200/pi gon/rad" : "uhly 63.662 gon/rad", Znak::Ziadny});
    return polozky;
}

size_t poloziek_legendy(const obluk_plan_zoznam& z, const Udaje& u) {
    return polozky_legendy(z, u).size();
}

// A line's sign, 22 pt wide from x0, its middle at the height ys.
void znak_legendy(cairo_t* cr, Znak znak, double x0, double ys) {
    const Bod stred{x0 + 11, ys};
    switch (znak) {
        case Znak::Trasa:
        case Znak::Dotycnica:
        case Znak::Polomer:
            if (znak == Znak::Trasa) pero_trasy(cr);
            if (znak == Znak::Dotycnica) pero_dotycnice(cr);
            if (znak == Znak::Polomer) pero_polomeru(cr);
            ciara(cr, {x0, ys}, {x0 + 22, ys});
            plne(cr);
            break;
        case Znak::HlavnyBod:
            farba(cr, kCervena);
            plny_kruh(cr, stred, kZnackaHlavna);
            break;
        case Znak::PodrobnyBod:
            farba(cr, kModra);
            plny_kruh(cr, stred, kZnackaPodrobna);
            break;
        case Znak::OdsadenyBod:
            farba(cr, kModra);
            znacka_odsadeneho(cr, stred);
            break;
        case Znak::Stanovisko:
            farba(cr, kZelena);
            cairo_move_to(cr, x0 + 11, ys - 4);
            cairo_line_to(cr, x0 + 14.5, ys + 2.2);
            cairo_line_to(cr, x0 + 7.5, ys + 2.2);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Znak::Orientacia:
            farba(cr, kZelena);
            znacka_orientacie(cr, stred);
            break;
        case Znak::Zamerany:
            farba(cr, kFialova);
            znacka_meraneho(cr, stred);
            break;
        case Znak::MimoTolerancie:
            // the mark with the start of its label
            farba(cr, kFialova);
            znacka_meraneho(cr, {x0 + kZnackaMeraneho, ys});
            pismo(cr, kPismoCislo);
            text(cr, x0 + 2 * kZnackaMeraneho + kMedzera, ys + 2.5, "d=");
            pismo(cr, kPismoTabulka);
            break;
        case Znak::Ziadny:
            break;
    }
}

// Below the legend's last line: the scale as a number and its bar, down to the descent of the
// bar's lengths; above the footer's baseline: its ascent (pt).
constexpr double kPodLegendou = 36;
constexpr double kNadPatou = 25;

// The legend's title and its lines from x0, the title's baseline at `hore`; the baseline of
// the line after the last. The lines stand kRiadokPodRamom apart, closer only where so many
// (every kind of point, and measured ones) would push the scale into the footer.
double polozky(const Kresba& k, double x0, double hore) {
    farba(k.cr, kCierna);
    pismo(k.cr, kPismoNazov, true);
    text(k.cr, x0, hore, "Legenda");
    pismo(k.cr, kPismoTabulka);
    double y = hore + kRiadokPodRamom + 2;
    const std::vector<PolozkaLegendy> v = polozky_legendy(k.z, k.u);
    const double miesto = k.v.list.vyska - kNadPatou - kPodLegendou - y;
    const double riadok = std::min(kRiadokPodRamom, miesto / static_cast<double>(v.size()));
    for (const PolozkaLegendy& p : v) {
        znak_legendy(k.cr, p.znak, x0, y - 3);
        farba(k.cr, kCierna);
        if (p.znak == Znak::MimoTolerancie) {
            // in the label's own style
            farba(k.cr, kFialova);
            pismo(k.cr, kPismoCislo);
            text(k.cr, x0 + 28, y, p.text);
            pismo(k.cr, kPismoTabulka);
        } else {
            // a note, with no sign, from the legend's left edge
            text(k.cr, p.znak == Znak::Ziadny ? x0 : x0 + 28, y, p.text);
        }
        y += riadok;
    }
    return y;
}

// The scale as a number, as a title block gives it, on the line at y.
void mierka_cislom(const Kresba& k, double x0, double y) {
    pismo(k.cr, kPismoTabulka, true);
    text(k.cr, x0, y + 4, "Mierka 1:" + cislo_mierky(k.v.N));
}

// The scale bar's length (m): a round one, 1, 2 or 5 times a power of 10 m, at most
// kNajdlhsiaMierka long at s pt per metre; 0 when none is.
double dlzka_mierky(double s) {
    for (int e = static_cast<int>(std::floor(std::log10(kNajdlhsiaMierka / s))) + 1; e >= -12;
         --e) {
        for (double m : {5.0, 2.0, 1.0}) {
            const double l = m * std::pow(10.0, e);
            if (l * s <= kNajdlhsiaMierka) return l;
        }
    }
    return 0;
}

// The scale bar from x0 below the line at y: four fields, black and white, with its ends'
// lengths.
void graficka_mierka(const Kresba& k, double x0, double y) {
    const double dlzka = dlzka_mierky(k.v.s);
    if (dlzka <= 0) return;
    const double w = dlzka * k.v.s;
    const double ym = y + 8;
    cairo_set_line_width(k.cr, 0.6);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(k.cr, x0 + i * w / 4, ym, w / 4, 4);
        farba(k.cr, i % 2 == 0 ? kCierna : Farba{1, 1, 1});
        cairo_fill_preserve(k.cr);
        farba(k.cr, kCierna);
        cairo_stroke(k.cr);
    }
    char b[48];
    const bool km = dlzka >= 1000;
    std::snprintf(b, sizeof b, "%g %s", km ? dlzka / 1000 : dlzka, km ? "km" : "m");
    pismo(k.cr, kPismoCislo + 0.5);
    text_na_stred(k.cr, x0, ym + 13, "0");
    text_na_stred(k.cr, x0 + w, ym + 13, b);
}

// The north arrow, on the line at xs below y: a half-filled arrowhead on a shaft.
void sipka_severu(const Kresba& k, double xs, double y) {
    cairo_t* cr = k.cr;
    const double yv = y + 8, yd = y + 46;
    farba(cr, kCierna);
    cairo_set_line_width(cr, 0.8);
    ciara(cr, {xs, yv + 8}, {xs, yd});
    cairo_move_to(cr, xs, yv);
    cairo_line_to(cr, xs + 5, yv + 14);
    cairo_line_to(cr, xs, yv + 11);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, xs, yv);
    cairo_line_to(cr, xs - 5, yv + 14);
    cairo_line_to(cr, xs, yv + 11);
    cairo_close_path(cr);
    cairo_stroke(cr);
    pismo(cr, kPismoTabulka, true);
    text_na_stred(cr, xs, yv - 3, "Sever");
}

// The axes of a local system, as S-JTSK's lie on the sheet: +X down, +Y to the left, from
// (xs, y + 4).
void osi_sustavy(const Kresba& k, double xs, double y) {
    cairo_t* cr = k.cr;
    const double ys = y + 4, l = 38;
    farba(cr, kCierna);
    cairo_set_line_width(cr, 0.8);
    ciara(cr, {xs, ys}, {xs, ys + l});
    ciara(cr, {xs, ys}, {xs - l, ys});
    for (const auto& [hrot, u] :
         {std::pair{Bod{xs, ys + l}, Bod{0, 1}}, std::pair{Bod{xs - l, ys}, Bod{-1, 0}}}) {
        cairo_move_to(cr, hrot.x + 4 * u.x, hrot.y + 4 * u.y);
        cairo_line_to(cr, hrot.x - 3 * u.y, hrot.y - 3 * u.x);
        cairo_line_to(cr, hrot.x + 3 * u.y, hrot.y + 3 * u.x);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    pismo(cr, kPismoTabulka, true);
    text_na_stred(cr, xs, ys + l + 13, "+X");
    text_vpravo(cr, xs - l - 6, ys + 3, "+Y");
}

// The legend, the scale and the scale bar at the right below the frame; the north arrow or the
// local axes under the main points' table, at its right, a line below its last row: below the
// legend they ran into the footer and the scale bar.
void legenda(const Kresba& k) {
    const List& l = k.v.list;
    if (l.vedla) {
        // In the band: the north arrow or the axes beside the scale bar, clear of its lengths.
        const double x0 = l.tabulky_x();
        const double y = polozky(k, x0, pas(k.z, k.u, l.ram_y).legenda);
        mierka_cislom(k, x0, y);
        graficka_mierka(k, x0, y + kRiadokPodRamom);
        if (k.sjtsk) {
            sipka_severu(k, x0 + 150, y - 4);
        } else {
            osi_sustavy(k, x0 + 190, y - 4);
        }
        return;
    }
    const double x0 = l.ram_x + 422;
    const double hore = l.ram_y + l.ram_vyska + kNadpisPodRamom;
    const double y = polozky(k, x0, hore);
    mierka_cislom(k, x0, y);
    graficka_mierka(k, x0, y + kRiadokPodRamom);
    const double pod_tabulkou =
        std::max(110.0, kRiadokPodRamom + 2 +
                            kRiadokPodRamom * static_cast<double>(riadkov_hlavnych(k.z) + 1));
    if (k.sjtsk) {
        sipka_severu(k, l.ram_x + 400, hore + pod_tabulkou);
    } else {
        osi_sustavy(k, l.ram_x + 400, hore + pod_tabulkou);
    }
}

void pata(cairo_t* cr, const Zobrazenie& v, bool sjtsk) {
    farba(cr, kSeda);
    pismo(cr, kPismoCislo);
    text(cr, v.list.ram_x, v.list.vyska - 18,
         std::string(sjtsk ? "Suradnice S-JTSK" : "Suradnice miestnej sustavy") +
             " (Y, X) v metroch, uhly v gonoch. Tlacit v skutocnej velkosti (100 %), bez "
             "prisposobenia strane; mierku overte grafickou mierkou.");
}

}  // namespace

std::string over(const obluk_plan_zoznam& z) {
    Zobrazenie v;
    return zobrazenie(z, &v);
}

struct Rozlozenie::Stav {
    Rozvrh r;
};

Rozlozenie::Rozlozenie(const obluk_plan_zoznam& z) : z_(z), stav_(new Stav{rozvrh(z)}) {}

Rozlozenie::~Rozlozenie() = default;

std::vector<List> listy(const Rozlozenie& rozlozenie) {
    const obluk_plan_zoznam& z = rozlozenie.zoznam();
    const Rozvrh& r = rozlozenie.stav().r;
    if (r.v.N == 0) return {};
    std::vector<List> l = {r.v.list};
    for (const Detail& d : r.detaily) l.push_back(d.v.list);
    l.insert(l.end(), r.krivky.size() + r.tabulka.size(), list(z.papier, false));
    return l;
}

std::vector<List> listy(const obluk_plan_zoznam& z) {
    return listy(Rozlozenie(z));
}

void nakresli(cairo_t* cr, const obluk_plan_zoznam& z, size_t list) {
    nakresli(cr, Rozlozenie(z), list);
}

void nakresli(cairo_t* cr, const Rozlozenie& rozlozenie, size_t list) {
    const obluk_plan_zoznam& z = rozlozenie.zoznam();
    const Rozvrh& r = rozlozenie.stav().r;
    if (r.v.N == 0) return;
    const size_t detailov = r.detaily.size();
    if (list > detailov + r.krivky.size() + r.tabulka.size()) return;
    const int listov = static_cast<int>(1 + detailov + r.krivky.size() + r.tabulka.size());
    cairo_save(cr);
    bez_hintovania(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const bool sjtsk = r.u.sjtsk;
    if (list <= detailov) {
        const Detail* d = list == 0 ? nullptr : &r.detaily[list - 1];
        const Zobrazenie& v = d == nullptr ? r.v : d->v;
        Kresba k(cr, z, r.u, v, d, r.odkazy);
        hlavicka(cr, z, v, sjtsk, static_cast<int>(list) + 1, listov, d != nullptr);
        vykres(k);
        tabulky(cr, z, r.u, v);
        legenda(k);
        pata(cr, v, k.sjtsk);
    } else if (list <= detailov + r.krivky.size()) {
        const size_t t = list - detailov - 1;
        // every sheet but the last is full
        const size_t od = t * r.krivky[0];
        const List l = obluk::plan::list(z.papier, false);
        tabulka_kriviek(cr, z, l, od, r.krivky[t], static_cast<int>(list) + 1, listov);
        Zobrazenie p = r.v;
        p.list = l;
        pata(cr, p, sjtsk);
    } else {
        const size_t t = list - detailov - r.krivky.size() - 1;
        // every sheet but the last is full
        const size_t od = t * r.tabulka[0];
        const List l = obluk::plan::list(z.papier, false);
        tabulka_bodov(cr, z, r.u, l, od, r.tabulka[t], static_cast<int>(list) + 1, listov);
        Zobrazenie p = r.v;
        p.list = l;
        pata(cr, p, sjtsk);
    }
    cairo_restore(cr);
}

}  // namespace obluk::plan
