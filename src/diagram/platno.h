// The off-screen canvas the graphics layer draws into: pixels 0xAARRGGBB in memory, drawn by
// the window module (loaded when the first canvas is made), so it needs no display and keeps
// what was drawn. Only one canvas exists at a time: the font's glyphs are cached for one
// renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace obluk {

class Platno {
   public:
    Platno();
    ~Platno();
    Platno(const Platno&) = delete;
    Platno& operator=(const Platno&) = delete;

    // Makes a black canvas of sirka x vyska pixels (1 to 16384 each). Returns 0, or a failure
    // code of grafika.h with a sentence in *veta (grafika_bez_modulu when the window module
    // cannot be loaded).
    int vytvor(int sirka, int vyska, std::string* veta);
    void zrus();
    bool existuje() const;

    // Colours are 0xRRGGBB.
    void ciara(int x1, int y1, int x2, int y2, std::uint32_t farba);
    // The arc from zaciatok to koniec, degrees counter-clockwise as seen from +x.
    void kruhovy_obluk(int x, int y, int polomer, int zaciatok, int koniec, std::uint32_t farba);
    void elipsa(int x, int y, int rx, int ry, std::uint32_t farba);
    void plna_elipsa(int x, int y, int rx, int ry, std::uint32_t farba);
    // The 8 x 8 font, the text's top left corner at (x, y).
    void text(int x, int y, const char* s, std::uint32_t farba);

    // The picture as it is now (after the drawing calls above).
    const std::uint32_t* pixely() const;
    int sirka() const;
    int vyska() const;
    int riadok() const;  // pixels from one row to the next

   private:
    struct Stav;
    std::unique_ptr<Stav> stav_;
};

// The width in pixels of a text in the 8 x 8 font.
int sirka_textu(const char* s);

}  // namespace obluk
