// The curve diagram (key s). The picture is drawn headless into the canvas, with devices that
// skip and record the pauses, and checked pixel by pixel against the drawing's table: the
// points, the labels glyph by glyph, the lines, the truncated ends of polarline, the route's arc
// and the angles. Then the way back to the menu, and the path where graphics cannot start. The
// system's own devices are tried in child processes: no display, the terminal key, and a real
// window on SDL's offscreen driver.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/menu.h"
#include "app/relacia.h"
#include "diagram/grafika.h"
#include "diagram/schema.h"
#include "diagram/terminal.h"
#include "diagram/zariadenia.h"
#include "dialog.h"
#include "spolocne.h"

#if OBLUK_GRAFIKA_SDL
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL2_gfxPrimitives_font.h>
#endif

namespace {

constexpr int W = 640;
constexpr int H = 480;

// The standard palette's colours the diagram uses, 0xRRGGBB.
constexpr std::uint32_t kCierna = 0x000000;
constexpr std::uint32_t kBiela = 0xFFFFFF;
constexpr std::uint32_t kZlta = 0xFFFF55;
constexpr std::uint32_t kCervena = 0xAA0000;
constexpr std::uint32_t kFialova = 0xAA00AA;

using Obraz = std::vector<std::uint32_t>;  // W x H pixels 0xRRGGBB

constexpr std::uint32_t kMimo = 0xFF000000;  // a pixel off the picture

std::uint32_t px(const Obraz& o, int x, int y) {
    if (x < 0 || y < 0 || x >= W || y >= H || o.size() != static_cast<std::size_t>(W * H)) {
        return kMimo;
    }
    return o[static_cast<std::size_t>(y * W + x)];
}

// Some pixel within `tol` pixels (each way) of the point has the colour.
bool blizko(const Obraz& o, double x, double y, std::uint32_t farba, int tol = 1) {
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    for (int dy = -tol; dy <= tol; ++dy) {
        for (int dx = -tol; dx <= tol; ++dx) {
            if (px(o, cx + dx, cy + dy) == farba) return true;
        }
    }
    return false;
}

// The point on a circle at `uhol` degrees counter-clockwise as seen (screen y down).
double na_kruznici_x(double sx, double r, double uhol) {
    return sx + r * std::cos(uhol * testy::kPi / 180.0);
}
double na_kruznici_y(double sy, double r, double uhol) {
    return sy - r * std::sin(uhol * testy::kPi / 180.0);
}

// Devices that show nothing and wait for nothing: they keep every picture shown, the pauses
// with the picture on screen during each, and answer every key at once.
class Zaznamnik : public obluk::Zariadenia {
   public:
    int chyba = 0;  // a failure code for otvor_okno, with its sentence
    std::string veta;

    bool okno = false;
    int otvorenia = 0, zatvorenia = 0, kluce_okna = 0, kluce_terminalu = 0, ukazania = 0;
    Obraz posledny;
    std::vector<unsigned> pauzy;
    std::vector<Obraz> pocas_pauzy;
    Obraz pri_kluci;

    int otvor_okno(int sirka, int vyska, std::string* v) override {
        ++otvorenia;
        if (chyba != 0) {
            *v = veta;
            return chyba;
        }
        EXPECT_EQ(sirka, W);
        EXPECT_EQ(vyska, H);
        okno = true;
        return 0;
    }
    void ukaz(const std::uint32_t* p, int sirka, int vyska, int riadok) override {
        EXPECT_TRUE(okno);
        EXPECT_EQ(sirka, W);
        EXPECT_EQ(vyska, H);
        ++ukazania;
        posledny.assign(static_cast<std::size_t>(W * H), 0);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                posledny[static_cast<std::size_t>(y * W + x)] =
                    p[static_cast<std::size_t>(y * riadok + x)] & 0xFFFFFFu;
            }
        }
    }
    void zatvor_okno() override {
        ++zatvorenia;
        okno = false;
    }
    void cakaj(unsigned ms) override {
        pauzy.push_back(ms);
        pocas_pauzy.push_back(posledny);
    }
    int kluc_okna() override {
        EXPECT_TRUE(okno);
        ++kluce_okna;
        pri_kluci = posledny;
        return 'x';
    }
    int kluc_terminalu() override {
        ++kluce_terminalu;
        return 'x';
    }
};

// The devices the runs of the program below draw on while a Vlozene lives (nullptr: the
// system's).
obluk::Zariadenia* vlozene_zariadenia = nullptr;

struct Vlozene {
    explicit Vlozene(obluk::Zariadenia* z) { vlozene_zariadenia = z; }
    ~Vlozene() { vlozene_zariadenia = nullptr; }
    Vlozene(const Vlozene&) = delete;
    Vlozene& operator=(const Vlozene&) = delete;
};

// A whole run of the program on `vstup`, with what it left unread in its input.
struct Beh {
    std::string vystup;
    int kod = -1;
    std::string zvysok;
};

Beh spusti_program(const std::string& vstup, obluk::Relacia relacia = {}) {
    std::FILE* in = fmemopen(const_cast<char*>(vstup.data()), vstup.size(), "r");
    char* buf = nullptr;
    std::size_t velkost = 0;
    std::FILE* out = open_memstream(&buf, &velkost);
    Beh b;
    relacia.zariadenia = vlozene_zariadenia;
    b.kod = obluk::spusti(in, out, false, relacia);
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) b.zvysok += static_cast<char>(c);
    std::fclose(out);
    std::fclose(in);
    b.vystup.assign(buf, velkost);
    std::free(buf);
    return b;
}

// The pauses in the order the picture is drawn, named by the stage they follow.
enum Pauza {
    kPoBodoch,       // points 1-4 and the title
    kPoT1,           // t1 in white
    kPoT2,           // t2 in white
    kPoPolomeroch,   // the radii and the first caption
    kPoTrase1,       // the route before TK
    kPoOblukuTrasy,  // the route's arc
    kPoTrase2,       // the route beyond KT
    kPoPopiseTrasy,  // its caption
    kPoHlavnychBod,  // the main points
    kPoAlfa,         // both angles alfa
    kPoTau,          // the angle tau
    kPoR,            // r
    kKonecny = 100,  // the finished picture, while the key is awaited
};

// The figure's points, and where the angles' arcs end: near them lines meet other drawings.
struct Miesto {
    double x, y;
};
const Miesto kRusneMiesta[] = {
    {70, 380},
    {220, 216},
    {340, 240},
    {420, 400},
    {290, 140},
    {133, 313},
    {394, 349},
    {250, 420},
    {273, 263},
    // ends of the angle arcs: (290, 140) r 20 at 116 and 227, r 30 at 227 and 296 degrees;
    // (250, 420) r 20 at 35 and 137 degrees
    {281.2, 122.0},
    {276.4, 154.6},
    {269.5, 161.9},
    {303.2, 167.0},
    {266.4, 408.5},
    {235.4, 406.4},
};

bool pri_rusnom_mieste(double x, double y) {
    for (const Miesto& m : kRusneMiesta) {
        if (std::hypot(x - m.x, y - m.y) < 4.5) return true;
    }
    return false;
}

class Schema : public ::testing::Test {
   protected:
    static void SetUpTestSuite() {
#if OBLUK_GRAFIKA_SDL
        zaznam_ = new Zaznamnik;
        Vlozene v(zaznam_);
        beh_ = spusti_program("s\nk\n");
#endif
    }
    static void TearDownTestSuite() {
        delete zaznam_;
        zaznam_ = nullptr;
    }
    void SetUp() override {
#if !OBLUK_GRAFIKA_SDL
        GTEST_SKIP() << "built without graphics support";
#endif
        ASSERT_EQ(zaznam_->pauzy.size(), 12u) << "the pictures below are taken at the pauses";
    }

    static const Obraz& obraz(int kedy) {
        return kedy == kKonecny ? zaznam_->pri_kluci
                                : zaznam_->pocas_pauzy.at(static_cast<std::size_t>(kedy));
    }

    static Zaznamnik* zaznam_;
    static Beh beh_;
};

Zaznamnik* Schema::zaznam_ = nullptr;
Beh Schema::beh_;

TEST_F(Schema, PauzyVPoradiKresleniaSpoluTrvaju6100ms) {
    const std::vector<unsigned> ocakavane = {2000, 300, 200, 400, 400, 400,
                                             500,  500, 500, 300, 300, 300};
    EXPECT_EQ(zaznam_->pauzy, ocakavane);
    unsigned spolu = 0;
    for (unsigned p : zaznam_->pauzy) spolu += p;
    EXPECT_EQ(spolu, 6100u);
    EXPECT_EQ(zaznam_->otvorenia, 1);
    EXPECT_EQ(zaznam_->zatvorenia, 1);
    EXPECT_EQ(zaznam_->kluce_okna, 1);
    EXPECT_EQ(zaznam_->kluce_terminalu, 0);
}

TEST_F(Schema, PoKlaveseMenuCitaZvysokRiadkuSKlavesomS) {
    // The line end after s brings the menu again, then k ends the program.
    const std::string ocakavany =
        std::string(testy::kUvitanie) + testy::kPonuka + testy::kPonuka + testy::kZaver;
    EXPECT_EQ(beh_.kod, 0);
    EXPECT_TRUE(beh_.vystup == ocakavany) << testy::rozdiel(ocakavany, beh_.vystup);
    EXPECT_EQ(beh_.zvysok, "\n");  // the line end after k
}

struct Bod {
    const char* meno;
    int x, y;
    std::uint32_t farba;
    int kedy;
};

TEST_F(Schema, BodySuPlneKruzkyPolomeru2) {
    const Bod body[] = {
        {"1", 70, 380, kBiela, kPoBodoch},          {"2", 220, 216, kBiela, kPoBodoch},
        {"3", 340, 240, kBiela, kPoBodoch},         {"4", 420, 400, kBiela, kPoBodoch},
        {"VB", 290, 140, kCervena, kPoHlavnychBod}, {"TK", 133, 313, kCervena, kPoHlavnychBod},
        {"KT", 394, 349, kCervena, kPoHlavnychBod}, {"S", 250, 420, kCervena, kPoHlavnychBod},
        {"K", 273, 263, kCervena, kPoHlavnychBod},
    };
    for (const Bod& b : body) {
        const Obraz& o = obraz(b.kedy);
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const int d2 = dx * dx + dy * dy;
                if (d2 <= 4) {
                    EXPECT_EQ(px(o, b.x + dx, b.y + dy), b.farba)
                        << b.meno << " at offset " << dx << "," << dy;
                } else if (d2 == 8) {
                    EXPECT_NE(px(o, b.x + dx, b.y + dy), b.farba)
                        << b.meno << " corner " << dx << "," << dy;
                }
            }
        }
    }
}

struct Popis {
    const char* text;
    int x, y;
    std::uint32_t farba;
    int kedy;
};

TEST_F(Schema, PopisyMajuLavyHornyRohVZadanomBode) {
#if OBLUK_GRAFIKA_SDL
    const Popis popisy[] = {
        {"             Schema kruznicoveho obluka.", 0, 0, kBiela, kPoBodoch},
        {"1", 80, 380, kBiela, kPoBodoch},
        {"2", 230, 216, kBiela, kPoBodoch},
        {"3", 350, 240, kBiela, kPoBodoch},
        {"4", 430, 400, kBiela, kPoBodoch},
        {"dotycnice t1(1,2), t2(3,4)", 400, 70, kBiela, kPoPolomeroch},
        {"trasa komunikacie", 410, 100, kZlta, kPoPopiseTrasy},
        {"VB", 300, 140, kCervena, kPoHlavnychBod},
        {"TK", 143, 313, kCervena, kPoHlavnychBod},
        {"KT", 404, 349, kCervena, kPoHlavnychBod},
        {"S", 260, 420, kCervena, kPoHlavnychBod},
        {"K", 283, 252, kCervena, kPoHlavnychBod},  // 11 pixels above the point
        {"hlavne body kr. obluka", 420, 130, kCervena, kPoHlavnychBod},
        {"alfa", 235, 135, kFialova, kPoAlfa},
        {"alfa", 240, 385, kFialova, kPoAlfa},
        {"tau", 275, 175, kFialova, kPoTau},
        {"r", 340, 380, kFialova, kPoR},
        {"t", 195, 215, kFialova, kKonecny},
        {"hlavne prvky kr. obluka", 430, 160, kFialova, kKonecny},
    };
    for (const Popis& p : popisy) {
        const Obraz& o = obraz(p.kedy);
        const int n = static_cast<int>(std::strlen(p.text));
        int rozdielov = 0;
        // Each character is its 8 x 8 glyph of the library's font, in the label's colour.
        for (int i = 0; i < n; ++i) {
            const unsigned char znak = static_cast<unsigned char>(p.text[i]);
            for (int r = 0; r < 8; ++r) {
                for (int s = 0; s < 8; ++s) {
                    const bool bit = (gfxPrimitivesFontdata[znak * 8 + r] & (0x80 >> s)) != 0;
                    const bool je = px(o, p.x + 8 * i + s, p.y + r) == p.farba;
                    if (bit != je) ++rozdielov;
                }
            }
        }
        EXPECT_EQ(rozdielov, 0) << "\"" << p.text << "\" at " << p.x << "," << p.y;
        // and nothing of its colour just around it
        int okolo = 0;
        for (int y = p.y - 2; y < p.y + 10; ++y) {
            for (int x = p.x - 2; x < p.x + 8 * n + 2; ++x) {
                const bool vnutri = x >= p.x && x < p.x + 8 * n && y >= p.y && y < p.y + 8;
                if (!vnutri && px(o, x, y) == p.farba) ++okolo;
            }
        }
        EXPECT_EQ(okolo, 0) << "around \"" << p.text << "\"";
    }
#endif
}

struct Usecka {
    const char* co;
    int x1, y1, x2, y2;
    std::uint32_t farba;
    int kedy;
};

TEST_F(Schema, CiarySuJedenPixelSirokeVSvojejFarbe) {
    const Usecka usecky[] = {
        {"t1 before TK", 133, 313, 44, 408, kBiela, kPoT1},
        {"t1 VB-TK", 290, 140, 133, 313, kBiela, kPoT1},
        {"t1 beyond VB", 290, 140, 317, 110, kBiela, kPoT1},
        {"t2 beyond KT", 394, 349, 429, 420, kBiela, kPoT2},
        {"t2 VB-KT", 290, 140, 394, 349, kBiela, kPoT2},
        {"t2 beyond VB", 290, 140, 272, 104, kBiela, kPoT2},
        {"radius TK-S", 133, 313, 250, 420, kBiela, kPoPolomeroch},
        {"radius KT-S", 394, 349, 250, 420, kBiela, kPoPolomeroch},
        {"route before TK", 133, 313, 44, 408, kZlta, kPoTrase1},
        {"route beyond KT", 394, 349, 429, 420, kZlta, kPoTrase2},
        {"t2 VB-KT stays", 290, 140, 394, 349, kBiela, kPoR},
        {"r", 394, 349, 250, 420, kFialova, kKonecny},
        {"t", 290, 140, 133, 313, kFialova, kKonecny},
    };
    for (const Usecka& u : usecky) {
        const Obraz& o = obraz(u.kedy);
        const int dx = u.x2 - u.x1, dy = u.y2 - u.y1;
        const bool po_x = std::abs(dx) >= std::abs(dy);  // one pixel per column, else per row
        const int krokov = po_x ? std::abs(dx) : std::abs(dy);
        int overenych = 0;
        for (int k = 6; k <= krokov - 6; ++k) {
            const double t = static_cast<double>(k) / krokov;
            const double x = u.x1 + t * dx, y = u.y1 + t * dy;
            if (pri_rusnom_mieste(x, y)) continue;
            ++overenych;
            int pocet = 0;
            double kde = 0;
            for (int d = -3; d <= 3; ++d) {
                const int ix =
                    po_x ? static_cast<int>(std::lround(x)) : static_cast<int>(std::lround(x)) + d;
                const int iy =
                    po_x ? static_cast<int>(std::lround(y)) + d : static_cast<int>(std::lround(y));
                if (px(o, ix, iy) == u.farba) {
                    ++pocet;
                    kde = po_x ? iy - y : ix - x;
                }
            }
            EXPECT_EQ(pocet, 1) << u.co << " near " << x << "," << y;
            if (pocet == 1) {
                EXPECT_LE(std::fabs(kde), 1.0) << u.co << " near " << x << "," << y;
            }
        }
        EXPECT_GE(overenych, (krokov - 12) / 2) << u.co;
    }
}

TEST_F(Schema, PolarlineZrezavaKonceKNule) {
    // Exact ends (317.28, 110.75) and (429.07, 420.90): truncated, not rounded.
    const Obraz& o = obraz(kKonecny);
    EXPECT_EQ(px(o, 317, 110), kBiela);
    EXPECT_EQ(px(o, 317, 111), kCierna);  // where rounding would end the line
    EXPECT_EQ(px(o, 318, 110), kCierna);
    EXPECT_EQ(px(o, 317, 109), kCierna);
    EXPECT_EQ(px(o, 318, 109), kCierna);
    EXPECT_EQ(px(o, 429, 420), kZlta);
    EXPECT_EQ(px(o, 429, 421), kCierna);  // where rounding would end the line
    EXPECT_EQ(px(o, 430, 421), kCierna);
    EXPECT_EQ(px(o, 430, 420), kCierna);
    EXPECT_EQ(px(o, 428, 421), kCierna);
}

TEST_F(Schema, ObluKTrasyMaStredVpravoOdSAPrechadzaTKAKT) {
    const Obraz& o = obraz(kPoOblukuTrasy);
    // Fits a circle to the arc's pixels (away from the yellow line before TK).
    double sxx = 0, sxy = 0, syy = 0, sx = 0, sy = 0, n = 0, sxz = 0, syz = 0, sz = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (px(o, x, y) != kZlta) continue;
            const double u = x - 251.0, v = 420.0 - y;
            const double uhol = std::atan2(v, u) * 180.0 / testy::kPi;
            if (std::hypot(u, v) < 150 || std::hypot(u, v) > 168 || uhol < 30 || uhol > 130) {
                continue;
            }
            const double z = u * u + v * v;
            sxx += u * u, sxy += u * v, syy += v * v, sx += u, sy += v, n += 1;
            sxz += u * z, syz += v * z, sz += z;
        }
    }
    ASSERT_GT(n, 100);
    // u^2 + v^2 + D u + E v + F = 0 in the least-squares sense (Cramer's rule).
    auto det3 = [](double a, double b, double c, double d, double e, double f, double g, double h,
                   double i) {
        return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    };
    const double det = det3(sxx, sxy, sx, sxy, syy, sy, sx, sy, n);
    const double D = det3(-sxz, sxy, sx, -syz, syy, sy, -sz, sy, n) / det;
    const double E = det3(sxx, -sxz, sx, sxy, -syz, sy, sx, -sz, n) / det;
    const double F = det3(sxx, sxy, -sxz, sxy, syy, -syz, sx, sy, -sz) / det;
    const double su = -D / 2, sv = -E / 2;
    EXPECT_NEAR(251.0 + su, 251.0, 0.25) << "centre x, pixels";
    EXPECT_NEAR(420.0 - sv, 420.0, 0.25) << "centre y, pixels";
    EXPECT_NEAR(std::sqrt(su * su + sv * sv - F), 159.0, 0.5) << "radius, pixels";

    // Counter-clockwise from KT (26 degrees) over the top to TK (137 degrees), and no further.
    for (int a = 27; a <= 136; a += 3) {
        const double x = na_kruznici_x(251, 159, a), y = na_kruznici_y(420, 159, a);
        if (pri_rusnom_mieste(x, y)) continue;
        EXPECT_TRUE(blizko(o, x, y, kZlta)) << "arc at " << a << " degrees";
    }
    EXPECT_TRUE(blizko(o, 394, 349, kZlta)) << "the arc reaches KT";
    for (int a : {0, 10, 20, 150, 160, 180, 200}) {
        EXPECT_FALSE(blizko(o, na_kruznici_x(251, 159, a), na_kruznici_y(420, 159, a), kZlta))
            << "no arc at " << a << " degrees";
    }
}

struct UholOblukom {
    const char* co;
    int x, y, polomer, od, po;
    int kedy;
};

TEST_F(Schema, UhlyAlfaATauSuOblukyProtiSmeruHodin) {
    const UholOblukom uhly[] = {
        {"alfa at VB", 290, 140, 20, 116, 227, kPoAlfa},
        {"alfa at S", 250, 420, 20, 35, 137, kPoAlfa},
        {"tau at VB", 290, 140, 30, 227, 296, kPoTau},
    };
    for (const UholOblukom& u : uhly) {
        const Obraz& o = obraz(u.kedy);
        for (int a = u.od + 4; a <= u.po - 4; a += 3) {
            const double x = na_kruznici_x(u.x, u.polomer, a), y = na_kruznici_y(u.y, u.polomer, a);
            EXPECT_TRUE(blizko(o, x, y, kFialova)) << u.co << " at " << a << " degrees";
        }
        for (int a : {u.od - 15, u.po + 15, (u.od + u.po) / 2 + 180}) {
            const double x = na_kruznici_x(u.x, u.polomer, a), y = na_kruznici_y(u.y, u.polomer, a);
            EXPECT_FALSE(blizko(o, x, y, kFialova)) << u.co << " not at " << a << " degrees";
        }
    }
}

TEST_F(Schema, VsetkoJeVRozsahu614x428) {
    const Obraz& o = obraz(kKonecny);
    int mimo = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if ((x > 614 || y > 428) && px(o, x, y) != kCierna) ++mimo;
        }
    }
    EXPECT_EQ(mimo, 0);
}

TEST_F(Schema, ObrazNezavisiOdStavuObluka) {
    Zaznamnik druhy;
    Vlozene v(&druhy);
    obluk::Relacia stav;
    stav.obluk.emplace();
    obluk::HlavnePrvky& h = *stav.obluk;
    h.Q = -1;
    h.yTK = 1000, h.xTK = 2000, h.yKT = 1100, h.xKT = 2100, h.yS = 900, h.xS = 2200;
    h.r = 250, h.t = 80, h.alfa = 40, h.tau = 160;
    (void)spusti_program("s\nk\n", stav);
    EXPECT_TRUE(druhy.pri_kluci == zaznam_->pri_kluci);
}

// Guards that key s uses up a solved curve: the line end after it brings only the menu (no
// results block, whose pause would eat the p), and p then does nothing.
TEST_F(Schema, KlavesSZrusiVypocitanyObluk) {
    Zaznamnik druhy;
    Vlozene v(&druhy);
    obluk::Relacia stav;
    stav.obluk.emplace();
    stav.obluk->Q = 1;
    stav.obluk->r = 100;
    const Beh b = spusti_program("s\np\nk\n", stav);
    const std::string ocakavany = std::string(testy::kUvitanie) + testy::kPonuka + testy::kPonuka +
                                  testy::kPonuka + testy::kZaver;
    EXPECT_TRUE(b.vystup == ocakavany) << testy::rozdiel(ocakavany, b.vystup);
}

TEST(Polarline, UholNulaDopravaDevatdesiatNahor) {
#if !OBLUK_GRAFIKA_SDL
    GTEST_SKIP() << "built without graphics support";
#endif
    Zaznamnik z;
    obluk::Grafika g(z);
    int gd = 0, gm = 0;
    g.initgraph(&gd, &gm, "");
    ASSERT_EQ(g.graphresult(), obluk::grafika_ok);
    obluk::polarline(g, 100, 100, 0, 10);
    obluk::polarline(g, 300, 300, 90, 10);
    EXPECT_EQ(px(z.posledny, 110, 100), kBiela);
    EXPECT_EQ(px(z.posledny, 111, 100), kCierna);
    EXPECT_EQ(px(z.posledny, 90, 100), kCierna);
    EXPECT_EQ(px(z.posledny, 300, 290), kBiela);  // upwards: y decreases
    EXPECT_EQ(px(z.posledny, 300, 289), kCierna);
    EXPECT_EQ(px(z.posledny, 300, 310), kCierna);
    g.closegraph();
    EXPECT_EQ(z.zatvorenia, 1);
}

TEST(SchemaBezGrafiky, DveSpravyKlavesZTerminaluAStatus1) {
#if !OBLUK_GRAFIKA_SDL
    GTEST_SKIP() << "built without graphics support: no window is ever asked for";
#endif
    Zaznamnik z;
    z.chyba = obluk::grafika_bez_displeja;
    z.veta = "No display here";
    Vlozene v(&z);
    const Beh b = spusti_program("s\nk\n");
    const std::string ocakavany = std::string(testy::kUvitanie) + testy::kPonuka +
                                  "Graphics error: No display here\nPress any key to halt:";
    EXPECT_TRUE(b.vystup == ocakavany) << testy::rozdiel(ocakavany, b.vystup);
    EXPECT_EQ(b.kod, 1);
    EXPECT_EQ(b.zvysok, "\nk\n");
    EXPECT_EQ(z.kluce_terminalu, 1);
    EXPECT_EQ(z.kluce_okna, 0);
    EXPECT_TRUE(z.pauzy.empty());
    EXPECT_EQ(z.ukazania, 0);
}

// ---- the system's own devices, each in a child process ----

struct Dieta {
    std::string sprava;     // what the child reported
    bool skoncilo = false;  // it ended by itself, in time
};

// Runs `telo` in a child (without a controlling terminal when bez_terminalu) and returns its
// report; a child still running after limit_s seconds is killed.
Dieta v_dietati(const std::function<std::string()>& telo, bool bez_terminalu, int limit_s) {
    int rura[2];
    if (pipe(rura) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(rura[0]);
        if (bez_terminalu) setsid();
        alarm(static_cast<unsigned>(limit_s));
        const std::string s = telo();
        const char* p = s.data();
        std::size_t zostava = s.size();
        while (zostava > 0) {
            const ssize_t n = write(rura[1], p, zostava);
            if (n <= 0) break;
            p += n;
            zostava -= static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(rura[1]);
    Dieta d;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(rura[0], buf, sizeof buf);
        if (n <= 0) break;
        d.sprava.append(buf, static_cast<std::size_t>(n));
    }
    close(rura[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    d.skoncilo = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return d;
}

struct BezDispleja {
    const char* meno;
    const char* display;          // nullptr: not set
    const char* sdl_videodriver;  // nullptr: not set
};

void PrintTo(const BezDispleja& p, std::ostream* os) {
    *os << p.meno;
}

class SchemaBezDispleja : public ::testing::TestWithParam<BezDispleja> {};

// The run as a user sees it when there is no screen to draw on: the two messages, no waiting
// (there is no terminal either) and status 1, with the rest of the input left where it was,
// and nothing on standard error (no window system's library complains of a missing session).
TEST_P(SchemaBezDispleja, HlasiChybuANecakaBezTerminalu) {
    const BezDispleja p = GetParam();
    const Dieta d = v_dietati(
        [&p] {
            std::FILE* chyby = std::tmpfile();
            if (chyby == nullptr || dup2(fileno(chyby), STDERR_FILENO) < 0) return std::string();
            unsetenv("WAYLAND_DISPLAY");
            if (p.display != nullptr)
                setenv("DISPLAY", p.display, 1);
            else
                unsetenv("DISPLAY");
            if (p.sdl_videodriver != nullptr)
                setenv("SDL_VIDEODRIVER", p.sdl_videodriver, 1);
            else
                unsetenv("SDL_VIDEODRIVER");
            const Beh b = spusti_program("s\nk\n");
            std::fflush(stderr);
            std::string zapisane;
            std::rewind(chyby);
            for (int c = std::fgetc(chyby); c != EOF; c = std::fgetc(chyby))
                zapisane += static_cast<char>(c);
            return std::to_string(b.kod) + "|" + b.zvysok + "|" + std::to_string(zapisane.size()) +
                   "|" + zapisane + b.vystup;
        },
        true, 20);
    ASSERT_TRUE(d.skoncilo) << "the program waited or crashed: " << d.sprava;
    const std::size_t a = d.sprava.find('|'), b = d.sprava.find('|', a + 1);
    const std::size_t c = d.sprava.find('|', b + 1);
    ASSERT_NE(c, std::string::npos) << d.sprava;
    EXPECT_EQ(d.sprava.substr(0, a), "1");
    EXPECT_EQ(d.sprava.substr(a + 1, b - a - 1), "\nk\n");
    const std::size_t n_chyb = std::stoul(d.sprava.substr(b + 1, c - b - 1));
    ASSERT_LE(c + 1 + n_chyb, d.sprava.size());
    EXPECT_EQ(d.sprava.substr(c + 1, n_chyb), "") << "standard error";
    const std::string vystup = d.sprava.substr(c + 1 + n_chyb);
    const std::string zaciatok =
        std::string(testy::kUvitanie) + testy::kPonuka + "Graphics error: ";
    const std::string koniec = "\nPress any key to halt:";
    ASSERT_EQ(vystup.compare(0, zaciatok.size(), zaciatok), 0) << vystup;
    ASSERT_GT(vystup.size(), zaciatok.size() + koniec.size());
    EXPECT_EQ(vystup.substr(vystup.size() - koniec.size()), koniec) << vystup;
    const std::string veta =
        vystup.substr(zaciatok.size(), vystup.size() - zaciatok.size() - koniec.size());
    EXPECT_GE(veta.size(), 20u) << "a sentence that says why: " << veta;
    EXPECT_EQ(veta.find('\n'), std::string::npos) << veta;
}

INSTANTIATE_TEST_SUITE_P(Displeje, SchemaBezDispleja,
                         ::testing::Values(BezDispleja{"ZiadnyDisplej", nullptr, nullptr},
                                           BezDispleja{"NedosiahnutelnyDisplej", ":31999", nullptr},
                                           BezDispleja{"NeznamyOvladac", nullptr, "ziadny_taky"}),
                         [](const ::testing::TestParamInfo<BezDispleja>& i) {
                             return std::string(i.param.meno);
                         });

TEST(KlucZTerminalu, BezOzvenyAVstupOstavaNedotknuty) {
    int rura_in[2], rura_von[2];
    ASSERT_EQ(pipe(rura_in), 0);
    ASSERT_EQ(pipe(rura_von), 0);
    ASSERT_EQ(write(rura_in[1], "s\nzvysok\n", 9), 9);
    close(rura_in[1]);
    std::fflush(nullptr);
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        alarm(10);
        dup2(rura_in[0], STDIN_FILENO);
        // The menu has read the key s; the rest of its line sits in the stream's buffer.
        const int s = std::getc(stdin);
        const int kluc = obluk::kluc_z_terminalu();
        std::string zvysok;
        for (int c = std::getc(stdin); c != EOF; c = std::getc(stdin))
            zvysok += static_cast<char>(c);
        termios t{};
        tcgetattr(STDOUT_FILENO, &t);
        const bool obnovene = (t.c_lflag & ECHO) != 0 && (t.c_lflag & ICANON) != 0;
        const std::string sprava = std::string(1, static_cast<char>(s)) + "|" +
                                   std::to_string(kluc) + "|" + (obnovene ? "1" : "0") + "|" +
                                   zvysok;
        if (write(rura_von[1], sprava.data(), sprava.size()) < 0) _exit(2);
        _exit(0);
    }
    close(rura_in[0]);
    close(rura_von[1]);
    // Types the key once the terminal has been switched to reading keys unseen.
    bool pripraveny = false;
    for (int i = 0; i < 500 && !pripraveny; ++i) {
        termios t{};
        if (tcgetattr(master, &t) == 0 && (t.c_lflag & ECHO) == 0)
            pripraveny = true;
        else
            usleep(10000);
    }
    EXPECT_TRUE(pripraveny);
    ASSERT_EQ(write(master, "x", 1), 1);
    std::string sprava;
    char buf[256];
    for (ssize_t n; (n = read(rura_von[0], buf, sizeof buf)) > 0;)
        sprava.append(buf, static_cast<std::size_t>(n));
    close(rura_von[0]);
    // whatever the terminal showed: no echo of the key
    std::string ozvena;
    pollfd pf{master, POLLIN, 0};
    while (poll(&pf, 1, 200) > 0 && (pf.revents & POLLIN) != 0) {
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;
        ozvena.append(buf, static_cast<std::size_t>(n));
    }
    close(master);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(sprava, "s|120|1|\nzvysok\n");  // 120 is 'x'
    EXPECT_EQ(ozvena.find('x'), std::string::npos) << ozvena;
}

TEST(KlucZTerminalu, BezTerminaluNecaka) {
    const Dieta d = v_dietati(
        [] {
            const auto t0 = std::chrono::steady_clock::now();
            const int kluc = obluk::kluc_z_terminalu();
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - t0)
                                .count();
            return std::to_string(kluc) + " " + std::to_string(ms);
        },
        true, 10);
    ASSERT_TRUE(d.skoncilo) << d.sprava;
    int kluc = 0;
    long ms = 0;
    ASSERT_EQ(std::sscanf(d.sprava.c_str(), "%d %ld", &kluc, &ms), 2);
    EXPECT_EQ(kluc, -1);
    EXPECT_LT(ms, 1000);
}

#if OBLUK_GRAFIKA_SDL

long cpu_ms() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000L +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000L;
}

void stlac(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
}

// The real window, on SDL's offscreen driver asked for by name: a pause sleeps for its time
// without spinning, a key typed during a pause is kept for the wait that follows, a modifier
// alone is no key, and closing the window counts as one.
TEST(OknoNaOffscreen, PauzaSpiKlucePockajuZatvorenieJeKlaves) {
    const Dieta d = v_dietati(
        [] {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            const std::unique_ptr<obluk::Zariadenia> zariadenia = obluk::systemove_zariadenia();
            obluk::Zariadenia& z = *zariadenia;
            std::string veta;
            if (z.otvor_okno(W, H, &veta) != 0) return "not opened: " + veta;
            const std::vector<std::uint32_t> cierny(static_cast<std::size_t>(W * H), 0xFF000000u);
            z.ukaz(cierny.data(), W, H, W);
            const long cpu0 = cpu_ms();
            const auto t0 = std::chrono::steady_clock::now();
            z.cakaj(500);
            const long stena = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - t0)
                                   .count();
            const long cpu = cpu_ms() - cpu0;
            stlac(SDLK_a);
            z.cakaj(20);
            const int k1 = z.kluc_okna();
            stlac(SDLK_LSHIFT);
            SDL_Event q{};
            q.type = SDL_QUIT;
            SDL_PushEvent(&q);
            const int k2 = z.kluc_okna();
            z.zatvor_okno();
            return std::to_string(stena) + " " + std::to_string(cpu) + " " + std::to_string(k1) +
                   " " + std::to_string(k2);
        },
        true, 20);
    ASSERT_TRUE(d.skoncilo) << d.sprava;
    long stena = 0, cpu = 0;
    int k1 = 0, k2 = 0;
    ASSERT_EQ(std::sscanf(d.sprava.c_str(), "%ld %ld %d %d", &stena, &cpu, &k1, &k2), 4)
        << d.sprava;
    EXPECT_GE(stena, 500);
    EXPECT_LT(stena, 1500);
    EXPECT_LT(cpu, 150) << "ms of CPU over a pause of 500 ms";
    std::printf("pause of 500 ms: %ld ms wall, %ld ms CPU\n", stena, cpu);
    EXPECT_EQ(k1, 'a');
    EXPECT_EQ(k2, 0) << "closing the window";
}

#else

TEST(SchemaBezSdl, GrafikaHlasiZeNieJeVstavana) {
    const std::unique_ptr<obluk::Zariadenia> z = obluk::systemove_zariadenia();
    obluk::Grafika g(*z);
    int gd = 0, gm = 0;
    g.initgraph(&gd, &gm, "");
    const int kod = g.graphresult();
    EXPECT_EQ(kod, obluk::grafika_nepodporovana);
    EXPECT_NE(std::string(g.grapherrormsg(kod)).find("not built"), std::string::npos);
}

#endif

}  // namespace
