// The exchange files: the session's listings as a LandXML alignment (--landxml) and as GIS
// layers (--gis), each written by a module loaded only when its option is given (libxml2 and
// GDAL bring many libraries). Each file is written into a temporary beside it and takes its
// name only when whole, so an existing file stays as it was until then.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "geometry/riadok.h"
#include "route/vytycenie.h"

struct obluk_landxml;
struct obluk_gis;

namespace obluk {

// The kind of GIS file for FILE's extension (OBLUK_GIS_GPKG, _GEOJSON, _DXF, _KML, in any
// case), or 0 for any other.
int druh_gis(const std::string& cesta);

// True when every row lies in S-JTSK's range (geometry/sjtsk.h); false for no rows.
bool zoznam_v_sjtsk(const std::vector<obluk_riadok>& riadky);

class Vymena {
   public:
    Vymena() = default;
    Vymena(const Vymena&) = delete;
    Vymena& operator=(const Vymena&) = delete;
    ~Vymena();  // an unfinished file's temporary is removed

    // Checks both files ("" none): the extension, a folder the program may write into, the
    // module; only then creates what they need. False with the one line to print in *chyba,
    // and nothing created, when any of that fails.
    bool otvor(const std::string& landxml, bool landxml_5514, const std::string& gis,
               std::string* chyba);

    // True when a file was asked for.
    bool pouzita() const { return !landxml_.empty() || !gis_.empty(); }

    // Writes one listing (its rows from riadky_zoznamu) to each file; a failure or a listing
    // a file cannot hold is told on `chyby` in one line, the file given up after a failure.
    void zapis(int zoznam, const Vytycenie& v, double stanicenie_a,
               const std::vector<obluk_riadok>& riadky, std::FILE* chyby);

    // Finishes both files and gives them their names; a failure in one line on `chyby`.
    void zatvor(std::FILE* chyby);

    // True when anything was told on `chyby` (the session then ends with status 1).
    bool zlyhala() const { return zlyhala_; }

    struct RozhranieLandxml;
    struct RozhranieGis;

   private:
    void ohlas(const std::string& cesta, const std::string& dovod, std::FILE* chyby);

    std::string landxml_, gis_;                  // the targets
    std::string docasny_landxml_, docasny_gis_;  // their temporaries
    int fd_ = -1;                                // the LandXML temporary
    const RozhranieLandxml* lx_ = nullptr;
    const RozhranieGis* gx_ = nullptr;
    obluk_landxml* subor_landxml_ = nullptr;
    obluk_gis* subor_gis_ = nullptr;
    bool zlyhala_ = false;
};

}  // namespace obluk
