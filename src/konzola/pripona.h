// The extension of a file name, by one rule for every option that goes by it.
#pragma once

#include <string>

namespace obluk {

// The text after the last '.' of the last path component, in lower case (ASCII), so that the
// comparison ignores case; "" when there is none: no dot in that component, a dot at its end,
// or a dot at its start with nothing else before it (".csv" and "x/.pdf" are the names of
// hidden files, not bare extensions). A dot in a folder's name is no extension.
std::string pripona(const std::string& cesta);

}  // namespace obluk
