#include "app/vymena.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/volby.h"
#include "moduly/modul.h"
#include "rozhranie/obluk_modul.h"

#ifndef OBLUK_VERZIA
#define OBLUK_VERZIA "0"
#endif

namespace obluk {

namespace {

// The module's table; nullptr with the reason, which names the module as `co` (LandXML, GIS).
template <typename Tabulka>
const Tabulka* modul(const char* meno, int verzia, const char* co, std::string* chyba) {
    const Tabulka* t = tabulka<Tabulka>(meno, verzia, chyba);
    if (t == nullptr) *chyba = std::string("modul ") + co + " sa neda nacitat: " + *chyba;
    return t;
}

// Removes the folder `priecinok` with the files in it (GDAL may leave a journal beside its
// file); nothing to do for "".
void odstran_priecinok(const std::string& priecinok) {
    if (priecinok.empty()) return;
    if (DIR* d = opendir(priecinok.c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string meno = e->d_name;
            if (meno != "." && meno != "..") unlink((priecinok + "/" + meno).c_str());
        }
        closedir(d);
    }
    rmdir(priecinok.c_str());
}

}  // namespace

int druh_gis(const std::string& cesta) {
    return druh_podla_pripony(volba_programu("gis"), cesta);
}

// ---- LandXML -------------------------------------------------------------------------------

struct SuborLandxml::Rozhranie {
    const obluk_landxml_rozhranie* t;
};

int SuborLandxml::zapis(void* kontext, const char* data, std::size_t dlzka) {
    auto* z = static_cast<Zapis*>(kontext);
    if (z->zahod) return 0;
    std::string chyba;
    if (z->subor.zapis(data, dlzka, &chyba)) return 0;
    if (z->chyba.empty()) z->chyba = chyba;
    return -1;
}

SuborLandxml::~SuborLandxml() {
    char dovod[OBLUK_DLZKA_DOVODU];
    if (subor_ != nullptr) {
        zapis_.zahod = true;
        modul_->t->zatvor(subor_, dovod, sizeof dovod);
    }
}

bool SuborVymeny::over(const std::string& meno, std::string* chyba) {
    if (over_vystup(meno, false, &ciel_, chyba)) return true;
    *chyba = "subor " + v_uvodzovkach(meno) + ": " + *chyba;
    return false;
}

void SuborVymeny::ohlas(const std::string& dovod) {
    zlyhal_ = true;
    std::fprintf(chyby_, "obluk: subor %s: %s\n", v_uvodzovkach(ciel_.meno).c_str(), dovod.c_str());
    std::fflush(chyby_);
}

bool SuborLandxml::priprav(bool v_5514, std::string* chyba) {
    static Rozhranie r{nullptr};
    // a device or a FIFO is written as it is named (/dev/null has no extension)
    if (!ciel_.priamo) {
        const Volba& v = volba_programu("landxml");
        if (druh_podla_pripony(v, ciel_.meno) == 0) {
            *chyba = "subor " + v_uvodzovkach(ciel_.meno) +
                     " ma neznamu priponu, LandXML moze byt " + vymenuj_pripony(v, "alebo");
            return false;
        }
    }
    if (r.t == nullptr) {
        r.t = modul<obluk_landxml_rozhranie>("landxml", OBLUK_LANDXML_VERZIA, "LandXML", chyba);
        if (r.t == nullptr) return false;
    }
    modul_ = &r;
    v_5514_ = v_5514;
    return true;
}

bool SuborLandxml::otvor(std::string* chyba) {
    if (!zapis_.subor.otvor(ciel_, chyba)) {
        *chyba = "subor " + v_uvodzovkach(ciel_.meno) + ": " + *chyba;
        return false;
    }
    char dovod[OBLUK_DLZKA_DOVODU] = "";
    subor_ = modul_->t->otvor(zapis, &zapis_, v_5514_ ? OBLUK_LANDXML_5514 : OBLUK_LANDXML_SJTSK,
                              "obluk", OBLUK_VERZIA, dovod, sizeof dovod);
    if (subor_ == nullptr) {
        zapis_.subor.zahod();
        *chyba = "subor " + v_uvodzovkach(ciel_.meno) + ": " + dovod;
        return false;
    }
    return true;
}

void SuborLandxml::zoznam(const Zoznam& zoznam) {
    if (subor_ == nullptr) return;
    const obluk_zoznam z = zoznam.pre_modul();
    char dovod[OBLUK_DLZKA_DOVODU] = "";
    const int kod = modul_->t->zoznam(subor_, &z, dovod, sizeof dovod);
    if (kod == OBLUK_VYMENA_OK) ++zoznamov_;
    if (kod == OBLUK_VYMENA_ODMIETNUTY) ohlas(dovod);
    if (kod == OBLUK_VYMENA_CHYBA) {
        // given up: the old file stays, a device keeps what got in
        ohlas(zapis_.chyba.empty() ? dovod : zapis_.chyba);
        zapis_.zahod = true;
        modul_->t->zatvor(subor_, dovod, sizeof dovod);
        subor_ = nullptr;
        zapis_.subor.zahod();
    }
}

void SuborLandxml::zatvor() {
    if (subor_ == nullptr) return;
    char dovod[OBLUK_DLZKA_DOVODU] = "";
    // a file that took no listing is not written: an old one stays as it was
    zapis_.zahod = zoznamov_ == 0;
    const int kod = modul_->t->zatvor(subor_, dovod, sizeof dovod);
    subor_ = nullptr;
    std::string chyba;
    if (kod != 0) {
        ohlas(zapis_.chyba.empty() ? dovod : zapis_.chyba);
    } else if (zoznamov_ > 0 && (!zapis_.subor.zverejni(&chyba) || !zapis_.subor.zatvor(&chyba))) {
        ohlas(chyba);
    }
    zapis_.subor.zahod();
}

// ---- GIS ------------------------------------------------------------------------------------

struct SuborGis::Rozhranie {
    const obluk_gis_rozhranie* t;
};

SuborGis::~SuborGis() {
    zahod();
}

void SuborGis::zahod() {
    char dovod[OBLUK_DLZKA_DOVODU];
    if (subor_ != nullptr) modul_->t->zatvor(subor_, dovod, sizeof dovod);
    subor_ = nullptr;
    odstran_priecinok(priecinok_);
    priecinok_.clear();
    if (zamok_ >= 0) close(zamok_);
    zamok_ = -1;
}

bool SuborGis::priprav(std::string* chyba) {
    static Rozhranie r{nullptr};
    if (ciel_.priamo) {
        *chyba = "subor " + v_uvodzovkach(ciel_.meno) +
                 ": GIS sa zapisuje len do obycajneho suboru, nie do zariadenia ani FIFO";
        return false;
    }
    druh_ = druh_gis(ciel_.meno);
    if (druh_ == 0) {
        *chyba = "subor " + v_uvodzovkach(ciel_.meno) + " ma neznamu priponu, GIS moze byt " +
                 vymenuj_pripony(volba_programu("gis"), "alebo");
        return false;
    }
    if (r.t == nullptr) {
        r.t = modul<obluk_gis_rozhranie>("gis", OBLUK_GIS_VERZIA, "GIS", chyba);
        if (r.t == nullptr) return false;
    }
    modul_ = &r;
    return true;
}

bool SuborGis::otvor(std::string* chyba) {
    // GDAL creates its file by name, and some drivers files beside it: a folder of our own
    // beside the target holds them until the file is whole. Its name and the file's in it are
    // short whatever the target's (a journal or a DXF's header goes beside the file), and it is
    // locked while the session lives, so that a later run knows a dead session's folder.
    std::string vzor = znacka(ciel_) + "-XXXXXX";
    if (mkdtemp(vzor.data()) == nullptr) {
        *chyba =
            "subor " + v_uvodzovkach(ciel_.meno) + ": nemozno vytvorit: " + std::strerror(errno);
        return false;
    }
    priecinok_ = vzor;
    zamok_ = open(vzor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (zamok_ >= 0) flock(zamok_, LOCK_EX | LOCK_NB);
    const std::size_t lomka = ciel_.meno.rfind('/');
    const std::size_t bodka = ciel_.meno.rfind('.');
    // the extension names the driver's kind (druh_ is not 0, so there is one)
    const std::string pripona =
        bodka != std::string::npos && (lomka == std::string::npos || bodka > lomka)
            ? ciel_.meno.substr(bodka)
            : std::string();
    docasny_ = vzor + "/gis" + pripona;
    char dovod[OBLUK_DLZKA_DOVODU] = "";
    subor_ = modul_->t->otvor(docasny_.c_str(), druh_, dovod, sizeof dovod);
    if (subor_ == nullptr) {
        zahod();
        *chyba = "subor " + v_uvodzovkach(ciel_.meno) + ": " + dovod;
        return false;
    }
    return true;
}

void SuborGis::zoznam(const Zoznam& zoznam) {
    if (subor_ == nullptr) return;
    const obluk_zoznam z = zoznam.pre_modul();
    char dovod[OBLUK_DLZKA_DOVODU] = "";
    const int kod = modul_->t->zoznam(subor_, &z, dovod, sizeof dovod);
    if (kod == OBLUK_VYMENA_OK) ++zoznamov_;
    if (kod != OBLUK_VYMENA_OK) ohlas(dovod);
    if (kod == OBLUK_VYMENA_CHYBA) zahod();
}

void SuborGis::zatvor() {
    if (subor_ == nullptr) return;
    char dovod[OBLUK_DLZKA_DOVODU] = "";
    const int kod = modul_->t->zatvor(subor_, dovod, sizeof dovod);
    subor_ = nullptr;
    if (kod != 0) {
        ohlas(dovod);
    } else if (zoznamov_ > 0) {
        // GDAL made the file with its own mode: a replaced file keeps the old one
        // and its owner, where this process may give it
        if (ciel_.existuje && chown(docasny_.c_str(), ciel_.vlastnik, ciel_.skupina) != 0) {
            errno = 0;
        }
        std::string chyba;
        if (chmod(docasny_.c_str(), ciel_.mod) != 0) {
            ohlas(std::string("nemozno nahradit subor: ") + std::strerror(errno));
        } else if (!nahrad(docasny_, ciel_, &chyba)) {
            // another process's file in the target's place stays
            ohlas(chyba);
        }
    }
    zahod();
}

}  // namespace obluk
