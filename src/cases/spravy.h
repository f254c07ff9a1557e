// How the dialogue of every curve case reports its solver's verdict: the refusals all cases
// word the same way here, the case's own through the function it hands over.
#pragma once

#include <optional>

#include "geometry/hlavne_prvky.h"
#include "konzola/konzola.h"
#include "riesenia/riesenia.h"

namespace obluk {

// Prints the message of a refusal that every case words the same way (identical points,
// collinear points, overflow) and returns true; false, printing nothing, for any other verdict.
bool ohlas_spolocne(Konzola& konzola, const Riesenie& r);

// Reads t1's points 1 and 2, then t2's points 3 and 4, the start of keys 1 to 4.
void citaj_dotycnice(Konzola& konzola, Dotycnice* d);

// A check of the points alone, before the case reads its further values: true when it refused
// them (after the message).
bool odmietnute(Konzola& konzola, const Riesenie& r);
bool odmietnute(Konzola& konzola, Verdikt v);

// The solved curve, or nothing after the message of the refusal: a shared one, else
// vlastne(konzola, r) words the case's own.
template <typename F>
std::optional<HlavnePrvky> obluk_alebo_sprava(Konzola& konzola, const Riesenie& r, F vlastne) {
    if (r.verdikt == Verdikt::vyriesene) return r.obluk;
    if (!ohlas_spolocne(konzola, r)) vlastne(konzola, r);
    return std::nullopt;
}

}  // namespace obluk
