// The exchange files: the session's listings as a LandXML alignment (--landxml) and as GIS
// layers (--gis), each an output of its own written by a module loaded only when its option is
// given (libxml2 and GDAL bring many libraries). Each file goes through the program's file layer
// (app/subory.h): a new version beside the target that takes its name only when the session closes
// it whole with at least one listing in it, so an existing file stays as it was until then.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/subory.h"
#include "app/vystup.h"
#include "route/zoznam.h"
#include "rozhranie/obluk_modul.h"

struct obluk_landxml;
struct obluk_gis;

namespace obluk {

// The kind of GIS file for FILE's extension (OBLUK_GIS_GPKG, _GEOJSON, _DXF, _KML, in any
// case), or 0 for any other.
int druh_gis(const std::string& cesta);

// What both exchange files share: their target as the start found it, the line a failure is
// told in, and whether one was.
class SuborVymeny : public Vystup {
   public:
    explicit SuborVymeny(std::FILE* chyby) : chyby_(chyby) {}
    SuborVymeny(const SuborVymeny&) = delete;
    SuborVymeny& operator=(const SuborVymeny&) = delete;

    // The start's check of the file `meno` (over_vystup); false with the line in *chyba.
    bool over(const std::string& meno, std::string* chyba);
    const Ciel& ciel() const { return ciel_; }
    bool zlyhal() const override { return zlyhal_; }

   protected:
    // One line on stderr naming the file; the session ends with status 1.
    void ohlas(const std::string& dovod);
    std::FILE* chyby_;
    Ciel ciel_;
    int zoznamov_ = 0;  // listings the file holds
    bool zlyhal_ = false;
};

// The LandXML file (--landxml): every listing as an alignment with its points.
class SuborLandxml final : public SuborVymeny {
   public:
    explicit SuborLandxml(std::FILE* chyby) : SuborVymeny(chyby) {}
    ~SuborLandxml() override;  // an unfinished file's temporary is removed

    // After over_roly, checks what the file layer does not: the extension and the module.
    // Creates nothing. False with the one line to print in *chyba.
    bool priprav(bool v_5514, std::string* chyba);
    // Creates the new version beside the target. False with the line, nothing left behind.
    bool otvor(std::string* chyba);

    void zoznam(const Zoznam& z) override;
    void zatvor() override;

    struct Rozhranie;

   private:
    static int zapis(void* kontext, const char* data, std::size_t dlzka);
    // The file's bytes, for the module's write callback.
    struct Zapis {
        NovaVerzia subor;
        bool zahod = false;  // a file without a listing: its bytes go nowhere
        std::string chyba;   // the system's reason of the first failed write
    };
    bool v_5514_ = false;
    const Rozhranie* modul_ = nullptr;
    Zapis zapis_;
    obluk_landxml* subor_ = nullptr;
};

// The GIS layers (--gis), written by GDAL in a folder of our own beside the target and moved
// into place whole when the session closes them with at least one listing.
class SuborGis final : public SuborVymeny {
   public:
    explicit SuborGis(std::FILE* chyby) : SuborVymeny(chyby) {}
    ~SuborGis() override;  // GDAL's folder is removed

    // As SuborLandxml::priprav; also refuses a target that is no regular file (GDAL creates
    // and reopens it by name).
    bool priprav(std::string* chyba);
    bool otvor(std::string* chyba);

    void zoznam(const Zoznam& z) override;
    void zatvor() override;

    struct Rozhranie;

   private:
    void zahod();
    int druh_ = 0;
    const Rozhranie* modul_ = nullptr;
    std::string priecinok_;  // a folder of our own beside the target, for GDAL's files
    std::string docasny_;    // the file GDAL writes in it
    int zamok_ = -1;         // the folder open, locked while the session lives
    obluk_gis* subor_ = nullptr;
};

}  // namespace obluk
