#include "app/plan_trasy.h"

#include <cctype>

#include "app/subory.h"
#include "moduly/modul.h"
#include "plan/plan.h"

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

int usek_planu(Usek u) {
    switch (u) {
        case Usek::A_TK:
            return OBLUK_USEK_A_TK;
        case Usek::TK_KT:
            return OBLUK_USEK_TK_KT;
        case Usek::KT_B:
            return OBLUK_USEK_KT_B;
    }
    return OBLUK_USEK_A_TK;
}

}  // namespace

PlanTrasy::~PlanTrasy() {
    if (plan_ != nullptr) {
        char dovod[kDlzkaDovodu];
        rozhranie_->zatvor(plan_, dovod, sizeof dovod);
    }
}

bool PlanTrasy::priprav(const std::string& cesta, std::string* chyba) {
    if (druh_planu(cesta) == 0) {
        *chyba = "subor " + v_uvodzovkach(cesta) +
                 " ma neznamu priponu, plan moze byt .pdf, .svg alebo .png";
        return false;
    }
    rozhranie_ = rozhranie_modulu(chyba);
    if (rozhranie_ == nullptr) {
        *chyba = "modul planu sa neda nacitat: " + *chyba;
        return false;
    }
    return true;
}

bool PlanTrasy::otvor(const std::string& cesta, std::string* chyba) {
    const int druh = druh_planu(cesta);
    if (rozhranie_ == nullptr && !priprav(cesta, chyba)) return false;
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
    std::vector<obluk_plan_bod> body;
    body.reserve(v.body.size());
    for (const BodTrasy& b : v.body) {
        body.push_back({b.cislo, stanicenie_a + b.stanicenie, usek_planu(b.usek), b.y, b.x});
    }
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
    z.body = body.data();
    z.pocet_bodov = body.size();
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
