// The LandXML file written with libxml2's text writer straight into the program's write
// function. The header (units, coordinate system, application) waits for the first listing,
// whose system it declares; a file has one coordinate system, so a later listing of the other
// kind is refused rather than placed wrongly.
#include <libxml/xmlerror.h>
#include <libxml/xmlwriter.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <new>
#include <string>

#include "rozhranie/obluk_modul.h"

namespace {

constexpr char kMenny[] = "http://www.landxml.org/schema/LandXML-1.2";

// libxml2 would print its own line ("I/O error : flush error") beside the program's; every
// failure comes back through the return values instead.
void ticho(void*, const char*, ...) {}
void ticho_struktur(void*, xmlErrorPtr) {}

}  // namespace

struct obluk_landxml {
    obluk_landxml_zapis zapis = nullptr;
    void* kontext = nullptr;
    int os = OBLUK_LANDXML_SJTSK;
    std::string aplikacia, verzia;
    xmlTextWriterPtr w = nullptr;
    int system = OBLUK_SYSTEM_ZIADNY;
    bool zlyhal = false;  // a write failed: nothing more goes out
};

namespace {

int zapis_bufra(void* kontext, const char* data, int dlzka) {
    auto* f = static_cast<obluk_landxml*>(kontext);
    if (dlzka <= 0) return 0;
    if (f->zapis(f->kontext, data, static_cast<std::size_t>(dlzka)) != 0) {
        f->zlyhal = true;
        return -1;
    }
    return dlzka;
}

int zatvor_bufra(void*) {
    return 0;
}

// A number with `desatinne` decimals, the digits printf gives.
std::string cislo(double m, int desatinne) {
    char s[64];
    std::snprintf(s, sizeof s, "%.*f", desatinne, m);
    return s;
}

// Geometry with a micrometre, so that the points two elements share (a spiral's end and the
// arc's start) print identically and rounding keeps the route far within 0.1 mm.
constexpr int kDesatinneGeometrie = 6;
// Points with the three decimals of the points files, so that both hold the same digits.
constexpr int kDesatinneBodov = 3;

// A chainage: one that rounds to zero is 0, not -0 (--stanicenie-a=-0); coordinates keep the
// console's digits.
std::string stanicenie_textom(double m) {
    std::string t = cislo(m, kDesatinneGeometrie);
    if (t[0] == '-' && t.find_first_not_of("-0.") == std::string::npos) t.erase(0, 1);
    return t;
}

// Writes element/attribute calls and remembers the first failure.
struct Pisar {
    xmlTextWriterPtr w;
    bool ok = true;

    void zacni(const char* meno) { ok = ok && xmlTextWriterStartElement(w, BAD_CAST meno) >= 0; }
    void koniec() { ok = ok && xmlTextWriterEndElement(w) >= 0; }
    void atribut(const char* meno, const std::string& hodnota) {
        ok = ok && xmlTextWriterWriteAttribute(w, BAD_CAST meno, BAD_CAST hodnota.c_str()) >= 0;
    }
    void text(const std::string& t) {
        ok = ok && xmlTextWriterWriteString(w, BAD_CAST t.c_str()) >= 0;
    }
};

// "northing easting" of a point as the file's axes take it.
std::string sever_vychod(const obluk_landxml* f, int s, double y, double x, int desatinne) {
    if (s == OBLUK_SYSTEM_SJTSK && f->os == OBLUK_LANDXML_5514) {
        const obluk_en b = obluk_na_5514(y, x);
        return cislo(b.sever, desatinne) + " " + cislo(b.vychod, desatinne);
    }
    return cislo(x, desatinne) + " " + cislo(y, desatinne);
}

void bod(Pisar* p, const obluk_landxml* f, int s, const char* meno, obluk_yx b) {
    p->zacni(meno);
    p->text(sever_vychod(f, s, b.y, b.x, kDesatinneGeometrie));
    p->koniec();
}

bool hlavicka(obluk_landxml* f, int s) {
    Pisar p{f->w};
    const std::time_t t = std::time(nullptr);
    std::tm cas{};
    localtime_r(&t, &cas);
    char datum[16], hodiny[16];
    std::strftime(datum, sizeof datum, "%Y-%m-%d", &cas);
    std::strftime(hodiny, sizeof hodiny, "%H:%M:%S", &cas);
    p.ok = xmlTextWriterSetIndent(f->w, 1) >= 0 &&
           xmlTextWriterStartDocument(f->w, "1.0", "UTF-8", nullptr) >= 0;
    p.zacni("LandXML");
    p.atribut("xmlns", kMenny);
    p.atribut("version", "1.2");
    p.atribut("date", datum);
    p.atribut("time", hodiny);
    p.zacni("Units");
    p.zacni("Metric");
    p.atribut("areaUnit", "squareMeter");
    p.atribut("linearUnit", "meter");
    p.atribut("volumeUnit", "cubicMeter");
    p.atribut("temperatureUnit", "celsius");
    p.atribut("pressureUnit", "HPA");
    p.atribut("angularUnit", "grads");
    p.atribut("directionUnit", "grads");
    p.koniec();
    p.koniec();
    if (s == OBLUK_SYSTEM_SJTSK) {
        const bool en = f->os == OBLUK_LANDXML_5514;
        p.zacni("CoordinateSystem");
        p.atribut("name", en ? "S-JTSK / Krovak East North" : "S-JTSK / Krovak");
        p.atribut("epsgCode", en ? "5514" : "5513");
        p.koniec();
    }
    p.zacni("Application");
    p.atribut("name", f->aplikacia);
    p.atribut("version", f->verzia);
    p.koniec();
    return p.ok;
}

bool konecne(double v) {
    return std::isfinite(v);
}

bool konecny_bod(obluk_yx b) {
    return konecne(b.y) && konecne(b.x);
}

// The listing's first arc or transition of positive length, nullptr when it has none.
const obluk_prvok* obluk_zoznamu(const obluk_zoznam* z) {
    for (std::size_t i = 0; i < z->pocet_prvkov; ++i) {
        const obluk_prvok& p = z->prvky[i];
        if (p.druh != OBLUK_PRVOK_PRIAMKA && p.dlzka > 0 && konecne(p.dlzka)) return &p;
    }
    return nullptr;
}

// Why the listing is no route, or nullptr.
const char* prekazka(const obluk_zoznam* z) {
    const obluk_prvok* o = obluk_zoznamu(z);
    if (o == nullptr) return "nema obluk (alfa 0)";
    for (std::size_t i = 0; i < z->pocet_prvkov; ++i) {
        const obluk_prvok& p = z->prvky[i];
        // an arc turns all along, a transition at one of its ends at least
        const bool otaca = p.druh == OBLUK_PRVOK_OBLUK
                               ? p.krivost_zaciatku != 0
                               : p.krivost_zaciatku != 0 || p.krivost_konca != 0;
        if (p.druh != OBLUK_PRVOK_PRIAMKA && p.dlzka > 0 &&
            (!(p.polomer > 0) || !konecne(p.polomer) || !otaca)) {
            return "nema platny polomer";
        }
    }
    for (std::size_t i = 0; i < z->pocet_prvkov; ++i) {
        const obluk_prvok& p = z->prvky[i];
        if (!(p.dlzka >= 0) || !konecne(p.dlzka) || !konecne(p.stanicenie)) {
            return "trasa nema platne dlzky";
        }
    }
    if (!konecne(z->stanicenie_a)) return "trasa nema platne dlzky";
    for (std::size_t i = 0; i < z->pocet_prvkov; ++i) {
        const obluk_prvok& p = z->prvky[i];
        if (!konecny_bod(p.zaciatok) || !konecny_bod(p.koniec) ||
            (p.druh == OBLUK_PRVOK_OBLUK && !konecny_bod(p.stred)) ||
            (p.ma_pi && !konecny_bod(p.pi))) {
            return "trasa nema platne suradnice";
        }
    }
    for (std::size_t i = 0; i < z->pocet_riadkov; ++i) {
        if (!konecne(z->riadky[i].y) || !konecne(z->riadky[i].x))
            return "bod nema platne suradnice";
    }
    return nullptr;
}

void priamka(Pisar* p, const obluk_landxml* f, int s, double stanicenie, const obluk_prvok& e) {
    p->zacni("Line");
    p->atribut("staStart", stanicenie_textom(stanicenie));
    p->atribut("length", cislo(e.dlzka, kDesatinneGeometrie));
    bod(p, f, s, "Start", e.zaciatok);
    bod(p, f, s, "End", e.koniec);
    p->koniec();
}

// A clothoid: its radius infinite at the straight's end, its parameter as the constant.
void spirala(Pisar* p, const obluk_landxml* f, int s, double stanicenie, const obluk_prvok& e) {
    const bool vstupna = e.krivost_zaciatku == 0;
    const double k = vstupna ? e.krivost_konca : e.krivost_zaciatku;
    const std::string r = cislo(e.polomer, kDesatinneGeometrie);
    p->zacni("Spiral");
    p->atribut("spiType", "clothoid");
    p->atribut("rot", k > 0 ? "cw" : "ccw");
    p->atribut("radiusStart", vstupna ? "INF" : r);
    p->atribut("radiusEnd", vstupna ? r : "INF");
    p->atribut("constant", cislo(e.parameter, kDesatinneGeometrie));
    p->atribut("staStart", stanicenie_textom(stanicenie));
    p->atribut("length", cislo(e.dlzka, kDesatinneGeometrie));
    bod(p, f, s, "Start", e.zaciatok);
    bod(p, f, s, "PI", e.pi);
    bod(p, f, s, "End", e.koniec);
    p->koniec();
}

void oblk(Pisar* p, const obluk_landxml* f, int s, double stanicenie, const obluk_prvok& e) {
    p->zacni("Curve");
    p->atribut("rot", e.krivost_zaciatku > 0 ? "cw" : "ccw");
    p->atribut("radius", cislo(e.polomer, kDesatinneGeometrie));
    p->atribut("staStart", stanicenie_textom(stanicenie));
    p->atribut("length", cislo(e.dlzka, kDesatinneGeometrie));
    bod(p, f, s, "Start", e.zaciatok);
    bod(p, f, s, "Center", e.stred);
    bod(p, f, s, "End", e.koniec);
    if (e.ma_pi) bod(p, f, s, "PI", e.pi);
    p->koniec();
}

// The gon-radian factor the listing was computed with, as a Feature of its alignment: a route
// computed with the customary 63.662 is off the exact geometry by millimetres, and whoever
// stakes from the file must be able to tell.
void prevod_uhlov(Pisar* p, const obluk_zoznam* z) {
    char ro[32];
    std::snprintf(ro, sizeof ro, "%.15g", z->ro);
    p->zacni("Feature");
    p->atribut("name", "prevod uhlov");
    p->atribut("source", "obluk");
    p->zacni("Property");
    p->atribut("label", "prevod");
    p->atribut("value", z->presne ? "presne 200/pi" : "63.662");
    p->koniec();
    p->zacni("Property");
    p->atribut("label", "gonNaRadian");
    p->atribut("value", ro);
    p->koniec();
    p->koniec();
}

obluk_landxml* otvor(obluk_landxml_zapis zapis, void* kontext, int os, const char* aplikacia,
                     const char* verzia, char* chyba, std::size_t dlzka) {
    auto* f = new (std::nothrow) obluk_landxml;
    if (f == nullptr) {
        obluk_napis(chyba, dlzka, "nedostatok pamate");
        return nullptr;
    }
    f->zapis = zapis;
    f->kontext = kontext;
    f->os = os;
    f->aplikacia = aplikacia ? aplikacia : "";
    f->verzia = verzia ? verzia : "";
    xmlSetGenericErrorFunc(nullptr, ticho);
    xmlSetStructuredErrorFunc(nullptr, ticho_struktur);
    xmlOutputBufferPtr buffer = xmlOutputBufferCreateIO(zapis_bufra, zatvor_bufra, f, nullptr);
    if (buffer != nullptr) f->w = xmlNewTextWriter(buffer);  // owns the buffer from here on
    if (f->w == nullptr) {
        if (buffer != nullptr) xmlOutputBufferClose(buffer);
        delete f;
        obluk_napis(chyba, dlzka, "nedostatok pamate");
        return nullptr;
    }
    return f;
}

int zoznam(obluk_landxml* f, const obluk_zoznam* z, char* chyba, std::size_t dlzka) {
    if (f->zlyhal) {
        obluk_napis(chyba, dlzka, "zapis zlyhal");
        return OBLUK_VYMENA_CHYBA;
    }
    if (const char* dovod = prekazka(z)) {
        obluk_napis(chyba, dlzka, "vytycenie %d %s, do LandXML sa nezapisalo", z->zoznam, dovod);
        return OBLUK_VYMENA_ODMIETNUTY;
    }
    const int s = z->sjtsk ? OBLUK_SYSTEM_SJTSK : OBLUK_SYSTEM_MIESTNY;
    if (obluk_iny_system(chyba, dlzka, z->zoznam, s, f->system, "subor LandXML", "do LandXML")) {
        return OBLUK_VYMENA_ODMIETNUTY;
    }
    if (f->system == OBLUK_SYSTEM_ZIADNY) {
        if (!hlavicka(f, s)) {
            f->zlyhal = true;
            obluk_napis(chyba, dlzka, "zapis zlyhal");
            return OBLUK_VYMENA_CHYBA;
        }
        f->system = s;
    }
    const std::string meno = "Trasa " + std::to_string(z->zoznam);
    double dlzka_trasy = 0;
    for (std::size_t i = 0; i < z->pocet_prvkov; ++i) dlzka_trasy += z->prvky[i].dlzka;
    Pisar p{f->w};
    p.zacni("Alignments");
    p.atribut("name", meno);
    p.zacni("Alignment");
    p.atribut("name", meno);
    p.atribut("staStart", stanicenie_textom(z->stanicenie_a));
    p.atribut("length", cislo(dlzka_trasy, kDesatinneGeometrie));
    p.zacni("CoordGeom");
    // Each element's chainage grows by the lengths before it, as the alignment's own length
    // does. An element of no length (A on TK, a side without a transition, no arc between two)
    // is left out: it has no direction to stake out.
    double st = z->stanicenie_a;
    for (std::size_t i = 0; i < z->pocet_prvkov; ++i) {
        const obluk_prvok& e = z->prvky[i];
        if (e.dlzka > 0) {
            if (e.druh == OBLUK_PRVOK_OBLUK) oblk(&p, f, s, st, e);
            if (e.druh == OBLUK_PRVOK_KLOTOIDA) spirala(&p, f, s, st, e);
            if (e.druh == OBLUK_PRVOK_PRIAMKA) priamka(&p, f, s, st, e);
        }
        st += e.dlzka;
    }
    p.koniec();  // CoordGeom
    prevod_uhlov(&p, z);
    p.koniec();  // Alignment
    p.koniec();  // Alignments
    p.zacni("CgPoints");
    p.atribut("name", meno);
    for (std::size_t i = 0; i < z->pocet_riadkov; ++i) {
        const obluk_riadok& r = z->riadky[i];
        p.zacni("CgPoint");
        p.atribut("name", r.id);
        p.atribut("code", r.kod);
        p.atribut("role", "to stake out");
        p.atribut("state", "proposed");
        p.text(sever_vychod(f, s, r.y, r.x, kDesatinneBodov));
        p.koniec();
    }
    p.koniec();
    // each listing reaches the file whole, so a later failure loses no listing already told
    p.ok = p.ok && xmlTextWriterFlush(f->w) >= 0;
    if (!p.ok || f->zlyhal) {
        f->zlyhal = true;
        obluk_napis(chyba, dlzka, "zapis zlyhal");
        return OBLUK_VYMENA_CHYBA;
    }
    return OBLUK_VYMENA_OK;
}

int zatvor(obluk_landxml* f, char* chyba, std::size_t dlzka) {
    if (f == nullptr) return 0;
    bool ok = !f->zlyhal;
    if (ok && f->system == OBLUK_SYSTEM_ZIADNY) ok = hlavicka(f, OBLUK_SYSTEM_MIESTNY);
    ok = ok && xmlTextWriterEndDocument(f->w) >= 0 && xmlTextWriterFlush(f->w) >= 0;
    xmlFreeTextWriter(f->w);
    ok = ok && !f->zlyhal;
    delete f;
    if (!ok) {
        obluk_napis(chyba, dlzka, "zapis zlyhal");
        return -1;
    }
    return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default")))
const obluk_landxml_rozhranie obluk_landxml_tabulka = {OBLUK_LANDXML_VERZIA, otvor, zoznam, zatvor};
