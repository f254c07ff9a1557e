/*
 * Holds the arithmetic the curve solvers have in common: checks that refuse unusable points, the
 * vertex and deflection of two tangents, the sense of the turn, and the steps that place VB and K.
 * A solver checks its points first, then passes one HlavnePrvky from step to step, each reading
 * fields that earlier ones filled. The order matters, because orientacia_z_odklonu replaces the
 * raw deflection in h.alfa and the later steps work with the replaced value.
 */
#include "riesenia/kroky.h"

#include <cmath>

#include "geometry/geometria.h"

namespace obluk {

// Only the two points within a tangent are compared: t1 and t2 may share a point, such as the
// vertex typed as both 2 and 3.
Verdikt body_dotycnic(const Dotycnice& d) {
    if (identicke(d.b1, d.b2) || identicke(d.b3, d.b4)) return Verdikt::identicke_body;
    return Verdikt::vyriesene;
}

const char* nazov(Verdikt v) {
    // Without a default label a compiler can warn when a new Verdikt has no name here.
    switch (v) {
        case Verdikt::vyriesene:
            return "vyriesene";
        case Verdikt::kruznica:
            return "kruznica";
        case Verdikt::identicke_body:
            return "identicke_body";
        case Verdikt::kolinearne_body:
            return "kolinearne_body";
        case Verdikt::rovnobezne_priamky:
            return "rovnobezne_priamky";
        case Verdikt::pretecenie:
            return "pretecenie";
        case Verdikt::pretecenie_krivky:
            return "pretecenie_krivky";
        case Verdikt::tk_vo_vrchole:
            return "tk_vo_vrchole";
        case Verdikt::tk_mimo_dotycnice:
            return "tk_mimo_dotycnice";
        case Verdikt::tk_za_vrcholom:
            return "tk_za_vrcholom";
        case Verdikt::nepripustny_priebeh:
            return "nepripustny_priebeh";
        case Verdikt::a_vo_vrchole:
            return "a_vo_vrchole";
        case Verdikt::a_mimo:
            return "a_mimo";
        case Verdikt::maly_polomer:
            return "maly_polomer";
        case Verdikt::bez_kruznice:
            return "bez_kruznice";
        case Verdikt::normaly_splyvaju:
            return "normaly_splyvaju";
        case Verdikt::uhol_mimo_intervalu:
            return "uhol_mimo_intervalu";
        case Verdikt::vseobecne_podmienky:
            return "vseobecne_podmienky";
        case Verdikt::nekladny_polomer:
            return "nekladny_polomer";
        case Verdikt::zaporna_prechodnica:
            return "zaporna_prechodnica";
        case Verdikt::dlhe_prechodnice:
            return "dlhe_prechodnice";
        case Verdikt::nulovy_usek:
            return "nulovy_usek";
        case Verdikt::bez_odklonu:
            return "bez_odklonu";
        case Verdikt::obrat:
            return "obrat";
        case Verdikt::prekryv_kriviek:
            return "prekryv_kriviek";
        case Verdikt::presah_zaciatku:
            return "presah_zaciatku";
        case Verdikt::presah_konca:
            return "presah_konca";
    }
    return "?";
}

Riesenie hotovy_obluk(const HlavnePrvky& h) {
    Riesenie r;
    r.obluk = h;
    if (pretieklo({h.alfa, h.yVB, h.xVB, h.tau, h.yTK, h.xTK, h.r, h.yKT, h.xKT, h.t, h.yS, h.xS,
                   h.yK, h.xK, h.smernikSTK})) {
        // The values stay in r.obluk even so; only the verdict tells the caller not to use them.
        r.verdikt = Verdikt::pretecenie_krivky;
    }
    return r;
}

bool identicke(BodYX a, BodYX b) {
    return su_identicke(a.y, a.x, b.y, b.x);
}

bool niektore_identicke(BodYX a, BodYX b, BodYX c) {
    return niektore_identicke(a.y, a.x, b.y, b.x, c.y, c.x);
}

bool kolinearne(Uhly uhly, BodYX a, BodYX b, BodYX c, Riesenie* r) {
    return su_kolinearne(uhly, a.y, a.x, b.y, b.x, c.y, c.x, &r->smernikAB, &r->smernikAC);
}

Riesenie tri_body(Uhly uhly, BodYX a, BodYX b, BodYX c) {
    // Tested before the bearings, since two equal points define no direction to compare.
    if (niektore_identicke(a, b, c)) return odmietnutie(Verdikt::identicke_body);
    Riesenie r;
    if (kolinearne(uhly, a, b, c, &r)) r.verdikt = Verdikt::kolinearne_body;
    return r;
}

bool vrchol_dotycnic(Uhly uhly, HlavnePrvky& h, BodYX b1, BodYX b2, BodYX b3, BodYX b4,
                     double* smernik1, double* smernik2) {
    *smernik1 = smernik(uhly, b1.y, b1.x, b2.y, b2.x);
    *smernik2 = smernik(uhly, b3.y, b3.x, b4.y, b4.x);
    // Wrapping keeps a turn across zero right: bearings 350 and 50 differ by -300, which becomes
    // 100, a right turn.
    h.alfa = smer(*smernik2 - *smernik1);
    // The vertex depends on which point and which of the two bearings t2 is taken with by a
    // millimetre or two; surveyors' checks expect exactly this choice.
    return !rovnobeznost(uhly, b1.y, b1.x, b2.y, b2.x, b3.y, b3.x, b4.y, b4.x) &&
           pretinanie(uhly, b1.y, b1.x, *smernik1, b4.y, b4.x, opacny_smernik(*smernik2), &h.yVB,
                      &h.xVB);
}

int zmysel_otacania(double odklon, Polkruh polkruh) {
    if (polkruh == Polkruh::vlavo) return odklon >= 200 ? -1 : 1;
    return odklon > 200 ? -1 : 1;
}

void orientacia_z_odklonu(HlavnePrvky& h, Polkruh polkruh) {
    h.Q = zmysel_otacania(h.alfa, polkruh);
    // Raw 300 becomes Q = -1 with alfa 100. A second call would read that 100 as a right turn, so
    // call this once per raw deflection.
    if (h.Q == -1) h.alfa = 400 - h.alfa;
}

double dlzka_dotycnice(Uhly uhly, const HlavnePrvky& h) {
    // With alfa 100 and r 50 this gives 50. A raw deflection above 200 would make it negative.
    return std::tan(h.alfa / uhly.ro2) * h.r;
}

void stred_oblka(Uhly uhly, HlavnePrvky& h) {
    // For a left turn with S-TK at 100 and alfa 100, K lies at bearing 50.
    rajon(uhly, h.yS, h.xS, smer(h.Q * h.alfa / 2 + h.smernikSTK), h.r, &h.yK, &h.xK);
}

void dokonci_z_tk(Uhly uhly, HlavnePrvky& h) {
    h.t = dlzka_dotycnice(uhly, h);
    // This undoes smernikSTK = smernik1 - 100 Q, giving the bearing of travel at TK.
    rajon(uhly, h.yTK, h.xTK, smer(100 * h.Q + h.smernikSTK), h.t, &h.yVB, &h.xVB);
    stred_oblka(uhly, h);
}

}  // namespace obluk
