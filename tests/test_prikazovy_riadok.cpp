// The command line: the help text and the version end at once with status 0; every kind of bad
// argument gets one line on standard error that names it and points to --help, status 2, and
// the dialogue does not start. Without arguments the program is the plain dialogue.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/volby.h"
#include "dialog.h"
#include "program.h"
#include "subory.h"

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
        for (const char* volba :
             {"--presne", "--ro-63662", "--csv SUBOR", "--plan SUBOR", "--stanicenie-a METRE",
              "--body SUBOR", "--cele-stanicenia", "--odsadenia ZOZNAM", "--stanovisko Y,X",
              "--orientacia Y,X", "--faktor-mierky K", "-h, --help", "--version"}) {
            // its row, indented: the text around the rows may name an option too
            const std::size_t i = b.vystup.find(std::string("  ") + volba);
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

void PrintTo(const ZlyArgument& p, std::ostream* os) {
    *os << p.meno;
}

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
    ::testing::Values(
        ZlyArgument{"neznama_dlha", {"--presny"}, "--presny"},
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
        // any case, but the whole word
        ZlyArgument{"sustava_zaciatok_slova",
                    {"--suradnice=SJTS"},
                    "sustava suradnic moze byt sjtsk alebo miestne, nie 'SJTS'"},
        ZlyArgument{"sustava_dlhsia", {"--suradnice=Miestnee"}, "'Miestnee'"},
        ZlyArgument{"sustava_s_pomlckou", {"--suradnice=S-JTSK"}, "'S-JTSK'"},
        ZlyArgument{"papier_dlhsi", {"--papier=a33"}, "papier moze byt A4 alebo A3, nie 'a33'"},
        ZlyArgument{"body_neznama_pripona", {"--body", "body.dxf"}, "body.dxf"},
        ZlyArgument{"body_bez_pripony", {"--body", "body"}, "body"},
        ZlyArgument{"body_len_pripona", {"--body", "x/.csv"}, "x/.csv"},
        ZlyArgument{"body_prazdne", {"--body="}, "--body"},
        ZlyArgument{"km_dve_cislice_metrov", {"--stanicenie-a", "1+24.50"}, "1+24.50"},
        ZlyArgument{"km_styri_cislice", {"--stanicenie-a", "1+2435"}, "1+2435"},
        ZlyArgument{"km_bez_desatin", {"--stanicenie-a", "1+243."}, "1+243."},
        ZlyArgument{"km_so_znamienkom_plus", {"--stanicenie-a", "+1+243"}, "+1+243"},
        ZlyArgument{"km_medzera", {"--stanicenie-a", "1 +243"}, "1 +243"},
        ZlyArgument{"km_dve_plus", {"--stanicenie-a", "1+243+5"}, "1+243+5"},
        ZlyArgument{"nad_1e7", {"--stanicenie-a", "10000000.001"}, "10000000.001"},
        ZlyArgument{"km_nad_1e7", {"--stanicenie-a", "-10000+000.1"}, "-10000+000.1"},
        ZlyArgument{"cele_s_hodnotou", {"--cele-stanicenia=1"}, "--cele-stanicenia"},
        // the customary factor and the options that compute with exact angles, in any order
        ZlyArgument{"ro_s_presne", {"--ro-63662", "--presne"}, "'--ro-63662' neplati s '--presne'"},
        ZlyArgument{"presne_s_ro", {"--presne", "--stanicenie-a=5", "--ro-63662"}, "'--presne'"},
        ZlyArgument{"ro_s_prechodnicami", {"--prechodnice", "--ro-63662"}, "'--prechodnice'"},
        ZlyArgument{"ro_s_kontrolou", {"--ro-63662", "--kontrola", "k.csv"}, "'--kontrola'"},
        ZlyArgument{"ro_s_trasou", {"--trasa", "c.txt", "--krok", "10", "--ro-63662"}, "'--trasa'"},
        ZlyArgument{"ro_s_hodnotou", {"--ro-63662=1"}, "--ro-63662"},
        // "--" ends the options: what follows is no option
        ZlyArgument{"za_dvoma_pomlckami", {"--", "--presne"}, "--presne"},
        // offsets: 0, a millimetre, beyond 100 m, twice the same, a ninth one,
        // an empty item, an exponent
        ZlyArgument{"odsadenie_nula", {"--odsadenia", "3,-0.00"}, "'-0.00'"},
        ZlyArgument{"odsadenie_mm", {"--odsadenia", "1.234"}, "'1.234'"},
        ZlyArgument{"odsadenie_za_100", {"--odsadenia=-100.01"}, "'-100.01'"},
        ZlyArgument{"odsadenie_dvakrat", {"--odsadenia=-2,3.5,3.50"}, "'3.50'"},
        ZlyArgument{"odsadeni_9", {"--odsadenia=1,2,3,4,5,6,7,8,9"}, "8"},
        ZlyArgument{"odsadenie_prazdne", {"--odsadenia=1,,2"}, "''"},
        ZlyArgument{"odsadenie_exponent", {"--odsadenia=1e1"}, "'1e1'"},
        // zeros past the centimetres are still centimetres, any other digit is not
        ZlyArgument{"odsadenie_mm_za_nulou",
                    {"--odsadenia=3.505"},
                    "nie je cislo v metroch na centimetre: '3.505'"},
        ZlyArgument{"odsadenie_mm_pred_nulou", {"--odsadenia=1.2340"}, "'1.2340'"},
        ZlyArgument{"odsadenie_desatina_mm", {"--odsadenia=100.0001"}, "'100.0001'"},
        ZlyArgument{
            "odsadenie_nula_s_nulami", {"--odsadenia=2,-0.000"}, "nie je od 0 do 100 m: '-0.000'"},
        ZlyArgument{"odsadenie_za_100_s_nulou", {"--odsadenia=100.010"}, "'100.010'"},
        ZlyArgument{"odsadenie_dvakrat_s_nulami", {"--odsadenia=3.5,3.500"}, "opakuje: '3.500'"},
        // two items that may be one number with a decimal comma: both readings told
        ZlyArgument{"odsadenie_ciarka",
                    {"--odsadenia", "-3,5"},
                    "obluk: odsadenia mozu byt cislo s desatinnou ciarkou, zadaj -3.5 pre jedno "
                    "odsadenie alebo -3,+5 pre dve: '-3,5' (pozri obluk --help)"},
        ZlyArgument{"odsadenie_ciarka_stotiny",
                    {"--odsadenia=3,50"},
                    "obluk: odsadenia mozu byt cislo s desatinnou ciarkou, zadaj 3.50 pre jedno "
                    "odsadenie alebo 3,+50 pre dve: '3,50' (pozri obluk --help)"},
        ZlyArgument{"odsadenia_symetricke_ciarka",
                    {"--odsadenia=-5,5"},
                    "obluk: odsadenia mozu byt cislo s desatinnou ciarkou, zadaj -5.5 pre jedno "
                    "odsadenie alebo -5,+5 pre dve: '-5,5' (pozri obluk --help)"},
        ZlyArgument{"odsadenie_ciarka_plus",
                    {"--odsadenia=+3,05"},
                    "zadaj +3.05 pre jedno odsadenie alebo +3,+05 pre dve: '+3,05'"},
        // 0 alone is no offset, but 0,5 is most likely half a metre
        ZlyArgument{"odsadenie_ciarka_nula",
                    {"--odsadenia=0,5"},
                    "zadaj 0.5 pre jedno odsadenie alebo 0,+5 pre dve: '0,5'"},
        // a station without its backsight and the other way round, the same
        // point twice, a scale factor out of its range
        ZlyArgument{"stanovisko_bez_orientacie", {"--stanovisko=1,2"}, "--orientacia"},
        ZlyArgument{"orientacia_bez_stanoviska", {"--orientacia", "1,2"}, "--stanovisko"},
        ZlyArgument{"stanovisko_na_orientacii",
                    {"--stanovisko=10.5,-3", "--orientacia=10.50,-3.0"},
                    "ten isty bod '10.50,-3.0'"},
        ZlyArgument{"stanovisko_bez_x", {"--stanovisko=1", "--orientacia=2,3"}, "'1'"},
        ZlyArgument{"faktor_maly", {"--faktor-mierky", "0.9899"}, "'0.9899'"},
        ZlyArgument{"faktor_nie_cislo", {"--faktor-mierky=nan"}, "'nan'"},
        // a forgotten value: the next option is no file name
        ZlyArgument{"subor_je_volba", {"--csv", "--presne"}, "'--presne' zacina"},
        ZlyArgument{"plan_je_volba", {"--plan", "-x.pdf"}, "'-x.pdf' zacina"},
        ZlyArgument{"pomoc_s_hodnotou", {"--help=1"}, "nema hodnotu: '--help'"},
        ZlyArgument{"verzia_s_hodnotou", {"--version="}, "nema hodnotu"},
        ZlyArgument{"stanicenie_hex", {"--stanicenie-a", "0x10"}, "'0x10'"},
        ZlyArgument{"stanicenie_medzera_pred", {"--stanicenie-a", " 5"}, "' 5'"},
        ZlyArgument{"stanicenie_medzera_za", {"--stanicenie-a", "5 "}, "'5 '"},
        ZlyArgument{"stanicenie_nan", {"--stanicenie-a=nan"}, "'nan'"},
        // the bound --help states
        ZlyArgument{"stanicenie_mimo_rozsahu", {"--stanicenie-a", "1e308"}, "1e308"},
        // a '+' of the exponent makes it no KM+MMM.d: the bound of metres is told
        ZlyArgument{"stanicenie_exponent_mimo_rozsahu",
                    {"--stanicenie-a=1e+8"},
                    "stanicenie A nie je desiatkove cislo od -10000000 do 10000000: '1e+8'"},
        ZlyArgument{"stanicenie_exponent_a_km", {"--stanicenie-a=1e+3+000"}, "KM+MMM.d"},
        ZlyArgument{"faktor_exponent_mimo_rozsahu", {"--faktor-mierky=1e+1"}, "'1e+1'"},
        ZlyArgument{
            "tolerancia_exponent_bez_cislic", {"--kontrola=k.csv", "--tolerancia=1e+"}, "'1e+'"},
        ZlyArgument{"stanicenie_tesne_nad", {"--stanicenie-a=10000000.001"}, "10000000.001"},
        ZlyArgument{"csv_dvakrat", {"--csv", "a.csv", "--csv=b.csv"}, "viackrat"},
        ZlyArgument{"stanicenie_dvakrat",
                    {"--stanicenie-a=1", "--stanicenie-a=1"},
                    "--stanicenie-a je zadana viackrat"},
        // a line end and an escape sequence in a value are shown escaped, so
        // that the message stays one line and the terminal keeps its state
        ZlyArgument{"riadiace_znaky", {"--stanicenie-a", "1\n\x1b[2J"}, "'1\\n\\x1b[2J'"}),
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
          std::vector<std::string>{"--stanicenie-a=-0+120"},
          std::vector<std::string>{"--stanicenie-a", "-10000000"},
          // a leading '-' of a value is its sign, not an option
          std::vector<std::string>{"--odsadenia", "-3.5", "--stanovisko", "-450000,-1270000",
                                   "--orientacia", "-450100.5,-1270000", "--faktor-mierky", "0.99"},
          std::vector<std::string>{"--odsadenia=-100,-5,-2,2,5,+7.25,99.99,100",
                                   "--faktor-mierky=1.01"},
          // a name beginning with '-' written with '=' or as a path; a number's sign
          std::vector<std::string>{"--csv=" + priecinok + "/-c.csv", "--stanicenie-a", "-1e7"},
          std::vector<std::string>{"--plan", "./-p.pdf", "--stanicenie-a=.5", "--presne",
                                   "--presne"}}) {
        const testy::Beh b = spusti_program(a, "k\n");
        EXPECT_EQ(b.kod, 0) << b.chyby;
        EXPECT_EQ(b.chyby, "");
        EXPECT_NE(b.vystup.find("OBLUK - vypocet"), std::string::npos);
    }
}

// What a value means once read: the field of the options it sets, as numbers.
enum class Pole {
    odsadenia,
    stanicenie_a,
    faktor,
    stanovisko,
    tolerancia,
    suradnice,
    papier_a3,
    uhly_presne
};

struct DobraHodnota {
    const char* meno;
    std::vector<std::string> argumenty;
    Pole pole;
    std::vector<double> hodnoty;
};

void PrintTo(const DobraHodnota& p, std::ostream* os) {
    *os << p.meno;
}

std::vector<double> pole_volieb(const obluk::Volby& v, Pole pole) {
    switch (pole) {
        case Pole::odsadenia:
            return v.doplnky.odsadenia;
        case Pole::stanicenie_a:
            return {v.stanicenie_a};
        case Pole::faktor:
            return {v.doplnky.stanovisko.k};
        case Pole::stanovisko:
            return {v.doplnky.stanovisko.y, v.doplnky.stanovisko.x, v.doplnky.stanovisko.yO,
                    v.doplnky.stanovisko.xO};
        case Pole::tolerancia:
            // T, then TL and TQ: T keeps its default when the two are given apart
            return {v.tolerancia, v.tolerancia_l, v.tolerancia_q};
        case Pole::suradnice:
            return {static_cast<double>(v.suradnice)};
        case Pole::papier_a3:
            return {v.papier_a3 ? 1.0 : 0.0};
        case Pole::uhly_presne:
            return {v.uhly_presne ? 1.0 : 0.0};
    }
    return {};
}

class DobreHodnoty : public ::testing::TestWithParam<DobraHodnota> {};

TEST_P(DobreHodnoty, PrecitaneAkoNapisane) {
    const DobraHodnota& p = GetParam();
    std::vector<char*> argv;
    std::string meno = "obluk";
    argv.push_back(meno.data());
    std::vector<std::string> argumenty = p.argumenty;
    for (std::string& a : argumenty) argv.push_back(a.data());
    argv.push_back(nullptr);
    obluk::Volby v;
    ASSERT_EQ(
        obluk::citaj_volby(static_cast<int>(argv.size()) - 1, argv.data(), &v, stdout, stderr), -1);
    EXPECT_EQ(pole_volieb(v, p.pole), p.hodnoty);
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, DobreHodnoty,
    ::testing::Values(
        // zeros past the centimetres
        DobraHodnota{"odsadenie_tri_nuly", {"--odsadenia=3.500"}, Pole::odsadenia, {3.5}},
        DobraHodnota{"odsadenie_styri_nuly", {"--odsadenia", "3.5000"}, Pole::odsadenia, {3.5}},
        DobraHodnota{"odsadenia_s_nulami",
                     {"--odsadenia=-1.250,+100.000,0.010"},
                     Pole::odsadenia,
                     {-1.25, 100, 0.01}},
        // two offsets past doubt: a sign before the second, a point, more than two items
        DobraHodnota{"odsadenia_symetricke", {"--odsadenia=-5,+5"}, Pole::odsadenia, {-5, 5}},
        DobraHodnota{"odsadenia_zaporne_druhe", {"--odsadenia=5,-5"}, Pole::odsadenia, {5, -5}},
        DobraHodnota{"odsadenia_s_bodkou", {"--odsadenia=-3.5,3.5"}, Pole::odsadenia, {-3.5, 3.5}},
        DobraHodnota{"odsadenia_styri", {"--odsadenia=-5,-2,2,5"}, Pole::odsadenia, {-5, -2, 2, 5}},
        DobraHodnota{"odsadenia_tri_cele", {"--odsadenia=3,5,7"}, Pole::odsadenia, {3, 5, 7}},
        // the decimal forms of every number option, a sign in the exponent included
        DobraHodnota{
            "stanicenie_exponent_plus", {"--stanicenie-a=1e+3"}, Pole::stanicenie_a, {1000}},
        DobraHodnota{"stanicenie_velke_e", {"--stanicenie-a", "1E3"}, Pole::stanicenie_a, {1000}},
        DobraHodnota{
            "stanicenie_exponent_minus", {"--stanicenie-a=1e-2"}, Pole::stanicenie_a, {0.01}},
        DobraHodnota{"stanicenie_desatinne_s_exponentom",
                     {"--stanicenie-a=2.5e+1"},
                     Pole::stanicenie_a,
                     {25}},
        DobraHodnota{"stanicenie_znamienka", {"--stanicenie-a=+1E+3"}, Pole::stanicenie_a, {1000}},
        DobraHodnota{"stanicenie_hranica", {"--stanicenie-a=-1e+7"}, Pole::stanicenie_a, {-1e7}},
        DobraHodnota{"stanicenie_km", {"--stanicenie-a=1+243.50"}, Pole::stanicenie_a, {1243.5}},
        DobraHodnota{"faktor_exponent", {"--faktor-mierky=9.996E-1"}, Pole::faktor, {0.9996}},
        DobraHodnota{"faktor_exponent_nula", {"--faktor-mierky", "1e+0"}, Pole::faktor, {1}},
        DobraHodnota{"stanovisko_exponenty",
                     {"--stanovisko=1e+3,-2E+2", "--orientacia", "-1.5e+1,2.5e-1"},
                     Pole::stanovisko,
                     {1000, -200, -15, 0.25}},
        DobraHodnota{"tolerancia_exponent",
                     {"--kontrola=k.csv", "--tolerancia=1e-2"},
                     Pole::tolerancia,
                     {0.01, 0, 0}},
        DobraHodnota{"tolerancie_exponenty",
                     {"--kontrola=k.csv", "--tolerancia=2E-2,5e-3"},
                     Pole::tolerancia,
                     {0.02, 0.02, 0.005}},
        // word choices in any case
        DobraHodnota{"sustava_velkymi", {"--suradnice", "SJTSK"}, Pole::suradnice, {1}},
        DobraHodnota{"sustava_malymi", {"--suradnice=sjtsk"}, Pole::suradnice, {1}},
        DobraHodnota{"sustava_miestne_zmiesane", {"--suradnice=Miestne"}, Pole::suradnice, {2}},
        DobraHodnota{"sustava_miestne_velkymi", {"--suradnice=MIESTNE"}, Pole::suradnice, {2}},
        DobraHodnota{"papier_a3_malym", {"--papier=a3"}, Pole::papier_a3, {1}},
        DobraHodnota{"papier_a4_malym", {"--papier", "a4"}, Pole::papier_a3, {0}},
        DobraHodnota{"papier_a3_velkym", {"--papier=A3"}, Pole::papier_a3, {1}},
        // the session's factor: exact with any option, customary with none or --ro-63662
        DobraHodnota{"uhly_bez_volieb", {}, Pole::uhly_presne, {0}},
        DobraHodnota{"uhly_len_koniec_volieb", {"--"}, Pole::uhly_presne, {0}},
        DobraHodnota{"uhly_presne", {"--presne"}, Pole::uhly_presne, {1}},
        DobraHodnota{"uhly_so_suborom", {"--csv=b.csv"}, Pole::uhly_presne, {1}},
        DobraHodnota{"uhly_so_stanicenim", {"--stanicenie-a", "0"}, Pole::uhly_presne, {1}},
        DobraHodnota{"uhly_s_papierom", {"--papier=A3"}, Pole::uhly_presne, {1}},
        DobraHodnota{"uhly_prechodnice", {"--prechodnice"}, Pole::uhly_presne, {1}},
        DobraHodnota{"uhly_ro", {"--ro-63662"}, Pole::uhly_presne, {0}},
        DobraHodnota{"uhly_ro_so_suborom",
                     {"--csv", "b.csv", "--ro-63662", "--odsadenia=2"},
                     Pole::uhly_presne,
                     {0}}),
    [](const auto& i) { return std::string(i.param.meno); });

// The values read are the values typed: signs, centimetres, the order of the list, the station
// and the backsight each in its place, the scale factor.
TEST(PrikazovyRiadok, OdsadeniaAStanoviskoAkoNapisane) {
    const char* argv[] = {"obluk",
                          "--odsadenia=-3.5,+7.25,0.01,100",
                          "--orientacia",
                          "-450100.5,-1270000",
                          "--stanovisko",
                          "-450000,-1270000.125",
                          "--faktor-mierky=0.9996",
                          nullptr};
    obluk::Volby v;
    ASSERT_EQ(obluk::citaj_volby(static_cast<int>(std::size(argv)) - 1,
                                 const_cast<char* const*>(argv), &v, stdout, stderr),
              -1);
    EXPECT_EQ(v.doplnky.odsadenia, (std::vector<double>{-3.5, 7.25, 0.01, 100}));
    EXPECT_TRUE(v.doplnky.polarne);
    EXPECT_EQ(v.doplnky.stanovisko.y, -450000);
    EXPECT_EQ(v.doplnky.stanovisko.x, -1270000.125);
    EXPECT_EQ(v.doplnky.stanovisko.yO, -450100.5);
    EXPECT_EQ(v.doplnky.stanovisko.xO, -1270000);
    EXPECT_EQ(v.doplnky.stanovisko.k, 0.9996);
    // without the options: the axis alone, no station
    const char* bez[] = {"obluk", nullptr};
    ASSERT_EQ(obluk::citaj_volby(1, const_cast<char* const*>(bez), &v, stdout, stderr), -1);
    EXPECT_TRUE(v.doplnky.ziadne());
    EXPECT_EQ(v.doplnky.stanovisko.k, 1);
}

// The manual's section VOLBY: each option its paragraph tags (the line after .TP or .TQ), with
// the macro that tags it (.BI when a value follows the name in italics).
std::map<std::string, std::string> volby_manualu() {
    std::istringstream manual(testy::obsah_suboru(OBLUK_SEDENIA "/../../docs/obluk.1"));
    std::map<std::string, std::string> volby;
    bool vo_volbach = false, znacka = false;
    for (std::string riadok; std::getline(manual, riadok);) {
        if (riadok.rfind(".SH", 0) == 0) vo_volbach = riadok == ".SH VOLBY";
        if (!vo_volbach) continue;
        if (znacka) {
            std::istringstream slova(riadok);
            std::string makro, slovo;
            slova >> makro;
            while (slova >> slovo) {
                if (slovo.rfind("\\-", 0) != 0) continue;
                std::string meno;  // the roff's "\-" is the dash
                for (std::size_t i = 0; i < slovo.size(); ++i) {
                    if (slovo.compare(i, 2, "\\-") == 0) ++i;
                    meno += slovo[i];
                }
                volby[meno] = makro;
            }
        }
        znacka = riadok == ".TP" || riadok == ".TQ";
    }
    return volby;
}

// The manual and the table of options name the same options, each with a value or without.
TEST(PrikazovyRiadok, ManualOpisujeKazduVolbu) {
    std::map<std::string, std::string> manual = volby_manualu();
    ASSERT_FALSE(manual.empty()) << "docs/obluk.1 not read";
    for (const obluk::Volba& v : obluk::volby_programu()) {
        const std::string meno = std::string("--") + v.meno;
        SCOPED_TRACE(meno);
        const auto m = manual.find(meno);
        if (m == manual.end()) {
            ADD_FAILURE() << "the manual does not describe it";
            continue;
        }
        EXPECT_EQ(m->second == ".BI", v.hodnota != obluk::Hodnota::ziadna) << m->second;
        manual.erase(m);
        if (v.kratka != 0) {
            EXPECT_EQ(manual.erase(std::string{'-', v.kratka}), 1u);
        }
    }
    for (const auto& m : manual) ADD_FAILURE() << "the manual describes no option " << m.first;
}

}  // namespace
