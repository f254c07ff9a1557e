// The window module (okno/okno.h) as the program uses it: loaded when the diagram first asks
// for its canvas or window, and kept loaded from then on.
#pragma once

#include <string>

#include "rozhranie/obluk_modul.h"

namespace obluk {

// The module's table, or nullptr with a failure code of grafika.h and a sentence in *veta:
// grafika_bez_modulu when the module or a library it needs cannot be loaded,
// grafika_nepodporovana when the program was built without graphics. After a failure the
// next call tries again.
const obluk_okno_rozhranie* modul_okna(int* kod, std::string* veta);

}  // namespace obluk
