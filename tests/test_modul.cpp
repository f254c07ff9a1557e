// The loader of the program's modules: where it looks, what it says when a module is not there
// or is no shared object, and that the window module found beside the program has its table.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "moduly/modul.h"
#include "okno/okno.h"

namespace {

// A fresh folder in the working directory and OBLUK_MODULY as the test sets it; both are put
// back as they were.
class Modul : public ::testing::Test {
   protected:
    void SetUp() override {
        const char* v = std::getenv("OBLUK_MODULY");
        mal_premennu_ = v != nullptr;
        if (mal_premennu_) povodna_ = v;
        char vzor[] = "moduly_XXXXXX";
        ASSERT_NE(mkdtemp(vzor), nullptr);
        adresar_ = vzor;
    }
    void TearDown() override {
        std::remove((adresar_ + "/obluk_okno.so").c_str());
        rmdir(adresar_.c_str());
        if (mal_premennu_) {
            setenv("OBLUK_MODULY", povodna_.c_str(), 1);
        } else {
            unsetenv("OBLUK_MODULY");
        }
    }

    std::string adresar_;

   private:
    bool mal_premennu_ = false;
    std::string povodna_;
};

TEST_F(Modul, PremennaUrcujeJedinyAdresarHladania) {
    // The window module sits beside the test program, but the variable's folder is the only
    // place looked in: this is how a missing module is shown.
    setenv("OBLUK_MODULY", adresar_.c_str(), 1);
    std::string chyba;
    EXPECT_EQ(obluk::nacitaj_modul("obluk_okno", &chyba), nullptr);
    EXPECT_EQ(chyba, "obluk_okno.so was not found in " + adresar_);
}

TEST_F(Modul, SuborKtoryNieJeModulomHlasiDovodDlopen) {
    const std::string cesta = adresar_ + "/obluk_okno.so";
    std::FILE* f = std::fopen(cesta.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("not a shared object\n", f);
    std::fclose(f);
    setenv("OBLUK_MODULY", adresar_.c_str(), 1);
    std::string chyba;
    EXPECT_EQ(obluk::nacitaj_modul("obluk_okno", &chyba), nullptr);
    // the dynamic loader's own sentence: the file, then what is wrong with it
    EXPECT_EQ(chyba.rfind(cesta + ": ", 0), 0u) << chyba;
    EXPECT_GT(chyba.size(), cesta.size() + 2) << chyba;
}

TEST_F(Modul, MenoSCestouAleboPrazdneSaOdmietne) {
    setenv("OBLUK_MODULY", adresar_.c_str(), 1);
    for (const char* meno : {"", "../obluk_okno", "/obluk_okno"}) {
        std::string chyba;
        EXPECT_EQ(obluk::nacitaj_modul(meno, &chyba), nullptr) << meno;
        EXPECT_NE(chyba.find("is not the name of a module"), std::string::npos) << chyba;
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

    void* tabulka = obluk::symbol_modulu(modul, OBLUK_OKNO_SYMBOL, &chyba);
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
