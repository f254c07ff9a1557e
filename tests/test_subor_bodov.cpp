// The points file (--csv): read back with a real CSV parser (libcsv), it gives the console's
// listing digit for digit, every chainage and piece from the route's own lengths computed here,
// and the main points; several listings, a chainage for A, exact angles; every kind of file
// that cannot be written.
#include <csv.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program.h"
#include "subory.h"

namespace {

using testy::obsah_suboru;

using Riadky = std::vector<std::vector<std::string>>;

struct Citac {
    Riadky riadky;
    std::vector<std::string> riadok;
};

void pole(void* data, std::size_t dlzka, void* c) {
    static_cast<Citac*>(c)->riadok.emplace_back(static_cast<const char*>(data), dlzka);
}
void koniec_riadku(int, void* c) {
    Citac* citac = static_cast<Citac*>(c);
    citac->riadky.push_back(citac->riadok);
    citac->riadok.clear();
}

// The file as a strict CSV parser reads it.
Riadky citaj_csv(const std::string& text) {
    csv_parser p;
    EXPECT_EQ(csv_init(&p, CSV_STRICT | CSV_STRICT_FINI), 0);
    Citac c;
    EXPECT_EQ(csv_parse(&p, text.data(), text.size(), pole, koniec_riadku, &c), text.size())
        << csv_strerror(csv_error(&p));
    EXPECT_EQ(csv_fini(&p, pole, koniec_riadku, &c), 0);
    csv_free(&p);
    return c.riadky;
}

// The console's listing: number, Y and X as printed.
struct Bod {
    int cislo;
    std::string y, x;
};

std::vector<Bod> vypis_konzoly(const std::string& vystup, std::size_t od = 0) {
    std::vector<Bod> body;
    std::size_t i = vystup.find("\nSuradnice podrobnych bodov:\n", od);
    if (i == std::string::npos) return body;
    std::istringstream s(vystup.substr(i + 30));
    std::string riadok;
    while (std::getline(s, riadok)) {
        int cislo = 0;
        char y[64], x[64];
        if (std::sscanf(riadok.c_str(), "\t %d [ %63[^,], %63s ]", &cislo, y, x) != 3) {
            if (riadok.find("pokracovanie") != std::string::npos || riadok.empty()) continue;
            break;
        }
        body.push_back({cislo, y, x});
    }
    return body;
}

std::string tri(double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%.3f", v);
    return t;
}

const char kHlavicka[] = "zoznam,bod,stanicenie,usek,y,x";

// A worked example: key 1 with t1 along +X into VB [0, 100], t2 along +Y, r 100 m; TK [0, 0],
// KT [100, 100], K on the arc. Route from A [0, -50] to B [150, 100], stationing 20 m: points on
// all three pieces. The arc is r alfa / 63.662 = 157.0796 m, the route 257.0796 m.
const std::string kKrivka = "1\n0 0 0 50\n50 100 100 100\n100\n\n";
const std::string kTrasa = "p\n0 -50 150 100\n20\n" + std::string(2, '\n');
constexpr double kOblukDlzka = 100 * 100 / 63.662;

struct Ocakavane {
    double dATK, oblukDlzka, krok, stanicenie_a;
};

// Checks one listing's rows against the console listing and the route's lengths.
void porovnaj_zoznam(const Riadky& riadky, const std::string& zoznam,
                     const std::vector<Bod>& konzola, const Ocakavane& o) {
    std::vector<std::vector<std::string>> body, hlavne;
    double predosle = -1e300;
    for (const auto& r : riadky) {
        if (r[0] != zoznam) continue;
        ASSERT_EQ(r.size(), 6u);
        const double s = std::stod(r[2]);
        EXPECT_GE(s, predosle) << "rows in order of chainage";
        predosle = s;
        (r[1] == "A" || r[1] == "TK" || r[1] == "K" || r[1] == "KT" || r[1] == "B" ? hlavne : body)
            .push_back(r);
    }
    ASSERT_EQ(body.size(), konzola.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto& r = body[i];
        SCOPED_TRACE("point " + r[1]);
        EXPECT_EQ(r[1], std::to_string(konzola[i].cislo));
        EXPECT_EQ(r[4], konzola[i].y);
        EXPECT_EQ(r[5], konzola[i].x);
        const double s = konzola[i].cislo * o.krok;
        EXPECT_EQ(r[2], tri(o.stanicenie_a + s));
        const char* usek = s <= o.dATK ? "A-TK" : s <= o.dATK + o.oblukDlzka ? "TK-KT" : "KT-B";
        EXPECT_EQ(r[3], usek);
    }
    ASSERT_EQ(hlavne.size(), 5u);
    const char* mena[] = {"A", "TK", "K", "KT", "B"};
    const double stanicenia[] = {0, o.dATK, o.dATK + o.oblukDlzka / 2, o.dATK + o.oblukDlzka};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hlavne[i][1], mena[i]);
        // the program's own TK may lie a fraction of a millimetre off the ideal one
        if (i < 4) {
            EXPECT_NEAR(std::stod(hlavne[i][2]), o.stanicenie_a + stanicenia[i], 1e-3) << mena[i];
        }
    }
}

class SuborBodov : public ::testing::Test {
   protected:
    std::string cesta_ = testy::docasny_priecinok() + "/body.csv";
};

TEST_F(SuborBodov, TriUsekyAkoNaKonzole) {
    const testy::Beh b = testy::spusti_program({"--csv", cesta_}, kKrivka + kTrasa + "k\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const std::string text = obsah_suboru(cesta_);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find('"'), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    const Riadky r = citaj_csv(text);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0], (std::vector<std::string>{"zoznam", "bod", "stanicenie", "usek", "y", "x"}));
    const std::vector<Bod> konzola = vypis_konzoly(b.vystup);
    ASSERT_EQ(konzola.size(), 12u);
    porovnaj_zoznam(r, "1", konzola, {50, kOblukDlzka, 20, 0});
    // the main points where the console's results block and the typed A and B put them
    EXPECT_EQ(r[1], (std::vector<std::string>{"1", "A", "0.000", "A-TK", "0.000", "-50.000"}));
    EXPECT_EQ(r.back()[1] + r.back()[3] + r.back()[4] + r.back()[5], "BKT-B150.000100.000");
    EXPECT_NEAR(std::stod(r.back()[2]), 100 + kOblukDlzka, 1e-3);
    for (const auto& riadok : r) {
        if (riadok[1] == "KT") {
            EXPECT_EQ(riadok[4] + " " + riadok[5], "100.000 100.000");
        }
        if (riadok[1] == "K") {
            EXPECT_EQ(riadok[4] + " " + riadok[5], "29.289 70.710");
        }
    }
}

TEST_F(SuborBodov, ZoznamOdTKAStanicenieA) {
    // Key 5 takes TK [0, 0] as typed (the same curve, turning right); A at TK: the first
    // piece is empty and A and TK share the chainage of A.
    const testy::Beh b =
        testy::spusti_program({"--csv=" + cesta_, "--stanicenie-a", "1250.5"},
                              "5\n0 0 100 100\n100\np\n\np\n0 0 150 100\n25\n\n\nk\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const Riadky r = citaj_csv(obsah_suboru(cesta_));
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[1][1], "A");
    EXPECT_EQ(r[1][2], "1250.500");
    EXPECT_EQ(r[2][1], "TK");
    EXPECT_EQ(r[2][2], "1250.500");
    porovnaj_zoznam(r, "1", vypis_konzoly(b.vystup), {0, kOblukDlzka, 25, 1250.5});
}

TEST_F(SuborBodov, ViacZoznamovJednaHlavicka) {
    // the same curve twice, listed at 20 m and at 40 m
    const testy::Beh b = testy::spusti_program(
        {"--csv", cesta_}, kKrivka + kTrasa + kKrivka + "p\n0 -50 150 100\n40\n\nk\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const std::string text = obsah_suboru(cesta_);
    EXPECT_EQ(text.find(kHlavicka), 0u);
    EXPECT_EQ(text.find(kHlavicka, 1), std::string::npos);
    const Riadky r = citaj_csv(text);
    const std::size_t druhy = b.vystup.find("Suradnice podrobnych bodov");
    porovnaj_zoznam(r, "1", vypis_konzoly(b.vystup), {50, kOblukDlzka, 20, 0});
    porovnaj_zoznam(r, "2", vypis_konzoly(b.vystup, druhy + 1), {50, kOblukDlzka, 40, 0});
    EXPECT_EQ(r.size(), 1u + (12 + 5) + (6 + 5));
}

TEST_F(SuborBodov, PresneUhlyAkoKonzola) {
    const testy::Beh b =
        testy::spusti_program({"--presne", "--csv", cesta_}, kKrivka + kTrasa + "k\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const Riadky r = citaj_csv(obsah_suboru(cesta_));
    // with 200/pi the arc is the true quarter circle, 157.0796 m, and K its exact middle
    porovnaj_zoznam(r, "1", vypis_konzoly(b.vystup), {50, 100 * std::acos(-1.0) / 2, 20, 0});
    for (const auto& riadok : r) {
        if (riadok[1] == "K") {
            EXPECT_EQ(riadok[4] + " " + riadok[5], "29.289 70.711");
        }
    }
}

TEST_F(SuborBodov, ZastavenyVypocetNezapiseNic) {
    // refused stationing; A off t1 and the question answered n
    const testy::Beh b =
        testy::spusti_program({"--csv", cesta_}, kKrivka + "p\n0 -50 150 100\n0\n" + kKrivka +
                                                     "p\n0.5 -50 150 100\nn\nk\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    // a file appears with its first listing
    EXPECT_NE(access(cesta_.c_str(), F_OK), 0);
}

struct ZlySubor {
    const char* meno;
    const char* cesta;
    int kod;            // 2: refused at start; 1: failed while writing
    const char* dovod;  // in the line on standard error
};

class ZleSuboryBodov : public ::testing::TestWithParam<ZlySubor> {};

TEST_P(ZleSuboryBodov, RiadokNaStderr) {
    const ZlySubor& p = GetParam();
    const std::string vstup = kKrivka + kTrasa + "k\n";
    const testy::Beh b = testy::spusti_program({"--csv", p.cesta}, vstup);
    EXPECT_EQ(b.kod, p.kod);
    EXPECT_EQ(b.chyby.find('\n'), b.chyby.size() - 1) << "one line: " << b.chyby;
    EXPECT_NE(b.chyby.find(p.cesta), std::string::npos) << b.chyby;
    EXPECT_NE(b.chyby.find(p.dovod), std::string::npos) << b.chyby;
    if (p.kod == 2) {
        EXPECT_EQ(b.vystup, "") << "no dialogue";
    } else {
        // the console listing is never affected
        EXPECT_EQ(b.vystup, testy::spusti_program({}, vstup).vystup);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, ZleSuboryBodov,
    ::testing::Values(ZlySubor{"chyba_priecinok", "/nonexistent-obluk/body.csv", 2, "nemozno"},
                      ZlySubor{"pod_suborom", "/dev/null/body.csv", 2, "nemozno"},
                      // read-only for root as well
                      ZlySubor{"len_na_citanie", "/sys/body.csv", 2, "nemozno"},
                      ZlySubor{"plny_disk", "/dev/full", 1, "zapis zlyhal"}),
    [](const auto& i) { return std::string(i.param.meno); });

}  // namespace
