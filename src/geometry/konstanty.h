// The conventions every computation of the program shares.
#pragma once

namespace obluk {

// Gon per radian, by default. Deliberately the rounded 63.662, not 200/pi = 63.66197724:
// surveyors compare the printed values with their own tables computed the same way, so every
// conversion uses it (gon / RO before sin, cos, tan; radians * RO after atan, asin). 100 gon
// therefore converts to 5.6e-7 rad short of a right angle and 200 gon to 1.1233e-6 rad short
// of pi.
constexpr double RO = 63.662;

// Twice RO: "angle / RO2" is half the angle in radians, as in t = r tan(alfa / 2).
constexpr double RO2 = 127.324;

// The exact factors, 200/pi and 400/pi gon per radian, for those who ask for exact angles.
constexpr double kRoPresne = 200 / 3.14159265358979323846;
constexpr double kRo2Presne = 400 / 3.14159265358979323846;

namespace detail {
// The factors in force. Written only by zvol_uhly(), once at the start of a session; every
// conversion of the program reads them through ro() and ro2().
inline double ro = RO;
inline double ro2 = RO2;
}  // namespace detail

// The gon-radian factor every conversion uses (gon per radian) and twice it.
inline double ro() {
    return detail::ro;
}
inline double ro2() {
    return detail::ro2;
}

// Chooses the factors at the start of a session: presne true 200/pi and 400/pi, false the
// default 63.662 and 127.324. Only the factors change, never the order of the arithmetic.
inline void zvol_uhly(bool presne) {
    detail::ro = presne ? kRoPresne : RO;
    detail::ro2 = presne ? kRo2Presne : RO2;
}

// The opposite bearing (gon, [0, 400)): s - 200 when s >= 200, else s + 200. The sum rounds, so
// the opposite of a bearing off the axes need not equal the bearing of the reversed direction;
// checks that must recognise exactly opposite directions also compare with smernik() taken the
// other way round.
inline double opacny_smernik(double s) {
    return s >= 200 ? s - 200 : s + 200;
}

}  // namespace obluk
