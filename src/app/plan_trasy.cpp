#include "app/plan_trasy.h"

#include <cerrno>
#include <cstdio>

#include "app/volby.h"
#include "moduly/modul.h"

namespace obluk {

int druh_planu(const std::string& cesta) {
    return druh_podla_pripony(volba_programu("plan"), cesta);
}

namespace {

void povedz(char* chyba, std::size_t dlzka, const std::string& veta) {
    if (chyba != nullptr && dlzka > 0) std::snprintf(chyba, dlzka, "%s", veta.c_str());
}

// The module's reason, or a sentence of ours when it gave none.
std::string dovod_modulu(const char* dovod) {
    return dovod[0] != '\0' ? std::string(dovod) : std::string("modul planu neuviedol dovod");
}

}  // namespace

PlanTrasy::~PlanTrasy() {
    std::string dovod;
    zatvor(&dovod);
}

int PlanTrasy::otvor_list(void* kontext, int n, char* chyba, std::size_t dlzka) {
    auto* t = static_cast<PlanTrasy*>(kontext);
    t->list_.zahod();
    t->zasobnik_.clear();
    t->meno_listu_ = meno_listu(t->ciel_->meno, n);
    std::string dovod;
    if (n == 1) {
        if (!t->list_.otvor(*t->ciel_, &dovod)) {
            povedz(chyba, dlzka, "subor " + v_uvodzovkach(t->meno_listu_) + ": " + dovod);
            return -1;
        }
        return 0;
    }
    // a later sheet is checked as the outputs were at the start
    Ciel list;
    std::vector<const Ciel*> vsetky{&list};
    vsetky.insert(vsetky.end(), t->ine_.begin(), t->ine_.end());
    if (!over_vystup(t->meno_listu_, false, &list, &dovod)) {
        povedz(chyba, dlzka, "subor " + v_uvodzovkach(t->meno_listu_) + ": " + dovod);
        return -1;
    }
    if (je_ten_isty(list, *t->ciel_)) {
        dovod = "subory " + v_uvodzovkach(t->meno_listu_) + " a " + v_uvodzovkach(t->ciel_->meno) +
                " su ten isty subor";
    }
    if (!dovod.empty() || !over_roly(vsetky, t->prudy_, &dovod) || !t->list_.otvor(list, &dovod)) {
        povedz(chyba, dlzka, dovod);
        return -1;
    }
    return 0;
}

int PlanTrasy::zapis(void* kontext, const unsigned char* data, std::size_t n) {
    auto* t = static_cast<PlanTrasy*>(kontext);
    if (!t->chyba_zapisu_.empty()) {
        errno = t->errno_zapisu_;
        return -1;
    }
    // cairo hands over a few dozen bytes at a time: collected, they go in large writes
    t->zasobnik_.append(reinterpret_cast<const char*>(data), n);
    return t->zasobnik_.size() < kZasobnik || t->vyprazdni() ? 0 : -1;
}

bool PlanTrasy::vyprazdni() {
    if (!chyba_zapisu_.empty()) {
        errno = errno_zapisu_;
        return false;
    }
    std::string dovod;
    const bool ok = zasobnik_.empty() || list_.zapis(zasobnik_.data(), zasobnik_.size(), &dovod);
    zasobnik_.clear();
    if (ok) return true;
    errno_zapisu_ = errno;
    chyba_zapisu_ = "subor " + v_uvodzovkach(meno_listu_) + ": " + dovod;
    errno = errno_zapisu_;
    return false;
}

int PlanTrasy::zavri_list(void* kontext, int /*n*/, char* chyba, std::size_t dlzka) {
    auto* t = static_cast<PlanTrasy*>(kontext);
    if (!t->vyprazdni()) {
        t->list_.zahod();
        povedz(chyba, dlzka, t->chyba_zapisu_);
        return -1;
    }
    std::string dovod;
    if (t->list_.zverejni(&dovod) && t->list_.zatvor(&dovod)) return 0;
    t->list_.zahod();
    povedz(chyba, dlzka, "subor " + v_uvodzovkach(t->meno_listu_) + ": " + dovod);
    return -1;
}

bool PlanTrasy::priprav(const std::string& cesta, bool a3, int suradnice, std::string* chyba) {
    papier_ = a3 ? OBLUK_PAPIER_A3 : OBLUK_PAPIER_A4;
    suradnice_ = suradnice == 1   ? OBLUK_SURADNICE_SJTSK
                 : suradnice == 2 ? OBLUK_SURADNICE_MIESTNE
                                  : OBLUK_SURADNICE_ODHAD;
    if (druh_planu(cesta) == 0) {
        *chyba = "subor " + v_uvodzovkach(cesta) + " ma neznamu priponu, plan moze byt " +
                 vymenuj_pripony(volba_programu("plan"), "alebo");
        return false;
    }
    rozhranie_ = tabulka<obluk_plan_rozhranie>("plan", OBLUK_PLAN_VERZIA, chyba);
    if (rozhranie_ == nullptr) {
        *chyba = "modul planu sa neda nacitat: " + *chyba;
        return false;
    }
    return true;
}

bool PlanTrasy::otvor(const Ciel* ciel, const std::vector<const Ciel*>& ine, const int prudy[3],
                      std::string* chyba) {
    if (rozhranie_ == nullptr && !priprav(ciel->meno, false, 0, chyba)) return false;
    ciel_ = ciel;
    ine_ = ine;
    for (int i = 0; i < 3; ++i) prudy_[i] = prudy[i];
    vystup_ = obluk_plan_vystup{this, otvor_list, zapis, zavri_list};
    char dovod[OBLUK_DLZKA_DOVODU] = "";
    plan_ = rozhranie_->otvor(druh_planu(ciel->meno), papier_, suradnice_, &vystup_, dovod,
                              sizeof dovod);
    if (plan_ == nullptr) {
        *chyba = dovod_modulu(dovod);
        return false;
    }
    return true;
}

int PlanTrasy::kresli(const Zoznam& zoznam, std::string* chyba) {
    if (plan_ == nullptr) return OBLUK_PLAN_NAKRESLENY;
    const obluk_zoznam z = zoznam.pre_modul();
    char dovod[OBLUK_DLZKA_DOVODU] = "";
    int vysledok = rozhranie_->kresli(plan_, &z, dovod, sizeof dovod);
    // the page of a PDF reaches its file with its listing, so that a full disk shows here
    if (vysledok == OBLUK_PLAN_NAKRESLENY && !vyprazdni()) vysledok = OBLUK_PLAN_ZLYHAL;
    if (vysledok == OBLUK_PLAN_NAKRESLENY) return vysledok;
    // a failed write is told by the file's own reason
    *chyba = vysledok == OBLUK_PLAN_ZLYHAL && !chyba_zapisu_.empty() ? chyba_zapisu_
                                                                     : dovod_modulu(dovod);
    if (vysledok != OBLUK_PLAN_BEZ_ZOZNAMU) {
        // the sheet cut short is removed; the file it would replace stays
        list_.zahod();
        return OBLUK_PLAN_ZLYHAL;
    }
    return vysledok;
}

bool PlanTrasy::zatvor(std::string* chyba) {
    if (plan_ == nullptr) return true;
    char dovod[OBLUK_DLZKA_DOVODU] = "";
    const int kod = rozhranie_->zatvor(plan_, dovod, sizeof dovod);
    plan_ = nullptr;
    // a sheet the module did not close is not whole
    list_.zahod();
    if (kod != 0) {
        *chyba = !chyba_zapisu_.empty() ? chyba_zapisu_ : dovod_modulu(dovod);
        return false;
    }
    return true;
}

}  // namespace obluk
