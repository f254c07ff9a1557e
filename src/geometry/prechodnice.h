// A circular arc between two clothoids (transition curves), joining tangent t1 to tangent t2:
// its main points and elements, as key o solves them. A plain value like HlavnePrvky.
//
// In the direction of chainage: ZP, the start of the first transition, on t1; PO, where it
// meets the arc; K, the middle of the arc by length; OP, where the arc meets the second
// transition; KP, the end of the second transition, on t2. Points Y first (m), angles in gon.
#pragma once

namespace obluk {

struct Prechodnice {
    int Q = 0;                // +1 right-turning, -1 left-turning
    double r = 0;             // the arc's radius (m)
    double L1 = 0, L2 = 0;    // the transitions' lengths (m, >= 0)
    double A1 = 0, A2 = 0;    // their parameters sqrt(r L) (m)
    double alfa = 0;          // the deflection t1 to t2 (gon, (0, 200))
    double tau = 0;           // 200 - alfa (gon)
    double fi1 = 0, fi2 = 0;  // the transitions' angles L / (2 r) (gon)
    double dR1 = 0, dR2 = 0;  // the shifts of the arc from t1 and from t2 (m)
    double Xs1 = 0, Xs2 = 0;  // the abscissae of the shifted centre from ZP and from KP (m)
    double x1 = 0, y1 = 0;    // PO in the first transition's own frame (m)
    double x2 = 0, y2 = 0;    // OP in the second's, from KP backwards (m)
    double T1 = 0, T2 = 0;    // the tangent lengths VB-ZP and VB-KP (m)
    double uhol_oblka = 0;    // the arc's central angle alfa - fi1 - fi2 (gon)
    double dlzka_oblka = 0;   // the arc's length (m)
    double dlzka = 0;         // ZP to KP along the curve (m)
    double smernik1 = 0;      // the bearing of t1 (gon)
    double smernik2 = 0;      // the bearing of t2 (gon)
    double smernikSPO = 0;    // the bearing from S to PO (gon)
    double yVB = 0, xVB = 0;  // the vertex
    double yZP = 0, xZP = 0;
    double yPO = 0, xPO = 0;
    double yK = 0, xK = 0;
    double yOP = 0, xOP = 0;
    double yKP = 0, xKP = 0;
    double yS = 0, xS = 0;  // the arc's centre
};

}  // namespace obluk
