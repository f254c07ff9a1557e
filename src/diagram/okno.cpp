// The system's devices: the graphics window of the window module, loaded at the first window,
// and the terminal.
#include <memory>
#include <string>

#include "diagram/grafika.h"
#include "diagram/okno_modul.h"
#include "diagram/terminal.h"
#include "diagram/zariadenia.h"
#include "konzola/signaly.h"
#include "moduly/modul.h"

namespace obluk {

namespace {

// The window's pauses in slices this long (ms), so that a recorded signal ends them soon.
constexpr unsigned kKusPauzy = 50;

int kod_grafiky(int kod_okna) {
    switch (kod_okna) {
        case OBLUK_OKNO_OK:
            return grafika_ok;
        case OBLUK_OKNO_BEZ_DISPLEJA:
            return grafika_bez_displeja;
        case OBLUK_OKNO_CHYBA_VIDEA:
            return grafika_chyba_videa;
        default:
            return grafika_chyba_okna;
    }
}

class OknoModulu : public Zariadenia {
   public:
    ~OknoModulu() override { zatvor_okno(); }

    int otvor_okno(int sirka, int vyska, std::string* veta) override {
        zatvor_okno();
        int kod = grafika_ok;
        modul_ = modul_okna(&kod, veta);
        if (modul_ == nullptr) return kod;
        char sprava[512] = "";
        kod = kod_grafiky(modul_->otvor_okno(sirka, vyska, sprava, sizeof sprava));
        if (kod != grafika_ok) {
            *veta = sprava;
            return kod;
        }
        otvorene_ = true;
        return grafika_ok;
    }

    void ukaz(const std::uint32_t* pixely, int sirka, int vyska, int riadok) override {
        if (otvorene_) modul_->ukaz(pixely, sirka, vyska, riadok);
    }

    void zatvor_okno() override {
        if (otvorene_) modul_->zatvor_okno();
        otvorene_ = false;
    }

    void cakaj(unsigned ms) override {
        if (!otvorene_) {
            cakaj_ms(ms);
            return;
        }
        while (ms > 0 && zaznamenany_signal() == 0) {
            const unsigned kus = ms < kKusPauzy ? ms : kKusPauzy;
            modul_->cakaj(kus);
            ms -= kus;
        }
    }

    int kluc_okna() override {
        if (!otvorene_) return 0;
        // in slices, so that a recorded signal ends the wait as a closed window does
        for (;;) {
            const int k = modul_->kluc_okna_do(kKusPauzy);
            if (k != OBLUK_OKNO_ZIADNY_KLUC) return k;
            if (zaznamenany_signal() != 0) return 0;
        }
    }

    int kluc_terminalu() override { return kluc_z_terminalu(); }

   private:
    const obluk_okno_rozhranie* modul_ = nullptr;
    bool otvorene_ = false;  // a window of modul_ is open
};

}  // namespace

const obluk_okno_rozhranie* modul_okna(int* kod, std::string* veta) {
#if OBLUK_GRAFIKA_SDL
    std::string dovod;
    const auto* t = tabulka<obluk_okno_rozhranie>("okno", OBLUK_OKNO_VERZIA, &dovod);
    if (t != nullptr) return t;
    *kod = grafika_bez_modulu;
    *veta = "The graphics module could not be loaded: " + dovod;
    return nullptr;
#else
    *kod = grafika_nepodporovana;
    *veta = "Graphics support is not built into this program (it was built without SDL2)";
    return nullptr;
#endif
}

std::unique_ptr<Zariadenia> systemove_zariadenia() {
    return std::make_unique<OknoModulu>();
}

}  // namespace obluk
