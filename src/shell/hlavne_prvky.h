// The curve state: what the last curve case solved, read by the results block and by the
// detail points. One program-wide object, zero at start.
#pragma once

namespace obluk {

struct HlavnePrvky {
    int OK = 0;  // 1: the values below hold a complete curve solved by the last curve case
    int Q = 0;   // +1 right-turning (bearing grows along the route), -1 left-turning, 0 unknown
    double yTK = 0, xTK = 0;  // TK, where the arc leaves t1 (m)
    double yKT = 0, xKT = 0;  // KT, where the arc joins t2 (m)
    double yK = 0, xK = 0;    // K, the middle point of the arc (m)
    double yS = 0, xS = 0;    // S, the centre (m)
    double yVB = 0, xVB = 0;  // VB, the vertex where t1 and t2 meet (m)
    double r = 0;             // radius (m)
    double t = 0;             // tangent length TK-VB = VB-KT (m)
    double alfa = 0;          // deflection t1 to t2 = central angle (gon, as a rule (0, 200); key 3
                              // stores the total of its two bends, which may exceed 200)
    double tau = 0;           // 200 - alfa: the angle of the tangents at VB (gon)
    double smernikSTK = 0;    // bearing from S to TK (gon, [0, 400))
};

extern HlavnePrvky hlavne_prvky;

// Back to the state at program start (tests and the fuzzer run many sessions in one process).
void vynuluj_hlavne_prvky();

}  // namespace obluk
