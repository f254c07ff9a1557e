// Nothing lost, nothing misreported: the built program run as a child, with files and streams
// prepared around it, then ended by the end of its input, a signal, a full disk, a file-size
// limit, a closed or broken stream or a bad module; or run beside a second run or another
// process on its files, as another user, without /proc or with too few descriptors. Afterwards
// every file it concerns is checked byte for byte (a file that must stay as it was, a file that
// must not exist, a points file that must hold exactly the whole listings a healthy run writes, a
// PDF that poppler reads with its pages), the status, and the one line on standard error. No
// temporary may be left behind.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "program.h"
#include "rozhranie/obluk_modul.h"
#include "subory.h"

namespace {

// A worked example: key 1, r 100 m, alfa 100 gon, route A [0, -50] to B [150, 100] at 20 m.
const std::string kKrivka = "1\n0 0 0 50\n50 100 100 100\n100\n\n";
const std::string kVypis = "p\n0 -50 150 100\n20\n";  // the listing, its pauses not answered
const std::string kZoznam = kKrivka + kVypis + "\n\n";

std::string zoznamy(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += kZoznam;
    return s;
}

// What a file must be afterwards.
struct Subor {
    const char* meno;
    // "!" it does not exist; "@F" the same bytes as the fixture F; "%pdf N" a PDF poppler
    // reads, with the pages of a healthy plan of N listings; "%landxml N" a LandXML that
    // python's XML parser reads, of N alignments; "%gpkg N" a GeoPackage whose layer trasa
    // GDAL's ogrinfo reads, of N features; "%mod M" a regular file of mode M (octal); "->T" a
    // symbolic link to T; anything else: exactly these bytes.
    const char* obsah;
};

struct Pripad {
    const char* meno;
    // "" always; "plan", "okno", "landxml", "gis": that module built; "tmpfs": a small file
    // system mounted at t; "nobody": the run may take user nobody (setpriv, as root);
    // "unshare": a mount namespace of its own may hide /proc
    const char* potrebuje;
    const char* priprava;  // shell in the test's folder, before the run
    const char* beh;       // shell: the run; its status is the case's status
    int kod;
    // standard error exactly; a last '*' makes the rest of the line any text
    const char* chyba;
    std::vector<Subor> subory;
};

void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.meno;
}

std::string adresar_programu() {
    const std::string p = OBLUK_PROGRAM;
    return p.substr(0, p.rfind('/'));
}

// Hidden files anywhere under `adresar`: the temporaries are hidden names beside their target.
std::vector<std::string> skryte(const std::string& adresar) {
    std::vector<std::string> von;
    DIR* d = opendir(adresar.c_str());
    if (d == nullptr) return von;
    while (dirent* e = readdir(d)) {
        const std::string m = e->d_name;
        if (m == "." || m == "..") continue;
        if (m[0] == '.') von.push_back(adresar + "/" + m);
        struct stat s {};
        if (lstat((adresar + "/" + m).c_str(), &s) == 0 && S_ISDIR(s.st_mode)) {
            for (const std::string& h : skryte(adresar + "/" + m)) von.push_back(h);
        }
    }
    closedir(d);
    return von;
}

class Vystupy : public ::testing::TestWithParam<Pripad> {
   protected:
    static void SetUpTestSuite() {
        zdroj_ = new std::string(testy::docasny_priecinok());
        const std::string& z = *zdroj_;
        const std::pair<const char*, std::string> vstupy[] = {
            {"k.txt", "k\n"},
            {"jeden.txt", zoznamy(1) + "k\n"},
            {"dva.txt", zoznamy(2) + "k\n"},
            {"sest.txt", zoznamy(6) + "k\n"},
            {"sedem.txt", zoznamy(7) + "k\n"},
            // a listing stopped in its pauses: the program waits there for a key
            {"nedokonceny.txt", kKrivka + kVypis},
            // A listing the plan cannot draw: B 10^10 m away on t2 (the question about B's
            // distance from t2 answered yes), then a normal one.
            {"zly.txt", kKrivka + "p\n0 -50 1e10 100\na\n1e9\n\n\n" + zoznamy(1) + "k\n"},
        };
        for (const auto& [meno, obsah] : vstupy) {
            std::FILE* f = std::fopen((z + "/" + meno).c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(obsah.data(), 1, obsah.size(), f);
            std::fclose(f);
        }
        // The points files of healthy runs: what a session of 1, 2 and 6 listings writes (their
        // rows are checked against exact geometry in test_subor_bodov).
        for (const char* n : {"1", "2", "6"}) {
            const std::string vstup = std::string(n) == "1"   ? "jeden"
                                      : std::string(n) == "2" ? "dva"
                                                              : "sest";
            ASSERT_TRUE(testy::spusti_prikaz("cd '" + z + "' && '" + OBLUK_PROGRAM + "' --csv ref" +
                                             n + ".csv <" + vstup + ".txt >/dev/null"));
        }
#if OBLUK_PLAN_CAIRO
        // the two sheets of an SVG plan of one listing
        ASSERT_TRUE(testy::spusti_prikaz("cd '" + z + "' && '" + OBLUK_PROGRAM +
                                         "' --plan refq.svg <jeden.txt >/dev/null 2>&1"));
        // and the plans of 1 and 2 listings, whose pages the PDFs of the rows must have
        for (const char* n : {"1", "2"}) {
            ASSERT_TRUE(testy::spusti_prikaz(
                "cd '" + z + "' && '" + OBLUK_PROGRAM + "' --plan refplan" + n + ".pdf <" +
                (std::string(n) == "1" ? "jeden" : "dva") + ".txt >/dev/null 2>&1"));
        }
#endif
    }
    static void TearDownTestSuite() {
        delete zdroj_;
        zdroj_ = nullptr;
    }

    static std::string* zdroj_;  // the inputs and the reference files
};

std::string* Vystupy::zdroj_ = nullptr;

void over_subor(const std::string& d, const std::string& zdroj, const Subor& s) {
    const std::string cesta = d + "/" + s.meno;
    const std::string obsah = s.obsah;
    struct stat st {};
    const bool je = lstat(cesta.c_str(), &st) == 0;
    if (obsah == "!") {
        EXPECT_FALSE(je) << s.meno << " must not exist";
        return;
    }
    ASSERT_TRUE(je) << s.meno << " must exist";
    if (obsah.rfind("->", 0) == 0) {
        char ciel[4096];
        const ssize_t n = readlink(cesta.c_str(), ciel, sizeof ciel);
        ASSERT_GT(n, 0) << s.meno << " is no link";
        EXPECT_EQ(std::string(ciel, static_cast<std::size_t>(n)), obsah.substr(2)) << s.meno;
    } else if (obsah.rfind("%pdf ", 0) == 0) {
        // as many pages as a healthy run's plan of that many listings
        std::string info, ref;
        EXPECT_TRUE(testy::spusti_prikaz("pdfinfo '" + cesta + "' 2>&1 | grep '^Pages:'", &info))
            << s.meno << ": " << info;
        ASSERT_TRUE(testy::spusti_prikaz(
            "pdfinfo '" + zdroj + "/refplan" + obsah.substr(5) + ".pdf' | grep '^Pages:'", &ref));
        EXPECT_EQ(info, ref) << s.meno;
    } else if (obsah.rfind("%landxml ", 0) == 0) {
        std::string pocet;
        EXPECT_TRUE(testy::spusti_prikaz(
            "python3 -c 'import sys, xml.etree.ElementTree as E; print(len(E.parse(sys.argv[1])"
            ".findall(\".//{http://www.landxml.org/schema/LandXML-1.2}Alignment\")))' '" +
                cesta + "' 2>&1",
            &pocet))
            << pocet;
        EXPECT_EQ(pocet, obsah.substr(9) + "\n") << s.meno;
    } else if (obsah.rfind("%gpkg ", 0) == 0) {
        std::string info;
        EXPECT_TRUE(testy::spusti_prikaz("ogrinfo -ro -so '" + cesta + "' trasa 2>&1", &info))
            << info;
        EXPECT_NE(info.find("Feature Count: " + obsah.substr(6) + "\n"), std::string::npos)
            << s.meno << ": " << info;
    } else if (obsah.rfind("%mod ", 0) == 0) {
        EXPECT_TRUE(S_ISREG(st.st_mode)) << s.meno;
        EXPECT_EQ(st.st_mode & 07777, std::strtoul(obsah.c_str() + 5, nullptr, 8)) << s.meno;
    } else if (obsah.rfind("@", 0) == 0) {
        const std::string ocakavany = testy::obsah_suboru(zdroj + "/" + obsah.substr(1));
        ASSERT_FALSE(ocakavany.empty()) << obsah;
        EXPECT_TRUE(testy::obsah_suboru(cesta) == ocakavany)
            << s.meno << " differs from " << obsah.substr(1) << ": "
            << testy::obsah_suboru(cesta).size() << " bytes, not " << ocakavany.size();
    } else {
        EXPECT_EQ(testy::obsah_suboru(cesta), obsah) << s.meno;
    }
}

TEST_P(Vystupy, SuboryStavAJedenRiadok) {
    const Pripad& p = GetParam();
    const std::string potrebuje = p.potrebuje;
    const bool tmpfs = potrebuje.find("tmpfs") != std::string::npos;
#if !OBLUK_PLAN_CAIRO
    if (potrebuje.find("plan") != std::string::npos)
        GTEST_SKIP() << "built without the plan module";
#endif
#if !OBLUK_GRAFIKA_SDL
    if (potrebuje.find("okno") != std::string::npos)
        GTEST_SKIP() << "built without the window module";
#endif
#if !OBLUK_LANDXML_XML2
    if (potrebuje.find("landxml") != std::string::npos)
        GTEST_SKIP() << "built without the LandXML module";
#endif
#if !OBLUK_GIS_GDAL
    if (potrebuje.find("gis") != std::string::npos) GTEST_SKIP() << "built without the GIS module";
#endif
    const std::string d = testy::docasny_priecinok();
    const std::string z = *zdroj_;
    // nobody reaches the test's folder and the program, or the row cannot be run here
    if (potrebuje.find("nobody") != std::string::npos &&
        !testy::spusti_prikaz("[ \"$(id -u)\" = 0 ] && chmod 755 '" + d +
                              "' && setpriv --reuid=65534 --regid=65534 --clear-groups sh -c " +
                              "'test -x \"$0\" && test -x \"$1\"' '" + d + "' '" + OBLUK_PROGRAM +
                              "' 2>/dev/null")) {
        GTEST_SKIP() << "no process can be made user nobody here";
    }
    if (potrebuje.find("unshare") != std::string::npos) {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "AddressSanitizer's runtime cannot run without /proc";
#endif
        if (!testy::spusti_prikaz("unshare -m sh -c 'mount -t tmpfs none /proc' 2>/dev/null")) {
            GTEST_SKIP() << "no mount namespace can be made here";
        }
    }
    ASSERT_TRUE(testy::spusti_prikaz("cp '" + z + "'/*.txt '" + z + "'/*.csv '" + d + "'/"));
    if (tmpfs && !testy::spusti_prikaz("mkdir '" + d + "/t' && mount -t tmpfs -o " +
                                       "size=4k none '" + d + "/t' 2>/dev/null")) {
        GTEST_SKIP() << "no tmpfs can be mounted here: the full disk is /dev/full elsewhere";
    }
    const std::string chyby = d + ".chyby";
    // a sanitizer build's leak report of fontconfig's lifelong caches, suppressed, prints its
    // table of suppressions: not a line of the program's
    const std::string skript =
        std::string("export LSAN_OPTIONS=\"${LSAN_OPTIONS:-}:") + "print_suppressions=0\"\n" +
        // a run that hangs leaves no process behind it
        "trap 'kill -9 $(jobs -p) 2>/dev/null' EXIT TERM\ncd '" + d + "' && O='" + OBLUK_PROGRAM +
        "' && M='" + adresar_programu() + "' && { true; " + p.priprava +
        "\n} >/dev/null 2>&1 && { " + p.beh + "\n}";
    const std::string subor_skriptu = d + ".sh";
    std::FILE* f = std::fopen(subor_skriptu.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(skript.c_str(), f);
    std::fclose(f);
    const int stav =
        std::system(("timeout 60 bash '" + subor_skriptu + "' 2>'" + chyby + "'").c_str());
    std::remove(subor_skriptu.c_str());
    if (tmpfs) {
        // what the full disk kept, before it goes
        for (const Subor& s : p.subory) over_subor(d, z, s);
        EXPECT_EQ(skryte(d), std::vector<std::string>{}) << "temporaries left behind";
        testy::spusti_prikaz("umount '" + d + "/t'");
    }
    ASSERT_TRUE(WIFEXITED(stav)) << p.beh;
    EXPECT_EQ(WEXITSTATUS(stav), p.kod) << p.beh;
    const std::string e = testy::obsah_suboru(chyby);
    std::remove(chyby.c_str());
    const std::string ocakavana = p.chyba;
    if (!ocakavana.empty() && ocakavana.back() == '*') {
        EXPECT_EQ(e.substr(0, ocakavana.size() - 1), ocakavana.substr(0, ocakavana.size() - 1));
        EXPECT_EQ(e.find('\n'), e.size() - 1) << "one line: " << e;
    } else {
        EXPECT_EQ(e, ocakavana);
    }
    if (!tmpfs) {
        for (const Subor& s : p.subory) over_subor(d, z, s);
        EXPECT_EQ(skryte(d), std::vector<std::string>{}) << "temporaries left behind";
    }
}

// A signal at the listing's pause: the files closed whole, status 128 + the signal.
#define OBLUK_SIGNAL(SIG)                                                                  \
    "mkfifo vstup; $O --plan p.pdf --csv b.csv <vstup >/dev/null & pid=$!; exec 3>vstup; " \
    "cat nedokonceny.txt >&3; for i in $(seq 100); do [ -e b.csv ] && break; sleep 0.05; " \
    "done; sleep 0.2; kill -" SIG " $pid; wait $pid; kod=$?; exec 3>&-; rm vstup; exit $kod"

// Waits until the run's start has taken its lock: its checks are done.
#define OBLUK_ZAMKNUTY                                                                      \
    "for i in $(seq 200); do ls -A | grep -q '^\\.obluk-[0-9a-f]*$' && break; sleep 0.05; " \
    "done; "

// A module of this program's interface, compiled from C on the spot: a table of version 0,
// and a table of version 1 whose plan cannot be started and gives no reason.
// The plan module's interface version as text, for the modules compiled on the spot.
#define OBLUK_TEXT_(X) #X
#define OBLUK_TEXT(X) OBLUK_TEXT_(X)

#define OBLUK_MODUL(ZDROJ) \
    "mkdir mod; printf '" ZDROJ "' | cc -shared -fPIC -x c - -o mod/obluk_plan.so"

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Vystupy,
    ::testing::Values(
        // --- a refused start changes no file
        Pripad{"odmietnuty_start_zla_pripona",
               "",
               "echo precious >b.csv",
               "$O --csv b.csv --plan bad.txt <k.txt",
               2,
               "obluk: plan: subor 'bad.txt' ma neznamu priponu, plan moze byt .pdf, .svg alebo "
               ".png\n",
               {{"b.csv", "precious\n"}}},
        // a file that may not be written, or that has other names, is not replaced behind them
        Pripad{"len_na_citanie",
               "",
               "echo precious >b.csv; chmod 444 b.csv",
               "$O --csv b.csv <jeden.txt",
               2,
               "obluk: subor 'b.csv': subor je len na citanie\n",
               {{"b.csv", "precious\n"}}},
        Pripad{"pevny_odkaz",
               "",
               "echo precious >a.csv; ln a.csv b.csv",
               "$O --csv b.csv <jeden.txt",
               2,
               "obluk: subor 'b.csv': subor ma 2 pevne odkazy, nova verzia by ich od neho "
               "oddelila\n",
               {{"b.csv", "precious\n"}, {"a.csv", "precious\n"}}},
        // a replaced file keeps its owner and group where the program may set them (as root;
        // as anyone else the file was theirs anyway)
        Pripad{"vlastnik_ostava",
               "",
               "echo old >b.csv; if [ \"$(id -u)\" = 0 ]; then chown 65534:65534 b.csv; fi; "
               "stat -c %u:%g b.csv >pred.txt",
               "$O --csv b.csv <jeden.txt && stat -c %u:%g b.csv >po.txt && cmp -s pred.txt po.txt",
               0,
               "",
               {{"b.csv", "@ref1.csv"}}},
        // a pipe the shell hands over by its descriptor is written directly
        Pripad{"dev_fd_rura",
               "",
               "",
               "$O --csv >(cat >b.csv) <jeden.txt; kod=$?; wait $!; exit $kod",
               0,
               "",
               {{"b.csv", "@ref1.csv"}}},
        Pripad{"odmietnuty_start_bez_modulu",
               "",
               "mkdir mod; echo precious >b.csv",
               "OBLUK_MODULY=mod $O --csv b.csv --plan p.pdf <jeden.txt",
               2,
               "obluk: plan: modul planu sa neda nacitat: obluk_plan.so sa nenasiel v mod\n",
               {{"b.csv", "precious\n"}, {"p.pdf", "!"}}},
        Pripad{"volba_ako_nazov_suboru",
               "",
               "",
               "$O --csv --presne <jeden.txt",
               2,
               "obluk: --csv: nazov suboru '--presne' zacina pomlckou, zadaj ho ako VOLBA=SUBOR "
               "alebo ./SUBOR (pozri obluk --help)\n",
               {{"--presne", "!"}}},
        Pripad{"fifo_bez_citatela",
               "",
               "mkfifo f",
               "$O --csv f <jeden.txt",
               2,
               "obluk: subor 'f': FIFO nema citatela\n",
               {}},
        // --- a session that writes nothing leaves every file as it was
        Pripad{"prazdne_sedenie_stary_pdf",
               "plan",
               "echo old >old.pdf; echo precious >b.csv",
               "$O --plan old.pdf --csv b.csv <k.txt >/dev/null",
               0,
               "",
               {{"old.pdf", "old\n"}, {"b.csv", "precious\n"}}},
        Pripad{"prazdne_sedenie_odkaz",
               "plan",
               "echo imp >imp; ln -s imp l.pdf",
               "$O --plan l.pdf <k.txt >/dev/null",
               0,
               "",
               {{"imp", "imp\n"}, {"l.pdf", "->imp"}}},
        // --- a link is followed and stays; a replaced file keeps its mode, a new one gets
        // 0666 less the umask
        Pripad{
            "odkaz_nasledovany",
            "plan",
            "echo imp >imp; ln -s imp l.pdf; echo x >b.csv; chmod 604 b.csv",
            "umask 027; $O --plan l.pdf --csv b.csv <jeden.txt >/dev/null",
            0,
            "",
            {{"imp", "%pdf 1"}, {"l.pdf", "->imp"}, {"b.csv", "@ref1.csv"}, {"b.csv", "%mod 604"}}},
        Pripad{"novy_subor_podla_umask",
               "",
               "",
               "umask 027; $O --csv b.csv <jeden.txt >/dev/null",
               0,
               "",
               {{"b.csv", "%mod 640"}, {"b.csv", "@ref1.csv"}}},
        // --- a caught signal: everything written so far whole and readable
        Pripad{"sigterm",
               "plan",
               "",
               OBLUK_SIGNAL("TERM"),
               143,
               "",
               {{"p.pdf", "%pdf 1"}, {"b.csv", "@ref1.csv"}}},
        Pripad{"sigusr1",
               "plan",
               "",
               OBLUK_SIGNAL("USR1"),
               138,
               "",
               {{"p.pdf", "%pdf 1"}, {"b.csv", "@ref1.csv"}}},
        // a storm of them: the first tells the status
        Pripad{"burka_signalov",
               "plan",
               "",
               "mkfifo vstup; $O --plan p.pdf --csv b.csv <vstup >/dev/null & pid=$!; "
               "exec 3>vstup; cat nedokonceny.txt >&3; for i in $(seq 100); do [ -e b.csv ] "
               "&& break; sleep 0.05; done; sleep 0.2; "
               "for s in HUP QUIT TERM; do kill -$s $pid 2>/dev/null; done; wait $pid; kod=$?; "
               "exec 3>&-; rm vstup; exit $kod",
               129,
               "",
               {{"p.pdf", "%pdf 1"}, {"b.csv", "@ref1.csv"}}},
        Pripad{"sigalrm",
               "plan",
               "",
               OBLUK_SIGNAL("ALRM"),
               142,
               "",
               {{"p.pdf", "%pdf 1"}, {"b.csv", "@ref1.csv"}}},
        Pripad{"sigint",
               "plan",
               "",
               OBLUK_SIGNAL("INT"),
               130,
               "",
               {{"p.pdf", "%pdf 1"}, {"b.csv", "@ref1.csv"}}},
        Pripad{"sighup",
               "plan",
               "",
               OBLUK_SIGNAL("HUP"),
               129,
               "",
               {{"p.pdf", "%pdf 1"}, {"b.csv", "@ref1.csv"}}},
        Pripad{"sigquit",
               "plan",
               "",
               OBLUK_SIGNAL("QUIT"),
               131,
               "",
               {{"p.pdf", "%pdf 1"}, {"b.csv", "@ref1.csv"}}},
        // A number half typed on an open pipe: the signal ends the program at once, not when
        // more input comes (it is given 2 s; then the input is still open and status is 99).
        Pripad{"signal_v_polovici_cisla",
               "",
               "",
               "mkfifo vstup; $O <vstup >/dev/null & pid=$!; exec 3>vstup; "
               "printf '1\\n0 0 12' >&3; sleep 0.5; kill -TERM $pid; "
               "for i in $(seq 40); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done; "
               "if kill -0 $pid 2>/dev/null; then kill -9 $pid; kod=99; "
               "else wait $pid; kod=$?; fi; exec 3>&-; rm vstup; exit $kod",
               143,
               "",
               {}},
        // the diagram's window waits for a key, or pauses: a signal ends that wait too
        Pripad{"signal_v_okne_schemy",
               "okno",
               "",
               "mkfifo vstup; SDL_VIDEODRIVER=offscreen $O <vstup >/dev/null & pid=$!; "
               "exec 3>vstup; printf 's\\n' >&3; sleep 1; kill -TERM $pid; wait $pid; kod=$?; "
               "exec 3>&-; rm vstup; exit $kod",
               143,
               "",
               {}},
        // A write that waits for a reader that does not read: the dialogue into a pipe of one
        // page (4096 bytes) that nobody reads, the last flush of a session of six listings
        // waiting in it; the signal ends the wait at once (it is given 2 s, then status 99).
        Pripad{"signal_pri_plnej_rure_vystupu",
               "",
               "",
               "python3 -c 'import fcntl, os, signal, subprocess, sys, time\n"
               "r, w = os.pipe()\n"
               "fcntl.fcntl(w, getattr(fcntl, \"F_SETPIPE_SZ\", 1031), 4096)\n"
               "p = subprocess.Popen([sys.argv[1], \"--csv\", \"b.csv\"], "
               "stdin=open(\"sest.txt\"), stdout=w)\n"
               "os.close(w)\n"
               "ref = open(\"ref6.csv\", \"rb\").read()\n"
               "for i in range(200):\n"
               "    if os.path.exists(\"b.csv\") and open(\"b.csv\", \"rb\").read() == ref: break\n"
               "    time.sleep(0.05)\n"
               "time.sleep(0.5)\n"
               "p.send_signal(signal.SIGTERM)\n"
               "try: kod = p.wait(timeout=2)\n"
               "except subprocess.TimeoutExpired: p.kill(); p.wait(); kod = 99\n"
               "sys.exit(kod % 256)' \"$O\"",
               143,
               "obluk: zapis na standardny vystup zlyhal: Interrupted system call\n",
               {{"b.csv", "@ref6.csv"}}},
        // the same for a FIFO of one page whose reader (it has opened it) never reads: the
        // LandXML of the second listing waits in it
        Pripad{"signal_pri_plnom_fifo_landxml",
               "landxml",
               "mkfifo f",
               "python3 -c 'import fcntl, os, time\n"
               "f = os.open(\"f\", os.O_RDWR)\n"
               "fcntl.fcntl(f, getattr(fcntl, \"F_SETPIPE_SZ\", 1031), 4096)\n"
               "open(\"drzi\", \"w\").close()\n"
               "for i in range(1200):\n"
               "    if os.path.exists(\"koniec\"): break\n"
               "    time.sleep(0.05)' & r=$!; "
               "for i in $(seq 200); do [ -e drzi ] && break; sleep 0.05; done; "
               "$O --csv b.csv --landxml f <dva.txt >/dev/null & pid=$!; "
               "for i in $(seq 200); do cmp -s b.csv ref2.csv && break; sleep 0.05; done; "
               "sleep 0.5; kill -TERM $pid; "
               "for i in $(seq 40); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done; "
               "if kill -0 $pid 2>/dev/null; then kill -9 $pid; kod=99; "
               "else wait $pid; kod=$?; fi; touch koniec; wait $r; rm f drzi koniec; exit $kod",
               143,
               "obluk: subor 'f': zapis zlyhal: Interrupted system call\n",
               {{"b.csv", "@ref2.csv"}}},
        // --- broken and full streams
        Pripad{"zlomena_rura_na_vystupe",
               "plan",
               "",
               "{ sleep 0.3; $O --plan p.pdf --csv b.csv <dva.txt; echo $? >kod; } | true; "
               "exit $(cat kod; rm kod)",
               1,
               "obluk: zapis na standardny vystup zlyhal: Broken pipe\n",
               {{"p.pdf", "%pdf 2"}, {"b.csv", "@ref2.csv"}}},
        Pripad{"fifo_citatel_odisiel",
               "",
               "mkfifo f",
               "head -c 1 f >/dev/null & sleep 0.3; "
               "{ cat jeden.txt | head -c -2; sleep 0.5; cat dva.txt; } | $O --csv f >/dev/null; "
               "kod=$?; rm f; exit $kod",
               1,
               "obluk: subor 'f': zoznam c. 2 sa nezapisal: zapis zlyhal: Broken pipe\n",
               {}},
        Pripad{"dialog_do_plneho_disku",
               "",
               "",
               "$O <jeden.txt >/dev/full",
               1,
               "obluk: zapis na standardny vystup zlyhal*",
               {}},
        Pripad{"pomoc_do_plneho_disku",
               "",
               "",
               "$O --help >/dev/full",
               1,
               "obluk: zapis na standardny vystup zlyhal: No space left on device\n",
               {}},
        Pripad{"chyba_citania_vstupu",
               "",
               "",
               "$O --csv b.csv <. >/dev/null",
               1,
               "obluk: citanie standardneho vstupu zlyhalo: Is a directory\n",
               {{"b.csv", "!"}}},
        Pripad{"zatvoreny_vystup",
               "",
               "",
               "$O --csv b.csv <jeden.txt >&-",
               1,
               "obluk: standardny vystup je zatvoreny\n",
               {{"b.csv", "@ref1.csv"}}},
        // --- a full disk, a file-size limit: whole listings only, the old file kept
        Pripad{"plny_disk_body",
               "",
               "",
               "$O --csv /dev/full <jeden.txt >/dev/null",
               1,
               "obluk: subor '/dev/full': zoznam c. 1 sa nezapisal: zapis zlyhal: No space left on "
               "device\n",
               {}},
        Pripad{"plny_tmpfs_body",
               "tmpfs",
               "",
               "$O --csv t/b.csv <sedem.txt >/dev/null",
               1,
               "obluk: subor 't/b.csv': zoznam c. 7 sa nezapisal: zapis zlyhal: No space left on "
               "device\n",
               {{"t/b.csv", "@ref6.csv"}}},
        Pripad{"plny_tmpfs_pdf",
               "tmpfs plan",
               "echo old >t/p.pdf",
               "$O --plan t/p.pdf <jeden.txt >/dev/null",
               1,
               "obluk: plan: subor 't/p.pdf': zapis zlyhal: No space left on device\n",
               {{"t/p.pdf", "old\n"}}},
        Pripad{"limit_velkosti_body",
               "",
               "",
               "ulimit -f 1; $O --csv b.csv <dva.txt >/dev/null",
               1,
               "obluk: subor 'b.csv': zoznam c. 2 sa nezapisal: zapis zlyhal: File too large\n",
               {{"b.csv", "@ref1.csv"}}},
        Pripad{"limit_velkosti_pdf",
               "plan",
               "echo old >p.pdf",
               "ulimit -f 10; $O --plan p.pdf --csv b.csv <jeden.txt >/dev/null",
               1,
               "obluk: plan: subor 'p.pdf': zapis zlyhal: File too large\n",
               {{"p.pdf", "old\n"}, {"b.csv", "@ref1.csv"}}},
        Pripad{"limit_velkosti_svg",
               "plan",
               "echo old >p.svg",
               "ulimit -f 100; $O --plan p.svg <dva.txt >/dev/null",
               1,
               "obluk: plan: subor 'p.svg': zapis zlyhal: File too large\n",
               {{"p.svg", "old\n"}, {"p-2.svg", "!"}}},
        // SQLite tells the refused write only as an I/O error, and the statements after it as
        // tables that do not exist: the reason is the limit
        Pripad{"limit_velkosti_gis",
               "gis",
               "echo old >g.gpkg",
               "ulimit -f 50; $O --gis g.gpkg --csv b.csv <jeden.txt >/dev/null",
               1,
               "obluk: subor 'g.gpkg': zapis zlyhal: File too large\n",
               {{"g.gpkg", "old\n"}, {"b.csv", "@ref1.csv"}}},
        // GDAL's GeoJSON driver took a file cut off at the limit for whole, and its DXF driver
        // overran a buffer reading its cut file back
        Pripad{"limit_velkosti_geojson",
               "gis",
               "echo old >g.geojson",
               "ulimit -f 10; $O --gis g.geojson --csv b.csv <sest.txt >/dev/null",
               1,
               "obluk: subor 'g.geojson': zapis zlyhal: File too large\n",
               {{"g.geojson", "old\n"}, {"b.csv", "@ref6.csv"}}},
        Pripad{"limit_velkosti_dxf",
               "gis",
               "echo old >g.dxf",
               "ulimit -f 10; $O --gis g.dxf --csv b.csv <sest.txt >/dev/null",
               1,
               "obluk: subor 'g.dxf': zapis zlyhal: File too large\n",
               {{"g.dxf", "old\n"}, {"b.csv", "@ref6.csv"}}},
        // --- one file, one role
        Pripad{"dva_vystupy_jeden_subor",
               "plan",
               "",
               "$O --csv x.pdf --plan x.pdf <jeden.txt",
               2,
               "obluk: subory 'x.pdf' a 'x.pdf' su ten isty subor\n",
               {{"x.pdf", "!"}}},
        Pripad{"dva_vystupy_cez_odkaz",
               "plan",
               "echo old >p.pdf; ln -s p.pdf l.pdf",
               "$O --csv l.pdf --plan p.pdf <jeden.txt",
               2,
               "obluk: subory 'l.pdf' a 'p.pdf' su ten isty subor\n",
               {{"p.pdf", "old\n"}}},
        Pripad{"body_ako_dalsi_list_planu",
               "plan",
               "",
               "$O --csv p-2.svg --plan p.svg <dva.txt",
               2,
               "obluk: subory 'p-2.svg' a 'p.svg' su ten isty subor\n",
               {{"p-2.svg", "!"}, {"p.svg", "!"}}},
        Pripad{"vystup_je_standardny_vystup",
               "",
               "echo precious >out.txt",
               "$O --csv out.txt <jeden.txt >>out.txt",
               2,
               "obluk: subor 'out.txt' je zaroven standardny vystup\n",
               {{"out.txt", "precious\n"}}},
        Pripad{"vystup_je_standardny_vstup",
               "",
               "cp jeden.txt in.txt",
               "$O --csv in.txt <in.txt",
               2,
               "obluk: subor 'in.txt' je zaroven standardny vstup\n",
               {{"in.txt", "@jeden.txt"}}},
        // --- modules that cannot hurt
        Pripad{"skrateny_modul_planu",
               "plan",
               "mkdir mod; head -c 8192 \"$M/obluk_plan.so\" >mod/obluk_plan.so; "
               "echo precious >b.csv",
               "OBLUK_MODULY=mod $O --plan p.pdf --csv b.csv <jeden.txt",
               2,
               "obluk: plan: modul planu sa neda nacitat: subor mod/obluk_plan.so je skrateny: "
               "ma 8192 bajtov*",
               {{"b.csv", "precious\n"}, {"p.pdf", "!"}}},
        Pripad{"skrateny_modul_okna",
               "okno",
               "mkdir mod; head -c 8192 \"$M/obluk_okno.so\" >mod/obluk_okno.so",
               "printf 's\\nk\\n' | OBLUK_MODULY=mod $O --csv b.csv >vystup.txt; kod=$?; "
               "grep -q 'subor mod/obluk_okno.so je skrateny' vystup.txt && rm vystup.txt; "
               "exit $kod",
               1,
               "",
               {{"vystup.txt", "!"}, {"b.csv", "!"}}},
        // a FIFO in the module's place is refused at once, not waited on for a writer (the
        // start is given 2 s, then status 99)
        Pripad{"modul_ako_fifo",
               "",
               "mkdir mod; mkfifo mod/obluk_plan.so; echo precious >b.csv",
               "OBLUK_MODULY=mod $O --plan p.pdf --csv b.csv <jeden.txt & pid=$!; "
               "for i in $(seq 40); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done; "
               "if kill -0 $pid 2>/dev/null; then kill -9 $pid; kod=99; "
               "else wait $pid; kod=$?; fi; exit $kod",
               2,
               "obluk: plan: modul planu sa neda nacitat: subor mod/obluk_plan.so nie je "
               "obycajny subor\n",
               {{"b.csv", "precious\n"}, {"p.pdf", "!"}}},
        Pripad{"stara_verzia_modulu_planu",
               "plan",
               OBLUK_MODUL("int obluk_plan_tabulka[8];"),
               "OBLUK_MODULY=mod $O --plan p.pdf <jeden.txt",
               2,
               "obluk: plan: modul planu sa neda nacitat: modul obluk_plan ma rozhranie verzie 0, "
               "program potrebuje verziu " OBLUK_TEXT(OBLUK_PLAN_VERZIA) "\n",
               {{"p.pdf", "!"}}},
        Pripad{"modul_bez_dovodu",
               "plan",
               OBLUK_MODUL("static void* o(void) { return 0; }\\n"
                           "struct { int v; void* f[3]; } obluk_plan_tabulka = {" OBLUK_TEXT(
                               OBLUK_PLAN_VERZIA) ", {o, o, o}};"),
               "OBLUK_MODULY=mod $O --plan p.pdf <jeden.txt",
               2,
               "obluk: plan: modul planu neuviedol dovod\n",
               {{"p.pdf", "!"}}},
        // --- the exchange files: checked with the others, written whole or not at all
        Pripad{"odmietnuty_start_vymena",
               "",
               "echo old >t.xml; echo old >t.gpkg",
               "$O --landxml t.xml --gis t.gpkg --plan bad.txt <jeden.txt",
               2,
               "obluk: plan: subor 'bad.txt' ma neznamu priponu, plan moze byt .pdf, .svg alebo "
               ".png\n",
               {{"t.xml", "old\n"}, {"t.gpkg", "old\n"}}},
        Pripad{"prazdne_sedenie_vymena",
               "landxml gis",
               "echo old >t.xml; echo old >t.gpkg",
               "$O --landxml t.xml --gis t.gpkg <k.txt >/dev/null",
               0,
               "",
               {{"t.xml", "old\n"}, {"t.gpkg", "old\n"}}},
        Pripad{"landxml_je_subor_bodov",
               "",
               "",
               "$O --landxml x.xml --csv x.xml <jeden.txt",
               2,
               "obluk: subory 'x.xml' a 'x.xml' su ten isty subor\n",
               {{"x.xml", "!"}}},
        Pripad{"gis_je_subor_bodov",
               "",
               "echo precious >b.csv; ln -s b.csv b.gpkg",
               "$O --csv b.csv --gis b.gpkg <jeden.txt",
               2,
               "obluk: subory 'b.csv' a 'b.gpkg' su ten isty subor\n",
               {{"b.csv", "precious\n"}, {"b.gpkg", "->b.csv"}}},
        Pripad{"gis_do_zariadenia",
               "",
               "",
               "$O --gis /dev/null <jeden.txt",
               2,
               "obluk: subor '/dev/null': GIS sa zapisuje len do obycajneho suboru, nie do "
               "zariadenia ani FIFO\n",
               {}},
        Pripad{"plny_disk_landxml",
               "landxml gis",
               "",
               "$O --landxml /dev/full --csv b.csv --gis t.gpkg <jeden.txt >/dev/null",
               1,
               "obluk: subor '/dev/full': zapis zlyhal: No space left on device\n",
               {{"b.csv", "@ref1.csv"}, {"t.gpkg", "%gpkg 1"}}},
        Pripad{"plny_tmpfs_landxml",
               "tmpfs landxml",
               "echo old >t/l.xml",
               "$O --landxml t/l.xml <jeden.txt >/dev/null",
               1,
               "obluk: subor 't/l.xml': zapis zlyhal: No space left on device\n",
               {{"t/l.xml", "old\n"}}},
        Pripad{"plny_tmpfs_gis",
               "tmpfs gis",
               "echo old >t/g.gpkg",
               "$O --gis t/g.gpkg <jeden.txt >/dev/null",
               1,
               "obluk: subor 't/g.gpkg': GDAL: *",
               {{"t/g.gpkg", "old\n"}}},
        Pripad{"vymena_cez_odkaz",
               "landxml gis",
               "echo old >imp.xml; chmod 640 imp.xml; ln -s imp.xml l.xml; echo old >g.gpkg; "
               "chmod 604 g.gpkg; "
               "ln -s g.gpkg l.gpkg",
               "umask 077; $O --landxml l.xml --gis l.gpkg <dva.txt >/dev/null",
               0,
               "",
               {{"l.xml", "->imp.xml"},
                {"imp.xml", "%landxml 2"},
                {"imp.xml", "%mod 640"},
                {"l.gpkg", "->g.gpkg"},
                {"g.gpkg", "%gpkg 2"},
                {"g.gpkg", "%mod 604"}}},
        // --- one target, one session: a second run on it is refused while the first holds it,
        // and a file someone else puts in its place is never written over
        Pripad{"dve_sedenia_jeden_subor",
               "",
               "mkfifo vstup",
               "$O --csv b.csv <vstup >/dev/null & pid=$!; exec 3>vstup; cat nedokonceny.txt >&3; "
               "for i in $(seq 100); do [ -e b.csv ] && break; sleep 0.05; done; "
               "$O --csv b.csv <jeden.txt >/dev/null; kod=$?; printf '\\n\\nk\\n' >&3; exec 3>&-; "
               "wait $pid || exit 99; rm vstup; exit $kod",
               2,
               "obluk: subor 'b.csv': subor prave zapisuje iny beh programu\n",
               {{"b.csv", "@ref1.csv"}}},
        Pripad{"subor_nahradeny_pocas_sedenia",
               "",
               "mkfifo vstup",
               "$O --csv b.csv <vstup >/dev/null & pid=$!; exec 3>vstup; cat nedokonceny.txt >&3; "
               "for i in $(seq 100); do [ -e b.csv ] && break; sleep 0.05; done; sleep 0.2; "
               "echo other >b.new; mv b.new b.csv; printf '\\n\\n' >&3; cat jeden.txt >&3; "
               "exec 3>&-; wait $pid; kod=$?; rm vstup; exit $kod",
               1,
               "obluk: subor 'b.csv': zoznam c. 2 sa nezapisal: subor medzitym nahradil alebo "
               "odstranil iny proces, program don uz nezapise\n",
               {{"b.csv", "other\n"}}},
        Pripad{"landxml_nahradeny_pocas_sedenia",
               "landxml",
               "mkfifo vstup; echo old >t.xml",
               "$O --landxml t.xml <vstup >/dev/null & pid=$!; exec 3>vstup; "
               "cat nedokonceny.txt >&3; " OBLUK_ZAMKNUTY "echo other >t.new; mv t.new t.xml; "
               "printf '\\n\\nk\\n' >&3; exec 3>&-; wait $pid; kod=$?; rm vstup; exit $kod",
               1,
               "obluk: subor 't.xml': subor medzitym nahradil alebo odstranil iny proces, program "
               "don uz nezapise\n",
               {{"t.xml", "other\n"}}},
        Pripad{"pdf_vytvoreny_pocas_sedenia",
               "plan",
               "mkfifo vstup",
               "$O --plan p.pdf <vstup >/dev/null & pid=$!; exec 3>vstup; "
               "cat nedokonceny.txt >&3; " OBLUK_ZAMKNUTY "echo other >p.pdf; "
               "printf '\\n\\nk\\n' >&3; exec 3>&-; wait $pid; kod=$?; rm vstup; exit $kod",
               1,
               "obluk: plan: subor 'p.pdf': subor medzitym nahradil alebo odstranil iny proces, "
               "program don uz nezapise\n",
               {{"p.pdf", "other\n"}}},
        // --- a plan's old sheets: checked at the start, those the new plan does not reach
        // removed once it is in place; only regular files up to the first missing number, never
        // through a link
        Pripad{"stare_listy_planu",
               "plan",
               "echo old >q.svg; for i in 2 3 4 6 8; do echo old$i >q-$i.svg; done; "
               "echo keep >keep.txt; ln -s keep.txt q-5.svg",
               "$O --plan q.svg <jeden.txt >/dev/null",
               0,
               "",
               {{"q.svg", "@refq.svg"},
                {"q-2.svg", "@refq-2.svg"},
                {"q-3.svg", "!"},
                {"q-4.svg", "!"},
                {"q-5.svg", "->keep.txt"},
                {"keep.txt", "keep\n"},
                {"q-6.svg", "!"},
                {"q-8.svg", "old8\n"}}},
        Pripad{"stare_listy_bez_zoznamu",
               "plan",
               "echo old >q.svg; echo old3 >q-2.svg; echo old3 >q-3.svg",
               "$O --plan q.svg <k.txt >/dev/null",
               0,
               "",
               {{"q.svg", "old\n"}, {"q-2.svg", "old3\n"}, {"q-3.svg", "old3\n"}}},
        Pripad{"dalsi_list_je_priecinok",
               "plan",
               "echo old >q.svg; mkdir q-2.svg; echo precious >b.csv",
               "$O --csv b.csv --plan q.svg <jeden.txt >/dev/null",
               2,
               "obluk: plan: subor 'q-2.svg': nemozno vytvorit: Is a directory\n",
               {{"q.svg", "old\n"}, {"b.csv", "precious\n"}}},
        // --- the start tries what the end does
        Pripad{"meno_251_znakov",
               "",
               "N=$(printf 'a%.0s' $(seq 247)).csv; echo old >\"$N\"",
               "$O --csv \"$N\" <jeden.txt >/dev/null && mv \"$N\" b.csv",
               0,
               "",
               {{"b.csv", "@ref1.csv"}}},
        Pripad{"gis_nove_meno_254_bajtov",
               "gis",
               "N=$(printf 'g%.0s' $(seq 249)).gpkg",
               "$O --gis \"$N\" <jeden.txt >/dev/null && mv \"$N\" g.gpkg",
               0,
               "",
               {{"g.gpkg", "%gpkg 1"}}},
        // a sticky folder lets nobody rename over root's file: refused at the start; a new
        // file there is nobody's to make
        Pripad{"sticky_priecinok_cudzi_subor",
               "nobody",
               "mkdir -m 1777 s; echo old >s/b.csv; chmod 666 s/b.csv",
               "setpriv --reuid=65534 --regid=65534 --clear-groups $O --csv s/b.csv <jeden.txt",
               2,
               "obluk: subor 's/b.csv': nemozno nahradit subor: Operation not permitted\n",
               {{"s/b.csv", "old\n"}}},
        Pripad{"sticky_priecinok_novy_subor",
               "nobody",
               "mkdir -m 1777 s",
               "setpriv --reuid=65534 --regid=65534 --clear-groups $O --csv s/b.csv <jeden.txt "
               ">/dev/null && [ \"$(stat -c %U s/b.csv)\" = nobody ]",
               0,
               "",
               {{"s/b.csv", "@ref1.csv"}}},
        // without /proc the temporary has a name from the start
        Pripad{"bez_proc",
               "unshare plan",
               "echo old >b.csv",
               "unshare -m sh -c \"mount -t tmpfs none /proc && OBLUK_MODULY='$M' exec '$O' "
               "--csv b.csv --body n.csv --plan p.pdf <dva.txt >/dev/null\"",
               0,
               "",
               {{"b.csv", "@ref2.csv"}, {"n.csv", "@ref2.csv"}, {"p.pdf", "%pdf 2"}}},
        Pripad{"malo_deskriptorov",
               "plan gis",
               "echo old >p.pdf",
               "ulimit -n 6; $O --csv b.csv --plan p.pdf --gis g.gpkg <jeden.txt >/dev/null",
               2,
               "obluk: limit deskriptorov suborov 6 (ulimit -n) nestaci, sedenie ich potrebuje *",
               {{"b.csv", "!"}, {"p.pdf", "old\n"}, {"g.gpkg", "!"}}},
        // --- what a dead session left (its lock files, GDAL's folder) goes with the next run
        Pripad{"zvysky_mrtveho_sedenia",
               "gis",
               "mkfifo vstup",
               "{ $O --csv b.csv --gis g.gpkg <vstup >/dev/null & pid=$!; exec 3>vstup; "
               "cat nedokonceny.txt >&3; for i in $(seq 100); do [ -e b.csv ] && break; "
               "sleep 0.05; done; sleep 0.2; kill -9 $pid; wait $pid; exec 3>&-; rm vstup; "
               "} 2>/dev/null; [ \"$(ls -A | grep -c '^\\.obluk-')\" = 3 ] || exit 98; "
               "$O --csv b.csv --gis g.gpkg <jeden.txt >/dev/null",
               0,
               "",
               {{"b.csv", "@ref1.csv"}, {"g.gpkg", "%gpkg 1"}}},
        // A live session's folder is never removed, a dead one's file and a stale lock are:
        // KEY is FNV-1a of the name, computed here by python.
        Pripad{"zvysky_a_ziva_relacia",
               "",
               "K=$(python3 -c 'import functools; print(\"%016x\" % functools.reduce(lambda h, c: "
               "((h ^ c) * 1099511628211) % 2**64, b\"b.csv\", 14695981039346656037))'); "
               "touch .obluk-$K .obluk-$K-mrtvy1; mkdir .obluk-$K-zivy01; "
               "flock .obluk-$K-zivy01 sleep 30 & drzi=$!; "
               "for i in $(seq 100); do flock -n .obluk-$K-zivy01 true || break; sleep 0.05; done",
               "$O --csv b.csv <jeden.txt >/dev/null || exit 97; [ -d .obluk-$K-zivy01 ] || exit "
               "98; [ -e .obluk-$K-mrtvy1 ] && exit 99; [ -e .obluk-$K ] && exit 96; kill $drzi; "
               "rmdir .obluk-$K-zivy01",
               0,
               "",
               {{"b.csv", "@ref1.csv"}}},
        // --- one bad listing is one bad listing
        Pripad{"nenakreslitelny_zoznam",
               "plan",
               "",
               "$O --plan p.pdf <zly.txt >/dev/null",
               1,
               "obluk: plan: zoznam c. 1 sa neda nakreslit: *",
               {{"p.pdf", "%pdf 1"}}}),
    [](const ::testing::TestParamInfo<Pripad>& i) { return std::string(i.param.meno); });

}  // namespace

namespace {

// Which names are one file with a plan's later sheets (NAME-n.EXT, n = 2, 3, ... of an SVG or
// PNG plan, in the plan's folder), decided before the dialogue starts.
struct Rola {
    const char* meno;
    const char* csv;
    const char* plan;
    bool odmietnute;
};

void PrintTo(const Rola& r, std::ostream* os) {
    *os << r.meno;
}

class Roly : public ::testing::TestWithParam<Rola> {};

TEST_P(Roly, DalsiListPlanu) {
#if !OBLUK_PLAN_CAIRO
    GTEST_SKIP() << "built without the plan module";
#endif
    const Rola& r = GetParam();
    const std::string d = testy::docasny_priecinok();
    ASSERT_EQ(mkdir((d + "/v").c_str(), 0777), 0);
    const testy::Beh b =
        testy::spusti_program({"--csv=" + d + "/" + r.csv, "--plan=" + d + "/" + r.plan}, "k\n");
    EXPECT_EQ(b.kod, r.odmietnute ? 2 : 0) << b.chyby;
    EXPECT_EQ(b.chyby.find("su ten isty subor") != std::string::npos, r.odmietnute) << b.chyby;
}

INSTANTIATE_TEST_SUITE_P(
    Tabulka, Roly,
    ::testing::Values(Rola{"druhy_list", "p-2.svg", "p.svg", true},
                      Rola{"desiaty_list_cez_cestu", "v/../v/p-10.png", "v/p.png", true},
                      Rola{"pomlcka_v_mene", "a-2-3.svg", "a-2.svg", true},
                      Rola{"nula_na_zaciatku", "p-02.svg", "p.svg", false},
                      Rola{"prvy_cislom", "p-1.svg", "p.svg", false},
                      Rola{"ina_pripona", "p-2.png", "p.svg", false},
                      Rola{"iny_priecinok", "v/p-2.svg", "p.svg", false},
                      Rola{"pdf_nema_dalsie_listy", "p-2.pdf", "p.pdf", false},
                      Rola{"velke_pismena", "P-2.svg", "p.svg", false}),
    [](const ::testing::TestParamInfo<Rola>& i) { return std::string(i.param.meno); });

}  // namespace
