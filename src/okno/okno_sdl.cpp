// The window system: the one place of the program that starts the video system, opens a
// window, shows the picture in it and takes the window's events. With the canvas it makes the
// window module; this file also holds the module's one exported symbol, its table.
//
// The module uses no part of the C++ library (no allocation, no exceptions, no local statics
// that need a guard) and is linked as C: it brings no C++ runtime of its own to clash with the
// program's, which may be linked into the program statically.
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "okno/platno_sdl.h"
#include "rozhranie/obluk_modul.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace {

const char kNazovOkna[] = "Schema kruznicoveho obluka";

// A keyboard keeps a few keys typed ahead; a key pressed during the animation ends the wait
// that follows it, as it would on a console.
constexpr int kNajviacKlucov = 16;

void napis(char* kam, std::size_t dlzka, const char* veta, const char* dovod) {
    if (kam == nullptr || dlzka == 0) return;
    if (dovod != nullptr) {
        std::snprintf(kam, dlzka, "%s: %s", veta, dovod);
    } else {
        std::snprintf(kam, dlzka, "%s", veta);
    }
}

bool nastavena(const char* premenna) {
    const char* v = std::getenv(premenna);
    return v != nullptr && v[0] != '\0';
}

// Chooses SDL's video driver before SDL starts; false when there is no display at all. Left to
// itself SDL tries Wayland first whenever it is built with it, and the Wayland library reports
// on standard error that it found no session; with only an X display that probe is pointless.
bool vyber_ovladac() {
    if (nastavena("SDL_VIDEODRIVER")) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // the user's choice, as the variable says
        return true;
    }
    if (nastavena("WAYLAND_DISPLAY")) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // SDL picks between Wayland and X11
        return true;
    }
    if (nastavena("DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        return true;
    }
    return false;
}

// SDL's offscreen and dummy drivers run a window nobody can see: when nothing better is
// found SDL falls back to them by itself, and the program would then wait for a key in an
// invisible window. They count only when they were asked for by name.
bool viditelny_ovladac() {
    const char* ovladac = SDL_GetCurrentVideoDriver();
    if (ovladac == nullptr) return false;
    if (SDL_strcasecmp(ovladac, "offscreen") != 0 && SDL_strcasecmp(ovladac, "dummy") != 0) {
        return true;
    }
    const char* ziadane = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (ziadane == nullptr) return false;
    // a single name or a comma-separated list
    const std::size_t dlzka = SDL_strlen(ovladac);
    for (const char* od = ziadane;;) {
        const char* po = SDL_strchr(od, ',');
        const std::size_t n = po != nullptr ? static_cast<std::size_t>(po - od) : SDL_strlen(od);
        if (n == dlzka && SDL_strncasecmp(od, ovladac, n) == 0) return true;
        if (po == nullptr) return false;
        od = po + 1;
    }
}

bool je_modifikator(SDL_Keycode k) {
    switch (k) {
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
        case SDLK_MODE:
        case SDLK_CAPSLOCK:
        case SDLK_NUMLOCKCLEAR:
        case SDLK_SCROLLLOCK:
            return true;
        default:
            return false;
    }
}

long long teraz_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Okno {
    bool spusteny = false;  // SDL_Init succeeded and SDL_Quit is due
    SDL_Window* okno = nullptr;
    SDL_Renderer* kreslic = nullptr;
    SDL_Texture* textura = nullptr;
    const std::uint32_t* pixely = nullptr;
    int sirka = 0, vyska = 0, riadok = 0;
    int klucy[kNajviacKlucov] = {};  // keys pressed and not read yet, from prvy on
    int prvy = 0, pocet = 0;
    bool zatvorene = false;  // the user asked to close the window
};

Okno o;

bool vytvor_texturu(int sirka, int vyska) {
    if (o.textura != nullptr) SDL_DestroyTexture(o.textura);
    o.textura = SDL_CreateTexture(o.kreslic, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  sirka, vyska);
    if (o.textura == nullptr) return false;
    SDL_SetTextureScaleMode(o.textura, SDL_ScaleModeNearest);
    return true;
}

void prekresli() {
    if (o.kreslic == nullptr || o.textura == nullptr) return;
    SDL_SetRenderDrawColor(o.kreslic, 0, 0, 0, 255);
    SDL_RenderClear(o.kreslic);
    if (o.pixely != nullptr) {
        SDL_UpdateTexture(o.textura, nullptr, o.pixely, o.riadok * 4);
        SDL_RenderCopy(o.kreslic, o.textura, nullptr, nullptr);
    }
    SDL_RenderPresent(o.kreslic);
}

void zatvor_okno() {
    if (o.textura != nullptr) SDL_DestroyTexture(o.textura);
    if (o.kreslic != nullptr) SDL_DestroyRenderer(o.kreslic);
    if (o.okno != nullptr) SDL_DestroyWindow(o.okno);
    const bool spusteny = o.spusteny;
    o = Okno{};
    if (spusteny) SDL_Quit();
}

int otvor_okno(int sirka, int vyska, char* veta, std::size_t dlzka) {
    zatvor_okno();
    if (!vyber_ovladac()) {
        napis(veta, dlzka,
              "No display was found to open the graphics window on (the program needs a "
              "desktop session: X11 or Wayland)",
              nullptr);
        return OBLUK_OKNO_BEZ_DISPLEJA;
    }
    // Ctrl+C in the terminal must still end the program, not turn into a window event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's own framebuffer, not one emulated through OpenGL: that would start a
    // graphics driver (on a machine without a GPU, a renderer with a thread per core) to
    // show one still picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        napis(veta, dlzka, "The video system could not be started", SDL_GetError());
        SDL_Quit();
        return OBLUK_OKNO_CHYBA_VIDEA;
    }
    o.spusteny = true;
    if (!viditelny_ovladac()) {
        napis(veta, dlzka,
              "No display was found to open the graphics window on (the program needs a "
              "desktop session: X11 or Wayland)",
              nullptr);
        zatvor_okno();
        return OBLUK_OKNO_BEZ_DISPLEJA;
    }
    o.okno = SDL_CreateWindow(kNazovOkna, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, sirka,
                              vyska, SDL_WINDOW_RESIZABLE);
    if (o.okno != nullptr) {
        // The picture is a few hundred kilobytes shown a few dozen times: the software
        // renderer does that with no graphics driver and next to no work.
        o.kreslic = SDL_CreateRenderer(o.okno, -1, SDL_RENDERER_SOFTWARE);
        if (o.kreslic == nullptr) o.kreslic = SDL_CreateRenderer(o.okno, -1, 0);
    }
    if (o.kreslic == nullptr || !vytvor_texturu(sirka, vyska)) {
        napis(veta, dlzka, "The graphics window could not be created", SDL_GetError());
        zatvor_okno();
        return OBLUK_OKNO_CHYBA_OKNA;
    }
    SDL_SetWindowMinimumSize(o.okno, sirka, vyska);
    // An enlarged window shows the picture scaled by a whole factor, its pixels sharp.
    SDL_RenderSetLogicalSize(o.kreslic, sirka, vyska);
    SDL_RenderSetIntegerScale(o.kreslic, SDL_TRUE);
    SDL_StopTextInput();
    o.sirka = sirka;
    o.vyska = vyska;
    return OBLUK_OKNO_OK;
}

void ukaz(const std::uint32_t* pixely, int sirka, int vyska, int riadok) {
    o.pixely = pixely;
    if (sirka != o.sirka || vyska != o.vyska) return;
    o.riadok = riadok;
    prekresli();
}

// Closing the window is taken as the key the diagram waits for: like a key typed ahead it
// ends that wait, and the animation before it still runs to its end.
void zavri_na_ziadost() {
    o.zatvorene = true;
}

void spracuj(const SDL_Event& u) {
    switch (u.type) {
        case SDL_QUIT:
            zavri_na_ziadost();
            break;
        case SDL_WINDOWEVENT:
            switch (u.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    zavri_na_ziadost();
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    prekresli();
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:  // the texture is lost with the device
            if (vytvor_texturu(o.sirka, o.vyska)) prekresli();
            break;
        case SDL_RENDER_TARGETS_RESET:
            prekresli();
            break;
        case SDL_KEYDOWN:
            if (u.key.repeat == 0 && !je_modifikator(u.key.keysym.sym) &&
                o.pocet < kNajviacKlucov) {
                const SDL_Keycode k = u.key.keysym.sym;
                o.klucy[(o.prvy + o.pocet) % kNajviacKlucov] =
                    k >= 0 && k < 128 ? static_cast<int>(k) : 0;
                ++o.pocet;
            }
            break;
        default:
            break;
    }
}

void cakaj(unsigned ms) {
    if (o.okno == nullptr) {
        SDL_Delay(ms);
        return;
    }
    // Sleeps in the window system until an event or the end of the pause, so the window
    // is redrawn when uncovered and can be moved or closed meanwhile.
    const long long koniec = teraz_ns() + static_cast<long long>(ms) * 1000000LL;
    for (;;) {
        const long long zostava = koniec - teraz_ns();
        if (zostava <= 0) return;
        // rounded up, so the pause is never shorter than asked
        const long long zostava_ms = (zostava + 999999LL) / 1000000LL;
        SDL_Event udalost;
        if (SDL_WaitEventTimeout(&udalost, static_cast<int>(zostava_ms)) != 0) {
            spracuj(udalost);
        }
    }
}

int prvy_kluc() {
    if (o.pocet == 0) return 0;  // the window was closed
    const int kluc = o.klucy[o.prvy];
    o.prvy = (o.prvy + 1) % kNajviacKlucov;
    --o.pocet;
    return kluc;
}

int kluc_okna() {
    while (o.pocet == 0 && !o.zatvorene && o.okno != nullptr) {
        SDL_Event udalost;
        if (SDL_WaitEvent(&udalost) == 0) return -1;  // the event queue itself failed
        spracuj(udalost);
    }
    return prvy_kluc();
}

int kluc_okna_do(unsigned ms) {
    const long long koniec = teraz_ns() + static_cast<long long>(ms) * 1000000LL;
    while (o.pocet == 0 && !o.zatvorene && o.okno != nullptr) {
        const long long zostava = koniec - teraz_ns();
        if (zostava <= 0) return OBLUK_OKNO_ZIADNY_KLUC;
        SDL_Event udalost;
        if (SDL_WaitEventTimeout(&udalost, static_cast<int>((zostava + 999999LL) / 1000000LL)) !=
            0) {
            spracuj(udalost);
        }
    }
    return prvy_kluc();
}

}  // namespace

// The module is built with its names hidden; this one is what dlsym finds.
extern "C" __attribute__((visibility("default"))) const obluk_okno_rozhranie obluk_okno_tabulka = {
    OBLUK_OKNO_VERZIA,
    obluk::okno::platno_vytvor,
    obluk::okno::platno_zrus,
    obluk::okno::ciara,
    obluk::okno::kruhovy_obluk,
    obluk::okno::elipsa,
    obluk::okno::plna_elipsa,
    obluk::okno::text,
    obluk::okno::pixely,
    otvor_okno,
    ukaz,
    zatvor_okno,
    cakaj,
    kluc_okna,
    kluc_okna_do,
};
