#include "app/plan_trasy.h"

#include <cctype>

#include "moduly/modul.h"
#include "plan/plan.h"
#include "route/riadky.h"

namespace obluk {

struct PlanTrasy::Rozhranie {
    decltype(&obluk_plan_otvor) otvor;
    decltype(&obluk_plan_kresli) kresli;
    decltype(&obluk_plan_zatvor) zatvor;
};

int druh_planu(const std::string& cesta) {
    const std::size_t bodka = cesta.rfind('.');
    const std::size_t lomitko = cesta.rfind('/');
    if (bodka == std::string::npos || (lomitko != std::string::npos && bodka < lomitko)) return 0;
    std::string pripona = cesta.substr(bodka + 1);
    for (char& c : pripona) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (pripona == "pdf") return OBLUK_PLAN_PDF;
    if (pripona == "svg") return OBLUK_PLAN_SVG;
    if (pripona == "png") return OBLUK_PLAN_PNG;
    return 0;
}

namespace {

// Room for the module's reasons.
constexpr std::size_t kDlzkaDovodu = 512;

// The module's three functions, looked up once.
const PlanTrasy::Rozhranie* rozhranie_modulu(std::string* chyba) {
    static PlanTrasy::Rozhranie r{};
    static bool nacitane = false;
    if (nacitane) return &r;
    void* modul = nacitaj_modul("obluk_plan", chyba);
    if (modul == nullptr) return nullptr;
    void* otvor = symbol_modulu(modul, "obluk_plan_otvor", chyba);
    void* kresli = otvor ? symbol_modulu(modul, "obluk_plan_kresli", chyba) : nullptr;
    void* zatvor = kresli ? symbol_modulu(modul, "obluk_plan_zatvor", chyba) : nullptr;
    if (zatvor == nullptr) return nullptr;
    r.otvor = reinterpret_cast<decltype(r.otvor)>(otvor);
    r.kresli = reinterpret_cast<decltype(r.kresli)>(kresli);
    r.zatvor = reinterpret_cast<decltype(r.zatvor)>(zatvor);
    nacitane = true;
    return &r;
}

obluk_plan_yx yx(double y, double x) {
    return obluk_plan_yx{y, x};
}

}  // namespace

PlanTrasy::~PlanTrasy() {
    if (plan_ != nullptr) {
        char dovod[kDlzkaDovodu];
        rozhranie_->zatvor(plan_, dovod, sizeof dovod);
    }
}

bool PlanTrasy::otvor(const std::string& cesta, bool a3, int suradnice, std::string* chyba) {
    papier_ = a3 ? OBLUK_PAPIER_A3 : OBLUK_PAPIER_A4;
    suradnice_ = suradnice == 1   ? OBLUK_SURADNICE_SJTSK
                 : suradnice == 2 ? OBLUK_SURADNICE_MIESTNE
                                  : OBLUK_SURADNICE_ODHAD;
    const int druh = druh_planu(cesta);
    if (druh == 0) {
        *chyba = "subor " + cesta + " ma neznamu priponu, plan moze byt .pdf, .svg alebo .png";
        return false;
    }
    rozhranie_ = rozhranie_modulu(chyba);
    if (rozhranie_ == nullptr) {
        *chyba = "modul planu sa neda nacitat: " + *chyba;
        return false;
    }
    char dovod[kDlzkaDovodu] = "";
    plan_ = rozhranie_->otvor(cesta.c_str(), druh, dovod, sizeof dovod);
    if (plan_ == nullptr) {
        *chyba = dovod;
        return false;
    }
    return true;
}

bool PlanTrasy::kresli(int zoznam, const Vytycenie& v, double stanicenie_a, bool presne,
                       std::string* chyba) {
    if (plan_ == nullptr) return true;
    // the very rows every points file writes
    std::vector<obluk_riadok> riadky;
    if (!riadky_zoznamu(v, zoznam, stanicenie_a, {}, &riadky, chyba)) return false;
    const HlavnePrvky& h = v.obluk;
    obluk_plan_zoznam z{};
    z.zoznam = zoznam;
    z.A = yx(v.trasa.yA, v.trasa.xA);
    z.TK = yx(h.yTK, h.xTK);
    z.K = yx(h.yK, h.xK);
    z.KT = yx(h.yKT, h.xKT);
    z.B = yx(v.trasa.yB, v.trasa.xB);
    z.VB = yx(h.yVB, h.xVB);
    z.S = yx(h.yS, h.xS);
    z.Q = h.Q;
    z.r = h.r;
    z.alfa = h.alfa;
    z.t = h.t;
    z.dlzka_oblka = v.trasa.oblukDlzka;
    z.dlzka_trasy = v.trasa.L;
    z.krok = v.krok;
    z.stanicenie_a = stanicenie_a;
    z.presne = presne ? 1 : 0;
    z.papier = papier_;
    z.suradnice = suradnice_;
    z.riadky = riadky.data();
    z.pocet_riadkov = riadky.size();
    char dovod[kDlzkaDovodu] = "";
    if (rozhranie_->kresli(plan_, &z, dovod, sizeof dovod) != 0) {
        *chyba = dovod;
        return false;
    }
    return true;
}

bool PlanTrasy::zatvor(std::string* chyba) {
    if (plan_ == nullptr) return true;
    char dovod[kDlzkaDovodu] = "";
    const int kod = rozhranie_->zatvor(plan_, dovod, sizeof dovod);
    plan_ = nullptr;
    if (kod != 0) {
        *chyba = dovod;
        return false;
    }
    return true;
}

}  // namespace obluk
