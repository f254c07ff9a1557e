/* What the exchange modules share of their failures: the sentence written into the caller's
 * buffer, and the one coordinate system a file holds. Pure formatting into a buffer, no I/O;
 * a plain C header, for the modules that see only their own folder and geometry/. */
#ifndef OBLUK_HLASENIE_H
#define OBLUK_HLASENIE_H

#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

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

#ifdef __cplusplus
}
#endif

#endif /* OBLUK_HLASENIE_H */
