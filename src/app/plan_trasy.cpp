#include "app/plan_trasy.h"

#include <sys/stat.h>
#include <unistd.h>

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
    // a later sheet is checked as the outputs were at the start; its temporaries carry the
    // plan's key, so that the plan's next run finds what a dead one left of any sheet
    Ciel list;
    if (!over_vystup(t->meno_listu_, false, &list, &dovod)) {
        povedz(chyba, dlzka, "subor " + v_uvodzovkach(t->meno_listu_) + ": " + dovod);
        return -1;
    }
    list.kluc = t->ciel_->kluc;
    if (!t->over_list(list, &dovod) || !t->list_.otvor(list, &dovod)) {
        povedz(chyba, dlzka, dovod);
        return -1;
    }
    return 0;
}

bool PlanTrasy::over_list(const Ciel& list, std::string* chyba) const {
    if (je_ten_isty(list, *ciel_)) {
        *chyba = "subory " + v_uvodzovkach(list.meno) + " a " + v_uvodzovkach(ciel_->meno) +
                 " su ten isty subor";
        return false;
    }
    std::vector<const Ciel*> vsetky{&list};
    vsetky.insert(vsetky.end(), ine_.begin(), ine_.end());
    return over_roly(vsetky, prudy_, chyba);
}

bool PlanTrasy::najdi_stare_listy(const Ciel& ciel, std::string* chyba) {
    stare_listy_.clear();
    if (!ciel.listy) return true;
    for (int n = 2;; ++n) {
        const std::string meno = meno_listu(ciel.meno, n);
        struct stat s {};
        // a name too long for the folder is no sheet there
        if (lstat(meno.c_str(), &s) != 0 && (errno == ENOENT || errno == ENAMETOOLONG)) {
            return true;
        }
        auto list = std::make_unique<Ciel>();
        if (!over_vystup(meno, false, list.get(), chyba)) {
            *chyba = "subor " + v_uvodzovkach(meno) + ": " + *chyba;
            return false;
        }
        stare_listy_.push_back(std::move(list));
    }
}

void PlanTrasy::odstran_stare_listy() {
    for (std::size_t i = 0; i < stare_listy_.size(); ++i) {
        const Ciel& c = *stare_listy_[i];
        if (static_cast<int>(i) + 2 <= listov_ || !c.existuje) continue;
        struct stat s {};
        if (lstat(c.meno.c_str(), &s) == 0 && S_ISREG(s.st_mode) && s.st_dev == c.dev &&
            s.st_ino == c.ino) {
            unlink(c.meno.c_str());
        }
    }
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

int PlanTrasy::zavri_list(void* kontext, int n, char* chyba, std::size_t dlzka) {
    auto* t = static_cast<PlanTrasy*>(kontext);
    if (!t->vyprazdni()) {
        t->list_.zahod();
        povedz(chyba, dlzka, t->chyba_zapisu_);
        return -1;
    }
    std::string dovod;
    if (t->list_.zverejni(&dovod) && t->list_.zatvor(&dovod)) {
        t->listov_ = n;
        return 0;
    }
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
    // the old sheets are checked with the others before anything is written
    for (const auto& list : stare_listy_) {
        if (!over_list(*list, chyba)) return false;
    }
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
        zlyhal_ = true;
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
    // a shorter plan than the last one leaves none of its sheets behind
    if (listov_ > 0 && !zlyhal_) odstran_stare_listy();
    return true;
}

}  // namespace obluk
