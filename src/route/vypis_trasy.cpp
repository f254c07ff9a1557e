/*
 * Prints a whole road to the console as a summary line and three tables: elements, main points and
 * stake-out rows. Positions and polar values come ready in the Zoznam; the work here is choosing
 * columns and turning chainages into text. Heading and row templates share their column widths, so
 * a width changed in one must change in the other. The result is false once a signal has been
 * recorded, and the output may then stop partway through the stake-out rows.
 */
#include "route/vypis_trasy.h"

#include "geometry/stanicenie.h"
#include "konzola/signaly.h"

namespace obluk {

namespace {

// A chainage as KM+MMM.mm; "?" where it cannot be written (never for a road's range).
struct Stanicenie {
    // The text lives inside the object, so a temporary's t is valid only until the end of the full
    // expression that prints it.
    char t[32];
    explicit Stanicenie(double m) {
        if (zapis_stanicenie(t, sizeof t, m, 2) < 0) t[0] = '?', t[1] = '\0';
    }
};

const char* druh(int d) {
    return d == OBLUK_PRVOK_OBLUK ? "obluk" : d == OBLUK_PRVOK_KLOTOIDA ? "prechodnica" : "priamka";
}

// Every so many lines the report looks whether a signal asked the program to end.
constexpr std::size_t kRiadkovMedziSignalmi = 4096;

}  // namespace

bool vypis_trasu(Konzola& konzola, const std::string& meno, const Zoznam& z) {
    const double a = z.stanicenie_a, L = z.vytycenie.trasa.dlzka();
    konzola.vypis("Trasa: %s, %zu oblukov, dlzka %.3f m, stanicenie %s az %s\n", meno.c_str(),
                  z.krivky.size(), L, Stanicenie(a).t, Stanicenie(a + L).t);

    konzola.vypis("\nPrvky:\n");
    static constexpr Predloha kHlavickaPrvkov("%3s  %-11s%10s%11s%9s%14s%15s\n");
    konzola.vypis<kHlavickaPrvkov>("c.", "druh", "stanicenie", "dlzka", "r/A", "Y [m]", "X [m]");
    // A straight has no radius or parameter, so its r/A column takes the text "-" in the same nine
    // characters.
    static constexpr Predloha kPriamka("%3d  %-11s%10s%11.3f%9s%14.3f%15.3f\n");
    static constexpr Predloha kKrivka("%3d  %-11s%10s%11.3f%9.3f%14.3f%15.3f\n");
    for (std::size_t i = 0; i < z.prvky.size(); ++i) {
        const obluk_prvok& p = z.prvky[i];
        const int c = static_cast<int>(i + 1);
        const Stanicenie s(p.stanicenie);
        if (p.druh == OBLUK_PRVOK_PRIAMKA) {
            konzola.vypis<kPriamka>(c, druh(p.druh), s.t, p.dlzka, "-", p.zaciatok.y, p.zaciatok.x);
        } else {
            const double rA = p.druh == OBLUK_PRVOK_OBLUK ? p.polomer : p.parameter;
            konzola.vypis<kKrivka>(c, druh(p.druh), s.t, p.dlzka, rA, p.zaciatok.y, p.zaciatok.x);
        }
    }

    konzola.vypis("\nHlavne body:\n");
    static constexpr Predloha kHlavickaHlavnych(" %-10s%11s%14s%15s\n");
    konzola.vypis<kHlavickaHlavnych>("nazov", "stanicenie", "Y [m]", "X [m]");
    static constexpr Predloha kHlavny(" %-10s%11s%14.3f%15.3f\n");
    // These chainages count from A, hence the added a: with a = 1000, a point 260 m along prints
    // as 1+260.00.
    for (const BodTrasy& b : z.vytycenie.hlavne) {
        konzola.vypis<kHlavny>(b.nazov, Stanicenie(a + b.stanicenie).t, b.y, b.x);
    }

    const bool odsadenia = !z.doplnky.odsadenia.empty(), polarne = z.doplnky.polarne;
    konzola.vypis("\nBody vytycenia:\n");
    // No line end here: the optional columns follow on the same line, and kKoniecRiadku closes it.
    static constexpr Predloha kHlavickaBodov(" %-16s%11s%14s%15s");
    konzola.vypis<kHlavickaBodov>("id", "stanicenie", "Y [m]", "X [m]");
    static constexpr Predloha kHlavickaOdsadenia("%11s");
    if (odsadenia) konzola.vypis<kHlavickaOdsadenia>("odsadenie");
    static constexpr Predloha kHlavickaPolarnych("%10s%10s%11s");
    if (polarne) konzola.vypis<kHlavickaPolarnych>("smer", "smernik", "dlzka");
    static constexpr Predloha kKoniecRiadku("\n");
    konzola.vypis<kKoniecRiadku>();
    static constexpr Predloha kBod(" %-16s%11s%14.3f%15.3f");
    static constexpr Predloha kOdsadenie("%11.2f");
    static constexpr Predloha kPolarne("%10.4f%10.4f%11.3f");
    static constexpr Predloha kBezSmeru("%10s%10s%11.3f");
    for (std::size_t i = 0; i < z.riadky.size(); ++i) {
        // Tested at rows 0, 4096, 8192 and so on, before the row is begun, so a stop never leaves
        // half a line.
        if (i % kRiadkovMedziSignalmi == 0 && zaznamenany_signal() != 0) return false;
        const obluk_riadok& r = z.riadky[i];
        // The row's chainage already includes that of A; adding a again would count it twice.
        konzola.vypis<kBod>(r.id, Stanicenie(r.stanicenie).t, r.y, r.x);
        if (odsadenia) konzola.vypis<kOdsadenie>(r.odsadenie);
        if (polarne) {
            if (r.polarne_chyba) {
                konzola.vypis<kBezSmeru>("-", "-", r.dlzka);
            } else {
                konzola.vypis<kPolarne>(r.smer, r.smernik, r.dlzka);
            }
        }
        konzola.vypis<kKoniecRiadku>();
    }
    // Catches a signal that came after the last test in the loop.
    return zaznamenany_signal() == 0;
}

}  // namespace obluk
