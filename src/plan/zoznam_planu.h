/* The plan's own view of a listing: the route's main points, its curves and rows as the layout
 * and the drawing read them, filled once per listing from the program's obluk_zoznam
 * (zoznam_planu()), and the plan's own C functions, which the table exports and the tests
 * call directly. */
#ifndef OBLUK_ZOZNAM_PLANU_H
#define OBLUK_ZOZNAM_PLANU_H

#include "rozhranie/obluk_modul.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef obluk_yx obluk_plan_yx;

/* The most main points and curves a view holds: a curve has at most seven main points. */
enum { OBLUK_PLAN_NAJVIAC_HLAVNYCH = 32, OBLUK_PLAN_NAJVIAC_KRIVIEK = 4 };

/* A main point of the route as its row names it ("A", "TK", "ZP" ...). */
typedef struct {
    char nazov[OBLUK_DLZKA_NAZVU + 1];
    obluk_plan_yx bod;
    double stanicenie; /* the route's chainage (m); NaN when not known */
} obluk_plan_hlavny;

/* A curve of the route: as solved (its elements, VB in vrchol, S in stred), and where the
 * drawing's construction lines end on the route. */
typedef struct {
    obluk_krivka k;
    /* where it leaves the tangent t1 and meets t2 (TK, KT or ZP, KP), with their names */
    obluk_plan_yx zaciatok, koniec;
    char nazov_zaciatku[OBLUK_DLZKA_NAZVU + 1];
    char nazov_konca[OBLUK_DLZKA_NAZVU + 1];
    double od, po;   /* the route's chainage of its start and end (m) */
    obluk_plan_yx K; /* the middle of its arc, where the radius from S ends */
} obluk_plan_krivka;

/* One listing of key p: its main points and curves, the route, its rows and the sheet. */
typedef struct {
    int zoznam; /* the number of the listing in the session, 1, 2, ... */
    /* The route's main points in order of chainage, from A to B. */
    obluk_plan_hlavny hlavne[OBLUK_PLAN_NAJVIAC_HLAVNYCH];
    size_t pocet_hlavnych;
    /* Its curves in order of chainage. */
    obluk_plan_krivka krivky[OBLUK_PLAN_NAJVIAC_KRIVIEK];
    size_t pocet_krivok;
    double dlzka_trasy;  /* route length A-B (m) */
    double krok;         /* the stationing: distance between the points (m, > 0) */
    double stanicenie_a; /* chainage of A on the route (m; 0 unless given) */
    int presne;          /* 1: exact gon-radian factor 200/pi; 0: the default 63.662 */
    /* The listing's rows in order of chainage, as every output writes them: the main points
     * (nazov "A" ... "B"), the stake-out points, and the points at offsets from the axis. */
    const obluk_riadok* riadky;
    size_t pocet_riadkov;
    int papier;           /* OBLUK_PAPIER_* */
    int suradnice;        /* OBLUK_SURADNICE_* */
    int ma_stanovisko;    /* 1: the rows' polar elements are from this station and backsight */
    double faktor_mierky; /* K of the ground distances (0: not given, as in a made-up listing) */
    obluk_plan_yx stanovisko, orientacia;
    /* The points measured after the stake-out, each against its design point of these rows
     * (none without --kontrola). */
    const obluk_merany* merane;
    size_t pocet_meranych;
    /* the program's listing it was filled from, for the route's elements and polyline; NULL
     * for a listing made up by hand */
    const obluk_zoznam* zdroj;
    /* Every main point and curve of the route, however many (a whole road): when not NULL the
     * plan reads these instead of the arrays above, which hold only the first of them. */
    const obluk_plan_hlavny* vsetky_hlavne;
    size_t pocet_vsetkych_hlavnych;
    const obluk_plan_krivka* vsetky_krivky;
    size_t pocet_vsetkych_krivok;
} obluk_plan_zoznam;

/* The plan's view of z, on `papier` in the system `suradnice`; z must outlive it. */
obluk_plan_zoznam zoznam_planu(const obluk_zoznam* z, int papier, int suradnice);

/* Starts a plan of the kind druh writing through *vystup, which must stay valid until
 * obluk_plan_zatvor. No sheet is opened yet: a plan with no listing writes nothing. NULL with
 * the reason in chyba for a bad kind or no memory. */
obluk_plan* obluk_plan_otvor(int druh, const obluk_plan_vystup* vystup, char* chyba, size_t dlzka);

/* Draws one listing: the next pages of the PDF, or the next SVG or PNG sheets.
 * OBLUK_PLAN_NAKRESLENY, OBLUK_PLAN_BEZ_ZOZNAMU (a listing that cannot be drawn, or an SVG or PNG
 * sheet that could not be opened: the next listing tries that sheet again) or
 * OBLUK_PLAN_ZLYHAL, with the reason in chyba. */
int obluk_plan_kresli(obluk_plan* plan, const obluk_plan_zoznam* zoznam, char* chyba, size_t dlzka);

/* Finishes the plan (NULL is allowed): the PDF is finished and its sheet closed. 0, or -1 when
 * finishing failed or the plan had failed, with the reason in chyba; after a failure the open
 * sheet is left unclosed, for the program to discard. The plan is freed either way. */
int obluk_plan_zatvor(obluk_plan* plan, char* chyba, size_t dlzka);

#ifdef __cplusplus
}

#include <vector>

namespace obluk::plan {

// The plan's view of z as zoznam_planu() gives it, and besides every main point and curve of
// its rows and elements, however many, in *hlavne and *krivky, which the view points to (they
// must outlive it).
obluk_plan_zoznam cely_zoznam_planu(const obluk_zoznam* z, int papier, int suradnice,
                                    std::vector<obluk_plan_hlavny>* hlavne,
                                    std::vector<obluk_plan_krivka>* krivky);

}  // namespace obluk::plan
#endif

#endif /* OBLUK_ZOZNAM_PLANU_H */
