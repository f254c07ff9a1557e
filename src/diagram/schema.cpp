// Key s: the schematic of a simple circular curve, drawn step by step in a graphics window.
//
// Given: nothing; the picture is fixed (every position, length and angle is a constant here)
// and no curve is read or written.
// Checks: that graphics start; if not, the program says why, waits for a key typed at the
// terminal and ends with status 1.
// Draws: the points 1-4 and the tangents t1, t2 in white, the route in yellow, the main points
// VB, TK, KT, S and K in red, the angles alfa, tau and the elements r, t in magenta, each stage
// with its caption and a pause; then waits for one key in the window and closes it.
#include "diagram/schema.h"

#include <cmath>
#include <initializer_list>
#include <memory>

#include "diagram/grafika.h"
#include "konzola/konzola.h"

namespace obluk {

void polarline(Grafika& g, double x, double y, double uhol, double dlzka) {
    const double deltax = std::cos(uhol / 57.29578) * dlzka;
    // Screen y grows downwards, so an angle counted towards the top of the screen turns the
    // other way than in mathematics.
    const double deltay = std::sin(-uhol / 57.29578) * dlzka;
    // Truncated towards zero, not rounded: the picture's line ends are where truncation puts
    // them.
    g.ciara(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + deltax),
            static_cast<int>(y + deltay));
}

namespace {

// A point of the picture and its name, which starts 10 pixels to its right and dy pixels
// below it (pixels of the window).
struct MenovanyBod {
    int x, y;
    const char* meno;
    int dy;
};

// Each point drawn, then its name, one after the other.
void body(Grafika& g, std::initializer_list<MenovanyBod> zoznam) {
    for (const MenovanyBod& b : zoznam) {
        g.fillellipse(b.x, b.y, 2, 2);
        g.outtextxy(b.x + 10, b.y + b.dy, b.meno);
    }
}

}  // namespace

void schema(Konzola& konzola, Zariadenia* zariadenia) {
    const std::unique_ptr<Zariadenia> systemove =
        zariadenia != nullptr ? nullptr : systemove_zariadenia();
    Grafika g(zariadenia != nullptr ? *zariadenia : *systemove);
    int gdriver = 0;  // detect the hardware
    int gmode = 0;
    g.initgraph(&gdriver, &gmode, "");
    const int errorcode = g.graphresult();
    if (errorcode != grafika_ok) {
        konzola.vypis("Graphics error: %s\n", g.grapherrormsg(errorcode));
        konzola.vypis("Press any key to halt:");
        konzola.vyprazdni();
        g.klaves();
        throw UkonciProgram{1};
    }

    // The points given on the tangents.
    g.setcolor(BIELA);
    g.outtext("             Schema kruznicoveho obluka.");
    g.setfillstyle(VYPLN_PLNA, BIELA);
    body(g, {{70, 380, "1", 0}, {220, 216, "2", 0}, {340, 240, "3", 0}, {420, 400, "4", 0}});
    g.pockaj(2000);

    // The tangents t1 and t2, each before its main point, up to VB and prolonged beyond it.
    polarline(g, 133, 313, 227, 130);
    g.ciara(290, 140, 133, 313);
    polarline(g, 290, 140, 47, 40);
    g.pockaj(300);
    polarline(g, 394, 349, 296, 80);
    g.ciara(290, 140, 394, 349);
    polarline(g, 290, 140, 116, 40);
    g.pockaj(200);
    g.ciara(133, 313, 250, 420);
    g.ciara(394, 349, 250, 420);
    g.outtextxy(400, 70, "dotycnice t1(1,2), t2(3,4)");
    g.pockaj(400);

    // The route: tangent, arc and tangent. The arc's centre lies one pixel right of S.
    g.setcolor(ZLTA);
    polarline(g, 133, 313, 227, 130);
    g.pockaj(400);
    g.oblucik(251, 420, 26, 137, 159);
    g.pockaj(400);
    polarline(g, 394, 349, 296, 80);
    g.pockaj(500);
    g.outtextxy(410, 100, "trasa komunikacie");
    g.pockaj(500);

    // The main points; K's label sits 11 pixels above the point, clear of the arc.
    g.setcolor(CERVENA);
    g.setfillstyle(VYPLN_PLNA, CERVENA);
    body(g, {{290, 140, "VB", 0},
             {133, 313, "TK", 0},
             {394, 349, "KT", 0},
             {250, 420, "S", 0},
             {273, 263, "K", -11}});
    g.outtextxy(420, 130, "hlavne body kr. obluka");
    g.pockaj(500);

    // The main elements: alfa at VB and at S, tau at VB, the radius r and the tangent length t.
    g.setcolor(FIALOVA);
    g.oblucik(290, 140, 116, 227, 20);
    g.outtextxy(235, 135, "alfa");
    g.oblucik(250, 420, 35, 137, 20);
    g.outtextxy(240, 385, "alfa");
    g.pockaj(300);
    g.oblucik(290, 140, 227, 296, 30);
    g.outtextxy(275, 175, "tau");
    g.pockaj(300);
    g.ciara(394, 349, 250, 420);
    g.outtextxy(340, 380, "r");
    g.pockaj(300);
    g.ciara(290, 140, 133, 313);
    g.outtextxy(195, 215, "t");
    g.outtextxy(430, 160, "hlavne prvky kr. obluka");

    // The key is taken only now: the animation cannot be cut short.
    g.klaves();
    g.closegraph();
}

}  // namespace obluk
