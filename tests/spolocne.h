// What every test program shares, with nothing of the program behind it, so that the plan's
// test programs can use it too: pi and the gon, a double written so that it reads back, and
// the temporary folders for the tests' files.
#pragma once

#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace testy {

// Our own pi, not the program's: the tests' geometry stays independent of what they check.
constexpr double kPi = 3.14159265358979323846;
constexpr long double kPiL = 3.141592653589793238462643383279502884L;

constexpr double na_rad(double gon) {
    return gon * kPi / 200;
}
constexpr double na_gon(double rad) {
    return rad * 200 / kPi;
}

// The shortest text that strtod reads back as the same double ("999.9995", not the 17 digits
// of the double nearest to it), for a table's numbers in the tests' names and messages.
inline std::string kratke_cislo(double v) {
    char text[32];
    int cifry = 1;
    for (; cifry < 17; ++cifry) {
        std::snprintf(text, sizeof text, "%.*g", cifry, v);
        if (!std::isfinite(v) || std::strtod(text, nullptr) == v) break;
    }
    // two digits are enough for 120, which %g then writes as 1.2e+02: the whole metres in full
    if (std::isfinite(v) && std::fabs(v) >= 1 && std::fabs(v) < 1e17) {
        cifry = std::max(cifry, static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1);
    }
    std::snprintf(text, sizeof text, "%.*g", cifry, v);
    return text;
}

namespace podrobnosti {

// A new empty folder under TMPDIR (or /tmp); "" when none can be made.
inline std::string novy_priecinok() {
    const char* tmp = std::getenv("TMPDIR");
    std::string vzor = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/obluk-XXXXXX";
    return mkdtemp(vzor.data()) != nullptr ? vzor : std::string();
}

inline void zmaz_priecinok(const std::string& cesta) {
    std::error_code e;
    std::filesystem::remove_all(cesta, e);
    if (e) std::fprintf(stderr, "cannot remove %s: %s\n", cesta.c_str(), e.message().c_str());
}

}  // namespace podrobnosti

// A fresh empty folder removed with its files when the object goes; ok() false when none could
// be made.
class Priecinok {
   public:
    Priecinok() : cesta_(podrobnosti::novy_priecinok()) {}
    ~Priecinok() {
        if (!cesta_.empty()) podrobnosti::zmaz_priecinok(cesta_);
    }
    Priecinok(const Priecinok&) = delete;
    Priecinok& operator=(const Priecinok&) = delete;

    bool ok() const { return !cesta_.empty(); }
    const std::string& cesta() const { return cesta_; }
    std::string operator/(const std::string& meno) const { return cesta_ + "/" + meno; }

   private:
    std::string cesta_;
};

// A fresh empty folder for the test's files, removed with its files at the end of the test
// program: for files that outlive the scope that asks for them.
inline std::string docasny_priecinok() {
    struct Priecinky {
        std::vector<std::string> cesty;
        ~Priecinky() {
            for (const std::string& c : cesty) podrobnosti::zmaz_priecinok(c);
        }
    };
    static Priecinky priecinky;
    std::string cesta = podrobnosti::novy_priecinok();
    if (cesta.empty()) throw std::runtime_error("mkdtemp failed");
    priecinky.cesty.push_back(cesta);
    return cesta;
}

}  // namespace testy
