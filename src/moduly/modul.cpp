#include "moduly/modul.h"

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

// Set by the build from the install layout; these defaults are the usual one.
#ifndef OBLUK_MODULY_OD_PROGRAMU
#define OBLUK_MODULY_OD_PROGRAMU "../lib/obluk"  // the modules folder from the program's
#endif
#ifndef OBLUK_MODULY_INSTALACIA
#define OBLUK_MODULY_INSTALACIA "/usr/local/lib/obluk"
#endif

namespace obluk {

namespace {

// The folder of the running program's file, symbolic links resolved; empty when unknown.
std::string adresar_programu() {
    char cesta[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", cesta, sizeof cesta - 1);
    if (n <= 0) return std::string();
    const std::string s(cesta, static_cast<std::size_t>(n));
    const std::size_t lomka = s.rfind('/');
    if (lomka == std::string::npos) return std::string();
    return lomka == 0 ? std::string("/") : s.substr(0, lomka);
}

std::vector<std::string> adresare_modulov() {
    const char* premenna = std::getenv("OBLUK_MODULY");
    if (premenna != nullptr && premenna[0] != '\0') return {premenna};
    std::vector<std::string> adresare;
    const std::string program = adresar_programu();
    if (!program.empty()) {
        adresare.push_back(program);
        adresare.push_back(program + "/" + OBLUK_MODULY_OD_PROGRAMU);
    }
    adresare.push_back(OBLUK_MODULY_INSTALACIA);
    return adresare;
}

bool je_subor(const std::string& cesta) {
    struct stat s {};
    return stat(cesta.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

}  // namespace

void* nacitaj_modul(const char* meno, std::string* chyba) {
    const std::string nazov = std::string(meno != nullptr ? meno : "") + ".so";
    if (meno == nullptr || meno[0] == '\0' || nazov.find('/') != std::string::npos) {
        *chyba = "\"" + nazov + "\" is not the name of a module";
        return nullptr;
    }
    const std::vector<std::string> adresare = adresare_modulov();
    std::string prehladane;
    for (const std::string& adresar : adresare) {
        const std::string cesta = adresar + "/" + nazov;
        if (!je_subor(cesta)) {
            prehladane += (prehladane.empty() ? "" : ", ") + adresar;
            continue;
        }
        dlerror();
        // Every symbol now, so that a missing library is reported here and not as a crash
        // later; local, so that none of the module's names binds anything else.
        void* modul = dlopen(cesta.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (modul != nullptr) return modul;
        const char* dovod = dlerror();
        *chyba = dovod != nullptr ? dovod : cesta + " could not be loaded";
        return nullptr;
    }
    *chyba = nazov + " was not found in " + prehladane;
    return nullptr;
}

void* symbol_modulu(void* modul, const char* meno, std::string* chyba) {
    dlerror();
    void* adresa = dlsym(modul, meno);
    if (adresa != nullptr) return adresa;
    const char* dovod = dlerror();
    *chyba = dovod != nullptr ? dovod : std::string("the symbol ") + meno + " is empty";
    return nullptr;
}

}  // namespace obluk
