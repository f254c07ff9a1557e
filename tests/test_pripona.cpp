// The one rule for a file's extension: after the last '.' of the last path component, in any
// case; nothing before the dot is no extension. Every option that goes by the extension holds
// to it, and refuses a bare one at start with its usual message.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>

#include "app/volby.h"
#include "konzola/pripona.h"
#include "program.h"
#include "route/subor_bodov.h"
#include "rozhranie/obluk_modul.h"

namespace {

struct Pripad {
    // The suite's name generator returns this as the test's name, so it must be unique in the
    // table and hold only letters, digits and underscores, as googletest demands.
    const char* meno;
    const char* cesta;
    const char* pripona;  // "" none
};

// Googletest finds this overload by the argument's namespace and prints the row's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.meno;
}

class Pripony : public ::testing::TestWithParam<Pripad> {};

TEST_P(Pripony, PodlaPravidla) {
    EXPECT_EQ(obluk::pripona(GetParam().cesta), GetParam().pripona) << GetParam().cesta;
}

// Only the last dot of the last component counts: "trasa.v2.GeoJSON" gives "geojson", while in
// "stavba.2024/plan" the dot belongs to the folder and gives "". "x/.body.gsi" still has "gsi",
// because its leading dot is not its last. In the last row only the ASCII X changes case and the
// two bytes before it stay. Their hex escapes end at X and x since neither is a hex digit; a
// letter from a to f there would be read into the escape.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, Pripony,
    ::testing::Values(
        Pripad{"obycajna", "body.csv", "csv"}, Pripad{"velke_pismena", "BODY.CSV", "csv"},
        Pripad{"zmiesane_pismena", "plan.Pdf", "pdf"},
        Pripad{"posledna_bodka", "trasa.v2.GeoJSON", "geojson"},
        Pripad{"dlha", "trasa.landxml", "landxml"},
        Pripad{"s_priecinkom", "vystup/plan.svg", "svg"}, Pripad{"samotna_pripona", ".csv", ""},
        Pripad{"samotna_pripona_v_priecinku", "x/.pdf", ""},
        Pripad{"samotna_pripona_za_bodkou", "./.xml", ""},
        Pripad{"skryty_subor_s_priponou", "x/.body.gsi", "gsi"},
        Pripad{"bodka_v_priecinku", "stavba.2024/plan", ""},
        Pripad{"bodka_v_priecinku_aj_v_mene", "stavba.2024/plan.png", "png"},
        Pripad{"nadradeny_priecinok", "../plan", ""}, Pripad{"bez_bodky", "plan", ""},
        Pripad{"bodka_na_konci", "plan.", ""}, Pripad{"lomka_na_konci", "plan.pdf/", ""},
        Pripad{"prazdna_cesta", "", ""}, Pripad{"mimo_ascii", "body.\xc3\x89X", "\xc3\x89x"}),
    [](const auto& i) { return std::string(i.param.meno); });

struct Druh {
    // Written without the dashes, which PrintTo adds only for the failure text.
    const char* volba;
    const char* cesta;
    int druh;  // 0: the option does not take it
};

void PrintTo(const Druh& d, std::ostream* os) {
    *os << "--" << d.volba << " " << d.cesta;
}

class DruhyVolieb : public ::testing::TestWithParam<Druh> {};

TEST_P(DruhyVolieb, PodlaPriponyVolby) {
    const Druh& d = GetParam();
    // The option's name is looked up first, then the path is judged for that option, so the same
    // ending may be taken by one option and give 0 for another.
    EXPECT_EQ(obluk::druh_podla_pripony(obluk::volba_programu(d.volba), d.cesta), d.druh);
}

// The table's druh is a plain int shared by all options, hence the casts of the scoped enum.
constexpr int kBodyTxt = static_cast<int>(obluk::FormatBodov::kTxt);
constexpr int kBodyGsi = static_cast<int>(obluk::FormatBodov::kGsi);

// "a.csv.bak" goes by "bak" and "t.gpkg." by nothing after its final dot, so both give 0, though a
// known extension stands inside the name. Both "v.1/a.gsi" and "x/.txt" show that the folder part
// plays no role.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, DruhyVolieb,
    ::testing::Values(Druh{"body", "a.TXT", kBodyTxt}, Druh{"body", "v.1/a.gsi", kBodyGsi},
                      Druh{"body", "x/.txt", 0}, Druh{"body", "a.csv.bak", 0},
                      Druh{"plan", "plan.Svg", OBLUK_PLAN_SVG}, Druh{"plan", "x/.pdf", 0},
                      Druh{"plan", "plan.jpg", 0}, Druh{"landxml", "t.LandXML", 1},
                      Druh{"landxml", ".xml", 0}, Druh{"gis", "t.GeoJSON", OBLUK_GIS_GEOJSON},
                      Druh{"gis", "t.kml", OBLUK_GIS_KML}, Druh{"gis", "x/.dxf", 0},
                      Druh{"gis", "t.gpkg.", 0}));

// A bare extension in a folder that exists, so that nothing but the name is wrong.
struct SamotnaPripona {
    // Passed to the program as it stands, so unlike Druh::volba it includes the dashes.
    const char* volba;
    const char* meno;   // the last component
    const char* dovod;  // the option's usual message
};

void PrintTo(const SamotnaPripona& p, std::ostream* os) {
    *os << p.volba << " " << p.meno;
}

class SamotnePripony : public ::testing::TestWithParam<SamotnaPripona> {};

TEST_P(SamotnePripony, OdmietnutaPriSpusteni) {
    const SamotnaPripona& p = GetParam();
    // The name is joined behind a slash, so its dot opens the last component and the path has no
    // extension by the rule.
    const std::string cesta = testy::docasny_priecinok() + "/" + p.meno;
    const testy::Beh b = testy::spusti_program({p.volba, cesta}, "1\nk\n");
    EXPECT_EQ(b.kod, 2);
    EXPECT_EQ(b.vystup, "") << "no dialogue";
    // The first newline must also be the last character. Empty text would pass here, as both sides
    // become npos, but the two searches below then fail.
    EXPECT_EQ(b.chyby.find('\n'), b.chyby.size() - 1) << "one line: " << b.chyby;
    EXPECT_NE(b.chyby.find("'" + cesta + "'"), std::string::npos) << b.chyby;
    // For --body the file is missing as well, so the exit code alone would not prove the cause;
    // the wording ties the refusal to the extension.
    EXPECT_NE(b.chyby.find(p.dovod), std::string::npos) << b.chyby;
    struct stat s;
    // A non-zero result means the path cannot be found. A file of that name left in the folder by
    // something else would fail this too.
    EXPECT_NE(stat(cesta.c_str(), &s), 0) << "no file made";
}

// Each dovod is only a part of the message, matched by search. The rows ".GSI" and ".Png" show
// that capitals make no difference to a bare extension. No name generator is given, so googletest
// numbers these tests and PrintTo tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, SamotnePripony,
    ::testing::Values(
        SamotnaPripona{"--body", ".csv", "subor bodov nema priponu .csv, .txt ani .gsi"},
        SamotnaPripona{"--body", ".GSI", "subor bodov nema priponu .csv, .txt ani .gsi"},
        SamotnaPripona{"--plan", ".pdf", "ma neznamu priponu, plan moze byt .pdf, .svg alebo .png"},
        SamotnaPripona{"--plan", ".Png", "ma neznamu priponu, plan moze byt .pdf, .svg alebo .png"},
        SamotnaPripona{"--landxml", ".xml",
                       "ma neznamu priponu, LandXML moze byt .xml alebo .landxml"},
        SamotnaPripona{"--landxml", ".landxml",
                       "ma neznamu priponu, LandXML moze byt .xml alebo .landxml"},
        SamotnaPripona{"--gis", ".gpkg",
                       "ma neznamu priponu, GIS moze byt .gpkg, .geojson, .dxf alebo .kml"},
        SamotnaPripona{"--gis", ".kml",
                       "ma neznamu priponu, GIS moze byt .gpkg, .geojson, .dxf alebo .kml"}));

}  // namespace
