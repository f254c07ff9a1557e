// The loader of the program's modules: where it looks, what it says when a module is not there
// or is no shared object, and that the window module found beside the program has its table.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "moduly/modul.h"
#include "rozhranie/obluk_modul.h"
#include "spolocne.h"

namespace {

// A fresh folder, removed with what the test put in it, and OBLUK_MODULY as the test sets it,
// put back as it was.
class Modul : public ::testing::Test {
   protected:
    void SetUp() override {
        const char* v = std::getenv("OBLUK_MODULY");
        mal_premennu_ = v != nullptr;
        if (mal_premennu_) povodna_ = v;
        ASSERT_TRUE(priecinok_.ok());
        adresar_ = priecinok_.cesta();
    }
    void TearDown() override {
        if (mal_premennu_) {
            setenv("OBLUK_MODULY", povodna_.c_str(), 1);
        } else {
            unsetenv("OBLUK_MODULY");
        }
    }

    std::string adresar_;

   private:
    testy::Priecinok priecinok_;
    bool mal_premennu_ = false;
    std::string povodna_;
};

TEST_F(Modul, PremennaUrcujeJedinyAdresarHladania) {
    // The window module sits beside the test program, but the variable's folder is the only
    // place looked in: this is how a missing module is shown.
    setenv("OBLUK_MODULY", adresar_.c_str(), 1);
    std::string chyba;
    EXPECT_EQ(obluk::nacitaj_modul("obluk_okno", &chyba), nullptr);
    EXPECT_EQ(chyba, "obluk_okno.so sa nenasiel v " + adresar_);
}

// Files in the module's place that are no module, each refused with its reason before dlopen
// could map it: a truncated copy made dlopen fault past the file's end (a bus error). The ELF
// file cut short is a copy of this test program itself, a 64-bit ELF file of every build.
struct ZlyModul {
    const char* meno;
    const char* prikaz;  // makes $M (the module's file) from $E (this program's file)
    const char* dovod;   // in the reason, after the file's name
};

void PrintTo(const ZlyModul& z, std::ostream* os) {
    *os << z.meno;
}

class ZleModuly : public Modul, public ::testing::WithParamInterface<ZlyModul> {};

TEST_P(ZleModuly, OdmietnutySDovodom) {
    const std::string cesta = adresar_ + "/obluk_okno.so";
    const std::string prikaz = std::string("M='") + cesta + "'; E=/proc/" +
                               std::to_string(getpid()) + "/exe; " + GetParam().prikaz;
    ASSERT_EQ(std::system(prikaz.c_str()), 0) << prikaz;
    setenv("OBLUK_MODULY", adresar_.c_str(), 1);
    std::string chyba;
    EXPECT_EQ(obluk::nacitaj_modul("obluk_okno", &chyba), nullptr);
    EXPECT_EQ(chyba.rfind("subor " + cesta + " " + GetParam().dovod, 0), 0u) << chyba;
    std::remove(cesta.c_str());
    rmdir(cesta.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, ZleModuly,
    ::testing::Values(
        ZlyModul{"text", "echo 'not a shared object' >\"$M\"", "je kratsi ako hlavicka ELF"},
        ZlyModul{"nie_elf", "head -c 4096 /dev/zero | tr '\\0' x >\"$M\"", "nie je subor ELF"},
        ZlyModul{"len_hlavicka", "head -c 64 \"$E\" >\"$M\"",
                 "je skrateny: hlavicky programu siahaju za koniec suboru"},
        ZlyModul{"skrateny", "head -c 8192 \"$E\" >\"$M\"", "je skrateny: ma 8192 bajtov"},
        ZlyModul{"priecinok", "mkdir \"$M\"", "nie je obycajny subor"},
        // a FIFO is refused at once, not waited on for a writer
        ZlyModul{"fifo", "mkfifo \"$M\"", "nie je obycajny subor"},
        // another processor's (e_machine set to 183, AArch64, or to 62 on one): its own reason
        ZlyModul{"iny_procesor",
                 "cp \"$E\" \"$M\"; m=$(od -An -tu2 -j18 -N2 \"$M\" | tr -d ' '); "
                 "if [ \"$m\" = 183 ]; then b='\\076'; else b='\\267'; fi; "
                 "printf \"$b\\000\" | dd of=\"$M\" bs=1 seek=18 conv=notrunc 2>/dev/null",
                 "je pre iny procesor"},
        // whole, but a program, not a library: the dynamic loader's own reason follows
        ZlyModul{"program", "cp \"$E\" \"$M\"", "sa neda nacitat: "}),
    [](const ::testing::TestParamInfo<ZlyModul>& i) { return std::string(i.param.meno); });

// A module whose table is of another version than the program's is refused, not called.
TEST_F(Modul, InaVerziaRozhraniaOdmietnuta) {
    const std::string cesta = adresar_ + "/obluk_okno.so";
    const std::string prikaz =
        "printf 'int obluk_okno[4] = {99};\\n' | cc -shared -fPIC -x c - -o '" + cesta +
        "' 2>/dev/null";
    if (std::system(prikaz.c_str()) != 0) GTEST_SKIP() << "no C compiler";
    setenv("OBLUK_MODULY", adresar_.c_str(), 1);
    std::string chyba;
    EXPECT_EQ(obluk::tabulka_modulu("obluk_okno", "obluk_okno", 1, &chyba), nullptr);
    EXPECT_EQ(chyba, "modul obluk_okno ma rozhranie verzie 99, program potrebuje verziu 1");
    chyba.clear();
    EXPECT_NE(obluk::tabulka_modulu("obluk_okno", "obluk_okno", 99, &chyba), nullptr) << chyba;
}

// Each module is loaded from the descriptor its check read; the names the loader and its
// messages give are still the module's file. Two modules one after the other are two (a
// descriptor number used again must not bring back the first), each named as its file, and a
// module that cannot be bound is named in the reason as its file too.
TEST_F(Modul, NacitanyZDeskriptoraPodMenomSuboru) {
    const std::string prikaz = "cd '" + adresar_ +
                               "' && printf 'int obluk_a_hodnota = 1;\\n' | cc -shared -fPIC "
                               "-x c - -o obluk_a.so 2>/dev/null && printf 'int "
                               "obluk_b_hodnota = 2;\\n' | cc -shared -fPIC -x c - -o "
                               "obluk_b.so && printf 'extern int obluk_ziadna; int* obluk_c = "
                               "&obluk_ziadna;\\n' | cc -shared -fPIC -x c - -o obluk_c.so";
    if (std::system(prikaz.c_str()) != 0) GTEST_SKIP() << "no C compiler";
    setenv("OBLUK_MODULY", adresar_.c_str(), 1);
    std::string chyba;
    void* a = obluk::nacitaj_modul("obluk_a", &chyba);
    ASSERT_NE(a, nullptr) << chyba;
    void* b = obluk::nacitaj_modul("obluk_b", &chyba);
    ASSERT_NE(b, nullptr) << chyba;
    EXPECT_NE(a, b);
    EXPECT_EQ(obluk::nacitaj_modul("obluk_a", &chyba), a) << "loaded once";
    const char* const mena[] = {"obluk_a", "obluk_b"};
    void* const moduly[] = {a, b};
    for (int i = 0; i < 2; ++i) {
        const std::string symbol = std::string(mena[i]) + "_hodnota";
        const auto* hodnota = static_cast<const int*>(dlsym(moduly[i], symbol.c_str()));
        ASSERT_NE(hodnota, nullptr) << symbol;
        EXPECT_EQ(*hodnota, i + 1) << symbol;
        Dl_info info{};
        ASSERT_NE(dladdr(hodnota, &info), 0);
        EXPECT_EQ(std::string(info.dli_fname), adresar_ + "/" + mena[i] + ".so");
    }
    EXPECT_EQ(obluk::nacitaj_modul("obluk_c", &chyba), nullptr);
    const std::string c = adresar_ + "/obluk_c.so";
    EXPECT_EQ(chyba.rfind("subor " + c + " sa neda nacitat: " + c + ": ", 0), 0u) << chyba;
    EXPECT_NE(chyba.find("obluk_ziadna"), std::string::npos) << chyba;
    EXPECT_EQ(chyba.find("/proc/"), std::string::npos) << chyba;
}

TEST_F(Modul, MenoSCestouAleboPrazdneSaOdmietne) {
    setenv("OBLUK_MODULY", adresar_.c_str(), 1);
    for (const char* meno : {"", "../obluk_okno", "/obluk_okno"}) {
        std::string chyba;
        EXPECT_EQ(obluk::nacitaj_modul(meno, &chyba), nullptr) << meno;
        EXPECT_NE(chyba.find("nie je nazov modulu"), std::string::npos) << chyba;
    }
    std::string chyba;
    EXPECT_EQ(obluk::nacitaj_modul(nullptr, &chyba), nullptr);
    EXPECT_FALSE(chyba.empty());
}

TEST_F(Modul, BezPremennejSaNajdeVedlaProgramu) {
#if !OBLUK_GRAFIKA_SDL
    GTEST_SKIP() << "built without graphics support: there is no window module";
#endif
    unsetenv("OBLUK_MODULY");
    std::string chyba;
    void* modul = obluk::nacitaj_modul("obluk_okno", &chyba);
    ASSERT_NE(modul, nullptr) << chyba;
    EXPECT_EQ(obluk::nacitaj_modul("obluk_okno", &chyba), modul) << "loaded once";

    void* tabulka = obluk::symbol_modulu(modul, OBLUK_TABULKA("okno"), &chyba);
    ASSERT_NE(tabulka, nullptr) << chyba;
    EXPECT_EQ(static_cast<const obluk_okno_rozhranie*>(tabulka)->verzia, OBLUK_OKNO_VERZIA);

    // The file found is the one in this program's own folder.
    Dl_info info{};
    ASSERT_NE(dladdr(tabulka, &info), 0);
    char program[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", program, sizeof program - 1);
    ASSERT_GT(n, 0);
    std::string adresar(program, static_cast<std::size_t>(n));
    adresar.erase(adresar.rfind('/'));
    EXPECT_EQ(std::string(info.dli_fname), adresar + "/obluk_okno.so");

    chyba.clear();
    EXPECT_EQ(obluk::symbol_modulu(modul, "obluk_okno_ziadny_taky", &chyba), nullptr);
    EXPECT_NE(chyba.find("obluk_okno_ziadny_taky"), std::string::npos) << chyba;
}

}  // namespace
