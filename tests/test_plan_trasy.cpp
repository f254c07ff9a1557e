// The printed plan through the whole program (--plan): a page or a file per listing, read back
// with poppler-utils; every kind of FILE that cannot be written; the module missing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "program.h"
#include "subory.h"

namespace {

// A worked example: key 1, r 100 m, alfa 100 gon, route A [0, -50] to B [150, 100] at 20 m;
// then the same curve listed again at 40 m.
const std::string kKrivka = "1\n0 0 0 50\n50 100 100 100\n100\n\n";
const std::string kDvaZoznamy =
    kKrivka + "p\n0 -50 150 100\n20\n\n\n" + kKrivka + "p\n0 -50 150 100\n40\n\nk\n";

bool existuje(const std::string& cesta) {
    struct stat s {};
    return stat(cesta.c_str(), &s) == 0 && s.st_size > 0;
}

// What a command prints on its standard output.
std::string vystup_prikazu(const std::string& prikaz) {
    std::string von;
    testy::spusti_prikaz(prikaz, &von);
    return von;
}

class PlanTrasy : public ::testing::Test {
   protected:
    void SetUp() override {
#if !OBLUK_PLAN_CAIRO
        GTEST_SKIP() << "built without the plan module";
#endif
    }
    std::string priecinok_ = testy::docasny_priecinok();
};

TEST_F(PlanTrasy, PdfStranaZaZoznam) {
    const std::string pdf = priecinok_ + "/plan.pdf";
    const testy::Beh b = testy::spusti_program({"--plan", pdf, "--presne"}, kDvaZoznamy);
    ASSERT_EQ(b.kod, 0) << b.chyby;
    EXPECT_EQ(b.chyby, "");
    // each listing: its plan, then the table of its points
    EXPECT_NE(vystup_prikazu("pdfinfo '" + pdf + "'").find("Pages:           4"),
              std::string::npos);
    const std::string text = vystup_prikazu("pdftotext -layout '" + pdf + "' -");
    for (const char* s : {"zoznam c. 1", "zoznam c. 2", "Mierka 1:", "TK", "KT", "VB", "presne",
                          "1-TK", "1-12", "2-KT", "2-6"}) {
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    }
}

// The legend names the gon-radian factor its points were computed with: exact with any option
// (the plan alone too, or with --presne), the customary 63.662 only with --ro-63662.
TEST_F(PlanTrasy, LegendaUvadzaPrevodUhlov) {
    struct Pripad {
        std::vector<std::string> volby;
        const char* riadok;
        const char* nie;
    };
    for (const Pripad& p : {Pripad{{}, "uhly 200/pi gon/rad", "uhly 63.662"},
                            Pripad{{"--presne"}, "uhly 200/pi gon/rad", "uhly 63.662"},
                            Pripad{{"--ro-63662"}, "uhly 63.662 gon/rad", "uhly 200/pi"}}) {
        const std::string pdf = priecinok_ + "/uhly.pdf";
        std::vector<std::string> a = {"--plan", pdf};
        a.insert(a.end(), p.volby.begin(), p.volby.end());
        SCOPED_TRACE(p.riadok);
        const testy::Beh b = testy::spusti_program(a, kKrivka + "p\n0 -50 150 100\n20\n\n\nk\n");
        ASSERT_EQ(b.kod, 0) << b.chyby;
        // the plan's sheet only: the table of points has no legend
        const std::string text = vystup_prikazu("pdftotext -l 1 -layout '" + pdf + "' -");
        EXPECT_NE(text.find(p.riadok), std::string::npos) << text;
        EXPECT_EQ(text.find(p.nie), std::string::npos) << text;
    }
}

// With a station every sheet says what the crew sets up on and the scale factor its distances
// on the ground are reduced by.
TEST_F(PlanTrasy, StanoviskoAFaktorMierkyNaKazdomListe) {
    const std::string pdf = priecinok_ + "/plan.pdf";
    const testy::Beh b =
        testy::spusti_program({"--plan", pdf, "--stanovisko", "20,-40", "--orientacia", "-80,-40",
                               "--faktor-mierky", "0.9996"},
                              kKrivka + "p\n0 -50 150 100\n20\n\n\nk\n");
    ASSERT_EQ(b.kod, 0) << b.chyby;
    const std::string text = vystup_prikazu("pdftotext -layout '" + pdf + "' -");
    std::size_t listov = 0;
    for (std::size_t i = text.find("Stanovisko ST:"); i != std::string::npos;
         i = text.find("Stanovisko ST:", i + 1)) {
        ++listov;
        const std::string riadok = text.substr(i, text.find('\n', i) - i);
        EXPECT_NE(riadok.find("K 0.999600"), std::string::npos) << riadok;
    }
    EXPECT_EQ(listov, 2u) << text;  // the plan and the table of its points
}

TEST_F(PlanTrasy, PngSuborZaZoznam) {
    const testy::Beh b = testy::spusti_program({"--plan=" + priecinok_ + "/plan.PNG"}, kDvaZoznamy);
    ASSERT_EQ(b.kod, 0) << b.chyby;
    EXPECT_TRUE(existuje(priecinok_ + "/plan.PNG"));
    EXPECT_TRUE(existuje(priecinok_ + "/plan-4.PNG"));  // a plan and a table each
    EXPECT_FALSE(existuje(priecinok_ + "/plan-5.PNG"));
}

struct ZlyPlan {
    const char* meno;
    std::string cesta;  // "{}" stands for the test's own folder
    int kod;            // 2: refused at start; 1: failed while writing
    const char* dovod;  // in the line on standard error
};

void PrintTo(const ZlyPlan& p, std::ostream* os) {
    *os << p.meno;
}

class ZlePlany : public PlanTrasy, public ::testing::WithParamInterface<ZlyPlan> {};

TEST_P(ZlePlany, RiadokNaStderr) {
    const ZlyPlan& p = GetParam();
    std::string cesta = p.cesta;
    if (cesta.rfind("{}", 0) == 0) cesta = priecinok_ + cesta.substr(2);
    // a full disk behind a name with the extension of a plan
    ASSERT_EQ(symlink("/dev/full", (priecinok_ + "/plny.pdf").c_str()), 0);
    const std::string vstup = kKrivka + "p\n0 -50 150 100\n20\n\n\nk\n";
    const testy::Beh b = testy::spusti_program({"--plan", cesta}, vstup);
    EXPECT_EQ(b.kod, p.kod);
    EXPECT_EQ(b.chyby.find('\n'), b.chyby.size() - 1) << "one line: " << b.chyby;
    EXPECT_NE(b.chyby.find(cesta), std::string::npos) << b.chyby;
    EXPECT_NE(b.chyby.find(p.dovod), std::string::npos) << b.chyby;
    if (p.kod == 2) {
        EXPECT_EQ(b.vystup, "") << "no dialogue";
    } else {
        // with a file the session computes with exact angles, as --presne alone
        EXPECT_EQ(b.vystup, testy::spusti_program({"--presne"}, vstup).vystup)
            << "the console unaffected";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, ZlePlany,
    ::testing::Values(ZlyPlan{"neznama_pripona", "{}/plan.jpg", 2, "neznamu priponu"},
                      ZlyPlan{"bez_pripony", "{}/plan", 2, "neznamu priponu"},
                      ZlyPlan{"chyba_priecinok", "{}/nie/plan.pdf", 2, "nemozno vytvorit"},
                      // read-only for root as well
                      ZlyPlan{"len_na_citanie", "/sys/plan.pdf", 2, "nemozno vytvorit"},
                      ZlyPlan{"plny_disk", "{}/plny.pdf", 1, "zlyhal"}),
    [](const auto& i) { return std::string(i.param.meno); });

// The built program itself: a module once loaded stays loaded for the life of a process.
TEST_F(PlanTrasy, BezModuluOdmietnute) {
    const std::string prazdny = testy::docasny_priecinok();
    const std::string chyby = priecinok_ + "/chyby.txt";
    const std::string prikaz = "OBLUK_MODULY='" + prazdny + "' '" + OBLUK_PROGRAM + "' --plan '" +
                               priecinok_ + "/plan.pdf' </dev/null 2>'" + chyby + "'; echo $?";
    EXPECT_EQ(vystup_prikazu(prikaz), "2\n");
    EXPECT_NE(testy::obsah_suboru(chyby).find("modul planu"), std::string::npos);
    EXPECT_FALSE(existuje(priecinok_ + "/plan.pdf"));
}

}  // namespace
