// Runs the whole program in-process as main() does: a command line, typed input, and what it
// printed on its standard output and standard error.
#pragma once

#include <string>
#include <vector>

#include "spolocne.h"  // docasny_priecinok, for the tests that run the program on files

namespace testy {

struct Beh {
    std::string vystup;  // standard output
    std::string chyby;   // standard error
    int kod = -1;        // exit status
};

// argumenty without the program's name.
Beh spusti_program(const std::vector<std::string>& argumenty, const std::string& vstup);

}  // namespace testy
