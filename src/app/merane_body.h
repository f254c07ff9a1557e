// The measured points: what a crew surveyed after staking out, read from a points file of their
// instrument or controller so that they can be checked against the route. The formats are the
// program's own three (route/subor_bodov.h), read more widely than the program writes them:
//
// CSV: fields separated by ',' or ';', the separator taken from the first line that is not a
//   comment (';' when it has one). That line is a header when its fields include id, y and x
//   (in any order and case); it names the columns (z the height, kod the code, the others are
//   skipped), so the program's own files read through theirs. Without a header the fields are
//   id,y,x[,z][,kod]. A field may be in double quotes ("" inside for a quote); blanks around a
//   field are no part of it.
// TXT: id y x [z] [kod], separated by any run of blanks or tabs. A fourth field that is a
//   number is the height, any other the code (and then nothing may follow it).
// GSI-16: a block per line, '*' and words of 24 characters; word 11 the id (its padding zeros
//   stripped), 81, 82, 83 Y, X and the height in metres (units 0, 6 or 8), 71 the code; other
//   words are skipped. GSI-8 cannot hold S-JTSK coordinates to the millimetre and is refused.
//
// In every format: a UTF-8 BOM, CR LF, empty lines and lines whose first character is '#' are
// taken; ids hold to the points files' rule (1 to 16 characters of [0-9A-Za-z.+_-]) and are unique
// in the file; numbers are decimal with a point (a decimal comma is refused with a hint), finite
// and at most 1e12 m.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/citanie_riadkov.h"

namespace obluk {

// One measured point as read.
struct MeranyBod {
    std::string id;       // as the file has it; a GSI-16 id with its padding zeros stripped
    double y = 0, x = 0;  // m, as typed (S-JTSK or local, Y first)
    bool ma_z = false;    // a height was given (ignored by the check for now)
    double z = 0;         // m
    std::string kod;      // "" when none
    int riadok = 0;       // its physical line in the file (1 = the first line)
};

// The most points of one file; the longest line is kNajdlhsiRiadok (app/citanie_riadkov.h).
constexpr std::size_t kNajviacMeranych = 100000;

enum class FormatMeranych { kCsv, kTxt, kGsi };

// The format for the extension of `cesta` (konzola/pripona.h: .csv, .txt, .gsi in any case);
// false for any other.
bool format_meranych(const std::string& cesta, FormatMeranych* format);

// Reads the measured points of the file `cesta`, its format by its extension. False with one
// line for stderr in *chyba (without the program's name) naming the file, and the physical
// line where a line is bad. Reads the whole file or nothing: *body is changed only on success.
bool citaj_merane_body(const std::string& cesta, std::vector<MeranyBod>* body, std::string* chyba);

// The same from the file's bytes already read; `meno` names the file in the messages.
bool citaj_merane_body(const std::string& meno, const std::string& obsah, FormatMeranych format,
                       std::vector<MeranyBod>* body, std::string* chyba);

}  // namespace obluk
