// The reader of measured points: every format as crews' instruments and spreadsheets write it,
// and every bad line refused with the file and its physical line. The expected values are the
// numbers typed in the input; a GSI value in its units is the decimal it stands for.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/merane_body.h"
#include "citanie.h"
#include "program.h"
#include "spolocne.h"
#include "subory.h"

namespace {

using obluk::FormatMeranych;
using obluk::MeranyBod;

constexpr FormatMeranych kCsv = FormatMeranych::kCsv;
constexpr FormatMeranych kTxt = FormatMeranych::kTxt;
constexpr FormatMeranych kGsi = FormatMeranych::kGsi;

// An expected point. When ma_z is false, z is only a filler and is not compared. An empty kod
// means the input gave no code.
struct Bod {
    std::string id;
    double y, x;
    bool ma_z;
    double z;
    std::string kod;
    // Counted from 1 over the physical lines, so comments, blank lines and a header move it on.
    int riadok;
};

// A point without a height. The order is y before x whatever the order of the columns in the
// input, so a row "20.5;10.25;b7" under the header "X;Y;Id" is expected as B("b7", 10.25, 20.5,
// ...).
Bod B(const char* id, double y, double x, const char* kod, int riadok) {
    return Bod{id, y, x, false, 0, kod, riadok};
}

// The same with a height, which makes porovnaj compare z as well.
Bod BZ(const char* id, double y, double x, double z, const char* kod, int riadok) {
    return Bod{id, y, x, true, z, kod, riadok};
}

// A GSI-16 word as a total station writes it: index and information, sign, the data right
// aligned in 16 characters filled with '0', a blank.
std::string w(const char* zaciatok, char znamienko, const std::string& data) {
    // The data may have at most 16 characters, since the count of filling zeros is an unsigned
    // difference. With an opening of 6 characters the word has 6 + 1 + 16 + 1 = 24: "81..10", '+'
    // and "1500" give "81..10+0000000000001500 ".
    return std::string(zaciatok) + znamienko + std::string(16 - data.size(), '0') + data + " ";
}

// A whole GSI-16 line with the words 11, 81 and 82. The first character of y and of x must be the
// sign, which goes to its own place in the word, and the rest are the digits. The last character
// of jednotky selects the unit: with 0 the digits are millimetres, so "+1500" is 1.5 m.
std::string blok(const std::string& id, const std::string& y, const std::string& x,
                 const std::string& jednotky = "..10") {
    return "*" + w("110001", '+', id) + w(("81" + jednotky).c_str(), y[0], y.substr(1)) +
           w(("82" + jednotky).c_str(), x[0], x.substr(1)) + "\r\n";
}

// One input and what must come of it. A null chyba says that the content reads and body holds the
// points; otherwise body is left empty in the table and chyba and riadok describe the refusal.
struct Pripad {
    const char* meno;
    // Given to the reader directly, so these tables do not depend on how a format is chosen from a
    // file's extension.
    FormatMeranych format;
    std::string obsah;
    std::vector<Bod> body;  // when it reads
    const char* chyba;      // else a part of the message
    int riadok;             // and its line (0: the file as a whole)
};

// GoogleTest finds this function by the type of its argument and prints the case by its name
// instead of dumping the bytes of the struct.
void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.meno;
}

// The name serves two ends: the reader gets it for its messages, and over_chybu gets the same name
// to check them. No file of this name is opened.
const char* nazov_suboru(FormatMeranych f) {
    return f == kCsv ? "body.csv" : f == kTxt ? "body.txt" : "body.gsi";
}

// The numbers are compared for equality, without a tolerance: a decimal from the input must become
// the same double as the literal in the table. A written "-0.000" still matches 0, because
// negative zero compares equal to zero.
void porovnaj(const std::vector<MeranyBod>& body, const std::vector<Bod>& ocakavane) {
    // The loop indexes both vectors by the same i, so unequal sizes must end the function here.
    // The assertion leaves only this helper, not the test that called it.
    ASSERT_EQ(body.size(), ocakavane.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        SCOPED_TRACE("bod " + std::to_string(i));
        const MeranyBod& b = body[i];
        const Bod& o = ocakavane[i];
        EXPECT_EQ(b.id, o.id);
        EXPECT_EQ(b.y, o.y);
        EXPECT_EQ(b.x, o.x);
        EXPECT_EQ(b.ma_z, o.ma_z);
        // Without a height the value of z carries no meaning, so only the flag is checked.
        if (o.ma_z) {
            EXPECT_EQ(b.z, o.z);
        }
        EXPECT_EQ(b.kod, o.kod);
        EXPECT_EQ(b.riadok, o.riadok);
    }
}

// Passes the check on to the one shared with the other reader tests. The vector goes along because
// a refused read is judged by what it leaves there too; the callers put a point "stary" in it
// beforehand.
void over_chybu(const std::string& meno, const std::string& chyba, const char* cast, int riadok,
                const std::vector<MeranyBod>& body) {
    testy::over_chybu_citania(meno, chyba, cast, riadok, body);
}

// The tables Csv, Txt, Gsi and Dlzka below all run through this one fixture. A case name need only
// be unique within its table, as the table's prefix is part of the test's full name.
class MeraneBody : public ::testing::TestWithParam<Pripad> {};

TEST_P(MeraneBody, Tabulka) {
    const Pripad& p = GetParam();
    // The vector does not start empty. After a successful read the old point must be gone, so a
    // reader that appended would fail on the size in porovnaj; after a refusal the vector is
    // handed to over_chybu.
    std::vector<MeranyBod> body(1);
    body[0].id = "stary";
    std::string chyba;
    const bool ok =
        obluk::citaj_merane_body(nazov_suboru(p.format), p.obsah, p.format, &body, &chyba);
    // The table decides which outcome is expected, not the reader's result, so a bad line that is
    // wrongly accepted fails in the other branch.
    if (p.chyba == nullptr) {
        ASSERT_TRUE(ok) << chyba;
        porovnaj(body, p.body);
    } else {
        ASSERT_FALSE(ok);
        over_chybu(nazov_suboru(p.format), chyba, p.chyba, p.riadok, body);
    }
}

// The UTF-8 byte order mark that some editors and spreadsheets put before the text. It must not
// become part of the first id or header name, nor hide a '#', and it does not count towards the
// length limit of a line.
const std::string kBom = "\xEF\xBB\xBF";

// Filling for lines of an exact length. Together with the '#' before it, dlhy(4095) makes a
// comment of 4096 bytes.
std::string dlhy(std::size_t n, char c = 'x') {
    return std::string(n, c);
}

// Without a header the fields are id, y, x, then z and kod. A lone fourth field is a height if it
// is a number and a code if not: "2,600101,1200201,OS" has a code, "A2,-10,21,-0.5" a height. With
// five fields the fourth must be a height or empty. A header gives the order by name in either
// case of letters, and columns such as stanicenie or usek are passed over. The bound of 1e12
// itself is accepted, while 1000000000000.001 is refused.
INSTANTIATE_TEST_SUITE_P(
    Csv, MeraneBody,
    ::testing::Values(
        Pripad{"bez_hlavicky",
               kCsv,
               "1,600100.5,1200200.25\n2,600101,1200201,OS\n",
               {B("1", 600100.5, 1200200.25, "", 1), B("2", 600101, 1200201, "OS", 2)},
               nullptr,
               0},
        Pripad{"vyska_a_kod",
               kCsv,
               "A1,-10.5,20,305.12,OS\nA2,-10,21,-0.5\nA3,1,2,,K7\n",
               {BZ("A1", -10.5, 20, 305.12, "OS", 1), BZ("A2", -10, 21, -0.5, "", 2),
                B("A3", 1, 2, "K7", 3)},
               nullptr,
               0},
        Pripad{"bodkociarka",
               kCsv,
               "1;600100.5;1200200.25;OS\n2;1;2;3;K\n",
               {B("1", 600100.5, 1200200.25, "OS", 1), BZ("2", 1, 2, 3, "K", 2)},
               nullptr,
               0},
        Pripad{"hlavicka_inak_zoradena",
               kCsv,
               "X;Y;Id;Kod\n20.5;10.25;b7;K\n",
               {B("b7", 10.25, 20.5, "K", 2)},
               nullptr,
               0},
        Pripad{"hlavicka_s_vyskou",
               kCsv,
               "kod,z,x,y,id\nOS,301.25,2,1,p1\n,,4,3,p2\n",
               {BZ("p1", 1, 2, 301.25, "OS", 2), B("p2", 3, 4, "", 3)},
               nullptr,
               0},
        Pripad{"hlavicka_programu",
               kCsv,
               "id,zoznam,bod,stanicenie,usek,y,x,kod\n"
               "1-A,1,A,1243.500,A-TK,0.000,-50.000,A\n"
               "1-1,1,1,1260.000,A-TK,0.000,-33.500,OS\n"
               "1-TK,1,TK,1293.500,A-TK,0.000,-0.000,TK\n"
               "1-3,1,3,1300.000,TK-KT,0.211,6.495,OS\n",
               {B("1-A", 0, -50, "A", 2), B("1-1", 0, -33.5, "OS", 3), B("1-TK", 0, 0, "TK", 4),
                B("1-3", 0.211, 6.495, "OS", 5)},
               nullptr,
               0},
        Pripad{"hlavicka_programu_s_doplnkami",
               kCsv,
               "id,zoznam,bod,stanicenie,usek,y,x,kod,odsadenie,smer,smernik,dlzka\n"
               "1-A,1,A,1243.500,A-TK,0.000,-50.000,A,0.000,12.3456,212.3456,50.000\n"
               "1-AL3.50,1,A,1243.500,A-TK,-3.500,-50.000,L3.50,-3.500,,,3.000\n",
               {B("1-A", 0, -50, "A", 2), B("1-AL3.50", -3.5, -50, "L3.50", 3)},
               nullptr,
               0},
        Pripad{"bom_crlf_komentare",
               kCsv,
               kBom + "# merane 12.5.\r\n\r\nid;y;x\r\n1;1.5;2.5\r\n#2;9;9\r\n   \r\n2;3;4\r\n",
               {B("1", 1.5, 2.5, "", 4), B("2", 3, 4, "", 7)},
               nullptr,
               0},
        Pripad{
            "bom_pred_hlavickou", kCsv, kBom + "ID,Y,X\n1,2,3", {B("1", 2, 3, "", 2)}, nullptr, 0},
        Pripad{"medzery_okolo_poli",
               kCsv,
               " 1 , 10.5 ,\t20 \n",
               {B("1", 10.5, 20, "", 1)},
               nullptr,
               0},
        // the separator is the first line's: a later ';' is part of a field
        Pripad{"oddelovac_z_prveho_riadku", kCsv, "1,10.5,20\n2;3;4\n", {}, "chyba suradnica Y", 2},
        Pripad{"prazdne_polia_na_konci",
               kCsv,
               "1;10.5;20;;\n2 ; 3 ; 4 ; ; OS ;\n",
               {B("1", 10.5, 20, "", 1), B("2", 3, 4, "OS", 2)},
               nullptr,
               0},
        Pripad{"uvodzovky",
               kCsv,
               "\"id\";\"y\";\"x\";\"kod\"\n\"1\";\"10.5\"; \"20\" ;\"a;\"\"b\"\"\"\n",
               {B("1", 10.5, 20, "a;\"b\"", 2)},
               nullptr,
               0},
        Pripad{"cisla_a_exponent",
               kCsv,
               "P1,+1e2,-2.5E-1\nP2,.5,5.\nP3,-1000000000000,1e12\n",
               {B("P1", 100, -0.25, "", 1), B("P2", 0.5, 5, "", 2), B("P3", -1e12, 1e12, "", 3)},
               nullptr,
               0},
        // ',' separates the fields, so a decimal comma splits its number in two: without a
        // header the row reads as other fields, with one it has too many
        Pripad{
            "ciarka_rozdeli_cislo", kCsv, "1,12,5,30\n", {BZ("1", 12, 5, 30, "", 1)}, nullptr, 0},
        Pripad{"ciarka_rozdeli_cislo_hlavicka",
               kCsv,
               "id,y,x\n1,12,5,30\n",
               {},
               "riadok ma 4 polia, hlavicka 3 polia (desatinna ciarka? pouzite bodku)",
               2},
        Pripad{"ciarka_sest_poli",
               kCsv,
               "1,600100,5,1200200,25,OS\n",
               {},
               "riadok ma 6 poli, najviac id,y,x,z,kod (desatinna ciarka? pouzite bodku)",
               1},
        Pripad{"bodkociarka_desatinna_ciarka",
               kCsv,
               "1;2;3\n# y\n1b;12,5;30\n",
               {},
               "suradnica Y: desatinna ciarka, pouzite bodku: '12,5'",
               3},
        Pripad{"bodkociarka_desatinna_ciarka_vo_vyske",
               kCsv,
               "1;2;3;301,25\n",
               {},
               "vyska: desatinna ciarka, pouzite bodku",
               1},
        Pripad{"desatinna_ciarka_v_uvodzovkach",
               kCsv,
               "1,\"2\",\"3,5\"\n",
               {},
               "suradnica X: desatinna ciarka, pouzite bodku",
               1},
        Pripad{"chyba_x_s_hlavickou", kCsv, "id,y,x\n1,2\n", {}, "chyba suradnica X", 2},
        Pripad{"prazdne_x", kCsv, "1,2,\n", {}, "chyba suradnica X", 1},
        Pripad{"chyba_y", kCsv, "#\n1\n", {}, "chyba suradnica Y", 2},
        Pripad{"chyba_id", kCsv, "id,y,x\n,1,2\n", {}, "chyba id bodu", 2},
        Pripad{"hex", kCsv, "1,0x10,5\n", {}, "suradnica Y nie je cislo: '0x10'", 1},
        Pripad{"inf", kCsv, "1,inf,5\n", {}, "suradnica Y nie je cislo: 'inf'", 1},
        Pripad{"nan", kCsv, "1,2,nan\n", {}, "suradnica X nie je cislo: 'nan'", 1},
        Pripad{"dve_bodky", kCsv, "1,2,3.4.5\n", {}, "suradnica X nie je cislo", 1},
        Pripad{"text_vo_vyske", kCsv, "1,2,3,vyska,OS\n", {}, "vyska nie je cislo", 1},
        Pripad{"nad_1e12",
               kCsv,
               "1,1000000000000.001,5\n",
               {},
               "suradnica Y je mimo rozsahu (najviac 1e12 m)",
               1},
        Pripad{"pretecie", kCsv, "1,2,-1e400\n", {}, "suradnica X je mimo rozsahu", 1},
        // literally: 007 and 7 are two ids outside GSI
        Pripad{"id_opakovane", kCsv, "7,1,2\n007,1,2\n7,3,4\n", {}, "id '7' uz je na riadku 1", 3},
        Pripad{"id_zle_znaky", kCsv, "1/2,1,2\n", {}, "id '1/2' nie je 1 az 16 znakov", 1},
        Pripad{"id_riadiaci_znak", kCsv, "a\x1b,1,2\n", {}, "id 'a\\x1b' nie je", 1},
        Pripad{"id_17_znakov",
               kCsv,
               "abcdefghijklmnop,1,2\nabcdefghijklmnopq,1,2\n",
               {},
               "id 'abcdefghijklmnopq' nie je 1 az 16 znakov",
               2},
        Pripad{"id_16_znakov",
               kCsv,
               "A.b+c_d-0123456Z,1,2\n",
               {B("A.b+c_d-0123456Z", 1, 2, "", 1)},
               nullptr,
               0},
        Pripad{"stlpec_dvakrat", kCsv, "id,y,x,Y\n", {}, "hlavicka ma stlpec 'Y' dvakrat", 1},
        Pripad{"neuzavrete_uvodzovky", kCsv, "1,2,3\n\"4,5,6\n", {}, "neuzavrete uvodzovky", 2},
        Pripad{"iba_hlavicka", kCsv, "# nic\nid,y,x\n", {}, "neobsahuje ziadny bod", 0},
        Pripad{"prazdny", kCsv, "", {}, "neobsahuje ziadny bod", 0}),
    [](const auto& i) { return std::string(i.param.meno); });

// Runs of blanks and tabs separate the fields, so an empty field cannot be written and the fourth
// one is told by its form. A number there is a height and a fifth field is then the code, even if
// it looks like a number: "8 1 2 -1e1 12" has the height -10 and the code "12". Other text is the
// code and must come last, so "5 10 20 K 7" is refused. "1,5" is not taken for a code but reported
// as a decimal comma.
INSTANTIATE_TEST_SUITE_P(
    Txt, MeraneBody,
    ::testing::Values(
        Pripad{"program",
               kTxt,
               "1-A 0.000 -50.000 A\n1-1 0.000 -33.500 OS\n",
               {B("1-A", 0, -50, "A", 1), B("1-1", 0, -33.5, "OS", 2)},
               nullptr,
               0},
        Pripad{"medzery_a_tabulatory",
               kTxt,
               "  P1\t600100.125   1200200.5 \t\n\t\n",
               {B("P1", 600100.125, 1200200.5, "", 1)},
               nullptr,
               0},
        Pripad{"vyska_a_kod",
               kTxt,
               "5 10 20 301.5\n6 10 20 301.5 K\n7 10 20 K\n8 1 2 -1e1 12\n",
               {BZ("5", 10, 20, 301.5, "", 1), BZ("6", 10, 20, 301.5, "K", 2),
                B("7", 10, 20, "K", 3), BZ("8", 1, 2, -10, "12", 4)},
               nullptr,
               0},
        Pripad{"bom_crlf_komentare",
               kTxt,
               kBom + "#bod y x\r\n\r\n1 2 3\r\n#\r\n2 4 5 OS\r\n",
               {B("1", 2, 3, "", 3), B("2", 4, 5, "OS", 5)},
               nullptr,
               0},
        Pripad{"id_ako_cisla",
               kTxt,
               "007 1 2\n7 1 2\n",
               {B("007", 1, 2, "", 1), B("7", 1, 2, "", 2)},
               nullptr,
               0},
        Pripad{"za_kodom_pole", kTxt, "5 10 20 K 7\n", {}, "za kodom 'K' je este pole '7'", 1},
        Pripad{
            "sest_poli", kTxt, "5 10 20 1 K 7\n", {}, "riadok ma 6 poli, najviac id y x z kod", 1},
        Pripad{"desatinna_ciarka", kTxt, "5 10,5 20\n", {}, "desatinna ciarka, pouzite bodku", 1},
        Pripad{"desatinna_ciarka_vo_vyske",
               kTxt,
               "5 10 20 1,5 OS\n",
               {},
               "vyska: desatinna ciarka, pouzite bodku",
               1},
        Pripad{"chyba_x", kTxt, "1 2 3\n5 10\n", {}, "chyba suradnica X", 2},
        Pripad{"chyba_y", kTxt, "5\n", {}, "chyba suradnica Y", 1},
        Pripad{"nie_cislo", kTxt, "5 1.2.3 4\n", {}, "suradnica Y nie je cislo: '1.2.3'", 1},
        Pripad{"nekonecno", kTxt, "5 1 -INF\n", {}, "suradnica X nie je cislo", 1},
        Pripad{"vyska_nad_1e12", kTxt, "5 1 2 2e12\n", {}, "vyska je mimo rozsahu", 1},
        Pripad{"id_opakovane", kTxt, "a 1 2\n#\nb 1 2\na 1 2\n", {}, "id 'a' uz je na riadku 1", 4},
        Pripad{"id_zle", kTxt, "bod#1 1 2\n", {}, "id 'bod#1' nie je", 1},
        Pripad{"iba_komentare", kTxt, "# 1 2 3\n\n", {}, "neobsahuje ziadny bod", 0}),
    [](const auto& i) { return std::string(i.param.meno); });

// Leading zeros are filling and are dropped from an id, but one digit stays: sixteen zeros give
// "0". So 7 and 007 are the same id here, unlike in CSV and TXT. The last unit digit sets the
// scale: 6001234567 with 6 is in tenths of a millimetre, 600123.4567 m. The range is checked in
// metres: sixteen nines in millimetres are about 1e13 m and refused, in hundredths about 1e11 m
// and taken. Words 21 and 32 are passed over.
INSTANTIATE_TEST_SUITE_P(
    Gsi, MeraneBody,
    ::testing::Values(
        Pripad{"program",
               kGsi,
               "*110001+00000000000001-A 81..10+0000000000000000 82..10-0000000000050000 "
               "71....+000000000000000A \r\n"
               "*110004+0000000000001-TK 81..10+0000000000000000 82..10+0000000000000000 "
               "71....+00000000000000TK \r\n",
               {B("1-A", 0, -50, "A", 1), B("1-TK", 0, 0, "TK", 2)},
               nullptr,
               0},
        Pripad{
            "jednotky_milimetre_desatiny_stotiny",
            kGsi,
            blok("P1", "+600123456", "-1200123456") +
                blok("P2", "+6001234567", "-12001234567", "..16") +
                blok("P3", "+60012345678", "-120012345678", "..18") +
                blok("P4", "+1", "-1", "..06"),
            {B("P1", 600123.456, -1200123.456, "", 1), B("P2", 600123.4567, -1200123.4567, "", 2),
             B("P3", 600123.45678, -1200123.45678, "", 3), B("P4", 0.0001, -0.0001, "", 4)},
            nullptr,
            0},
        Pripad{"vyska_a_ine_slova",
               kGsi,
               "*" + w("110012", '+', "5") + w("21..12", '+', "12345678") +
                   w("32..10", '+', "12000") + w("81..10", '+', "1500") + w("82..10", '+', "2500") +
                   w("83..10", '-', "305120") + w("71....", '+', "OS") + "\n",
               {BZ("5", 1.5, 2.5, -305.12, "OS", 1)},
               nullptr,
               0},
        Pripad{"nuly_na_zaciatku_id",
               kGsi,
               blok("0", "+1", "+2") + blok("000000000000000A", "+1", "+2") +
                   blok("0000000000001-A", "+1", "+2") + blok("100", "+1", "+2"),
               {B("0", 0.001, 0.002, "", 1), B("A", 0.001, 0.002, "", 2),
                B("1-A", 0.001, 0.002, "", 3), B("100", 0.001, 0.002, "", 4)},
               nullptr,
               0},
        Pripad{"posledne_slovo_bez_medzery_komentare_bom",
               kGsi,
               kBom + "# z pristroja\r\n\r\n*110001+0000000000000007 81..10+0000000000001000 " +
                   "82..10+0000000000002000\r\n",
               {B("7", 1, 2, "", 3)},
               nullptr,
               0},
        Pripad{"id_opakovane_po_nulach",
               kGsi,
               blok("7", "+1", "+2") + blok("007", "+3", "+4"),
               {},
               "id '7' uz je na riadku 1",
               2},
        Pripad{"stopy",
               kGsi,
               blok("1", "+1", "+2") + blok("2", "+1", "+2", "..17"),
               {},
               "slovo 81: jednotky v stopach",
               2},
        Pripad{"stopy_1", kGsi, blok("2", "+1", "+2", "..11"), {}, "jednotky v stopach", 1},
        Pripad{
            "nezname_jednotky", kGsi, blok("2", "+1", "+2", "..13"), {}, "nezname jednotky '3'", 1},
        Pripad{"gsi8",
               kGsi,
               "110001+00000001 81..10+00012345 82..10+00067890 \r\n",
               {},
               "GSI-8 nepojme suradnice S-JTSK v milimetroch, exportujte body ako GSI-16",
               1},
        Pripad{"gsi8_posledne_slovo",
               kGsi,
               "#\n110001+0000000A\n",
               {},
               "exportujte body ako GSI-16",
               2},
        Pripad{"kratke_slovo",
               kGsi,
               "*110001+000000000000001 81..10+0000000000001000 82..10+0000000000002000 \r\n",
               {},
               "slovo GSI '110001+000000000000001' nema 24 znakov",
               1},
        Pripad{"dlhe_slovo",
               kGsi,
               "*110001+00000000000000001 81..10+0000000000001000 82..10+0000000000002000 \r\n",
               {},
               "nema 24 znakov",
               1},
        Pripad{"neznamy_blok", kGsi, "ahoj\r\n", {}, "neznamy tvar bloku GSI", 1},
        Pripad{"neznamy_tvar_slova",
               kGsi,
               "*AB0001+0000000000000001 \r\n",
               {},
               "neznamy tvar slova GSI 'AB0001+0000000000000001 '",
               1},
        Pripad{"bez_znamienka",
               kGsi,
               "*110001 0000000000000001 \r\n",
               {},
               "neznamy tvar slova GSI",
               1},
        Pripad{"chyba_x",
               kGsi,
               "*" + w("110001", '+', "1") + w("81..10", '+', "1") + "\r\n",
               {},
               "chyba suradnica X",
               1},
        Pripad{"chyba_y",
               kGsi,
               "*" + w("110001", '+', "1") + w("82..10", '+', "1") + "\r\n",
               {},
               "chyba suradnica Y",
               1},
        Pripad{"chyba_id",
               kGsi,
               "*" + w("81..10", '+', "1") + w("82..10", '+', "1") + "\r\n",
               {},
               "chyba id bodu",
               1},
        Pripad{"prazdny_blok", kGsi, "*\r\n", {}, "chyba id bodu", 1},
        Pripad{"slovo_dvakrat",
               kGsi,
               "*" + w("110001", '+', "1") + w("81..10", '+', "1") + w("81..10", '+', "1") + "\r\n",
               {},
               "slovo 81 je v bloku dvakrat",
               1},
        Pripad{"nie_cislo", kGsi, blok("1", "+12a4", "+1"), {}, "suradnica Y nie je cislo", 1},
        Pripad{"id_zle", kGsi, blok("a/b", "+1", "+2"), {}, "id 'a/b' nie je", 1},
        Pripad{"nad_1e12",
               kGsi,
               blok("1", "+1", "-9999999999999999"),
               {},
               "suradnica X je mimo rozsahu",
               1},
        Pripad{"desatiny_milimetra_pod_1e12",
               kGsi,
               blok("1", "+9999999999999999", "-1", "..18"),
               {B("1", 99999999999.99999, -0.00001, "", 1)},
               nullptr,
               0}),
    [](const auto& i) { return std::string(i.param.meno); });

// A line of exactly kNajdlhsiRiadok bytes is taken, without its line end; one more byte is
// refused, a comment too.
INSTANTIATE_TEST_SUITE_P(Dlzka, MeraneBody,
                         ::testing::Values(Pripad{"komentar_4096",
                                                  kCsv,
                                                  "#" + dlhy(4095) + "\n1,2,3\n",
                                                  {B("1", 2, 3, "", 2)},
                                                  nullptr,
                                                  0},
                                           Pripad{"komentar_4096_crlf_bom",
                                                  kTxt,
                                                  kBom + "#" + dlhy(4095) + "\r\n1 2 3\r\n",
                                                  {B("1", 2, 3, "", 2)},
                                                  nullptr,
                                                  0},
                                           Pripad{"bod_4096",
                                                  kTxt,
                                                  "1 2 3" + dlhy(4091, ' ') + "\n",
                                                  {B("1", 2, 3, "", 1)},
                                                  nullptr,
                                                  0},
                                           Pripad{"komentar_4097",
                                                  kCsv,
                                                  "1,2,3\n#" + dlhy(4096) + "\n",
                                                  {},
                                                  "riadok dlhsi ako 4096 bajtov",
                                                  2},
                                           Pripad{"bod_4097_bez_konca",
                                                  kTxt,
                                                  "1 2 3\n\n2 3 4" + dlhy(4092, ' '),
                                                  {},
                                                  "riadok dlhsi ako 4096 bajtov",
                                                  3},
                                           Pripad{"blok_gsi_4097",
                                                  kGsi,
                                                  "*" + dlhy(4096, ' ') + "\r\n",
                                                  {},
                                                  "riadok dlhsi ako 4096 bajtov",
                                                  1}),
                         [](const auto& i) { return std::string(i.param.meno); });

// n points "P<i> <i>.5 -<i>", one a line.
std::string vela_bodov(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) {
        // For i = 3 the line is "P3 3.5 -3". Halves and whole numbers of this size are exact in
        // binary, so the values can be compared for equality without a rounding question.
        s += "P" + std::to_string(i) + " " + std::to_string(i) + ".5 -" + std::to_string(i) + "\n";
    }
    return s;
}

// Expects the output of vela_bodov(n) with nothing before it, so that point i stands on line i. A
// line lost, doubled or cut where two pieces meet shows in the id, the numbers or the line.
void over_vela_bodov(const std::vector<MeranyBod>& body, int n) {
    // Must hold before the loop, which indexes body up to n - 1.
    ASSERT_EQ(body.size(), static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const MeranyBod& b = body[static_cast<std::size_t>(i - 1)];
        // One plain condition instead of four expectations per point: the first wrong point is
        // reported and the function returns, since one lost line would shift the points after it
        // and bring thousands of failures.
        if (b.id != "P" + std::to_string(i) || b.y != i + 0.5 || b.x != -i || b.riadok != i) {
            ADD_FAILURE() << "bod " << i << ": " << b.id << " " << b.y << " " << b.x << " "
                          << b.riadok;
            return;
        }
    }
}

// Both sides of the limit: 100000 points are read, and one more is refused as a whole.
TEST(MeraneBodyLimity, NajviacBodov) {
    std::vector<MeranyBod> body;
    std::string chyba;
    ASSERT_TRUE(
        obluk::citaj_merane_body("b.txt", "# hlavicka\n" + vela_bodov(100000), kTxt, &body, &chyba))
        << chyba;
    ASSERT_EQ(body.size(), 100000u);
    EXPECT_EQ(body.back().id, "P100000");
    EXPECT_EQ(body.back().riadok, 100001);

    std::vector<MeranyBod> stare(1);
    stare[0].id = "stary";
    EXPECT_FALSE(obluk::citaj_merane_body("b.txt", vela_bodov(100001), kTxt, &stare, &chyba));
    over_chybu("b.txt", chyba, "viac ako 100000 bodov", 100001, stare);
}

// The file read in pieces: lines across the pieces, the extension in any case, a line that
// never ends refused at its limit.
using MeraneSubory = testy::SuboryCitania;

TEST_F(MeraneSubory, VelkySuborPoKusoch) {
    // The extension in capitals also has to be recognised here, since the overload that takes a
    // path gets no format.
    const std::string cesta = zapis("velky.TXT", vela_bodov(30000));
    struct stat s;
    ASSERT_EQ(stat(cesta.c_str(), &s), 0);
    // Guards the purpose of the test. Most of the lines have 22 bytes, such as "P12345 12345.5
    // -12345" with its line end, so the file is well over the 262144 bytes asked for; a shorter
    // one could pass without many lines crossing a boundary between pieces.
    ASSERT_GT(s.st_size, 4 * 65536) << "more than a few of the reader's pieces";
    std::vector<MeranyBod> body;
    std::string chyba;
    // This overload opens the file itself and takes the format from its extension; the one with
    // five arguments works on content already in memory.
    ASSERT_TRUE(obluk::citaj_merane_body(cesta, &body, &chyba)) << chyba;
    over_vela_bodov(body, 30000);
}

// Four spellings of the extensions over three formats, each file holding the same point, so that
// one expectation serves them all.
TEST_F(MeraneSubory, PriponyVLubovolnychPismenach) {
    for (const auto& [meno, obsah] :
         std::vector<std::pair<std::string, std::string>>{{"a.Csv", "id;x;y\n1;2;1\n"},
                                                          {"b.CSV", "1,1,2\n"},
                                                          {"c.txt", "1 1 2\n"},
                                                          {"d.GSI", blok("1", "+1000", "+2000")}}) {
        SCOPED_TRACE(meno);
        std::vector<MeranyBod> body;
        std::string chyba;
        ASSERT_TRUE(obluk::citaj_merane_body(zapis(meno, obsah), &body, &chyba)) << chyba;
        porovnaj(body, {B("1", 1, 2, "", meno == "a.Csv" ? 2 : 1)});
    }
}

TEST_F(MeraneSubory, Odmietnute) {
    // The third line has 200000 bytes and no line end. It has to be refused by its length although
    // the end of the line is never found.
    const std::string nekonci = zapis("nekonci.csv", "1,2,3\n2,3,4\n" + dlhy(200000));
    const std::string priecinok = pr_ + "/priecinok.gsi";
    // A directory with a valid extension gets past the check of the name. On Linux it can be
    // opened for reading and only the read fails, with EISDIR, hence the expected "nemozno citat"
    // and not "nemozno otvorit".
    ASSERT_EQ(mkdir(priecinok.c_str(), 0755), 0);
    struct Zly {
        std::string cesta;
        std::string cast;
        int riadok;
    };
    for (const Zly& z : {
             Zly{zapis("body.dat", "1,2,3\n"),
                 "ma neznamu priponu, merane body mozu byt .csv, .txt alebo .gsi", 0},
             Zly{pr_ + "/body", "ma neznamu priponu", 0},
             Zly{pr_ + "/.csv", "ma neznamu priponu", 0},
             Zly{pr_ + "/ziadny.csv", std::string("nemozno otvorit: ") + std::strerror(ENOENT), 0},
             Zly{priecinok, std::string("nemozno citat: ") + std::strerror(EISDIR), 0},
             Zly{zapis("prazdny.txt", ""), "neobsahuje ziadny bod", 0},
             Zly{nekonci, "riadok dlhsi ako 4096 bajtov", 3},
         }) {
        SCOPED_TRACE(z.cesta);
        // An old point is put in before each read, as in the tables above, so that the check can
        // see what a refused read did to the caller's vector.
        std::vector<MeranyBod> body(1);
        body[0].id = "stary";
        std::string chyba;
        EXPECT_FALSE(obluk::citaj_merane_body(z.cesta, &body, &chyba));
        over_chybu(z.cesta, chyba, z.cast.c_str(), z.riadok, body);
    }
}

// The program's own points files read back: the worked route of key 1 with A at 1+243.50 and
// whole chainages every 20 m, its first rows' values typed by hand (A, 1, 2, TK on the
// straight, 3 on the arc of radius 100 about (100, 0)).
TEST_F(MeraneSubory, SuboryProgramu) {
    const std::string csv = pr_ + "/p.csv", txt = pr_ + "/p.txt", gsi = pr_ + "/p.gsi";
    const std::string csv2 = pr_ + "/s.csv", gsi2 = pr_ + "/s.gsi";
    // The typed session: key 1 with its two tangents and the radius 100, then the setting out from
    // A [0, -50] to B [150, 100] with a step of 20, and k to end. Both runs use it, so their axis
    // points are the same and only the options differ.
    const std::string vstup = "1\n0 0 0 50\n50 100 100 100\n100\n\np\n0 -50 150 100\n20\n\n\nk\n";
    // One run writes the three formats, so they hold the same points and can be held against one
    // list.
    const testy::Beh b = testy::spusti_program({"--body", csv, "--body", txt, "--body", gsi,
                                                "--stanicenie-a", "1+243.50", "--cele-stanicenia"},
                                               vstup);
    ASSERT_EQ(b.kod, 0) << b.chyby;
    // the same with the columns and words of the offsets and of a station
    const testy::Beh b2 = testy::spusti_program(
        {"--body", csv2, "--body", gsi2, "--stanicenie-a", "1+243.50", "--cele-stanicenia",
         "--odsadenia", "-3.5,2", "--stanovisko", "10,-20", "--orientacia", "10,-100"},
        vstup);
    ASSERT_EQ(b2.kod, 0) << b2.chyby;

    const std::vector<Bod> readme = {B("1-A", 0, -50, "A", 0), B("1-1", 0, -33.5, "OS", 0),
                                     B("1-2", 0, -13.5, "OS", 0), B("1-TK", 0, 0, "TK", 0),
                                     B("1-3", 0.211, 6.495, "OS", 0)};
    for (const std::string& cesta : {csv, txt, gsi, csv2, gsi2}) {
        SCOPED_TRACE(cesta);
        std::vector<MeranyBod> body;
        std::string chyba;
        ASSERT_TRUE(obluk::citaj_merane_body(cesta, &body, &chyba)) << chyba;
        // Of these files only the CSV ones begin with a header; in TXT and GSI the first line is
        // already a point.
        const bool s_hlavickou = cesta == csv || cesta == csv2;
        const bool odsadenia = cesta == csv2 || cesta == gsi2;
        // every row a point: a line each, after the header
        const std::string text = testy::obsah_suboru(cesta);
        // Counting line ends gives the number of rows because the last row ends with one too. The
        // header is taken off below, so a row that the reader skipped would show as a difference.
        const auto riadkov = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        ASSERT_EQ(body.size(), riadkov - (s_hlavickou ? 1 : 0));
        std::vector<MeranyBod> os;  // the axis points, in order
        for (std::size_t i = 0; i < body.size(); ++i) {
            // Point i, counted from 0, is on line i + 1, or on i + 2 below a header.
            EXPECT_EQ(body[i].riadok, static_cast<int>(i) + 1 + (s_hlavickou ? 1 : 0));
            // The files hold no heights. This matters most for the CSV with offsets, whose further
            // columns of numbers must not be taken for one.
            EXPECT_FALSE(body[i].ma_z);
            // The search starts behind "1-", the number of the listing. An offset point has the
            // side and the distance added to the id of its axis point, as in "1-AL3.50" or
            // "1-AP2.00", while ids such as "1-TK" contain neither letter.
            const bool na_osi = body[i].id.find_first_of("LP", 2) == std::string::npos;
            if (na_osi) os.push_back(body[i]);
        }
        // The list covers just the start of the route, so there may be more axis points, but fewer
        // would make the loop run past the end of os.
        ASSERT_GE(os.size(), readme.size());
        for (std::size_t i = 0; i < readme.size(); ++i) {
            EXPECT_EQ(os[i].id, readme[i].id);
            EXPECT_EQ(os[i].y, readme[i].y);
            EXPECT_EQ(os[i].x, readme[i].x);
            EXPECT_EQ(os[i].kod, readme[i].kod);
        }
        if (odsadenia) {
            // two offset points beside each axis point, 3.5 m left and 2 m right
            EXPECT_EQ(body.size(), 3 * os.size());
            EXPECT_EQ(body[1].id, "1-AL3.50");
            EXPECT_EQ(body[1].y, -3.5);
            EXPECT_EQ(body[1].x, -50);
            EXPECT_EQ(body[2].id, "1-AP2.00");
            EXPECT_EQ(body[2].y, 2);
            EXPECT_EQ(body[2].x, -50);
        }
    }
}

}  // namespace
