// The GIS layers through GDAL's C API. The file is created at the first listing, whose system
// fixes the layers' spatial reference (a layer has one); GDAL's messages are caught by an
// error handler of the module's own for the length of every call and become the one sentence
// the program prints.
#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <fcntl.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "rozhranie/obluk_modul.h"

namespace {

// The most vertices of one route: an arc needing more (a radius of hundreds of kilometres
// and more at 1 cm) is refused rather than written coarser.
constexpr long kNajviacVrcholov = 1000000;

// GDAL's last message while a call of the module runs.
struct Hlasenia {
    std::string posledne;
    // A write refused by the file-size limit (SIGXFSZ is ignored, the write fails with EFBIG):
    // SQLite says only "disk I/O error" of it, and the statements after it "no such table".
    bool prilis_velky = false;
};

void zachyt(CPLErr trieda, CPLErrorNum, const char* sprava) {
    // errno of the write that failed, before anything here can change it
    const int e = errno;
    if (trieda < CE_Failure) return;  // warnings and debug output are no reason
    auto* h = static_cast<Hlasenia*>(CPLGetErrorHandlerUserData());
    if (h != nullptr && e == EFBIG) h->prilis_velky = true;
    if (h == nullptr || sprava == nullptr) return;
    h->posledne = sprava;
    for (char& c : h->posledne) {
        if (c == '\n' || c == '\r') c = ' ';
    }
}

// GDAL's messages go to `h` while this lives. errno is cleared, so that an EFBIG the
// handler sees comes from this call and not from a write of the program's before it.
struct Tichy {
    explicit Tichy(Hlasenia* h) {
        errno = 0;
        CPLPushErrorHandlerEx(zachyt, h);
    }
    ~Tichy() { CPLPopErrorHandler(); }
    Tichy(const Tichy&) = delete;
    Tichy& operator=(const Tichy&) = delete;
};

const char* meno_ovladaca(int druh) {
    switch (druh) {
        case OBLUK_GIS_GPKG:
            return "GPKG";
        case OBLUK_GIS_GEOJSON:
            return "GeoJSON";
        case OBLUK_GIS_DXF:
            return "DXF";
        case OBLUK_GIS_KML:
            return "KML";
    }
    return nullptr;
}

// The three layers and, for DXF, their names as DXF layers.
enum Vrstva { kTrasa = 0, kHlavneBody = 1, kBody = 2 };
const char* const kMenaVrstiev[] = {"trasa", "hlavne_body", "body"};
const char* const kMenaVrstievDxf[] = {"TRASA", "HLAVNE_BODY", "BODY"};

// How far beside its point a DXF label stands (m, east and north).
constexpr double kOdsunPopisu = 0.3;
// The height of a DXF label (m).
constexpr double kVyskaPopisu = 0.5;

// A point in WGS 84 (degrees), as KML holds it.
struct Stupne {
    double dlzka, sirka;  // longitude, latitude
};

}  // namespace

// A listing kept for KML, which takes a layer's features only all together.
struct UlozenyZoznam {
    obluk_zoznam z;  // pointing into the copies below; the program's route is gone by then
    std::vector<obluk_riadok> riadky;
    std::vector<obluk_prvok> prvky;
    std::vector<obluk_vrchol> vrcholy;
    std::vector<Stupne> wgs84;  // the vertices', then the rows' points
};

// S-JTSK to WGS 84 for KML: the two systems, and a transformation that PROJ chooses point by
// point, good enough to find a listing's area in degrees. Made at the file's first listing.
struct DoWgs84 {
    OGRSpatialReferenceH sjtsk = nullptr;
    OGRSpatialReferenceH wgs84 = nullptr;
    OGRCoordinateTransformationH priblizne = nullptr;
    DoWgs84() = default;
    DoWgs84(const DoWgs84&) = delete;
    DoWgs84& operator=(const DoWgs84&) = delete;
    ~DoWgs84() {
        if (priblizne != nullptr) OCTDestroyCoordinateTransformation(priblizne);
        if (sjtsk != nullptr) OSRDestroySpatialReference(sjtsk);
        if (wgs84 != nullptr) OSRDestroySpatialReference(wgs84);
    }
};

struct obluk_gis {
    std::string cesta;
    // GeoJSON, DXF and KML: the file GDAL writes, in GDAL's memory, copied to `cesta` whole
    // when it is closed. Their drivers do not look at what a write returns (a file cut off at
    // the size limit was taken for whole), and the DXF driver reading back its own cut file
    // overruns a buffer. Empty for GeoPackage, which SQLite writes and checks itself.
    std::string v_pamati;
    int druh = 0;
    GDALDriverH ovladac = nullptr;
    GDALDatasetH subor = nullptr;
    OGRLayerH vrstvy[3] = {nullptr, nullptr, nullptr};  // one and the same for GeoJSON and DXF
    std::string hlavicka;  // DXF: the header template beside the file, while it is written
    int system = OBLUK_SYSTEM_ZIADNY;
    std::vector<UlozenyZoznam> ulozene;  // KML only
    DoWgs84 do_wgs84;                    // KML only
    Hlasenia hlasenia;
};

namespace {

// The name GDAL writes the file under.
const std::string& subor_gdal(const obluk_gis* g) {
    return g->v_pamati.empty() ? g->cesta : g->v_pamati;
}

// The file in GDAL's memory to g->cesta, every byte or false with the reason in *dovod.
bool prepis_z_pamati(obluk_gis* g, std::string* dovod) {
    vsi_l_offset dlzka = 0;
    const GByte* data = VSIGetMemFileBuffer(g->v_pamati.c_str(), &dlzka, FALSE);
    if (data == nullptr) {
        *dovod = "GDAL nezapisal subor";
        return false;
    }
    const int fd = open(g->cesta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        *dovod = std::string("nemozno vytvorit: ") + std::strerror(errno);
        return false;
    }
    vsi_l_offset hotovo = 0;
    int e = 0;
    while (hotovo < dlzka) {
        const ssize_t k = write(fd, data + hotovo, static_cast<std::size_t>(dlzka - hotovo));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            e = k < 0 ? errno : EIO;
            break;
        }
        hotovo += static_cast<vsi_l_offset>(k);
    }
    if (close(fd) != 0 && e == 0 && errno != EINTR) e = errno;
    if (e != 0) {
        *dovod = std::string("zapis zlyhal: ") + std::strerror(e);
        return false;
    }
    return true;
}

bool jedna_vrstva(const obluk_gis* g) {
    return g->druh == OBLUK_GIS_GEOJSON || g->druh == OBLUK_GIS_DXF;
}

bool pole(OGRLayerH l, const char* meno, OGRFieldType typ) {
    OGRFieldDefnH d = OGR_Fld_Create(meno, typ);
    const bool ok = OGR_L_CreateField(l, d, TRUE) == OGRERR_NONE;
    OGR_Fld_Destroy(d);
    return ok;
}

bool polia_bodov(OGRLayerH l) {
    return pole(l, "id", OFTString) && pole(l, "zoznam", OFTInteger) && pole(l, "bod", OFTString) &&
           pole(l, "stanicenie", OFTReal) && pole(l, "usek", OFTString) &&
           pole(l, "odsadenie", OFTReal) && pole(l, "kod", OFTString);
}

bool polia_trasy(OGRLayerH l) {
    return pole(l, "zoznam", OFTInteger) && pole(l, "stanicenie_a", OFTReal) &&
           pole(l, "dlzka", OFTReal) && pole(l, "polomer", OFTReal);
}

// GeoPackage's undefined Cartesian system (srs_id -1), by the name GDAL gives it: without one a
// layer gets the undefined geographic system (0), and a reader takes the metres for degrees.
constexpr const char* kNeurcenaKartezianska = "Undefined Cartesian SRS";

// EPSG:5514 for S-JTSK, in KML WGS 84 (the listings come turned into it by wgs84_zoznamu, and
// the driver, finding its own system, writes their degrees as they are); for a local system
// none (nullptr), or in a GeoPackage its undefined Cartesian one. The caller destroys it.
OGRSpatialReferenceH referencia(const obluk_gis* g, int s, bool* ok) {
    *ok = true;
    if (s != OBLUK_SYSTEM_SJTSK && g->druh != OBLUK_GIS_GPKG) return nullptr;
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    if (s != OBLUK_SYSTEM_SJTSK) {
        if (OSRSetLocalCS(srs, kNeurcenaKartezianska) != OGRERR_NONE) {
            OSRDestroySpatialReference(srs);
            *ok = false;
            return nullptr;
        }
        return srs;
    }
    OSRSetAxisMappingStrategy(srs, OAMS_TRADITIONAL_GIS_ORDER);
    if ((g->druh == OBLUK_GIS_KML ? OSRSetWellKnownGeogCS(srs, "WGS84")
                                  : OSRImportFromEPSG(srs, 5514)) != OGRERR_NONE) {
        OSRDestroySpatialReference(srs);
        *ok = false;
        return nullptr;
    }
    return srs;
}

// Layer i (Vrstva) of the file with its fields.
bool vytvor_vrstvu(obluk_gis* g, int i, int s) {
    bool ok = true;
    OGRSpatialReferenceH srs = referencia(g, s, &ok);
    if (!ok) return false;
    const OGRwkbGeometryType typy[] = {wkbLineString, wkbPoint, wkbPoint};
    g->vrstvy[i] = GDALDatasetCreateLayer(g->subor, kMenaVrstiev[i], srs, typy[i], nullptr);
    ok = g->vrstvy[i] != nullptr &&
         (i == kTrasa ? polia_trasy(g->vrstvy[i]) : polia_bodov(g->vrstvy[i]));
    if (srs != nullptr) OSRDestroySpatialReference(srs);
    return ok;
}

// A DXF header variable's value: the group after the 9 naming it, set (in place, the template's
// own width kept out) or added at the end of the HEADER section.
bool nastav_premennu(std::vector<std::string>* riadky, const char* meno, const char* kod,
                     const char* hodnota) {
    auto cisty = [](std::string r) {
        while (!r.empty() && (r.back() == '\r' || r.back() == ' ')) r.pop_back();
        std::size_t i = 0;
        while (i < r.size() && r[i] == ' ') ++i;
        return r.substr(i);
    };
    std::vector<std::string>& r = *riadky;
    for (std::size_t i = 0; i + 3 < r.size(); i += 2) {
        if (cisty(r[i]) == "9" && cisty(r[i + 1]) == meno) {
            if (cisty(r[i + 2]) != kod) return false;
            r[i + 3] = std::string("     ") + hodnota;
            return true;
        }
        if (cisty(r[i]) == "0" && cisty(r[i + 1]) == "ENDSEC") {
            r.insert(r.begin() + static_cast<std::ptrdiff_t>(i),
                     {"  9", meno, std::string(" ") + kod, std::string("     ") + hodnota});
            return true;
        }
    }
    return false;
}

// GDAL's DXF header template in metres ($INSUNITS 6) and metric ($MEASUREMENT 1) instead of its
// inches, so that a drawing inserting the file does not scale it: written beside the file (in
// the folder the program made for GDAL's files) and removed when the file is closed. GDAL's
// own template, not a copy kept here, because the driver's trailer refers to its handles.
bool pis_hlavicku(obluk_gis* g) {
    const char* vzor = CPLFindFile("GDAL", "header.dxf");
    GByte* obsah = nullptr;
    vsi_l_offset velkost = 0;
    if (vzor == nullptr || !VSIIngestFile(nullptr, vzor, &obsah, &velkost, 1 << 20)) {
        g->hlasenia.posledne = "nenasla sa hlavicka DXF (header.dxf)";
        return false;
    }
    std::vector<std::string> riadky;
    {
        const std::string text(reinterpret_cast<const char*>(obsah), velkost);
        VSIFree(obsah);
        std::size_t z = 0;
        for (std::size_t k; (k = text.find('\n', z)) != std::string::npos; z = k + 1) {
            riadky.push_back(text.substr(z, k - z));
        }
        if (z < text.size()) riadky.push_back(text.substr(z));
    }
    if (!nastav_premennu(&riadky, "$INSUNITS", "70", "6") ||
        !nastav_premennu(&riadky, "$MEASUREMENT", "70", "1")) {
        g->hlasenia.posledne = "hlavicka DXF (header.dxf) nema sekciu HEADER";
        return false;
    }
    g->hlavicka = subor_gdal(g) + ".hlavicka.dxf";
    VSILFILE* f = VSIFOpenL(g->hlavicka.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = true;
    for (const std::string& r : riadky) {
        ok = ok && VSIFWriteL(r.data(), 1, r.size(), f) == r.size() &&
             VSIFWriteL("\n", 1, 1, f) == 1;
    }
    return VSIFCloseL(f) == 0 && ok;
}

void zmaz_hlavicku(obluk_gis* g) {
    if (!g->hlavicka.empty()) VSIUnlink(g->hlavicka.c_str());
    g->hlavicka.clear();
}

// The file and its layers, in EPSG:5514 for S-JTSK, as referencia gives a local system.
// KML's layers are made one by one as they are written (vytvor_vrstvu): its driver takes the
// features of a layer only before the next layer is made.
bool vytvor(obluk_gis* g, int s) {
    char** volby = nullptr;
    if (g->druh == OBLUK_GIS_DXF) {
        if (!pis_hlavicku(g)) return false;
        volby = CSLSetNameValue(volby, "HEADER", g->hlavicka.c_str());
    }
    g->subor = GDALCreate(g->ovladac, subor_gdal(g).c_str(), 0, 0, 0, GDT_Unknown, volby);
    CSLDestroy(volby);
    if (g->subor == nullptr) return false;
    bool ok = true;
    if (jedna_vrstva(g)) {
        OGRSpatialReferenceH srs = referencia(g, s, &ok);
        if (!ok) return false;
        OGRLayerH l = GDALDatasetCreateLayer(
            g->subor, g->druh == OBLUK_GIS_DXF ? "entities" : "obluk", srs, wkbUnknown, nullptr);
        if (srs != nullptr) OSRDestroySpatialReference(srs);
        ok = l != nullptr;
        // DXF has fields of its own (Layer, Text); GeoJSON holds the three layers as one
        if (ok && g->druh == OBLUK_GIS_GEOJSON) {
            ok = pole(l, "vrstva", OFTString) && polia_bodov(l) &&
                 pole(l, "stanicenie_a", OFTReal) && pole(l, "dlzka", OFTReal) &&
                 pole(l, "polomer", OFTReal);
        }
        for (OGRLayerH& v : g->vrstvy) v = l;
    } else if (g->druh != OBLUK_GIS_KML) {
        for (int i = 0; ok && i < 3; ++i) ok = vytvor_vrstvu(g, i, s);
    }
    if (ok) g->system = s;
    return ok;
}

// Fills what the layer of this feature has: the field `meno` when there is one.
void nastav_text(OGRFeatureH f, const char* meno, const char* hodnota) {
    const int i = OGR_F_GetFieldIndex(f, meno);
    if (i >= 0) OGR_F_SetFieldString(f, i, hodnota);
}
void nastav_cele(OGRFeatureH f, const char* meno, int hodnota) {
    const int i = OGR_F_GetFieldIndex(f, meno);
    if (i >= 0) OGR_F_SetFieldInteger(f, i, hodnota);
}
void nastav_realne(OGRFeatureH f, const char* meno, double hodnota) {
    const int i = OGR_F_GetFieldIndex(f, meno);
    if (i >= 0) OGR_F_SetFieldDouble(f, i, hodnota);
}

// Names the feature's layer: the vrstva field of GeoJSON, the Layer of DXF.
void nastav_vrstvu(const obluk_gis* g, OGRFeatureH f, Vrstva v) {
    if (g->druh == OBLUK_GIS_GEOJSON) nastav_text(f, "vrstva", kMenaVrstiev[v]);
    if (g->druh == OBLUK_GIS_DXF) nastav_text(f, "Layer", kMenaVrstievDxf[v]);
}

bool pridaj(OGRLayerH l, OGRFeatureH f, OGRGeometryH geometria) {
    const bool ok = OGR_F_SetGeometryDirectly(f, geometria) == OGRERR_NONE &&
                    OGR_L_CreateFeature(l, f) == OGRERR_NONE;
    OGR_F_Destroy(f);
    return ok;
}

// The point in EPSG:5514, or in WGS 84 when the listing has been turned into it (`w`).
OGRGeometryH bod(double y, double x, const Stupne* w) {
    OGRGeometryH b = OGR_G_CreateGeometry(wkbPoint);
    const obluk_en e = obluk_na_5514(y, x);
    if (w != nullptr) {
        OGR_G_SetPoint_2D(b, 0, w->dlzka, w->sirka);
    } else {
        OGR_G_SetPoint_2D(b, 0, e.vychod, e.sever);
    }
    return b;
}

bool konecne(double v) {
    return std::isfinite(v);
}

// The route as the program sampled it: chords within OBLUK_CHYBA_TETIVY, every row on the axis
// a vertex; in WGS 84 when the listing has been turned into it (`w`, a point per vertex). False
// when it would take more than kNajviacVrcholov.
bool vrcholy_trasy(const obluk_zoznam* z, OGRGeometryH ciara, const Stupne* w) {
    if (!(z->pocet_vrcholov < kNajviacVrcholov)) return false;
    for (std::size_t i = 0; i < z->pocet_vrcholov; ++i) {
        const obluk_en e = obluk_na_5514(z->vrcholy[i].y, z->vrcholy[i].x);
        if (w != nullptr) {
            OGR_G_AddPoint_2D(ciara, w[i].dlzka, w[i].sirka);
        } else {
            OGR_G_AddPoint_2D(ciara, e.vychod, e.sever);
        }
    }
    return true;
}

// The radius of the listing's arc, 0 when it has none.
double polomer(const obluk_zoznam* z) {
    for (std::size_t i = 0; i < z->pocet_prvkov; ++i) {
        if (z->prvky[i].druh == OBLUK_PRVOK_OBLUK) return z->prvky[i].polomer;
    }
    return 0;
}

const char* prekazka(const obluk_zoznam* z) {
    const double r = polomer(z);
    if (!(r > 0) || !konecne(r)) return "nema obluk";
    for (std::size_t i = 0; i < z->pocet_prvkov; ++i) {
        const obluk_prvok& p = z->prvky[i];
        if (p.druh == OBLUK_PRVOK_OBLUK && !(p.krivost_zaciatku != 0)) return "nema obluk";
    }
    if (z->pocet_vrcholov < 2) return "nema platne suradnice";
    for (std::size_t i = 0; i < z->pocet_vrcholov; ++i) {
        if (!konecne(z->vrcholy[i].y) || !konecne(z->vrcholy[i].x)) return "nema platne suradnice";
    }
    for (std::size_t i = 0; i < z->pocet_riadkov; ++i) {
        if (!konecne(z->riadky[i].y) || !konecne(z->riadky[i].x)) return "nema platne suradnice";
    }
    return nullptr;
}

OGRSpatialReferenceH system_epsg(int kod) {
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRSetAxisMappingStrategy(srs, OAMS_TRADITIONAL_GIS_ORDER);  // easting or longitude first
    if (OSRImportFromEPSG(srs, kod) != OGRERR_NONE) {
        OSRDestroySpatialReference(srs);
        return nullptr;
    }
    return srs;
}

// The listing's vertices and rows in WGS 84 (u->wgs84), all by one transformation: the one PROJ
// takes for the listing's whole area. Without an area PROJ takes for each point one whose area
// of use holds the point in EPSG:5514's rectangle of it: the points of one listing on the edge
// of the Czech one's rectangle went by two, a step of up to 1.6 m, and a listing in Slovakia
// within that rectangle but east of the Czech area took the Czech one. Given the listing's
// area, PROJ keeps only those reaching it and prefers one covering it whole; it still chooses
// among them point by point, so only a listing reaching out of Czechia and Slovakia may get
// two. Made once a listing: it takes PROJ some 10 ms.
bool wgs84_zoznamu(obluk_gis* g, UlozenyZoznam* u) {
    DoWgs84& d = g->do_wgs84;
    if (d.priblizne == nullptr) {
        if (d.sjtsk == nullptr) d.sjtsk = system_epsg(5514);
        if (d.wgs84 == nullptr) d.wgs84 = system_epsg(4326);
        if (d.sjtsk == nullptr || d.wgs84 == nullptr) return false;
        d.priblizne = OCTNewCoordinateTransformation(d.sjtsk, d.wgs84);
        if (d.priblizne == nullptr) return false;
    }
    const obluk_zoznam& z = u->z;
    const std::size_t n = z.pocet_vrcholov + z.pocet_riadkov;
    std::vector<double> e(n), s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool vrchol = i < z.pocet_vrcholov;
        const double y = vrchol ? z.vrcholy[i].y : z.riadky[i - z.pocet_vrcholov].y;
        const double x = vrchol ? z.vrcholy[i].x : z.riadky[i - z.pocet_vrcholov].x;
        const obluk_en b = obluk_na_5514(y, x);
        e[i] = b.vychod;
        s[i] = b.sever;
    }
    const auto e_mm = std::minmax_element(e.begin(), e.end());
    const auto s_mm = std::minmax_element(s.begin(), s.end());
    // The area in degrees: the rectangle of EPSG:5514 holding the listing, its edges in 20
    // parts each, turned point by point (a metre off with some of them changes nothing here).
    // OCTTransformBounds does the same, but in half a millisecond where this takes microseconds.
    constexpr int kCasti = 20;
    double okraj_e[4 * kCasti], okraj_s[4 * kCasti];
    for (int k = 0; k < kCasti; ++k) {
        const double t = static_cast<double>(k) / kCasti;
        const double pe = *e_mm.first + t * (*e_mm.second - *e_mm.first);
        const double ps = *s_mm.first + t * (*s_mm.second - *s_mm.first);
        const double ze = *e_mm.second - t * (*e_mm.second - *e_mm.first);
        const double zs = *s_mm.second - t * (*s_mm.second - *s_mm.first);
        const double body[4][2] = {
            {pe, *s_mm.first}, {*e_mm.second, ps}, {ze, *s_mm.second}, {*e_mm.first, zs}};
        for (int h = 0; h < 4; ++h) {
            okraj_e[h * kCasti + k] = body[h][0];
            okraj_s[h * kCasti + k] = body[h][1];
        }
    }
    int okraj_ok[4 * kCasti];
    if (!OCTTransformEx(d.priblizne, 4 * kCasti, okraj_e, okraj_s, nullptr, okraj_ok)) return false;
    double zapad = 180, juh = 90, vychod = -180, sever = -90;
    for (int k = 0; k < 4 * kCasti; ++k) {
        if (!okraj_ok[k] || !konecne(okraj_e[k]) || !konecne(okraj_s[k])) return false;
        zapad = std::min(zapad, okraj_e[k]);
        vychod = std::max(vychod, okraj_e[k]);
        juh = std::min(juh, okraj_s[k]);
        sever = std::max(sever, okraj_s[k]);
    }
    // Without a ballpark transformation: in an area that no transformation of the registry
    // reaches, PROJ would take one (no datum shift, about 100 m off); there the listing goes
    // point by point as PROJ takes them without an area.
    OGRCoordinateTransformationOptionsH volby = OCTNewCoordinateTransformationOptions();
    if (volby == nullptr) return false;
    OGRCoordinateTransformationH ct = nullptr;
    if (OCTCoordinateTransformationOptionsSetAreaOfInterest(volby, zapad, juh, vychod, sever) &&
        OCTCoordinateTransformationOptionsSetBallparkAllowed(volby, FALSE)) {
        const std::string predtym = g->hlasenia.posledne;
        ct = OCTNewCoordinateTransformationEx(d.sjtsk, d.wgs84, volby);
        g->hlasenia.posledne = predtym;  // no transformation for the area is no fault
    }
    OCTDestroyCoordinateTransformationOptions(volby);
    std::vector<int> uspech(n);
    bool ok = true;
    constexpr std::size_t kNaRaz = 1 << 20;  // OCTTransformEx counts in int
    for (std::size_t i = 0; ok && i < n; i += kNaRaz) {
        const int k = static_cast<int>(std::min(kNaRaz, n - i));
        ok = OCTTransformEx(ct != nullptr ? ct : d.priblizne, k, &e[i], &s[i], nullptr,
                            &uspech[i]) != FALSE;
    }
    if (ct != nullptr) OCTDestroyCoordinateTransformation(ct);
    u->wgs84.resize(n);
    for (std::size_t i = 0; ok && i < n; ++i) {
        ok = uspech[i] != FALSE && konecne(e[i]) && konecne(s[i]);
        u->wgs84[i] = {e[i], s[i]};
    }
    return ok;
}

std::string dovod_gdal(const obluk_gis* g) {
    if (g->hlasenia.prilis_velky) return std::string("zapis zlyhal: ") + std::strerror(EFBIG);
    return g->hlasenia.posledne.empty() ? "GDAL zlyhal" : "GDAL: " + g->hlasenia.posledne;
}

obluk_gis* otvor(const char* cesta, int druh, char* chyba, std::size_t dlzka) {
    const char* meno = meno_ovladaca(druh);
    if (meno == nullptr) {
        obluk_napis(chyba, dlzka, "neznamy druh suboru GIS");
        return nullptr;
    }
    auto* g = new (std::nothrow) obluk_gis;
    if (g == nullptr) {
        obluk_napis(chyba, dlzka, "nedostatok pamate");
        return nullptr;
    }
    Tichy t(&g->hlasenia);
    GDALAllRegister();
    g->ovladac = GDALGetDriverByName(meno);
    if (g->ovladac == nullptr) {
        obluk_napis(chyba, dlzka, "GDAL nema ovladac %s", meno);
        delete g;
        return nullptr;
    }
    g->cesta = cesta;
    g->druh = druh;
    if (druh != OBLUK_GIS_GPKG) {
        // one name of its own in GDAL's memory per file, beside any other the process has open
        char meno_v_pamati[64];
        std::snprintf(meno_v_pamati, sizeof meno_v_pamati, "/vsimem/obluk_gis_%p/",
                      static_cast<void*>(g));
        const std::string c = cesta;
        g->v_pamati = meno_v_pamati + c.substr(c.rfind('/') + 1);
    }
    return g;
}

// Writes the features of listing z that belong to the layers in `ktore` (1 << Vrstva); in
// WGS 84 when `w` holds the listing turned into it (the vertices', then the rows' points).
bool zapis_zoznam(obluk_gis* g, const obluk_zoznam* z, unsigned ktore, const Stupne* w) {
    bool ok = true;
    if (ktore & (1u << kTrasa)) {
        OGRGeometryH ciara = OGR_G_CreateGeometry(wkbLineString);
        vrcholy_trasy(z, ciara, w);  // their number checked before
        OGRLayerH lt = g->vrstvy[kTrasa];
        OGRFeatureH f = OGR_F_Create(OGR_L_GetLayerDefn(lt));
        nastav_vrstvu(g, f, kTrasa);
        nastav_cele(f, "zoznam", z->zoznam);
        nastav_realne(f, "stanicenie_a", z->stanicenie_a);
        nastav_realne(f, "dlzka", z->dlzka);
        nastav_realne(f, "polomer", polomer(z));
        const std::string meno_trasy = "Trasa " + std::to_string(z->zoznam);
        nastav_text(f, "Name", meno_trasy.c_str());
        ok = pridaj(lt, f, ciara);
    }
    for (std::size_t i = 0; ok && i < z->pocet_riadkov; ++i) {
        const obluk_riadok& r = z->riadky[i];
        const Vrstva v = r.nazov[0] != '\0' ? kHlavneBody : kBody;
        if (!(ktore & (1u << v))) continue;
        OGRLayerH l = g->vrstvy[v];
        OGRFeatureH f = OGR_F_Create(OGR_L_GetLayerDefn(l));
        nastav_vrstvu(g, f, v);
        nastav_text(f, "id", r.id);
        nastav_text(f, "Name", r.id);  // KML's placemark name
        nastav_cele(f, "zoznam", r.zoznam);
        // text, as in the points file: a main point's name, nothing for a main point's offsets
        nastav_text(f, "bod", r.bod);
        nastav_realne(f, "stanicenie", r.stanicenie);
        nastav_text(f, "usek", r.usek);
        nastav_realne(f, "odsadenie", r.odsadenie);
        nastav_text(f, "kod", r.kod);
        ok = pridaj(l, f, bod(r.y, r.x, w != nullptr ? &w[z->pocet_vrcholov + i] : nullptr));
        if (ok && g->druh == OBLUK_GIS_DXF) {
            // the id as a text beside its point, on the point's DXF layer
            f = OGR_F_Create(OGR_L_GetLayerDefn(l));
            nastav_vrstvu(g, f, v);
            nastav_text(f, "Text", r.id);
            char styl[128];
            std::snprintf(styl, sizeof styl, "LABEL(f:\"Arial\",t:\"%s\",s:%gg,p:7)", r.id,
                          kVyskaPopisu);
            OGR_F_SetStyleString(f, styl);
            OGRGeometryH p = OGR_G_CreateGeometry(wkbPoint);
            OGR_G_SetPoint_2D(p, 0, -r.y + kOdsunPopisu, -r.x + kOdsunPopisu);
            ok = pridaj(l, f, p);
        }
    }
    return ok;
}

// A GeoPackage states the gon-radian factor its listings were computed with in its metadata
// (gpkg_metadata, written when the file is closed): a route computed with the customary 63.662
// lies millimetres off the exact geometry. The other formats have no place for it.
bool prevod_uhlov(obluk_gis* g, const obluk_zoznam* z) {
    if (g->druh != OBLUK_GIS_GPKG) return true;
    char ro[32];
    std::snprintf(ro, sizeof ro, "%.15g", z->ro);
    return GDALSetMetadataItem(g->subor, "obluk_prevod_uhlov",
                               z->presne ? "presne 200/pi" : "63.662", nullptr) == CE_None &&
           GDALSetMetadataItem(g->subor, "obluk_gon_na_radian", ro, nullptr) == CE_None;
}

constexpr unsigned kVsetkyVrstvy = 7;

// A listing as one transaction where the driver has them (GeoPackage): SQLite would otherwise
// commit, and create and delete its journal, per feature, most of a long session's time. A
// listing that fails is rolled back whole, not left half written.
bool zapis_v_transakcii(obluk_gis* g, const obluk_zoznam* z) {
    const bool transakcia = GDALDatasetTestCapability(g->subor, ODsCTransactions) != 0;
    if (transakcia && GDALDatasetStartTransaction(g->subor, FALSE) != OGRERR_NONE) return false;
    if (!zapis_zoznam(g, z, kVsetkyVrstvy, nullptr)) {
        if (transakcia) {
            const std::string dovod = g->hlasenia.posledne;  // the cause, not the rollback's
            GDALDatasetRollbackTransaction(g->subor);
            g->hlasenia.posledne = dovod;
        }
        return false;
    }
    return !transakcia || GDALDatasetCommitTransaction(g->subor) == OGRERR_NONE;
}

int zoznam(obluk_gis* g, const obluk_zoznam* z, char* chyba, std::size_t dlzka) {
    if (const char* dovod = prekazka(z)) {
        obluk_napis(chyba, dlzka, "vytycenie %d %s, do suboru GIS sa nezapisalo", z->zoznam, dovod);
        return OBLUK_VYMENA_ODMIETNUTY;
    }
    const int s = z->sjtsk ? OBLUK_SYSTEM_SJTSK : OBLUK_SYSTEM_MIESTNY;
    if (s == OBLUK_SYSTEM_MIESTNY && g->druh == OBLUK_GIS_KML) {
        obluk_napis(
            chyba, dlzka,
            "vytycenie %d ma miestne suradnice, KML potrebuje S-JTSK (WGS 84), nezapisalo sa",
            z->zoznam);
        return OBLUK_VYMENA_ODMIETNUTY;
    }
    if (obluk_iny_system(chyba, dlzka, z->zoznam, s, g->system, "subor GIS", "do suboru GIS")) {
        return OBLUK_VYMENA_ODMIETNUTY;
    }
    Tichy t(&g->hlasenia);
    {
        OGRGeometryH skuska = OGR_G_CreateGeometry(wkbLineString);
        const bool da_sa = vrcholy_trasy(z, skuska, nullptr);
        OGR_G_DestroyGeometry(skuska);
        if (!da_sa) {
            obluk_napis(chyba, dlzka,
                        "vytycenie %d ma prilis dlhy obluk, do suboru GIS sa nezapisalo",
                        z->zoznam);
            return OBLUK_VYMENA_ODMIETNUTY;
        }
    }
    if (g->druh == OBLUK_GIS_KML) {
        // KML takes a layer's features only all together: they are written at the end
        try {
            g->ulozene.push_back(
                {*z,
                 std::vector<obluk_riadok>(z->riadky, z->riadky + z->pocet_riadkov),
                 std::vector<obluk_prvok>(z->prvky, z->prvky + z->pocet_prvkov),
                 std::vector<obluk_vrchol>(z->vrcholy, z->vrcholy + z->pocet_vrcholov),
                 {}});
        } catch (const std::bad_alloc&) {
            obluk_napis(chyba, dlzka, "nedostatok pamate");
            return OBLUK_VYMENA_CHYBA;
        }
        UlozenyZoznam& u = g->ulozene.back();
        u.z.riadky = u.riadky.data();
        u.z.prvky = u.prvky.data();
        u.z.vrcholy = u.vrcholy.data();
        u.z.trasa = nullptr;
        u.z.vzorky = nullptr;
        u.z.bod = nullptr;
        bool prevedeny = false;
        try {
            prevedeny = wgs84_zoznamu(g, &u);
        } catch (const std::bad_alloc&) {
            g->ulozene.pop_back();
            obluk_napis(chyba, dlzka, "nedostatok pamate");
            return OBLUK_VYMENA_CHYBA;
        }
        if (!prevedeny) {
            g->ulozene.pop_back();
            obluk_napis(chyba, dlzka, "vytycenie %d sa nedalo previest do WGS 84: %s", z->zoznam,
                        dovod_gdal(g).c_str());
            return OBLUK_VYMENA_CHYBA;
        }
        g->system = s;
        return OBLUK_VYMENA_OK;
    }
    if ((g->subor == nullptr && !vytvor(g, s)) || !zapis_v_transakcii(g, z) ||
        !prevod_uhlov(g, z)) {
        obluk_napis(chyba, dlzka, "%s", dovod_gdal(g).c_str());
        return OBLUK_VYMENA_CHYBA;
    }
    return OBLUK_VYMENA_OK;
}

int zatvor(obluk_gis* g, char* chyba, std::size_t dlzka) {
    if (g == nullptr) return 0;
    bool ok = true;
    {
        Tichy t(&g->hlasenia);
        const int s = g->system == OBLUK_SYSTEM_ZIADNY ? OBLUK_SYSTEM_MIESTNY : g->system;
        if (g->subor == nullptr) ok = vytvor(g, s);
        for (int v = 0; ok && g->druh == OBLUK_GIS_KML && v < 3; ++v) {
            ok = vytvor_vrstvu(g, v, s);
            for (const UlozenyZoznam& u : g->ulozene) {
                ok = ok && zapis_zoznam(g, &u.z, 1u << v, u.wgs84.data());
            }
        }
        if (g->subor != nullptr) {
            // GDALClose tells nothing but through the error handler (until GDAL 3.7)
            g->hlasenia.posledne.clear();
            GDALClose(g->subor);
            ok = ok && g->hlasenia.posledne.empty();
        }
        zmaz_hlavicku(g);
    }
    std::string dovod = ok ? std::string() : dovod_gdal(g);
    if (!g->v_pamati.empty()) {
        if (ok) ok = prepis_z_pamati(g, &dovod);
        // with whatever else the driver kept beside the file there
        VSIRmdirRecursive(g->v_pamati.substr(0, g->v_pamati.rfind('/')).c_str());
    }
    if (!ok) obluk_napis(chyba, dlzka, "%s", dovod.c_str());
    delete g;
    return ok ? 0 : -1;
}

}  // namespace

extern "C" __attribute__((visibility("default")))
const obluk_gis_rozhranie obluk_gis_tabulka = {OBLUK_GIS_VERZIA, otvor, zoznam, zatvor};
