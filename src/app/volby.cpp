#include "app/volby.h"

#include <getopt.h>
#include <strings.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/subory.h"
#include "geometry/stanicenie.h"
#include "route/subor_bodov.h"

#ifndef OBLUK_VERZIA
#define OBLUK_VERZIA "0"
#endif

namespace obluk {

namespace {

// The chainage of A (m): a route longer than the meridian's quarter is no road.
constexpr double kNajviacStanicenieA = 1e7;

// A coordinate of the station or the backsight (m): beyond it a double holds no millimetres.
constexpr double kNajviacSuradnica = 1e12;

const char kPomoc[] =
    "Pouzitie: obluk [VOLBY]\n"
    "Jednoduchy kruznicovy obluk a vytycovacie prvky trasy; bez volieb len dialog programu.\n"
    "\n"
    "      --presne              uhly presne: 200/pi gon na radian namiesto 63.662\n"
    "      --csv SUBOR           body vytycenia (klaves p) aj do suboru CSV\n"
    "      --plan SUBOR          plan kazdeho vytycenia do suboru .pdf, .svg alebo .png\n"
    "      --body SUBOR          body vytycenia do suboru .csv, .txt alebo .gsi (aj viackrat)\n"
    "      --stanicenie-a METRE  stanicenie bodu A na trase, metre alebo KM+MMM.d (predvolene 0,\n"
    "                            od -10000000 do 10000000)\n"
    "      --cele-stanicenia     podrobne body v celych nasobkoch kroku stanicenia trasy\n"
    "      --odsadenia ZOZNAM    aj body v odsadeniach od osi, metre, + vpravo, - vlavo\n"
    "                            (napr. -3.5,3.5; najviac 8 roznych, 0 < |o| <= 100, na\n"
    "                            centimetre)\n"
    "      --stanovisko Y,X      smer a dlzka kazdeho bodu z tohto stanoviska (len spolu s\n"
    "                            --orientacia; Y a X od -1e12 do 1e12)\n"
    "      --orientacia Y,X      bod, na ktory je stanovisko orientovane (smer 0; iny ako\n"
    "                            stanovisko)\n"
    "      --faktor-mierky K     dlzka v terene = dlzka v rovine / K (0.99 az 1.01;\n"
    "                            predvolene 1)\n"
    "      --landxml SUBOR       trasa a body kazdeho vytycenia do suboru LandXML 1.2 (.xml)\n"
    "      --landxml-5514        LandXML v EPSG:5514 (sever = -X, vychod = -Y)\n"
    "      --gis SUBOR           vrstvy pre GIS do suboru .gpkg, .geojson, .dxf alebo .kml\n"
    "      --suradnice SUSTAVA   sjtsk alebo miestne: sustava planu (inak podla suradnic)\n"
    "      --papier A4|A3        papier planu (predvolene A4)\n"
    "  -h, --help                tento text\n"
    "      --version             nazov a verzia programu\n"
    "\n"
    "Nazov suboru so zaciatocnou pomlckou len ako --csv=-x.csv alebo ./-x.csv; cisla len\n"
    "desiatkove (napr. -12.5 alebo 1e3); kazda volba s hodnotou najviac raz, okrem --body.\n";

enum : int {
    kPresne = 256,
    kCsv,
    kPlan,
    kStanicenieA,
    kVerzia,
    kBody,
    kCeleStanicenia,
    kOdsadenia,
    kStanovisko,
    kOrientacia,
    kFaktor,
    kLandxml,
    kLandxml5514,
    kGis,
    kSuradnice,
    kPapier,
    kPomocKod = 'h'
};

// What an option takes.
enum class Hodnota { ziadna, subor, cislo, slovo };

// One option: a row of this table is all a new option needs, with its case in citaj_volby.
struct Volba {
    const char* meno;  // without the dashes
    Hodnota hodnota;
    int kod;
    bool opakuje_sa;  // may be given more than once (an option with no value always may)
};

const Volba kTabulka[] = {
    {"presne", Hodnota::ziadna, kPresne, true},
    {"csv", Hodnota::subor, kCsv, false},
    {"plan", Hodnota::subor, kPlan, false},
    {"stanicenie-a", Hodnota::cislo, kStanicenieA, false},
    {"body", Hodnota::subor, kBody, true},
    {"cele-stanicenia", Hodnota::ziadna, kCeleStanicenia, true},
    {"odsadenia", Hodnota::cislo, kOdsadenia, false},
    {"stanovisko", Hodnota::cislo, kStanovisko, false},
    {"orientacia", Hodnota::cislo, kOrientacia, false},
    {"faktor-mierky", Hodnota::cislo, kFaktor, false},
    {"landxml", Hodnota::subor, kLandxml, false},
    {"landxml-5514", Hodnota::ziadna, kLandxml5514, true},
    {"gis", Hodnota::subor, kGis, false},
    {"suradnice", Hodnota::slovo, kSuradnice, false},
    {"papier", Hodnota::slovo, kPapier, false},
    {"help", Hodnota::ziadna, kPomocKod, true},
    {"version", Hodnota::ziadna, kVerzia, true},
};

const Volba* volba_s_kodom(int kod) {
    for (const Volba& v : kTabulka) {
        if (v.kod == kod) return &v;
    }
    return nullptr;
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

// A comma-separated list of offsets in metres to the centimetre, each 0 < |o| <= 100, at most
// kNajviacOdsadeni, no two equal, into *odsadenia. Read as whole centimetres, so that 3.5 and
// 3.50 are found equal and each value is the nearest double to its centimetres. Returns the
// message of the first fault, or nullptr, with the token it concerns in *zle.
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

// "Y,X": two decimal numbers (as volba_cislo takes them, |value| < 1e12 m) into *y, *x.
bool citaj_bod(const char* text, double* y, double* x) {
    const char* ciarka = std::strchr(text, ',');
    if (ciarka == nullptr) return false;
    const std::string prve(text, ciarka);
    return volba_cislo(prve.c_str(), -kNajviacSuradnica, kNajviacSuradnica, y) &&
           volba_cislo(ciarka + 1, -kNajviacSuradnica, kNajviacSuradnica, x);
}

}  // namespace

int citaj_volby(int argc, char* const argv[], Volby* volby, std::FILE* vystup, std::FILE* chyby) {
    *volby = Volby{};
    std::vector<option> moznosti;
    for (const Volba& v : kTabulka) {
        moznosti.push_back({v.meno, v.hodnota == Hodnota::ziadna ? no_argument : required_argument,
                            nullptr, v.kod});
    }
    moznosti.push_back({nullptr, 0, nullptr, 0});
    std::vector<int> zadane;
    bool ma_stanovisko = false, ma_orientaciu = false;
    std::string orientacia;  // as typed, for the message
    // Every call parses afresh (tests call it many times in one process); getopt_long's own
    // messages are replaced by ours.
    optind = 0;
    opterr = 0;
    for (;;) {
        const int c = getopt_long(argc, argv, ":h", moznosti.data(), nullptr);
        if (c == -1) break;
        const Volba* v = volba_s_kodom(c);
        const std::string napisana = c == '?' || c == ':' ? "" : napisana_volba(argc, argv);
        if (v != nullptr && !v->opakuje_sa) {
            for (int z : zadane) {
                if (z == c) {
                    return chyba(chyby, "volba --" + std::string(v->meno) + " je zadana viackrat");
                }
            }
            zadane.push_back(c);
        }
        // the value written in the same argument, after '='
        const bool s_rovna_sa =
            optarg != nullptr && optind >= 1 && optind - 1 < argc && optarg != argv[optind - 1];
        std::string dovod;
        switch (c) {
            case kPresne:
                volby->presne = true;
                break;
            case kCsv:
                if (!volba_subor(optarg, s_rovna_sa, &volby->csv, &dovod)) {
                    return chyba(chyby, "--csv: " + dovod);
                }
                break;
            case kPlan:
                if (!volba_subor(optarg, s_rovna_sa, &volby->plan, &dovod)) {
                    return chyba(chyby, "--plan: " + dovod);
                }
                break;
            case kStanicenieA: {
                // KM+MMM.d when there is a '+' after the first character, metres otherwise
                double m = 0;
                if (std::strchr(optarg + (*optarg != '\0'), '+') != nullptr) {
                    if (!citaj_stanicenie(optarg, &m) || !(std::fabs(m) <= kNajviacStanicenieA)) {
                        return chyba(chyby,
                                     "stanicenie A nie je v tvare KM+MMM.d od -10000+000 do "
                                     "10000+000: " +
                                         v_uvodzovkach(optarg));
                    }
                } else if (!volba_cislo(optarg, -kNajviacStanicenieA, kNajviacStanicenieA, &m)) {
                    return chyba(chyby,
                                 "stanicenie A nie je desiatkove cislo od -10000000 do 10000000: " +
                                     v_uvodzovkach(optarg));
                }
                volby->stanicenie_a = m;
                break;
            }
            case kSuradnice:
                if (std::strcmp(optarg, "sjtsk") == 0) {
                    volby->suradnice = 1;
                } else if (std::strcmp(optarg, "miestne") == 0) {
                    volby->suradnice = 2;
                } else {
                    return chyba(chyby, "sustava suradnic moze byt sjtsk alebo miestne, nie " +
                                            v_uvodzovkach(optarg));
                }
                break;
            case kPapier:
                if (strcasecmp(optarg, "A4") != 0 && strcasecmp(optarg, "A3") != 0) {
                    return chyba(chyby,
                                 "papier moze byt A4 alebo A3, nie " + v_uvodzovkach(optarg));
                }
                volby->papier_a3 = strcasecmp(optarg, "A3") == 0;
                break;
            case kBody: {
                std::string meno;
                if (!volba_subor(optarg, s_rovna_sa, &meno, &dovod)) {
                    return chyba(chyby, "--body: " + dovod);
                }
                FormatBodov f = FormatBodov::kCsv;
                if (!format_podla_pripony(meno, &f)) {
                    return chyba(chyby, "subor bodov nema priponu .csv, .txt ani .gsi: " +
                                            v_uvodzovkach(meno));
                }
                volby->body.push_back(meno);
                break;
            }
            case kLandxml:
                if (!volba_subor(optarg, s_rovna_sa, &volby->landxml, &dovod)) {
                    return chyba(chyby, "--landxml: " + dovod);
                }
                break;
            case kLandxml5514:
                volby->landxml_5514 = true;
                break;
            case kGis:
                if (!volba_subor(optarg, s_rovna_sa, &volby->gis, &dovod)) {
                    return chyba(chyby, "--gis: " + dovod);
                }
                break;
            case kCeleStanicenia:
                volby->cele_stanicenia = true;
                break;
            case kOdsadenia: {
                std::string zle;
                const char* co = citaj_odsadenia(optarg, &volby->doplnky.odsadenia, &zle);
                if (co != nullptr) return chyba(chyby, std::string(co) + " " + v_uvodzovkach(zle));
                break;
            }
            case kStanovisko:
            case kOrientacia: {
                Stanovisko& s = volby->doplnky.stanovisko;
                const bool stanovisko = c == kStanovisko;
                if (!citaj_bod(optarg, stanovisko ? &s.y : &s.yO, stanovisko ? &s.x : &s.xO)) {
                    return chyba(chyby,
                                 std::string(stanovisko ? "stanovisko nie su suradnice Y,X:"
                                                        : "orientacia nie su suradnice Y,X:") +
                                     " " + v_uvodzovkach(optarg));
                }
                (stanovisko ? ma_stanovisko : ma_orientaciu) = true;
                if (!stanovisko) orientacia = optarg;
                break;
            }
            case kFaktor:
                if (!volba_cislo(optarg, 0.99, 1.01, &volby->doplnky.stanovisko.k)) {
                    return chyba(chyby, "faktor mierky nie je desiatkove cislo od 0.99 do 1.01: " +
                                            v_uvodzovkach(optarg));
                }
                break;
            case kPomocKod:
                std::fputs(kPomoc, vystup);
                return 0;
            case kVerzia:
                std::fputs("obluk " OBLUK_VERZIA "\n", vystup);
                return 0;
            case ':':
                return chyba(chyby,
                             "chyba hodnota volby " + v_uvodzovkach(napisana_volba(argc, argv)));
            default: {
                const std::string a = optind >= 1 && optind - 1 < argc ? argv[optind - 1] : "";
                // a long option that takes no value given one ("--presne=1", "--help=1")
                if (a.rfind("--", 0) == 0 && a.find('=') != std::string::npos &&
                    volba_s_kodom(optopt) != nullptr) {
                    return chyba(
                        chyby, "volba nema hodnotu: " + v_uvodzovkach(napisana_volba(argc, argv)));
                }
                if (optopt != 0 && a.rfind("--", 0) != 0) {
                    const char kratka[] = {'-', static_cast<char>(optopt), '\0'};
                    return chyba(chyby, std::string("neznama volba ") + v_uvodzovkach(kratka));
                }
                return chyba(chyby, "neznama volba " + v_uvodzovkach(napisana_volba(argc, argv)));
            }
        }
    }
    if (optind < argc) return chyba(chyby, "nadbytocny argument " + v_uvodzovkach(argv[optind]));
    if (ma_stanovisko != ma_orientaciu) {
        return chyba(chyby, std::string("chyba volba ") +
                                (ma_stanovisko ? "'--orientacia'" : "'--stanovisko'"));
    }
    if (ma_stanovisko && bez_orientacie(volby->doplnky.stanovisko)) {
        return chyba(chyby, "stanovisko a orientacia su ten isty bod " + v_uvodzovkach(orientacia));
    }
    volby->doplnky.polarne = ma_stanovisko;
    if (volby->landxml_5514 && volby->landxml.empty()) {
        return chyba(chyby, "volba plati len so suborom --landxml: '--landxml-5514'");
    }
    return -1;
}

}  // namespace obluk
