// The reader of road files: both formats as a spreadsheet or a script writes them, every bad
// line refused with the file and its physical line, and the check of the file's ids against
// the names of the points the road's outputs will have. The expected values are the numbers
// typed in the input; a length from a parameter is A*A / r worked by hand.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/subor_trasy.h"
#include "citanie.h"
#include "spolocne.h"

namespace {

using obluk::FormatTrasy;
using obluk::RiadokTrasy;

constexpr FormatTrasy kCsv = FormatTrasy::kCsv;
constexpr FormatTrasy kTxt = FormatTrasy::kTxt;

struct Riadok {
    std::string id;
    double y, x, r, l1, l2;
    // True where the transitions were given as a1 and a2. The l1 and l2 beside it are then the
    // lengths worked out from them, not the typed parameters.
    bool z_parametrov;
    int riadok;
};

// A start or an end row, a vertex, a vertex with its transitions from parameters.
Riadok K(const char* id, double y, double x, int riadok) {
    // The zeros are part of the expectation: a start or end row has to come back with r, l1 and l2
    // equal to 0, whether the columns are empty or missing from the header.
    return Riadok{id, y, x, 0, 0, 0, false, riadok};
}
// Takes the lengths as they stand after the reader's defaults, not as typed. The TXT row "V3 300 0
// 100 20" is expected with 20 and 20, and "V2 200 50 75.25" with 0 and 0.
Riadok V(const char* id, double y, double x, double r, double l1, double l2, int riadok) {
    return Riadok{id, y, x, r, l1, l2, false, riadok};
}
// The last two numbers are lengths, so a new case has to work them out first: a1 = 60 with r = 100
// is written here as 60 * 60 / 100 = 36.
Riadok VA(const char* id, double y, double x, double r, double l1, double l2, int riadok) {
    return Riadok{id, y, x, r, l1, l2, true, riadok};
}

// One case of the reader's table, used for both outcomes. A null chyba means the text must read
// and riadky is compared; otherwise riadky stays {} and the message and its line are checked
// instead.
struct Pripad {
    const char* meno;
    FormatTrasy format;
    // The complete text of the road file, handed to the reader from memory, so byte order marks,
    // CRLF and a missing last newline can be spelled out exactly.
    std::string obsah;
    std::vector<Riadok> riadky;  // when it reads
    const char* chyba;           // else a part of the message
    int riadok;                  // and its line (0: the file as a whole)
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Pripad. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.meno;
}

// The same name goes to the reader and then to the check of its message. It does not pick the
// format in the table test, which passes that as an argument of its own.
const char* nazov_suboru(FormatTrasy f) {
    return f == kCsv ? "trasa.csv" : "trasa.txt";
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves this function but not the
// calling test, which goes on to its next statement.
void porovnaj(const std::vector<RiadokTrasy>& riadky, const std::vector<Riadok>& ocakavane) {
    // Has to stop here on a difference, because the loop indexes ocakavane by the size of riadky.
    ASSERT_EQ(riadky.size(), ocakavane.size());
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        SCOPED_TRACE("riadok trasy " + std::to_string(i));
        const RiadokTrasy& t = riadky[i];
        const Riadok& o = ocakavane[i];
        EXPECT_EQ(t.id, o.id);
        // Numbers are compared exactly, without a tolerance. Typed decimals round to the same
        // double on both sides, and the lengths from parameters were chosen to come out whole,
        // such as 36, 64, 25 and 2. As -0 equals 0, the case with a negative zero shows that it is
        // accepted, not which sign is kept.
        EXPECT_EQ(t.y, o.y);
        EXPECT_EQ(t.x, o.x);
        EXPECT_EQ(t.r, o.r);
        EXPECT_EQ(t.l1, o.l1);
        EXPECT_EQ(t.l2, o.l2);
        EXPECT_EQ(t.z_parametrov, o.z_parametrov);
        EXPECT_EQ(t.riadok, o.riadok);
    }
}

// Passes the rows along with the message. The callers put a row with the id "stary" in them before
// the read, so what a refused read leaves behind can be told from what was there.
void over_chybu(const std::string& meno, const std::string& chyba, const char* cast, int riadok,
                const std::vector<RiadokTrasy>& riadky) {
    testy::over_chybu_citania(meno, chyba, cast, riadok, riadky);
}

// Has no state of its own. The tables Dobre and Zle below both instantiate it and run the same
// body, which takes its direction from the case.
class SuborTrasy : public ::testing::TestWithParam<Pripad> {};

// Calls the overload of citaj_trasu that takes the text and the format, so no file is opened.
// Opening files and choosing the format by extension are covered by the SuboryTrasy tests.
TEST_P(SuborTrasy, Tabulka) {
    const Pripad& p = GetParam();
    // Starts with one leftover row instead of an empty vector. A reader that appended to it would
    // fail the size comparison in porovnaj: a road of two rows would come back as three.
    std::vector<RiadokTrasy> riadky(1);
    riadky[0].id = "stary";
    std::string chyba;
    const bool ok = obluk::citaj_trasu(nazov_suboru(p.format), p.obsah, p.format, &riadky, &chyba);
    if (p.chyba == nullptr) {
        ASSERT_TRUE(ok) << chyba;
        porovnaj(riadky, p.riadky);
    } else {
        ASSERT_FALSE(ok);
        over_chybu(nazov_suboru(p.format), chyba, p.chyba, p.riadok, riadky);
    }
}

// The UTF-8 byte order mark. It is a std::string so that + can join it to the literals in the
// tables. It is put before a comment as well as before a header, so the reader has to drop it
// before it looks for '#' or for the first column name.
const std::string kBom = "\xEF\xBB\xBF";

// Texts that must read. Columns are found by name, regardless of order and case: under
// "X;Id;L2;R;Y;L1" the row "0;V1;;150.5;100;20" gives y 100, x 0, r 150.5, l1 20, and l2 takes the
// 20 from l1. The lambda at the end turns meno into the test's name, so it may hold only letters,
// digits and underscores and must be unique within the table.
INSTANTIATE_TEST_SUITE_P(
    Dobre, SuborTrasy,
    ::testing::Values(
        Pripad{"csv",
               kCsv,
               "id,y,x,r,l1,l2\nA,0,0,,,\nV1,100,0,200,30,40\nB,100,100,,,\n",
               {K("A", 0, 0, 2), V("V1", 100, 0, 200, 30, 40, 3), K("B", 100, 100, 4)},
               nullptr,
               0},
        // l2 empty takes l1; the separator ';' from the header
        Pripad{"csv_stlpce_inak_a_velkymi",
               kCsv,
               "X;Id;L2;R;Y;L1\n0;A;;;0;\n0;V1;;150.5;100;20\n100;B;;;100;\n",
               {K("A", 0, 0, 2), V("V1", 100, 0, 150.5, 20, 20, 3), K("B", 100, 100, 4)},
               nullptr,
               0},
        // 60*60/100 = 36, 80*80/100 = 64; a2 empty: 100*100/400 = 25 both
        Pripad{"csv_parametre",
               kCsv,
               "id,y,x,r,a1,a2\nA,0,0,,,\nV1,1,2,100,60,80\nV2,5,6,400,100,\nB,3,4,,,\n",
               {K("A", 0, 0, 2), VA("V1", 1, 2, 100, 36, 64, 3), VA("V2", 5, 6, 400, 25, 25, 4),
                K("B", 3, 4, 5)},
               nullptr,
               0},
        // lengths on one vertex, parameters on the next: 20*20/200 = 2
        Pripad{
            "csv_dlzky_aj_parametre_v_hlavicke",
            kCsv,
            "id,y,x,r,l1,l2,a1,a2\nA,0,0\nV1,0,100,100,10,20,,\nV2,100,100,200,,,20\nB,100,200\n",
            {K("A", 0, 0, 2), V("V1", 0, 100, 100, 10, 20, 3), VA("V2", 100, 100, 200, 2, 2, 4),
             K("B", 100, 200, 5)},
            nullptr,
            0},
        Pripad{"csv_bom_crlf_komentare",
               kCsv,
               kBom + "# trasa\r\n\r\nid;y;x;r;l1;l2\r\n# zaciatok\r\nA;0;0\r\n   \r\n"
                      "V;10.5;-20.25;300;0;0\r\nB;1;2;;;\r\n",
               {K("A", 0, 0, 5), V("V", 10.5, -20.25, 300, 0, 0, 7), K("B", 1, 2, 8)},
               nullptr,
               0},
        Pripad{"csv_bom_pred_hlavickou",
               kCsv,
               kBom + "ID,Y,X\nA,1,2\nB,3,4",
               {K("A", 1, 2, 2), K("B", 3, 4, 3)},
               nullptr,
               0},
        // other columns are skipped; empty l1 and l2 are 0
        Pripad{"csv_ine_stlpce",
               kCsv,
               "id,poznamka,y,x,r,l1,l2,kod\nA,start,0,0,,,,Z\nV,\"vrchol, 1\",5,6,50,,,\nB,,7,8\n",
               {K("A", 0, 0, 2), V("V", 5, 6, 50, 0, 0, 3), K("B", 7, 8, 4)},
               nullptr,
               0},
        Pripad{"csv_uvodzovky_a_medzery",
               kCsv,
               "\"id\",\"y\",\"x\"\n\"A\",\"1.5\",\"2\"\n \"B\" , 3 ,\t4 \n",
               {K("A", 1.5, 2, 2), K("B", 3, 4, 3)},
               nullptr,
               0},
        Pripad{"csv_prazdne_polia_na_konci",
               kCsv,
               "id;y;x\nA;1;2;;\nB;3;4;\n",
               {K("A", 1, 2, 2), K("B", 3, 4, 3)},
               nullptr,
               0},
        Pripad{"txt",
               kTxt,
               "A 0 0\nV1 100 0 200 30 40\nV2\t200\t50\t 75.25\nV3 300 0 100 20\nB 400 0\n",
               {K("A", 0, 0, 1), V("V1", 100, 0, 200, 30, 40, 2), V("V2", 200, 50, 75.25, 0, 0, 3),
                V("V3", 300, 0, 100, 20, 20, 4), K("B", 400, 0, 5)},
               nullptr,
               0},
        Pripad{"txt_bom_crlf_komentare",
               kTxt,
               kBom + "#id y x r l1 l2\r\nA 1 2\r\n\r\nB 3 4\r\n",
               {K("A", 1, 2, 2), K("B", 3, 4, 4)},
               nullptr,
               0},
        Pripad{"cisla_a_hranice",
               kTxt,
               "A -1e3 +2.5E-1\nV .5 5. 1e7 0 1e7\nB -1000000000000 1e12",
               {K("A", -1000, 0.25, 1), V("V", 0.5, 5, 1e7, 0, 1e7, 2), K("B", -1e12, 1e12, 3)},
               nullptr,
               0},
        Pripad{"zaporna_nula_prechodnice",
               kTxt,
               "A 0 0\nV 1 1 10 -0\nB 2 2\n",
               {K("A", 0, 0, 1), V("V", 1, 1, 10, 0, 0, 2), K("B", 2, 2, 3)},
               nullptr,
               0},
        Pripad{"id_8_znakov",
               kTxt,
               "A.b+c_d- 1 2\n0 3 4\n",
               {K("A.b+c_d-", 1, 2, 1), K("0", 3, 4, 2)},
               nullptr,
               0},
        Pripad{"komentar_4096",
               kTxt,
               "#" + std::string(4095, 'x') + "\nA 1 2\nB 3 4\n",
               {K("A", 1, 2, 2), K("B", 3, 4, 3)},
               nullptr,
               0}),
    [](const auto& i) { return std::string(i.param.meno); });

INSTANTIATE_TEST_SUITE_P(
    Zle, SuborTrasy,
    ::testing::Values(
        Pripad{"csv_bez_hlavicky", kCsv, "A,0,0\nB,1,1\n", {}, "prvy riadok musi byt hlavicka", 1},
        Pripad{"csv_hlavicka_bez_x",
               kCsv,
               "#\nid;y;r\n",
               {},
               "prvy riadok musi byt hlavicka so stlpcami id, y, x",
               2},
        Pripad{"csv_stlpec_dvakrat", kCsv, "id,y,x,R,r\n", {}, "hlavicka ma stlpec 'r' dvakrat", 1},
        Pripad{"csv_l2_bez_l1", kCsv, "id,y,x,r,l2\n", {}, "hlavicka ma stlpec l2 bez l1", 1},
        Pripad{"csv_a1_bez_a2", kCsv, "id,y,x,r,a1\n", {}, "hlavicka ma stlpec a1 bez a2", 1},
        Pripad{"csv_vrchol_bez_stlpca_r",
               kCsv,
               "# t\nid,y,x\nA,0,0\nV,1,1\nB,2,2\n",
               {},
               "hlavicka nema stlpec r, trasa ma vrchol 'V' (riadok 4)",
               2},
        Pripad{"csv_vrchol_bez_stlpcov_prechodnic",
               kCsv,
               "id,y,x,r\nA,0,0\nV,1,1,100\nB,2,2\n",
               {},
               "hlavicka nema stlpce l1,l2 ani a1,a2",
               1},
        Pripad{"csv_vrchol_bez_polomeru",
               kCsv,
               "id,y,x,r,l1,l2\nA,0,0\nV,1,1,,10\nB,2,2\n",
               {},
               "vrchol 'V' nema polomer r",
               3},
        Pripad{"txt_vrchol_bez_polomeru",
               kTxt,
               "A 0 0\nV 1 1\n# koniec\nB 2 2\n",
               {},
               "vrchol 'V' nema polomer r",
               2},
        Pripad{
            "zaciatok_s_polomerom", kTxt, "A 0 0 100\nB 1 1\n", {}, "prvy riadok je zaciatok", 1},
        Pripad{"csv_zaciatok_s_parametrom",
               kCsv,
               "id,y,x,r,a1,a2\nA,0,0,,5\nB,1,1\n",
               {},
               "prvy riadok je zaciatok trasy",
               2},
        Pripad{"csv_koniec_s_prechodnicou",
               kCsv,
               "id,y,x,r,l1,l2\nA,0,0\nV,1,1,100\nB,2,2,,5\n",
               {},
               "posledny riadok je koniec trasy",
               4},
        Pripad{
            "koniec_s_polomerom", kTxt, "A 0 0\nB 1 1 50\n\n", {}, "posledny riadok je koniec", 2},
        Pripad{"jeden_riadok", kTxt, "A 0 0\n", {}, "ma len jeden riadok trasy", 0},
        Pripad{"prazdny_txt", kTxt, "", {}, "neobsahuje ziadny riadok trasy", 0},
        Pripad{"iba_hlavicka", kCsv, "id,y,x\n", {}, "neobsahuje ziadny riadok trasy", 0},
        Pripad{"csv_iba_komentar", kCsv, "# nic\n\n", {}, "nema hlavicku so stlpcami id, y, x", 0},
        Pripad{"polomer_nula",
               kTxt,
               "A 0 0\nV 1 1 0\nB 2 2\n",
               {},
               "polomer r musi byt kladny: '0'",
               2},
        Pripad{"polomer_zaporny",
               kTxt,
               "A 0 0\nV 1 1 -5\nB 2 2\n",
               {},
               "polomer r musi byt kladny",
               2},
        Pripad{"polomer_nad_1e7",
               kTxt,
               "A 0 0\nV 1 1 10000000.001\nB 2 2\n",
               {},
               "polomer r je mimo rozsahu (najviac 1e7 m)",
               2},
        Pripad{"polomer_inf",
               kTxt,
               "A 0 0\nV 1 1 inf\nB 2 2\n",
               {},
               "polomer r nie je cislo: 'inf'",
               2},
        Pripad{"prechodnica_zaporna",
               kTxt,
               "A 0 0\nV 1 1 100 -1\nB 2 2\n",
               {},
               "prechodnica l1 musi byt aspon 0: '-1'",
               2},
        Pripad{"prechodnica_nad_1e7",
               kTxt,
               "A 0 0\nV 1 1 100 1 2e7\nB 2 2\n",
               {},
               "prechodnica l2 je mimo rozsahu (najviac 1e7 m)",
               2},
        Pripad{"l2_bez_l1",
               kCsv,
               "id,y,x,r,l1,l2\nA,0,0\nV,1,1,100,,20\nB,2,2\n",
               {},
               "prechodnica l2 bez l1",
               3},
        Pripad{"a2_bez_a1",
               kCsv,
               "id,y,x,r,a1,a2\nA,0,0\nV,1,1,100,,20\nB,2,2\n",
               {},
               "parameter a2 bez a1",
               3},
        Pripad{"parameter_zaporny",
               kCsv,
               "id,y,x,r,a1,a2\nA,0,0\nV,1,1,100,-30,\nB,2,2\n",
               {},
               "parameter a1 musi byt aspon 0: '-30'",
               3},
        Pripad{"dlzky_aj_parametre",
               kCsv,
               "id,y,x,r,l1,l2,a1,a2\nA,0,0\nV,1,1,100,10,,20,\nB,2,2\n",
               {},
               "prechodnice su dane dlzkami l aj parametrami a",
               3},
        // 1e7 * 1e7 / 1e-3 = 1e17 m
        Pripad{"prechodnica_z_parametra_pridlha",
               kCsv,
               "id,y,x,r,a1,a2\nA,0,0\nV,1,1,0.001,1,1e7\nB,2,2\n",
               {},
               "prechodnica z parametra a2 a polomeru r je dlhsia ako 1e7 m",
               3},
        Pripad{"desatinna_ciarka_bodkociarka",
               kCsv,
               "id;y;x\nA;1,5;2\nB;3;4\n",
               {},
               "suradnica Y: desatinna ciarka, pouzite bodku: '1,5'",
               2},
        Pripad{"desatinna_ciarka_ciarka",
               kCsv,
               "id,y,x\nA,1,5,2\nB,3,4\n",
               {},
               "riadok ma 4 polia, hlavicka 3 polia (desatinna ciarka? pouzite bodku)",
               2},
        Pripad{"desatinna_ciarka_v_polomere",
               kTxt,
               "A 0 0\nV 1 1 100,5\nB 2 2\n",
               {},
               "polomer r: desatinna ciarka, pouzite bodku: '100,5'",
               2},
        Pripad{"suradnica_nad_1e12",
               kTxt,
               "A 1000000000000.001 0\nB 1 1\n",
               {},
               "suradnica Y je mimo rozsahu (najviac 1e12 m)",
               1},
        Pripad{"suradnica_nan", kTxt, "A 0 nan\nB 1 1\n", {}, "suradnica X nie je cislo: 'nan'", 1},
        Pripad{"hex", kCsv, "id,y,x\nA,0x10,0\nB,1,1\n", {}, "suradnica Y nie je cislo: '0x10'", 2},
        Pripad{"chyba_x", kTxt, "A 0\nB 1 1\n", {}, "chyba suradnica X", 1},
        Pripad{"csv_chyba_id", kCsv, "id,y,x\n,1,2\n", {}, "chyba id bodu", 2},
        Pripad{"id_9_znakov",
               kTxt,
               "ABCDEFGHI 0 0\nB 1 1\n",
               {},
               "id 'ABCDEFGHI' nie je 1 az 8 znakov",
               1},
        Pripad{"id_zle_znaky", kTxt, "A 0 0\nA/1 1 1\n", {}, "id 'A/1' nie je 1 az 8 znakov", 2},
        Pripad{
            "id_opakovane", kTxt, "A 0 0\nV 1 1 100\nA 2 2\n", {}, "id 'A' uz je na riadku 1", 3},
        Pripad{"txt_sedem_poli",
               kTxt,
               "A 0 0\nV 1 1 100 1 2 3\nB 2 2\n",
               {},
               "riadok ma 7 poli, najviac id y x r l1 l2",
               2},
        Pripad{
            "txt_s_hlavickou", kTxt, "id y x r l1 l2\nA 0 0\n", {}, "subor .txt nema hlavicku", 1},
        Pripad{"neuzavrete_uvodzovky", kCsv, "id,y,x\n\"A,0,0\n", {}, "neuzavrete uvodzovky", 2},
        Pripad{"komentar_4097",
               kTxt,
               "A 1 2\n#" + std::string(4096, 'x') + "\nB 3 4\n",
               {},
               "riadok dlhsi ako 4096 bajtov",
               2}),
    [](const auto& i) { return std::string(i.param.meno); });

// A start, the vertices "V2" to "V<n - 1>" of radius 100, an end: n rows.
std::string vrcholy(std::size_t od, std::size_t po) {
    // The range is half open: od is included, po is not. The start and the end come from the
    // caller, so vrcholy(2, n) gives n - 2 rows. For i = 2 the row is "V2 2 0 100"; the radius is
    // needed, as the reader refuses a middle row without one.
    std::string s;
    for (std::size_t i = od; i < po; ++i) {
        s += "V" + std::to_string(i) + " " + std::to_string(i) + " 0 100\n";
    }
    return s;
}

// Reads a road of exactly the greatest allowed size, then one with a single row more, so a limit
// that is off by one in either direction fails.
TEST(SuborTrasyLimity, NajviacRiadkov) {
    const std::size_t n = obluk::kNajviacRiadkovTrasy;
    // The ids, line numbers and message below are written for a limit of one million. If the
    // constant changes, the test stops here instead of failing further down with less obvious
    // values.
    ASSERT_EQ(n, 1000000u);
    // "A" and the vertices V2 to V999999 are 1 + 999998 = 999999 rows, one short of the limit, so
    // the end row can be added for the first read and one more vertex before it for the second.
    const std::string zaciatok = "A 0 0\n" + vrcholy(2, n);
    std::vector<RiadokTrasy> riadky;
    std::string chyba;
    ASSERT_TRUE(obluk::citaj_trasu("t.txt", zaciatok + "B 0 1\n", kTxt, &riadky, &chyba)) << chyba;
    ASSERT_EQ(riadky.size(), n);
    // Index 0 is "A" and index 1 is "V2", so index i holds V(i + 1): index 999998 is V999999, the
    // last row before the end.
    EXPECT_EQ(riadky[n - 2].id, "V999999");
    EXPECT_EQ(riadky.back().id, "B");
    // The text has no header, comment or blank line, so the line of the last row equals the number
    // of rows.
    EXPECT_EQ(riadky.back().riadok, 1000000);

    // A fresh vector with a marked row, because riadky still holds the million rows of the first
    // read.
    std::vector<RiadokTrasy> stare(1);
    stare[0].id = "stary";
    EXPECT_FALSE(obluk::citaj_trasu("t.txt", zaciatok + vrcholy(n, n + 1) + "B 0 1\n", kTxt, &stare,
                                    &chyba));
    over_chybu("t.txt", chyba, "viac ako 1000000 riadkov trasy", 1000001, stare);
}

using SuboryTrasy = testy::SuboryCitania;

// Here the reader gets a path and has to pick the format from the extension, whatever its case.
// The contents differ enough that the wrong format would not read: one has a header and
// semicolons, the other blanks and no header.
TEST_F(SuboryTrasy, PriponyVLubovolnychPismenach) {
    for (const auto& [meno, obsah] : std::vector<std::pair<std::string, std::string>>{
             {"a.Csv", "id;x;y\nA;2;1\nB;4;3\n"}, {"b.TXT", "A 1 2\r\nB 3 4"}}) {
        SCOPED_TRACE(meno);
        std::vector<RiadokTrasy> riadky;
        std::string chyba;
        ASSERT_TRUE(obluk::citaj_trasu(zapis(meno, obsah), &riadky, &chyba)) << chyba;
        const int prvy = meno == "a.Csv" ? 2 : 1;
        porovnaj(riadky, {K("A", 1, 2, prvy), K("B", 3, 4, prvy + 1)});
    }
}

// Refusals that depend on the path or on a real file. The content of trasa.gsi would read as TXT,
// so its extension alone decides. The path "/trasa" is not written by this test, yet the message
// must be about its extension, not about opening it. In nekonci.txt the third line has 200000
// characters and no newline, so the length limit has to act without a line end.
TEST_F(SuboryTrasy, Odmietnute) {
    struct Zly {
        std::string cesta;
        std::string cast;
        int riadok;
    };
    // The calls of zapis run while the list is built, so the files of the table are written before
    // the first pass of the loop.
    for (const Zly& z : {
             Zly{zapis("trasa.gsi", "A 0 0\nB 1 1\n"),
                 "ma neznamu priponu, trasa moze byt .csv alebo .txt", 0},
             Zly{pr_ + "/trasa", "ma neznamu priponu", 0},
             Zly{pr_ + "/ziadna.txt", std::string("nemozno otvorit: ") + std::strerror(ENOENT), 0},
             Zly{zapis("nekonci.txt", "A 0 0\nB 1 1\n" + std::string(200000, 'x')),
                 "riadok dlhsi ako 4096 bajtov", 3},
             Zly{zapis("zla.csv", "id,y,x\nA,0,0\nB,1\n"), "chyba suradnica X", 3},
         }) {
        SCOPED_TRACE(z.cesta);
        std::vector<RiadokTrasy> riadky(1);
        riadky[0].id = "stary";
        std::string chyba;
        EXPECT_FALSE(obluk::citaj_trasu(z.cesta, &riadky, &chyba));
        // The case of a file that cannot be opened is recognised by its expected text. Its message
        // ends with the system's own reason, taken from strerror so that the test does not depend
        // on the platform's wording, and is compared whole.
        if (z.cast.find("nemozno") != std::string::npos) {
            EXPECT_EQ(chyba, "subor '" + z.cesta + "': " + z.cast);
            continue;
        }
        over_chybu(z.cesta, chyba, z.cast.c_str(), z.riadok, riadky);
    }
}

// kolizia_id on a road read from TXT: its rows' lines are the lines typed.
struct Kolizia {
    // One road with the settings that decide which names its outputs will have. A main point is
    // named by its type followed by the vertex id, such as KV3, and an offset point by the name of
    // its axis point followed by the side and distance.
    const char* meno;
    std::string trasa;
    // The stake-out points are named 1 to this number, and 0 means there are none. The id "12"
    // therefore collides for 12 points but not for 11.
    long long pocet_bodov;
    // Signed offsets in metres: negative ones are named L, positive ones P, with two decimals. So
    // -3.5 gives "L3.50", 12 gives "P12.00" and 0.104 gives "P0.10".
    std::vector<double> odsadenia;
    const char* chyba;  // the whole message, nullptr: no collision
};

void PrintTo(const Kolizia& k, std::ostream* os) {
    *os << k.meno;
}

class KoliziaId : public ::testing::TestWithParam<Kolizia> {};

// The road goes through the reader first, so the ids in the table must also obey its rules: 1 to 8
// permitted characters and no repeats. A case that breaks them fails at the read and does not
// reach kolizia_id.
TEST_P(KoliziaId, Tabulka) {
    const Kolizia& k = GetParam();
    std::vector<RiadokTrasy> riadky;
    std::string chyba;
    ASSERT_TRUE(obluk::citaj_trasu("t.txt", k.trasa, kTxt, &riadky, &chyba)) << chyba;
    const bool ok = obluk::kolizia_id(riadky, k.pocet_bodov, k.odsadenia, &chyba);
    if (k.chyba == nullptr) {
        EXPECT_TRUE(ok) << chyba;
    } else {
        ASSERT_FALSE(ok);
        // Compared as a whole, unlike the messages of the reader's table, since the wording tells
        // which two points share the name and on which rows they stand.
        EXPECT_EQ(chyba, k.chyba);
    }
}

// "V3" with transitions: ZPV3 POV3 KV3 OPV3 KPV3; "V4" a bare arc: TKV4 KV4 KTV4.
const std::string kDvaVrcholy = "A 0 0\nV3 100 0 200 30\nV4 200 100 300\n";

// Names are compared as text, so "012" and "AL3.5" collide with nothing, although 12 is a
// stake-out point and L3.50 an offset. Two derived names can meet as well: vertex "1" with
// transitions has the point KP1, and vertex "P1" has K + P1, which is KP1 too. Without transitions
// vertex "1" has TK, K and KT but no KP, and the clash is gone. What precedes an offset suffix
// must be a real point: "0L3.50" is free because 0 is not among 1 to 10.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, KoliziaId,
    ::testing::Values(
        Kolizia{"ziadna",
                kDvaVrcholy + "TKV3 1 1 100\n1001 2 2 100\nKV3P3.50 3 3 100\nB 300 0\n",
                1000,
                {-3.5, 2},
                nullptr},
        Kolizia{
            "cislo", "A 0 0\n12 1 1\n", 12, {}, "riadok 2: id '12' je aj podrobny bod z 1 az 12"},
        Kolizia{"cislo_nad_pocet", "A 0 0\n12 1 1\n", 11, {}, nullptr},
        Kolizia{"cislo_s_nulou_na_zaciatku", "012 0 0\n0 1 1\n", 1000, {}, nullptr},
        Kolizia{"vrchol_ako_cislo",
                "A 0 0\n7 1 1 100\nB 2 2\n",
                7,
                {},
                "riadok 2: id '7' je aj podrobny bod z 1 az 7"},
        Kolizia{"bez_bodov", "A 0 0\n1 1 1\n", 0, {}, nullptr},
        Kolizia{"hlavny_bod_prechodnic",
                kDvaVrcholy + "ZPV3 300 0\n",
                0,
                {},
                "riadok 4: id 'ZPV3' je aj hlavny bod ZP vrcholu 'V3' z riadku 2"},
        Kolizia{"hlavny_bod_oblika",
                kDvaVrcholy + "KTV4 300 0\n",
                0,
                {},
                "riadok 4: id 'KTV4' je aj hlavny bod KT vrcholu 'V4' z riadku 3"},
        Kolizia{"k_oboch",
                kDvaVrcholy + "KV3 300 0\n",
                0,
                {},
                "riadok 4: id 'KV3' je aj hlavny bod K vrcholu 'V3' z riadku 2"},
        // the start is a point of its own, but its id may still be another point's name
        Kolizia{"zaciatok_ako_hlavny_bod",
                "KPV3 0 0\nV3 100 0 200 30\nB 300 0\n",
                0,
                {},
                "riadok 1: id 'KPV3' je aj hlavny bod KP vrcholu 'V3' z riadku 2"},
        Kolizia{"typ_ineho_vrcholu", kDvaVrcholy + "TKV3 1 1 100\nZPV4 300 0\n", 0, {}, nullptr},
        Kolizia{"zaciatok_a_koniec_bez_hlavnych_bodov",
                "A 0 0\nKA 1 1 100\nKB 2 2 100\nB 3 3\n",
                0,
                {},
                nullptr},
        Kolizia{"k_samotne",
                "A 0 0\nK 1 1 100\nKK 2 2\n",
                0,
                {},
                "riadok 3: id 'KK' je aj hlavny bod K vrcholu 'K' z riadku 2"},
        Kolizia{"k_bez_vrcholu", "K 0 0\nTK 1 1 100\nB 2 2\n", 0, {}, nullptr},
        Kolizia{"odsadeny_zaciatok",
                "A 0 0\nAL3.50 1 1\n",
                0,
                {-3.5},
                "riadok 2: id 'AL3.50' je aj bod 'A' (zaciatok trasy) odsadeny o L3.50"},
        Kolizia{"odsadeny_koniec",
                "BP12.00 0 0\nB 1 1\n",
                0,
                {2, 12},
                "riadok 1: id 'BP12.00' je aj bod 'B' (koniec trasy) odsadeny o P12.00"},
        Kolizia{"odsadenie_na_druhej_strane", "A 0 0\nAL3.50 1 1\n", 0, {3.5}, nullptr},
        Kolizia{"odsadenie_inak_zapisane", "A 0 0\nAL3.5 1 1\n", 0, {-3.5}, nullptr},
        Kolizia{"odsadenie_na_centimetre",
                "A 0 0\nAP0.10 1 1\n",
                0,
                {0.104},
                "riadok 2: id 'AP0.10' je aj bod 'A' (zaciatok trasy) odsadeny o P0.10"},
        Kolizia{"odsadeny_podrobny_bod",
                "A 0 0\n12P2.00 1 1\n",
                12,
                {2},
                "riadok 2: id '12P2.00' je aj bod '12' (podrobny bod z 1 az 12) odsadeny o P2.00"},
        Kolizia{"odsadeny_podrobny_bod_nad_pocet", "A 0 0\n12P2.00 1 1\n", 11, {2}, nullptr},
        Kolizia{"odsadeny_hlavny_bod",
                kDvaVrcholy + "KV3L3.50 0 0\n",
                0,
                {-3.5},
                "riadok 4: id 'KV3L3.50' je aj bod 'KV3' (hlavny bod K vrcholu 'V3' z riadku 2) "
                "odsadeny o L3.50"},
        // two derived points of one name
        Kolizia{
            "k_a_kp_dvoch_vrcholov",
            "A 0 0\n1 1 1 100 20\nP1 2 2 100\nB 3 3\n",
            0,
            {},
            "riadok 2: hlavny bod 'KP1' vrcholu '1' je aj hlavny bod K vrcholu 'P1' z riadku 3"},
        Kolizia{
            "k_a_kt_dvoch_vrcholov",
            "A 0 0\n1 1 1 100\nT1 2 2 100\nB 3 3\n",
            0,
            {},
            "riadok 2: hlavny bod 'KT1' vrcholu '1' je aj hlavny bod K vrcholu 'T1' z riadku 3"},
        Kolizia{
            "kp_vrcholu_bez_prechodnic", "A 0 0\n1 1 1 100\nP1 2 2 100\nB 3 3\n", 0, {}, nullptr},
        Kolizia{"hlavny_bod_ako_odsadeny_zaciatok",
                "KA 0 0\nAL3.50 1 1 100\nB 2 2\n",
                0,
                {-3.5},
                "riadok 2: hlavny bod 'KAL3.50' vrcholu 'AL3.50' je aj bod 'KA' (zaciatok trasy) "
                "odsadeny o L3.50"},
        Kolizia{"hlavny_bod_a_odsadenie_na_druhej_strane",
                "KA 0 0\nAL3.50 1 1 100\nB 2 2\n",
                0,
                {3.5},
                nullptr},
        Kolizia{"hlavny_bod_ako_odsadeny_hlavny_bod",
                "A 0 0\nV 1 1 100\nVP2.00 2 2 100\nB 3 3\n",
                0,
                {2},
                "riadok 3: hlavny bod 'KVP2.00' vrcholu 'VP2.00' je aj bod 'KV' (hlavny bod K "
                "vrcholu 'V' z riadku 2) odsadeny o P2.00"},
        Kolizia{
            "odsadenie_bez_bodu", "L3.50 0 0\nKL3.50 1 1 100\n0L3.50 2 2\n", 10, {-3.5}, nullptr}),
    [](const auto& i) { return std::string(i.param.meno); });

// A million stake-out points and many rows, each id of a form the check has to take apart
// (a number past the last point, a main point's name of a type its vertex has not, an offset
// point of it): nothing collides until the last row's id is a number in range.
TEST(KoliziaIdVelka, MilionBodov) {
    const long long pocet = 1000000;
    std::vector<RiadokTrasy> riadky;
    // The rows are built directly, not read from text, as an id such as "KTV1P2.00" has 9
    // characters and the reader accepts at most 8.
    for (int i = 0; i < 300000; ++i) {
        RiadokTrasy t;
        // The three forms take turns. For i = 0 the id is 1000001, just past the last point; for i
        // = 1 it is "V1"; for i = 2 it is "KTV1P2.00", which refers to the vertex one row before,
        // hence i - 1.
        t.id = i % 3 == 0   ? std::to_string(pocet + 1 + i)
               : i % 3 == 1 ? "V" + std::to_string(i)
                            : "KTV" + std::to_string(i - 1) + "P2.00";
        t.r = 100;
        // Needed for the first expectation: with transitions a vertex has no KT point, so
        // "KTV1P2.00" is free. As a bare arc V1 would have KTV1, and its offset by 2 m would carry
        // that very name.
        t.l1 = 20;
        t.riadok = i + 1;
        riadky.push_back(t);
    }
    // The 2 has to be among the offsets. Otherwise the suffix P2.00 in the ids would match no
    // offset, and the look-up of the point before it would not be put to the test.
    const std::vector<double> odsadenia = {-3.5, -2, 2, 3.5};
    std::string chyba;
    EXPECT_TRUE(obluk::kolizia_id(riadky, pocet, odsadenia, &chyba)) << chyba;
    // Changes just the last row, so the collision lies at the very end of the road. 999999 is
    // within 1 to 1000000, and the row's line is 299999 + 1 = 300000, as the message says.
    riadky.back().id = "999999";
    EXPECT_FALSE(obluk::kolizia_id(riadky, pocet, odsadenia, &chyba));
    EXPECT_EQ(chyba, "riadok 300000: id '999999' je aj podrobny bod z 1 az 1000000");
}

}  // namespace
