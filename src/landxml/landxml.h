/* The LandXML module: the session's listings as one LandXML 1.2 file, an alignment and its
 * points per listing, for road programs of field controllers and CAD. It is a shared object of
 * its own (obluk_landxml.so, written with libxml2) that the program loads only when a LandXML
 * file was asked for, so that starting the program does not load libxml2 and ICU.
 *
 * A C interface of plain C types: the module exports one symbol, obluk_landxml_tabulka, the table
 * of its functions. No C++ exception crosses it; every failure comes back as a return value with a
 * sentence in the caller's buffer (at most dlzka bytes, terminated).
 *
 * Coordinates are as typed (S-JTSK or local, Y first), metres; angles in gon. The module does
 * not open files: the program hands it a function that takes the bytes of the file. */
#ifndef OBLUK_LANDXML_H
#define OBLUK_LANDXML_H

#include <stddef.h>

#include "geometry/riadok.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The version of the table below; the program refuses a module with another. */
#define OBLUK_LANDXML_VERZIA 1

/* The name of the table for dlsym. */
#define OBLUK_LANDXML_SYMBOL "obluk_landxml_tabulka"

/* How S-JTSK coordinates are written. */
enum {
    /* northing = X, easting = Y, epsgCode 5513: as typed, as controllers set up for S-JTSK
       take them */
    OBLUK_LANDXML_SJTSK = 0,
    /* northing = -X, easting = -Y, epsgCode 5514 (Krovak East North) for CAD and GIS */
    OBLUK_LANDXML_5514 = 1
};

/* What zoznam reports. */
enum {
    OBLUK_LANDXML_OK = 0,
    OBLUK_LANDXML_ODMIETNUTY = 1, /* the listing cannot be an alignment: nothing of it written */
    OBLUK_LANDXML_CHYBA = -1      /* writing failed: the file is lost */
};

/* Takes the next `dlzka` bytes of the file; returns 0, or -1 when they could not be written. */
typedef int (*obluk_landxml_zapis)(void* kontext, const char* data, size_t dlzka);

typedef struct {
    double y, x; /* m */
} obluk_landxml_yx;

/* One listing of key p: the curve, the route and the rows of its points. */
typedef struct {
    int zoznam; /* the number of the listing in the session, 1, 2, ... */
    /* 1: every point lies in S-JTSK's range (geometry/sjtsk.h); 0: a local system, written as
       typed without a coordinate system */
    int sjtsk;
    obluk_landxml_yx A, TK, KT, B, VB, S;
    int Q;                      /* +1 the arc turns right (clockwise on the map), -1 left */
    double r;                   /* radius (m, > 0) */
    double alfa;                /* deflection = central angle (gon, > 0) */
    double dlzka_a_tk;          /* length of the straight piece A-TK (m, >= 0) */
    double dlzka_oblka;         /* arc length TK-KT (m, > 0) */
    double dlzka_kt_b;          /* length of the straight piece KT-B (m, >= 0) */
    double stanicenie_a;        /* chainage of A on the route (m) */
    const obluk_riadok* riadky; /* the listing's rows in order of chainage */
    size_t pocet_riadkov;
} obluk_landxml_zoznam;

typedef struct obluk_landxml obluk_landxml; /* a file being written */

typedef struct {
    int verzia; /* OBLUK_LANDXML_VERZIA */

    /* Starts a file whose bytes go to zapis(kontext, ...), with S-JTSK coordinates as `os`
     * (OBLUK_LANDXML_*) and `aplikacia`, `verzia_aplikacie` in its Application element.
     * Nothing is written yet. Returns NULL when there is no memory. */
    obluk_landxml* (*otvor)(obluk_landxml_zapis zapis, void* kontext, int os, const char* aplikacia,
                            const char* verzia_aplikacie, char* chyba, size_t dlzka);

    /* Writes one listing: an Alignments group with its alignment and a CgPoints group with its
     * rows. OBLUK_LANDXML_ODMIETNUTY with the reason for a listing that is no route (no arc,
     * a radius or a length that is not positive and finite) or whose system differs from that
     * of the listings already written (the file has one coordinate system); nothing of it is
     * written and later listings may follow. OBLUK_LANDXML_CHYBA when writing failed. */
    int (*zoznam)(obluk_landxml* f, const obluk_landxml_zoznam* z, char* chyba, size_t dlzka);

    /* Ends the document (a file without listings holds the header alone) and frees f (NULL
     * allowed). Returns 0, or -1 when writing failed, with the reason. */
    int (*zatvor)(obluk_landxml* f, char* chyba, size_t dlzka);
} obluk_landxml_rozhranie;

#ifdef __cplusplus
}
#endif

#endif /* OBLUK_LANDXML_H */
