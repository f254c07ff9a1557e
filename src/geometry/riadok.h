/* One row of a stake-out listing as every output writes it: the points files (CSV, TXT, GSI),
 * the plan and the exchange files. route/riadky builds the rows of a listing once; writers and
 * modules only format them and compute nothing of their own. A plain C struct, so that the
 * modules, which see only their own interface and geometry/, take the same rows.
 *
 * Coordinates are as typed (S-JTSK or local, Y first), metres; angles in gon. */
#ifndef OBLUK_RIADOK_H
#define OBLUK_RIADOK_H

#ifdef __cplusplus
extern "C" {
#endif

/* The longest identifier an instrument takes, without the terminating zero. */
enum { OBLUK_DLZKA_ID = 16, OBLUK_DLZKA_KODU = 16 };

/* The piece of the route a point lies on (a point exactly on TK or KT: the piece before it). */
enum { OBLUK_RIADOK_A_TK = 0, OBLUK_RIADOK_TK_KT = 1, OBLUK_RIADOK_KT_B = 2 };

typedef struct {
    /* Unique in the file: at most OBLUK_DLZKA_ID characters of [0-9A-Za-z.+_-] ("1-5",
     * "1-TK", "1-5P3.50"). */
    char id[OBLUK_DLZKA_ID + 1];
    int zoznam;    /* the listing's number in the session, 1, 2, ... */
    int bod;       /* the stake-out point's number as listed, 1, 2, ...; 0 for a main point
                      that no stake-out point falls on */
    char nazov[3]; /* "A", "TK", "K", "KT" or "B" for a main point, else "" */
    char kod[OBLUK_DLZKA_KODU + 1]; /* the point's code: the main point's name, "OS" on the
                                       axis, a code of its own per offset line */
    double stanicenie; /* chainage on the route (m): the chainage of A plus the distance from A */
    int usek;          /* OBLUK_RIADOK_* */
    double odsadenie;  /* offset from the axis (m): + right, - left in the direction of
                          chainage; 0 on the axis */
    double y, x;       /* m */
    /* Polar elements from the station, when asked for (ma_polarne 1): the direction clockwise
     * from the backsight in [0, 400) (gon), the bearing from the station (gon) and the distance
     * to set out on the ground (m). polarne_chyba 1: the point lies on the station, so the
     * direction is undefined and only dlzka 0 is given. */
    int ma_polarne;
    int polarne_chyba;
    double smer, smernik, dlzka;
} obluk_riadok;

#ifdef __cplusplus
}
#endif

#endif /* OBLUK_RIADOK_H */
