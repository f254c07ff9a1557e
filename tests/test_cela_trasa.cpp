// --trasa: a whole road from its polygon in one run. The three-curve road of
// tests/presne/cesta.py through the whole program into a points file read back with a real CSV
// parser (libcsv): every main point and every point at a whole chainage within the printed
// millimetre of the exact road, one chainage through every joint, ids without a listing's
// number, the report's lines with the file's digits. Then every refusal at start: one line on
// stderr, status 2, nothing written, nothing on standard output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "csv_subor.h"
#include "program.h"
#include "spolocne.h"
#include "subory.h"

namespace {

struct PresnaKrivkaCesty {
    const char* vrchol;
    double alfa, T1, T2;
};
struct PresnyBodCesty {
    const char* nazov;
    double s, y, x;
};
#include "presne/cesta.inc"

// the road of tests/presne/cesta.py
constexpr char kCesta[] =
    "# id y x r l1 l2\n"
    "Z 512300 1213400\n"
    "V1 512700 1213700 300\n"
    "V2 513300 1213600 400 80\n"
    "V3 513800 1214100 350 100 60\n"
    "KO 514500 1214200\n";

void zapis(const std::string& cesta, const std::string& obsah) {
    std::ofstream(cesta, std::ios::binary) << obsah;
}

using Riadky = testy::RiadkyCsv;
using testy::citaj_csv;

// A printed value within its last digit's half of the exact one.
void na_milimeter(const std::string& text, double presne) {
    EXPECT_LE(std::fabs(std::stod(text) - presne), 0.0005 + 1e-7) << text << " vs " << presne;
}

TEST(CelaTrasa, BodySuboruNaMilimeterPresnejCesty) {
    testy::Priecinok d;
    ASSERT_TRUE(d.ok());
    zapis(d / "cesta.txt", kCesta);
    const testy::Beh b = testy::spusti_program({"--trasa", d / "cesta.txt", "--krok", "50",
                                                "--stanicenie-a", "1000", "--csv", d / "body.csv"},
                                               "");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    EXPECT_EQ(b.chyby, "");
    const Riadky r = citaj_csv(testy::obsah_suboru(d / "body.csv"));
    ASSERT_GT(r.size(), 1u);
    ASSERT_EQ(r[0], (std::vector<std::string>{"id", "zoznam", "bod", "stanicenie", "usek", "y", "x",
                                              "kod"}));
    std::map<std::string, std::vector<std::string>> podla_id;
    for (std::size_t i = 1; i < r.size(); ++i) podla_id[r[i][0]] = r[i];
    // every main point, once, under its name
    for (const PresnyBodCesty& h : kPresneHlavne) {
        SCOPED_TRACE(h.nazov);
        ASSERT_EQ(podla_id.count(h.nazov), 1u);
        const auto& riadok = podla_id[h.nazov];
        EXPECT_EQ(riadok[1], "1");
        na_milimeter(riadok[3], 1000 + h.s);
        na_milimeter(riadok[5], h.y);
        na_milimeter(riadok[6], h.x);
    }
    // the points at whole multiples of 50 m: numbered along the road, no "1-" before them
    for (std::size_t i = 0; i < std::size(kPresneBody); ++i) {
        const std::string id = std::to_string(i + 1);
        SCOPED_TRACE(id);
        ASSERT_EQ(podla_id.count(id), 1u);
        const auto& riadok = podla_id[id];
        EXPECT_EQ(riadok[2], id);
        na_milimeter(riadok[3], 1000 + kPresneBody[i].s);
        EXPECT_EQ(std::fmod(std::stod(riadok[3]), 50.0), 0.0) << riadok[3];
        na_milimeter(riadok[5], kPresneBody[i].y);
        na_milimeter(riadok[6], kPresneBody[i].x);
    }
    EXPECT_EQ(r.size(), 1 + std::size(kPresneHlavne) + std::size(kPresneBody));
    // one chainage: rising through every row, each row on the piece between its neighbours'
    // main points, pieces named by their ends
    double pred = -1;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const double s = std::stod(r[i][3]);
        EXPECT_GT(s, pred) << r[i][0];
        pred = s;
    }
    EXPECT_EQ(podla_id["TKV1"][4], "Z-TKV1");
    EXPECT_EQ(podla_id["KTV1"][4], "TKV1-KTV1");
    EXPECT_EQ(podla_id["ZPV2"][4], "KTV1-ZPV2");
    EXPECT_EQ(podla_id["KO"][4], "KPV3-KO");

    // the report: its first line, and each point's line with the file's digits
    std::istringstream s(b.vystup);
    std::string riadok;
    std::getline(s, riadok);
    EXPECT_EQ(riadok, "Trasa: " + (d / "cesta.txt") +
                          ", 3 oblukov, dlzka 2467.604 m, stanicenie 1+000.00 az 3+467.60");
    const std::size_t body = b.vystup.find("\nBody vytycenia:\n");
    ASSERT_NE(body, std::string::npos);
    std::istringstream riadky(b.vystup.substr(body + 17));
    std::getline(riadky, riadok);  // the header
    for (std::size_t i = 1; i < r.size(); ++i) {
        ASSERT_TRUE(std::getline(riadky, riadok));
        std::istringstream stlpce(riadok);
        std::string id, st, y, x;
        stlpce >> id >> st >> y >> x;
        EXPECT_EQ(id, r[i][0]);
        EXPECT_EQ(y, r[i][5]);
        EXPECT_EQ(x, r[i][6]);
    }
    EXPECT_FALSE(std::getline(riadky, riadok)) << riadok;
}

// A curve that begins at the road's start and ends at its end (T = r tan(25 gon) = 150 m on
// both legs), a stake-out point 0.4 mm beyond the start: each peg once, the ends under their ids.
TEST(CelaTrasa, KoncePodSvojimiMenami) {
    testy::Priecinok d;
    ASSERT_TRUE(d.ok());
    zapis(d / "c.txt",
          "A 0 -150\nV1 0 0 362.1320343559642\nB 106.06601717798213 106.06601717798213\n");
    const testy::Beh b = testy::spusti_program({"--trasa", d / "c.txt", "--krok", "10",
                                                "--stanicenie-a", "999.9996", "--csv", d / "b.csv"},
                                               "");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const Riadky r = citaj_csv(testy::obsah_suboru(d / "b.csv"));
    ASSERT_GT(r.size(), 3u);
    EXPECT_EQ(r[1][0], "A");
    EXPECT_EQ(r[1][2], "1");  // the stake-out number of the peg
    EXPECT_EQ(r[1][3], "1000.000");
    EXPECT_EQ(r[2][0], "2");
    EXPECT_EQ(r.back()[0], "B");
    for (const auto& riadok : r) {
        EXPECT_NE(riadok[0], "TKV1");
        EXPECT_NE(riadok[0], "KTV1");
        EXPECT_NE(riadok[0], "1");
    }
}

struct Odmietnutie {
    const char* meno;
    const char* subor;               // the road file's content
    std::vector<std::string> volby;  // after --trasa FILE (FILE stands for the road's path)
    const char* sprava;              // the stderr line after "obluk: " and before its end
};

void PrintTo(const Odmietnutie& o, std::ostream* os) {
    *os << o.meno;
}

class OdmietnutaTrasa : public testing::TestWithParam<Odmietnutie> {};

TEST_P(OdmietnutaTrasa, JedenRiadokStav2NicZapisane) {
    const Odmietnutie& o = GetParam();
    testy::Priecinok d;
    ASSERT_TRUE(d.ok());
    const std::string cesta = d / "c.txt";
    zapis(cesta, o.subor);
    std::vector<std::string> argumenty = {"--trasa", cesta};
    for (const std::string& v : o.volby) argumenty.push_back(v == "FILE" ? cesta : v);
    argumenty.insert(argumenty.end(), {"--csv", d / "body.csv"});
    const testy::Beh b = testy::spusti_program(argumenty, "");
    EXPECT_EQ(b.kod, 2);
    std::string sprava = o.sprava;
    for (std::size_t i = sprava.find("FILE"); i != std::string::npos; i = sprava.find("FILE")) {
        sprava.replace(i, 4, cesta);
    }
    EXPECT_EQ(b.chyby, "obluk: " + sprava + "\n");
    EXPECT_EQ(b.vystup, "");
    EXPECT_FALSE(std::filesystem::exists(d / "body.csv"));
    EXPECT_EQ(testy::obsah_suboru(cesta), o.subor);
}

// 50 gon turns: T = r tan(25 gon); r 362.132 gives T 150 m. V2 lies 200 m from V1 at 50 gon.
INSTANTIATE_TEST_SUITE_P(
    CelaTrasa, OdmietnutaTrasa,
    testing::Values(
        Odmietnutie{"prekryv",
                    "A 0 -300\nV1 0 0 362.132034\nV2 141.421356 141.421356 362.132034\n"
                    "B 141.421356 441.421356\n",
                    {"--krok", "10"},
                    "subor 'FILE': krivky vrcholov 'V1' (riadok 2) a 'V2' (riadok 3) sa "
                    "prekryvaju o 100.00 m na spolocnom useku"},
        Odmietnutie{"presah_zaciatku",
                    "A 0 -100\nV1 0 0 362.132034\nB 212.132 212.132\n",
                    {"--krok", "10"},
                    "subor 'FILE', riadok 2: krivka vrcholu 'V1' zacina 50.00 m pred "
                    "zaciatkom trasy 'A'"},
        Odmietnutie{"presah_konca",
                    "A 0 -300\nV1 0 0 362.132034\nB 84.853 84.853\n",
                    {"--krok", "10"},
                    "subor 'FILE', riadok 2: krivka vrcholu 'V1' konci 30.00 m za koncom "
                    "trasy 'B'"},
        Odmietnutie{"bez_odklonu",
                    "A 0 0\n# a vertex on the line\nV1 0 100 50\nB 0 300\n",
                    {"--krok", "10"},
                    "subor 'FILE', riadok 3: vrchol 'V1' nema odklon: trasa v nom neodbocuje"},
        Odmietnutie{"obrat",
                    "A 0 0\nV1 0 100 50\nB 0 50\n",
                    {"--krok", "10"},
                    "subor 'FILE', riadok 2: vrchol 'V1' otaca trasu spat (odklon 200 gon)"},
        Odmietnutie{"nulovy_usek",
                    "A 0 0\nV1 0 100 50\nV2 0 100 50\nB 100 200\n",
                    {"--krok", "10"},
                    "subor 'FILE', riadok 3: bod 'V2' je ten isty bod ako 'V1', usek medzi "
                    "nimi ma dlzku 0"},
        Odmietnutie{"dlhe_prechodnice",
                    "A 0 0\nV1 0 1000 100 200\nB 1000 1000\n",
                    {"--krok", "10"},
                    "subor 'FILE', riadok 2: prechodnice vrcholu 'V1' su na jeho odklon "
                    "pridlhe (fi1 + fi2 > alfa)"},
        Odmietnutie{"viac_ako_10_milionov_bodov",
                    "A 0 0\nB 0 200000\n",
                    {"--krok", "0.01"},
                    "subor 'FILE': trasa s krokom 0.01 m by mala 20000003 bodov, najviac "
                    "10000000"},
        // ids the road derives: the stake-out numbers, the main points' names
        Odmietnutie{"id_je_cislo_bodu",
                    "1 0 0\nB 0 200\n",
                    {"--krok", "10"},
                    "subor 'FILE', riadok 1: id '1' je aj podrobny bod z 1 az 19"},
        Odmietnutie{"id_je_hlavny_bod",
                    "A 0 0\nV1 0 100 50\nKV1 100 200\n",
                    {"--krok", "10"},
                    "subor 'FILE', riadok 3: id 'KV1' je aj hlavny bod K vrcholu 'V1' z riadku 2"},
        Odmietnutie{"bez_kroku",
                    "A 0 0\nB 0 200\n",
                    {},
                    "volba --trasa potrebuje krok stanicenia: '--krok' (pozri obluk --help)"},
        Odmietnutie{"krok_mimo_rozsahu",
                    "A 0 0\nB 0 200\n",
                    {"--krok", "0.001"},
                    "krok nie je desiatkove cislo od 0.01 do 10000 metrov: '0.001' (pozri obluk "
                    "--help)"},
        Odmietnutie{"subor_trasy_je_vystupom",
                    "A 0 0\nB 0 200\n",
                    {"--krok", "10", "--body", "FILE"},
                    "subor 'FILE' je zaroven vystupom 'FILE'"}),
    [](const testing::TestParamInfo<Odmietnutie>& i) { return std::string(i.param.meno); });

TEST(CelaTrasa, KrokBezTrasyOdmietnuty) {
    const testy::Beh b = testy::spusti_program({"--krok", "10"}, "");
    EXPECT_EQ(b.kod, 2);
    EXPECT_EQ(b.chyby,
              "obluk: volba plati len so suborom --trasa: '--krok' (pozri obluk --help)\n");
}

}  // namespace
