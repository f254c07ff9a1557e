#include "app/volby.h"

#include <getopt.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/subory.h"

#ifndef OBLUK_VERZIA
#define OBLUK_VERZIA "0"
#endif

namespace obluk {

namespace {

// The chainage of A (m): a route longer than the meridian's quarter is no road.
constexpr double kNajviacStanicenieA = 1e7;

const char kPomoc[] =
    "Pouzitie: obluk [VOLBY]\n"
    "Jednoduchy kruznicovy obluk a vytycovacie prvky trasy; bez volieb len dialog programu.\n"
    "\n"
    "      --presne              uhly presne: 200/pi gon na radian namiesto 63.662\n"
    "      --csv SUBOR           body vytycenia (klaves p) aj do suboru CSV\n"
    "      --plan SUBOR          plan kazdeho vytycenia do suboru .pdf, .svg alebo .png\n"
    "      --stanicenie-a METRE  stanicenie bodu A na trase v suboroch (predvolene 0,\n"
    "                            od -10000000 do 10000000)\n"
    "  -h, --help                tento text\n"
    "      --version             nazov a verzia programu\n"
    "\n"
    "Nazov suboru so zaciatocnou pomlckou len ako --csv=-x.csv alebo ./-x.csv; cisla len\n"
    "desiatkove (napr. -12.5 alebo 1e3); kazda volba s hodnotou najviac raz.\n";

enum : int { kPresne = 256, kCsv, kPlan, kStanicenieA, kVerzia, kPomocKod = 'h' };

// What an option takes.
enum class Hodnota { ziadna, subor, cislo };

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

int citaj_volby(int argc, char* const argv[], Volby* volby, std::FILE* vystup, std::FILE* chyby) {
    *volby = Volby{};
    std::vector<option> moznosti;
    for (const Volba& v : kTabulka) {
        moznosti.push_back({v.meno, v.hodnota == Hodnota::ziadna ? no_argument : required_argument,
                            nullptr, v.kod});
    }
    moznosti.push_back({nullptr, 0, nullptr, 0});
    std::vector<int> zadane;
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
            case kStanicenieA:
                if (!volba_cislo(optarg, -kNajviacStanicenieA, kNajviacStanicenieA,
                                 &volby->stanicenie_a)) {
                    return chyba(chyby,
                                 "stanicenie A nie je desiatkove cislo od -10000000 do 10000000: " +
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
    return -1;
}

}  // namespace obluk
