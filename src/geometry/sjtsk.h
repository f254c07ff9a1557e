// Whether coordinates are S-JTSK ones. One rule for the plan and for every file: a listing
// whose points all lie where S-JTSK's coordinates of Slovakia and Czechia lie (positive, Y from
// 150,000 to 960,000 m, X from 900,000 to 1,360,000 m) is taken as S-JTSK; any other, with a
// negative coordinate (typed the GIS way, EPSG:5514) or a small one, as a local system.
#pragma once

namespace obluk {

constexpr double kSjtskYMin = 150000, kSjtskYMax = 960000;   // m
constexpr double kSjtskXMin = 900000, kSjtskXMax = 1360000;  // m

// True when the point (y, x) (m) lies in S-JTSK's range; false for NaN.
constexpr bool v_rozsahu_sjtsk(double y, double x) {
    return y >= kSjtskYMin && y <= kSjtskYMax && x >= kSjtskXMin && x <= kSjtskXMax;
}

}  // namespace obluk
