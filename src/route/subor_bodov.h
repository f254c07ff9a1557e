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
// Under --odsadenia the CSV gains the column odsadenie (m, signed, + right), under --stanovisko
// the columns smer, smernik (gon, four decimals; empty for a point on the station) and dlzka
// (m, on the ground), after the others and in this order.
//
// TXT, no header, a line per point, LF line ends: "id y x kod", single blanks; the same columns
// added as in the CSV ("-" for an empty one).
//
// GSI-16, no header, a block per point, CR LF line ends: '*', then words of 24 characters,
// each two digits of word index, four of information, a sign, 16 of data and a blank:
//   11 the point id with the block's number (0001 to 9999, then again from 0001), the id right
//      aligned and filled with '0' (an id never begins with 0);
//   81, 82 Y and X as typed in millimetres with their sign, information "..10" (entered, metre
//      with the last digit 1 mm);
//   71 the code, right aligned and filled with '0';
//   under --stanovisko, after word 11: 21 the direction from the backsight, Hz, in 400 gon
//   with five decimals, information "..12" (entered, 400 gon), left out for a point on the
//   station; 32 the horizontal distance on the ground in millimetres, "..10".
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "rozhranie/obluk_modul.h"

namespace obluk {

// From 1: the table of options keeps 0 for an extension that names no format.
enum class FormatBodov { kCsv = 1, kTxt, kGsi };

// The columns the options add; without them a file is as it always was.
struct StlpceBodov {
    bool odsadenie = false;  // --odsadenia: the offset from the axis
    bool polarne = false;    // --stanovisko: direction, bearing and distance
};

// The bytes of one points file, listing by listing; it counts the GSI blocks of its file.
class ZapisovacBodov {
   public:
    explicit ZapisovacBodov(FormatBodov format, StlpceBodov stlpce = {})
        : format_(format), stlpce_(stlpce) {}

    // What the file begins with ("" for TXT and GSI).
    std::string hlavicka() const;

    // The bytes of one listing's rows, to be appended after the header and the listings before.
    std::string zoznam(const std::vector<obluk_riadok>& riadky);

   private:
    FormatBodov format_;
    StlpceBodov stlpce_;
    unsigned long blokov_ = 0;  // GSI blocks already written
};

}  // namespace obluk
