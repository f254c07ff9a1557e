// Runs the whole program in-process as main() does: a command line, typed input, and what it
// printed on its standard output and standard error.
#pragma once

#include <string>
#include <vector>

namespace testy {

struct Beh {
    std::string vystup;  // standard output
    std::string chyby;   // standard error
    int kod = -1;        // exit status
};

// argumenty without the program's name.
Beh spusti_program(const std::vector<std::string>& argumenty, const std::string& vstup);

// A fresh empty folder for the test's files, removed with its files at the end of the test
// program.
std::string docasny_priecinok();

}  // namespace testy
