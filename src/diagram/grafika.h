// A small graphics layer of our own with the calls the curve diagram is written in: one
// 640 x 480 screen of 16 colours, one pixel wide lines, solid discs, arcs and the 8 x 8 font,
// plus the console's pause and key. The picture is kept in an off-screen canvas, so everything
// drawn stays drawn, and the canvas is shown in a window after every call that draws.
#pragma once

#include <string>

#include "diagram/platno.h"
#include "diagram/zariadenia.h"

namespace obluk {

// What graphresult() reports. Everything but grafika_ok is a failure to start the graphics.
enum KodGrafiky : int {
    grafika_ok = 0,
    grafika_nespustena = -1,     // drawing without a successful initgraph
    grafika_bez_displeja = -2,   // no display to open a window on
    grafika_chyba_videa = -3,    // the video system refused to start
    grafika_chyba_okna = -4,     // the window could not be made
    grafika_bez_pamate = -5,     // no memory for the canvas
    grafika_nepodporovana = -6,  // the program was built without graphics support
    grafika_bez_modulu = -7,     // the window module or a library it needs cannot be loaded
};

// The colour numbers of the standard 16-colour palette that the diagram uses.
enum FarbaGrafiky : int { CIERNA = 0, CERVENA = 4, FIALOVA = 5, ZLTA = 14, BIELA = 15 };

// Fill styles: the background colour, or solid in the fill colour (any other style is drawn
// solid too, there is no hatching).
enum VyplnGrafiky : int { VYPLN_POZADIE = 0, VYPLN_PLNA = 1 };

constexpr int kSirkaObrazovky = 640;
constexpr int kVyskaObrazovky = 480;

// The graphics of one run of key s, drawn on a canvas of its own and shown through the devices
// it is handed (which it does not own). Closes its window when it goes.
class Grafika {
   public:
    explicit Grafika(Zariadenia& zariadenia) : zariadenia_(zariadenia) {}
    Grafika(const Grafika&) = delete;
    Grafika& operator=(const Grafika&) = delete;
    ~Grafika() { closegraph(); }

    // Starts graphics: a black screen, colour and fill white, the current position at (0, 0).
    // *gdriver 0 asks for the hardware to be detected, as the diagram does; there are no driver
    // files, so the directory is not used. On success *gdriver is 1 and *gmode 0, on failure
    // *gdriver holds the failure code; either way graphresult() tells.
    void initgraph(int* gdriver, int* gmode, const char* adresar);

    // The result of the last initgraph or drawing call, reset to grafika_ok by reading it.
    int graphresult();

    // A sentence for a code of graphresult(); for the code of the last failure it says why.
    const char* grapherrormsg(int kod);

    void setcolor(int farba);  // 0 to 15; other numbers are ignored
    void setfillstyle(int vzor, int farba);

    // An ellipse around (x, y) with the radii rx, ry: filled with the fill style, its outline in
    // the drawing colour.
    void fillellipse(int x, int y, int rx, int ry);

    // From (x1, y1) to (x2, y2), both ends included.
    void ciara(int x1, int y1, int x2, int y2);

    // The circle's arc around (x, y) from the angle zaciatok to koniec (degrees, counter-clockwise
    // as seen, 0 pointing to the right).
    void oblucik(int x, int y, int zaciatok, int koniec, int polomer);

    // The text with its top left corner at the current position, which moves to the text's end.
    void outtext(const char* text);

    // The text with its top left corner at (x, y); the current position stays.
    void outtextxy(int x, int y, const char* text);

    // Closes the window; the canvas is gone.
    void closegraph();

    // A pause of ms milliseconds; a graphics window stays responsive meanwhile.
    void pockaj(unsigned ms);

    // One key without echo: pressed in the graphics window while it is open (closing the window
    // counts as a key), otherwise read straight from the terminal. Returns -1 when there is no
    // terminal to read from.
    int klaves();

   private:
    // Drawing is allowed only between a successful initgraph and closegraph.
    bool kresli_sa();
    void ukaz();
    void zlyhanie(int kod, const std::string& veta);

    Zariadenia& zariadenia_;
    Platno platno_;
    bool okno_ = false;  // the window is open: drawing is shown, klaves reads its keys
    int vysledok_ = grafika_ok;
    int kod_chyby_ = grafika_ok;  // the last failure, whose reason sprava_chyby_ holds
    std::string sprava_chyby_;
    int farba_ = BIELA;
    int vypln_vzor_ = VYPLN_PLNA;
    int vypln_farba_ = BIELA;
    int cp_x_ = 0, cp_y_ = 0;  // the current position, where outtext writes
};

}  // namespace obluk
