// The LandXML module itself, loaded as the program loads it: a listing that is no route is
// refused whole and leaves the file as it was; a failing write is reported and ends the file.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "rozhranie/obluk_modul.h"

#if OBLUK_LANDXML_XML2

namespace {

// Collects in memory what the module writes. With zlyhaj set it takes no bytes, which stands in
// for a disk that refuses a write.
struct Ciel {
    std::string bajty;
    bool zlyhaj = false;
};

// The module hands kontext back untouched, so it must be the address of the Ciel given to otvor.
// The result is 0 when the bytes were taken and -1 when not, and then nothing is appended.
int do_retazca(void* kontext, const char* data, size_t dlzka) {
    auto* c = static_cast<Ciel*>(kontext);
    if (c->zlyhaj) return -1;
    c->bajty.append(data, dlzka);
    return 0;
}

// The handle is not closed, so the table and the functions it points to stay loaded for the rest
// of the process. A null result comes from dlopen or dlsym, and dlerror then tells the reason.
const obluk_landxml_rozhranie* modul() {
    void* m = dlopen(OBLUK_LANDXML_MODUL, RTLD_NOW | RTLD_LOCAL);
    if (m == nullptr) return nullptr;
    return static_cast<const obluk_landxml_rozhranie*>(dlsym(m, OBLUK_TABULKA("landxml")));
}

// A worked example: r 100 m, alfa 100 gon, TK [0, 0], KT [100, 100], S [100, 0], A 50 m
// before TK, B 50 m after KT; one row, the point TK.
struct Zoznam {
    obluk_prvok prvky[3];
    obluk_riadok riadok;
    obluk_zoznam z;

    // The empty braces zero what is not set below, such as sjtsk and the first chainage. Points
    // are given y first, then x. The arc is 100 * pi / 2 = 157.0796 long, so KT lies at 207.0796
    // and B at 257.0796.
    Zoznam() : prvky{}, riadok{}, z{} {
        prvky[0].druh = OBLUK_PRVOK_PRIAMKA;
        prvky[0].dlzka = 50;
        prvky[0].zaciatok = {0, -50};
        prvky[0].koniec = {0, 0};
        prvky[1].druh = OBLUK_PRVOK_OBLUK;
        prvky[1].stanicenie = 50;
        prvky[1].dlzka = 157.0796;
        prvky[1].zaciatok = {0, 0};
        prvky[1].koniec = {100, 100};
        prvky[1].stred = {100, 0};
        prvky[1].polomer = 100;
        prvky[1].krivost_zaciatku = prvky[1].krivost_konca = 0.01;
        prvky[1].ma_pi = 1;
        prvky[1].pi = {0, 100};
        prvky[2].druh = OBLUK_PRVOK_PRIAMKA;
        prvky[2].stanicenie = 207.0796;
        prvky[2].dlzka = 50;
        prvky[2].zaciatok = {100, 100};
        prvky[2].koniec = {150, 100};
        std::snprintf(riadok.id, sizeof riadok.id, "1-TK");
        z.zoznam = 1;
        z.presne = 1;
        z.ro = 200 / 3.14159265358979323846;
        z.dlzka = 257.0796;
        z.prvky = prvky;
        z.pocet_prvkov = 3;
        z.riadky = &riadok;
        z.pocet_riadkov = 1;
    }
    // z points into prvky and riadok of the same object, so a copy would still refer to the
    // members of its source.
    Zoznam(const Zoznam&) = delete;
};

TEST(ModulLandxml, NevhodnyZoznamSaNezapiseAleDalsiAno) {
    const obluk_landxml_rozhranie* t = modul();
    ASSERT_NE(t, nullptr) << dlerror();
    ASSERT_EQ(t->verzia, OBLUK_LANDXML_VERZIA);
    // Each pokaz spoils one field of a listing that would otherwise be accepted.
    struct Pripad {
        const char* meno;
        void (*pokaz)(Zoznam*);
    } pripady[] = {
        {"alfa 0", [](Zoznam* z) { z->prvky[1].dlzka = 0; }},
        {"polomer 0", [](Zoznam* z) { z->prvky[1].polomer = 0; }},
        {"bez zmyslu otocenia", [](Zoznam* z) { z->prvky[1].krivost_zaciatku = 0; }},
        {"nekonecne TK", [](Zoznam* z) { z->prvky[1].zaciatok.y = HUGE_VAL; }},
        {"zaporna dlzka", [](Zoznam* z) { z->prvky[2].dlzka = -1; }},
        {"ina sustava", [](Zoznam* z) { z->z.sjtsk = 1; }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.meno);
        Ciel c;
        char chyba[256] = "";
        obluk_landxml* f =
            t->otvor(do_retazca, &c, OBLUK_LANDXML_SJTSK, "obluk", "1", chyba, sizeof chyba);
        ASSERT_NE(f, nullptr) << chyba;
        Zoznam dobry;
        ASSERT_EQ(t->zoznam(f, &dobry.z, chyba, sizeof chyba), OBLUK_VYMENA_OK) << chyba;
        // Taken after a good listing, so the comparison below also covers output that was already
        // delivered.
        const std::string pred = c.bajty;
        Zoznam zly;
        zly.z.zoznam = 2;
        p.pokaz(&zly);
        EXPECT_EQ(t->zoznam(f, &zly.z, chyba, sizeof chyba), OBLUK_VYMENA_ODMIETNUTY);
        EXPECT_NE(std::string(chyba).find("vytycenie 2"), std::string::npos) << chyba;
        EXPECT_EQ(c.bajty, pred);
        dobry.z.zoznam = 3;
        EXPECT_EQ(t->zoznam(f, &dobry.z, chyba, sizeof chyba), OBLUK_VYMENA_OK) << chyba;
        EXPECT_EQ(t->zatvor(f, chyba, sizeof chyba), 0) << chyba;
        EXPECT_NE(c.bajty.find("name=\"Trasa 3\""), std::string::npos);
        // Checked after zatvor as well, because output held back in a buffer would not show in the
        // comparison above.
        EXPECT_EQ(c.bajty.find("name=\"Trasa 2\""), std::string::npos);
        EXPECT_NE(c.bajty.find("</LandXML>"), std::string::npos);
    }
}

TEST(ModulLandxml, ZlyhanyZapisSaOhlasi) {
    const obluk_landxml_rozhranie* t = modul();
    ASSERT_NE(t, nullptr) << dlerror();
    Ciel c;
    c.zlyhaj = true;
    char chyba[256] = "";
    obluk_landxml* f =
        t->otvor(do_retazca, &c, OBLUK_LANDXML_SJTSK, "obluk", "1", chyba, sizeof chyba);
    ASSERT_NE(f, nullptr) << chyba;
    Zoznam z;
    EXPECT_EQ(t->zoznam(f, &z.z, chyba, sizeof chyba), OBLUK_VYMENA_CHYBA);
    // The failure must last: a second listing is not accepted after a lost write, and closing
    // reports it too.
    EXPECT_EQ(t->zoznam(f, &z.z, chyba, sizeof chyba), OBLUK_VYMENA_CHYBA);
    EXPECT_EQ(t->zatvor(f, chyba, sizeof chyba), -1);
    EXPECT_STRNE(chyba, "");
}

}  // namespace

#endif
