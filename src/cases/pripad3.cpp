#include "cases/pripady.h"

namespace obluk {

// Not built yet: the key acts like a key outside the menu.
int pripad3() { return 0; }

}  // namespace obluk
