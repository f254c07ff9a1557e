// What several test files share: a point, typed numbers, the table of curve fields, and the
// visible property every failed curve case must keep.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "dialog.h"
#include "geometry/hlavne_prvky.h"
#include "riesenia/riesenia.h"
#include "spolocne.h"

namespace obluk {
// A solver's verdict by its name in failure messages.
inline void PrintTo(Verdikt v, std::ostream* os) {
    *os << nazov(v);
}
}  // namespace obluk

namespace testy {

struct Bod {
    double y, x;  // m
};

inline double vzdialenost_bodov(Bod a, Bod b) {
    return std::hypot(a.y - b.y, a.x - b.x);
}

// A number as the user types it, with all the digits that matter.
inline std::string cislo(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.10f", v);
    return text;
}

inline std::string bod(Bod b) {
    return cislo(b.y) + " " + cislo(b.x);
}

// The numbers printed after the first occurrence of `znacka` at or after `od`, read as strtod
// reads them, skipping everything that is not part of a number ("[", ",", "g", "m").
inline std::vector<double> cisla_za(const std::string& text, const std::string& znacka,
                                    std::size_t pocet, std::size_t od = 0) {
    std::vector<double> von;
    std::size_t i = text.find(znacka, od);
    if (i == std::string::npos) return von;
    i += znacka.size();
    while (von.size() < pocet && i < text.size()) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
            char* koniec = nullptr;
            const double v = std::strtod(text.c_str() + i, &koniec);
            if (koniec == text.c_str() + i) {
                ++i;
                continue;
            }
            von.push_back(v);
            i = static_cast<std::size_t>(koniec - text.c_str());
        } else {
            ++i;
        }
    }
    return von;
}

// A name fit for a parameterised test: every character that is not a letter or digit as "_".
inline std::string meno_testu(const char* nazov) {
    std::string meno(nazov);
    for (char& c : meno) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return meno;
}

// The name of a table's row made from its PrintTo, for rows that carry no name of their own:
// a minus as "m", a decimal point as "p", every other character that is not a letter or digit
// as one "_" ("0 0 to 0 -10" becomes "0_0_to_0_m10").
struct MenoZPopisu {
    template <typename T>
    std::string operator()(const ::testing::TestParamInfo<T>& i) const {
        const std::string popis = ::testing::PrintToString(i.param);
        std::string meno;
        for (const char c : popis) {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                meno += c;
            } else if (c == '-') {
                meno += 'm';
            } else if (c == '.') {
                meno += 'p';
            } else if (!meno.empty() && meno.back() != '_') {
                meno += '_';
            }
        }
        return meno;
    }
};

using Pole = double obluk::HlavnePrvky::*;

struct NazovPola {
    Pole pole;
    const char* meno;
};

// Every number of a curve, with its name for failure messages.
inline const NazovPola kPoliaKrivky[] = {
    {&obluk::HlavnePrvky::yTK, "yTK"},
    {&obluk::HlavnePrvky::xTK, "xTK"},
    {&obluk::HlavnePrvky::yKT, "yKT"},
    {&obluk::HlavnePrvky::xKT, "xKT"},
    {&obluk::HlavnePrvky::yK, "yK"},
    {&obluk::HlavnePrvky::xK, "xK"},
    {&obluk::HlavnePrvky::yS, "yS"},
    {&obluk::HlavnePrvky::xS, "xS"},
    {&obluk::HlavnePrvky::yVB, "yVB"},
    {&obluk::HlavnePrvky::xVB, "xVB"},
    {&obluk::HlavnePrvky::r, "r"},
    {&obluk::HlavnePrvky::t, "t"},
    {&obluk::HlavnePrvky::alfa, "alfa"},
    {&obluk::HlavnePrvky::tau, "tau"},
    {&obluk::HlavnePrvky::smernikSTK, "smernikSTK"},
};

inline const char* meno_pola(Pole p) {
    for (const NazovPola& n : kPoliaKrivky) {
        if (n.pole == p) return n.meno;
    }
    return "?";
}

// A failed curve case, run on a session that holds a solved curve: the case prints `sprava`,
// the results block does not appear, key p then does nothing (it asks for no A and B), and the
// session holds no curve any more: the earlier one is given up with the failed case.
inline void over_zlyhanie(const std::string& vstup, const char* sprava) {
    obluk::Relacia zaciatok;
    zaciatok.obluk.emplace();
    zaciatok.obluk->Q = 1;
    double hodnota = 1.5;
    for (const NazovPola& n : kPoliaKrivky) {
        zaciatok.obluk.value().*n.pole = hodnota;
        hodnota += 1;
    }
    const Sedenie s = spusti_so_stavom(vstup + "\n\np\n\nk\n", zaciatok);
    EXPECT_NE(s.vystup.find(sprava), std::string::npos) << s.vystup;
    EXPECT_EQ(s.vystup.find("VYSLEDKY"), std::string::npos) << s.vystup;
    EXPECT_EQ(s.vystup.find("zaciatocneho a koncoveho"), std::string::npos) << s.vystup;
    EXPECT_FALSE(s.relacia.obluk);
}

}  // namespace testy
