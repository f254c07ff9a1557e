// The points files: every stake-out listing of a session in a format that a total station, a
// GNSS controller, a CAD program or a spreadsheet imports. The writers turn the rows of a
// listing (riadky.h) into bytes and do nothing else; the numbers are the console's digits,
// three decimals, a decimal point.
//
// CSV, one header line, then a row per point, LF line ends:
//   id,zoznam,bod,stanicenie,usek,y,x,kod
// id unique in the file ("1-5", "1-TK"); zoznam the listing's number in the session; bod the
// stake-out point's number as listed, or for a main point that no stake-out point falls on its
// name (A, TK, K, KT, B); stanicenie on the route (m); usek A-TK, TK-KT or KT-B; y, x (m); kod
// the main point's name or OS.
//
// TXT, no header, a line per point, LF line ends: "id y x kod", single blanks.
//
// GSI-16, no header, a block per point, CR LF line ends: '*', then words of 24 characters,
// each two digits of word index, four of information, a sign, 16 of data and a blank:
//   11 the point id with the block's number (0001 to 9999, then again from 0001), the id right
//      aligned and filled with '0' (an id never begins with 0);
//   81, 82 Y and X as typed in millimetres with their sign, information "..10" (entered, metre
//      with the last digit 1 mm);
//   71 the code, right aligned and filled with '0'.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "geometry/riadok.h"

namespace obluk {

// The CSV name of a piece OBLUK_RIADOK_*: "A-TK", "TK-KT", "KT-B".
const char* nazov_useku(int usek);

enum class FormatBodov { kCsv, kTxt, kGsi };

// The format the file's extension names: .csv, .txt or .gsi in any case. False for any other
// name (no extension, another one, or a name that is the extension alone, ".csv").
bool format_podla_pripony(const std::string& cesta, FormatBodov* format);

// The bytes of one points file, listing by listing; it counts the GSI blocks of its file.
class ZapisovacBodov {
   public:
    explicit ZapisovacBodov(FormatBodov format) : format_(format) {}

    // What the file begins with ("" for TXT and GSI).
    std::string hlavicka() const;

    // The bytes of one listing's rows, to be appended after the header and the listings before.
    std::string zoznam(const std::vector<obluk_riadok>& riadky);

   private:
    FormatBodov format_;
    unsigned long blokov_ = 0;  // GSI blocks already written
};

// A points file written as the dialogue goes: created at start, a listing appended at a time.
class SuborBodov {
   public:
    SuborBodov() = default;
    SuborBodov(const SuborBodov&) = delete;
    SuborBodov& operator=(const SuborBodov&) = delete;
    ~SuborBodov();

    // Creates the file, or empties it, and starts it with the format's header. False when it
    // cannot be, with the reason in *chyba.
    bool otvor(const std::string& cesta, FormatBodov format, std::string* chyba);

    // Writes one listing's rows and hands them to the system.
    // False when writing failed, with the reason in *chyba.
    bool zapis(const std::vector<obluk_riadok>& riadky, std::string* chyba);

    // Closes the file. False when its last bytes could not be written.
    bool zatvor(std::string* chyba);

   private:
    std::FILE* subor_ = nullptr;
    ZapisovacBodov zapisovac_{FormatBodov::kCsv};
};

}  // namespace obluk
