// The console's direct key read: one key from the terminal the program runs in, not from its
// standard input.
#pragma once

namespace obluk {

// Waits for one key typed at the controlling terminal and returns its first byte, without
// echo and without taking anything from the buffered standard input (which keeps the rest of
// the line already typed). Returns -1 at once when the program has no terminal.
int kluc_z_terminalu();

}  // namespace obluk
