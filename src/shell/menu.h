// The program shell: the main menu loop and its screens.
#pragma once

#include <cstdio>

namespace obluk {

// The whole dialogue on the given streams: the start banner, the main menu loop until k (or the
// end of input), the closing line. Returns the program's exit status. Does not reset the curve
// state: the program starts with it zero; tests reset it with vynuluj_hlavne_prvky().
int spusti(std::FILE* vstup, std::FILE* vystup, bool interaktivny);

// x = 1: the main menu; any other value: the menu of the small computations.
void ponuka(int x);

// The introduction text, then one character read and discarded.
void uvod();

// The results block of the solved curve.
void vysledky();

}  // namespace obluk
