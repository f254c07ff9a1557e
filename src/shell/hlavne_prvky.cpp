/*
 * Holds the shared curve state; resetting reassigns the struct's member defaults, so OK returns to
 * 0.
 */
#include "shell/hlavne_prvky.h"

namespace obluk {

HlavnePrvky hlavne_prvky;

void vynuluj_hlavne_prvky() {
    hlavne_prvky = HlavnePrvky{};
}

}  // namespace obluk
