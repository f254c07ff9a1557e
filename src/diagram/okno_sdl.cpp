// The window system: the one place of the program that starts the video system, opens a
// window, shows the picture in it and takes the window's events.
#include <chrono>
#include <deque>
#include <string>
#include <thread>

#include "diagram/grafika.h"
#include "diagram/terminal.h"
#include "diagram/zariadenia.h"

#if OBLUK_GRAFIKA_SDL
#define SDL_MAIN_HANDLED
#include <SDL.h>
#endif

namespace obluk {

namespace {

void spi(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

#if OBLUK_GRAFIKA_SDL

const char kNazovOkna[] = "Schema kruznicoveho obluka";

// A keyboard keeps a few keys typed ahead; a key pressed during the animation ends the wait
// that follows it, as it would on a console.
constexpr std::size_t kNajviacKlucov = 16;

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
    const std::string zoznam = ziadane;  // a single name or a comma-separated list
    std::size_t od = 0;
    while (od <= zoznam.size()) {
        std::size_t po = zoznam.find(',', od);
        if (po == std::string::npos) po = zoznam.size();
        if (SDL_strcasecmp(zoznam.substr(od, po - od).c_str(), ovladac) == 0) return true;
        od = po + 1;
    }
    return false;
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

class OknoSdl : public Zariadenia {
   public:
    ~OknoSdl() override { zatvor_okno(); }

    int otvor_okno(int sirka, int vyska, std::string* veta) override {
        zatvor_okno();
        // Ctrl+C in the terminal must still end the program, not turn into a window event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The window's own framebuffer, not one emulated through OpenGL: that would start a
        // graphics driver (on a machine without a GPU, a renderer with a thread per core) to
        // show one still picture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            *veta = std::string("The video system could not be started: ") + SDL_GetError();
            SDL_Quit();
            return grafika_chyba_videa;
        }
        spusteny_ = true;
        if (!viditelny_ovladac()) {
            *veta =
                "No display was found to open the graphics window on (the program needs a "
                "desktop session: X11 or Wayland)";
            zatvor_okno();
            return grafika_bez_displeja;
        }
        okno_ = SDL_CreateWindow(kNazovOkna, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                 sirka, vyska, SDL_WINDOW_RESIZABLE);
        if (okno_ != nullptr) {
            // The picture is a few hundred kilobytes shown a few dozen times: the software
            // renderer does that with no graphics driver and next to no work.
            kreslic_ = SDL_CreateRenderer(okno_, -1, SDL_RENDERER_SOFTWARE);
            if (kreslic_ == nullptr) kreslic_ = SDL_CreateRenderer(okno_, -1, 0);
        }
        if (kreslic_ == nullptr || !vytvor_texturu(sirka, vyska)) {
            *veta = std::string("The graphics window could not be created: ") + SDL_GetError();
            zatvor_okno();
            return grafika_chyba_okna;
        }
        SDL_SetWindowMinimumSize(okno_, sirka, vyska);
        // An enlarged window shows the picture scaled by a whole factor, its pixels sharp.
        SDL_RenderSetLogicalSize(kreslic_, sirka, vyska);
        SDL_RenderSetIntegerScale(kreslic_, SDL_TRUE);
        SDL_StopTextInput();
        sirka_ = sirka;
        vyska_ = vyska;
        return grafika_ok;
    }

    void ukaz(const std::uint32_t* pixely, int sirka, int vyska, int riadok) override {
        pixely_ = pixely;
        if (sirka != sirka_ || vyska != vyska_) return;
        riadok_ = riadok;
        prekresli();
    }

    void zatvor_okno() override {
        if (textura_ != nullptr) SDL_DestroyTexture(textura_);
        if (kreslic_ != nullptr) SDL_DestroyRenderer(kreslic_);
        if (okno_ != nullptr) SDL_DestroyWindow(okno_);
        textura_ = nullptr;
        kreslic_ = nullptr;
        okno_ = nullptr;
        pixely_ = nullptr;
        klucy_.clear();
        zatvorene_ = false;
        if (spusteny_) SDL_Quit();
        spusteny_ = false;
    }

    void cakaj(unsigned ms) override {
        if (okno_ == nullptr) {
            spi(ms);
            return;
        }
        // Sleeps in the window system until an event or the end of the pause, so the window
        // is redrawn when uncovered and can be moved or closed meanwhile.
        using Hodiny = std::chrono::steady_clock;
        const Hodiny::time_point koniec = Hodiny::now() + std::chrono::milliseconds(ms);
        for (;;) {
            const Hodiny::time_point teraz = Hodiny::now();
            if (teraz >= koniec) return;
            // rounded up, so the pause is never shorter than asked
            const auto zostava =
                std::chrono::ceil<std::chrono::milliseconds>(koniec - teraz).count();
            SDL_Event udalost;
            if (SDL_WaitEventTimeout(&udalost, static_cast<int>(zostava)) != 0) {
                spracuj(udalost);
            }
        }
    }

    int kluc_okna() override {
        while (klucy_.empty() && !zatvorene_ && okno_ != nullptr) {
            SDL_Event udalost;
            if (SDL_WaitEvent(&udalost) == 0) return -1;  // the event queue itself failed
            spracuj(udalost);
        }
        if (klucy_.empty()) return 0;  // the window was closed
        const int kluc = klucy_.front();
        klucy_.pop_front();
        return kluc;
    }

    int kluc_terminalu() override { return kluc_z_terminalu(); }

   private:
    bool vytvor_texturu(int sirka, int vyska) {
        if (textura_ != nullptr) SDL_DestroyTexture(textura_);
        textura_ = SDL_CreateTexture(kreslic_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, sirka, vyska);
        if (textura_ == nullptr) return false;
        SDL_SetTextureScaleMode(textura_, SDL_ScaleModeNearest);
        return true;
    }

    void prekresli() {
        if (kreslic_ == nullptr || textura_ == nullptr) return;
        SDL_SetRenderDrawColor(kreslic_, 0, 0, 0, 255);
        SDL_RenderClear(kreslic_);
        if (pixely_ != nullptr) {
            SDL_UpdateTexture(textura_, nullptr, pixely_, riadok_ * 4);
            SDL_RenderCopy(kreslic_, textura_, nullptr, nullptr);
        }
        SDL_RenderPresent(kreslic_);
    }

    // Closing the window is taken as the key the diagram waits for: like a key typed ahead it
    // ends that wait, and the animation before it still runs to its end.
    void zavri_na_ziadost() { zatvorene_ = true; }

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
                if (vytvor_texturu(sirka_, vyska_)) prekresli();
                break;
            case SDL_RENDER_TARGETS_RESET:
                prekresli();
                break;
            case SDL_KEYDOWN:
                if (u.key.repeat == 0 && !je_modifikator(u.key.keysym.sym) &&
                    klucy_.size() < kNajviacKlucov) {
                    const SDL_Keycode k = u.key.keysym.sym;
                    klucy_.push_back(k >= 0 && k < 128 ? static_cast<int>(k) : 0);
                }
                break;
            default:
                break;
        }
    }

    bool spusteny_ = false;  // SDL_Init succeeded and SDL_Quit is due
    SDL_Window* okno_ = nullptr;
    SDL_Renderer* kreslic_ = nullptr;
    SDL_Texture* textura_ = nullptr;
    const std::uint32_t* pixely_ = nullptr;
    int sirka_ = 0, vyska_ = 0, riadok_ = 0;
    std::deque<int> klucy_;   // keys pressed and not read yet
    bool zatvorene_ = false;  // the user asked to close the window
};

#else  // built without SDL2

class OknoSdl : public Zariadenia {
   public:
    int otvor_okno(int, int, std::string* veta) override {
        *veta = "Graphics support is not built into this program (it was built without SDL2)";
        return grafika_nepodporovana;
    }
    void ukaz(const std::uint32_t*, int, int, int) override {}
    void zatvor_okno() override {}
    void cakaj(unsigned ms) override { spi(ms); }
    int kluc_okna() override { return -1; }
    int kluc_terminalu() override { return kluc_z_terminalu(); }
};

#endif

}  // namespace

Zariadenia& systemove_zariadenia() {
    static OknoSdl okno;
    return okno;
}

}  // namespace obluk
