// Files and commands for the tests of the points file and the plan: a file's bytes, and what a
// shell command prints.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace testy {

// The whole file, as bytes ("" when it cannot be read).
inline std::string obsah_suboru(const std::string& cesta) {
    std::ifstream f(cesta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs a shell command; true when it exits with 0. Its standard output goes to *vystup.
inline bool spusti_prikaz(const std::string& prikaz, std::string* vystup = nullptr) {
    std::FILE* p = popen(prikaz.c_str(), "r");
    if (p == nullptr) return false;
    std::string s;
    char b[4096];
    std::size_t n = 0;
    while ((n = std::fread(b, 1, sizeof b, p)) > 0) s.append(b, n);
    const int stav = pclose(p);
    if (vystup != nullptr) *vystup = s;
    return stav == 0;
}

}  // namespace testy
