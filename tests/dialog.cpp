/*
 * Runs the interactive dialogue on in-memory streams and supplies what the tests need to judge its
 * output. A session goes from input bytes through a FILE* into obluk::spusti, and comes back as a
 * Sedenie with the printed bytes, the exit status and the final state. The text constants are the
 * expected wording; rozvin splices them into a session script wherever a macro names one, and
 * rozdiel then locates the first byte where expected and actual output part.
 */
#include "dialog.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "app/menu.h"

namespace testy {

const char* const kUvitanie =
    "\nOBLUK - vypocet jednoducheho kruznicoveho obluka, vytycovacie prvky trasy\n\n";
const char* const kPonuka =
    "Obluk dany prvkami:      t1, t2, r  -> [1]\n\t\t\t t1, t2, TK    [2]\n\t\t\t t1, t2, t3    "
    "[3]\n\t\t\t t1, t2, A     [4]\n\t\t\t TK, KT, r     [5]\n\t\t\t A , B , C     [6]\n\t\t\t "
    "TK, KT, A     [7]\n\t\t\t TK, 2 , A     [8]\n\t\t\t TK, A , t2    [9]\n\t\t\t t1, KT, r "
    "    [0]\nDrobne vypocty -> [d]\nSchema kruznicoveho obluka -> [s]\n\nkoniec  -> [k]\n\n";
const char* const kPonukaDrobnosti =
    "\nVypocet:\t- smernik a dlzka        ->     [s]\n          \t- rajon                  "
    "       [r]\n          \t- pretinanie napr. zo smernikov [p]\n          \t- pretinanie "
    "napr. z uhlov      [u]\nkoniec  ->  [k]\n\n";
const char* const kNavod = "Vypocet podrobnych bodov -> [p]\n";
const char* const kZaver = "\t\t\t\t\t\t'programming for fun'\n";
const char* const kZleCislo =
    "ERROR: Zadana hodnota nie je platne cislo! Desatinnu cast oddeluj bodkou, napr. 100.5\n";

namespace {
const std::string uvod_text() {
    return std::string(
               "\nAhoj, uzivatel!\n"
               "Dostal sa ti do ruk program, ktory v ziadnom pripade nechce konkurovat\n"
               "profesionalnym geodetickym prog. systemom. Nie je to vsak ani vystrelok,\n"
               "to znamena, ze na vypocitane hodnoty sa mozes spolahnut. Pravdupovediac,\n"
               "budem rad, ked ho vobec vyskusas a das mi vediet svoj nazor ( vratane \n"
               "technickych pripomienok).\n"
               "K samotnemu spracovaniu by som rad poznamenal par myslienok:\n"
               " - vsetky suradnice su v systeme S-JTSK ( P [Y,X] )\n"
               " - uhly a smerniky su v gradovej miere <0,400), v nej treba hodnoty aj "
               "zadavat\n"
               " - pri zadavani treba jednotlive pozadovane hodnoty oddelovat medzerou, alebo\n"
               "   ich priamo odosielat Enterom\n"
               " - vypocet podrobnych bodov trasy je dimenzovany na max 150 podr. bodov.\n"
               "   Bude stacit?\n"
               " - hmmm, uz ma nic nenapada\n"
               "Pripadne otazky prijimam osobne aj e-mailom: ") +
           OBLUK_KONTAKT_TEST + "\n" + std::string(8, '\n');
}
// Owns the characters that kUvod points at, so it must stay defined above it: objects in one file
// are initialised in order of definition. Unlike the literals above, both are filled at run time,
// so an initialiser in another file must not rely on kUvod.
const std::string kUvodText = uvod_text();
}  // namespace
const char* const kUvod = kUvodText.c_str();

Sedenie spusti_so_stavom(const std::string& vstup, const obluk::Relacia& zaciatok) {
    // fmemopen refuses an empty buffer; an empty input is the same as /dev/null.
    std::FILE* in = vstup.empty() ? std::fopen("/dev/null", "r")
                                  : fmemopen(const_cast<char*>(vstup.data()), vstup.size(), "r");
    char* buf = nullptr;
    std::size_t velkost = 0;
    std::FILE* out = open_memstream(&buf, &velkost);
    if (in == nullptr || out == nullptr) throw std::runtime_error("cannot open memory streams");
    Sedenie s;
    // The session works on this copy, so the caller's starting state stays unchanged and the
    // result carries the state at the end.
    s.relacia = zaciatok;
    s.kod = obluk::spusti(in, out, false, s.relacia);
    // Closing flushes the stream and makes buf and velkost final; reading them earlier could miss
    // buffered output. The buffer outlives the stream and is released by the free below.
    std::fclose(out);
    std::fclose(in);
    s.vystup.assign(buf, velkost);
    std::free(buf);
    return s;
}

Sedenie spusti_sedenie(const std::string& vstup) {
    return spusti_so_stavom(vstup, obluk::Relacia{});
}

// Makes a single pass from left to right. Inserted macro text is not scanned again, so braces or
// backslashes inside a constant come out as they are.
std::string rozvin(const std::string& text) {
    std::string von;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "{{") == 0) {
            const std::size_t koniec = text.find("}}", i);
            if (koniec == std::string::npos) throw std::runtime_error("unclosed {{");
            // For "{{menu}}" at i = 0, koniec is 6, the name is the 4 characters from index 2, and
            // scanning resumes at 8. An empty name falls through to the unknown macro error.
            const std::string meno = text.substr(i + 2, koniec - i - 2);
            if (meno == "banner")
                von += kUvitanie;
            else if (meno == "menu")
                von += kPonuka;
            else if (meno == "menu2")
                von += kPonukaDrobnosti;
            else if (meno == "uvod")
                von += kUvod;
            else if (meno == "hint")
                von += kNavod;
            else if (meno == "koniec")
                von += kZaver;
            else if (meno == "zle_cislo")
                von += kZleCislo;
            else
                throw std::runtime_error("unknown macro {{" + meno + "}}");
            i = koniec + 2;
        } else if (text[i] == '\\' && i + 1 < text.size()) {
            const char z = text[i + 1];
            if (z == 't')
                von += '\t';
            else if (z == 'n')
                von += '\n';
            else if (z == '\\')
                von += '\\';
            else if (z == '{')
                von += '{';
            else if (z == '\n') {
                // a backslash at the end of a line: no line end here
            } else {
                throw std::runtime_error(std::string("unknown escape \\") + z);
            }
            i += 2;
        } else {
            von += text[i++];
        }
    }
    return von;
}

std::string rozdiel(const std::string& ocakavany, const std::string& skutocny) {
    std::size_t i = 0;
    while (i < ocakavany.size() && i < skutocny.size() && ocakavany[i] == skutocny[i]) ++i;
    // When one text is a prefix of the other, i stops at the shorter length; that still counts as
    // a difference, and the shorter side shows nothing after the marker.
    if (i == ocakavany.size() && i == skutocny.size()) return "equal";
    // Keeps up to 120 bytes of shared context without wrapping below zero: i = 300 starts at 180,
    // i = 50 starts at 0.
    const std::size_t od = i > 120 ? i - 120 : 0;
    std::ostringstream s;
    s << "first difference at byte " << i << "\n--- expected from there (with context):\n"
      << ocakavany.substr(od, i - od) << "<<HERE>>" << ocakavany.substr(i, 200) << "\n--- actual:\n"
      << skutocny.substr(od, i - od) << "<<HERE>>" << skutocny.substr(i, 200) << "\n";
    return s.str();
}

}  // namespace testy
