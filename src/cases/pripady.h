// The ten curve cases, one per main-menu key. Each reads its given elements, checks them,
// writes the curve state and returns 1 when it has solved a complete curve, else 0 (after an
// error message, or after a short result of its own in keys 6 and 8).
#pragma once

namespace obluk {

int pripad1();  // t1, t2, r
int pripad2();  // t1, t2, TK
int pripad3();  // t1, t2, t3
int pripad4();  // t1, t2, A
int pripad5();  // TK, KT, r
int pripad6();  // A, B, C
int pripad7();  // TK, KT, A
int pripad8();  // TK, 2, A
int pripad9();  // TK, A, t2
int pripad0();  // t1, KT, r

}  // namespace obluk
