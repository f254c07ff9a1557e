/* The GIS module: the session's listings as GIS layers through GDAL/OGR (GeoPackage, GeoJSON,
 * DXF, KML), the route as a line, its main points and its stake-out points. It is a shared
 * object of its own (obluk_gis.so) that the program loads only when a GIS file was asked for,
 * so that starting the program does not load GDAL and the hundreds of libraries it brings.
 *
 * A C interface of plain C types: the module exports one symbol, obluk_gis_tabulka, the table of
 * its functions. No C++ exception crosses it and GDAL's own messages stay inside; every failure
 * comes back as a return value with a sentence in the caller's buffer (at most dlzka bytes,
 * terminated).
 *
 * Coordinates are as typed (S-JTSK or local, Y first), metres; angles in gon. S-JTSK listings
 * go out in EPSG:5514 (easting = -Y, northing = -X), local ones without a spatial reference in
 * the same axes (easting = -Y, northing = -X). */
#ifndef OBLUK_GIS_H
#define OBLUK_GIS_H

#include <stddef.h>

#include "geometry/riadok.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The version of the table below; the program refuses a module with another. */
#define OBLUK_GIS_VERZIA 1

/* The name of the table for dlsym. */
#define OBLUK_GIS_SYMBOL "obluk_gis_tabulka"

/* The format, chosen by the caller from the file's extension. */
enum { OBLUK_GIS_GPKG = 1, OBLUK_GIS_GEOJSON = 2, OBLUK_GIS_DXF = 3, OBLUK_GIS_KML = 4 };

/* What zoznam reports. */
enum {
    OBLUK_GIS_OK = 0,
    OBLUK_GIS_ODMIETNUTY = 1, /* the listing cannot go into this file: nothing of it written */
    OBLUK_GIS_CHYBA = -1      /* GDAL failed: the file is lost */
};

/* The most a chord of the drawn arc departs from the arc (m). */
#define OBLUK_GIS_CHYBA_TETIVY 0.01

typedef struct {
    double y, x; /* m */
} obluk_gis_yx;

/* One listing of key p: the route and the rows of its points. */
typedef struct {
    int zoznam; /* the number of the listing in the session, 1, 2, ... */
    /* 1: every point lies in S-JTSK's range (geometry/sjtsk.h); 0: a local system */
    int sjtsk;
    obluk_gis_yx A, TK, KT, B, S;
    int Q;                      /* +1 the arc turns right (clockwise on the map), -1 left */
    double r;                   /* radius (m, > 0) */
    double dlzka_trasy;         /* route length A-B (m) */
    double stanicenie_a;        /* chainage of A on the route (m) */
    const obluk_riadok* riadky; /* the listing's rows in order of chainage */
    size_t pocet_riadkov;
} obluk_gis_zoznam;

typedef struct obluk_gis obluk_gis; /* a file being written */

typedef struct {
    int verzia; /* OBLUK_GIS_VERZIA */

    /* Prepares the file `cesta` (which must not exist) in the format `druh` (OBLUK_GIS_*):
     * GDAL's driver is looked up, nothing is created until the first listing or zatvor.
     * Returns NULL with the reason when GDAL has no such driver. */
    obluk_gis* (*otvor)(const char* cesta, int druh, char* chyba, size_t dlzka);

    /* Adds one listing's features. OBLUK_GIS_ODMIETNUTY with the reason for a listing that is
     * no route, a local listing in KML (which needs WGS 84), or a listing whose system differs
     * from that of the listings already written (a layer has one spatial reference).
     * OBLUK_GIS_CHYBA with the reason when GDAL failed. */
    int (*zoznam)(obluk_gis* g, const obluk_gis_zoznam* z, char* chyba, size_t dlzka);

    /* Finishes the file (a session without listings leaves its empty layers) and frees g (NULL
     * allowed). Returns 0, or -1 when GDAL failed, with the reason. */
    int (*zatvor)(obluk_gis* g, char* chyba, size_t dlzka);
} obluk_gis_rozhranie;

#ifdef __cplusplus
}
#endif

#endif /* OBLUK_GIS_H */
