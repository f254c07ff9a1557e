// A simple circular curve as the curve cases solve it: its main points and elements. A plain
// value: each case computes into one of its own, and the session keeps the last complete one.
#pragma once

namespace obluk {

struct HlavnePrvky {
    int Q = 0;  // +1 right-turning (bearing grows along the route), -1 left-turning, 0 unknown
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

}  // namespace obluk
