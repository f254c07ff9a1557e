// Loading the program's optional parts: shared objects (modules) that bring big libraries of
// their own and are loaded with dlopen only when a function that needs them is used, so that
// starting the program does not load those libraries. Each module is a C interface with its
// names hidden but the few it exports.
#pragma once

#include <string>

namespace obluk {

// Loads the module `meno`, a base name without folder or extension (for example "obluk_okno":
// its file is obluk_okno.so), and returns its handle. Where it is looked for, in this order:
//   1. when the environment variable OBLUK_MODULY is set and not empty, in that folder only
//      (a test points it at an empty folder to see what a missing module does);
//   2. in the folder of the running program, where the build tree keeps its modules;
//   3. in the modules folder of the install relative to the program's folder (from bin to
//      lib/obluk by default), so an installed tree may be moved as a whole;
//   4. in the modules folder of the install prefix the program was configured with.
// The first file found is checked (a regular ELF file whose program headers and loaded
// segments lie within its size, so that a truncated copy is refused instead of crashing the
// loader) and loaded, all its symbols at once and none of them made global; when
// that fails the search ends there. Returns nullptr with a sentence in *chyba when no file was
// found or it could not be loaded (for example a library it needs is missing). A loaded
// module stays loaded until the program ends; loading it again returns the same handle.
void* nacitaj_modul(const char* meno, std::string* chyba);

// The address of the symbol `meno` in a module of nacitaj_modul, or nullptr with a sentence
// in *chyba.
void* symbol_modulu(void* modul, const char* meno, std::string* chyba);

// A module's exported table: loaded with nacitaj_modul, found as `symbol`, and taken only when
// its first member, an int, is `verzia` (the version of the interface the program was built
// with). nullptr with the reason (Slovak, without diacritics) in *chyba.
const void* tabulka_modulu(const char* meno, const char* symbol, int verzia, std::string* chyba);

// The table of module `meno` ("plan": the file obluk_plan.so exporting obluk_plan_tabulka,
// OBLUK_TABULKA of rozhranie/obluk_modul.h) of version `verzia`, looked up once per process
// and kept; a failure is not kept, so the next call tries again. Every module is loaded
// through here.
template <typename Tabulka>
const Tabulka* tabulka(const char* meno, int verzia, std::string* chyba) {
    static const Tabulka* nacitana = nullptr;
    if (nacitana == nullptr) {
        const std::string subor = std::string("obluk_") + meno;
        nacitana = static_cast<const Tabulka*>(
            tabulka_modulu(subor.c_str(), (subor + "_tabulka").c_str(), verzia, chyba));
    }
    return nacitana;
}

}  // namespace obluk
