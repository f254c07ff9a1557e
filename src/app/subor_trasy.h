// The road of the batch mode: a polygon of its start, its vertices and its end, each vertex with
// the radius of its arc and the lengths of the transitions before and after it, read from a
// file of a designer's spreadsheet or of a script:
//
// CSV: fields separated by ',' or ';' (';' when the header has one), the header required, the
//   first line that is not a comment: id, y, x and, when the road has vertices, r with l1,l2
//   or a1,a2 (the clothoids' lengths or their parameters A, L = A*A / r), in any order and
//   case; other columns are skipped. A field may be in double quotes ("" inside for a quote);
//   blanks around a field are no part of it.
// TXT: id y x [r [l1 [l2]]], separated by any run of blanks or tabs, no header.
//
// In both: a UTF-8 BOM, CR LF, empty lines and lines whose first character is '#' are taken,
// and lines are counted as they stand in the file. The first row is the start and the last the
// end, with no r, l or a; each row between is a vertex with 0 < r <= 1e7 m. An empty l1 is 0,
// an empty l2 is l1 (so a symmetric curve needs one number), the same for a1, a2; l2 without
// l1 and lengths with parameters on one row are refused. Numbers are decimal with a point (a
// decimal comma is refused with a hint), finite, coordinates at most 1e12 m, r, l and a at
// most 1e7 m. Ids hold to the points files' rule but are at most 8 characters, since the
// names of the road's points are built from them, and are unique in the file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace obluk {

// A road as a polygon: its start, its vertices with radius and transitions, its end.
struct RiadokTrasy {
    std::string id;             // as in the file
    double y = 0, x = 0;        // m, Y first
    double r = 0;               // vertex: the arc's radius (m, > 0); 0 at the start and end rows
    double l1 = 0, l2 = 0;      // the transitions' lengths (m, >= 0); from a1,a2 as L = A*A / r
    bool z_parametrov = false;  // the transitions were given as parameters A (a1, a2)
    int riadok = 0;             // its physical line (header = line 1)
};

// The most rows of one file, the longest id, the largest radius, transition or parameter (m).
constexpr std::size_t kNajviacRiadkovTrasy = 1000000;
constexpr std::size_t kNajdlhsieIdTrasy = 8;
constexpr double kNajviacPolomer = 1e7;

enum class FormatTrasy { kCsv, kTxt };

// The format for the extension of `cesta` (.csv or .txt in any case); false for any other.
bool format_trasy(const std::string& cesta, FormatTrasy* format);

// Reads the road of the file `cesta`, its format by its extension. False with one line for
// stderr in *chyba (without the program's name) naming the file, and the physical line where a
// line is bad. Reads the whole file or nothing: *riadky is changed only on success.
bool citaj_trasu(const std::string& cesta, std::vector<RiadokTrasy>* riadky, std::string* chyba);

// The same from the file's bytes already read; `meno` names the file in the messages.
bool citaj_trasu(const std::string& meno, const std::string& obsah, FormatTrasy format,
                 std::vector<RiadokTrasy>* riadky, std::string* chyba);

// The ids the road's outputs derive (main points: ZP, PO, K, OP, KP for a curve with
// transitions, TK, K, KT for a bare arc, each + the vertex id; stake-out numbers 1..pocet_bodov;
// each of these and the start/end ids + an offset suffix L<o> / P<o> with o as "%.2f" of |o|)
// against the file's ids: false with a message naming the line and both ids when one collides.
// Also false when two derived ids are one ("K" + vertex "P1" and "KP" + vertex "1"; "K" + vertex
// "AL3.50" and the start "KA" + "L3.50"), the message naming the vertex's line. The message
// starts "riadok n: "; the caller puts the file's name before it.
bool kolizia_id(const std::vector<RiadokTrasy>& riadky, long long pocet_bodov,
                const std::vector<double>& odsadenia, std::string* chyba);

}  // namespace obluk
