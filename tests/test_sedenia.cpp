// Runs every transcript in sessions/: the typed input, the exact expected output, the exit
// status. The format is described in sessions/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialog.h"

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
