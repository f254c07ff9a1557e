// Runs every transcript in sessions/: the typed input, the exact expected output, the exit
// status. The format is described in sessions/README.md. Every transcript also runs under the
// options that choose the gon-radian factor: --ro-63662 is the bare dialogue to the byte, and
// a file option computes as --presne does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialog.h"
#include "program.h"
#include "subory.h"

namespace {

struct Prepis {
    std::string meno;
    std::string vstup;
    std::string vystup;
    int kod = 0;
};

Prepis nacitaj_prepis(const std::filesystem::path& subor) {
    std::ifstream f(subor, std::ios::binary);
    std::stringstream obsah;
    obsah << f.rdbuf();
    std::string sekcia;
    std::string vstup, vystup, kod;
    std::string riadok;
    std::istringstream riadky(obsah.str());
    while (std::getline(riadky, riadok)) {
        if (riadok.rfind("=== ", 0) == 0) {
            sekcia = riadok.substr(4);
            continue;
        }
        if (sekcia == "input")
            vstup += riadok + "\n";
        else if (sekcia == "output")
            vystup += riadok + "\n";
        else if (sekcia == "status")
            kod += riadok;
    }
    Prepis p;
    p.meno = subor.stem().string();
    p.vstup = testy::rozvin(vstup);
    p.vystup = testy::rozvin(vystup);
    p.kod = kod.empty() ? 0 : std::stoi(kod);
    return p;
}

std::vector<std::string> prepisy() {
    std::vector<std::string> subory;
    for (const auto& z : std::filesystem::directory_iterator(OBLUK_SEDENIA)) {
        if (z.path().extension() == ".session") subory.push_back(z.path().string());
    }
    std::sort(subory.begin(), subory.end());
    return subory;
}

class Prepisy : public ::testing::TestWithParam<std::string> {};

TEST_P(Prepisy, VystupPresneAkoVPrepise) {
    const Prepis p = nacitaj_prepis(GetParam());
    const testy::Sedenie s = testy::spusti_sedenie(p.vstup);
    EXPECT_EQ(s.kod, p.kod);
    EXPECT_TRUE(s.vystup == p.vystup) << testy::rozdiel(p.vystup, s.vystup);
}

// The customary factor under options: the transcript's own bytes, with a points file too.
TEST_P(Prepisy, Ro63662AkoBezVolieb) {
    const Prepis p = nacitaj_prepis(GetParam());
    const std::string csv = testy::docasny_priecinok() + "/body.csv";
    for (const std::vector<std::string>& volby :
         {std::vector<std::string>{"--ro-63662"},
          std::vector<std::string>{"--ro-63662", "--csv", csv}}) {
        SCOPED_TRACE(volby.back());
        const testy::Beh b = testy::spusti_program(volby, p.vstup);
        EXPECT_EQ(b.kod, p.kod) << b.chyby;
        EXPECT_EQ(b.chyby, "");
        EXPECT_TRUE(b.vystup == p.vystup) << testy::rozdiel(p.vystup, b.vystup);
    }
}

// With a file and no word on the factor the session's angles are exact: the console and the
// file are those of --presne.
TEST_P(Prepisy, SoSuboromAkoPresne) {
    const Prepis p = nacitaj_prepis(GetParam());
    const std::string priecinok = testy::docasny_priecinok();
    const testy::Beh s_csv = testy::spusti_program({"--csv", priecinok + "/a.csv"}, p.vstup);
    const testy::Beh presne =
        testy::spusti_program({"--presne", "--csv", priecinok + "/b.csv"}, p.vstup);
    EXPECT_EQ(s_csv.kod, presne.kod);
    EXPECT_EQ(s_csv.chyby, presne.chyby);
    EXPECT_TRUE(s_csv.vystup == presne.vystup) << testy::rozdiel(presne.vystup, s_csv.vystup);
    const bool a = access((priecinok + "/a.csv").c_str(), F_OK) == 0;
    ASSERT_EQ(a, access((priecinok + "/b.csv").c_str(), F_OK) == 0);
    if (a) {
        EXPECT_EQ(testy::obsah_suboru(priecinok + "/a.csv"),
                  testy::obsah_suboru(priecinok + "/b.csv"));
    }
}

INSTANTIATE_TEST_SUITE_P(Sedenia, Prepisy, ::testing::ValuesIn(prepisy()),
                         [](const ::testing::TestParamInfo<std::string>& parameter) {
                             std::string meno =
                                 std::filesystem::path(parameter.param).stem().string();
                             for (char& c : meno) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return meno;
                         });

}  // namespace
