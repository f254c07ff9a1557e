// Every curve key after each of its failures, on a session that already holds a solved curve:
// the message, no results block, key p does nothing, and the earlier curve stays as it was.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "podpora.h"

namespace {

struct Zlyhanie {
    const char* meno;
    const char* vstup;
    const char* sprava;  // the message that must appear
};

void PrintTo(const Zlyhanie& z, std::ostream* os) {
    *os << z.meno;
}

class Zlyhania : public ::testing::TestWithParam<Zlyhanie> {};

TEST_P(Zlyhania, ZiadneVysledkyAniPodrobneBody) {
    testy::over_zlyhanie(GetParam().vstup, GetParam().sprava);
}

const char kIdenticke[] = "ERROR: Boli zadane identicke body!";
const char kKolinearne[] = "ERROR: Zadane body su kolinearne!";
const char kRovnobezne[] = "ERROR: Dotycnice su rovnobezne!";
const char kPriebeh[] = "ERROR: Priebeh dotycnic je nepripustny!";
const char kInterval[] = "ERROR: Hodnota mimo interval!";
const char kNevhodne[] = "ERROR: Bod A nevhodne umiestneny!";
const char kMimo[] = "ERROR: Bod A lezi mimo!";
const char kMinimum[] = "ERROR: Polomer nedosahuje hodnotu konstrukcneho minima!";
const char kBezKruznice[] = "Kruznicu cez zadane body nemozno urcit";

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Zlyhania,
    ::testing::Values(
        Zlyhanie{"k1_identicke", "1\n0 0 0 50\n5 5 5 5\n", kIdenticke},
        Zlyhanie{"k1_rovnobezne", "1\n0 0 0 50\n10 100 10 200\n100\n", kRovnobezne},
        Zlyhanie{"k1_protibezne_sikmo", "1\n0 0 1 2\n10 20 9 18\n100\n", kRovnobezne},
        Zlyhanie{"k2_identicke", "2\n0 0 0 50\n5 5 5 5\n", kIdenticke},
        Zlyhanie{"k2_rovnobezne", "2\n0 0 0 50\n10 100 10 200\n1 2\n", kRovnobezne},
        Zlyhanie{"k2_mimo_t1", "2\n0 0 0 50\n50 100 100 100\n0.02 20\n",
                 "ERROR: Bod TK nelezi na dotycnici t1"},
        Zlyhanie{"k2_za_VB", "2\n0 0 0 50\n50 100 100 100\n0 120\n", "ERROR: Bod TK lezi za VB!"},
        Zlyhanie{"k2_vo_vrchole", "2\n0 0 0 50\n-50 50 0 100\n0 100\n", "lezi vo vrchole VB!"},
        Zlyhanie{"k3_identicke", "3\n0 0 0 50\n10 110 20 120\n7 7 7 7\n", kIdenticke},
        Zlyhanie{"k3_rovnobezne", "3\n0 0 0 50\n10 110 20 120\n110 190 110 180\n",
                 "ERROR: Niektore dotycnice su rovnobezne!"},
        Zlyhanie{"k3_priebeh", "3\n0 0 0 50\n10 110 20 120\n110 220 120 240\n", kPriebeh},
        Zlyhanie{"k3_VB2_za_VB1", "3\n0 0 0 50\n10 110 20 120\n-40 40 -30 30\n", kPriebeh},
        Zlyhanie{"k4_identicke", "4\n0 0 0 50\n5 5 5 5\n", kIdenticke},
        Zlyhanie{"k4_rovnobezne", "4\n0 0 0 50\n10 100 10 200\n20 60\n", kRovnobezne},
        Zlyhanie{"k4_mimo", "4\n0 0 0 50\n50 100 100 100\n-10 50\n", kMimo},
        Zlyhanie{"k4_vo_vrchole", "4\n0 0 0 50\n-50 50 0 100\n0 100\n", "lezi vo vrchole VB!"},
        Zlyhanie{"k5_identicke", "5\n20.25 -30.75 20.25 -30.75\n", "identicke body"},
        Zlyhanie{"k5_kratky_polomer", "5\n0 0 0 200\n100\n", "konstrukcne minimum"},
        Zlyhanie{"k6_identicke", "6\n0 0 100 100 0 0\n", "identicke body"},
        Zlyhanie{"k6_kolinearne", "6\n0 0 1 2 2 4\n", "kolinearne"},
        // key 6 solved its circle, but a circle is no complete curve
        Zlyhanie{"k6_vyrieseny", "6\n0 0 100 100 200 0\n", "\nVysledky:\n\tr: 100.000m"},
        Zlyhanie{"k7_kolinearne", "7\n0 0 100 100\n50 50\n", "kolinearne"},
        Zlyhanie{"k7_A_v_KT", "7\n0 0 100 100\n100 100\n", "identicke body"},
        // Points a unit of the last digit apart pass the checks and give the two bisectors
        // equal slopes: the circle is refused instead of taking a centre never computed.
        Zlyhanie{"k6_rovnake_sklony_osi", "6\n0 0 1 1 1.0000000000000002 1\n", kBezKruznice},
        Zlyhanie{"k7_rovnake_sklony_osi", "7\n0 0 1 1\n1.0000000000000002 1\n", kBezKruznice},
        Zlyhanie{"8 identicke body", "8\n5 5 5 5\n1 2\n", kIdenticke},
        Zlyhanie{"8 A na t1", "8\n0 0 0 50\n0 100\n", kKolinearne},
        Zlyhanie{"8 A tesne vedla t1", "8\n0 0 0.000000000000001 100\n0 50\n", kKolinearne},
        Zlyhanie{"8 odpoved p", "8\n0 10 0 60\n30 80\np\n", "Vysledky:"},
        Zlyhanie{"8 alfa 0", "8\n0 10 0 60\n30 80\na\n0\n", kInterval},
        Zlyhanie{"8 tau 200", "8\n0 10 0 60\n30 80\nt\n200\n", kInterval},
        Zlyhanie{"9 identicke body", "9\n0 0 10 10\n0 0 50 100\n", kIdenticke},
        Zlyhanie{"9 TK A rovnobezna s t2", "9\n0 0 50 0\n0 100 50 100\n", kNevhodne},
        Zlyhanie{"9 A za t2", "9\n0 0 60 160\n0 100 50 100\n", kMimo},
        Zlyhanie{"9 A pred TK", "9\n0 0 -10 -20\n0 100 50 100\n", kMimo},
        Zlyhanie{"9 M s jednym sklonom", "9\n0 0 -117.0999999999998 -100\n100 100 -17.1 0\n",
                 kNevhodne},
        Zlyhanie{"9 stred s jednym sklonom", "9\n0 0 0.000000000000001 100\n50 0 50 100\n",
                 kNevhodne},
        // Regression: at a half circle the tangent at TK has t2's slope; the case must not go
        // on with the stale VB, which would pass the general-position check.
        Zlyhanie{"9 polkruh bez vrcholu", "9\n0 0 50.00012637368712 50\n50 100 -50 100\n",
                 "ERROR: Poloha bodu A nevyhovuje vseobecnym podmienkam!"},
        Zlyhanie{"0 identicke body", "0\n0 -100 0 0\n0 -100\n", kIdenticke},
        Zlyhanie{"0 KT na t1", "0\n0 -100 0 0\n0 -200\n", kKolinearne},
        Zlyhanie{"0 polomer 49", "0\n0 -100 0 0\n100 100\n49\n", kMinimum},
        Zlyhanie{"0 polomer vlavo polovica", "0\n0 -100 0 0\n-100 100\n50\n", kMinimum}),
    [](const ::testing::TestParamInfo<Zlyhanie>& i) { return testy::meno_testu(i.param.meno); });

}  // namespace
