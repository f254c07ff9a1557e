#include "app/vymena.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/volby.h"
#include "geometry/sjtsk.h"
#include "gis/gis.h"
#include "landxml/landxml.h"
#include "moduly/modul.h"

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

// The module's table, looked up once per process; nullptr with the reason, which names the
// module as `co` (LandXML, GIS).
const void* tabulka(const char* modul, const char* symbol, int verzia, const char* co,
                    std::string* chyba) {
    void* m = nacitaj_modul(modul, chyba);
    void* t = m == nullptr ? nullptr : symbol_modulu(m, symbol, chyba);
    if (t != nullptr && *static_cast<const int*>(t) != verzia) {
        *chyba = std::string(modul) + " ma inu verziu";
        t = nullptr;
    }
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

// What both modules take of a listing: its number and system, the main points, the turn, the
// radius, A's chainage and the rows (which must outlive the result).
template <typename Zoznam>
Zoznam spolocne(int zoznam, int sjtsk, const Vytycenie& v, double stanicenie_a,
                const std::vector<obluk_riadok>& riadky) {
    const HlavnePrvky& h = v.obluk;
    const HlavnyBod& A = v.trasa.hlavne_body().front();
    const HlavnyBod& B = v.trasa.hlavne_body().back();
    Zoznam z{};
    z.zoznam = zoznam;
    z.sjtsk = sjtsk;
    z.A = {A.y, A.x};
    z.TK = {h.yTK, h.xTK};
    z.KT = {h.yKT, h.xKT};
    z.B = {B.y, B.x};
    z.S = {h.yS, h.xS};
    z.Q = h.Q;
    z.r = h.r;
    z.stanicenie_a = stanicenie_a;
    z.riadky = riadky.data();
    z.pocet_riadkov = riadky.size();
    return z;
}

}  // namespace

int druh_gis(const std::string& cesta) {
    return druh_podla_pripony(volba_programu("gis"), cesta);
}

bool zoznam_v_sjtsk(const std::vector<obluk_riadok>& riadky) {
    if (riadky.empty()) return false;
    for (const obluk_riadok& r : riadky) {
        if (!v_rozsahu_sjtsk(r.y, r.x)) return false;
    }
    return true;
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
        r_lx.t = static_cast<const obluk_landxml_rozhranie*>(
            tabulka("obluk_landxml", OBLUK_LANDXML_SYMBOL, OBLUK_LANDXML_VERZIA, "LandXML", chyba));
        if (r_lx.t == nullptr) return false;
    }
    if (gis != nullptr && r_gis.t == nullptr) {
        r_gis.t = static_cast<const obluk_gis_rozhranie*>(
            tabulka("obluk_gis", OBLUK_GIS_SYMBOL, OBLUK_GIS_VERZIA, "GIS", chyba));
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

void Vymena::zapis(int zoznam, const Vytycenie& v, double stanicenie_a,
                   const std::vector<obluk_riadok>& riadky, std::FILE* chyby) {
    const int sjtsk = zoznam_v_sjtsk(riadky) ? 1 : 0;
    char dovod[kDlzkaDovodu] = "";
    if (subor_landxml_ != nullptr) {
        auto z = spolocne<obluk_landxml_zoznam>(zoznam, sjtsk, v, stanicenie_a, riadky);
        z.VB = {v.obluk.yVB, v.obluk.xVB};
        z.alfa = v.obluk.alfa;
        z.dlzka_a_tk = v.trasa.prvok(0).dlzka();
        z.dlzka_oblka = v.trasa.prvok(1).dlzka();
        z.dlzka_kt_b = v.trasa.prvok(2).dlzka();
        const int kod = lx_->t->zoznam(subor_landxml_, &z, dovod, sizeof dovod);
        if (kod == OBLUK_LANDXML_OK) ++zoznamov_landxml_;
        if (kod == OBLUK_LANDXML_ODMIETNUTY) ohlas(*landxml_, dovod, chyby);
        if (kod == OBLUK_LANDXML_CHYBA) {
            // given up: the old file stays, a device keeps what got in
            ohlas(*landxml_, zapis_landxml_.chyba.empty() ? dovod : zapis_landxml_.chyba, chyby);
            zapis_landxml_.zahod = true;
            lx_->t->zatvor(subor_landxml_, dovod, sizeof dovod);
            subor_landxml_ = nullptr;
            zapis_landxml_.subor.zahod();
        }
    }
    if (subor_gis_ != nullptr) {
        auto z = spolocne<obluk_gis_zoznam>(zoznam, sjtsk, v, stanicenie_a, riadky);
        z.dlzka_trasy = v.trasa.dlzka();
        const int kod = gx_->t->zoznam(subor_gis_, &z, dovod, sizeof dovod);
        if (kod == OBLUK_GIS_OK) ++zoznamov_gis_;
        if (kod != OBLUK_GIS_OK) ohlas(*gis_, dovod, chyby);
        if (kod == OBLUK_GIS_CHYBA) zahod_gis();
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
