#include "diagram/platno.h"

#include <cstring>

#include "diagram/grafika.h"

#if OBLUK_GRAFIKA_SDL
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL2_gfxPrimitives.h>
#endif

namespace obluk {

int sirka_textu(const char* s) {
    return 8 * static_cast<int>(std::strlen(s));
}

#if OBLUK_GRAFIKA_SDL

struct Platno::Stav {
    SDL_Surface* plocha = nullptr;
    SDL_Renderer* kreslic = nullptr;
};

namespace {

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

}  // namespace

Platno::Platno() : stav_(new Stav) {}

Platno::~Platno() {
    zrus();
}

int Platno::vytvor(int sirka, int vyska, std::string* veta) {
    zrus();
    stav_->plocha = SDL_CreateRGBSurfaceWithFormat(0, sirka, vyska, 32, SDL_PIXELFORMAT_ARGB8888);
    if (stav_->plocha != nullptr) stav_->kreslic = SDL_CreateSoftwareRenderer(stav_->plocha);
    if (stav_->kreslic == nullptr) {
        *veta = std::string("Not enough memory for the picture (") + SDL_GetError() + ")";
        zrus();
        return grafika_bez_pamate;
    }
    // SDL2_gfx keeps the glyphs it has drawn as textures of the renderer they were drawn
    // with, in one cache for the whole program: a new renderer must start from an empty one.
    gfxPrimitivesSetFont(nullptr, 0, 0);
    SDL_SetRenderDrawColor(stav_->kreslic, 0, 0, 0, 255);
    SDL_RenderClear(stav_->kreslic);
    SDL_RenderFlush(stav_->kreslic);
    return grafika_ok;
}

void Platno::zrus() {
    if (stav_->kreslic != nullptr) {
        gfxPrimitivesSetFont(nullptr, 0, 0);  // frees the cached glyphs while their renderer lives
        SDL_DestroyRenderer(stav_->kreslic);
        stav_->kreslic = nullptr;
    }
    if (stav_->plocha != nullptr) {
        SDL_FreeSurface(stav_->plocha);
        stav_->plocha = nullptr;
    }
}

bool Platno::existuje() const {
    return stav_->kreslic != nullptr;
}

void Platno::ciara(int x1, int y1, int x2, int y2, std::uint32_t farba) {
    if (!existuje()) return;
    lineRGBA(stav_->kreslic, s16(x1), s16(y1), s16(x2), s16(y2), cervena(farba), zelena(farba),
             modra(farba), 255);
    SDL_RenderFlush(stav_->kreslic);
}

void Platno::kruhovy_obluk(int x, int y, int polomer, int zaciatok, int koniec,
                           std::uint32_t farba) {
    if (!existuje()) return;
    // SDL2_gfx turns its angles clockwise as seen (y grows downwards), so the counter-clockwise
    // arc from zaciatok to koniec is its arc from -koniec to -zaciatok.
    arcRGBA(stav_->kreslic, s16(x), s16(y), s16(polomer), s16(360 - koniec), s16(360 - zaciatok),
            cervena(farba), zelena(farba), modra(farba), 255);
    SDL_RenderFlush(stav_->kreslic);
}

void Platno::elipsa(int x, int y, int rx, int ry, std::uint32_t farba) {
    if (!existuje()) return;
    ellipseRGBA(stav_->kreslic, s16(x), s16(y), s16(rx), s16(ry), cervena(farba), zelena(farba),
                modra(farba), 255);
    SDL_RenderFlush(stav_->kreslic);
}

void Platno::plna_elipsa(int x, int y, int rx, int ry, std::uint32_t farba) {
    if (!existuje()) return;
    filledEllipseRGBA(stav_->kreslic, s16(x), s16(y), s16(rx), s16(ry), cervena(farba),
                      zelena(farba), modra(farba), 255);
    SDL_RenderFlush(stav_->kreslic);
}

void Platno::text(int x, int y, const char* s, std::uint32_t farba) {
    if (!existuje()) return;
    stringRGBA(stav_->kreslic, s16(x), s16(y), s, cervena(farba), zelena(farba), modra(farba), 255);
    SDL_RenderFlush(stav_->kreslic);
}

const std::uint32_t* Platno::pixely() const {
    return existuje() ? static_cast<const std::uint32_t*>(stav_->plocha->pixels) : nullptr;
}

int Platno::sirka() const {
    return existuje() ? stav_->plocha->w : 0;
}
int Platno::vyska() const {
    return existuje() ? stav_->plocha->h : 0;
}
int Platno::riadok() const {
    return existuje() ? stav_->plocha->pitch / 4 : 0;
}

#else  // built without SDL2: there is no canvas

struct Platno::Stav {};

Platno::Platno() : stav_(new Stav) {}
Platno::~Platno() = default;

int Platno::vytvor(int, int, std::string* veta) {
    *veta = "Graphics support is not built into this program (it was built without SDL2)";
    return grafika_nepodporovana;
}

void Platno::zrus() {}
bool Platno::existuje() const {
    return false;
}
void Platno::ciara(int, int, int, int, std::uint32_t) {}
void Platno::kruhovy_obluk(int, int, int, int, int, std::uint32_t) {}
void Platno::elipsa(int, int, int, int, std::uint32_t) {}
void Platno::plna_elipsa(int, int, int, int, std::uint32_t) {}
void Platno::text(int, int, const char*, std::uint32_t) {}
const std::uint32_t* Platno::pixely() const {
    return nullptr;
}
int Platno::sirka() const {
    return 0;
}
int Platno::vyska() const {
    return 0;
}
int Platno::riadok() const {
    return 0;
}

#endif

}  // namespace obluk
