// The canvas of the window module: the functions its table points to (see okno.h, which
// states what each does).
#pragma once

#include <cstddef>
#include <cstdint>

#include "rozhranie/obluk_modul.h"

namespace obluk {
namespace okno {

obluk_platno* platno_vytvor(int sirka, int vyska, char* chyba, std::size_t dlzka);
void platno_zrus(obluk_platno* p);
void ciara(obluk_platno* p, int x1, int y1, int x2, int y2, std::uint32_t farba);
void kruhovy_obluk(obluk_platno* p, int x, int y, int polomer, int zaciatok, int koniec,
                   std::uint32_t farba);
void elipsa(obluk_platno* p, int x, int y, int rx, int ry, std::uint32_t farba);
void plna_elipsa(obluk_platno* p, int x, int y, int rx, int ry, std::uint32_t farba);
void text(obluk_platno* p, int x, int y, const char* s, std::uint32_t farba);
const std::uint32_t* pixely(const obluk_platno* p, int* sirka, int* vyska, int* riadok);

}  // namespace okno
}  // namespace obluk
