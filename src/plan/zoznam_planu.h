/* The plan's own view of a listing: the curve's main points, elements and rows as the layout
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

/* One listing of key p: the curve, the route, its rows and the sheet. */
typedef struct {
    int zoznam; /* the number of the listing in the session, 1, 2, ... */
    obluk_plan_yx A, TK, K, KT, B, VB, S;
    int Q;               /* +1 the arc turns right (clockwise on the map), -1 left */
    double r;            /* radius (m, > 0) */
    double alfa;         /* deflection = central angle (gon) */
    double t;            /* tangent length TK-VB (m) */
    double dlzka_oblka;  /* arc length TK-KT (m) */
    double dlzka_trasy;  /* route length A-B along tangent, arc, tangent (m) */
    double krok;         /* the stationing: distance between the points (m, > 0) */
    double stanicenie_a; /* chainage of A on the route (m; 0 unless given) */
    int presne;          /* 1: exact gon-radian factor 200/pi; 0: the default 63.662 */
    /* The listing's rows in order of chainage, as every output writes them: the main points
     * (nazov "A" ... "B"), the stake-out points, and the points at offsets from the axis. */
    const obluk_riadok* riadky;
    size_t pocet_riadkov;
    int papier;        /* OBLUK_PAPIER_* */
    int suradnice;     /* OBLUK_SURADNICE_* */
    int ma_stanovisko; /* 1: the rows' polar elements are from this station and backsight */
    obluk_plan_yx stanovisko, orientacia;
    /* the program's listing it was filled from, for the route's elements and polyline; NULL
     * for a listing made up by hand */
    const obluk_zoznam* zdroj;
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
#endif

#endif /* OBLUK_ZOZNAM_PLANU_H */
