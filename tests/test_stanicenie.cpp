// Chainage in the KM+METRE notation: what is read and to which double, what must be refused,
// and how a chainage is written, rounded as printf rounds the same number.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "geometry/stanicenie.h"
#include "spolocne.h"

namespace {

struct Citanie {
    const char* meno;
    const char* text;
    const char* metre;  // the same chainage in metres, as strtod reads it; nullptr: refused
};

void PrintTo(const Citanie& c, std::ostream* os) {
    *os << '"' << c.text << '"';
    if (c.metre == nullptr) {
        *os << " refused";
    } else {
        *os << " reads as " << c.metre << " m";
    }
}

class CitajStanicenie : public ::testing::TestWithParam<Citanie> {};

TEST_P(CitajStanicenie, AkoMetreAleboOdmietnute) {
    const Citanie& c = GetParam();
    double m = 12345;
    const bool ok = obluk::citaj_stanicenie(c.text, &m);
    if (c.metre == nullptr) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(m, 12345) << "untouched";
        return;
    }
    ASSERT_TRUE(ok);
    // exactly the double nearest to the metres, not a sum rounded twice
    EXPECT_EQ(m, std::strtod(c.metre, nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, CitajStanicenie,
    ::testing::Values(
        Citanie{"km_metre_desatiny", "1+243.50", "1243.5"}, Citanie{"nula", "0+000", "0"},
        Citanie{"dvanast_km", "12+005.3", "12005.3"}, Citanie{"zaporne", "-0+120", "-120"},
        // 1000 + 16.464 rounds once more than 1016.464 does
        Citanie{"jedno_zaokruhlenie", "1+016.464", "1016.464"},
        Citanie{"sedem_cislic_km", "9999999+999.9", "9999999999.9"},
        Citanie{"dlhe_desatiny", "1+243.500000000000000000000000001", "1243.5"},
        Citanie{"prazdne", "", nullptr}, Citanie{"len_plus", "+", nullptr},
        Citanie{"dve_cislice_metrov", "1+24", nullptr},
        Citanie{"styri_cislice_metrov", "1+2435", nullptr},
        Citanie{"bodka_bez_cislic", "1+243.", nullptr},
        Citanie{"pismeno_na_konci", "1+243.5x", nullptr},
        Citanie{"medzera_na_konci", "1+243 ", nullptr},
        Citanie{"medzera_na_zaciatku", " 1+243", nullptr}, Citanie{"dve_minus", "--1+243", nullptr},
        Citanie{"plus_na_zaciatku", "+1+243", nullptr},
        Citanie{"osem_cislic_km", "12345678+000", nullptr},
        Citanie{"zaporne_metre", "1+-43", nullptr}, Citanie{"desatinne_km", "1.5+243", nullptr},
        Citanie{"exponent", "1e3+000", nullptr}, Citanie{"bez_km", "+243.5", nullptr}),
    [](const auto& i) { return std::string(i.param.meno); });

struct Zapis {
    const char* meno;
    double m;
    int desatiny;
    const char* text;  // nullptr: refused
};

void PrintTo(const Zapis& z, std::ostream* os) {
    *os << testy::kratke_cislo(z.m) << " m, " << z.desatiny << " decimals:";
    if (z.text == nullptr) {
        *os << " refused";
    } else {
        *os << " \"" << z.text << '"';
    }
}

class ZapisStanicenia : public ::testing::TestWithParam<Zapis> {};

TEST_P(ZapisStanicenia, CisliceAkoPrintf) {
    const Zapis& z = GetParam();
    char t[64];
    const int n = obluk::zapis_stanicenie(t, sizeof t, z.m, z.desatiny);
    if (z.text == nullptr) {
        EXPECT_EQ(n, -1);
        EXPECT_STREQ(t, "");
        return;
    }
    EXPECT_STREQ(t, z.text);
    EXPECT_EQ(n, static_cast<int>(std::string(z.text).size()));
    // the same digits as printf's for the metres, the '+' taken out (a zero has no sign)
    char p[64];
    std::snprintf(p, sizeof p, "%.*f", z.desatiny, z.m);
    std::string bez_plus = t;
    bez_plus.erase(bez_plus.find('+'), 1);
    std::string printf_cislice = p;
    if (printf_cislice[0] == '-' && printf_cislice.find_first_not_of("-0.") == std::string::npos) {
        printf_cislice.erase(0, 1);
    }
    EXPECT_EQ(std::strtod(bez_plus.c_str(), nullptr), std::strtod(printf_cislice.c_str(), nullptr));
    const std::size_t b1 = bez_plus.find('.'), b2 = printf_cislice.find('.');
    EXPECT_EQ(b1 == std::string::npos ? "" : bez_plus.substr(b1),
              b2 == std::string::npos ? "" : printf_cislice.substr(b2));
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, ZapisStanicenia,
    ::testing::Values(
        Zapis{"dve_desatiny", 1243.5, 2, "1+243.50"}, Zapis{"zaporne", -120, 0, "-0+120"},
        Zapis{"dvanast_km", 12005.3, 1, "12+005.3"},
        // 999.9995 is the double 999.99950000000001...: above the half
        Zapis{"nad_polovicou_cez_km", 999.9995, 3, "1+000.000"},
        // 999.0005 is 999.00049999999998...: below the half, though the product 999000.5
        // rounds to a half
        Zapis{"pod_polovicou", 999.0005, 3, "0+999.000"},
        Zapis{"cez_kilometer", 1999.9996, 3, "2+000.000"},
        // 0.0005 is the double 0.000500000000000000010..., above the half
        Zapis{"nad_polovicou", 0.0005, 3, "0+000.001"},
        // exact halves to the even digit
        Zapis{"polovica_k_parnej_dole", 0.5, 0, "0+000"},
        Zapis{"polovica_k_parnej_hore", 1.5, 0, "0+002"}, Zapis{"polovica_2_5", 2.5, 0, "0+002"},
        Zapis{"zaporna_nula", -0.0004, 3, "0+000.000"},
        Zapis{"velke", 987654321.125, 2, "987654+321.12"}, Zapis{"sedem_desatin", 1, 7, nullptr},
        Zapis{"priliz_velke", 1e12, 0, nullptr},
        Zapis{"nan", std::strtod("nan", nullptr), 3, nullptr}),
    [](const auto& i) { return std::string(i.param.meno); });

TEST(ZapisStanicenia, MaloMiesta) {
    char t[8];
    EXPECT_EQ(obluk::zapis_stanicenie(t, sizeof t, 1243.5, 2), -1);  // "1+243.50" needs 9
    EXPECT_STREQ(t, "");
    EXPECT_EQ(obluk::zapis_stanicenie(t, 9 - 1, 1243.5, 1), 7);
    EXPECT_STREQ(t, "1+243.5");
}

// Written digit by digit, a chainage has printf's digits: "%.*f" of the metres with the '+'
// put in before the last three whole digits, over values of every size, sign and rounding.
TEST(ZapisStanicenia, KazdaHodnotaAkoPrintf) {
    std::uint64_t stav = 42;
    auto nahodne = [&stav]() {
        stav = stav * 6364136223846793005ULL + 1442695040888963407ULL;
        return stav >> 11;
    };
    for (int k = 0; k < 200000; ++k) {
        const int desatiny = static_cast<int>(nahodne() % 7);
        const int rad = static_cast<int>(nahodne() % 12);
        double m = static_cast<double>(nahodne() % 1000000007) / 1000000007.0 * std::pow(10.0, rad);
        if (nahodne() % 2 == 0) m = -m;
        if (nahodne() % 8 == 0) m = std::round(m * 1000) / 1000;  // halves and whole millimetres
        char t[64];
        const int n = obluk::zapis_stanicenie(t, sizeof t, m, desatiny);
        if (!(std::fabs(m) * std::pow(10.0, desatiny) < 4503599627370496.0 * 0.999)) {
            continue;  // beyond 2^52 units it writes nothing (tested above)
        }
        char p[64];
        std::snprintf(p, sizeof p, "%.*f", desatiny, std::fabs(m));
        std::string cifry = p;
        const std::size_t bodka = desatiny > 0 ? cifry.find('.') : cifry.size();
        std::string cele = cifry.substr(0, bodka), zvysok = cifry.substr(bodka);
        while (cele.size() < 4) cele.insert(0, "0");
        std::string ocakavane =
            cele.substr(0, cele.size() - 3) + "+" + cele.substr(cele.size() - 3) + zvysok;
        if (m < 0 && cifry.find_first_not_of("0.") != std::string::npos) ocakavane.insert(0, "-");
        ASSERT_STREQ(t, ocakavane.c_str()) << m << " " << desatiny;
        ASSERT_EQ(n, static_cast<int>(ocakavane.size()));
    }
}

}  // namespace
