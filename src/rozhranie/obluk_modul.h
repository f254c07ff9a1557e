/* The one C interface between the program and its modules (the plan, LandXML, GIS and the
 * window): the types they share, the listing as the modules take it, and each module's table.
 *
 * Rules every module keeps:
 * - the module NAME is the file obluk_NAME.so and exports one symbol, obluk_NAME_tabulka
 *   (OBLUK_TABULKA("NAME")): a table whose first member is the int version of its layout, which
 *   the program checks before it calls anything;
 * - plain C types; no C++ exception crosses the interface; every failure comes back as a return
 *   value with a sentence (Slovak, without diacritics) in the caller's buffer (at most dlzka
 *   bytes, terminated);
 * - a module computes no point of the route on its own: it draws and writes from the route's
 *   elements, the vertices the program sampled, and the rows.
 *
 * Coordinates are plane coordinates as typed, Y first (m), in S-JTSK or a local system with
 * S-JTSK's orientation (X grows to the south, Y to the west); angles and bearings in gon from +X
 * towards +Y; chainages on the route's own chainage (the chainage of A plus the distance from
 * A, m); offsets and curvature + to the right looking in the direction of chainage. */
#ifndef OBLUK_MODUL_H
#define OBLUK_MODUL_H

#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The exported table's name of the module `meno` ("plan": obluk_plan_tabulka). */
#define OBLUK_TABULKA(meno) "obluk_" meno "_tabulka"

/* ---- shared types ---------------------------------------------------------------------- */

/* Texts of a row, without the terminating zero: an instrument takes ids of 16 characters. */
enum {
    OBLUK_DLZKA_ID = 16,
    OBLUK_DLZKA_KODU = 16,
    OBLUK_DLZKA_NAZVU = 16, /* a main point's name ("TK") */
    OBLUK_DLZKA_USEKU = 33  /* the element's main points joined by '-' ("A-TK") */
};

typedef struct {
    double y, x; /* m */
} obluk_yx;

/* A point in EPSG:5514 (Krovak East North), the GIS way of S-JTSK. */
typedef struct {
    double vychod, sever; /* easting, northing (m) */
} obluk_en;

/* S-JTSK's Y and X are the easting and northing of a frame turned by 200 gon, so EPSG:5514 has
 * easting = -Y and northing = -X; the one place this turn is written. */
static inline obluk_en obluk_na_5514(double y, double x) {
    obluk_en b;
    b.vychod = -y;
    b.sever = -x;
    return b;
}

/* The kinds of the route's elements. */
enum { OBLUK_PRVOK_PRIAMKA = 0, OBLUK_PRVOK_OBLUK = 1, OBLUK_PRVOK_KLOTOIDA = 2 };

/* One element of the route, in order of chainage. */
typedef struct {
    int druh;                /* OBLUK_PRVOK_* */
    double stanicenie;       /* the route's chainage at its start (m) */
    double dlzka;            /* its length (m, >= 0) */
    obluk_yx zaciatok;       /* its start point: the main point it starts at (m) */
    obluk_yx koniec;         /* its end point: the main point it ends at (m) */
    double smernik_zaciatku; /* bearing of the tangent at the start (gon, [0, 400)) */
    double smernik_konca;    /* at the end (gon, [0, 400)) */
    double krivost_zaciatku; /* curvature at the start (1/m, + right, - left, 0 straight) */
    double krivost_konca;    /* at the end (1/m) */
    obluk_yx stred;          /* an arc: its centre (m) */
    double polomer;          /* an arc: its radius (m, > 0); 0 otherwise */
    double parameter;        /* a clothoid: its parameter A = sqrt(r L) (m); 0 otherwise */
    int ma_pi;               /* 1: pi is the intersection of the tangents at its ends */
    obluk_yx pi;             /* that intersection (VB of an arc) (m) */
    double uhol;             /* an arc: its central angle as solved, alfa (gon); 0 otherwise */
    double dotycnica;        /* an arc: its tangent length start - pi as solved, t (m) */
    char nazov_zaciatku[OBLUK_DLZKA_NAZVU + 1]; /* the main point at its start ("A", "TK") */
    char nazov_konca[OBLUK_DLZKA_NAZVU + 1];    /* at its end ("TK", "KT", "B") */
} obluk_prvok;

/* A curve of the route as it was solved: what a plan's table of elements shows. A bare arc has
 * no transitions (L1 = L2 = 0; its tangent length t in T1 and T2). */
typedef struct {
    int prechodnice;           /* 1: an arc between two clothoids; 0: the bare arc */
    int Q;                     /* +1 right, -1 left */
    double r, alfa, tau;       /* m, gon, gon */
    double T1, T2;             /* the tangent lengths from the vertex (m) */
    double L1, L2, A1, A2;     /* the transitions' lengths and parameters (m) */
    double fi1, fi2;           /* their angles (gon) */
    double dR1, dR2, Xs1, Xs2; /* the arc's shifts and the shifted centre's abscissae (m) */
    double uhol_oblka;         /* the arc's central angle (gon) */
    double dlzka_oblka;        /* its length (m) */
    double dlzka;              /* the curve's length from its start to its end (m) */
    obluk_yx vrchol;           /* VB, where t1 and t2 meet */
    obluk_yx stred;            /* S, the arc's centre */
    /* A road's vertex by its name ("V3"); "" for the curve of the dialogue. */
    char vrchol_nazov[OBLUK_DLZKA_NAZVU + 1];
    size_t prvok; /* the index of its first element (the one after its start) */
} obluk_krivka;

/* A vertex of the route drawn as a polyline, with its chainage. */
typedef struct {
    double stanicenie; /* the route's chainage (m) */
    double y, x;       /* m */
} obluk_vrchol;

/* The most a chord of the sampled route departs from it (m). */
#define OBLUK_CHYBA_TETIVY 0.01

/* One row of a listing as every output writes it: the points files (CSV, TXT, GSI), the plan
 * and the exchange files. The program builds the rows of a listing once; writers and modules
 * only format them. */
typedef struct {
    /* Unique in the file: at most OBLUK_DLZKA_ID characters of [0-9A-Za-z.+_-] ("1-5",
     * "1-TK", "1-5P3.50"). */
    char id[OBLUK_DLZKA_ID + 1];
    int zoznam; /* the listing's number in the session, 1, 2, ... */
    /* The point as the listing names it: the stake-out point's number ("5"), or the main
     * point's name ("TK") for a main point no stake-out point falls on. */
    char bod[OBLUK_DLZKA_ID + 1];
    int cislo; /* the stake-out point's number, 1, 2, ...; 0 for a main point none falls on */
    char nazov[OBLUK_DLZKA_NAZVU + 1]; /* the main point's name ("A" ... "B"), else "" */
    char kod[OBLUK_DLZKA_KODU + 1];    /* the main point's name, "OS" on the axis, a code of
                                          its own per offset line */
    double stanicenie;                 /* the route's chainage (m) */
    char usek[OBLUK_DLZKA_USEKU + 1];  /* the element it lies on by its ends ("A-TK"); a point
                                          where two meet: the one before */
    int prvok;                         /* that element's index in the listing's prvky */
    double odsadenie; /* offset from the axis (m): + right, - left; 0 on the axis */
    double y, x;      /* m */
    /* Polar elements from the station, when asked for (ma_polarne 1): the direction clockwise
     * from the backsight in [0, 400) (gon), the bearing from the station (gon) and the distance
     * to set out on the ground (m). polarne_chyba 1: the point lies on the station, so the
     * direction is undefined and only dlzka 0 is given. */
    int ma_polarne;
    int polarne_chyba;
    double smer, smernik, dlzka;
} obluk_riadok;

/* A point measured after the stake-out (--kontrola) that the check set against a design point
 * of the listing. */
typedef struct {
    char id[OBLUK_DLZKA_ID + 1];
    double y, x;      /* as measured (m) */
    int v_tolerancii; /* 1: within the tolerance of its design point; 0: outside it */
    double d;         /* its distance from the design point (m) */
} obluk_merany;

/* One stake-out listing, finished: everything a module takes of it. */
typedef struct {
    int zoznam; /* the number of the listing in the session, 1, 2, ... */
    /* 1: every point lies in S-JTSK's range for Slovakia and Czechia; 0: a local system */
    int sjtsk;
    /* The gon-radian factor the listing was computed with, gon per radian: 200/pi, or the
     * customary 63.662 (its half angles 400/pi or 127.324), for the files to state. */
    double ro;
    int presne;               /* 1: exact angles (200/pi gon per radian); 0: the customary 63.662 */
    double krok;              /* the stationing: distance between the stake-out points (m, > 0) */
    double stanicenie_a;      /* the route's chainage of A (m) */
    double dlzka;             /* the route's length A-B (m) */
    const obluk_prvok* prvky; /* the route's elements in order of chainage */
    size_t pocet_prvkov;
    const obluk_krivka* krivky; /* the route's curves as solved, in order of chainage */
    size_t pocet_krivok;
    /* The route as a polyline: chords at most OBLUK_CHYBA_TETIVY off it, every element's ends
     * and every axis row as vertices of their own. */
    const obluk_vrchol* vrcholy;
    size_t pocet_vrcholov;
    /* The route's polyline at another bound, as vrcholy is made (every element's ends and
     * every axis row a vertex): fills at most `najviac` vertices into `vrcholy` and returns how
     * many the bound takes (call with 0 to learn it); 0 when chyba is not a positive number.
     * `trasa` is handed back. */
    size_t (*vzorky)(const void* trasa, double chyba, obluk_vrchol* vrcholy, size_t najviac);
    /* The point of the route at its chainage s (m), with the tangent's bearing (gon) there;
     * 0 when s is not a number. */
    int (*bod)(const void* trasa, double s, obluk_yx* b, double* smernik);
    const void* trasa;
    /* The rows in order of chainage: the main points (nazov "A" ... "B"), the stake-out points,
     * and the points at offsets from the axis. */
    const obluk_riadok* riadky;
    size_t pocet_riadkov;
    int ma_stanovisko; /* 1: the rows' polar elements are from this station and backsight */
    obluk_yx stanovisko, orientacia;
    double faktor_mierky; /* K: the distance on the ground is the grid distance / K (1 none) */
    /* The measured points checked against the listing's design points (none without
     * --kontrola). */
    const obluk_merany* merane;
    size_t pocet_meranych;
} obluk_zoznam;

/* ---- what the exchange modules share of their failures --------------------------------- */

/* Room for a module's reason, the caller's buffer (bytes, the terminating zero included). */
#define OBLUK_DLZKA_DOVODU 512

/* The sentence of `format` into chyba (at most dlzka bytes, terminated); nothing for a NULL
 * or empty buffer. */
static inline void obluk_napis(char* chyba, size_t dlzka, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
static inline void obluk_napis(char* chyba, size_t dlzka, const char* format, ...) {
    va_list a;
    if (chyba == NULL || dlzka == 0) return;
    va_start(a, format);
    vsnprintf(chyba, dlzka, format, a);
    va_end(a);
}

/* The system of a file's coordinates: none yet (no listing written), S-JTSK or local. */
enum { OBLUK_SYSTEM_ZIADNY = 0, OBLUK_SYSTEM_SJTSK = 1, OBLUK_SYSTEM_MIESTNY = 2 };

/* A file holds one system: 1 with the reason in chyba when listing `zoznam`, of system `s`,
 * cannot join a file that already holds listings of system `suboru`; else 0. The file is
 * named in the sentence as `subor` ("subor LandXML") and `do_suboru` ("do LandXML"). */
static inline int obluk_iny_system(char* chyba, size_t dlzka, int zoznam, int s, int suboru,
                                   const char* subor, const char* do_suboru) {
    if (suboru == OBLUK_SYSTEM_ZIADNY || suboru == s) return 0;
    obluk_napis(chyba, dlzka, "vytycenie %d ma %s suradnice a %s uz %s, %s sa nezapisalo", zoznam,
                s == OBLUK_SYSTEM_SJTSK ? "S-JTSK" : "miestne", subor,
                suboru == OBLUK_SYSTEM_SJTSK ? "S-JTSK" : "miestne", do_suboru);
    return 1;
}

/* ---- the plan: the printed stake-out drawing (obluk_plan.so, cairo) -------------------- */

/* It opens, creates or names no file: every byte goes through the output the program gives it,
 * which creates, replaces and names the files. */
#define OBLUK_PLAN_VERZIA 6

/* The kind of file, chosen by the caller from FILE's extension. */
enum { OBLUK_PLAN_PDF = 1, OBLUK_PLAN_SVG = 2, OBLUK_PLAN_PNG = 3 };

/* The paper of a sheet. */
enum { OBLUK_PAPIER_A4 = 0, OBLUK_PAPIER_A3 = 1 };

/* The coordinate system: guessed from the coordinates (S-JTSK when every point lies in its
 * range), or as the user said. */
enum { OBLUK_SURADNICE_ODHAD = 0, OBLUK_SURADNICE_SJTSK = 1, OBLUK_SURADNICE_MIESTNE = 2 };

/* Where the plan's bytes go: the program's files. A sheet is one file: the PDF (one sheet for
 * the whole plan, asked for once, n = 1, at the first listing), or one SVG or PNG file per
 * sheet (n = 1, 2, ...). The functions return 0, or -1 with the reason in chyba (for zapis
 * errno tells it). A sheet opened but never closed (after a failed write) is discarded by the
 * program: the file it would replace stays as it was. */
typedef struct {
    void* kontext; /* handed back to each function */
    /* opens the output of sheet n (1, 2, ...); a PDF asks once, n = 1 */
    int (*otvor_list)(void* kontext, int n, char* chyba, size_t dlzka);
    int (*zapis)(void* kontext, const unsigned char* data, size_t n); /* 0 or -1 */
    /* the sheet is whole: the program renames it into place */
    int (*zavri_list)(void* kontext, int n, char* chyba, size_t dlzka);
} obluk_plan_vystup;

typedef struct obluk_plan obluk_plan; /* an open plan */

/* What kresli reports. */
enum {
    OBLUK_PLAN_NAKRESLENY = 0,  /* the listing is drawn */
    OBLUK_PLAN_BEZ_ZOZNAMU = 1, /* this listing could not be drawn; the plan takes the next */
    OBLUK_PLAN_ZLYHAL = -1      /* a write failed: the plan takes no more listings */
};

typedef struct {
    int verzia; /* OBLUK_PLAN_VERZIA */
    /* Starts a plan of the kind druh (OBLUK_PLAN_*) on `papier` (OBLUK_PAPIER_*) in the system
     * `suradnice` (OBLUK_SURADNICE_*), writing through *vystup, which must stay valid until
     * zatvor. No sheet is opened yet: a plan with no listing writes nothing. NULL with the
     * reason for a bad kind or no memory. */
    obluk_plan* (*otvor)(int druh, int papier, int suradnice, const obluk_plan_vystup* vystup,
                         char* chyba, size_t dlzka);
    /* Draws one listing: the next pages of the PDF, or the next SVG or PNG sheets.
     * OBLUK_PLAN_BEZ_ZOZNAMU for a listing that cannot be drawn, or a sheet that could not be
     * opened (the next listing tries that sheet again). */
    int (*kresli)(obluk_plan* plan, const obluk_zoznam* zoznam, char* chyba, size_t dlzka);
    /* Finishes the plan (NULL allowed): the PDF is finished and its sheet closed. 0, or -1
     * when finishing failed or the plan had failed; after a failure the open sheet is left
     * unclosed, for the program to discard. The plan is freed either way. */
    int (*zatvor)(obluk_plan* plan, char* chyba, size_t dlzka);
} obluk_plan_rozhranie;

/* ---- LandXML (obluk_landxml.so, libxml2) ------------------------------------------------ */

/* The session's listings as one LandXML 1.2 file, an alignment and its points per listing.
 * The module does not open files: the program hands it a function that takes the bytes. */
#define OBLUK_LANDXML_VERZIA 5

/* How S-JTSK coordinates are written. */
enum {
    /* northing = X, easting = Y, epsgCode 5513: as typed, as controllers set up for S-JTSK
       take them */
    OBLUK_LANDXML_SJTSK = 0,
    /* northing = -X, easting = -Y, epsgCode 5514 (Krovak East North) for CAD and GIS */
    OBLUK_LANDXML_5514 = 1
};

/* What zoznam reports, the GIS module's too. */
enum {
    OBLUK_VYMENA_OK = 0,
    OBLUK_VYMENA_ODMIETNUTY = 1, /* the listing cannot go into this file: nothing of it written */
    OBLUK_VYMENA_CHYBA = -1      /* writing failed: the file is lost */
};

/* Takes the next `dlzka` bytes of the file; returns 0, or -1 when they could not be written. */
typedef int (*obluk_landxml_zapis)(void* kontext, const char* data, size_t dlzka);

typedef struct obluk_landxml obluk_landxml; /* a file being written */

typedef struct {
    int verzia; /* OBLUK_LANDXML_VERZIA */
    /* Starts a file whose bytes go to zapis(kontext, ...), with S-JTSK coordinates as `os`
     * (OBLUK_LANDXML_*) and `aplikacia`, `verzia_aplikacie` in its Application element.
     * Nothing is written yet. NULL when there is no memory. */
    obluk_landxml* (*otvor)(obluk_landxml_zapis zapis, void* kontext, int os, const char* aplikacia,
                            const char* verzia_aplikacie, char* chyba, size_t dlzka);
    /* Writes one listing: an Alignments group with its alignment and a CgPoints group with its
     * rows. OBLUK_VYMENA_ODMIETNUTY for a listing that is no route (no arc, a radius or a
     * length that is not positive and finite) or whose system differs from that of the
     * listings already written; nothing of it is written and later listings may follow.
     * OBLUK_VYMENA_CHYBA when writing failed. */
    int (*zoznam)(obluk_landxml* f, const obluk_zoznam* z, char* chyba, size_t dlzka);
    /* Ends the document (a file without listings holds the header alone) and frees f (NULL
     * allowed). 0, or -1 when writing failed. */
    int (*zatvor)(obluk_landxml* f, char* chyba, size_t dlzka);
} obluk_landxml_rozhranie;

/* ---- GIS layers (obluk_gis.so, GDAL/OGR) ------------------------------------------------ */

/* The route as a line, its main points and its stake-out points. S-JTSK listings go out in
 * EPSG:5514, local ones without a spatial reference in the same axes. */
#define OBLUK_GIS_VERZIA 5

/* The format, chosen by the caller from the file's extension. */
enum { OBLUK_GIS_GPKG = 1, OBLUK_GIS_GEOJSON = 2, OBLUK_GIS_DXF = 3, OBLUK_GIS_KML = 4 };

typedef struct obluk_gis obluk_gis; /* a file being written */

typedef struct {
    int verzia; /* OBLUK_GIS_VERZIA */
    /* Prepares the file `cesta` (which must not exist) in the format `druh` (OBLUK_GIS_*):
     * GDAL's driver is looked up, nothing is created until the first listing or zatvor.
     * NULL with the reason when GDAL has no such driver. */
    obluk_gis* (*otvor)(const char* cesta, int druh, char* chyba, size_t dlzka);
    /* Adds one listing's features. OBLUK_VYMENA_ODMIETNUTY for a listing that is no route, a
     * local listing in KML (which needs WGS 84), or a listing whose system differs from that
     * of the listings already written. OBLUK_VYMENA_CHYBA when GDAL failed. */
    int (*zoznam)(obluk_gis* g, const obluk_zoznam* z, char* chyba, size_t dlzka);
    /* Finishes the file (a session without listings leaves its empty layers) and frees g (NULL
     * allowed). 0, or -1 when GDAL failed. */
    int (*zatvor)(obluk_gis* g, char* chyba, size_t dlzka);
} obluk_gis_rozhranie;

/* ---- the diagram's window (obluk_okno.so, SDL2 and SDL2_gfx) ---------------------------- */

/* The off-screen canvas and the graphics window. The module uses no C++ runtime. Coordinates
 * are pixels, x to the right and y downwards from the top left corner; colours are 0xRRGGBB.
 * Not thread-safe: the program calls it from one thread. */
#define OBLUK_OKNO_VERZIA 3

/* What otvor_okno reports. */
enum {
    OBLUK_OKNO_OK = 0,
    OBLUK_OKNO_BEZ_DISPLEJA = 1, /* no display to open a window on */
    OBLUK_OKNO_CHYBA_VIDEA = 2,  /* the video system refused to start */
    OBLUK_OKNO_CHYBA_OKNA = 3    /* the window could not be made */
};

typedef struct obluk_platno obluk_platno; /* a canvas */

typedef struct {
    int verzia; /* OBLUK_OKNO_VERZIA */

    /* A black canvas of sirka x vyska pixels (1 to 16384 each), drawn by a software renderer:
     * it needs no display. Only one canvas may exist at a time (the font's glyphs are cached
     * for one renderer). Returns NULL with a sentence in chyba (at most dlzka bytes,
     * terminated) when there is no memory for it. */
    obluk_platno* (*platno_vytvor)(int sirka, int vyska, char* chyba, size_t dlzka);
    void (*platno_zrus)(obluk_platno* p); /* NULL is allowed */

    /* Drawing, one pixel wide; anything off the canvas is clipped. Both ends of a line are
     * drawn. The arc runs from zaciatok to koniec, degrees counter-clockwise as seen from the
     * canvas's +x direction. The text is in the 8 x 8 font, its top left corner at (x, y). */
    void (*ciara)(obluk_platno* p, int x1, int y1, int x2, int y2, uint32_t farba);
    void (*kruhovy_obluk)(obluk_platno* p, int x, int y, int polomer, int zaciatok, int koniec,
                          uint32_t farba);
    void (*elipsa)(obluk_platno* p, int x, int y, int rx, int ry, uint32_t farba);
    void (*plna_elipsa)(obluk_platno* p, int x, int y, int rx, int ry, uint32_t farba);
    void (*text)(obluk_platno* p, int x, int y, const char* s, uint32_t farba);

    /* The canvas's pixels 0xAARRGGBB, *riadok pixels from one row to the next: valid and at
     * the same address until platno_zrus. */
    const uint32_t* (*pixely)(const obluk_platno* p, int* sirka, int* vyska, int* riadok);

    /* The one graphics window, for a picture of sirka x vyska pixels. Returns OBLUK_OKNO_OK or
     * a failure with a sentence in veta (at most dlzka bytes, terminated). With neither
     * DISPLAY nor WAYLAND_DISPLAY set (and no SDL_VIDEODRIVER asked for) it reports
     * OBLUK_OKNO_BEZ_DISPLEJA without starting the video system. */
    int (*otvor_okno)(int sirka, int vyska, char* veta, size_t dlzka);

    /* Shows the picture (as pixely gives it); the memory must stay unchanged until the next
     * call or zatvor_okno, so that the window can draw it again when it is uncovered. */
    void (*ukaz)(const uint32_t* pixely, int sirka, int vyska, int riadok);

    void (*zatvor_okno)(void); /* also when none is open */

    /* A pause of ms milliseconds that keeps answering the window system; it sleeps, it does
     * not spin. */
    void (*cakaj)(unsigned ms);

    /* Waits for one key pressed in the window: its character (0 for a key outside ASCII),
     * 0 when the window was closed or none is open, -1 when the event queue failed. A
     * modifier alone is no key; keys pressed before the call are kept (up to 16). */
    int (*kluc_okna)(void);

    /* The same wait, at most ms milliseconds: OBLUK_OKNO_ZIADNY_KLUC when no key came by then,
     * so that the program can end the wait on a signal it recorded. */
    int (*kluc_okna_do)(unsigned ms);
} obluk_okno_rozhranie;

/* What kluc_okna_do reports when its time ran out. */
#define OBLUK_OKNO_ZIADNY_KLUC (-2)

#ifdef __cplusplus
}
#endif

#endif /* OBLUK_MODUL_H */
