// The exchange files: the session's listings as a LandXML alignment (--landxml) and as GIS
// layers (--gis), each written by a module loaded only when its option is given (libxml2 and
// GDAL bring many libraries). Each file goes through the program's file layer (app/subory.h):
// a new version beside the target that takes its name only when the session closes it whole
// with at least one listing in it, so an existing file stays as it was until then.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/subory.h"
#include "route/zoznam.h"
#include "rozhranie/obluk_modul.h"

struct obluk_landxml;
struct obluk_gis;

namespace obluk {

// The kind of GIS file for FILE's extension (OBLUK_GIS_GPKG, _GEOJSON, _DXF, _KML, in any
// case), or 0 for any other.
int druh_gis(const std::string& cesta);

class Vymena {
   public:
    Vymena() = default;
    Vymena(const Vymena&) = delete;
    Vymena& operator=(const Vymena&) = delete;
    ~Vymena();  // an unfinished file's temporary is removed

    // Takes both files as over_vystup and over_roly checked them (nullptr: none; each must
    // outlive this object) and checks what the file layer does not: the extension, the module,
    // and that a GIS file is a regular file (GDAL creates and reopens it by name). Only then
    // creates what they need. False with the one line to print in *chyba, and nothing left
    // behind, when any of that fails.
    bool otvor(const Ciel* landxml, bool landxml_5514, const Ciel* gis, std::string* chyba);

    // True when a file was asked for.
    bool pouzita() const { return landxml_ != nullptr || gis_ != nullptr; }

    // Writes one listing to each file; a failure or a listing a file cannot hold is told on
    // `chyby` in one line, the file given up after a failure.
    void zapis(const Zoznam& zoznam, std::FILE* chyby);

    // Finishes both files and gives them their names; a failure in one line on `chyby`.
    void zatvor(std::FILE* chyby);

    // True when anything was told on `chyby` (the session then ends with status 1).
    bool zlyhala() const { return zlyhala_; }

    struct RozhranieLandxml;
    struct RozhranieGis;

   private:
    void ohlas(const Ciel& ciel, const std::string& dovod, std::FILE* chyby);
    void zahod_gis();
    static int zapis_landxml(void* kontext, const char* data, std::size_t dlzka);

    // The LandXML's bytes, for the module's write callback.
    struct ZapisLandxml {
        NovaVerzia subor;
        bool zahod = false;  // a file without a listing: its bytes go nowhere
        std::string chyba;   // the system's reason of the first failed write
    };

    const Ciel* landxml_ = nullptr;  // the targets
    const Ciel* gis_ = nullptr;
    ZapisLandxml zapis_landxml_;
    std::string priecinok_gis_;  // a folder of our own beside the GIS target, for GDAL's files
    std::string docasny_gis_;    // the file GDAL writes in it
    int zoznamov_landxml_ = 0;   // listings each file holds
    int zoznamov_gis_ = 0;
    const RozhranieLandxml* lx_ = nullptr;
    const RozhranieGis* gx_ = nullptr;
    obluk_landxml* subor_landxml_ = nullptr;
    obluk_gis* subor_gis_ = nullptr;
    bool zlyhala_ = false;
};

}  // namespace obluk
