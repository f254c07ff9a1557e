// The console the dialogue runs on: one input stream, one output stream, and the reads every
// prompt, question and pause is built from. main() binds it to stdin and stdout; tests and the
// fuzzer bind it to memory streams and drive the whole program in-process.
#pragma once

#include <cstdio>
#include <initializer_list>

namespace obluk {

struct Konzola {
    std::FILE* vstup = stdin;    // keys, answers and numbers, read a character at a time
    std::FILE* vystup = stdout;  // every text of the dialogue
    bool interaktivny = false;   // a person watches: flush before each read so that a prompt
                                 // without a line end is seen before the program waits
};

// The one console of the program.
extern Konzola konzola;

// Thrown by every read when the input has ended. The main loop catches it and ends the program
// as if k had been typed, so no question or pause can wait for input that never comes.
struct KoniecVstupu {};

// Thrown to end the program with an exit status (the graphics failure ends it with 1); the
// main loop catches it and returns the status instead of calling exit(), so a test survives.
struct UkonciProgram {
    int kod;
};

// printf to the console's output; every text of the dialogue goes through here.
void vypis(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes out what is buffered (before the program blocks in something other than a read).
void vyprazdni();

// One character of input, as getc gives it (an unsigned char value). Throws KoniecVstupu at
// the end of input.
int citaj_znak();

// citaj_znak() lower-cased: the keys and the answers to questions.
int citaj_pismeno();

// A pause: reads exactly one character and discards it.
void pauza();

// Prints `vyzva` and reads as many numbers as there are targets, separated by blanks or line
// ends, as scanf("%lf ...") would. A value that is not a finite number (letters, a decimal
// comma, nan, inf) gets a message, the rest of its line is dropped and the prompt is printed
// again to read all of its values again. The targets are written only when all were read, and
// the line end after the last number stays in the input, where the main menu expects it.
void citaj_cisla(const char* vyzva, std::initializer_list<double*> ciele);

}  // namespace obluk
