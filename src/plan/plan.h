/* The printed plan of a stake-out listing: a C interface, so that the program can load the
 * drawing module (which brings cairo and its libraries) only when a plan was asked for. The
 * module exports one symbol, OBLUK_PLAN_SYMBOL, the table of its functions, whose version the
 * program checks. It opens, creates or names no file: every byte goes through the output the
 * program gives it, which creates, replaces and names the files.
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

/* The version of the table below; the program refuses a module with another. */
#define OBLUK_PLAN_VERZIA 2

/* The name of the table for dlsym. */
#define OBLUK_PLAN_SYMBOL "obluk_plan_modul"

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

/* Where the plan's bytes go: the program's files. A sheet is one file: the PDF (one sheet for
 * the whole plan, asked for once, n = 1, at the first listing), or one SVG or PNG file per
 * listing (n = 1, 2, ...). The functions return 0, or -1 with the reason in chyba (at most dlzka
 * bytes, terminated; for zapis errno tells it). A sheet opened but never closed (after a failed
 * write) is discarded by the program: the file it would replace stays as it was. */
typedef struct {
    void* kontext; /* handed back to each function */
    /* opens the output of sheet n (1, 2, ...); a PDF asks once, n = 1 */
    int (*otvor_list)(void* kontext, int n, char* chyba, size_t dlzka);
    int (*zapis)(void* kontext, const unsigned char* data, size_t n); /* 0 or -1 */
    /* the sheet is whole: the program renames it into place */
    int (*zavri_list)(void* kontext, int n, char* chyba, size_t dlzka);
} obluk_plan_vystup;

typedef struct obluk_plan obluk_plan; /* an open plan */

/* What obluk_plan_kresli reports. */
enum {
    OBLUK_PLAN_NAKRESLENY = 0,  /* the listing is drawn */
    OBLUK_PLAN_BEZ_ZOZNAMU = 1, /* this listing could not be drawn; the plan takes the next */
    OBLUK_PLAN_ZLYHAL = -1      /* a write failed: the plan takes no more listings */
};

/* Starts a plan of the kind druh writing through *vystup, which must stay valid until
 * obluk_plan_zatvor. No sheet is opened yet: a plan with no listing writes nothing. Returns
 * NULL with the reason in chyba (at most dlzka bytes, terminated) for a bad kind or no
 * memory. */
obluk_plan* obluk_plan_otvor(int druh, const obluk_plan_vystup* vystup, char* chyba, size_t dlzka);

/* Draws one listing on an A4 page: the next page of the PDF, or the next SVG or PNG sheet.
 * Returns OBLUK_PLAN_NAKRESLENY, OBLUK_PLAN_BEZ_ZOZNAMU (a listing that cannot be drawn, or an
 * SVG or PNG sheet that could not be opened: the next listing tries that sheet again) or
 * OBLUK_PLAN_ZLYHAL, with the reason in chyba. */
int obluk_plan_kresli(obluk_plan* plan, const obluk_plan_zoznam* zoznam, char* chyba, size_t dlzka);

/* Finishes the plan (NULL is allowed): the PDF is finished and its sheet closed. Returns 0, or
 * -1 when finishing failed or the plan had failed, with the reason in chyba; after a failure the
 * open sheet is left unclosed, for the program to discard. The plan is freed either way. */
int obluk_plan_zatvor(obluk_plan* plan, char* chyba, size_t dlzka);

/* The module's exported table. */
typedef struct {
    int verzia; /* OBLUK_PLAN_VERZIA */
    obluk_plan* (*otvor)(int druh, const obluk_plan_vystup* vystup, char* chyba, size_t dlzka);
    int (*kresli)(obluk_plan* plan, const obluk_plan_zoznam* zoznam, char* chyba, size_t dlzka);
    int (*zatvor)(obluk_plan* plan, char* chyba, size_t dlzka);
} obluk_plan_rozhranie;

#ifdef __cplusplus
}
#endif

#endif /* OBLUK_PLAN_H */
