/*
 * Compares surveyed points with the design points and routes of the listings and reports the
 * verdicts on the console and in an optional protocol. For a listing the calls come as doplnok(),
 * zoznam(), po_vypise(): the first checks the points whose ids it has, the second keeps a copy of
 * it, the third prints the new results under its number. pred_koncom() then projects the remaining
 * points onto the nearest route and prints the summary, and zatvor() writes the protocol from the
 * same results. skontrolovany_ keeps a point from being checked twice, and vypisane_ marks how far
 * vysledky_ has been printed.
 */
#include "app/kontrola.h"

#include <array>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "geometry/stanicenie.h"
#include "konzola/format/cisla.h"
#include "trasa/trasa.h"

namespace obluk {

const char* nazov(Vysledok v) {
    switch (v) {
        case Vysledok::ok:
            return "ok";
        case Vysledok::mimo_tolerancie:
            return "mimo_tolerancie";
        case Vysledok::bez_navrhu:
            return "bez_navrhu";
        case Vysledok::mimo_trasy:
            return "mimo_trasy";
        case Vysledok::nejednoznacny:
            return "nejednoznacny";
    }
    return "?";
}

namespace {

// The piece of element i by the main points at its ends ("PO-OP").
std::string usek(const Trasa& t, std::size_t i) {
    // An index past the last element gives an empty name, which the protocol writes as a missing
    // value.
    if (i >= t.pocet_prvkov()) return "";
    const UdajePrvku& u = t.prvok(i).udaje();
    return std::string(u.nazov0) + "-" + u.nazov1;
}

// How far b lies from z's route: its offset where it has a foot between A and B, else its
// distance from the foot beyond that end; infinite where it has none.
double vzdialenost_od_trasy(const PriemetNaTrasu& p) {
    switch (p.stav) {
        case PriemetNaTrasu::Stav::kNaTrase:
            return std::fabs(p.o);
        case PriemetNaTrasu::Stav::kPredA:
        case PriemetNaTrasu::Stav::kZaB:
            // Beyond an end the two parts are at right angles: 3 m past the end and 4 m aside make
            // 5 m.
            return std::hypot(p.mimo, p.o);
        case PriemetNaTrasu::Stav::kNejednoznacny:
            break;
    }
    return std::numeric_limits<double>::infinity();
}

}  // namespace

KontrolovanyBod skontroluj(const Zoznam& z, const obluk_riadok* navrh, const MeranyBod& b,
                           const Tolerancia& t) {
    KontrolovanyBod k;
    k.id = b.id;
    k.y = b.y;
    k.x = b.x;
    k.zoznam = z.cislo;
    const Trasa& trasa = z.vytycenie.trasa;
    const PriemetNaTrasu p = trasa.premietni(b.y, b.x);
    // An ambiguous foot leaves chainage, offset and piece unset, yet a point with a design row
    // still gets its deviations below, since those do not use the foot.
    if (p.stav != PriemetNaTrasu::Stav::kNejednoznacny) {
        k.ma_stanicenie = true;
        // p.s is measured from the start of the route, so the listing's chainage of that start is
        // added; the lookup of the tangent below subtracts it again.
        k.stanicenie = z.stanicenie_a + p.s;
        k.odsadenie = p.o;
        k.usek = usek(trasa, p.prvok);
    }
    if (navrh != nullptr) {
        // against the computed design point, not its printed digits; the tangent of the route
        // where the design point stands
        k.id_navrhu = navrh->id;
        const double dy = b.y - navrh->y, dx = b.x - navrh->x;
        // The bearing is in the route's angular unit, and dividing by ro turns it into the radians
        // that sincos takes.
        const double smernik = trasa.bod(navrh->stanicenie - z.stanicenie_a).bod.smernik;
        double sinus = 0, kosinus = 0;
        ::sincos(smernik / trasa.uhly().ro, &sinus, &kosinus);
        k.ma_odchylky = k.ma_d = true;
        // Turns the difference into the tangent's directions. With bearing 0 the sine is 0 and the
        // cosine 1, so dy = 0.03 and dx = 0.01 give dl = 0.01 ahead and dq = 0.03 to the right.
        k.dl = dy * sinus + dx * kosinus;
        k.dq = dy * kosinus - dx * sinus;
        k.d = std::hypot(dy, dx);
        // The bounds themselves still pass. For dl = 0.01 and dq = 0.03, d is about 0.032 and
        // fails a single bound of 0.02, while separate bounds l = 0.02 and q = 0.05 accept the
        // point.
        const bool v_tolerancii =
            t.zvlast ? std::fabs(k.dl) <= t.l && std::fabs(k.dq) <= t.q : k.d <= t.d;
        k.vysledok = v_tolerancii ? Vysledok::ok : Vysledok::mimo_tolerancie;
        // With a design row the verdict rests on the deviations alone, even where the foot lies
        // beyond an end of the route.
        return k;
    }
    switch (p.stav) {
        case PriemetNaTrasu::Stav::kNaTrase:
            k.vysledok = Vysledok::bez_navrhu;
            break;
        case PriemetNaTrasu::Stav::kPredA:
        case PriemetNaTrasu::Stav::kZaB:
            k.vysledok = Vysledok::mimo_trasy;
            k.ma_d = true;
            // Only the part beyond the end goes into d, without the offset, and ma_odchylky stays
            // false, which keeps this d out of the summary's maximum and RMS.
            k.d = p.mimo;
            break;
        case PriemetNaTrasu::Stav::kNejednoznacny:
            k.vysledok = Vysledok::nejednoznacny;
            break;
    }
    return k;
}

KontrolaBodov::KontrolaBodov(std::vector<MeranyBod> body, std::string subor, Tolerancia t,
                             std::FILE* chyby)
    : body_(std::move(body)),
      skontrolovany_(body_.size(), false),
      subor_(std::move(subor)),
      t_(t),
      chyby_(chyby) {}

bool KontrolaBodov::over_protokol(const std::string& meno, int format, std::string* chyba) {
    format_ = format;
    if (over_vystup(meno, false, &ciel_, chyba)) return true;
    *chyba = "subor " + v_uvodzovkach(meno) + ": " + *chyba;
    return false;
}

// Opens the target that over_protokol() left in ciel_, so that call has to come first.
bool KontrolaBodov::otvor_protokol(std::string* chyba) {
    if (subor_protokolu_.otvor(ciel_, chyba)) return true;
    *chyba = "subor " + v_uvodzovkach(ciel_.meno) + ": " + *chyba;
    return false;
}

// Besides printing the reason, this sets the flag that zlyhal() returns to the caller.
void KontrolaBodov::ohlas(const std::string& dovod) {
    zlyhal_ = true;
    std::fprintf(chyby_, "obluk: subor %s: %s\n", v_uvodzovkach(ciel_.meno).c_str(), dovod.c_str());
    std::fflush(chyby_);
}

// Each point is checked once, here, before any output takes the listing: the plan draws the
// verdicts, the console and the protocol report them.
void KontrolaBodov::doplnok(Zoznam* z) {
    // the rows by id (unique in a listing; a whole road has hundreds of thousands)
    std::unordered_map<std::string_view, const obluk_riadok*> podla_id;
    podla_id.reserve(z->riadky.size());
    // Keys and pointers refer into z->riadky, which must not change while the map is in use; the
    // loop below adds only to z->merane.
    for (const obluk_riadok& r : z->riadky) podla_id.emplace(r.id, &r);
    for (std::size_t i = 0; i < body_.size(); ++i) {
        // The first listing that has the id decides; a later one with the same id does not check
        // the point again.
        if (skontrolovany_[i]) continue;
        const MeranyBod& b = body_[i];
        if (const auto n = podla_id.find(b.id); n != podla_id.end()) {
            const obluk_riadok& r = *n->second;
            vysledky_.push_back(skontroluj(*z, &r, b, t_));
            skontrolovany_[i] = true;
            // The reference holds only until vysledky_ grows again, so it is used up within this
            // pass.
            const KontrolovanyBod& k = vysledky_.back();
            obluk_merany m{};
            // The id field has a fixed size; snprintf cuts a longer id and still ends it with a
            // zero.
            std::snprintf(m.id, sizeof m.id, "%s", b.id.c_str());
            m.y = b.y;
            m.x = b.x;
            m.v_tolerancii = k.vysledok == Vysledok::ok ? 1 : 0;
            m.d = k.d;
            z->merane.push_back(m);
        }
    }
}

// the listing kept for the points no listing designed, projected at the end
void KontrolaBodov::zoznam(const Zoznam& z) {
    // These two describe the latest listing; the head of the TXT protocol shows them for the whole
    // session.
    presne_ = z.vytycenie.uhly.ro == Uhly::presne().ro;
    sjtsk_ = z.sjtsk;
    zoznamy_.push_back(z);
}

namespace {

// m with `desatinne` decimals; a value that rounds to zero has no sign ("0.0000", not
// "-0.0000").
std::string cislo(double m, int desatinne) {
    char t[kNajdlhsieCislo];
    std::string s(t, zapis_f(t, m, 0, desatinne));
    // With four decimals -0.00004 is written "-0.0000" and loses its sign here, while "-0.0300"
    // contains a 3 and keeps it.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

// The route's chainage KM+MMM.mmm; one beyond what that notation holds in metres.
std::string km(double m) {
    char t[64];
    // A negative result means the notation cannot take m; plain metres with the same three
    // decimals are used then.
    return zapis_stanicenie(t, sizeof t, m, 3) < 0 ? cislo(m, 3) : std::string(t);
}

// How many points have each verdict.
std::array<int, 5> pocty(const std::vector<KontrolovanyBod>& v) {
    std::array<int, 5> p{};
    // The verdict's place in the enum is the index, so the order of Vysledok, the size 5 and the
    // texts that print pocet[0] to pocet[4] must change together.
    for (const KontrolovanyBod& k : v) ++p[static_cast<std::size_t>(k.vysledok)];
    return p;
}

// A line of the console's report: id, chainage, offset, dl, dq, d, the verdict.
constexpr char kRiadok[] = "\t%-16s %13s %10s %9s %9s %9s  %s\n";

// The console's line of a point.
void vypis_bod(Konzola& konzola, const KontrolovanyBod& k) {
    const std::string st = k.ma_stanicenie ? km(k.stanicenie) : "-";
    const std::string o = k.ma_stanicenie ? cislo(k.odsadenie, 4) : "-";
    const std::string dl = k.ma_odchylky ? cislo(k.dl, 4) : "-";
    const std::string dq = k.ma_odchylky ? cislo(k.dq, 4) : "-";
    const std::string d = k.ma_d ? cislo(k.d, 4) : "-";
    konzola.vypis(kRiadok, k.id.c_str(), st.c_str(), o.c_str(), dl.c_str(), dq.c_str(), d.c_str(),
                  nazov(k.vysledok));
}

// The column heads over a report's points.
void hlavicka(Konzola& konzola) {
    konzola.vypis(kRiadok, "id", "stanicenie", "odsadenie", "dl", "dq", "d", "vysledok");
}

}  // namespace

void KontrolaBodov::po_vypise(Konzola& konzola) {
    // A listing that matched no new point prints nothing, not even the heading.
    if (vypisane_ == vysledky_.size()) return;
    // The number comes from the last listing kept, so zoznam() must have run for this listing
    // before the printing.
    konzola.vypis("\nKontrola zameranych bodov, vytycenie %d:\n", zoznamy_.back().cislo);
    hlavicka(konzola);
    for (; vypisane_ < vysledky_.size(); ++vypisane_) vypis_bod(konzola, vysledky_[vypisane_]);
}

void KontrolaBodov::pred_koncom(Konzola& konzola) {
    // the points no listing designed: onto the route of the listing each lies nearest
    const std::size_t pred = vysledky_.size();
    if (!zoznamy_.empty()) {
        for (std::size_t i = 0; i < body_.size(); ++i) {
            // Points without a match wait until now because any later listing could still have had
            // their id.
            if (skontrolovany_[i]) continue;
            // Starting with the first listing gives every point one to be checked against, even
            // where all distances are infinite; the verdict is then nejednoznacny.
            const Zoznam* najblizsi = &zoznamy_.front();
            double najmenej = std::numeric_limits<double>::infinity();
            for (const Zoznam& z : zoznamy_) {
                const double d =
                    vzdialenost_od_trasy(z.vytycenie.trasa.premietni(body_[i].y, body_[i].x));
                // The strict comparison keeps the earlier listing when two routes are equally
                // near.
                if (d < najmenej) najmenej = d, najblizsi = &z;
            }
            vysledky_.push_back(skontroluj(*najblizsi, nullptr, body_[i], t_));
            skontrolovany_[i] = true;
        }
    }
    if (vysledky_.size() > pred) {
        konzola.vypis("\nKontrola zameranych bodov bez navrhu:\n");
        hlavicka(konzola);
        // Results from pred onwards were added just above; the earlier ones belong to the
        // listings' own reports.
        for (std::size_t i = pred; i < vysledky_.size(); ++i) vypis_bod(konzola, vysledky_[i]);
    }
    // Marks everything as printed, so a further po_vypise() without new results stays silent.
    vypisane_ = vysledky_.size();
    const std::array<int, 5> pocet = pocty(vysledky_);
    double max_d = -1, sucet = 0;
    int skontrolovanych = 0;
    std::string max_id;
    for (const KontrolovanyBod& k : vysledky_) {
        // Only points compared with a design point count in the maximum and the RMS.
        if (!k.ma_odchylky) continue;
        ++skontrolovanych;
        sucet += k.d * k.d;
        // The start at -1 lets a point with d = 0 be taken too, and among equal distances the
        // first one is named.
        if (k.d > max_d) max_d = k.d, max_id = k.id;
    }
    konzola.vypis("\nKontrola zameranych bodov, suhrn (%s):\n", v_uvodzovkach(subor_).c_str());
    konzola.vypis("\t bodov nacitanych: %d\n", static_cast<int>(body_.size()));
    if (zoznamy_.empty()) konzola.vypis("\t ziadne vytycenie: body sa nekontrolovali\n");
    konzola.vypis(
        "\t ok: %d, mimo_tolerancie: %d, bez_navrhu: %d, mimo_trasy: %d, "
        "nejednoznacny: %d\n",
        pocet[0], pocet[1], pocet[2], pocet[3], pocet[4]);
    if (skontrolovanych > 0) {
        konzola.vypis("\t najvacsia odchylka d: %.4lf m (%s)\n", max_d, max_id.c_str());
        // The root of the mean square: distances 0.03 and 0.04 give 0.0025 / 2 = 0.00125 and so
        // about 0.0354 m.
        konzola.vypis("\t RMS d: %.4lf m\n", std::sqrt(sucet / skontrolovanych));
    }
}

std::string KontrolaBodov::protokol() const {
    const bool csv = format_ == 1;
    const char od = csv ? ',' : ' ';
    // In TXT the blanks separate the fields, so a missing value needs a visible "-" or the later
    // columns would shift; in CSV an empty field is enough.
    const std::string prazdne = csv ? "" : "-";
    std::string s;
    if (!csv) {
        char cas[64];
        const std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        std::strftime(cas, sizeof cas, "%Y-%m-%d %H:%M:%S", &tm);
        const std::array<int, 5> pocet = pocty(vysledky_);
        s += "# kontrola zameranych bodov: " + subor_ + "\n";
        s += t_.zvlast ? "# tolerancia: pozdlzna " + cislo(t_.l, 4) + " m, priecna " +
                             cislo(t_.q, 4) + " m\n"
                       : "# tolerancia: " + cislo(t_.d, 4) + " m\n";
        s += std::string("# prevod uhlov: ") + (presne_ ? "presne 200/pi" : "63.662") + "\n";
        s += std::string("# sustava: ") + (sjtsk_ ? "S-JTSK" : "miestna") + "\n";
        s += std::string("# cas: ") + cas + "\n";
        s += "# bodov: " + std::to_string(body_.size()) + ", ok: " + std::to_string(pocet[0]) +
             ", mimo_tolerancie: " + std::to_string(pocet[1]) +
             ", bez_navrhu: " + std::to_string(pocet[2]) +
             ", mimo_trasy: " + std::to_string(pocet[3]) +
             ", nejednoznacny: " + std::to_string(pocet[4]) + "\n";
        s += "# id zoznam stanicenie odsadenie usek y x id_navrhu dl dq d vysledok\n";
    } else {
        s += "id,zoznam,stanicenie,odsadenie,usek,y,x,id_navrhu,dl,dq,d,vysledok\n";
    }
    // Writes the value or the mark of a missing one, followed by the separator. The verdict is the
    // last column and is added without it, so no line ends in a separator.
    auto pole = [&](bool je, const std::string& hodnota) {
        s += je && !hodnota.empty() ? hodnota : prazdne;
        s += od;
    };
    for (const KontrolovanyBod& k : vysledky_) {
        pole(true, k.id);
        pole(k.zoznam > 0, std::to_string(k.zoznam));
        pole(k.ma_stanicenie, cislo(k.stanicenie, 3));
        pole(k.ma_stanicenie, cislo(k.odsadenie, 4));
        pole(k.ma_stanicenie, k.usek);
        pole(true, cislo(k.y, 3));
        pole(true, cislo(k.x, 3));
        pole(!k.id_navrhu.empty(), k.id_navrhu);
        pole(k.ma_odchylky, cislo(k.dl, 4));
        pole(k.ma_odchylky, cislo(k.dq, 4));
        pole(k.ma_d, cislo(k.d, 4));
        s += nazov(k.vysledok);
        s += '\n';
    }
    return s;
}

void KontrolaBodov::zatvor() {
    // Format 0 means that no protocol was asked for.
    if (format_ == 0 || !subor_protokolu_.otvorena()) return;
    // a session without a listing writes no protocol: an old file stays as it was
    if (zoznamy_.empty()) {
        // The file is given up without an error, so zlyhal_ stays as it was.
        subor_protokolu_.zahod();
        return;
    }
    const std::string s = protokol();
    std::string chyba;
    // The steps run in this order and the first failure skips the rest, so a file that was not
    // written completely is not published; ohlas() then reports that step's reason.
    if (!subor_protokolu_.zapis(s.data(), s.size(), &chyba) || !subor_protokolu_.zverejni(&chyba) ||
        !subor_protokolu_.zatvor(&chyba)) {
        ohlas(chyba);
    }
    subor_protokolu_.zahod();
}

}  // namespace obluk
