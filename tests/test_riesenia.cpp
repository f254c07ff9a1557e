// The solvers' refusals, called directly without a console: one row for each verdict a solver
// names, from givens that are refused for that reason alone (a curve that passes is the row's
// baseline). Every row converts with the default factor, 63.662 gon per radian. The digits a
// refusal reports are checked where the message shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "podpora.h"
#include "riesenia/riesenia.h"

namespace {

using obluk::Riesenie;
using obluk::Verdikt;
constexpr obluk::Uhly kUhly = obluk::Uhly::predvolene();

struct Odmietnutie {
    const char* meno;
    std::function<Riesenie()> vyries;
    Verdikt verdikt;
};

void PrintTo(const Odmietnutie& o, std::ostream* os) {
    *os << o.meno;
}

class RieseniaOdmietnu : public ::testing::TestWithParam<Odmietnutie> {};

TEST_P(RieseniaOdmietnu, SVerdiktomPodlaMena) {
    EXPECT_EQ(GetParam().vyries().verdikt, GetParam().verdikt);
}

// The tangents of the worked example: t1 along +X through [0, 0], t2 along +Y from [50, 100];
// VB [0, 100]. With t2 typed from [-50, 50] through [0, 100] the vertex comes out exactly
// [0, 100].
const obluk::BodYX k1{0, 0}, k2{0, 50}, k3{50, 100}, k4{100, 100};
const obluk::BodYX k3_vb{-50, 50}, k4_vb{0, 100};

INSTANTIATE_TEST_SUITE_P(
    Tabulka, RieseniaOdmietnu,
    ::testing::Values(
        Odmietnutie{"k1_vyriesene",
                    [] {
                        return obluk::vyries1(kUhly, {k1, k2, k3, k4, 100});
                    },
                    Verdikt::vyriesene},
        Odmietnutie{"k1_identicke_body",
                    [] {
                        return obluk::vyries1(kUhly, {k1, k1, k3, k4, 100});
                    },
                    Verdikt::identicke_body},
        Odmietnutie{"k1_rovnobezne_dotycnice",
                    [] {
                        return obluk::vyries1(kUhly, {k1, k2, {10, 0}, {10, -10}, 100});
                    },
                    Verdikt::rovnobezne_priamky},
        Odmietnutie{"k2_tk_vo_vrchole",
                    [] {
                        return obluk::vyries2(kUhly, {k1, k2, k3_vb, k4_vb, {0, 100}});
                    },
                    Verdikt::tk_vo_vrchole},
        Odmietnutie{"k2_tk_za_vrcholom",
                    [] {
                        return obluk::vyries2(kUhly, {k1, k2, k3, k4, {0, 150}});
                    },
                    Verdikt::tk_za_vrcholom},
        Odmietnutie{"k3_nepripustny_priebeh",
                    [] {
                        return obluk::vyries3(
                            kUhly, {k1, k2, {10, 110}, {20, 120}, {100, 200}, {110, 300}});
                    },
                    Verdikt::nepripustny_priebeh},
        Odmietnutie{
            "k3_rovnobezne_t1_t3",
            [] {
                return obluk::vyries3(kUhly, {k1, k2, {10, 110}, {20, 120}, {5, 0}, {5, 9}});
            },
            Verdikt::rovnobezne_priamky},
        Odmietnutie{"k4_a_vo_vrchole",
                    [] {
                        return obluk::vyries4(kUhly, {k1, k2, k3_vb, k4_vb, {0, 100}});
                    },
                    Verdikt::a_vo_vrchole},
        Odmietnutie{"k4_a_mimo_uhla_dotycnic",
                    [] {
                        return obluk::vyries4(kUhly, {k1, k2, k3_vb, k4_vb, {-50, 50}});
                    },
                    Verdikt::a_mimo},
        Odmietnutie{"k5_pretecenie",
                    [] {
                        return obluk::vyries5(kUhly, {{0, 0}, {1e300, 1e300}, 1, 1});
                    },
                    Verdikt::pretecenie},
        // r * r overflows: the centre and everything after it are no numbers.
        Odmietnutie{"k5_pretecenie_krivky",
                    [] {
                        return obluk::vyries5(kUhly, {{0, 0}, {1e154, 0}, 1e155, 1});
                    },
                    Verdikt::pretecenie_krivky},
        Odmietnutie{"k6_kolinearne_body",
                    [] {
                        return obluk::vyries6(kUhly, {{0, 0}, {1, 2}, {2, 4}});
                    },
                    Verdikt::kolinearne_body},
        // C a unit of the last digit beside B: the two bisectors get the very same slope.
        Odmietnutie{"k6_bez_kruznice",
                    [] {
                        return obluk::vyries6(kUhly, {{0, 0}, {1, 1}, {1.0000000000000002, 1}});
                    },
                    Verdikt::bez_kruznice},
        Odmietnutie{"k7_identicke_body",
                    [] {
                        return obluk::vyries7(kUhly, {{0, 0}, {100, 100}, {0, 0}});
                    },
                    Verdikt::identicke_body},
        Odmietnutie{"k8_uhol_200",
                    [] {
                        obluk::Zadanie8 z{{0, 0}, {0, 50}, {29.2893, 70.7107}};
                        z.uhol = 200;
                        return obluk::vyries8(kUhly, z);
                    },
                    Verdikt::uhol_mimo_intervalu},
        Odmietnutie{"k8_tau_0",
                    [] {
                        obluk::Zadanie8 z{{0, 0}, {0, 50}, {29.2893, 70.7107}};
                        z.ktory = obluk::Zadanie8::Uhol::tau;
                        z.uhol = 0;
                        return obluk::vyries8(kUhly, z);
                    },
                    Verdikt::uhol_mimo_intervalu},
        Odmietnutie{"k9_tk_a_rovnobezne_s_t2",
                    [] {
                        return obluk::vyries9(kUhly, {{0, 0}, {50, 0}, {0, 100}, {50, 100}});
                    },
                    Verdikt::rovnobezne_priamky},
        Odmietnutie{"k9_a_za_t2",
                    [] {
                        return obluk::vyries9(kUhly, {{0, 0}, {60, 160}, {0, 100}, {50, 100}});
                    },
                    Verdikt::a_mimo},
        // TK and KT at the ends of a diameter: the tangent at TK never meets t2.
        Odmietnutie{"k9_polkruh",
                    [] {
                        return obluk::vyries9(
                            kUhly, {{0, 0}, {50.00012637368712, 50}, {50, 100}, {-50, 100}});
                    },
                    Verdikt::vseobecne_podmienky},
        Odmietnutie{"k0_kt_na_t1",
                    [] {
                        return obluk::vyries0(kUhly, {{0, -100}, {0, 0}, {0, 100}, 100});
                    },
                    Verdikt::kolinearne_body},
        Odmietnutie{"k0_polomer_pod_minimom",
                    [] {
                        return obluk::vyries0(kUhly, {{0, -100}, {0, 0}, {100, 100}, 50});
                    },
                    Verdikt::maly_polomer}),
    [](const ::testing::TestParamInfo<Odmietnutie>& i) { return std::string(i.param.meno); });

// What a refusal hands its message: the offset of TK (m) and half the chord (m), and the two
// bearings of the collinear points (gon), worked by hand.
TEST(RieseniaOdmietnu, UdajeSpravy) {
    const Riesenie tk = obluk::vyries2(kUhly, {k1, k2, k3, k4, {0.02, 20}});
    ASSERT_EQ(tk.verdikt, Verdikt::tk_mimo_dotycnice);
    EXPECT_NEAR(tk.odchylkaTK, 0.02, 1e-9);

    const Riesenie tetiva = obluk::tetiva5({{0, 0}, {0, 200}, 100, 1});
    ASSERT_EQ(tetiva.verdikt, Verdikt::maly_polomer);
    EXPECT_EQ(tetiva.polovica_tetivy, 100);

    // 0 and 200 gon: C on the prolongation of BA beyond A.
    const Riesenie body = obluk::vyries6(kUhly, {{0, 0}, {0, 10}, {0, -10}});
    ASSERT_EQ(body.verdikt, Verdikt::kolinearne_body);
    EXPECT_EQ(body.smernikAB, 0);
    EXPECT_EQ(body.smernikAC, 200);
}

}  // namespace
