/* The diagram's window module: the off-screen canvas and the graphics window, the only code of
 * the program that uses SDL2 and SDL2_gfx. It is a shared object of its own (obluk_okno.so)
 * that the program loads only when key s asks for the diagram, so that starting the program
 * does not load SDL and the few dozen libraries it brings.
 *
 * A C interface of plain C types: the module exports one symbol, obluk_okno, the table of its
 * functions.
 * No C++ exception crosses it (the module is built without them and uses no C++ runtime);
 * every failure comes back as a return value with a sentence in the caller's buffer.
 * Coordinates are pixels, x to the right and y downwards from the top left corner; colours are
 * 0xRRGGBB. Not thread-safe: the program calls it from one thread. */
#ifndef OBLUK_OKNO_H
#define OBLUK_OKNO_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The version of the table below; the program refuses a module with another. */
#define OBLUK_OKNO_VERZIA 2

/* The name of the table for dlsym. */
#define OBLUK_OKNO_SYMBOL "obluk_okno"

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

#endif /* OBLUK_OKNO_H */
