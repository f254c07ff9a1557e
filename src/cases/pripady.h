// The dialogues of the ten curve cases, one per main-menu key. Each reads its given elements,
// has its solver (riesenia/riesenia.h) compute a fresh curve and returns it when the curve is
// complete; otherwise it returns nothing, after the message of the refusal or after a short
// result of its own (keys 6 and 8). The values of a curve that is not complete are never shown
// or used.
#pragma once

#include <optional>

#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "geometry/prechodnice.h"
#include "konzola/konzola.h"

namespace obluk {

std::optional<HlavnePrvky> pripad1(Konzola& konzola, Uhly uhly);  // t1, t2, r
std::optional<HlavnePrvky> pripad2(Konzola& konzola, Uhly uhly);  // t1, t2, TK
std::optional<HlavnePrvky> pripad3(Konzola& konzola, Uhly uhly);  // t1, t2, t3
std::optional<HlavnePrvky> pripad4(Konzola& konzola, Uhly uhly);  // t1, t2, A
std::optional<HlavnePrvky> pripad5(Konzola& konzola, Uhly uhly);  // TK, KT, r
std::optional<HlavnePrvky> pripad6(Konzola& konzola, Uhly uhly);  // A, B, C
std::optional<HlavnePrvky> pripad7(Konzola& konzola, Uhly uhly);  // TK, KT, A
std::optional<HlavnePrvky> pripad8(Konzola& konzola, Uhly uhly);  // TK, 2, A
std::optional<HlavnePrvky> pripad9(Konzola& konzola, Uhly uhly);  // TK, A, t2
std::optional<HlavnePrvky> pripad0(Konzola& konzola, Uhly uhly);  // t1, KT, r
// t1, t2, r, L1, L2: the arc between two clothoids (under an option); its results block
std::optional<Prechodnice> pripad_o(Konzola& konzola, Uhly uhly);
void vysledky_o(Konzola& konzola, const Prechodnice& p);

}  // namespace obluk
