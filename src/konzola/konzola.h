// The console the dialogue runs on: one input stream, one output stream, and the reads every
// prompt, question and pause is built from. The session binds it to stdin and stdout; tests and
// the fuzzer bind it to memory streams and drive the whole program in-process.
#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "konzola/format/format.h"
#include "konzola/vystup.h"

namespace obluk {

// Thrown by every read when the input has ended. The main loop catches it and ends the program
// as if k had been typed, so no question or pause can wait for input that never comes.
struct KoniecVstupu {};

// Thrown to end the program with an exit status (the graphics failure ends it with 1); the
// main loop catches it and returns the status instead of calling exit(), so a test survives.
struct UkonciProgram {
    int kod;
};

class Konzola;

namespace detail {

// Piece I of format P written from `kam`: its text, then its conversion of argument
// P.poradie(I). Everything about the piece is known when compiling, so this is straight code:
// the text a copy of a fixed length, the conversion a call of its writer with constants.
template <const Predloha& P, int I, typename T>
inline char* vypis_kus(vystup::Vyrovnavac& v, char* kam, const T& argumenty) {
    constexpr Predloha::Kus kus = P.kus(I);
    if constexpr (kus.dlzka > 0) {
        std::memcpy(kam, P.format() + kus.od, kus.dlzka);
        kam += kus.dlzka;
    }
    constexpr char typ = kus.konverzia.typ;
    if constexpr (typ == 'd') {
        return zapis_cele(kam, P.kus(I).konverzia, std::get<P.poradie(I)>(argumenty));
    } else if constexpr (typ == 'f' || typ == 'F') {
        return zapis_desatinne(kam, P.kus(I).konverzia, std::get<P.poradie(I)>(argumenty));
    } else if constexpr (typ == 's') {  // of any length: through the buffer's own path
        v.po_zapise(kam);
        v.retazec(P.kus(I).konverzia, std::get<P.poradie(I)>(argumenty));
        return v.miesto();
    } else {
        return kam;
    }
}

template <const Predloha& P, typename T, int... I>
inline void vypis_kusy(vystup::Vyrovnavac& v, const T& argumenty,
                       std::integer_sequence<int, I...>) {
    char* kam = v.miesto();
    ((kam = vypis_kus<P, I>(v, kam, argumenty)), ...);
    v.po_zapise(kam);
}

}  // namespace detail

// One console: an input stream, an output stream with its own buffer, and the reads every
// prompt, question and pause is built from. The session creates it and hands it by reference
// to everything that prints or reads; it is neither copied nor rebound.
class Konzola {
   public:
    // vstup: keys, answers and numbers, read a character at a time. vystup: every text of the
    // dialogue, through the console's buffer; it must stay open while the console lives.
    // interaktivny: a person watches, so flush before each read and a prompt without a line end
    // is seen before the program waits.
    Konzola(std::FILE* vstup, std::FILE* vystup, bool interaktivny)
        : vstup_(vstup), vystup_(vystup), interaktivny_(interaktivny), vyrovnavac_(vystup) {}
    Konzola(const Konzola&) = delete;
    Konzola& operator=(const Konzola&) = delete;
    // What is still buffered reaches the stream (not flushed).
    ~Konzola() { vyrovnavac_.odosli(); }

    std::FILE* vystup() const { return vystup_; }

    // printf to the console's output; every text of the dialogue goes through here. The text
    // collects in the console's buffer (vystup.h) and reaches the stream in whole blocks, when
    // the buffer is full and at vyprazdni(). Numbers get exactly printf's characters
    // (format.h).
    void vypis(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The same with a format parsed at compile time, for the lines printed most:
    //     static constexpr Predloha kRiadok("\t %3d [%11.3lf ]\n");
    //     konzola.vypis<kRiadok>(i, y);
    // The arguments are checked against the conversions when compiling, as printf's are. The
    // line is written straight into the buffer's room, which it must fit (strings aside).
    template <const Predloha& predloha, typename... A>
    void vypis(A... argumenty) {
        static_assert(predloha.podporovana(), "a compiled format takes only %d, %s and %f");
        static_assert(predloha.template sedi<A...>(), "the arguments do not fit the conversions");
        static_assert(predloha.najdlhsi() <= vystup::kRezerva, "too long for a compiled format");
        detail::vypis_kusy<predloha>(vyrovnavac_, std::forward_as_tuple(argumenty...),
                                     std::make_integer_sequence<int, predloha.pocet_kusov()>{});
    }

    // Writes out what is buffered and flushes the stream (before the program blocks in
    // something other than a read, and at its end). A write error shows in ferror() of the
    // stream after it.
    void vyprazdni();

    // One character of input, as getc gives it (an unsigned char value). Throws KoniecVstupu
    // at the end of input.
    int citaj_znak();

    // citaj_znak() lower-cased: the keys and the answers to questions.
    int citaj_pismeno();

    // A pause: reads exactly one character and discards it.
    void pauza();

    // Prints `vyzva` and reads as many numbers as there are targets, separated by blanks or
    // line ends, as scanf("%lf ...") would. A value that is not a finite number (letters, a
    // decimal comma, nan, inf) gets a message, the rest of its line is dropped and the prompt is
    // printed again to read all of its values again. The targets are written only when all were
    // read, and the line end after the last number stays in the input: the main menu takes it
    // as its next key, and that key, being none of the menu's, is what prints the results block.
    void citaj_cisla(const char* vyzva, std::initializer_list<double*> ciele);

    // errno of the read error that ended the input, 0 while there was none.
    int chyba_citania() const { return chyba_citania_; }

   private:
    std::FILE* const vstup_;
    std::FILE* const vystup_;
    const bool interaktivny_;
    vystup::Vyrovnavac vyrovnavac_;
    int chyba_citania_ = 0;
};

}  // namespace obluk
