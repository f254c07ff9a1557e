#include "small/drobnosti.h"

namespace obluk {

void drobnosti() {}

}  // namespace obluk
