#include "moduly/modul.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// The processor this program runs on, as an ELF header names it.
#if defined(__x86_64__)
constexpr unsigned kStroj = EM_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kStroj = EM_AARCH64;
#elif defined(__riscv)
constexpr unsigned kStroj = EM_RISCV;
#elif defined(__powerpc64__)
constexpr unsigned kStroj = EM_PPC64;
#elif defined(__s390x__)
constexpr unsigned kStroj = EM_S390;
#else
#error "the ELF machine of this processor is not known"
#endif

// The open file fd can be mapped as the dynamic loader maps it: a regular 64-bit ELF file whose
// program headers and loaded segments lie within its size. dlopen maps a truncated file and
// then reads past its end, which is a bus error, not an error it can report. "" when it can,
// else why not; *s is the file's fstat.
std::string skontroluj_elf(int fd, struct stat* s) {
    if (fstat(fd, s) != 0) return std::string("neda sa zistit velkost: ") + std::strerror(errno);
    if (!S_ISREG(s->st_mode)) return "nie je obycajny subor";
    const auto velkost = static_cast<std::uint64_t>(s->st_size);
    Elf64_Ehdr h{};
    if (pread(fd, &h, sizeof h, 0) != static_cast<ssize_t>(sizeof h)) {
        return "je kratsi ako hlavicka ELF";
    }
    if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0) return "nie je subor ELF";
    if (h.e_ident[EI_CLASS] != ELFCLASS64) return "nie je 64-bitovy subor ELF";
    // the loader would say no more than "No such file or directory" of another processor's
    if (h.e_machine != kStroj) {
        return "je pre iny procesor (stroj ELF " + std::to_string(h.e_machine) +
               ", program potrebuje " + std::to_string(kStroj) + ")";
    }
    if (h.e_phentsize != sizeof(Elf64_Phdr) || h.e_phnum == 0) {
        return "nema platne hlavicky programu";
    }
    const std::uint64_t koniec_hlaviciek =
        static_cast<std::uint64_t>(h.e_phnum) * h.e_phentsize;  // at most 65535 * 56
    if (h.e_phoff > velkost || koniec_hlaviciek > velkost - h.e_phoff) {
        return "je skrateny: hlavicky programu siahaju za koniec suboru";
    }
    for (unsigned i = 0; i < h.e_phnum; ++i) {
        Elf64_Phdr ph{};
        const auto kde = static_cast<off_t>(h.e_phoff + std::uint64_t{i} * h.e_phentsize);
        if (pread(fd, &ph, sizeof ph, kde) != static_cast<ssize_t>(sizeof ph)) {
            return "je skrateny: hlavicky programu sa nedaju precitat";
        }
        if (ph.p_type == PT_LOAD &&
            (ph.p_offset > velkost || ph.p_filesz > velkost - ph.p_offset)) {
            return "je skrateny: ma " + std::to_string(velkost) +
                   " bajtov, jeho segment siaha po " + std::to_string(ph.p_offset + ph.p_filesz);
        }
    }
    return std::string();
}

bool je_subor(const std::string& cesta) {
    struct stat s {};
    return stat(cesta.c_str(), &s) == 0;
}

// A module loaded by nacitaj_modul, known by its file.
struct Nacitany {
    dev_t dev;
    ino_t ino;
    void* modul;
};

// Never freed: what it holds stays reachable until the very end (the leak check comes after
// the destructors of statics).
std::vector<Nacitany>& nacitane() {
    static auto* v = new std::vector<Nacitany>;
    return *v;
}

// `text` with every `co` replaced by `cim`.
std::string nahrad(std::string text, const std::string& co, const std::string& cim) {
    for (std::size_t i = 0; (i = text.find(co, i)) != std::string::npos; i += cim.size()) {
        text.replace(i, co.size(), cim);
    }
    return text;
}

// The module loaded as /proc/self/fd/N takes the name of its file in the loader's list, the
// name dladdr, dl_iterate_phdr, a debugger and a sanitizer's report give: /proc/self/fd/N
// means another file in any other process, and none once the descriptor is closed.
void pomenuj(void* modul, const std::string& proc, const std::string& cesta) {
    link_map* m = nullptr;
    if (dlinfo(modul, RTLD_DI_LINKMAP, &m) != 0 || m == nullptr || m->l_name == nullptr ||
        proc != m->l_name) {
        return;
    }
    char* nove = strdup(cesta.c_str());
    if (nove == nullptr) return;
    // Both kept, never freed: the loader's own copy of the old name, which nothing else points
    // to now, is not lost either.
    static auto* mena = new std::vector<char*>;
    mena->push_back(m->l_name);
    mena->push_back(nove);
    m->l_name = nove;
}

}  // namespace

void* nacitaj_modul(const char* meno, std::string* chyba) {
    const std::string nazov = std::string(meno != nullptr ? meno : "") + ".so";
    if (meno == nullptr || meno[0] == '\0' || nazov.find('/') != std::string::npos) {
        *chyba = "'" + nazov + "' nie je nazov modulu";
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
        // Opened once and checked as the open file; that same file is what dlopen loads, so
        // nothing put in its place after the check (a FIFO, another file) is loaded.
        // O_NONBLOCK: a FIFO in the module's place would hold the open, and the start, until
        // something wrote into it; a signal could not end that wait.
        const int fd = open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            *chyba = "subor " + cesta + " neda sa otvorit: " + std::strerror(errno);
            return nullptr;
        }
        struct stat s {};
        const std::string zly = skontroluj_elf(fd, &s);
        if (!zly.empty()) {
            close(fd);
            *chyba = "subor " + cesta + " " + zly;
            return nullptr;
        }
        for (const Nacitany& n : nacitane()) {
            if (n.dev == s.st_dev && n.ino == s.st_ino) {
                close(fd);
                return n.modul;
            }
        }
        // Through /proc the loader opens the very file of fd; without /proc only its name is
        // left.
        const std::string proc = "/proc/self/fd/" + std::to_string(fd);
        struct stat p {};
        const bool cez_proc =
            stat(proc.c_str(), &p) == 0 && p.st_dev == s.st_dev && p.st_ino == s.st_ino;
        dlerror();
        // Every symbol now, so that a missing library is reported here and not as a crash
        // later; local, so that none of the module's names binds anything else.
        void* modul = dlopen((cez_proc ? proc : cesta).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (modul == nullptr) {
            const char* dovod = dlerror();
            close(fd);
            *chyba = std::string("subor ") + cesta + " sa neda nacitat: " +
                     (dovod != nullptr ? nahrad(dovod, proc, cesta) : "dlopen neuviedol dovod");
            return nullptr;
        }
        if (cez_proc) {
            // The loader knows the module by the name it was opened under too, and would give
            // this module to a later dlopen of /proc/self/fd/N: the descriptor stays open
            // while the module is loaded (to the end), so that N names no other file.
            pomenuj(modul, proc, cesta);
        } else {
            close(fd);
        }
        nacitane().push_back({s.st_dev, s.st_ino, modul});
        return modul;
    }
    *chyba = nazov + " sa nenasiel v " + prehladane;
    return nullptr;
}

void* symbol_modulu(void* modul, const char* meno, std::string* chyba) {
    dlerror();
    void* adresa = dlsym(modul, meno);
    if (adresa != nullptr) return adresa;
    const char* dovod = dlerror();
    *chyba = std::string("symbol ") + meno + " sa v module nenasiel" +
             (dovod != nullptr ? std::string(": ") + dovod : std::string(" (je prazdny)"));
    return nullptr;
}

const void* tabulka_modulu(const char* meno, const char* symbol, int verzia, std::string* chyba) {
    void* modul = nacitaj_modul(meno, chyba);
    if (modul == nullptr) return nullptr;
    const void* t = symbol_modulu(modul, symbol, chyba);
    if (t == nullptr) return nullptr;
    int jeho = 0;
    std::memcpy(&jeho, t, sizeof jeho);
    if (jeho != verzia) {
        *chyba = std::string("modul ") + meno + " ma rozhranie verzie " + std::to_string(jeho) +
                 ", program potrebuje verziu " + std::to_string(verzia);
        return nullptr;
    }
    return t;
}

}  // namespace obluk
