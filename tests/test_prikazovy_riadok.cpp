// The command line: the help text and the version end at once with status 0; every kind of bad
// argument gets one line on standard error that names it and points to --help, status 2, and
// the dialogue does not start. Without arguments the program is the plain dialogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog.h"
#include "program.h"

namespace {

using testy::spusti_program;

TEST(PrikazovyRiadok, BezArgumentovLenDialog) {
    const std::string vstup = "1\n0 0 0 50\n50 100 100 100\n100\n\np\n0 -50 150 100\n20\n\n\nk\n";
    const testy::Beh b = spusti_program({}, vstup);
    EXPECT_EQ(b.kod, 0);
    EXPECT_EQ(b.chyby, "");
    EXPECT_EQ(b.vystup, testy::spusti_sedenie(vstup).vystup);
}

TEST(PrikazovyRiadok, PomocVypiseKazduVolbuNaRiadok) {
    for (const char* a : {"-h", "--help", "--he"}) {
        const testy::Beh b = spusti_program({a}, "k\n");
        SCOPED_TRACE(a);
        EXPECT_EQ(b.kod, 0);
        EXPECT_EQ(b.chyby, "");
        EXPECT_EQ(b.vystup.rfind("Pouzitie: obluk", 0), 0u) << b.vystup;
        EXPECT_EQ(b.vystup.find("OBLUK - vypocet"), std::string::npos) << "no dialogue";
        for (const char* volba : {"--presne", "--csv SUBOR", "--plan SUBOR", "--stanicenie-a METRE",
                                  "--body SUBOR", "--cele-stanicenia", "-h, --help", "--version"}) {
            const std::size_t i = b.vystup.find(volba);
            ASSERT_NE(i, std::string::npos) << volba;
            // one line each: the option and its explanation end before the next line
            const std::size_t koniec = b.vystup.find('\n', i);
            EXPECT_GT(koniec - i, std::string(volba).size() + 5) << volba;
        }
        for (unsigned char c : b.vystup) EXPECT_LT(c, 128) << "no diacritics";
    }
}

TEST(PrikazovyRiadok, VerziaZoZostavenia) {
    const testy::Beh b = spusti_program({"--version"}, "k\n");
    EXPECT_EQ(b.kod, 0);
    EXPECT_EQ(b.vystup, std::string("obluk ") + OBLUK_VERZIA_TEST + "\n");
    EXPECT_EQ(b.chyby, "");
}

struct ZlyArgument {
    const char* meno;
    std::vector<std::string> argumenty;
    const char* co;  // what the line must name
};

class ZleArgumenty : public ::testing::TestWithParam<ZlyArgument> {};

TEST_P(ZleArgumenty, RiadokNaStderrStatus2BezDialogu) {
    const ZlyArgument& p = GetParam();
    const testy::Beh b = spusti_program(p.argumenty, "1\nk\n");
    EXPECT_EQ(b.kod, 2);
    EXPECT_EQ(b.vystup, "");
    ASSERT_FALSE(b.chyby.empty());
    EXPECT_EQ(b.chyby.find('\n'), b.chyby.size() - 1) << "one line: " << b.chyby;
    EXPECT_NE(b.chyby.find(p.co), std::string::npos) << b.chyby;
    EXPECT_NE(b.chyby.find("--help"), std::string::npos) << b.chyby;
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, ZleArgumenty,
    ::testing::Values(ZlyArgument{"neznama_dlha", {"--presny"}, "--presny"},
                      ZlyArgument{"neznama_kratka", {"-x"}, "-x"},
                      ZlyArgument{"chyba_hodnota", {"--csv"}, "--csv"},
                      ZlyArgument{"chyba_hodnota_planu", {"--presne", "--plan"}, "--plan"},
                      ZlyArgument{"prazdny_subor", {"--csv="}, "--csv"},
                      ZlyArgument{"hodnota_navyse", {"--presne=ano"}, "--presne"},
                      ZlyArgument{"stanicenie_nie_cislo", {"--stanicenie-a", "12,5"}, "12,5"},
                      ZlyArgument{"stanicenie_nekonecne", {"--stanicenie-a=inf"}, "inf"},
                      ZlyArgument{"argument_navyse", {"subor.txt"}, "subor.txt"},
                      ZlyArgument{"sustava_neznama", {"--suradnice", "wgs84"}, "wgs84"},
                      ZlyArgument{"papier_neznamy", {"--papier=A5"}, "A5"},
                      ZlyArgument{"body_neznama_pripona", {"--body", "body.dxf"}, "body.dxf"},
                      ZlyArgument{"body_bez_pripony", {"--body", "body"}, "body"},
                      ZlyArgument{"body_len_pripona", {"--body", "x/.csv"}, "x/.csv"},
                      ZlyArgument{"body_prazdne", {"--body="}, "--body"},
                      ZlyArgument{
                          "km_dve_cislice_metrov", {"--stanicenie-a", "1+24.50"}, "1+24.50"},
                      ZlyArgument{"km_styri_cislice", {"--stanicenie-a", "1+2435"}, "1+2435"},
                      ZlyArgument{"km_bez_desatin", {"--stanicenie-a", "1+243."}, "1+243."},
                      ZlyArgument{"km_so_znamienkom_plus", {"--stanicenie-a", "+1+243"}, "+1+243"},
                      ZlyArgument{"km_medzera", {"--stanicenie-a", "1 +243"}, "1 +243"},
                      ZlyArgument{"km_dve_plus", {"--stanicenie-a", "1+243+5"}, "1+243+5"},
                      ZlyArgument{"nad_1e7", {"--stanicenie-a", "10000000.001"}, "10000000.001"},
                      ZlyArgument{"km_nad_1e7", {"--stanicenie-a", "-10000+000.1"}, "-10000+000.1"},
                      ZlyArgument{"cele_s_hodnotou", {"--cele-stanicenia=1"}, "--cele-stanicenia"},
                      // "--" ends the options: what follows is no option
                      ZlyArgument{"za_dvoma_pomlckami", {"--", "--presne"}, "--presne"}),
    [](const auto& i) { return std::string(i.param.meno); });

TEST(PrikazovyRiadok, ObvykleTvaryHodnot) {
    const std::string priecinok = testy::docasny_priecinok();
    for (const std::vector<std::string>& a :
         {std::vector<std::string>{"--csv", priecinok + "/a.csv", "--stanicenie-a", "-5"},
          std::vector<std::string>{"--csv=" + priecinok + "/b.csv", "--stanicenie-a=1e3", "--"},
          std::vector<std::string>{
              "--presne",
              "--",
          },
          std::vector<std::string>{"--body", priecinok + "/c.TXT", "--body=" + priecinok + "/d.Gsi",
                                   "--body", priecinok + "/e.csv", "--stanicenie-a", "1+243.50",
                                   "--cele-stanicenia"},
          std::vector<std::string>{"--stanicenie-a=-0+120", "--stanicenie-a", "-10000000"}}) {
        const testy::Beh b = spusti_program(a, "k\n");
        EXPECT_EQ(b.kod, 0) << b.chyby;
        EXPECT_EQ(b.chyby, "");
        EXPECT_NE(b.vystup.find("OBLUK - vypocet"), std::string::npos);
    }
}

}  // namespace
