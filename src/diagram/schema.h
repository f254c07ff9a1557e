#pragma once

namespace obluk {

// Key s: the animated schematic of a circular curve in a graphics window; back to the console
// after one key pressed in the window.
void schema();

}  // namespace obluk
