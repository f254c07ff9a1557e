// Runs the whole dialogue in-process on memory streams, as main() runs it on the terminal.
#pragma once

#include <string>

#include "app/relacia.h"

namespace testy {

struct Sedenie {
    std::string vystup;      // everything the program printed
    int kod = -1;            // its exit status
    obluk::Relacia relacia;  // the session's state at its end: the curve it kept
};

// Runs a new session of the program on `vstup` (the bytes a user would type).
Sedenie spusti_sedenie(const std::string& vstup);

// Runs a session that starts from the state `zaciatok` (a curve the test has set).
Sedenie spusti_so_stavom(const std::string& vstup, const obluk::Relacia& zaciatok);

// The texts of the program as the dialogue prints them, written out here independently of the
// program's own copy, so a typo on either side shows.
extern const char* const kUvitanie;         // start banner
extern const char* const kPonuka;           // main menu
extern const char* const kPonukaDrobnosti;  // menu of the small computations
extern const char* const kUvod;             // introduction text
extern const char* const kNavod;            // the hint after the results
extern const char* const kZaver;            // closing line
extern const char* const kZleCislo;         // message for a value that is not a number

// Expands the {{name}} macros and escapes of a session file (see sessions/README.md).
std::string rozvin(const std::string& text);

// Where two outputs first differ, with a little context, for a readable failure.
std::string rozdiel(const std::string& ocakavany, const std::string& skutocny);

}  // namespace testy
