// The whole program as main() runs it: the command line, the files it asks for, the dialogue.
#pragma once

#include <cstdio>

namespace obluk {

struct Prostredie {
    std::FILE* vstup = stdin;    // the dialogue's input
    std::FILE* vystup = stdout;  // the dialogue, the help text and the version
    std::FILE* chyby = stderr;   // a line for each bad argument, bad file or failed write
    bool interaktivny = false;   // a person watches (see Konzola)
    // errno of the first failed write on vystup where the stream's owner kept it, else null
    const int* chyba_vystupu = nullptr;
    // the descriptor behind vystup where fileno() cannot tell it (a stream of stdio's cookies)
    int deskriptor_vystupu = -1;
};

// Returns the exit status: 0; 1 after the graphics failure, a write to a file that failed or a
// listing too large for the points files' millimetres;
// 2 for a bad argument or a file that cannot be created (the dialogue then does not start).
int program(int argc, char* const argv[], const Prostredie& p);

}  // namespace obluk
