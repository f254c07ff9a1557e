// The conventions every computation of the program shares.
#pragma once

namespace obluk {

// Gon per radian, by default. Deliberately the rounded 63.662, not 200/pi = 63.66197724:
// surveyors compare the printed values with their own tables computed the same way, so every
// conversion uses it unless the exact factor is asked for (Uhly) (gon / RO before sin, cos, tan;
// radians * RO after atan, asin). 100 gon therefore converts to 5.6e-7 rad short of a right angle
// and 200 gon to 1.1233e-6 rad short of pi.
constexpr double RO = 63.662;

// Twice RO: "angle / RO2" is half the angle in radians, as in t = r tan(alfa / 2).
constexpr double RO2 = 127.324;

// The exact factors, 200/pi and 400/pi gon per radian, for those who ask for exact angles.
constexpr double kRoPresne = 200 / 3.14159265358979323846;
constexpr double kRo2Presne = 400 / 3.14159265358979323846;

// The gon-radian factor a computation converts with, chosen once when a session starts and
// handed to every solver and geometry function as a value: only the factor differs between
// the two modes, never the order of the arithmetic.
struct Uhly {
    double ro;   // gon per radian: gon / ro before sin, cos, tan; radians * ro after atan, asin
    double ro2;  // twice ro: "angle / ro2" is half the angle in radians

    // The default, the rounded 63.662 and 127.324.
    static constexpr Uhly predvolene() { return {RO, RO2}; }
    // The exact 200/pi and 400/pi.
    static constexpr Uhly presne() { return {kRoPresne, kRo2Presne}; }
    // presne true: presne(), false: predvolene().
    static constexpr Uhly zvol(bool presne_uhly) { return presne_uhly ? presne() : predvolene(); }
};

// The opposite bearing (gon, [0, 400)): s - 200 when s >= 200, else s + 200. The sum rounds, so
// the opposite of a bearing off the axes need not equal the bearing of the reversed direction;
// checks that must recognise exactly opposite directions also compare with smernik() taken the
// other way round.
inline double opacny_smernik(double s) {
    return s >= 200 ? s - 200 : s + 200;
}

}  // namespace obluk
