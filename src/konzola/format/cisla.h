// Numbers as text for everything but the console's compiled formats: the points files and
// other writers of the program put their numbers through here, so a file holds the very digits
// the console prints. Each writes from `kam` without a terminating zero and returns the end;
// it needs kNajdlhsieCislo characters of room.
#pragma once

#include "konzola/format/format.h"

namespace obluk {

// printf's "%*.*f" of x: width `sirka` (0 to kNajvacsiaSirka), `presnost` decimals (0 to
// kNajvacsiaPresnost), rounded to nearest with exact ties to an even digit.
inline char* zapis_f(char* kam, double x, int sirka, int presnost) {
    Konverzia k;
    k.typ = 'f';
    k.sirka = static_cast<std::int16_t>(sirka);
    k.presnost = static_cast<std::int16_t>(presnost);
    return zapis_desatinne(kam, k, x);
}

// printf's "%*d" of n: width `sirka` (0 to kNajvacsiaSirka).
inline char* zapis_d(char* kam, int n, int sirka) {
    Konverzia k;
    k.typ = 'd';
    k.sirka = static_cast<std::int16_t>(sirka);
    return zapis_cele(kam, k, n);
}

}  // namespace obluk
