// Key p under --odsadenia, --stanovisko, --orientacia and --faktor-mierky, through the whole
// program: every offset point and every polar value printed against an independent
// construction of the route and of the directions (exact radians, atan2), on a right and a
// left curve; an offset that reaches the centre reported in its place while the rest goes on;
// the pages still counted by the axis points; without the options the plain listing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dialog.h"
#include "program.h"
#include "trasa_100.h"

namespace {

constexpr double kMm = 1e-3;  // printed to the millimetre: half of it, and the rest

// The route of trasa_100.h at the stationing 20 m, turning right (Q +1) or left (Q -1).
struct Pripad {
    const char* meno;
    int Q;
    std::string odsadenia;  // --odsadenia
    double yS, xS, yO, xO;  // the station and the backsight
    double k;               // --faktor-mierky
};

void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.meno;
}

struct Riadok {
    double y = 0, x = 0;
    bool odmietnute = false;  // the offset reaches the centre
    bool ma_polarne = false;
    double smer = 0, smernik = 0, dlzka = 0;
};

// The listing: for every axis point (by its number) its line (offset 0) and its offset lines.
struct Zoznam {
    std::map<int, std::map<double, Riadok>> body;
    std::vector<int> strany;  // the point after which each page pause came
};

Zoznam rozober(const std::string& vystup) {
    static const std::regex os(R"(^\t +(\d+) \[ *(-?[0-9.]+), *(-?[0-9.]+) \] *(.*)$)");
    static const std::regex odsadeny(
        R"(^\t +\[ *(-?[0-9.]+), *(-?[0-9.]+) \]  o +([-+][0-9.]+) *(.*)$)");
    static const std::regex odmietnuty(
        R"(^\t +o +([-+][0-9.]+): ERROR: Odsadenie siaha po stred obluka alebo za neho!$)");
    static const std::regex polarne(R"(^(-?[0-9.]+) +(-?[0-9.]+) +(-?[0-9.]+)$)");
    Zoznam z;
    std::istringstream riadky(vystup.substr(vystup.find("Suradnice podrobnych bodov:")));
    std::string riadok;
    int cislo = 0;
    auto s_polarnymi = [](Riadok r, const std::string& zvysok) {
        std::smatch p;
        if (std::regex_match(zvysok, p, polarne)) {
            r.ma_polarne = true;
            r.smer = std::stod(p[1]), r.smernik = std::stod(p[2]), r.dlzka = std::stod(p[3]);
        }
        return r;
    };
    while (std::getline(riadky, riadok)) {
        std::smatch m;
        if (std::regex_match(riadok, m, os)) {
            cislo = std::stoi(m[1]);
            z.body[cislo][0] = s_polarnymi({std::stod(m[2]), std::stod(m[3])}, m[4]);
        } else if (std::regex_match(riadok, m, odsadeny)) {
            z.body[cislo][std::stod(m[3])] = s_polarnymi({std::stod(m[1]), std::stod(m[2])}, m[4]);
        } else if (std::regex_match(riadok, m, odmietnuty)) {
            z.body[cislo][std::stod(m[1])].odmietnute = true;
        } else if (riadok == " pokracovanie...") {
            z.strany.push_back(cislo);
        }
    }
    return z;
}

class Doplnky : public ::testing::TestWithParam<Pripad> {};

TEST_P(Doplnky, BodyVOdsadeniachAPolarnePrvkyAkoNezavislyVypocet) {
    const Pripad& p = GetParam();
    const testy::Beh b =
        testy::spusti_program({"--presne", "--odsadenia=" + p.odsadenia, "--stanovisko",
                               std::to_string(p.yS) + "," + std::to_string(p.xS),
                               "--orientacia=" + std::to_string(p.yO) + "," + std::to_string(p.xO),
                               "--faktor-mierky=" + std::to_string(p.k)},
                              testy::vstup_trasy(p.Q));
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const Zoznam z = rozober(b.vystup);
    std::vector<double> odsadenia{0};
    {
        std::istringstream zoznam(p.odsadenia);
        std::string o;
        while (std::getline(zoznam, o, ',')) odsadenia.push_back(std::stod(o));
    }
    ASSERT_EQ(z.body.size(), 12u) << b.vystup;  // 257.08 m at 20 m
    EXPECT_TRUE(z.strany.empty());
    const double smernik_o = testy::smernik_atan2(p.yO - p.yS, p.xO - p.xS);
    for (const auto& [cislo, riadky] : z.body) {
        const double s = 20.0 * cislo;
        const bool na_oblyku = testy::na_oblyku_100(s);
        ASSERT_EQ(riadky.size(), odsadenia.size()) << "point " << cislo;
        for (const double o : odsadenia) {
            SCOPED_TRACE("point " + std::to_string(cislo) + " o " + std::to_string(o));
            ASSERT_EQ(riadky.count(o), 1u);
            const Riadok& r = riadky.at(o);
            if (na_oblyku && p.Q * o >= testy::kRTrasy) {
                EXPECT_TRUE(r.odmietnute);
                continue;
            }
            ASSERT_FALSE(r.odmietnute);
            double yo = 0, xo = 0;
            testy::odsadeny_100(p.Q, s, o, &yo, &xo);
            EXPECT_NEAR(r.y, yo, kMm);
            EXPECT_NEAR(r.x, xo, kMm);
            ASSERT_TRUE(r.ma_polarne);
            const double sm = testy::smernik_atan2(yo - p.yS, xo - p.xS);
            const double t = testy::tolerancia_smeru(std::hypot(yo - p.yS, xo - p.xS));
            EXPECT_NEAR(r.smernik, sm, t);
            EXPECT_NEAR(r.smer, std::fmod(sm - smernik_o + 400, 400), t);
            EXPECT_NEAR(r.dlzka, std::hypot(yo - p.yS, xo - p.xS) / p.k, kMm);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Doplnky,
    ::testing::Values(
        // a right curve: +100 reaches the centre on the arc; the station inside the curve
        Pripad{"pravy_obluk", 1, "-3.5,3.5,100", 30, -20, -40, 250, 1},
        // a left curve: -100 reaches the centre; the backsight behind, a scale factor
        Pripad{"lavy_obluk", -1, "-100,-7.25,2", -60, 40, 10, -300, 0.9996}),
    [](const auto& i) { return std::string(i.param.meno); });

// The pages of 20 count the axis points whatever is listed with them, and without the options
// the listing is the plain one.
TEST(DoplnkyKonzoly, StranyPodlaBodovOsiBezVoliebNic) {
    // 257.08 m at 5 m: 51 points, asked about; pauses after 20 and 40
    const std::string vstup =
        "1\n0 0 0 50\n50 100 100 100\n100\n\np\n0 -50 150 100\n5\na\n\n\n\nk\n";
    const testy::Beh s =
        testy::spusti_program({"--odsadenia=-5,+5", "--stanovisko=0,0", "--orientacia=0,1"}, vstup);
    ASSERT_EQ(s.kod, 0) << s.chyby;
    const Zoznam z = rozober(s.vystup);
    EXPECT_EQ(z.body.size(), 51u);
    EXPECT_EQ(z.strany, (std::vector<int>{20, 40}));
    // A point on the station: no direction, in its place
    EXPECT_NE(s.vystup.find("bod je na stanovisku"), std::string::npos);

    const testy::Beh bez = testy::spusti_program({}, vstup);
    EXPECT_EQ(bez.vystup, testy::spusti_sedenie(vstup).vystup);
    EXPECT_EQ(bez.vystup.find("  o "), std::string::npos);
}

}  // namespace
