// What every test program shares, with nothing of the program behind it, so that the plan's
// test programs can use it too: pi and the gon.
#pragma once

namespace testy {

// Our own pi, not the program's: the tests' geometry stays independent of what they check.
constexpr double kPi = 3.14159265358979323846;
constexpr long double kPiL = 3.141592653589793238462643383279502884L;

constexpr double na_rad(double gon) {
    return gon * kPi / 200;
}
constexpr double na_gon(double rad) {
    return rad * 200 / kPi;
}

}  // namespace testy
