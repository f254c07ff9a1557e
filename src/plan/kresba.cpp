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
#include <string>
#include <vector>

#include "geometry/stanicenie.h"

namespace obluk::plan {

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr const char* kPismo = "DejaVu Sans";

// Marks of the points (radius, pt).
constexpr double kZnackaHlavna = 3.2;
constexpr double kZnackaPodrobna = 1.8;

// Font sizes (pt).
constexpr double kPismoNazov = 9.5;
constexpr double kPismoCislo = 7;
constexpr double kPismoTabulka = 8.5;

// The most stake-out points that get numbers: the placement compares every label with every
// mark, and a page could not show more anyway.
constexpr size_t kNajviacCisel = 1000;

// Details: where the points' median spacing to their nearest neighbour is below kTesne (pt, a
// number's height with its gap) on the plan, sheets at the smallest larger scale at which it
// is at least kRozostupPopisov (pt: room for a number on either side), at most this many
// sheets, at most this many times the plan's scale.
constexpr double kTesne = 10;
constexpr double kRozostupPopisov = 20;
constexpr size_t kNajviacDetailov = 20;
constexpr double kNajviacKratDetail = 10;
// Details of the points whose numbers find no room on the plan: at most this many times its
// scale (with leader lines, a closer cluster still gets its numbers at the largest).
constexpr double kNajviacKratDetailuBodov = 100;
// Half a match line across the route (pt).
constexpr double kPolDeliacej = 20;

// The least distance between the centres of two marks (pt) at which a number standing away
// with a leader line still shows which of them it names: twice a main point's mark.
constexpr double kOddeleneZnacky = 2 * kZnackaHlavna;
// Points nearer than this on the ground (m) are staked as one.
constexpr double kTenIstyBod = 0.001;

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

// The arc from TK to KT round S in the sense Q, as a polyline computed on the ground: its
// angle from the points themselves, the radius going over from |S TK| to |S KT|, so that it
// meets both ends whatever r says. Steps keep the chord within 0.05 pt of the arc.
void obluk(cairo_t* cr, const obluk_plan_zoznam& z, const Zobrazenie& v) {
    const double dy1 = z.TK.y - z.S.y, dx1 = z.TK.x - z.S.x;
    const double dy2 = z.KT.y - z.S.y, dx2 = z.KT.x - z.S.x;
    const double r1 = std::hypot(dy1, dx1), r2 = std::hypot(dy2, dx2);
    if (!std::isfinite(r1) || !std::isfinite(r2) || r1 == 0 || r2 == 0) return;
    // Bearings, from +X towards +Y: they grow clockwise on the map.
    const double s1 = std::atan2(dy1, dx1), s2 = std::atan2(dy2, dx2);
    // The angle from bearing a to b turning in the sense q, [0, 2 pi).
    auto od = [](double a, double b, double q) {
        const double u = std::fmod(q * (b - a), 2 * kPi);
        return u < 0 ? u + 2 * kPi : u;
    };
    double q = z.Q < 0 ? -1 : 1;
    if (z.Q == 0 && konecny(z.K)) {
        // No sense given: the one whose arc passes K.
        const double sK = std::atan2(z.K.y - z.S.y, z.K.x - z.S.x);
        if (od(s1, sK, 1) > od(s1, s2, 1)) q = -1;
    }
    const double uhol = od(s1, s2, q);
    const double R = std::max(r1, r2) * v.s;
    const double krok = std::sqrt(0.4 / std::max(R, 1e-9));
    const int n = static_cast<int>(std::clamp(std::ceil(uhol / krok), 1.0, 4096.0));
    for (int i = 0; i <= n; ++i) {
        const double f = static_cast<double>(i) / n;
        const double s = s1 + q * uhol * f;
        const double r = r1 + (r2 - r1) * f;
        const Bod p = v.na_strane(z.S.y + r * std::sin(s), z.S.x + r * std::cos(s));
        if (i == 0) {
            cairo_move_to(cr, p.x, p.y);
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
    }
    cairo_stroke(cr);
}

// "list 2 z 3": the sheet's number among the listing's sheets.
std::string cislo_listu(int list, int listov) {
    return "list " + std::to_string(list) + " z " + std::to_string(listov);
}

void hlavicka(cairo_t* cr, const obluk_plan_zoznam& z, const Zobrazenie& v, int list, int listov,
              bool detail) {
    farba(cr, kCierna);
    pismo(cr, 13, true);
    text(cr, v.list.ram_x, 42,
         std::string(detail ? "Detail planu" : "Plan podrobnych bodov") + " - zoznam c. " +
             std::to_string(z.zoznam) + ", " + cislo_listu(list, listov));
    text_vpravo(cr, v.list.ram_x + v.list.ram_sirka, 42, "Mierka 1:" + cislo_mierky(v.N));
    pismo(cr, kPismoTabulka);
    text(cr, v.list.ram_x, 56,
         "Jednoduchy kruznicovy obluk, trasa A - TK - obluk - KT - B, body po " +
             hodnota(z.krok, 3, " m"));
    // Only S-JTSK tells where north is; a local system's sheet says what its axes are.
    text_vpravo(
        cr, v.list.ram_x + v.list.ram_sirka, 56,
        je_sjtsk(z) ? "S-JTSK: sever hore, vychod vpravo" : "miestna sustava: +X dole, +Y vlavo");
}

// The listing's rows, 0 when it has none.
size_t pocet_riadkov(const obluk_plan_zoznam& z) {
    return z.riadky != nullptr ? z.pocet_riadkov : 0;
}

// A detail sheet: the piece of the route from `od` to `po` m from A at a larger scale, and the
// sheets before and after it (0 none).
struct Detail {
    Zobrazenie v;
    double od = 0, po = 0;
    int predchodca = 0, nasledovnik = 0;
    int listov = 0;  // the listing's sheets
    // The rows whose numbers the plan could not place: numbered first here, with a leader line
    // where space is short (empty for a detail of a crowded run, which numbers as the plan).
    std::vector<bool> odkaz;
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

// The coordinate grid (rozlozenie.h): a cross at every crossing of its lines, ticks at the
// frame, the Y of each line along the frame's top and the X along its left side, their boxes
// kept from the points' labels.
void siet(cairo_t* cr, const Zobrazenie& v, Popisy* popisy) {
    const Mriezka m = mriezka(v);
    const List& l = v.list;
    const double vlavo = l.ram_x, hore = l.ram_y;
    const double vpravo = l.ram_x + l.ram_sirka, dole = l.ram_y + l.ram_vyska;
    farba(cr, kSeda);
    cairo_set_line_width(cr, 0.4);
    for (const Mriezka::Ciara& y : m.y) {
        for (const Mriezka::Ciara& x : m.x) {
            ciara(cr, {y.poloha - kRamenoKriza, x.poloha}, {y.poloha + kRamenoKriza, x.poloha});
            ciara(cr, {y.poloha, x.poloha - kRamenoKriza}, {y.poloha, x.poloha + kRamenoKriza});
        }
        ciara(cr, {y.poloha, hore}, {y.poloha, hore + kZnacka});
        ciara(cr, {y.poloha, dole - kZnacka}, {y.poloha, dole});
    }
    for (const Mriezka::Ciara& x : m.x) {
        ciara(cr, {vlavo, x.poloha}, {vlavo + kZnacka, x.poloha});
        ciara(cr, {vpravo - kZnacka, x.poloha}, {vpravo, x.poloha});
    }
    double nad = 0, pod = 0;
    meradlo_vyska(cr, kPismoSiet, &nad, &pod);
    pismo(cr, kPismoSiet);
    for (const Mriezka::Ciara& y : m.y) {
        const std::string s = "Y " + popis_suradnice(y.hodnota, m.krok);
        const double w = sirka_textu(cr, s);
        if (y.poloha + 2 + w > vpravo - 2) continue;
        text(cr, y.poloha + 2, hore + kZnacka + nad, s);
        popisy->obsad({y.poloha + 2, hore + kZnacka, y.poloha + 2 + w, hore + kZnacka + nad + pod});
    }
    for (const Mriezka::Ciara& x : m.x) {
        const std::string s = "X " + popis_suradnice(x.hodnota, m.krok);
        const double w = sirka_textu(cr, s);
        // clear of the band of the Y labels
        if (x.poloha - 2 - nad - pod < hore + kZnacka + nad + pod + kOdstup) continue;
        text(cr, vlavo + kZnacka + 1, x.poloha - 2 - pod, s);
        popisy->obsad(
            {vlavo + kZnacka + 1, x.poloha - 2 - nad - pod, vlavo + kZnacka + 1 + w, x.poloha - 2});
    }
}

// The groups of the stake-out points' numbers, in the order they are placed (kresba.h): on a
// detail the points it was made for, then the first and the last point, the multiples of 10,
// the multiples of 5, the others, and the offset points last.
enum class Poradie { ZDetailu, Krajny, Desiaty, Piaty, Ostatny, Odsadeny };

// The route, the tangents to VB, the radius S-K, the marks and the labels, clipped to the
// frame; on a detail, its match lines. A number finding no room by its point stands away with
// a leader line on a detail, and on the plan when `odkazy`. Returns the rows of stake-out
// points whose numbers found no place.
std::vector<size_t> vykres(cairo_t* cr, const obluk_plan_zoznam& z, const Zobrazenie& v,
                           const Detail* detail, bool odkazy) {
    cairo_save(cr);
    cairo_rectangle(cr, v.list.ram_x, v.list.ram_y, v.list.ram_sirka, v.list.ram_vyska);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    const MeradloCairo meradlo(cr);
    Popisy popisy(meradlo, {v.list.ram_x + 2, v.list.ram_y + 2, v.list.ram_x + v.list.ram_sirka - 2,
                            v.list.ram_y + v.list.ram_vyska - 2});
    siet(cr, v, &popisy);

    const bool tk = konecny(z.TK), kt = konecny(z.KT), s = konecny(z.S), vb = konecny(z.VB);
    const Bod pTK = v.na_strane(z.TK), pKT = v.na_strane(z.KT), pK = v.na_strane(z.K);
    const Bod pS = v.na_strane(z.S), pVB = v.na_strane(z.VB);
    // A construction point off the plan: the lines towards it end at the frame, and its name
    // stands where they leave.
    std::vector<std::pair<Bod, Bod>> k_S, k_VB;  // (where, the direction out)

    // The tangents to VB, dashed.
    farba(cr, kSeda);
    cairo_set_line_width(cr, 0.7);
    const double carky[] = {6, 3};
    cairo_set_dash(cr, carky, 2, 0);
    for (const auto& [bod, ma] : {std::pair{&z.TK, tk}, std::pair{&z.KT, kt}}) {
        if (!ma || !vb) continue;
        const Bod p = v.na_strane(*bod);
        if (v.VB) {
            ciara(cr, p, pVB);
        } else {
            const Bod u = smer_na_strane(*bod, z.VB);
            ciara(cr, p, vystup(v, p, u, 0));
            k_VB.push_back({vystup(v, p, u, 12), u});
        }
    }
    // The radius S-K, dash-dotted.
    const double bodky[] = {8, 2, 1.5, 2};
    cairo_set_dash(cr, bodky, 4, 0);
    if (s && konecny(z.K)) {
        if (v.S) {
            ciara(cr, pS, pK);
        } else {
            const Bod u = smer_na_strane(z.K, z.S);
            ciara(cr, pK, vystup(v, pK, u, 0));
            k_S.push_back({vystup(v, pK, u, 12), u});
        }
    }
    cairo_set_dash(cr, nullptr, 0, 0);

    // The route, solid.
    farba(cr, kCierna);
    cairo_set_line_width(cr, 1.4);
    if (konecny(z.A) && tk) ciara(cr, v.na_strane(z.A), pTK);
    if (tk && kt && s) obluk(cr, z, v);
    if (kt && konecny(z.B)) ciara(cr, pKT, v.na_strane(z.B));

    // The offset lines: each offset of the rows, parallel to the straight pieces and concentric
    // to the arc, thin and dashed.
    std::vector<double> odsadenia;
    for (size_t i = 0; z.riadky != nullptr && i < z.pocet_riadkov; ++i) {
        const double o = z.riadky[i].odsadenie;
        if (o != 0 && std::isfinite(o) && odsadenia.size() < kNajviacOdsadeni &&
            std::find(odsadenia.begin(), odsadenia.end(), o) == odsadenia.end()) {
            odsadenia.push_back(o);
        }
    }
    const Os os(z);
    farba(cr, kModra);
    cairo_set_line_width(cr, 0.6);
    const double ciarky[] = {4, 2};
    cairo_set_dash(cr, ciarky, 2, 0);
    for (double o : odsadenia) {
        // arc steps keeping the chord within 0.05 pt of the arc
        const double krok = std::sqrt(0.4 / std::max(z.r * v.s, 1e-9)) * z.r;
        for (const std::vector<obluk_plan_yx>& c : os.odsadena(o, krok)) {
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
    }
    cairo_set_dash(cr, nullptr, 0, 0);

    // The station, and the ray to the backsight (to the frame when the backsight is off it).
    const bool st_ok = z.ma_stanovisko && v.stanovisko && konecny(z.orientacia);
    if (st_ok) {
        const Bod pSt = v.na_strane(z.stanovisko);
        farba(cr, kZelena);
        cairo_set_line_width(cr, 0.7);
        const double luc[] = {2, 2};
        cairo_set_dash(cr, luc, 2, 0);
        ciara(cr, pSt,
              v.orientacia ? v.na_strane(z.orientacia)
                           : vystup(v, pSt, smer_na_strane(z.stanovisko, z.orientacia), 0));
        cairo_set_dash(cr, nullptr, 0, 0);
    }

    // The chainage ticks across the axis; their labels come after the main points' names.
    const Stanicenie st = stanicenie(z, v);
    cairo_set_line_width(cr, 0.6);
    for (const Znacka& t : st.znacky) {
        const double d = t.hlavna ? kZnackaHlavna * 2 : kZnackaHlavna;
        ciara(cr, {t.p.x - d * t.n.x, t.p.y - d * t.n.y}, {t.p.x + d * t.n.x, t.p.y + d * t.n.y});
    }

    // The marks: the stake-out points, then the main points over them.
    std::vector<size_t> body;  // the rows drawn as stake-out points (all but the main points)
    if (z.riadky != nullptr) {
        for (size_t i = 0; i < z.pocet_riadkov; ++i) {
            const obluk_riadok& r = z.riadky[i];
            if (r.nazov[0] == '\0' && konecny(r.y, r.x)) body.push_back(i);
        }
    }
    farba(cr, kModra);
    for (size_t i : body) {
        const Bod p = v.na_strane(z.riadky[i].y, z.riadky[i].x);
        if (z.riadky[i].odsadenie != 0) {
            // an offset point: a ring, whose line is wide enough to show its colour
            cairo_set_line_width(cr, 1.0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, p.x, p.y, kZnackaPodrobna, 0, 2 * kPi);
            cairo_stroke(cr);
        } else {
            plny_kruh(cr, p, kZnackaPodrobna);
        }
        popisy.znacka(p, kZnackaPodrobna);
    }
    // The station a triangle, the backsight a ring with a dot.
    if (st_ok) {
        farba(cr, kZelena);
        const Bod p = v.na_strane(z.stanovisko);
        cairo_move_to(cr, p.x, p.y - kZnackaHlavna * 1.3);
        cairo_line_to(cr, p.x + kZnackaHlavna * 1.1, p.y + kZnackaHlavna * 0.7);
        cairo_line_to(cr, p.x - kZnackaHlavna * 1.1, p.y + kZnackaHlavna * 0.7);
        cairo_close_path(cr);
        cairo_fill(cr);
        popisy.znacka(p, kZnackaHlavna);
        if (v.orientacia) {
            const Bod o = v.na_strane(z.orientacia);
            cairo_set_line_width(cr, 0.9);
            cairo_new_sub_path(cr);
            cairo_arc(cr, o.x, o.y, kZnackaHlavna, 0, 2 * kPi);
            cairo_stroke(cr);
            plny_kruh(cr, o, 1);
            popisy.znacka(o, kZnackaHlavna);
        }
    }
    struct Hlavny {
        const char* meno;
        const obluk_plan_yx* bod;
        bool na_trase;  // a point of the route (a full mark) or of the construction (a ring)
    };
    std::vector<Hlavny> hlavne;
    for (const Hlavny& h :
         {Hlavny{"TK", &z.TK, true}, Hlavny{"KT", &z.KT, true}, Hlavny{"K", &z.K, true},
          Hlavny{"VB", &z.VB, false}, Hlavny{"S", &z.S, false}, Hlavny{"A", &z.A, true},
          Hlavny{"B", &z.B, true}}) {
        if (!konecny(*h.bod)) continue;
        if (h.bod == &z.S && !v.S) continue;
        if (h.bod == &z.VB && !v.VB) continue;
        hlavne.push_back(h);
    }
    farba(cr, kCervena);
    cairo_set_line_width(cr, 1.1);
    for (const Hlavny& h : hlavne) {
        const Bod p = v.na_strane(*h.bod);
        if (h.na_trase) {
            plny_kruh(cr, p, kZnackaHlavna);
        } else {
            cairo_new_sub_path(cr);
            cairo_arc(cr, p.x, p.y, kZnackaHlavna - 0.55, 0, 2 * kPi);
            cairo_stroke(cr);
            plny_kruh(cr, p, 1.2);
        }
        popisy.znacka(p, kZnackaHlavna);
    }

    // Directions for the labels: the normal of the route on the side away from S, and the
    // route's direction. Without S, any normal.
    auto von = [&](Bod smer, Bod na_trase) {
        Bod n{smer.y, -smer.x};
        if (s && (na_trase.x - pS.x) * n.x + (na_trase.y - pS.y) * n.y < 0) n = {-n.x, -n.y};
        return n;
    };
    const Bod d1 = konecny(z.A) && tk ? smer_na_strane(z.A, z.TK) : Bod{0, 0};
    const Bod d2 = kt && konecny(z.B) ? smer_na_strane(z.KT, z.B) : Bod{0, 0};
    const Bod n1 = von(d1, pTK), n2 = von(d2, pKT);
    auto na_obluku = [&](const obluk_plan_yx& b, Bod* n, Bod* d) {
        *n = s ? smer_na_strane(z.S, b) : Bod{0, -1};
        *d = {-n->y, n->x};
    };

    farba(cr, kCervena);
    for (const Hlavny& h : hlavne) {
        const Bod p = v.na_strane(*h.bod);
        Bod n{0, -1}, d{0, 0};
        if (h.bod == &z.A || h.bod == &z.TK) {
            n = n1;
            d = d1;
        } else if (h.bod == &z.B || h.bod == &z.KT) {
            n = n2;
            d = d2;
        } else if (h.bod == &z.K) {
            na_obluku(z.K, &n, &d);
        } else if (h.bod == &z.VB && s) {
            n = smer_na_strane(z.S, z.VB);
        } else if (h.bod == &z.S && konecny(z.K)) {
            n = smer_na_strane(z.K, z.S);
        }
        popis(cr, &popisy, h.meno, {kPismoNazov, true}, p, kZnackaHlavna, n, d, true);
    }
    for (const auto& [p, u] : k_S) {
        popis(cr, &popisy, "k S", {kPismoNazov - 1, true}, p, 0, {-u.x, -u.y}, u, true);
    }
    if (st_ok) {
        farba(cr, kZelena);
        const Bod p = v.na_strane(z.stanovisko);
        const Bod u = smer_na_strane(z.stanovisko, z.orientacia);
        popis(cr, &popisy, "ST", {kPismoNazov, true}, p, kZnackaHlavna, {-u.x, -u.y}, {-u.y, u.x},
              true);
        if (v.orientacia) {
            popis(cr, &popisy, "OR", {kPismoNazov, true}, v.na_strane(z.orientacia), kZnackaHlavna,
                  u, {-u.y, u.x}, true);
        }
        farba(cr, kCervena);
    }
    for (const auto& [p, u] : k_VB) {
        popis(cr, &popisy, "k VB", {kPismoNazov - 1, true}, p, 0, {-u.x, -u.y}, u, true);
    }

    // The numbers, in the order of kresba.h; on a detail, the rows it was made for first.
    auto pre_detail = [&](size_t i) {
        return detail != nullptr && i < detail->odkaz.size() && detail->odkaz[i];
    };
    auto poradie = [&](size_t i) {
        const int c = z.riadky[i].bod;
        if (pre_detail(i)) return Poradie::ZDetailu;
        if (i == body.front() || i == body.back()) return Poradie::Krajny;
        if (z.riadky[i].odsadenie != 0) return Poradie::Odsadeny;
        if (c % 10 == 0) return Poradie::Desiaty;
        if (c % 5 == 0) return Poradie::Piaty;
        return Poradie::Ostatny;
    };
    std::vector<size_t> podla_poradia;
    if (body.size() <= kNajviacCisel) podla_poradia = body;
    std::stable_sort(podla_poradia.begin(), podla_poradia.end(),
                     [&](size_t a, size_t b) { return poradie(a) < poradie(b); });
    farba(cr, kModra);
    // The major ticks' chainage after the first, the last and every tenth number, on the side
    // of S (the points' labels take the other where they can).
    auto stanicenia = [&]() {
        farba(cr, kCierna);
        for (const Znacka& t : st.znacky) {
            if (!t.hlavna) continue;
            char b[32];
            if (zapis_stanicenie(b, sizeof b, t.stanicenie, 0) < 0) continue;
            Bod n = t.n;
            if (s && (pS.x - t.p.x) * n.x + (pS.y - t.p.y) * n.y < 0) n = {-n.x, -n.y};
            popis(cr, &popisy, b, {kPismoStanicenie, false}, t.p, kZnackaHlavna * 2, n,
                  {-t.n.y, t.n.x}, false);
        }
        farba(cr, kModra);
    };
    // A leader names its point only where that point's mark stands apart from the others';
    // where marks run together the number waits for a larger scale. Points on the same spot
    // (within kTenIstyBod) are one peg, which no scale parts.
    std::vector<obluk_plan_yx> znacky;
    for (size_t i : body) znacky.push_back({z.riadky[i].y, z.riadky[i].x});
    for (const Hlavny& h : hlavne) znacky.push_back(*h.bod);
    auto oddeleny = [&](const obluk_plan_yx& b, size_t riadok) {
        const Bod p = v.na_strane(b);
        for (size_t k = 0; k < znacky.size(); ++k) {
            if (k < body.size() && body[k] == riadok) continue;
            if (std::hypot(znacky[k].y - b.y, znacky[k].x - b.x) < kTenIstyBod) continue;
            const Bod q = v.na_strane(znacky[k]);
            if (std::hypot(q.x - p.x, q.y - p.y) < kOddeleneZnacky) return false;
        }
        return true;
    };
    bool stanicenia_hotove = false;
    std::vector<size_t> bez_cisla;
    if (body.size() > kNajviacCisel) bez_cisla = body;
    for (size_t i : podla_poradia) {
        if (!stanicenia_hotove && poradie(i) >= Poradie::Piaty) {
            stanicenia();
            stanicenia_hotove = true;
        }
        const obluk_riadok& b = z.riadky[i];
        const obluk_plan_yx yx{b.y, b.x};
        Bod n = n1, d = d1;
        if (b.usek == OBLUK_RIADOK_TK_KT) {
            na_obluku(yx, &n, &d);
        } else if (b.usek == OBLUK_RIADOK_KT_B) {
            n = n2;
            d = d2;
        }
        if (!popis(cr, &popisy, kratke_id(b), {kPismoCislo, false}, v.na_strane(yx),
                   kZnackaPodrobna, n, d, false,
                   (odkazy || detail != nullptr) && oddeleny(yx, i))) {
            bez_cisla.push_back(i);
        }
    }
    if (!stanicenia_hotove) stanicenia();

    // A detail's match lines: across the route where the sheet's piece begins and ends, with
    // the sheet the route goes on to.
    if (detail != nullptr) {
        farba(cr, kCierna);
        for (const auto& [l, list] : {std::pair{detail->od, detail->predchodca},
                                      std::pair{detail->po, detail->nasledovnik}}) {
            obluk_plan_yx p, u;
            if (list <= 0 || !os.bod(l, &p, &u)) continue;
            const Bod b = v.na_strane(p);
            const Bod n = jednotkovy(-u.x, -u.y);
            cairo_set_line_width(cr, 1.2);
            const double delenie[] = {10, 3, 2, 3};
            cairo_set_dash(cr, delenie, 4, 0);
            ciara(cr, {b.x - kPolDeliacej * n.x, b.y - kPolDeliacej * n.y},
                  {b.x + kPolDeliacej * n.x, b.y + kPolDeliacej * n.y});
            cairo_set_dash(cr, nullptr, 0, 0);
            popis(
                cr, &popisy,
                "pokracuje na list " + std::to_string(list) + "/" + std::to_string(detail->listov),
                {kPismoStanicenie, true}, {b.x + kPolDeliacej * n.x, b.y + kPolDeliacej * n.y}, 0,
                n, {-n.y, n.x}, true);
        }
    }
    cairo_restore(cr);

    cairo_set_line_width(cr, 0.8);
    farba(cr, kCierna);
    cairo_rectangle(cr, v.list.ram_x, v.list.ram_y, v.list.ram_sirka, v.list.ram_vyska);
    cairo_stroke(cr);
    return bez_cisla;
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
std::vector<size_t> bez_cisla(const obluk_plan_zoznam& z, const Zobrazenie& v, const Detail* d,
                              bool odkazy) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    bez_hintovania(cr);
    std::vector<size_t> vysledok = vykres(cr, z, v, d, odkazy);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return vysledok;
}

// Details at 1:N of the rows body[p] for each p of `vyber` (ascending): runs of them whose box
// fits the frame less its margins, each with its match lines' sheets (where the run goes on to
// the next or comes from the previous detail) and `tabuliek` table sheets after them; none
// when more than kNajviacDetailov would be needed. A detail of only some points (vyber not
// all of body) numbers those first, with leader lines.
std::vector<Detail> kusy(const obluk_plan_zoznam& z, const Zobrazenie& plan, const Os& os,
                         const std::vector<size_t>& body, const std::vector<size_t>& vyber,
                         double N, size_t tabuliek) {
    std::vector<Detail> d;
    std::vector<std::pair<size_t, size_t>> rozsah;  // the first and last p of each run
    const double s = kPtNaMeter / N;
    const double sa = z.stanicenie_a;
    auto medzi = [&](size_t p) {  // halfway from body[p - 1] to body[p] (m from A)
        return (z.riadky[body[p - 1]].stanicenie + z.riadky[body[p]].stanicenie) / 2 - sa;
    };
    const bool cast = vyber.size() < body.size();
    for (size_t i = 0; i < vyber.size();) {
        if (d.size() == kNajviacDetailov) return {};
        double y1 = INFINITY, y2 = -INFINITY, x1 = INFINITY, x2 = -INFINITY;
        size_t j = i;
        for (; j < vyber.size(); ++j) {
            const obluk_riadok& b = z.riadky[body[vyber[j]]];
            const double ny1 = std::min(y1, b.y), ny2 = std::max(y2, b.y);
            const double nx1 = std::min(x1, b.x), nx2 = std::max(x2, b.x);
            if (j > i && ((ny2 - ny1) * s > plan.list.ram_sirka - 2 * kOkraj ||
                          (nx2 - nx1) * s > plan.list.ram_vyska - 2 * kOkraj)) {
                break;
            }
            y1 = ny1, y2 = ny2, x1 = nx1, x2 = nx2;
        }
        Detail k;
        k.v = plan;
        k.v.N = N;
        k.v.s = s;
        k.v.Yc = y1 / 2 + y2 / 2;
        k.v.Xc = x1 / 2 + x2 / 2;
        k.v.S = k.v.VB = k.v.stanovisko = k.v.orientacia = false;
        const size_t prvy = vyber[i], posledny = vyber[j - 1];
        k.od = prvy == 0 ? 0 : medzi(prvy);
        k.po = posledny + 1 >= body.size() ? os.dlzka() : medzi(posledny + 1);
        if (cast) {
            k.odkaz.assign(pocet_riadkov(z), false);
            for (size_t p = i; p < j; ++p) k.odkaz[body[vyber[p]]] = true;
        }
        rozsah.push_back({prvy, posledny});
        d.push_back(k);
        i = j;
    }
    for (size_t k = 0; k < d.size(); ++k) {
        const int list = static_cast<int>(k) + 2;  // the plan is sheet 1
        // A detail of a few points shows where they lie on the route, which goes on round them
        // on the plan: match lines only where a run goes on to the next detail.
        const bool od_predchodcu = k > 0 && rozsah[k - 1].second + 1 == rozsah[k].first;
        const bool k_nasledovnikovi =
            k + 1 < d.size() && rozsah[k].second + 1 == rozsah[k + 1].first;
        d[k].predchodca = od_predchodcu ? list - 1 : 0;
        d[k].nasledovnik = k_nasledovnikovi ? list + 1 : 0;
        d[k].listov = static_cast<int>(1 + d.size() + tabuliek);
    }
    return d;
}

// The sheets of a listing: the plan, the details at a larger scale where the plan leaves
// numbers out, the table's pages.
struct Rozvrh {
    Zobrazenie v;
    std::vector<Detail> detaily;
    std::vector<size_t> tabulka;  // rows on each of the table's sheets
    // Numbers on the plan may stand away with leader lines: not on a plan crowded all along,
    // whose numbers the details carry.
    bool odkazy = false;
};

Rozvrh rozvrh(const obluk_plan_zoznam& z) {
    Rozvrh r;
    if (!zobrazenie(z, &r.v).empty()) return r;
    r.tabulka = strany_tabulky(pocet_riadkov(z), list(z.papier, false));
    std::vector<size_t> body;  // the rows of the stake-out and offset points, by chainage
    for (size_t i = 0; i < pocet_riadkov(z); ++i) {
        if (z.riadky[i].nazov[0] == '\0' && konecny(z.riadky[i].y, z.riadky[i].x))
            body.push_back(i);
    }
    const Os os(z);
    if (!os.platna() || body.size() < 2 || body.size() > kNajviacCisel) return r;
    // The points' spacing: the median of each one's distance to its nearest neighbour (m).
    std::vector<double> najblizsie;
    for (size_t i : body) {
        double d = INFINITY;
        for (size_t j : body) {
            if (j != i)
                d = std::min(
                    d, std::hypot(z.riadky[i].y - z.riadky[j].y, z.riadky[i].x - z.riadky[j].x));
        }
        najblizsie.push_back(d);
    }
    std::nth_element(najblizsie.begin(), najblizsie.begin() + najblizsie.size() / 2,
                     najblizsie.end());
    const double rozostup = najblizsie[najblizsie.size() / 2];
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
        if (N > 0) najlepsie = kusy(z, r.v, os, body, vsetky, N, r.tabulka.size());
    }
    if (najlepsie.empty()) {
        // The spacing is fine overall, but a number may still find no room (a tight cluster):
        // details of the runs of those points, at the first scale that places them all.
        r.odkazy = true;
        const std::vector<size_t> vynechane = bez_cisla(z, r.v, nullptr, true);
        std::vector<size_t> vyber;
        for (size_t p = 0; p < body.size(); ++p) {
            if (std::find(vynechane.begin(), vynechane.end(), body[p]) != vynechane.end()) {
                vyber.push_back(p);
            }
        }
        for (double N :
             vyber.empty() ? std::vector<double>{} : rady_pod(r.v.N, kNajviacKratDetailuBodov)) {
            std::vector<Detail> d = kusy(z, r.v, os, body, vyber, N, r.tabulka.size());
            if (d.empty()) break;  // a larger scale would need more sheets still
            bool vsetky = true;
            for (Detail& k : d) {
                std::vector<size_t> chyba = bez_cisla(z, k.v, &k, true);
                for (size_t i : chyba) vsetky = vsetky && !k.odkaz[i];
            }
            najlepsie = std::move(d);
            if (vsetky) break;
        }
    }
    r.detaily = najlepsie;
    return r;
}

// The curve's elements and the main points' coordinates, below the frame.
void tabulky(cairo_t* cr, const obluk_plan_zoznam& z, const Zobrazenie& v) {
    const double hore = v.list.ram_y + v.list.ram_vyska + 22;
    const double riadok = 12;
    farba(cr, kCierna);

    pismo(cr, kPismoNazov, true);
    text(cr, v.list.ram_x, hore, "Prvky obluka");
    std::vector<std::pair<std::string, std::string>> prvky = {
        {"Smer obluka", z.Q > 0   ? "vpravo"
                        : z.Q < 0 ? "vlavo"
                                  : "-"},
        {"Polomer r", hodnota(z.r, 3, " m")},
        {"Uhol alfa", hodnota(z.alfa, 4, " gon")},
        {"Dotycnica t", hodnota(z.t, 3, " m")},
        {"Dlzka obluka", hodnota(z.dlzka_oblka, 3, " m")},
        {"Dlzka trasy", hodnota(z.dlzka_trasy, 3, " m")},
        {"Stanicenie (krok)", hodnota(z.krok, 3, " m")},
    };
    if (z.stanicenie_a != 0)
        prvky.push_back({"Stanicenie bodu A", hodnota(z.stanicenie_a, 3, " m")});
    size_t podrobnych = 0;
    for (size_t i = 0; z.riadky != nullptr && i < z.pocet_riadkov; ++i) {
        if (z.riadky[i].nazov[0] == '\0' && z.riadky[i].odsadenie == 0) ++podrobnych;
    }
    prvky.push_back({"Pocet bodov", std::to_string(podrobnych)});
    prvky.push_back({"Prevod gon/rad", z.presne ? "presne 200/pi" : "63.662 (predvolene)"});
    pismo(cr, kPismoTabulka);
    double y = hore + riadok + 2;
    for (const auto& [meno, h] : prvky) {
        text(cr, v.list.ram_x, y, meno);
        text_vpravo(cr, v.list.ram_x + 190, y, h);
        y += riadok;
    }

    const double x0 = v.list.ram_x + 212;
    const double xS = x0 + 70, xY = x0 + 141, xX = x0 + 206;
    pismo(cr, kPismoNazov, true);
    text(cr, x0, hore, "Hlavne body");
    pismo(cr, kPismoTabulka, true);
    y = hore + riadok + 2;
    text(cr, x0, y, "Bod");
    text_vpravo(cr, xS, y, "Stanicenie");
    text_vpravo(cr, xY, y, "Y [m]");
    text_vpravo(cr, xX, y, "X [m]");
    pismo(cr, kPismoTabulka);
    const StanicenieHlavnych sh = stanicenie_hlavnych(z);
    struct Riadok {
        const char* meno;
        obluk_plan_yx p;
        double stanicenie;  // NaN for a point off the route
    };
    for (const Riadok& r :
         {Riadok{"A", z.A, sh.A}, Riadok{"TK", z.TK, sh.TK}, Riadok{"K", z.K, sh.K},
          Riadok{"KT", z.KT, sh.KT}, Riadok{"B", z.B, sh.B}, Riadok{"VB", z.VB, NAN},
          Riadok{"S", z.S, NAN}}) {
        y += riadok;
        text(cr, x0, y, r.meno);
        char b[40];
        text_vpravo(cr, xS, y,
                    zapis_stanicenie(b, sizeof b, r.stanicenie, 2) < 0 ? "-" : std::string(b));
        text_vpravo(cr, xY, y, hodnota(r.p.y, 3, ""));
        text_vpravo(cr, xX, y, hodnota(r.p.x, 3, ""));
    }
}

// A sheet of the table of points: rows od, od + 1, ... (n of them), with the polar elements'
// columns when the listing's rows carry them.
void tabulka_bodov(cairo_t* cr, const obluk_plan_zoznam& z, const List& l, size_t od, size_t n,
                   int list, int listov) {
    farba(cr, kCierna);
    pismo(cr, 13, true);
    text(cr, l.ram_x, 42,
         "Zoznam bodov - zoznam c. " + std::to_string(z.zoznam) + ", " + cislo_listu(list, listov));
    bool polarne = false;
    for (size_t i = 0; i < pocet_riadkov(z); ++i) polarne = polarne || z.riadky[i].ma_polarne;
    pismo(cr, kPismoTabulka);
    std::string pod = "Body v poradi stanicenia: cislo (id), stanicenie, suradnice Y, X, kod";
    if (polarne && z.ma_stanovisko) {
        pod += "; smer od orientacie a dlzka zo stanoviska " + hodnota(z.stanovisko.y, 3, "") +
               ", " + hodnota(z.stanovisko.x, 3, "");
    }
    text(cr, l.ram_x, 56, pod);
    // The right edges of the columns after the id (pt from the frame's left side).
    const double x0 = l.ram_x;
    const double xS = x0 + 150, xY = x0 + 235, xX = x0 + 320, xK = x0 + 330;
    const double xSmer = x0 + 450, xD = x0 + 520;
    pismo(cr, kPismoTabulka, true);
    double y = kPrvyRiadok - kRiadokTabulky - 3;
    text(cr, x0, y, "Id");
    text_vpravo(cr, xS, y, "Stanicenie");
    text_vpravo(cr, xY, y, "Y [m]");
    text_vpravo(cr, xX, y, "X [m]");
    text(cr, xK, y, "Kod");
    if (polarne) {
        text_vpravo(cr, xSmer, y, "Smer [gon]");
        text_vpravo(cr, xD, y, "Dlzka [m]");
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
    Ziadny
};

// The legend and the scale bar (a round length: 1, 2 or 5 times a power of 10 m, at most
// kNajdlhsiaMierka long) at the right below the frame; the north arrow or the local axes under
// the main points' table.
void legenda(cairo_t* cr, const obluk_plan_zoznam& z, const Zobrazenie& v, bool sjtsk) {
    const double x0 = v.list.ram_x + 422;
    const double hore = v.list.ram_y + v.list.ram_vyska + 22;
    const double riadok = 12;
    farba(cr, kCierna);
    pismo(cr, kPismoNazov, true);
    text(cr, x0, hore, "Legenda");
    pismo(cr, kPismoTabulka);
    double y = hore + riadok + 2;
    const double carky[] = {6, 3};
    const double bodky[] = {8, 2, 1.5, 2};
    struct Polozka {
        std::string text;
        Znak znak;
    };
    std::vector<Polozka> polozky = {{"trasa", Znak::Trasa},
                                    {"dotycnica k VB", Znak::Dotycnica},
                                    {"polomer S - K", Znak::Polomer},
                                    {"hlavny bod", Znak::HlavnyBod},
                                    {"podrobny bod", Znak::PodrobnyBod}};
    bool odsadene = false;
    for (size_t i = 0; i < pocet_riadkov(z); ++i) odsadene = odsadene || z.riadky[i].odsadenie != 0;
    if (odsadene) polozky.push_back({"odsadeny bod", Znak::OdsadenyBod});
    // The station and its backsight each on a line of its own: together they ran past the
    // sheet's edge.
    if (z.ma_stanovisko) {
        polozky.push_back({"stanovisko ST", Znak::Stanovisko});
        polozky.push_back({"orientacia OR", Znak::Orientacia});
    }
    polozky.push_back({"cislo bodu = id bez " + std::to_string(z.zoznam) + "-", Znak::Ziadny});
    for (const Polozka& p : polozky) {
        const double ys = y - 3;
        switch (p.znak) {
            case Znak::Trasa:
            case Znak::Dotycnica:
            case Znak::Polomer:
                farba(cr, p.znak == Znak::Trasa ? kCierna : kSeda);
                cairo_set_line_width(cr, p.znak == Znak::Trasa ? 1.4 : 0.7);
                if (p.znak == Znak::Dotycnica) cairo_set_dash(cr, carky, 2, 0);
                if (p.znak == Znak::Polomer) cairo_set_dash(cr, bodky, 4, 0);
                ciara(cr, {x0, ys}, {x0 + 22, ys});
                cairo_set_dash(cr, nullptr, 0, 0);
                break;
            case Znak::HlavnyBod:
            case Znak::PodrobnyBod:
                farba(cr, p.znak == Znak::HlavnyBod ? kCervena : kModra);
                plny_kruh(cr, {x0 + 11, ys},
                          p.znak == Znak::HlavnyBod ? kZnackaHlavna : kZnackaPodrobna);
                break;
            case Znak::OdsadenyBod:
                farba(cr, kModra);
                cairo_set_line_width(cr, 1.0);
                cairo_new_sub_path(cr);
                cairo_arc(cr, x0 + 11, ys, kZnackaPodrobna, 0, 2 * kPi);
                cairo_stroke(cr);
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
                cairo_set_line_width(cr, 0.9);
                cairo_new_sub_path(cr);
                cairo_arc(cr, x0 + 11, ys, kZnackaHlavna, 0, 2 * kPi);
                cairo_stroke(cr);
                plny_kruh(cr, {x0 + 11, ys}, 1);
                break;
            case Znak::Ziadny:
                break;
        }
        farba(cr, kCierna);
        // a note, with no sign, from the legend's left edge
        text(cr, p.znak == Znak::Ziadny ? x0 : x0 + 28, y, p.text);
        y += riadok;
    }

    // The scale as a number above its bar, as a title block gives it.
    pismo(cr, kPismoTabulka, true);
    text(cr, x0, y + 4, "Mierka 1:" + cislo_mierky(v.N));
    y += riadok;

    // The scale bar.
    double dlzka = 0;  // m
    for (int e = static_cast<int>(std::floor(std::log10(kNajdlhsiaMierka / v.s))) + 1;
         dlzka == 0 && e >= -12; --e) {
        for (double m : {5.0, 2.0, 1.0}) {
            const double l = m * std::pow(10.0, e);
            if (l * v.s <= kNajdlhsiaMierka) {
                dlzka = l;
                break;
            }
        }
    }
    if (dlzka > 0) {
        const double w = dlzka * v.s;
        const double ym = y + 8;
        cairo_set_line_width(cr, 0.6);
        for (int i = 0; i < 4; ++i) {
            cairo_rectangle(cr, x0 + i * w / 4, ym, w / 4, 4);
            farba(cr, i % 2 == 0 ? kCierna : Farba{1, 1, 1});
            cairo_fill_preserve(cr);
            farba(cr, kCierna);
            cairo_stroke(cr);
        }
        char b[48];
        const bool km = dlzka >= 1000;
        std::snprintf(b, sizeof b, "%g %s", km ? dlzka / 1000 : dlzka, km ? "km" : "m");
        pismo(cr, kPismoCislo + 0.5);
        text_na_stred(cr, x0, ym + 13, "0");
        text_na_stred(cr, x0 + w, ym + 13, b);
    }

    // The north arrow or the axes under the main points' table, at its right: below the
    // legend they ran into the footer and the scale bar.
    const double xs = v.list.ram_x + 400;
    y = hore + 110;
    if (sjtsk) {
        // The north arrow: a half-filled arrowhead on a shaft.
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
    } else {
        // The axes of a local system, as S-JTSK's lie on the sheet: +X down, +Y to the left.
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

std::vector<List> listy(const obluk_plan_zoznam& z) {
    const Rozvrh r = rozvrh(z);
    if (r.v.N == 0) return {};
    std::vector<List> l(1 + r.detaily.size(), r.v.list);
    l.insert(l.end(), r.tabulka.size(), list(z.papier, false));
    return l;
}

void nakresli(cairo_t* cr, const obluk_plan_zoznam& z, size_t list) {
    const Rozvrh r = rozvrh(z);
    if (r.v.N == 0) return;
    const size_t detailov = r.detaily.size();
    if (list > detailov + r.tabulka.size()) return;
    const int listov = static_cast<int>(1 + detailov + r.tabulka.size());
    cairo_save(cr);
    bez_hintovania(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const bool sjtsk = je_sjtsk(z);
    if (list <= detailov) {
        const Detail* d = list == 0 ? nullptr : &r.detaily[list - 1];
        const Zobrazenie& v = d == nullptr ? r.v : d->v;
        hlavicka(cr, z, v, static_cast<int>(list) + 1, listov, d != nullptr);
        vykres(cr, z, v, d, r.odkazy);
        tabulky(cr, z, v);
        legenda(cr, z, v, sjtsk);
        pata(cr, v, sjtsk);
    } else {
        const size_t t = list - detailov - 1;
        size_t od = 0;
        for (size_t i = 0; i < t; ++i) od += r.tabulka[i];
        const List l = obluk::plan::list(z.papier, false);
        tabulka_bodov(cr, z, l, od, r.tabulka[t], static_cast<int>(list) + 1, listov);
        Zobrazenie p = r.v;
        p.list = l;
        pata(cr, p, sjtsk);
    }
    cairo_restore(cr);
}

}  // namespace obluk::plan
