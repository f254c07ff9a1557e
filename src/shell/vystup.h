// The console's output buffer: all text of the dialogue collects here and reaches the stream in
// whole blocks of kBlok, which a pipe or a file sees as one or two write calls each, when a
// block is full and when the console flushes (vyprazdni). The slack behind the block takes the
// number that crosses its end, so numbers are converted straight into the buffer. The short
// paths are inline here for the formats compiled into the lines printed most (konzola.h).
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "shell/format.h"

namespace obluk {
namespace vystup {

constexpr std::size_t kBlok = 64 * 1024;

struct Vyrovnavac {
    char data[kBlok + kNajdlhsieCislo];
    std::size_t plne = 0;       // below kBlok between two writes into it
    std::FILE* ciel = nullptr;  // the stream the buffered text was printed for
};

extern Vyrovnavac vyrovnavac;

// Text printed for another stream before goes to that stream, and the buffer to `ciel`.
void prepni(std::FILE* ciel);

// Keeps the buffer on the stream `ciel` (the console's present output).
inline void drz(std::FILE* ciel) {
    if (vyrovnavac.ciel != ciel) prepni(ciel);
}

// Writes what is buffered to the stream.
void odosli();

void text_cez_bloky(const char* text, std::size_t dlzka);

inline void text(const char* text, std::size_t dlzka) {
    if (dlzka < kBlok - vyrovnavac.plne) {
        std::memcpy(vyrovnavac.data + vyrovnavac.plne, text, dlzka);
        vyrovnavac.plne += dlzka;
    } else {
        text_cez_bloky(text, dlzka);
    }
}

// Where a number is converted: the buffer's end, with kNajdlhsieCislo of room.
inline char* miesto_cisla() {
    return vyrovnavac.data + vyrovnavac.plne;
}

// Sends the full block and moves the rest of the number that crossed its end to the front.
void posun_blok();

// The end of a number converted at miesto_cisla().
inline void za_cislom(char* koniec) {
    vyrovnavac.plne = static_cast<std::size_t>(koniec - vyrovnavac.data);
    if (vyrovnavac.plne >= kBlok) posun_blok();
}

// A string under conversion `k` (typ 's').
void retazec(const Konverzia& k, const char* s);

}  // namespace vystup
}  // namespace obluk
