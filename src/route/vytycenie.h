// The stake-out of a route A - TK - arc - KT - B as data: the route's lengths, its main points
// and the numbered points at a fixed stationing. The dialogue (podrobne_body.h) prints and
// pages this list; the points file and the plan write the very same list.
#pragma once

#include <array>
#include <vector>

#include "geometry/hlavne_prvky.h"

namespace obluk {

// The piece of the route a point lies on. A point exactly on TK or KT belongs to the piece
// before it.
enum class Usek { A_TK, TK_KT, KT_B };

// The route of a solved curve between its start A on t1 and its end B on t2.
struct Trasa {
    double yA = 0, xA = 0;  // A, the start (m)
    double yB = 0, xB = 0;  // B, the end (m)
    double dATK = 0;        // length of the straight piece A-TK (m)
    double smernikATK = 0;  // its bearing (gon)
    double dKTB = 0;        // length of the straight piece KT-B (m)
    double smernikKTB = 0;  // its bearing (gon)
    double oblukDlzka = 0;  // arc length TK-KT, r alfa (m)
    double L = 0;           // route length A-B (m)
};

// The route of the curve h from A to B: the straight pieces A-TK and KT-B, the arc and the
// whole length. Nothing is checked here (A and B may lie anywhere).
Trasa trasa_krivky(const HlavnePrvky& h, double yA, double xA, double yB, double xB);

struct BodTrasy {
    int cislo = 0;           // 1, 2, ... as listed; 0 for a main point
    const char* nazov = "";  // "A", "TK", "K", "KT", "B" for a main point, else ""
    double stanicenie = 0;   // chainage from A (m)
    Usek usek = Usek::A_TK;
    double y = 0, x = 0;  // m
};

struct Vytycenie {
    HlavnePrvky obluk;  // the curve the route runs on
    Trasa trasa;
    double krok = 0;                   // the stationing (m, > 0)
    std::array<BodTrasy, 5> hlavne{};  // A, TK, K, KT, B with their chainage
    std::vector<BodTrasy> body;        // the stake-out points in order of chainage
};

// The most stake-out points of one listing.
constexpr int kNajviacBodov = 150;

// Where the stake-out points fall on the route's own chainage.
struct StanicenieTrasy {
    double a = 0;  // the chainage of A on the route (m, |a| <= 1e7)
    // false: at krok, 2 krok, ... from A; true: at the whole multiples of krok of the route's
    // chainage a + distance from A, the first one beyond A
    bool cele = false;
};

// The points at krok, 2 krok, 3 krok, ... from A (or, with st.cele, at the distances from A
// where a + distance is a whole multiple of krok, beyond A) along the straight piece A-TK, the
// arc and the straight piece KT-B, numbered through from 1, strictly before B, at most
// kNajviacBodov of them. `trasa` is trasa_krivky() of h; krok > 0 (a krok that is not gives
// no points).
Vytycenie vytycenie(const HlavnePrvky& h, const Trasa& trasa, double krok,
                    const StanicenieTrasy& st = {});

}  // namespace obluk
