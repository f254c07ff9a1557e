#pragma once

namespace obluk {

// Key p: the stake-out points at a fixed stationing along A - TK - arc - KT - B of the curve in
// the curve state. Runs once per solved curve: it clears OK as it starts.
void podrobne_body();

}  // namespace obluk
