#include "app/volby.h"

#include <getopt.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "app/subory.h"
#include "geometry/stanicenie.h"
#include "konzola/pripona.h"
#include "route/subor_bodov.h"
#include "rozhranie/obluk_modul.h"

#ifndef OBLUK_VERZIA
#define OBLUK_VERZIA "0"
#endif

namespace obluk {

namespace {

// The chainage of A (m): a route longer than the meridian's quarter is no road.
constexpr double kNajviacStanicenieA = 1e7;

// A coordinate of the station or the backsight (m): beyond it a double holds no millimetres.
constexpr double kNajviacSuradnica = 1e12;

// The help text around the options' lines.
const char kPomocUvod[] =
    "Pouzitie: obluk [VOLBY]\n"
    "Jednoduchy kruznicovy obluk a vytycovacie prvky trasy; bez volieb len dialog programu.\n"
    "Uhly: bez volieb zvyklostna konstanta 63.662 gon na radian, s akoukolvek volbou presne\n"
    "200/pi (okrem --ro-63662).\n"
    "\n";
const char kPomocZaver[] =
    "\n"
    "Nazov suboru so zaciatocnou pomlckou len ako --csv=-x.csv alebo ./-x.csv; cisla len\n"
    "desiatkove (napr. -12.5 alebo 1e3); kazda volba s hodnotou najviac raz, okrem --body a\n"
    "--gis.\n";

// The column of the help's explanations.
constexpr std::size_t kStlpecPomoci = 28;

// Where a help line names its option's extensions.
const char kMiestoPripon[] = "{pripony}";

// The options that compute with exact angles whatever else is asked, so that the customary
// factor of --ro-63662 cannot be kept with them: a row each (the help names them from here).
struct PresneUhly {
    const char* meno;
    bool (*zadana)(const Volby& v);
};
const PresneUhly kPresneUhly[] = {
    {"presne", [](const Volby& v) { return v.presne; }},
    {"prechodnice", [](const Volby& v) { return v.prechodnice; }},
    {"kontrola", [](const Volby& v) { return !v.kontrola.empty(); }},
    {"trasa", [](const Volby& v) { return !v.trasa.empty(); }},
};

// Where a help line names those options.
const char kMiestoPresnych[] = "{presne_volby}";

// "--presne, --prechodnice ani --kontrola".
std::string vymenuj_presne() {
    std::string s;
    const std::size_t n = std::size(kPresneUhly);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) s += i + 1 < n ? ", " : " ani ";
        s += std::string("--") + kPresneUhly[i].meno;
    }
    return s;
}

int chyba(std::FILE* chyby, const std::string& veta) {
    std::fprintf(chyby, "obluk: %s (pozri obluk --help)\n", veta.c_str());
    return 2;
}

// The option as the user wrote it, for the message: argv[optind - 1] up to an '='.
std::string napisana_volba(int argc, char* const argv[]) {
    if (optind < 1 || optind - 1 >= argc) return "?";
    std::string s = argv[optind - 1];
    const std::size_t rovna_sa = s.find('=');
    if (rovna_sa != std::string::npos) s.erase(rovna_sa);
    return s;
}

// A decimal number: a sign, digits with at most one point among them (at least one digit),
// an exponent of decimal digits; nothing else, not even a blank.
bool desiatkove(const char* t) {
    const char* p = t;
    if (*p == '+' || *p == '-') ++p;
    int cislic = 0;
    while (*p >= '0' && *p <= '9') ++p, ++cislic;
    if (*p == '.') {
        ++p;
        while (*p >= '0' && *p <= '9') ++p, ++cislic;
    }
    if (cislic == 0) return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (*p < '0' || *p > '9') return false;
        while (*p >= '0' && *p <= '9') ++p;
    }
    return *p == '\0';
}

}  // namespace

bool volba_cislo(const char* text, double min, double max, double* von) {
    if (text == nullptr || !desiatkove(text)) return false;
    char* koniec = nullptr;
    const double x = std::strtod(text, &koniec);
    if (*koniec != '\0' || !std::isfinite(x) || x < min || x > max) return false;
    *von = x;
    return true;
}

bool volba_subor(const char* text, bool s_rovna_sa, std::string* von, std::string* dovod) {
    if (text == nullptr || *text == '\0') {
        *dovod = "prazdny nazov suboru";
        return false;
    }
    // "--csv --presne" is a forgotten value, not a file named --presne
    if (text[0] == '-' && !s_rovna_sa) {
        *dovod = "nazov suboru " + v_uvodzovkach(text) +
                 " zacina pomlckou, zadaj ho ako VOLBA=SUBOR alebo ./SUBOR";
        return false;
    }
    *von = text;
    return true;
}

namespace {

// A comma-separated list of offsets in metres to the centimetre (zeros past the centimetres
// allowed: 3.500), each 0 < |o| <= 100, at most kNajviacOdsadeni, no two equal, into
// *odsadenia. Read as whole centimetres, so that 3.5 and 3.50 are found equal and each value
// is the nearest double to its centimetres. Returns the message of the first fault, or
// nullptr, with the token it concerns in *zle.
const char* citaj_odsadenia(const char* text, std::vector<double>* odsadenia, std::string* zle) {
    std::vector<long> cm;
    const char* p = text;
    for (;;) {
        const char* koniec = std::strchr(p, ',');
        if (koniec == nullptr) koniec = p + std::strlen(p);
        *zle = std::string(p, koniec);
        const char* c = p;
        const bool zaporne = *c == '-';
        if (*c == '-' || *c == '+') ++c;
        long hodnota = 0;
        int cifry = 0, desatinne = -1;
        for (; c < koniec; ++c) {
            if (*c == '.' && desatinne < 0) {
                desatinne = 0;
            } else if (*c == '0' && desatinne >= 2) {
                // past the centimetres: a zero keeps the value whole centimetres
            } else if (*c >= '0' && *c <= '9' && cifry < 6 && desatinne < 2) {
                hodnota = hodnota * 10 + (*c - '0');
                ++cifry;
                if (desatinne >= 0) ++desatinne;
            } else {
                return "odsadenie nie je cislo v metroch na centimetre:";
            }
        }
        if (cifry == 0) return "odsadenie nie je cislo v metroch na centimetre:";
        for (int i = desatinne < 0 ? 0 : desatinne; i < 2; ++i) hodnota *= 10;
        if (hodnota == 0 || hodnota > 10000) return "odsadenie nie je od 0 do 100 m:";
        if (zaporne) hodnota = -hodnota;
        for (const long h : cm) {
            if (h == hodnota) return "odsadenie sa opakuje:";
        }
        if (static_cast<int>(cm.size()) == kNajviacOdsadeni) {
            *zle = text;
            return "viac ako 8 odsadeni:";
        }
        cm.push_back(hodnota);
        if (*koniec == '\0') break;
        p = koniec + 1;
    }
    odsadenia->clear();
    for (const long h : cm) odsadenia->push_back(static_cast<double>(h) / 100);
    return nullptr;
}

// A list that may be one number typed with a decimal comma: two items, a whole number with
// its sign (if any) and unsigned digits. True with both readings, as the user should type them,
// in *jedno ("-3.5") and *dve ("-3,+5").
bool desatinna_ciarka(const char* text, std::string* jedno, std::string* dve) {
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    const char* cele = p;
    while (*p >= '0' && *p <= '9') ++p;
    if (p == cele || *p != ',') return false;
    const char* ciarka = p++;
    const char* desatiny = p;
    while (*p >= '0' && *p <= '9') ++p;
    if (p == desatiny || *p != '\0') return false;
    const std::string prve(text, ciarka);
    *jedno = prve + "." + desatiny;
    *dve = prve + ",+" + desatiny;
    return true;
}

// "Y,X": two decimal numbers (as volba_cislo takes them, |value| < 1e12 m) into *y, *x.
bool citaj_bod(const char* text, double* y, double* x) {
    const char* ciarka = std::strchr(text, ',');
    if (ciarka == nullptr) return false;
    const std::string prve(text, ciarka);
    return volba_cislo(prve.c_str(), -kNajviacSuradnica, kNajviacSuradnica, y) &&
           volba_cislo(ciarka + 1, -kNajviacSuradnica, kNajviacSuradnica, x);
}

}  // namespace

struct CitanieVolby {
    Volby* volby = nullptr;
    std::FILE* vystup = nullptr;
    std::FILE* chyby = nullptr;
    const Volba* volba = nullptr;   // the option being read
    const char* hodnota = nullptr;  // its value as typed (optarg); nullptr for an option with none
    std::string subor;              // a file option's name, once volba_subor took it
    // the station and the backsight are checked together once every option is read
    bool ma_stanovisko = false, ma_orientaciu = false;
    std::string orientacia;  // as typed, for the message
    int volieb = 0;          // how many options were read: none is the bare dialogue
};

namespace {

constexpr int kDalej = -1;  // a reader's result: read the next option

// Metres when it is a decimal number as every number option takes it (a '+' of its exponent
// included: 1e+3), else KM+MMM.d when there is a '+' after the first character. No text is
// both: KM+MMM.d has its '+' after a digit, a decimal number only first or after the 'e'.
int citaj_stanicenie_a(CitanieVolby& c) {
    const char* t = c.hodnota;
    double m = 0;
    if (!desiatkove(t) && std::strchr(t + (*t != '\0'), '+') != nullptr) {
        if (!citaj_stanicenie(t, &m) || !(std::fabs(m) <= kNajviacStanicenieA)) {
            return chyba(c.chyby,
                         "stanicenie A nie je v tvare KM+MMM.d od -10000+000 do 10000+000: " +
                             v_uvodzovkach(t));
        }
    } else if (!volba_cislo(t, -kNajviacStanicenieA, kNajviacStanicenieA, &m)) {
        return chyba(c.chyby, "stanicenie A nie je desiatkove cislo od -10000000 do 10000000: " +
                                  v_uvodzovkach(t));
    }
    c.volby->stanicenie_a = m;
    return kDalej;
}

int citaj_body(CitanieVolby& c) {
    if (druh_podla_pripony(*c.volba, c.subor) == 0) {
        return chyba(c.chyby, "subor bodov nema priponu " + vymenuj_pripony(*c.volba, "ani") +
                                  ": " + v_uvodzovkach(c.subor));
    }
    c.volby->body.push_back(c.subor);
    return kDalej;
}

int citaj_odsadenia_volby(CitanieVolby& c) {
    // -3,5 read as two offsets would put the edges elsewhere without a word
    std::string jedno, dve;
    if (desatinna_ciarka(c.hodnota, &jedno, &dve)) {
        return chyba(c.chyby, "odsadenia mozu byt cislo s desatinnou ciarkou, zadaj " + jedno +
                                  " pre jedno odsadenie alebo " + dve +
                                  " pre dve: " + v_uvodzovkach(c.hodnota));
    }
    std::string zle;
    const char* co = citaj_odsadenia(c.hodnota, &c.volby->doplnky.odsadenia, &zle);
    if (co != nullptr) return chyba(c.chyby, std::string(co) + " " + v_uvodzovkach(zle));
    return kDalej;
}

int citaj_stanovisko(CitanieVolby& c) {
    Stanovisko& s = c.volby->doplnky.stanovisko;
    if (!citaj_bod(c.hodnota, &s.y, &s.x)) {
        return chyba(c.chyby, "stanovisko nie su suradnice Y,X: " + v_uvodzovkach(c.hodnota));
    }
    c.ma_stanovisko = true;
    return kDalej;
}

int citaj_orientaciu(CitanieVolby& c) {
    Stanovisko& s = c.volby->doplnky.stanovisko;
    if (!citaj_bod(c.hodnota, &s.yO, &s.xO)) {
        return chyba(c.chyby, "orientacia nie su suradnice Y,X: " + v_uvodzovkach(c.hodnota));
    }
    c.ma_orientaciu = true;
    c.orientacia = c.hodnota;
    return kDalej;
}

int citaj_faktor(CitanieVolby& c) {
    if (!volba_cislo(c.hodnota, 0.99, 1.01, &c.volby->doplnky.stanovisko.k)) {
        return chyba(c.chyby, "faktor mierky nie je desiatkove cislo od 0.99 do 1.01: " +
                                  v_uvodzovkach(c.hodnota));
    }
    return kDalej;
}

// A file option's name with one of its extensions; its kind into *druh.
int subor_s_priponou(CitanieVolby& c, const char* co, std::string* meno, int* druh) {
    *druh = druh_podla_pripony(*c.volba, c.subor);
    if (*druh == 0) {
        return chyba(c.chyby, "subor " + v_uvodzovkach(c.subor) + " ma neznamu priponu, " + co +
                                  " moze byt " + vymenuj_pripony(*c.volba, "alebo"));
    }
    *meno = c.subor;
    return kDalej;
}

int citaj_kontrolu(CitanieVolby& c) {
    return subor_s_priponou(c, "kontrola", &c.volby->kontrola, &c.volby->format_kontroly);
}

int citaj_trasu_volby(CitanieVolby& c) {
    return subor_s_priponou(c, "trasa", &c.volby->trasa, &c.volby->format_trasy);
}

int citaj_krok(CitanieVolby& c) {
    if (!volba_cislo(c.hodnota, 0.01, 10000, &c.volby->krok)) {
        return chyba(c.chyby, "krok nie je desiatkove cislo od 0.01 do 10000 metrov: " +
                                  v_uvodzovkach(c.hodnota));
    }
    return kDalej;
}

int citaj_protokol(CitanieVolby& c) {
    return subor_s_priponou(c, "protokol", &c.volby->protokol, &c.volby->format_protokolu);
}

// T, or TL,TQ: each from 1 mm to 1 m.
int citaj_toleranciu(CitanieVolby& c) {
    Volby& v = *c.volby;
    const std::string t = c.hodnota;
    const std::size_t ciarka = t.find(',');
    bool ok = false;
    if (ciarka == std::string::npos) {
        ok = volba_cislo(t.c_str(), 0.001, 1, &v.tolerancia);
    } else {
        v.tolerancia_zvlast = true;
        ok = volba_cislo(t.substr(0, ciarka).c_str(), 0.001, 1, &v.tolerancia_l) &&
             volba_cislo(t.substr(ciarka + 1).c_str(), 0.001, 1, &v.tolerancia_q);
    }
    if (!ok) {
        return chyba(c.chyby, "tolerancia nie je T ani TL,TQ v metroch od 0.001 do 1: " +
                                  v_uvodzovkach(c.hodnota));
    }
    v.ma_toleranciu = true;
    return kDalej;
}

// Which of `slova` (lower case) the value of a word option is, in any case of its letters;
// -1 for none. ASCII by hand: the locale must not decide what an option means.
int slovo_volby(const char* text, std::initializer_list<const char*> slova) {
    int i = 0;
    for (const char* slovo : slova) {
        const char* t = text;
        const char* s = slovo;
        while (*s != '\0' && (*t == *s || (*t >= 'A' && *t <= 'Z' && *t - 'A' + 'a' == *s))) {
            ++t, ++s;
        }
        if (*s == '\0' && *t == '\0') return i;
        ++i;
    }
    return -1;
}

int citaj_suradnice(CitanieVolby& c) {
    const int slovo = slovo_volby(c.hodnota, {"sjtsk", "miestne"});
    if (slovo < 0) {
        return chyba(c.chyby, "sustava suradnic moze byt sjtsk alebo miestne, nie " +
                                  v_uvodzovkach(c.hodnota));
    }
    c.volby->suradnice = slovo + 1;
    return kDalej;
}

int citaj_papier(CitanieVolby& c) {
    const int slovo = slovo_volby(c.hodnota, {"a4", "a3"});
    if (slovo < 0) {
        return chyba(c.chyby, "papier moze byt A4 alebo A3, nie " + v_uvodzovkach(c.hodnota));
    }
    c.volby->papier_a3 = slovo == 1;
    return kDalej;
}

std::string pomoc();

constexpr int druh(FormatBodov f) {
    return static_cast<int>(f);
}

// Kept by hand (clang-format off): a row per option reads as the help lists them.
// clang-format off
// Built at its first use, not when the program starts: a start without options never needs it.
const std::vector<Volba>& tabulka_volieb() {
    static const std::vector<Volba> tabulka = {
    {"presne", 0, Hodnota::ziadna, nullptr, {}, true,
     [](CitanieVolby& c) { c.volby->presne = true; return kDalej; },
     {"uhly presne, 200/pi gon na radian namiesto 63.662: aj dialog",
      "bez inych volieb (ostatne volby davaju presne uhly aj bez nej)"}},
    {"ro-63662", 0, Hodnota::ziadna, nullptr, {}, true,
     [](CitanieVolby& c) { c.volby->ro_63662 = true; return kDalej; },
     {"uhly so zvyklostnou konstantou 63.662 (127.324) aj s volbami",
      "(pre stare vypisy); nie s {presne_volby}"}},
    {"prechodnice", 0, Hodnota::ziadna, nullptr, {}, true,
     [](CitanieVolby& c) { c.volby->prechodnice = true; return kDalej; },
     {"klaves o: kruznicovy obluk s prechodnicami (klotoidami); uhly presne"}},
    {"csv", 0, Hodnota::subor, "SUBOR", {}, false,
     [](CitanieVolby& c) { c.volby->csv = c.subor; return kDalej; },
     {"body vytycenia (klaves p) aj do suboru CSV"}},
    {"plan", 0, Hodnota::subor, "SUBOR",
     {{"pdf", OBLUK_PLAN_PDF}, {"svg", OBLUK_PLAN_SVG}, {"png", OBLUK_PLAN_PNG}}, false,
     [](CitanieVolby& c) { c.volby->plan = c.subor; return kDalej; },
     {"plan kazdeho vytycenia do suboru {pripony}"}},
    {"body", 0, Hodnota::subor, "SUBOR",
     {{"csv", druh(FormatBodov::kCsv)}, {"txt", druh(FormatBodov::kTxt)},
      {"gsi", druh(FormatBodov::kGsi)}}, true, citaj_body,
     {"body vytycenia do suboru {pripony} (aj viackrat)"}},
    {"stanicenie-a", 0, Hodnota::cislo, "METRE", {}, false, citaj_stanicenie_a,
     {"stanicenie bodu A na trase, metre alebo KM+MMM.d (predvolene 0,",
      "od -10000000 do 10000000)"}},
    {"cele-stanicenia", 0, Hodnota::ziadna, nullptr, {}, true,
     [](CitanieVolby& c) { c.volby->cele_stanicenia = true; return kDalej; },
     {"podrobne body v celych nasobkoch kroku stanicenia trasy"}},
    {"odsadenia", 0, Hodnota::zoznam, "ZOZNAM", {}, false, citaj_odsadenia_volby,
     {"aj body v odsadeniach od osi, metre, + vpravo, - vlavo",
      "(napr. -3.5,3.5; najviac 8 roznych, 0 < |o| <= 100, na",
      "centimetre)"}},
    {"stanovisko", 0, Hodnota::bod, "Y,X", {}, false, citaj_stanovisko,
     {"smer a dlzka kazdeho bodu z tohto stanoviska (len spolu s",
      "--orientacia; Y a X od -1e12 do 1e12)"}},
    {"orientacia", 0, Hodnota::bod, "Y,X", {}, false, citaj_orientaciu,
     {"bod, na ktory je stanovisko orientovane (smer 0; iny ako",
      "stanovisko)"}},
    {"faktor-mierky", 0, Hodnota::cislo, "K", {}, false, citaj_faktor,
     {"dlzka v terene = dlzka v rovine / K (0.99 az 1.01;",
      "predvolene 1)"}},
    {"landxml", 0, Hodnota::subor, "SUBOR", {{"xml", 1}, {"landxml", 1}}, false,
     [](CitanieVolby& c) { c.volby->landxml = c.subor; return kDalej; },
     {"trasa a body kazdeho vytycenia do suboru LandXML 1.2 (.xml)"}},
    {"landxml-5514", 0, Hodnota::ziadna, nullptr, {}, true,
     [](CitanieVolby& c) { c.volby->landxml_5514 = true; return kDalej; },
     {"LandXML v EPSG:5514 (sever = -X, vychod = -Y)"}},
    {"gis", 0, Hodnota::subor, "SUBOR",
     {{"gpkg", OBLUK_GIS_GPKG}, {"geojson", OBLUK_GIS_GEOJSON}, {"dxf", OBLUK_GIS_DXF},
      {"kml", OBLUK_GIS_KML}}, true,
     [](CitanieVolby& c) { c.volby->gis.push_back(c.subor); return kDalej; },
     {"vrstvy pre GIS do suboru {pripony} (aj viackrat)"}},
    {"kontrola", 0, Hodnota::subor, "SUBOR", {{"csv", 1}, {"txt", 2}, {"gsi", 3}}, false,
     citaj_kontrolu,
     {"zamerane body zo suboru {pripony}: stanicenie, odsadenie a",
      "odchylka kazdeho od trasy a od navrhu; uhly presne"}},
    {"tolerancia", 0, Hodnota::zoznam, "T|TL,TQ", {}, false, citaj_toleranciu,
     {"tolerancia kontroly v metroch (0.001 az 1, predvolene 0.02),",
      "alebo zvlast pozdlzna a priecna"}},
    {"protokol", 0, Hodnota::subor, "SUBOR", {{"csv", 1}, {"txt", 2}}, false, citaj_protokol,
     {"protokol kontroly do suboru {pripony}"}},
    {"trasa", 0, Hodnota::subor, "SUBOR", {{"csv", 1}, {"txt", 2}}, false, citaj_trasu_volby,
     {"cela trasa zo suboru {pripony} (vrcholy s polomermi a",
      "prechodnicami) do vsetkych vystupov, bez dialogu; uhly presne"}},
    {"krok", 0, Hodnota::cislo, "ST", {}, false, citaj_krok,
     {"krok stanicenia trasy (--trasa) v metroch (0.01 az 10000)"}},
    {"suradnice", 0, Hodnota::slovo, "SUSTAVA", {}, false, citaj_suradnice,
     {"sjtsk alebo miestne: sustava planu (inak podla suradnic)"}},
    {"papier", 0, Hodnota::slovo, "A4|A3", {}, false, citaj_papier,
     {"papier planu (predvolene A4)"}},
    {"help", 'h', Hodnota::ziadna, nullptr, {}, true,
     [](CitanieVolby& c) { std::fputs(pomoc().c_str(), c.vystup); return 0; },
     {"tento text"}},
    {"version", 0, Hodnota::ziadna, nullptr, {}, true,
     [](CitanieVolby& c) { std::fputs("obluk " OBLUK_VERZIA "\n", c.vystup); return 0; },
     {"nazov a verzia programu"}},
    };
    return tabulka;
}
// clang-format on

// The help text: each option with its value, its explanation from the column kStlpecPomoci.
std::string pomoc() {
    std::string s = kPomocUvod;
    for (const Volba& v : tabulka_volieb()) {
        std::string riadok = v.kratka != 0 ? std::string("  -") + v.kratka + ", " : "      ";
        riadok += std::string("--") + v.meno;
        if (v.meno_hodnoty != nullptr) riadok += std::string(" ") + v.meno_hodnoty;
        for (const char* r : v.pomoc) {
            riadok.resize(std::max(riadok.size() + 2, kStlpecPomoci), ' ');
            std::string text = r;
            const std::size_t miesto = text.find(kMiestoPripon);
            if (miesto != std::string::npos) {
                text.replace(miesto, std::strlen(kMiestoPripon), vymenuj_pripony(v, "alebo"));
            }
            const std::size_t presne = text.find(kMiestoPresnych);
            if (presne != std::string::npos) {
                text.replace(presne, std::strlen(kMiestoPresnych), vymenuj_presne());
            }
            s += riadok + text + "\n";
            riadok.clear();
        }
    }
    return s + kPomocZaver;
}

// getopt_long's value for an option: its letter, or a code past every character.
int kod_volby(std::size_t i) {
    return tabulka_volieb()[i].kratka != 0 ? tabulka_volieb()[i].kratka : 256 + static_cast<int>(i);
}

const Volba* volba_s_kodom(int kod) {
    for (std::size_t i = 0; i < tabulka_volieb().size(); ++i) {
        if (kod_volby(i) == kod) return &tabulka_volieb()[i];
    }
    return nullptr;
}

}  // namespace

const std::vector<Volba>& volby_programu() {
    return tabulka_volieb();
}

const Volba& volba_programu(const char* meno) {
    for (const Volba& v : tabulka_volieb()) {
        if (std::strcmp(v.meno, meno) == 0) return v;
    }
    std::abort();  // a name of our own code, not of the user's
}

int druh_podla_pripony(const Volba& volba, const std::string& cesta) {
    const std::string p = pripona(cesta);
    for (const Pripona& z : volba.pripony) {
        if (p == z.text) return z.druh;
    }
    return 0;
}

std::string vymenuj_pripony(const Volba& volba, const char* spojka) {
    std::string s;
    for (std::size_t i = 0; i < volba.pripony.size(); ++i) {
        if (i > 0) s += i + 1 < volba.pripony.size() ? ", " : std::string(" ") + spojka + " ";
        s += std::string(".") + volba.pripony[i].text;
    }
    return s;
}

namespace {

// getopt_long's table and its short options, made from the table of options.
void tabulka_getopt(std::vector<option>* moznosti, std::string* kratke) {
    *kratke = ":";  // ':' first: a missing value is told apart from an unknown option
    for (std::size_t i = 0; i < tabulka_volieb().size(); ++i) {
        const Volba& v = tabulka_volieb()[i];
        const bool s_hodnotou = v.hodnota != Hodnota::ziadna;
        moznosti->push_back(
            {v.meno, s_hodnotou ? required_argument : no_argument, nullptr, kod_volby(i)});
        if (v.kratka != 0)
            *kratke += s_hodnotou ? std::string{v.kratka, ':'} : std::string{v.kratka};
    }
    moznosti->push_back({nullptr, 0, nullptr, 0});
}

// What getopt_long did not know: the line for it, status 2.
int neznama(int argc, char* const argv[], std::FILE* chyby) {
    const std::string a = optind >= 1 && optind - 1 < argc ? argv[optind - 1] : "";
    // a long option that takes no value given one ("--presne=1", "--help=1")
    if (a.rfind("--", 0) == 0 && a.find('=') != std::string::npos &&
        volba_s_kodom(optopt) != nullptr) {
        return chyba(chyby, "volba nema hodnotu: " + v_uvodzovkach(napisana_volba(argc, argv)));
    }
    if (optopt != 0 && a.rfind("--", 0) != 0) {
        const char kratka[] = {'-', static_cast<char>(optopt), '\0'};
        return chyba(chyby, std::string("neznama volba ") + v_uvodzovkach(kratka));
    }
    return chyba(chyby, "neznama volba " + v_uvodzovkach(napisana_volba(argc, argv)));
}

// The option v with its value into citanie; kDalej, or the status to end with.
int jedna_volba(int argc, char* const argv[], const Volba* v, CitanieVolby* citanie) {
    citanie->volba = v;
    citanie->hodnota = optarg;
    if (v->hodnota == Hodnota::subor) {
        // the value written in the same argument, after '='
        const bool s_rovna_sa =
            optarg != nullptr && optind >= 1 && optind - 1 < argc && optarg != argv[optind - 1];
        std::string dovod;
        if (!volba_subor(optarg, s_rovna_sa, &citanie->subor, &dovod)) {
            return chyba(citanie->chyby, "--" + std::string(v->meno) + ": " + dovod);
        }
    }
    return v->citaj(*citanie);
}

// The session's factor: the customary one for the bare dialogue and with --ro-63662, else
// exact; 2 after the line when --ro-63662 meets an option that needs exact angles.
int uhly_relacie(const CitanieVolby& citanie, Volby* volby, std::FILE* chyby) {
    if (volby->ro_63662) {
        for (const PresneUhly& p : kPresneUhly) {
            if (!p.zadana(*volby)) continue;
            return chyba(chyby, std::string("volba '--ro-63662' neplati s '--") + p.meno +
                                    "', ktora pocita s presnymi uhlami");
        }
    }
    volby->uhly_presne = citanie.volieb > 0 && !volby->ro_63662;
    return -1;
}

// What the options ask of each other, once all are read: -1, or 2 after the line.
int spolu(const CitanieVolby& citanie, Volby* volby, std::FILE* chyby) {
    if (citanie.ma_stanovisko != citanie.ma_orientaciu) {
        return chyba(chyby, std::string("chyba volba ") +
                                (citanie.ma_stanovisko ? "'--orientacia'" : "'--stanovisko'"));
    }
    if (citanie.ma_stanovisko && bez_orientacie(volby->doplnky.stanovisko)) {
        return chyba(
            chyby, "stanovisko a orientacia su ten isty bod " + v_uvodzovkach(citanie.orientacia));
    }
    volby->doplnky.polarne = citanie.ma_stanovisko;
    if (volby->landxml_5514 && volby->landxml.empty()) {
        return chyba(chyby, "volba plati len so suborom --landxml: '--landxml-5514'");
    }
    if (!volby->trasa.empty() && !(volby->krok > 0)) {
        return chyba(chyby, "volba --trasa potrebuje krok stanicenia: '--krok'");
    }
    if (volby->trasa.empty() && volby->krok > 0) {
        return chyba(chyby, "volba plati len so suborom --trasa: '--krok'");
    }
    if (volby->kontrola.empty() && (volby->ma_toleranciu || !volby->protokol.empty())) {
        return chyba(chyby, std::string("volba plati len so suborom --kontrola: ") +
                                (volby->ma_toleranciu ? "'--tolerancia'" : "'--protokol'"));
    }
    return uhly_relacie(citanie, volby, chyby);
}

}  // namespace

int citaj_volby(int argc, char* const argv[], Volby* volby, std::FILE* vystup, std::FILE* chyby) {
    *volby = Volby{};
    // no option at all: the dialogue alone, without building the table
    if (argc <= 1) return -1;
    std::vector<option> moznosti;
    std::string kratke;
    tabulka_getopt(&moznosti, &kratke);
    std::vector<const Volba*> zadane;
    CitanieVolby citanie;
    citanie.volby = volby;
    citanie.vystup = vystup;
    citanie.chyby = chyby;
    // Every call parses afresh (tests call it many times in one process); getopt_long's own
    // messages are replaced by ours.
    optind = 0;
    opterr = 0;
    for (;;) {
        const int c = getopt_long(argc, argv, kratke.c_str(), moznosti.data(), nullptr);
        if (c == -1) break;
        if (c == ':') {
            return chyba(chyby, "chyba hodnota volby " + v_uvodzovkach(napisana_volba(argc, argv)));
        }
        const Volba* v = c == '?' ? nullptr : volba_s_kodom(c);
        if (v == nullptr) return neznama(argc, argv, chyby);
        if (!v->opakuje_sa) {
            for (const Volba* z : zadane) {
                if (z == v) {
                    return chyba(chyby, "volba --" + std::string(v->meno) + " je zadana viackrat");
                }
            }
            zadane.push_back(v);
        }
        ++citanie.volieb;
        const int kod = jedna_volba(argc, argv, v, &citanie);
        if (kod != kDalej) return kod;
    }
    if (optind < argc) return chyba(chyby, "nadbytocny argument " + v_uvodzovkach(argv[optind]));
    return spolu(citanie, volby, chyby);
}

}  // namespace obluk
