#include "diagram/schema.h"

namespace obluk {

void schema() {}

}  // namespace obluk
