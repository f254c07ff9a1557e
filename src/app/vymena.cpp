#include "app/vymena.h"

#include <dirent.h>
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

struct Vymena::RozhranieLandxml {
    const obluk_landxml_rozhranie* t;
};

struct Vymena::RozhranieGis {
    const obluk_gis_rozhranie* t;
};

namespace {

// Room for the modules' reasons.
constexpr std::size_t kDlzkaDovodu = 512;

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

int Vymena::zapis_landxml(void* kontext, const char* data, std::size_t dlzka) {
    auto* z = static_cast<ZapisLandxml*>(kontext);
    if (z->zahod) return 0;
    std::string chyba;
    if (z->subor.zapis(data, dlzka, &chyba)) return 0;
    if (z->chyba.empty()) z->chyba = chyba;
    return -1;
}

Vymena::~Vymena() {
    char dovod[kDlzkaDovodu];
    if (subor_landxml_ != nullptr) {
        zapis_landxml_.zahod = true;
        lx_->t->zatvor(subor_landxml_, dovod, sizeof dovod);
    }
    zahod_gis();
}

void Vymena::zahod_gis() {
    char dovod[kDlzkaDovodu];
    if (subor_gis_ != nullptr) gx_->t->zatvor(subor_gis_, dovod, sizeof dovod);
    subor_gis_ = nullptr;
    odstran_priecinok(priecinok_gis_);
    priecinok_gis_.clear();
}

bool Vymena::otvor(const Ciel* landxml, bool landxml_5514, const Ciel* gis, std::string* chyba) {
    static RozhranieLandxml r_lx{nullptr};
    static RozhranieGis r_gis{nullptr};
    // every check first, so that a failure leaves nothing behind
    if (landxml != nullptr && !landxml->priamo) {
        // a device or a FIFO is written as it is named (/dev/null has no extension)
        const Volba& v = volba_programu("landxml");
        if (druh_podla_pripony(v, landxml->meno) == 0) {
            *chyba = "subor " + v_uvodzovkach(landxml->meno) +
                     " ma neznamu priponu, LandXML moze byt " + vymenuj_pripony(v, "alebo");
            return false;
        }
    }
    int druh = 0;
    if (gis != nullptr) {
        if (gis->priamo) {
            *chyba = "subor " + v_uvodzovkach(gis->meno) +
                     ": GIS sa zapisuje len do obycajneho suboru, nie do zariadenia ani FIFO";
            return false;
        }
        druh = druh_gis(gis->meno);
        if (druh == 0) {
            *chyba = "subor " + v_uvodzovkach(gis->meno) + " ma neznamu priponu, GIS moze byt " +
                     vymenuj_pripony(volba_programu("gis"), "alebo");
            return false;
        }
    }
    if (landxml != nullptr && r_lx.t == nullptr) {
        r_lx.t = modul<obluk_landxml_rozhranie>("landxml", OBLUK_LANDXML_VERZIA, "LandXML", chyba);
        if (r_lx.t == nullptr) return false;
    }
    if (gis != nullptr && r_gis.t == nullptr) {
        r_gis.t = modul<obluk_gis_rozhranie>("gis", OBLUK_GIS_VERZIA, "GIS", chyba);
        if (r_gis.t == nullptr) return false;
    }
    lx_ = &r_lx;
    gx_ = &r_gis;
    char dovod[kDlzkaDovodu] = "";
    if (gis != nullptr) {
        // GDAL creates its file by name, and some drivers files beside it: a folder of our
        // own beside the target holds them until the file is whole.
        std::string vzor = gis->adresar + "/." + gis->zaklad + ".XXXXXX";
        if (mkdtemp(vzor.data()) == nullptr) {
            *chyba =
                "subor " + v_uvodzovkach(gis->meno) + ": nemozno vytvorit: " + std::strerror(errno);
            return false;
        }
        priecinok_gis_ = vzor;
        docasny_gis_ = vzor + "/" + gis->zaklad;
        subor_gis_ = gx_->t->otvor(docasny_gis_.c_str(), druh, dovod, sizeof dovod);
        if (subor_gis_ == nullptr) {
            zahod_gis();
            *chyba = "subor " + v_uvodzovkach(gis->meno) + ": " + dovod;
            return false;
        }
        gis_ = gis;
    }
    if (landxml != nullptr) {
        if (!zapis_landxml_.subor.otvor(*landxml, chyba)) {
            zahod_gis();
            *chyba = "subor " + v_uvodzovkach(landxml->meno) + ": " + *chyba;
            return false;
        }
        subor_landxml_ = lx_->t->otvor(zapis_landxml, &zapis_landxml_,
                                       landxml_5514 ? OBLUK_LANDXML_5514 : OBLUK_LANDXML_SJTSK,
                                       "obluk", OBLUK_VERZIA, dovod, sizeof dovod);
        if (subor_landxml_ == nullptr) {
            zapis_landxml_.subor.zahod();
            zahod_gis();
            *chyba = "subor " + v_uvodzovkach(landxml->meno) + ": " + dovod;
            return false;
        }
        landxml_ = landxml;
    }
    return true;
}

void Vymena::ohlas(const Ciel& ciel, const std::string& dovod, std::FILE* chyby) {
    zlyhala_ = true;
    std::fprintf(chyby, "obluk: subor %s: %s\n", v_uvodzovkach(ciel.meno).c_str(), dovod.c_str());
    std::fflush(chyby);
}

void Vymena::zapis(const Zoznam& zoznam, std::FILE* chyby) {
    const obluk_zoznam z = zoznam.pre_modul();
    char dovod[kDlzkaDovodu] = "";
    if (subor_landxml_ != nullptr) {
        const int kod = lx_->t->zoznam(subor_landxml_, &z, dovod, sizeof dovod);
        if (kod == OBLUK_VYMENA_OK) ++zoznamov_landxml_;
        if (kod == OBLUK_VYMENA_ODMIETNUTY) ohlas(*landxml_, dovod, chyby);
        if (kod == OBLUK_VYMENA_CHYBA) {
            // given up: the old file stays, a device keeps what got in
            ohlas(*landxml_, zapis_landxml_.chyba.empty() ? dovod : zapis_landxml_.chyba, chyby);
            zapis_landxml_.zahod = true;
            lx_->t->zatvor(subor_landxml_, dovod, sizeof dovod);
            subor_landxml_ = nullptr;
            zapis_landxml_.subor.zahod();
        }
    }
    if (subor_gis_ != nullptr) {
        const int kod = gx_->t->zoznam(subor_gis_, &z, dovod, sizeof dovod);
        if (kod == OBLUK_VYMENA_OK) ++zoznamov_gis_;
        if (kod != OBLUK_VYMENA_OK) ohlas(*gis_, dovod, chyby);
        if (kod == OBLUK_VYMENA_CHYBA) zahod_gis();
    }
}

void Vymena::zatvor(std::FILE* chyby) {
    char dovod[kDlzkaDovodu] = "";
    if (subor_landxml_ != nullptr) {
        // a file that took no listing is not written: an old one stays as it was
        zapis_landxml_.zahod = zoznamov_landxml_ == 0;
        const int kod = lx_->t->zatvor(subor_landxml_, dovod, sizeof dovod);
        subor_landxml_ = nullptr;
        std::string chyba;
        if (kod != 0) {
            ohlas(*landxml_, zapis_landxml_.chyba.empty() ? dovod : zapis_landxml_.chyba, chyby);
        } else if (zoznamov_landxml_ > 0 && (!zapis_landxml_.subor.zverejni(&chyba) ||
                                             !zapis_landxml_.subor.zatvor(&chyba))) {
            ohlas(*landxml_, chyba, chyby);
        }
        zapis_landxml_.subor.zahod();
    }
    if (subor_gis_ != nullptr) {
        const int kod = gx_->t->zatvor(subor_gis_, dovod, sizeof dovod);
        subor_gis_ = nullptr;
        if (kod != 0) {
            ohlas(*gis_, dovod, chyby);
        } else if (zoznamov_gis_ > 0) {
            // GDAL made the file with its own mode: a replaced file keeps the old one
            if (chmod(docasny_gis_.c_str(), gis_->mod) != 0 ||
                rename(docasny_gis_.c_str(), gis_->cesta.c_str()) != 0) {
                ohlas(*gis_, std::string("nemozno nahradit subor: ") + std::strerror(errno), chyby);
            }
        }
        zahod_gis();
    }
}

}  // namespace obluk
