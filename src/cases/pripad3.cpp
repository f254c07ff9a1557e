// Key 3: the curve that touches three lines.
//
// Given: t1 by points 1 and 2, t2 by points 3 and 4, t3 by points 5 and 6, each in the
// direction of travel (m). The arc runs from TK on t1, touches t2 between the vertices VB1
// (t1 with t2) and VB2 (t2 with t3), and ends in KT on t3.
// Checks: the points of each line differ; no two lines are parallel; both bends turn the same
// way and VB2 lies ahead of VB1 along t2.
// Computes: VB1 and VB2, the centre S on the bisectors of both bends, the radius, TK, KT, the
// total deflection from t1 to t3, the vertex VB of t1 and t3, and K. The curve is written only
// once every check has passed.
#include "cases/pripady.h"
#include "cases/spravy.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

std::optional<HlavnePrvky> pripad3(Konzola& konzola, Uhly uhly) {
    Zadanie3 z;
    citaj_dotycnice(konzola, &z);
    konzola.citaj_cisla("zadaj suradnice Y,X bodov 5,6 - t3:\n",
                        {&z.b5.y, &z.b5.x, &z.b6.y, &z.b6.x});
    return obluk_alebo_sprava(konzola, vyries3(uhly, z), [](Konzola& k, const Riesenie& r) {
        if (r.verdikt == Verdikt::rovnobezne_priamky) {
            k.vypis("\nERROR: Niektore dotycnice su rovnobezne!\n");
        } else if (r.verdikt == Verdikt::nepripustny_priebeh) {
            k.vypis("\nERROR: Priebeh dotycnic je nepripustny!\n");
        }
    });
}

}  // namespace obluk
