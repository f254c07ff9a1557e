// The input checks as the dialogue uses them: the verdict of the geometry's check, and the
// message the user sees when it fails. Each returns true when the input is bad (after printing
// its message on the console) and false when it is good, so a caller abandons its computation
// with one line.
#pragma once

#include <initializer_list>

#include "geometry/konstanty.h"
#include "konzola/konzola.h"

namespace obluk {

// A, B, C on one line: prints both bearings and "ERROR: Zadane body su kolinearne!".
bool kolinearita(Konzola& konzola, Uhly uhly, double yA, double xA, double yB, double xB, double yC,
                 double xC);

// A and B the same point: prints "\nERROR: Boli zadane identicke body!".
bool identita_2b(Konzola& konzola, double yA, double xA, double yB, double xB);

// Two of A, B, C the same point, tested A-B, A-C, C-B: the same message, once.
bool identita_3b(Konzola& konzola, double yA, double xA, double yB, double xB, double yC,
                 double xC);

// A value that is not finite (the computation overflowed): prints
// "\nERROR: Zadane hodnoty su prilis velke, vypocet pretiekol!\n".
bool pretecenie(Konzola& konzola, std::initializer_list<double> hodnoty);

}  // namespace obluk
