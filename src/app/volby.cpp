#include "app/volby.h"

#include <getopt.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/stanicenie.h"
#include "route/subor_bodov.h"

#ifndef OBLUK_VERZIA
#define OBLUK_VERZIA "0"
#endif

namespace obluk {

namespace {

const char kPomoc[] =
    "Pouzitie: obluk [VOLBY]\n"
    "Jednoduchy kruznicovy obluk a vytycovacie prvky trasy; bez volieb len dialog programu.\n"
    "\n"
    "      --presne              uhly presne: 200/pi gon na radian namiesto 63.662\n"
    "      --csv SUBOR           body vytycenia (klaves p) aj do suboru CSV\n"
    "      --plan SUBOR          plan kazdeho vytycenia do suboru .pdf, .svg alebo .png\n"
    "      --body SUBOR          body vytycenia do suboru .csv, .txt alebo .gsi (aj viackrat)\n"
    "      --stanicenie-a METRE  stanicenie bodu A na trase, metre alebo KM+MMM.d (predvolene 0)\n"
    "      --cele-stanicenia     podrobne body v celych nasobkoch kroku stanicenia trasy\n"
    "      --odsadenia ZOZNAM    aj body v odsadeniach od osi, metre, + vpravo, - vlavo\n"
    "                            (napr. -3.5,3.5; najviac 8, na centimetre)\n"
    "      --stanovisko Y,X      smer a dlzka kazdeho bodu z tohto stanoviska\n"
    "      --orientacia Y,X      bod, na ktory je stanovisko orientovane (smer 0)\n"
    "      --faktor-mierky K     dlzka v terene = dlzka v rovine / K (0.99 az 1.01;\n"
    "                            predvolene 1)\n"
    "      --landxml SUBOR       trasa a body kazdeho vytycenia do suboru LandXML 1.2 (.xml)\n"
    "      --landxml-5514        LandXML v EPSG:5514 (sever = -X, vychod = -Y)\n"
    "      --gis SUBOR           vrstvy pre GIS do suboru .gpkg, .geojson, .dxf alebo .kml\n"
    "  -h, --help                tento text\n"
    "      --version             nazov a verzia programu\n";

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
    kGis
};

const option kVolby[] = {{"presne", no_argument, nullptr, kPresne},
                         {"csv", required_argument, nullptr, kCsv},
                         {"plan", required_argument, nullptr, kPlan},
                         {"stanicenie-a", required_argument, nullptr, kStanicenieA},
                         {"odsadenia", required_argument, nullptr, kOdsadenia},
                         {"stanovisko", required_argument, nullptr, kStanovisko},
                         {"orientacia", required_argument, nullptr, kOrientacia},
                         {"faktor-mierky", required_argument, nullptr, kFaktor},
                         {"help", no_argument, nullptr, 'h'},
                         {"version", no_argument, nullptr, kVerzia},
                         {"body", required_argument, nullptr, kBody},
                         {"cele-stanicenia", no_argument, nullptr, kCeleStanicenia},
                         {"landxml", required_argument, nullptr, kLandxml},
                         {"landxml-5514", no_argument, nullptr, kLandxml5514},
                         {"gis", required_argument, nullptr, kGis},
                         {nullptr, 0, nullptr, 0}};

// The chainage of A beyond which a route's chainage is taken for a typing error (m).
constexpr double kNajvacsieStanicenieA = 1e7;

int chyba(std::FILE* chyby, const char* co, const char* coho) {
    std::fprintf(chyby, "obluk: %s '%s' (pozri obluk --help)\n", co, coho);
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

// "Y,X": two finite numbers into *y, *x.
bool citaj_bod(const char* text, double* y, double* x) {
    char* koniec = nullptr;
    *y = std::strtod(text, &koniec);
    if (koniec == text || *koniec != ',' || !std::isfinite(*y)) return false;
    const char* druhe = koniec + 1;
    *x = std::strtod(druhe, &koniec);
    return koniec != druhe && *koniec == '\0' && std::isfinite(*x);
}

}  // namespace

int citaj_volby(int argc, char* const argv[], Volby* volby, std::FILE* vystup, std::FILE* chyby) {
    *volby = Volby{};
    // Every call parses afresh (tests call it many times in one process); getopt_long's own
    // messages are replaced by ours.
    optind = 0;
    opterr = 0;
    bool ma_stanovisko = false, ma_orientaciu = false;
    std::string orientacia;  // as typed, for the message
    for (;;) {
        const int c = getopt_long(argc, argv, ":h", kVolby, nullptr);
        if (c == -1) break;
        switch (c) {
            case kPresne:
                volby->presne = true;
                break;
            case kCsv:
                volby->csv = optarg;
                if (volby->csv.empty()) return chyba(chyby, "prazdny nazov suboru pri", "--csv");
                break;
            case kPlan:
                volby->plan = optarg;
                if (volby->plan.empty()) return chyba(chyby, "prazdny nazov suboru pri", "--plan");
                break;
            case kStanicenieA: {
                // KM+MMM.d when there is a '+' after the first character, metres otherwise
                double m = 0;
                if (std::strchr(optarg + (*optarg != '\0'), '+') != nullptr) {
                    if (!citaj_stanicenie(optarg, &m)) {
                        return chyba(chyby, "stanicenie A nie je v tvare KM+MMM.d:", optarg);
                    }
                } else {
                    char* koniec = nullptr;
                    m = std::strtod(optarg, &koniec);
                    if (*optarg == '\0' || *koniec != '\0' || !std::isfinite(m)) {
                        return chyba(chyby, "stanicenie A nie je platne cislo:", optarg);
                    }
                }
                if (!(std::fabs(m) <= kNajvacsieStanicenieA)) {
                    return chyba(chyby, "stanicenie A je vacsie ako 1e7 m:", optarg);
                }
                volby->stanicenie_a = m;
                break;
            }
            case kBody: {
                FormatBodov f = FormatBodov::kCsv;
                if (*optarg == '\0') return chyba(chyby, "prazdny nazov suboru pri", "--body");
                if (!format_podla_pripony(optarg, &f)) {
                    return chyba(chyby, "subor bodov nema priponu .csv, .txt ani .gsi:", optarg);
                }
                volby->body.emplace_back(optarg);
                break;
            }
            case kLandxml:
                volby->landxml = optarg;
                if (volby->landxml.empty())
                    return chyba(chyby, "prazdny nazov suboru pri", "--landxml");
                break;
            case kLandxml5514:
                volby->landxml_5514 = true;
                break;
            case kGis:
                volby->gis = optarg;
                if (volby->gis.empty()) return chyba(chyby, "prazdny nazov suboru pri", "--gis");
                break;
            case kCeleStanicenia:
                volby->cele_stanicenia = true;
                break;
            case kOdsadenia: {
                std::string zle;
                const char* co = citaj_odsadenia(optarg, &volby->doplnky.odsadenia, &zle);
                if (co != nullptr) return chyba(chyby, co, zle.c_str());
                break;
            }
            case kStanovisko:
            case kOrientacia: {
                Stanovisko& s = volby->doplnky.stanovisko;
                const bool stanovisko = c == kStanovisko;
                if (!citaj_bod(optarg, stanovisko ? &s.y : &s.yO, stanovisko ? &s.x : &s.xO)) {
                    return chyba(chyby,
                                 stanovisko ? "stanovisko nie su suradnice Y,X:"
                                            : "orientacia nie su suradnice Y,X:",
                                 optarg);
                }
                (stanovisko ? ma_stanovisko : ma_orientaciu) = true;
                if (!stanovisko) orientacia = optarg;
                break;
            }
            case kFaktor: {
                char* koniec = nullptr;
                const double k = std::strtod(optarg, &koniec);
                if (*optarg == '\0' || *koniec != '\0' || !(k >= 0.99 && k <= 1.01)) {
                    return chyba(chyby, "faktor mierky nie je cislo od 0.99 do 1.01:", optarg);
                }
                volby->doplnky.stanovisko.k = k;
                break;
            }
            case 'h':
                std::fputs(kPomoc, vystup);
                return 0;
            case kVerzia:
                std::fputs("obluk " OBLUK_VERZIA "\n", vystup);
                return 0;
            case ':':
                return chyba(chyby, "chyba hodnota volby", napisana_volba(argc, argv).c_str());
            default:
                // a long option without a value given one ("--presne=1")
                if (optopt >= kPresne) {
                    return chyba(chyby, "volba nema hodnotu:", napisana_volba(argc, argv).c_str());
                }
                if (optopt != 0) {
                    const char kratka[] = {'-', static_cast<char>(optopt), '\0'};
                    return chyba(chyby, "neznama volba", kratka);
                }
                return chyba(chyby, "neznama volba", napisana_volba(argc, argv).c_str());
        }
    }
    if (optind < argc) return chyba(chyby, "nadbytocny argument", argv[optind]);
    if (ma_stanovisko != ma_orientaciu) {
        return chyba(chyby, "chyba volba", ma_stanovisko ? "--orientacia" : "--stanovisko");
    }
    if (ma_stanovisko && bez_orientacie(volby->doplnky.stanovisko)) {
        return chyba(chyby, "stanovisko a orientacia su ten isty bod", orientacia.c_str());
    }
    volby->doplnky.polarne = ma_stanovisko;
    if (volby->landxml_5514 && volby->landxml.empty()) {
        return chyba(chyby, "volba plati len so suborom --landxml:", "--landxml-5514");
    }
    return -1;
}

}  // namespace obluk
