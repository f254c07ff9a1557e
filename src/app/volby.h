// The command line. Without options the program is the dialogue alone; every addition is
// reached only through an option.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace obluk {

struct Volby {
    bool presne = false;  // --presne: 200/pi gon per radian instead of 63.662
    std::string csv;      // --csv FILE: the stake-out points also into FILE ("" none)
    std::string plan;     // --plan FILE: the printed plan of each listing ("" none)
    // --stanicenie-a METRE or KM+MMM.d: the chainage of A on the route (m, |value| <= 1e7)
    double stanicenie_a = 0;
    std::vector<std::string> body;  // --body FILE, repeated: points files, .csv/.txt/.gsi
    bool cele_stanicenia = false;   // --cele-stanicenia: points at whole multiples of the step
    // --suradnice sjtsk|miestne: the plan's coordinate system; 0 guessed from the coordinates
    int suradnice = 0;       // 0 guess, 1 S-JTSK, 2 local
    bool papier_a3 = false;  // --papier A4|A3: the plan's paper (A4 unless A3)
};

// Reads the options of argv (getopt_long: --opt=value, --opt value, -- ends the options).
// Returns -1 when the dialogue is to start with *volby; otherwise the exit status, after the
// help text or the version on `vystup` (0), or one line naming what was wrong on `chyby` (2).
int citaj_volby(int argc, char* const argv[], Volby* volby, std::FILE* vystup, std::FILE* chyby);

}  // namespace obluk
