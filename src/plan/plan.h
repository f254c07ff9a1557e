/* The printed plan of a stake-out listing: a C interface, so that the program can load the
 * drawing module (which brings cairo and its libraries) only when a plan was asked for.
 *
 * Coordinates are plane coordinates as typed, Y first (m), in S-JTSK or in a local system with
 * S-JTSK's orientation: X grows to the south, Y to the west, so on a plan with -X up and -Y to
 * the right (north up and east to the right in S-JTSK) a curve looks the same in both. Angles
 * in gon.
 * No C++ exception crosses this interface; every call reports its failure as a return value
 * and a sentence in the caller's buffer. */
#ifndef OBLUK_PLAN_H
#define OBLUK_PLAN_H

#include <stddef.h>

#include "geometry/riadok.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The kind of file, chosen by the caller from FILE's extension. */
enum { OBLUK_PLAN_PDF = 1, OBLUK_PLAN_SVG = 2, OBLUK_PLAN_PNG = 3 };

/* The paper of a sheet. */
enum { OBLUK_PAPIER_A4 = 0, OBLUK_PAPIER_A3 = 1 };

/* The coordinate system: guessed from the coordinates (S-JTSK when every point lies in its
 * range, geometry/sjtsk.h), or as the user said. */
enum { OBLUK_SURADNICE_ODHAD = 0, OBLUK_SURADNICE_SJTSK = 1, OBLUK_SURADNICE_MIESTNE = 2 };

typedef struct {
    double y, x; /* m */
} obluk_plan_yx;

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
} obluk_plan_zoznam;

typedef struct obluk_plan obluk_plan; /* an open plan */

/* Creates the plan's file: the PDF, or the file of the first listing for SVG and PNG (later
 * listings go to FILE with -2, -3, ... before the extension). Returns NULL when the file cannot
 * be created, with the reason in chyba (at most dlzka bytes, terminated). */
obluk_plan* obluk_plan_otvor(const char* subor, int druh, char* chyba, size_t dlzka);

/* Draws one listing on an A4 page: the next page of the PDF, or the next SVG or PNG file.
 * Returns 0, or -1 when writing failed, with the reason in chyba. */
int obluk_plan_kresli(obluk_plan* plan, const obluk_plan_zoznam* zoznam, char* chyba, size_t dlzka);

/* Finishes and closes the plan (NULL is allowed). Returns 0, or -1 when finishing the file
 * failed, with the reason in chyba. The plan is freed either way. */
int obluk_plan_zatvor(obluk_plan* plan, char* chyba, size_t dlzka);

#ifdef __cplusplus
}
#endif

#endif /* OBLUK_PLAN_H */
