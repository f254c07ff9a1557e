// The conventions every computation of the program shares.
#pragma once

namespace obluk {

// Gon per radian. Deliberately the rounded 63.662, not 200/pi = 63.66197724: surveyors compare
// the printed values with their own tables computed the same way, so every conversion uses it
// (gon / RO before sin, cos, tan; radians * RO after atan, asin). 100 gon therefore converts to
// 5.6e-7 rad short of a right angle and 200 gon to 1.1233e-6 rad short of pi.
constexpr double RO = 63.662;

// Twice RO: "angle / RO2" is half the angle in radians, as in t = r tan(alfa / 2).
constexpr double RO2 = 127.324;

// The opposite bearing (gon, [0, 400)): s - 200 when s >= 200, else s + 200. The sum rounds, so
// the opposite of a bearing off the axes need not equal the bearing of the reversed direction;
// checks that must recognise exactly opposite directions also compare with smernik() taken the
// other way round.
inline double opacny_smernik(double s) {
    return s >= 200 ? s - 200 : s + 200;
}

}  // namespace obluk
