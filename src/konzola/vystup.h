// The console's output buffer: all text of the dialogue collects here and reaches the stream in
// whole blocks of kBlok, which a pipe or a file sees as one or two write calls each, when a
// block is full and when the console flushes (vyprazdni). The slack behind the block takes a
// number, or a whole line of a compiled format, that crosses the block's end, so they are
// written straight into the buffer. The short paths are inline for the compiled formats of the
// lines printed most (konzola.h).
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "konzola/format/format.h"

namespace obluk {
namespace vystup {

constexpr std::size_t kBlok = 64 * 1024;

// The room there always is at miesto(): a number takes at most kNajdlhsieCislo of it, a
// compiled line the sum of its texts and of that for each number.
constexpr std::size_t kRezerva = 8 * 1024;

struct Vyrovnavac {
    char data[kBlok + kRezerva];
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

// A text that reaches the block's end: in pieces, each full block sent as it fills.
void text_cez_bloky(const char* s, std::size_t dlzka);

// `dlzka` characters from `s`.
inline void text(const char* s, std::size_t dlzka) {
    if (dlzka < kBlok - vyrovnavac.plne) {
        std::memcpy(vyrovnavac.data + vyrovnavac.plne, s, dlzka);
        vyrovnavac.plne += dlzka;
    } else {
        text_cez_bloky(s, dlzka);
    }
}

// Where text is written straight into the buffer: its end, with kRezerva of room.
inline char* miesto() {
    return vyrovnavac.data + vyrovnavac.plne;
}

// Sends the full block and moves what crossed its end to the front.
void posun_blok();

// The end of what was written from miesto().
inline void po_zapise(char* koniec) {
    vyrovnavac.plne = static_cast<std::size_t>(koniec - vyrovnavac.data);
    if (vyrovnavac.plne >= kBlok) posun_blok();
}

// A string under conversion `k` (typ 's').
void retazec(const Konverzia& k, const char* s);

}  // namespace vystup
}  // namespace obluk
