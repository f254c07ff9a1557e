// Bad input of every kind, each a whole session: a value that is not a number, the end of input
// anywhere, degenerate geometry, numbers so large that the computation overflows. Each row must
// give its clear message where one is due, and every session must end cleanly: the closing line
// once, at the very end, exit status 0 (the sanitizer build shows that nothing crashes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog.h"

namespace {

struct ZlyVstup {
    const char* meno;
    std::string vstup;
    // Where the message is due: this text must appear (a prompt or the message itself) ...
    const char* po;
    // ... and be followed by this one, line ends in between skipped (empty when `po` is the
    // message itself). Both nullptr when a clean end is all that is asked. For the refusals
    // whose wording is ours "ERROR: " is enough.
    const char* sprava;
};

const std::string kZle = "ERROR: Zadana hodnota nie je platne cislo!";
const char* const kPretecenie = "ERROR: Zadane hodnoty su prilis velke, vypocet pretiekol!\n";
const char* const kT1 = "zadaj suradnice Y,X bodov 1,2 - t1:\n";
const char* const kT2 = "zadaj suradnice Y,X bodov 3,4 - t2:\n";
const char* const kPolomer = "zadaj polomer[m]:\n";
const char* const kTK = "zadaj suradnice Y,X bodu TK:\n";
const char* const kA = "zadaj suradnice Y,X bodu A:\n";
const char* const kT3 = "zadaj suradnice Y,X bodov 5,6 - t3:\n";
const char* const kOtazka8 =
    "Kompletny vypocet si vyzaduje dalsi parameter.\nChces zadat uhol (a)lfa, (t)au, alebo "
    "(p)okracovat?\n";
const char* const kPolomerR = "zadaj polomer r[m]:\n";
const char* const kAB = "zadaj suradnice Y,X zaciatocneho a koncoveho bodu trasy (A,B):\n";
const char* const kStanicenie = "zadaj stanicenie podrobnych bodov st[m]:\n";
const char* const kRajon = "zadaj suradnice Y,X pociatocneho bodu 1, dalej smernik a dlzku:\n";
const char* const kPretinanieSmerniky =
    "zadaj sur. Y,X prveho bodu + smernik, a to iste pre druhy bod:\n";
const char* const kPretinanieUhly = "zadaj sur. Y,X prveho bodu + uhol, a to iste pre druhy bod:\n";

// A solved curve of key 1 (t1 along +X, t2 along +Y, r 100), with the line end that brings its
// results and the pause after them.
const std::string kKrivka1 = "1\n0 0 0 100\n50 200 150 200\n100\n\n";

std::string opakuj(const std::string& s, int n) {
    std::string von;
    for (int i = 0; i < n; ++i) von += s;
    return von;
}

std::vector<ZlyVstup> riadky() {
    return {
        // --- not a number: the message right after the prompt
        {"pismena_v_t1", "1\nabc 0 0 100\n0 0 0 100\n50 200 150 200\n100\n\nk\n", kT1,
         kZle.c_str()},
        {"desatinna_ciarka_v_polomere", "1\n0 0 0 100\n50 200 150 200\n100,5\n100\n\nk\n", kPolomer,
         kZle.c_str()},
        {"nan", "1\nnan 0 0 100\n", kT1, kZle.c_str()},
        {"inf", "1\n0 0 0 100\n50 200 150 200\ninf\n", kPolomer, kZle.c_str()},
        {"minus_inf", "1\n-inf 0 0 100\n", kT1, kZle.c_str()},
        {"exponent_bez_cisla", "1\n1e 0 0 100\n", kT1, kZle.c_str()},
        {"samotne_znamienko", "1\n- 0 0 100\n", kT1, kZle.c_str()},
        {"nulovy_bajt_v_cisle", std::string("1\n0\0 0 0 100\n", 14), kT1, kZle.c_str()},
        {"pretecenie_strtod", "1\n1e400 0 0 100\n", kT1, kZle.c_str()},
        {"predlhe_cislo", "1\n" + std::string(400, '7') + " 0 0 100\n", kT1, kZle.c_str()},
        {"zle_cisla_opakovane", "1\n" + opakuj("x\n", 200), kT1, kZle.c_str()},
        // --- the end of input anywhere ends the program as if k was typed
        {"koniec_po_klavese_bez_riadku", "1", nullptr, nullptr},
        {"koniec_v_prvej_vyzve", "1\n0 0", nullptr, nullptr},
        {"koniec_uprostred_cisla", "1\n0 0 0 10", nullptr, nullptr},
        {"koniec_vo_vyzve_polomeru", "1\n0 0 0 100\n50 200 150 200\n", nullptr, nullptr},
        {"koniec_po_zlom_cisle", "1\nabc", kT1, kZle.c_str()},
        {"koniec_v_pauze_po_vysledkoch", "1\n0 0 0 100\n50 200 150 200\n100\n", nullptr, nullptr},
        {"koniec_po_uvode", "u", nullptr, nullptr},
        {"binarne_smeti_v_ponuke", std::string("\xff\x80\x01\0\x1b[A\r\n", 9), nullptr, nullptr},
        // --- degenerate geometry: -0 is the same coordinate as 0; lines that do not meet
        {"minus_nula_su_identicke_body", "1\n-0 0 0 -0\n50 200 150 200\n", kT2,
         "ERROR: Boli zadane identicke body!"},
        {"rovnobezne_dotycnice", "1\n0 0 0 100\n10 0 10 50\n100\n", kPolomer,
         "ERROR: Dotycnice su rovnobezne!"},
        {"protibezne_dotycnice", "1\n0 0 0 100\n10 50 10 0\n100\n", kPolomer,
         "ERROR: Dotycnice su rovnobezne!"},
        // --- numbers far beyond any survey: the program goes on and ends cleanly
        {"suradnice_1e200",
         kKrivka1 + "1\n1e200 1e200 -1e200 1e200\n1e200 -1e200 1e200 1e200\n1e200\n\nk\n", nullptr,
         nullptr},
        {"suradnice_1e308", "1\n1e308 -1e308 -1e308 1e308\n0 0 1e-300 1e308\n1e308\n\n\n",
         kPretecenie, ""},
        {"drobne_cisla", "1\n0 0 1e-300 4.9e-324\n0 0 -4.9e-324 1e-300\n1e-300\n\n\n", nullptr,
         nullptr},
        // --- key 5: the question of the turn, the radius minimum, huge points
        {"5_koniec_pri_orientacii", "5\n0 0 100 100\n100\n",
         "zadaj orientaciu trasy -> [p]ravo- ci [l]avotociva?", testy::kZaver},
        {"5_polomer_pod_minimom", "5\n0 0 100 100\n10\n", kPolomerR,
         "d/2: 70.7  r: 10.0\nERROR: Hodnota polomeru nedosahuje konstrukcne minimum"},
        {"5_pretecenie_vzdialenosti", "5\n1e200 1e200 -1e200 -1e200\n1e300\n\n\n", kPolomerR,
         kPretecenie},
        // --- key 6: points on one line; the end of input at its pause
        {"6_kolinearne", "6\n0 0 1 2 2 4\n", "ERROR: Zadane body su kolinearne!\n", ""},
        {"6_koniec_v_pauze", "6\n0 0 100 100 200 0", nullptr, nullptr},
        {"6_velke_suradnice", "6\n0 0 1e200 1e200 2e200 0\n\n", kPretecenie, ""},
        // --- key 7: identical points; TK and KT the ends of a diameter (alfa 200)
        {"7_identicke", "7\n0 0 100 100\n0 0\n", "zadaj suradnice Y,X bodu A:\n",
         "ERROR: Boli zadane identicke body!"},
        {"7_priemer", "7\n0 0 0 200\n100 100\n\n\n", nullptr, nullptr},
        // --- key p on the curve of key 1: TK [0, 100], VB [0, 200], KT [100, 200]
        // --- key 2 on t1 [0, 0] -> [0, 50], t2 [50, 100] -> [100, 100], VB [0, 100]
        {"2_TK_vo_vrchole", "2\n0 0 0 50\n50 100 100 100\n0 100\n", kTK, "ERROR: "},
        {"2_TK_mimo_tolerancie", "2\n0 0 0 50\n50 100 100 100\n0.02 20\n", kTK,
         "ERROR: Bod TK nelezi na dotycnici t1 v tolerancii 1cm!\nodchylka:  2.0cm\n"},
        {"2_protibezne_mimo_osi", "2\n0 0 1 2\n10 0 9 -2\n0 0\n", kTK,
         "ERROR: Dotycnice su rovnobezne!\n"},
        {"2_koniec_pri_TK", "2\n0 0 0 50\n50 100 100 100\n", nullptr, nullptr},
        {"2_velke_suradnice", "2\n0 0 0 1e300\n1e300 2e300 2e300 2e300\n0 1e299\n\n\n", kPretecenie,
         ""},
        // --- key 3
        {"3_priebeh_nepripustny", "3\n0 0 0 50\n10 110 20 120\n110 220 120 240\n", kT3,
         "ERROR: Priebeh dotycnic je nepripustny!\n"},
        {"3_rovnobezne", "3\n0 0 0 50\n10 110 20 120\n110 190 110 180\n", kT3,
         "ERROR: Niektore dotycnice su rovnobezne!\n"},
        {"3_koniec_v_t3", "3\n0 0 0 50\n10 110 20 120\n110 190", nullptr, nullptr},
        {"3_velke_suradnice",
         "3\n0 0 0 5e299\n1e299 1.1e300 2e299 1.2e300\n1.1e300 1.9e300 1.2e300 1.8e300\n\n\n",
         kPretecenie, ""},
        // --- key 4 on the tangents of key 2
        {"4_A_vo_vrchole", "4\n0 0 0 50\n50 100 100 100\n0 100\n", kA, "ERROR: "},
        {"4_A_za_vrcholom", "4\n0 0 0 50\n50 100 100 100\n0 150\n", kA,
         "ERROR: Bod A lezi mimo! \n"},
        {"4_rovnobezne", "4\n0 0 0 50\n10 0 10 50\n20 60\n", kA,
         "ERROR: Dotycnice su rovnobezne!\n"},
        {"4_velke_suradnice", "4\n0 0 0 1e300\n1e300 2e300 2e300 2e300\n4e299 1.2e300\n\n\n",
         kPretecenie, ""},
        // --- key 8: TK [0, 0], 2 [0, 50], A on the circle about [100, 0] of radius 100
        {"8_koniec_pri_otazke", "8\n0 0 0 50\n29.2893 70.7107\n", kOtazka8, testy::kZaver},
        {"8_alfa_0", "8\n0 0 0 50\n29.2893 70.7107\na\n0\n", "zadaj uhol alfa { v int(0,200) }:\n",
         "ERROR: Hodnota mimo interval!\n"},
        {"8_tau_200", "8\n0 0 0 50\n29.2893 70.7107\nt\n200\n",
         "zadaj uhol tau { v int(0,200) }:\n", "ERROR: Hodnota mimo interval!\n"},
        {"8_alfa_nie_je_cislo", "8\n0 0 0 50\n29.2893 70.7107\na\nsto\n100\n\n\n",
         "zadaj uhol alfa { v int(0,200) }:\n", kZle.c_str()},
        {"8_A_na_t1", "8\n0 0 0 50\n0 100\n", kA, "smernikAB:"},
        // --- key 9: TK [0, 0], A on the arc, t2 [0, 100] -> [50, 100]
        {"9_A_za_t2", "9\n0 0 60 160\n0 100 50 100\n", kT2, "ERROR: Bod A lezi mimo!\n"},
        {"9_TK_A_rovnobezne_s_t2", "9\n0 0 50 0\n0 100 50 100\n", kT2,
         "ERROR: Bod A nevhodne umiestneny!\n"},
        {"9_TK_na_t2", "9\n0 0 29.2893 70.7107\n0 100 0 50\n", kT2, "smernikAB:"},
        {"9_koniec_v_t2", "9\n0 0 29.2893 70.7107\n0 100", nullptr, nullptr},
        {"9_velke_suradnice", "9\n0 0 2.92893e299 7.07107e299\n0 1e300 5e299 1e300\n\n\n", nullptr,
         nullptr},
        // --- key 0: t1 [0, -100] -> [0, 0], KT [100, 100]
        {"0_polomer_pod_minimom", "0\n0 -100 0 0\n100 100\n49\n", kPolomerR,
         "ERROR: Polomer nedosahuje hodnotu konstrukcneho minima!\n\n"},
        {"0_KT_na_t1", "0\n0 -100 0 0\n0 100\n", "zadaj suradnice Y,X bodu KT:\n", "smernikAB:"},
        {"0_koniec_pri_polomere", "0\n0 -100 0 0\n100 100\n", nullptr, nullptr},
        {"0_polomer_nie_je_cislo", "0\n0 -100 0 0\n100 100\n1OO\n100\n\n\n", kPolomerR,
         kZle.c_str()},
        {"0_velke_suradnice", "0\n0 -1e300 0 0\n1e300 1e300\n1e300\n\n\n", nullptr, nullptr},
        {"p_stanicenie_0", kKrivka1 + "p\n0 50 150 200\n0\n", kStanicenie, "ERROR: "},
        {"p_stanicenie_minus_0", kKrivka1 + "p\n0 50 150 200\n-0\n", kStanicenie, "ERROR: "},
        {"p_stanicenie_nie_je_cislo", kKrivka1 + "p\n0 50 150 200\n20m\n20\n\n\n", kStanicenie,
         kZle.c_str()},
        {"p_A_rovne_B", kKrivka1 + "p\n5 5 5 5\n", kAB, "ERROR: Boli zadane identicke body!"},
        {"p_A_medzi_TK_a_VB", kKrivka1 + "p\n0 150 150 200\n", kAB, "ERROR: Bod A lezi mimo!\n"},
        {"p_koniec_pri_odchylke", kKrivka1 + "p\n1 50 150 200\n", "Pozor, d(A,t1) = 1.000m!",
         " Pokracovat? (a,n)\n"},
        {"p_koniec_pri_otazke_50", kKrivka1 + "p\n0 50 150 200\n1\n",
         "POZOR: Pocet podrobnych bodov presiahol hodnotu 50! Pokracovat? (a,n)", testy::kZaver},
        {"p_koniec_v_strankovani", kKrivka1 + "p\n0 50 150 200\n5\na\n", nullptr, nullptr},
        {"p_pretecenie_vzdialenosti", kKrivka1 + "p\n0 -1e200 150 200\na\n20\na\n", kAB,
         kPretecenie},
        // --- key d: lines that do not meet, non-numbers, the end of input, huge values
        {"d_smerniky_rovnobezne", "d\np\n0 0 50 100 0 50\nk\n", kPretinanieSmerniky, "ERROR: "},
        {"d_smerniky_protibezne", "d\np\n0 0 50 100 0 250\nk\n", kPretinanieSmerniky, "ERROR: "},
        {"d_uhly_spolu_200", "d\nu\n0 0 50 0 100 150\nk\n", kPretinanieUhly, "ERROR: "},
        {"d_nie_je_cislo", "d\nr\n0 0 x 5\n0 0 50 5\nk\n", kRajon, kZle.c_str()},
        {"d_koniec_v_ponuke", "d\n", nullptr, nullptr},
        {"d_koniec_vo_vyzve", "d\ns\n0 0", nullptr, nullptr},
        {"d_pretecenie_dlzky", "d\ns\n-1e200 -1e200 1e200 1e200\nk\n", kPretecenie, ""},
        {"d_rajon_1e308", "d\nr\n0 0 50 1e308\nk\n", nullptr, nullptr},
    };
}

// The row's name, not its bytes, in the test's description.
void PrintTo(const ZlyVstup& r, std::ostream* os) {
    *os << r.meno;
}

class ZlyVstupTest : public ::testing::TestWithParam<ZlyVstup> {};

TEST_P(ZlyVstupTest, JasnaSpravaACistyKoniec) {
    const ZlyVstup& r = GetParam();
    const testy::Sedenie s = testy::spusti_sedenie(r.vstup);
    EXPECT_EQ(s.kod, 0);

    const std::string zaver = testy::kZaver;
    ASSERT_GE(s.vystup.size(), zaver.size());
    EXPECT_EQ(s.vystup.compare(s.vystup.size() - zaver.size(), zaver.size(), zaver), 0)
        << "the closing line is not at the end:\n"
        << s.vystup.substr(s.vystup.size() > 600 ? s.vystup.size() - 600 : 0);
    EXPECT_EQ(s.vystup.find(zaver), s.vystup.size() - zaver.size())
        << "the closing line is printed more than once";

    if (r.po != nullptr) {
        const std::size_t kde = s.vystup.find(r.po);
        ASSERT_NE(kde, std::string::npos) << "missing: " << r.po << "\nin:\n" << s.vystup;
        std::size_t za = kde + std::string(r.po).size();
        while (za < s.vystup.size() && s.vystup[za] == '\n') ++za;
        EXPECT_EQ(s.vystup.compare(za, std::string(r.sprava).size(), r.sprava), 0)
            << "after: " << r.po << "\nexpected: " << r.sprava
            << "\ngot: " << s.vystup.substr(za, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(ZlyVstup, ZlyVstupTest, ::testing::ValuesIn(riadky()),
                         [](const ::testing::TestParamInfo<ZlyVstup>& p) {
                             return std::string(p.param.meno);
                         });

}  // namespace
