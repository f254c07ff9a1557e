#include "app/volby.h"

#include <getopt.h>
#include <strings.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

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
    "      --suradnice SUSTAVA   sjtsk alebo miestne: sustava planu (inak podla suradnic)\n"
    "      --papier A4|A3        papier planu (predvolene A4)\n"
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
    kSuradnice,
    kPapier
};

const option kVolby[] = {{"presne", no_argument, nullptr, kPresne},
                         {"csv", required_argument, nullptr, kCsv},
                         {"plan", required_argument, nullptr, kPlan},
                         {"stanicenie-a", required_argument, nullptr, kStanicenieA},
                         {"suradnice", required_argument, nullptr, kSuradnice},
                         {"papier", required_argument, nullptr, kPapier},
                         {"help", no_argument, nullptr, 'h'},
                         {"version", no_argument, nullptr, kVerzia},
                         {"body", required_argument, nullptr, kBody},
                         {"cele-stanicenia", no_argument, nullptr, kCeleStanicenia},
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

}  // namespace

int citaj_volby(int argc, char* const argv[], Volby* volby, std::FILE* vystup, std::FILE* chyby) {
    *volby = Volby{};
    // Every call parses afresh (tests call it many times in one process); getopt_long's own
    // messages are replaced by ours.
    optind = 0;
    opterr = 0;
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
            case kSuradnice:
                if (std::strcmp(optarg, "sjtsk") == 0) {
                    volby->suradnice = 1;
                } else if (std::strcmp(optarg, "miestne") == 0) {
                    volby->suradnice = 2;
                } else {
                    return chyba(chyby, "sustava suradnic moze byt sjtsk alebo miestne, nie",
                                 optarg);
                }
                break;
            case kPapier:
                if (strcasecmp(optarg, "A4") != 0 && strcasecmp(optarg, "A3") != 0) {
                    return chyba(chyby, "papier moze byt A4 alebo A3, nie", optarg);
                }
                volby->papier_a3 = strcasecmp(optarg, "A3") == 0;
                break;
            case kBody: {
                FormatBodov f = FormatBodov::kCsv;
                if (*optarg == '\0') return chyba(chyby, "prazdny nazov suboru pri", "--body");
                if (!format_podla_pripony(optarg, &f)) {
                    return chyba(chyby, "subor bodov nema priponu .csv, .txt ani .gsi:", optarg);
                }
                volby->body.emplace_back(optarg);
                break;
            }
            case kCeleStanicenia:
                volby->cele_stanicenia = true;
                break;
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
    return -1;
}

}  // namespace obluk
