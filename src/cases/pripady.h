// The ten curve cases, one per main-menu key. Each reads its given elements, checks them,
// computes into the curve it is handed (a fresh one: nothing of an earlier curve is read) and
// returns 1 when it has solved a complete curve, else 0 (after an error message, or after a
// short result of its own in keys 6 and 8); the values of a curve that is not complete are
// never shown or used.
#pragma once

#include "geometry/hlavne_prvky.h"
#include "geometry/konstanty.h"
#include "konzola/konzola.h"

namespace obluk {

int pripad1(Konzola& konzola, Uhly uhly, HlavnePrvky& h);  // t1, t2, r
int pripad2(Konzola& konzola, Uhly uhly, HlavnePrvky& h);  // t1, t2, TK
int pripad3(Konzola& konzola, Uhly uhly, HlavnePrvky& h);  // t1, t2, t3
int pripad4(Konzola& konzola, Uhly uhly, HlavnePrvky& h);  // t1, t2, A
int pripad5(Konzola& konzola, Uhly uhly, HlavnePrvky& h);  // TK, KT, r
int pripad6(Konzola& konzola, Uhly uhly, HlavnePrvky& h);  // A, B, C
int pripad7(Konzola& konzola, Uhly uhly, HlavnePrvky& h);  // TK, KT, A
int pripad8(Konzola& konzola, Uhly uhly, HlavnePrvky& h);  // TK, 2, A
int pripad9(Konzola& konzola, Uhly uhly, HlavnePrvky& h);  // TK, A, t2
int pripad0(Konzola& konzola, Uhly uhly, HlavnePrvky& h);  // t1, KT, r

}  // namespace obluk
