// The input checks as the dialogue uses them: the verdict of the geometry's check, and the
// message the user sees when it fails. Each returns true when the input is bad (after printing
// its message on the console) and false when it is good, so a caller abandons its computation
// with one line.
#pragma once

#include <initializer_list>

#include "konzola/konzola.h"

namespace obluk {

// The messages themselves, for verdicts found elsewhere (the solvers).
void sprava_identicke_body(Konzola& konzola);  // "\nERROR: Boli zadane identicke body!"
// Both bearings (gon) and "ERROR: Zadane body su kolinearne!".
void sprava_kolinearne_body(Konzola& konzola, double smernikAB, double smernikAC);
// "\nERROR: Zadane hodnoty su prilis velke, vypocet pretiekol!\n"
void sprava_pretecenie(Konzola& konzola);

// A and B the same point: prints "\nERROR: Boli zadane identicke body!".
bool identita_2b(Konzola& konzola, double yA, double xA, double yB, double xB);

// A value that is not finite (the computation overflowed): prints
// "\nERROR: Zadane hodnoty su prilis velke, vypocet pretiekol!\n".
bool pretecenie(Konzola& konzola, std::initializer_list<double> hodnoty);

}  // namespace obluk
