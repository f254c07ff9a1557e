// The points file: every stake-out listing of a session as plain CSV for a total station, a
// GNSS controller, a CAD program or a spreadsheet. One header line, then a row per point:
//   zoznam,bod,stanicenie,usek,y,x
// zoznam the listing's number in the session (1, 2, ...); bod the point's number as listed, or
// A, TK, K, KT, B for the main points; stanicenie its chainage (m, from A plus the chainage of
// A); usek A-TK, TK-KT or KT-B; y, x its coordinates. Rows in the order of chainage, numbers
// with a decimal point and three decimals, the digits the console prints; LF line ends.
#pragma once

#include <cstdio>
#include <string>

#include "route/vytycenie.h"

namespace obluk {

// The CSV name of a piece: "A-TK", "TK-KT", "KT-B".
const char* nazov_useku(Usek u);

// The file's bytes for a writer that keeps the file itself: the header line, and the rows of
// one listing.
std::string hlavicka_bodov();
std::string zoznam_bodov(int zoznam, const Vytycenie& v, double stanicenie_a);

class SuborBodov {
   public:
    SuborBodov() = default;
    SuborBodov(const SuborBodov&) = delete;
    SuborBodov& operator=(const SuborBodov&) = delete;
    ~SuborBodov();

    // Creates the file, or empties it, and starts it with the header. False when it cannot be,
    // with the reason in *chyba.
    bool otvor(const std::string& cesta, double stanicenie_a, std::string* chyba);

    // Writes one listing and hands it to the system.
    // False when writing failed, with the reason in *chyba.
    bool zapis(int zoznam, const Vytycenie& v, std::string* chyba);

    // Closes the file. False when its last bytes could not be written.
    bool zatvor(std::string* chyba);

   private:
    std::FILE* subor_ = nullptr;
    double stanicenie_a_ = 0;
};

}  // namespace obluk
