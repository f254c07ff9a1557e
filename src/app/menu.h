// The program shell: the main menu loop and its screens.
#pragma once

#include <cstdio>

#include "app/relacia.h"
#include "geometry/hlavne_prvky.h"
#include "konzola/konzola.h"

namespace obluk {

// The whole dialogue on the given streams: the start banner, the main menu loop until k (or the
// end of input), the closing line. Returns the program's exit status. Every call is a new
// session with no solved curve.
int spusti(std::FILE* vstup, std::FILE* vystup, bool interaktivny);

// The same on a session the caller holds: it may start with a solved curve and shows, after
// the end, the curve the session kept.
int spusti(std::FILE* vstup, std::FILE* vystup, bool interaktivny, Relacia& relacia);

// The main menu; with s_prechodnicami it offers key o too.
void ponuka(Konzola& konzola, bool s_prechodnicami = false);

// The introduction text, then one character read and discarded.
void uvod(Konzola& konzola);

// The results block of a solved curve.
void vysledky(Konzola& konzola, const HlavnePrvky& h);

}  // namespace obluk
