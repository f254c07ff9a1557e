// The console's output buffer: all text of the dialogue collects here and reaches the stream in
// whole blocks of kBlok, which a pipe or a file sees as one or two write calls each, when a
// block is full and when the console flushes (Konzola::vyprazdni). The slack behind the block
// takes a number, or a whole line of a compiled format, that crosses the block's end, so they
// are written straight into the buffer. The short paths are inline for the compiled formats of
// the lines printed most (konzola.h). Each console owns one buffer, bound to its output stream
// for its whole life.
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

class Vyrovnavac {
   public:
    explicit Vyrovnavac(std::FILE* ciel) : ciel_(ciel) {}
    Vyrovnavac(const Vyrovnavac&) = delete;
    Vyrovnavac& operator=(const Vyrovnavac&) = delete;

    // Writes what is buffered to the stream.
    void odosli();

    // `dlzka` characters from `s`.
    void text(const char* s, std::size_t dlzka) {
        if (dlzka < kBlok - plne_) {
            std::memcpy(data_ + plne_, s, dlzka);
            plne_ += dlzka;
        } else {
            text_cez_bloky(s, dlzka);
        }
    }

    // Where text is written straight into the buffer: its end, with kRezerva of room.
    char* miesto() { return data_ + plne_; }

    // The end of what was written from miesto().
    void po_zapise(char* koniec) {
        plne_ = static_cast<std::size_t>(koniec - data_);
        if (plne_ >= kBlok) posun_blok();
    }

    // A string under conversion `k` (typ 's').
    void retazec(const Konverzia& k, const char* s);

   private:
    // A text that reaches the block's end: in pieces, each full block sent as it fills.
    void text_cez_bloky(const char* s, std::size_t dlzka);
    // Sends the full block and moves what crossed its end to the front.
    void posun_blok();
    void posli(std::size_t n);
    void medzery(std::size_t pocet);

    char data_[kBlok + kRezerva];
    std::size_t plne_ = 0;  // below kBlok between two writes into it
    std::FILE* ciel_;       // the stream the text is printed for
};

}  // namespace vystup
}  // namespace obluk
