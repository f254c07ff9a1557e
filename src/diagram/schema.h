#pragma once

namespace obluk {

class Konzola;
class Grafika;
class Zariadenia;

// Key s: the animated schematic of a circular curve in a graphics window; back to the console
// after one key pressed in the window. When graphics cannot start it prints why, waits for a
// key typed at the terminal and ends the program with status 1 (UkonciProgram). The window,
// the pauses and the keys are those of `zariadenia` (a test's; nullptr: the system's,
// systemove_zariadenia()).
void schema(Konzola& konzola, Zariadenia* zariadenia);

// One line in the current colour from (x, y), uhol degrees counter-clockwise as seen from the
// screen's +x direction, dlzka pixels long; its ends are truncated to whole pixels.
void polarline(Grafika& g, double x, double y, double uhol, double dlzka);

}  // namespace obluk
