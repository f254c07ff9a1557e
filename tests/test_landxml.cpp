// The LandXML module itself, loaded as the program loads it: a listing that is no route is
// refused whole and leaves the file as it was; a failing write is reported and ends the file.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "landxml/landxml.h"

#if OBLUK_LANDXML_XML2

namespace {

struct Ciel {
    std::string bajty;
    bool zlyhaj = false;
};

int do_retazca(void* kontext, const char* data, size_t dlzka) {
    auto* c = static_cast<Ciel*>(kontext);
    if (c->zlyhaj) return -1;
    c->bajty.append(data, dlzka);
    return 0;
}

const obluk_landxml_rozhranie* modul() {
    void* m = dlopen(OBLUK_LANDXML_MODUL, RTLD_NOW | RTLD_LOCAL);
    if (m == nullptr) return nullptr;
    return static_cast<const obluk_landxml_rozhranie*>(dlsym(m, OBLUK_LANDXML_SYMBOL));
}

// A worked example: r 100 m, alfa 100 gon, TK [0, 0], KT [100, 100], S [100, 0], A 50 m
// before TK, B 50 m after KT; one row, the point TK.
obluk_landxml_zoznam zoznam(obluk_riadok* r) {
    obluk_landxml_zoznam z{};
    z.zoznam = 1;
    z.A = {0, -50};
    z.TK = {0, 0};
    z.KT = {100, 100};
    z.B = {150, 100};
    z.VB = {0, 100};
    z.S = {100, 0};
    z.Q = 1;
    z.r = 100;
    z.alfa = 100;
    z.dlzka_a_tk = 50;
    z.dlzka_oblka = 157.0796;
    z.dlzka_kt_b = 50;
    *r = obluk_riadok{};
    std::snprintf(r->id, sizeof r->id, "1-TK");
    z.riadky = r;
    z.pocet_riadkov = 1;
    return z;
}

TEST(ModulLandxml, NevhodnyZoznamSaNezapiseAleDalsiAno) {
    const obluk_landxml_rozhranie* t = modul();
    ASSERT_NE(t, nullptr) << dlerror();
    ASSERT_EQ(t->verzia, OBLUK_LANDXML_VERZIA);
    obluk_riadok riadok;
    struct Pripad {
        const char* meno;
        void (*pokaz)(obluk_landxml_zoznam*);
    } pripady[] = {
        {"alfa 0", [](obluk_landxml_zoznam* z) { z->alfa = 0, z->dlzka_oblka = 0; }},
        {"polomer 0", [](obluk_landxml_zoznam* z) { z->r = 0; }},
        {"bez zmyslu otocenia", [](obluk_landxml_zoznam* z) { z->Q = 0; }},
        {"nekonecne TK", [](obluk_landxml_zoznam* z) { z->TK.y = HUGE_VAL; }},
        {"zaporna dlzka", [](obluk_landxml_zoznam* z) { z->dlzka_kt_b = -1; }},
        {"ina sustava", [](obluk_landxml_zoznam* z) { z->sjtsk = 1; }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.meno);
        Ciel c;
        char chyba[256] = "";
        obluk_landxml* f =
            t->otvor(do_retazca, &c, OBLUK_LANDXML_SJTSK, "obluk", "1", chyba, sizeof chyba);
        ASSERT_NE(f, nullptr) << chyba;
        obluk_landxml_zoznam dobry = zoznam(&riadok);
        ASSERT_EQ(t->zoznam(f, &dobry, chyba, sizeof chyba), OBLUK_LANDXML_OK) << chyba;
        const std::string pred = c.bajty;
        obluk_landxml_zoznam zly = zoznam(&riadok);
        zly.zoznam = 2;
        p.pokaz(&zly);
        EXPECT_EQ(t->zoznam(f, &zly, chyba, sizeof chyba), OBLUK_LANDXML_ODMIETNUTY);
        EXPECT_NE(std::string(chyba).find("vytycenie 2"), std::string::npos) << chyba;
        EXPECT_EQ(c.bajty, pred);
        dobry.zoznam = 3;
        EXPECT_EQ(t->zoznam(f, &dobry, chyba, sizeof chyba), OBLUK_LANDXML_OK) << chyba;
        EXPECT_EQ(t->zatvor(f, chyba, sizeof chyba), 0) << chyba;
        EXPECT_NE(c.bajty.find("name=\"Trasa 3\""), std::string::npos);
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
    obluk_riadok riadok;
    obluk_landxml_zoznam z = zoznam(&riadok);
    EXPECT_EQ(t->zoznam(f, &z, chyba, sizeof chyba), OBLUK_LANDXML_CHYBA);
    EXPECT_EQ(t->zoznam(f, &z, chyba, sizeof chyba), OBLUK_LANDXML_CHYBA);
    EXPECT_EQ(t->zatvor(f, chyba, sizeof chyba), -1);
    EXPECT_STRNE(chyba, "");
}

}  // namespace

#endif
