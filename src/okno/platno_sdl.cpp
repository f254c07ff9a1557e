// The off-screen canvas: an SDL surface drawn by SDL's software renderer with SDL2_gfx's
// primitives and 8 x 8 font, so it needs no display and keeps what was drawn.
#include "okno/platno_sdl.h"

#include <cstdio>

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL2_gfxPrimitives.h>

struct obluk_platno {
    SDL_Surface* plocha;
    SDL_Renderer* kreslic;
};

namespace obluk {
namespace okno {

namespace {

// Larger sides are refused before SDL is asked: the canvas is one screen, and the size in
// bytes must stay far from overflowing an int.
constexpr int kNajvacsiaStrana = 16384;

Uint8 cervena(std::uint32_t farba) {
    return static_cast<Uint8>(farba >> 16);
}
Uint8 zelena(std::uint32_t farba) {
    return static_cast<Uint8>(farba >> 8);
}
Uint8 modra(std::uint32_t farba) {
    return static_cast<Uint8>(farba);
}

// SDL2_gfx takes 16-bit coordinates; anything beyond them is far off the canvas anyway.
Sint16 s16(int v) {
    return static_cast<Sint16>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

bool existuje(const obluk_platno* p) {
    return p != nullptr && p->kreslic != nullptr;
}

}  // namespace

obluk_platno* platno_vytvor(int sirka, int vyska, char* chyba, std::size_t dlzka) {
    if (sirka < 1 || vyska < 1 || sirka > kNajvacsiaStrana || vyska > kNajvacsiaStrana) {
        if (chyba != nullptr && dlzka > 0) {
            std::snprintf(chyba, dlzka, "A picture of %d x %d pixels cannot be made", sirka, vyska);
        }
        return nullptr;
    }
    obluk_platno* p = static_cast<obluk_platno*>(SDL_calloc(1, sizeof(obluk_platno)));
    if (p != nullptr) {
        p->plocha = SDL_CreateRGBSurfaceWithFormat(0, sirka, vyska, 32, SDL_PIXELFORMAT_ARGB8888);
        if (p->plocha != nullptr) p->kreslic = SDL_CreateSoftwareRenderer(p->plocha);
    }
    if (!existuje(p)) {
        if (chyba != nullptr && dlzka > 0) {
            std::snprintf(chyba, dlzka, "Not enough memory for the picture (%s)", SDL_GetError());
        }
        platno_zrus(p);
        return nullptr;
    }
    // SDL2_gfx keeps the glyphs it has drawn as textures of the renderer they were drawn
    // with, in one cache for the whole program: a new renderer must start from an empty one.
    gfxPrimitivesSetFont(nullptr, 0, 0);
    SDL_SetRenderDrawColor(p->kreslic, 0, 0, 0, 255);
    SDL_RenderClear(p->kreslic);
    SDL_RenderFlush(p->kreslic);
    return p;
}

void platno_zrus(obluk_platno* p) {
    if (p == nullptr) return;
    if (p->kreslic != nullptr) {
        gfxPrimitivesSetFont(nullptr, 0, 0);  // frees the cached glyphs while their renderer lives
        SDL_DestroyRenderer(p->kreslic);
    }
    if (p->plocha != nullptr) SDL_FreeSurface(p->plocha);
    SDL_free(p);
}

void ciara(obluk_platno* p, int x1, int y1, int x2, int y2, std::uint32_t farba) {
    if (!existuje(p)) return;
    lineRGBA(p->kreslic, s16(x1), s16(y1), s16(x2), s16(y2), cervena(farba), zelena(farba),
             modra(farba), 255);
    SDL_RenderFlush(p->kreslic);
}

void kruhovy_obluk(obluk_platno* p, int x, int y, int polomer, int zaciatok, int koniec,
                   std::uint32_t farba) {
    if (!existuje(p)) return;
    // SDL2_gfx turns its angles clockwise as seen (y grows downwards), so the counter-clockwise
    // arc from zaciatok to koniec is its arc from -koniec to -zaciatok.
    arcRGBA(p->kreslic, s16(x), s16(y), s16(polomer), s16(360 - koniec), s16(360 - zaciatok),
            cervena(farba), zelena(farba), modra(farba), 255);
    SDL_RenderFlush(p->kreslic);
}

void elipsa(obluk_platno* p, int x, int y, int rx, int ry, std::uint32_t farba) {
    if (!existuje(p)) return;
    ellipseRGBA(p->kreslic, s16(x), s16(y), s16(rx), s16(ry), cervena(farba), zelena(farba),
                modra(farba), 255);
    SDL_RenderFlush(p->kreslic);
}

void plna_elipsa(obluk_platno* p, int x, int y, int rx, int ry, std::uint32_t farba) {
    if (!existuje(p)) return;
    filledEllipseRGBA(p->kreslic, s16(x), s16(y), s16(rx), s16(ry), cervena(farba), zelena(farba),
                      modra(farba), 255);
    SDL_RenderFlush(p->kreslic);
}

void text(obluk_platno* p, int x, int y, const char* s, std::uint32_t farba) {
    if (!existuje(p) || s == nullptr) return;
    stringRGBA(p->kreslic, s16(x), s16(y), s, cervena(farba), zelena(farba), modra(farba), 255);
    SDL_RenderFlush(p->kreslic);
}

const std::uint32_t* pixely(const obluk_platno* p, int* sirka, int* vyska, int* riadok) {
    const bool je = existuje(p);
    if (sirka != nullptr) *sirka = je ? p->plocha->w : 0;
    if (vyska != nullptr) *vyska = je ? p->plocha->h : 0;
    if (riadok != nullptr) *riadok = je ? p->plocha->pitch / 4 : 0;
    return je ? static_cast<const std::uint32_t*>(p->plocha->pixels) : nullptr;
}

}  // namespace okno
}  // namespace obluk
