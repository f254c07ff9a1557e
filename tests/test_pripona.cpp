// The one rule for a file's extension: after the last '.' of the last path component, in any
// case; nothing before the dot is no extension.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "konzola/pripona.h"

namespace {

struct Pripad {
    const char* meno;
    const char* cesta;
    const char* pripona;  // "" none
};

void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.meno;
}

class Pripony : public ::testing::TestWithParam<Pripad> {};

TEST_P(Pripony, PodlaPravidla) {
    EXPECT_EQ(obluk::pripona(GetParam().cesta), GetParam().pripona) << GetParam().cesta;
}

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

}  // namespace
