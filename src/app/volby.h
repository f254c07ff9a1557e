// The command line. Without options the program is the dialogue alone; every addition is
// reached only through an option.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "route/odsadenia.h"

namespace obluk {

struct Volby {
    bool presne = false;  // --presne: 200/pi gon per radian instead of 63.662
    // --ro-63662: the customary 63.662 kept with other options, to reproduce old printouts
    bool ro_63662 = false;
    // The session's factor, once every option is read: exact with any option (the files a crew
    // stakes from must be right to the millimetre) unless --ro-63662; customary with none.
    bool uhly_presne = false;
    // --prechodnice: key o, the arc between two clothoids; exact angles for the session
    bool prechodnice = false;
    std::string csv;   // --csv FILE: the stake-out points also into FILE ("" none)
    std::string plan;  // --plan FILE: the printed plan of each listing ("" none)
    // --stanicenie-a METRE or KM+MMM.d: the chainage of A on the route (m, |value| <= 1e7)
    double stanicenie_a = 0;
    std::vector<std::string> body;  // --body FILE, repeated: points files, .csv/.txt/.gsi
    bool cele_stanicenia = false;   // --cele-stanicenia: points at whole multiples of the step
    // --odsadenia LIST, --stanovisko Y,X with --orientacia Y,X, --faktor-mierky K
    Doplnky doplnky;
    std::string landxml;        // --landxml FILE: the alignments as LandXML ("" none)
    bool landxml_5514 = false;  // --landxml-5514: that file in EPSG:5514 instead of 5513
    // --gis FILE, repeated: GIS layers, .gpkg/.geojson/.dxf/.kml, a file per format wanted
    std::vector<std::string> gis;
    // --suradnice sjtsk|miestne: the plan's coordinate system; 0 guessed from the coordinates
    int suradnice = 0;       // 0 guess, 1 S-JTSK, 2 local
    bool papier_a3 = false;  // --papier A4|A3: the plan's paper (A4 unless A3)
    // --kontrola FILE: measured points checked against every listing (.csv, .txt, .gsi; "" none)
    std::string kontrola;
    int format_kontroly = 0;  // the kind of its extension in the table (1 csv, 2 txt, 3 gsi)
    // --tolerancia T or TL,TQ (m): the check's bound on d, or on dl and dq apart
    bool ma_toleranciu = false;
    double tolerancia = 0.02;
    bool tolerancia_zvlast = false;
    double tolerancia_l = 0, tolerancia_q = 0;
    std::string protokol;      // --protokol FILE: the check's report (.csv, .txt; "" none)
    int format_protokolu = 0;  // 1 csv, 2 txt
    // --trasa FILE: a whole road from its polygon (.csv, .txt), without the dialogue ("" none)
    std::string trasa;
    int format_trasy = 0;  // 1 csv, 2 txt
    double krok = 0;       // --krok ST: the road's stationing (m, 0.01 to 10000; 0 not given)
};

// The value of an option that takes a number: decimal only (a sign, digits, a point, an
// exponent; no hex, no blank, no inf or nan) and within [min, max]. A leading '-' is the
// sign. False when it is not such a number.
bool volba_cislo(const char* text, double min, double max, double* von);

// The value of an option that takes a file name. A name beginning with '-' is taken only when
// written with '=' (s_rovna_sa: "--csv=-x.csv") or as a path ("./-x.csv"): else it is an
// option forgotten its value. False with the reason (the name quoted) in *dovod.
bool volba_subor(const char* text, bool s_rovna_sa, std::string* von, std::string* dovod);

// What an option takes after it.
enum class Hodnota {
    ziadna,  // nothing: --presne
    cislo,   // a number: --stanicenie-a 12.5, --faktor-mierky 0.9996
    subor,   // a file name: --csv body.csv
    zoznam,  // numbers separated by commas: --odsadenia -3.5,3.5
    bod,     // two coordinates Y,X: --stanovisko 20,-40
    slovo,   // one of a few words: --papier A3
};

// An extension (pripona() of konzola/pripona.h) that a file option takes, and the kind of file
// it names: FormatBodov for --body, OBLUK_PLAN_* for --plan, OBLUK_GIS_* for --gis, 1 for
// LandXML. Never 0, which is an extension the option does not take.
struct Pripona {
    const char* text;  // lower case, without the dot
    int druh;
};

// Where an option's reader finds the value and puts what it read (defined in volby.cpp).
struct CitanieVolby;

// One option of the command line. The table of these rows is the whole command line: the
// reading (getopt_long's table), the help text and the manual's test all come from it.
struct Volba {
    const char* meno;          // without the dashes
    char kratka;               // the one-letter form, as in -h; 0 when there is none
    Hodnota hodnota;           // what it takes
    const char* meno_hodnoty;  // its value as the help names it ("SUBOR"); nullptr for none
    // The extensions of a file option that goes by them; none: any name (--csv is CSV always).
    std::vector<Pripona> pripony;
    bool opakuje_sa;  // may be given more than once (an option with no value always may)
    // Stores the value into the options being read. Returns -1 to read on, else the exit status
    // once it has printed its line (an error on `chyby`, the help on `vystup`). A file option's
    // name has passed volba_subor before.
    int (*citaj)(CitanieVolby& c);
    // The help's explanation: its first line beside the option, the rest under it; "{pripony}"
    // stands for the option's extensions, ".pdf, .svg alebo .png", and "{presne_volby}" for the
    // options that need exact angles, "--presne, --prechodnice ani --kontrola".
    std::vector<const char*> pomoc;
};

// Every option in the order of the help text.
const std::vector<Volba>& volby_programu();

// The row of the option --meno, which is in the table.
const Volba& volba_programu(const char* meno);

// The kind of file (Pripona::druh) that the extension of `cesta` names among the option's; 0
// when it names none of them or `cesta` has no extension.
int druh_podla_pripony(const Volba& volba, const std::string& cesta);

// The option's extensions for a sentence, the last after `spojka`: ".csv, .txt ani .gsi".
std::string vymenuj_pripony(const Volba& volba, const char* spojka);

// Reads the options of argv (getopt_long: --opt=value, --opt value, -- ends the options).
// Returns -1 when the dialogue is to start with *volby; otherwise the exit status, after the
// help text or the version on `vystup` (0), or one line naming what was wrong on `chyby` (2).
int citaj_volby(int argc, char* const argv[], Volby* volby, std::FILE* vystup, std::FILE* chyby);

}  // namespace obluk
