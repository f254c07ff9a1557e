// The input checks as the dialogue uses them: the verdict of the geometry's check, and the
// message the user sees when it fails. Each returns 1 when the input is bad (after printing
// its message) and 0 when it is good, so a caller abandons its computation with one line.
#pragma once

#include <initializer_list>

namespace obluk {

// A, B, C on one line: prints both bearings and "ERROR: Zadane body su kolinearne!".
int kolinearita(double yA, double xA, double yB, double xB, double yC, double xC);

// A and B the same point: prints "\nERROR: Boli zadane identicke body!".
int identita_2b(double yA, double xA, double yB, double xB);

// Two of A, B, C the same point, tested A-B, A-C, C-B: the same message, once.
int identita_3b(double yA, double xA, double yB, double xB, double yC, double xC);

// A value that is not finite (the computation overflowed): prints
// "\nERROR: Zadane hodnoty su prilis velke, vypocet pretiekol!\n".
int pretecenie(std::initializer_list<double> hodnoty);

}  // namespace obluk
