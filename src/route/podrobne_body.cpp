#include "route/podrobne_body.h"

namespace obluk {

void podrobne_body() {}

}  // namespace obluk
