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

#include "diagram/grafika.h"
#include "konzola/konzola.h"

namespace obluk {

void polarline(double x, double y, double uhol, double dlzka) {
    const double deltax = std::cos(uhol / 57.29578) * dlzka;
    // Screen y grows downwards, so an angle counted towards the top of the screen turns the
    // other way than in mathematics.
    const double deltay = std::sin(-uhol / 57.29578) * dlzka;
    // Truncated towards zero, not rounded: the picture's line ends are where truncation puts
    // them.
    ciara(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + deltax),
          static_cast<int>(y + deltay));
}

namespace {

void bod(int x, int y) {
    fillellipse(x, y, 2, 2);
}

}  // namespace

void schema(Konzola& konzola) {
    int gdriver = 0;  // detect the hardware
    int gmode = 0;
    initgraph(&gdriver, &gmode, "");
    const int errorcode = graphresult();
    if (errorcode != grafika_ok) {
        konzola.vypis("Graphics error: %s\n", grapherrormsg(errorcode));
        konzola.vypis("Press any key to halt:");
        konzola.vyprazdni();
        klaves();
        throw UkonciProgram{1};
    }

    // The points given on the tangents.
    setcolor(BIELA);
    outtext("             Schema kruznicoveho obluka.");
    setfillstyle(VYPLN_PLNA, BIELA);
    bod(70, 380);
    outtextxy(80, 380, "1");
    bod(220, 216);
    outtextxy(230, 216, "2");
    bod(340, 240);
    outtextxy(350, 240, "3");
    bod(420, 400);
    outtextxy(430, 400, "4");
    pockaj(2000);

    // The tangents t1 and t2, each before its main point, up to VB and prolonged beyond it.
    polarline(133, 313, 227, 130);
    ciara(290, 140, 133, 313);
    polarline(290, 140, 47, 40);
    pockaj(300);
    polarline(394, 349, 296, 80);
    ciara(290, 140, 394, 349);
    polarline(290, 140, 116, 40);
    pockaj(200);
    ciara(133, 313, 250, 420);
    ciara(394, 349, 250, 420);
    outtextxy(400, 70, "dotycnice t1(1,2), t2(3,4)");
    pockaj(400);

    // The route: tangent, arc and tangent. The arc's centre lies one pixel right of S.
    setcolor(ZLTA);
    polarline(133, 313, 227, 130);
    pockaj(400);
    oblucik(251, 420, 26, 137, 159);
    pockaj(400);
    polarline(394, 349, 296, 80);
    pockaj(500);
    outtextxy(410, 100, "trasa komunikacie");
    pockaj(500);

    // The main points; K's label sits 11 pixels above the point, clear of the arc.
    setcolor(CERVENA);
    setfillstyle(VYPLN_PLNA, CERVENA);
    bod(290, 140);
    outtextxy(300, 140, "VB");
    bod(133, 313);
    outtextxy(143, 313, "TK");
    bod(394, 349);
    outtextxy(404, 349, "KT");
    bod(250, 420);
    outtextxy(260, 420, "S");
    bod(273, 263);
    outtextxy(283, 252, "K");
    outtextxy(420, 130, "hlavne body kr. obluka");
    pockaj(500);

    // The main elements: alfa at VB and at S, tau at VB, the radius r and the tangent length t.
    setcolor(FIALOVA);
    oblucik(290, 140, 116, 227, 20);
    outtextxy(235, 135, "alfa");
    oblucik(250, 420, 35, 137, 20);
    outtextxy(240, 385, "alfa");
    pockaj(300);
    oblucik(290, 140, 227, 296, 30);
    outtextxy(275, 175, "tau");
    pockaj(300);
    ciara(394, 349, 250, 420);
    outtextxy(340, 380, "r");
    pockaj(300);
    ciara(290, 140, 133, 313);
    outtextxy(195, 215, "t");
    outtextxy(430, 160, "hlavne prvky kr. obluka");

    // The key is taken only now: the animation cannot be cut short.
    klaves();
    closegraph();
}

}  // namespace obluk
