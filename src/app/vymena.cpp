#include "app/vymena.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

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

std::string pripona(const std::string& cesta) {
    const std::size_t bodka = cesta.rfind('.');
    const std::size_t lomitko = cesta.rfind('/');
    if (bodka == std::string::npos || (lomitko != std::string::npos && bodka < lomitko)) return "";
    std::string p = cesta.substr(bodka + 1);
    for (char& c : p) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return p;
}

std::string priecinok(const std::string& cesta) {
    const std::size_t lomitko = cesta.rfind('/');
    if (lomitko == std::string::npos) return ".";
    if (lomitko == 0) return "/";
    return cesta.substr(0, lomitko);
}

// The folder of FILE must exist and take new files, and FILE must be no folder.
bool da_sa_zapisat(const std::string& cesta, std::string* chyba) {
    struct stat s {};
    if ((!cesta.empty() && cesta.back() == '/') ||
        (stat(cesta.c_str(), &s) == 0 && S_ISDIR(s.st_mode))) {
        *chyba = "subor '" + cesta + "': je to priecinok";
        return false;
    }
    const std::string p = priecinok(cesta);
    if (access(p.c_str(), W_OK | X_OK) != 0) {
        *chyba = "subor '" + cesta + "': do priecinka " + p + " sa neda zapisovat (" +
                 std::strerror(errno) + ")";
        return false;
    }
    return true;
}

// The module's table, looked up once; nullptr with the reason.
const void* tabulka(const char* modul, const char* symbol, int verzia, std::string* chyba) {
    void* m = nacitaj_modul(modul, chyba);
    if (m == nullptr) return nullptr;
    void* t = symbol_modulu(m, symbol, chyba);
    if (t == nullptr) return nullptr;
    if (*static_cast<const int*>(t) != verzia) {
        *chyba = std::string(modul) + " ma inu verziu";
        return nullptr;
    }
    return t;
}

// A temporary "FILE.XXXXXX" beside FILE, created empty; -1 with the reason.
int docasny(const std::string& cesta, std::string* meno, std::string* chyba) {
    std::vector<char> vzor(cesta.begin(), cesta.end());
    const char koniec[] = ".XXXXXX";
    vzor.insert(vzor.end(), koniec, koniec + sizeof koniec);
    const int fd = mkstemp(vzor.data());
    if (fd < 0) {
        *chyba = "subor '" + cesta + "': " + std::strerror(errno);
        return -1;
    }
    *meno = vzor.data();
    return fd;
}

int zapis_fd(void* kontext, const char* data, std::size_t dlzka) {
    auto* fd = static_cast<int*>(kontext);
    while (dlzka > 0) {
        const ssize_t n = write(*fd, data, dlzka);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return -1;
        data += n;
        dlzka -= static_cast<std::size_t>(n);
    }
    return 0;
}

obluk_landxml_yx lx(double y, double x) {
    return {y, x};
}

obluk_gis_yx gx(double y, double x) {
    return {y, x};
}

}  // namespace

int druh_gis(const std::string& cesta) {
    const std::string p = pripona(cesta);
    if (p == "gpkg") return OBLUK_GIS_GPKG;
    if (p == "geojson") return OBLUK_GIS_GEOJSON;
    if (p == "dxf") return OBLUK_GIS_DXF;
    if (p == "kml") return OBLUK_GIS_KML;
    return 0;
}

bool zoznam_v_sjtsk(const std::vector<obluk_riadok>& riadky) {
    if (riadky.empty()) return false;
    for (const obluk_riadok& r : riadky) {
        if (!v_rozsahu_sjtsk(r.y, r.x)) return false;
    }
    return true;
}

Vymena::~Vymena() {
    char dovod[kDlzkaDovodu];
    if (subor_landxml_ != nullptr) lx_->t->zatvor(subor_landxml_, dovod, sizeof dovod);
    if (subor_gis_ != nullptr) gx_->t->zatvor(subor_gis_, dovod, sizeof dovod);
    if (fd_ >= 0) close(fd_);
    if (!docasny_landxml_.empty()) unlink(docasny_landxml_.c_str());
    if (!docasny_gis_.empty()) unlink(docasny_gis_.c_str());
}

bool Vymena::otvor(const std::string& landxml, bool landxml_5514, const std::string& gis,
                   std::string* chyba) {
    static RozhranieLandxml r_lx{nullptr};
    static RozhranieGis r_gis{nullptr};
    // every check first, so that a failure leaves nothing behind
    int druh = 0;
    if (!landxml.empty()) {
        const std::string p = pripona(landxml);
        if (p != "xml" && p != "landxml") {
            *chyba =
                "subor '" + landxml + "' ma neznamu priponu, LandXML moze byt .xml alebo .landxml";
            return false;
        }
        if (!da_sa_zapisat(landxml, chyba)) return false;
    }
    if (!gis.empty()) {
        druh = druh_gis(gis);
        if (druh == 0) {
            *chyba = "subor '" + gis +
                     "' ma neznamu priponu, GIS moze byt .gpkg, .geojson, .dxf alebo .kml";
            return false;
        }
        if (!da_sa_zapisat(gis, chyba)) return false;
    }
    if (!landxml.empty() && r_lx.t == nullptr) {
        r_lx.t = static_cast<const obluk_landxml_rozhranie*>(
            tabulka("obluk_landxml", OBLUK_LANDXML_SYMBOL, OBLUK_LANDXML_VERZIA, chyba));
        if (r_lx.t == nullptr) {
            *chyba = "modul LandXML sa neda nacitat: " + *chyba;
            return false;
        }
    }
    if (!gis.empty() && r_gis.t == nullptr) {
        r_gis.t = static_cast<const obluk_gis_rozhranie*>(
            tabulka("obluk_gis", OBLUK_GIS_SYMBOL, OBLUK_GIS_VERZIA, chyba));
        if (r_gis.t == nullptr) {
            *chyba = "modul GIS sa neda nacitat: " + *chyba;
            return false;
        }
    }
    lx_ = &r_lx;
    gx_ = &r_gis;
    char dovod[kDlzkaDovodu] = "";
    if (!gis.empty()) {
        // GDAL creates the file itself: it gets a free name beside the target
        std::string meno;
        const int fd = docasny(gis, &meno, chyba);
        if (fd < 0) return false;
        close(fd);
        unlink(meno.c_str());
        meno += "." + pripona(gis);
        subor_gis_ = gx_->t->otvor(meno.c_str(), druh, dovod, sizeof dovod);
        if (subor_gis_ == nullptr) {
            *chyba = "subor '" + gis + "': " + dovod;
            return false;
        }
        docasny_gis_ = meno;
        gis_ = gis;
    }
    if (!landxml.empty()) {
        fd_ = docasny(landxml, &docasny_landxml_, chyba);
        if (fd_ < 0) return false;
        fchmod(
            fd_, 0666 & ~[] {
                const mode_t m = umask(0);
                umask(m);
                return m;
            }());
        subor_landxml_ =
            lx_->t->otvor(zapis_fd, &fd_, landxml_5514 ? OBLUK_LANDXML_5514 : OBLUK_LANDXML_SJTSK,
                          "obluk", OBLUK_VERZIA, dovod, sizeof dovod);
        if (subor_landxml_ == nullptr) {
            *chyba = "subor '" + landxml + "': " + dovod;
            return false;
        }
        landxml_ = landxml;
    }
    return true;
}

void Vymena::ohlas(const std::string& cesta, const std::string& dovod, std::FILE* chyby) {
    zlyhala_ = true;
    std::fprintf(chyby, "obluk: subor '%s': %s\n", cesta.c_str(), dovod.c_str());
    std::fflush(chyby);
}

void Vymena::zapis(int zoznam, const Vytycenie& v, double stanicenie_a,
                   const std::vector<obluk_riadok>& riadky, std::FILE* chyby) {
    const HlavnePrvky& h = v.obluk;
    const Trasa& t = v.trasa;
    const int sjtsk = zoznam_v_sjtsk(riadky) ? 1 : 0;
    char dovod[kDlzkaDovodu] = "";
    if (subor_landxml_ != nullptr) {
        obluk_landxml_zoznam z{};
        z.zoznam = zoznam;
        z.sjtsk = sjtsk;
        z.A = lx(t.yA, t.xA);
        z.TK = lx(h.yTK, h.xTK);
        z.KT = lx(h.yKT, h.xKT);
        z.B = lx(t.yB, t.xB);
        z.VB = lx(h.yVB, h.xVB);
        z.S = lx(h.yS, h.xS);
        z.Q = h.Q;
        z.r = h.r;
        z.alfa = h.alfa;
        z.dlzka_a_tk = t.dATK;
        z.dlzka_oblka = t.oblukDlzka;
        z.dlzka_kt_b = t.dKTB;
        z.stanicenie_a = stanicenie_a;
        z.riadky = riadky.data();
        z.pocet_riadkov = riadky.size();
        const int kod = lx_->t->zoznam(subor_landxml_, &z, dovod, sizeof dovod);
        if (kod != OBLUK_LANDXML_OK) ohlas(landxml_, dovod, chyby);
        if (kod == OBLUK_LANDXML_CHYBA) {
            lx_->t->zatvor(subor_landxml_, dovod, sizeof dovod);
            subor_landxml_ = nullptr;
        }
    }
    if (subor_gis_ != nullptr) {
        obluk_gis_zoznam z{};
        z.zoznam = zoznam;
        z.sjtsk = sjtsk;
        z.A = gx(t.yA, t.xA);
        z.TK = gx(h.yTK, h.xTK);
        z.KT = gx(h.yKT, h.xKT);
        z.B = gx(t.yB, t.xB);
        z.S = gx(h.yS, h.xS);
        z.Q = h.Q;
        z.r = h.r;
        z.dlzka_trasy = t.L;
        z.stanicenie_a = stanicenie_a;
        z.riadky = riadky.data();
        z.pocet_riadkov = riadky.size();
        const int kod = gx_->t->zoznam(subor_gis_, &z, dovod, sizeof dovod);
        if (kod != OBLUK_GIS_OK) ohlas(gis_, dovod, chyby);
        if (kod == OBLUK_GIS_CHYBA) {
            gx_->t->zatvor(subor_gis_, dovod, sizeof dovod);
            subor_gis_ = nullptr;
        }
    }
}

void Vymena::zatvor(std::FILE* chyby) {
    char dovod[kDlzkaDovodu] = "";
    if (subor_landxml_ != nullptr) {
        const int kod = lx_->t->zatvor(subor_landxml_, dovod, sizeof dovod);
        subor_landxml_ = nullptr;
        if (kod != 0) {
            ohlas(landxml_, dovod, chyby);
        } else if (fsync(fd_) != 0 || close(fd_) != 0) {
            fd_ = -1;
            ohlas(landxml_, std::strerror(errno), chyby);
        } else {
            fd_ = -1;
            if (rename(docasny_landxml_.c_str(), landxml_.c_str()) != 0) {
                ohlas(landxml_, std::strerror(errno), chyby);
            } else {
                docasny_landxml_.clear();
            }
        }
    }
    if (subor_gis_ != nullptr) {
        const int kod = gx_->t->zatvor(subor_gis_, dovod, sizeof dovod);
        subor_gis_ = nullptr;
        if (kod != 0) {
            ohlas(gis_, dovod, chyby);
        } else if (rename(docasny_gis_.c_str(), gis_.c_str()) != 0) {
            ohlas(gis_, std::strerror(errno), chyby);
        } else {
            docasny_gis_.clear();
        }
    }
}

}  // namespace obluk
