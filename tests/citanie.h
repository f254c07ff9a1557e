// What the tests of the readers of text files share (the measured points, the road): the check
// of a failed read's message, and the files written for them in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "spolocne.h"

namespace testy {

// A failed read of `meno`: one line naming the file, and the line `riadok` when it is not 0
// (else no line at all), holding `cast`; the rows given left as they were, the one row whose
// id is "stary".
template <typename Riadok>
void over_chybu_citania(const std::string& meno, const std::string& chyba, const char* cast,
                        int riadok, const std::vector<Riadok>& riadky) {
    EXPECT_EQ(chyba.find('\n'), std::string::npos) << chyba;
    const std::string zaciatok =
        "subor '" + meno + "'" + (riadok > 0 ? ", riadok " + std::to_string(riadok) + ": " : "");
    EXPECT_EQ(chyba.compare(0, zaciatok.size(), zaciatok), 0) << chyba;
    if (riadok == 0) {
        EXPECT_EQ(chyba.find(", riadok "), std::string::npos) << chyba;
    }
    EXPECT_NE(chyba.find(cast), std::string::npos) << chyba;
    ASSERT_EQ(riadky.size(), 1u) << "nothing read into the rows";
    EXPECT_EQ(riadky[0].id, "stary");
}

// The files of a test in a folder of its own.
class SuboryCitania : public ::testing::Test {
   protected:
    std::string zapis(const std::string& meno, const std::string& obsah) {
        const std::string cesta = pr_ + "/" + meno;
        std::ofstream f(cesta, std::ios::binary);
        f << obsah;
        return cesta;
    }
    std::string pr_ = docasny_priecinok();
};

}  // namespace testy
