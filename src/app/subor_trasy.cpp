#include "app/subor_trasy.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "app/citanie_riadkov.h"
#include "app/subory.h"
#include "konzola/pripona.h"

namespace obluk {

namespace {

// The curve's fields of one row as typed; empty when absent.
struct PoliaOblika {
    std::string_view r, l1, l2, a1, a2;
    bool prazdne() const {
        return r.empty() && l1.empty() && l2.empty() && a1.empty() && a2.empty();
    }
};

class CitanieTrasy : public CitanieRiadkov {
   public:
    CitanieTrasy(const std::string& meno, FormatTrasy format)
        : CitanieRiadkov(meno), format_(format) {}

    bool koniec() override;

    std::vector<RiadokTrasy>& riadky() { return riadky_; }

   private:
    bool obsah(std::string_view r) override;
    bool hlavicka(std::string_view r);
    bool riadok_csv(std::string_view r);
    bool riadok_txt(std::string_view r);
    bool prechodnice(const PoliaOblika& p, RiadokTrasy* t);
    // The start and the end have no curve: how to write them.
    std::string bez_oblika() const {
        return format_ == FormatTrasy::kCsv
                   ? ", nema polomer ani prechodnice: r, l1, l2, a1, a2 nechajte prazdne"
                   : ", nema polomer ani prechodnice: za suradnicou x nic";
    }
    bool pridaj(std::string_view id, std::string_view y, std::string_view x, const PoliaOblika& p);

    const FormatTrasy format_;
    std::vector<RiadokTrasy> riadky_;
    // The last row read: a vertex once another row follows, else the end. Its curve's fields
    // were given, its radius too.
    bool posledny_s_oblukom_ = false;
    bool posledny_s_polomerom_ = false;

    // CSV: set by the header, the first line that is not a comment
    bool hlavicka_ = false;
    int riadok_hlavicky_ = 0;
    char oddelovac_ = ',';
    std::size_t stlpcov_ = 0;
    int id_ = -1, y_ = -1, x_ = -1, r_ = -1, l1_ = -1, l2_ = -1, a1_ = -1, a2_ = -1;
    std::vector<std::string> polia_;
};

bool CitanieTrasy::obsah(std::string_view r) {
    if (format_ == FormatTrasy::kTxt) return riadok_txt(r);
    if (!hlavicka_) return hlavicka(r);
    return riadok_csv(r);
}

bool CitanieTrasy::hlavicka(std::string_view r) {
    hlavicka_ = true;
    riadok_hlavicky_ = cislo_riadku();
    oddelovac_ = r.find(';') != std::string_view::npos ? ';' : ',';
    if (!polia_csv(r, oddelovac_, &polia_)) return zle("neuzavrete uvodzovky");
    for (std::size_t i = 0; i < polia_.size(); ++i) {
        const std::string meno = male(polia_[i]);
        int* stlpec = meno == "id"   ? &id_
                      : meno == "y"  ? &y_
                      : meno == "x"  ? &x_
                      : meno == "r"  ? &r_
                      : meno == "l1" ? &l1_
                      : meno == "l2" ? &l2_
                      : meno == "a1" ? &a1_
                      : meno == "a2" ? &a2_
                                     : nullptr;
        if (stlpec == nullptr) continue;
        if (*stlpec >= 0) return zle("hlavicka ma stlpec " + v_uvodzovkach(polia_[i]) + " dvakrat");
        *stlpec = static_cast<int>(i);
    }
    if (id_ < 0 || y_ < 0 || x_ < 0) {
        return zle(
            "prvy riadok musi byt hlavicka so stlpcami id, y, x (a pre vrcholy r a l1,l2 "
            "alebo a1,a2)");
    }
    if ((l1_ < 0) != (l2_ < 0)) {
        return zle(l1_ < 0 ? "hlavicka ma stlpec l2 bez l1" : "hlavicka ma stlpec l1 bez l2");
    }
    if ((a1_ < 0) != (a2_ < 0)) {
        return zle(a1_ < 0 ? "hlavicka ma stlpec a2 bez a1" : "hlavicka ma stlpec a1 bez a2");
    }
    stlpcov_ = polia_.size();
    return true;
}

bool CitanieTrasy::riadok_csv(std::string_view r) {
    if (!polia_csv(r, oddelovac_, &polia_)) return zle("neuzavrete uvodzovky");
    // Empty fields at the end are what a spreadsheet adds; the others must have a column.
    std::size_t n = polia_.size();
    while (n > 0 && polia_[n - 1].empty()) --n;
    if (n > stlpcov_) {
        // in a file separated by ',' a decimal comma splits its number into two fields
        return zle("riadok ma " + poli(n) + ", hlavicka " + poli(stlpcov_) +
                   (oddelovac_ == ',' ? " (desatinna ciarka? pouzite bodku)" : ""));
    }
    const auto pole = [this](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < polia_.size() ? std::string_view(polia_[i])
                                                                     : std::string_view();
    };
    const PoliaOblika p{pole(r_), pole(l1_), pole(l2_), pole(a1_), pole(a2_)};
    return pridaj(pole(id_), pole(y_), pole(x_), p);
}

bool CitanieTrasy::riadok_txt(std::string_view r) {
    std::vector<std::string_view> polia = polia_txt(r);
    if (polia.size() > 6) {
        return zle("riadok ma " + poli(polia.size()) + ", najviac id y x r l1 l2");
    }
    polia.resize(6);
    // a header as the CSV file has it: a TXT file has none
    if (riadky_.empty() && (polia[1] == "y" || polia[1] == "Y")) {
        return zle("subor .txt nema hlavicku, riadok s nazvami stlpcov zacnite '#'");
    }
    return pridaj(polia[0], polia[1], polia[2], PoliaOblika{polia[3], polia[4], polia[5], {}, {}});
}

// The lengths of the transitions from l1, l2 or from a1, a2 with the radius t->r.
bool CitanieTrasy::prechodnice(const PoliaOblika& p, RiadokTrasy* t) {
    const bool l = !p.l1.empty() || !p.l2.empty();
    const bool a = !p.a1.empty() || !p.a2.empty();
    if (l && a) return zle("prechodnice su dane dlzkami l aj parametrami a, dajte len jedno");
    const std::string_view d1 = a ? p.a1 : p.l1, d2 = a ? p.a2 : p.l2;
    const char* m1 = a ? "parameter a1" : "prechodnica l1";
    const char* m2 = a ? "parameter a2" : "prechodnica l2";
    if (d1.empty() && !d2.empty()) {
        return zle(std::string(m2) + " bez " + (a ? "a1" : "l1") +
                   " (pre rovnake prechodnice staci " + (a ? "a1" : "l1") + ")");
    }
    double v1 = 0, v2 = 0;
    if (!d1.empty() && !cislo(d1, m1, &v1, kNajviacPolomer, "1e7 m")) return false;
    if (!d2.empty() && !cislo(d2, m2, &v2, kNajviacPolomer, "1e7 m")) return false;
    if (d2.empty()) v2 = v1;
    if (v1 < 0) {
        return zle(std::string(m1) + " musi byt aspon 0: " + v_uvodzovkach(std::string(d1)));
    }
    if (v2 < 0) {
        return zle(std::string(m2) + " musi byt aspon 0: " + v_uvodzovkach(std::string(d2)));
    }
    // + 0.0 turns a typed -0 into 0
    v1 += 0.0;
    v2 += 0.0;
    if (a) {
        t->z_parametrov = true;
        v1 = v1 * v1 / t->r;
        v2 = v2 * v2 / t->r;
        if (!(v1 <= kNajviacPolomer) || !(v2 <= kNajviacPolomer)) {
            return zle("prechodnica z parametra a" +
                       std::string(v1 <= kNajviacPolomer ? "2" : "1") +
                       " a polomeru r je dlhsia ako 1e7 m");
        }
    }
    t->l1 = v1;
    t->l2 = v2;
    return true;
}

bool CitanieTrasy::pridaj(std::string_view id, std::string_view y, std::string_view x,
                          const PoliaOblika& p) {
    // A row after the last makes that one a vertex, whose arc needs its radius.
    if (riadky_.size() >= 2 && !posledny_s_polomerom_) {
        const RiadokTrasy& v = riadky_.back();
        if (format_ == FormatTrasy::kCsv && r_ < 0) {
            return zle_na(riadok_hlavicky_, "hlavicka nema stlpec r, trasa ma vrchol " +
                                                v_uvodzovkach(v.id) + " (riadok " +
                                                std::to_string(v.riadok) + ")");
        }
        return zle_na(v.riadok,
                      "vrchol " + v_uvodzovkach(v.id) +
                          " nema polomer r (zaciatok a koniec su prvy a posledny riadok)");
    }
    if (riadky_.size() == 2 && format_ == FormatTrasy::kCsv && l1_ < 0 && a1_ < 0) {
        return zle_na(riadok_hlavicky_,
                      "hlavicka nema stlpce l1,l2 ani a1,a2 pre prechodnice vrcholov");
    }

    RiadokTrasy t;
    t.id = std::string(id);
    if (!nove_id(t.id, kNajdlhsieIdTrasy)) return false;
    if (!cislo(y, "suradnica Y", &t.y) || !cislo(x, "suradnica X", &t.x)) return false;
    if (riadky_.empty() && !p.prazdne()) return zle("prvy riadok je zaciatok trasy" + bez_oblika());
    // The transitions are read with the radius: a row without it is no vertex and fails in any
    // case, as a vertex without its radius, or as the end.
    if (!p.r.empty()) {
        if (!cislo(p.r, "polomer r", &t.r, kNajviacPolomer, "1e7 m")) return false;
        if (!(t.r > 0)) return zle("polomer r musi byt kladny: " + v_uvodzovkach(std::string(p.r)));
        if (!prechodnice(p, &t)) return false;
    }
    if (riadky_.size() == kNajviacRiadkovTrasy) {
        return zle("viac ako " + std::to_string(kNajviacRiadkovTrasy) + " riadkov trasy");
    }
    posledny_s_oblukom_ = !p.prazdne();
    posledny_s_polomerom_ = !p.r.empty();
    t.riadok = cislo_riadku();
    riadky_.push_back(std::move(t));
    return true;
}

bool CitanieTrasy::koniec() {
    if (format_ == FormatTrasy::kCsv && !hlavicka_) {
        return zle_subor("nema hlavicku so stlpcami id, y, x");
    }
    if (riadky_.empty()) return zle_subor("neobsahuje ziadny riadok trasy");
    if (riadky_.size() < 2) {
        return zle_subor("ma len jeden riadok trasy, treba aspon zaciatok a koniec");
    }
    if (posledny_s_oblukom_) {
        return zle_na(riadky_.back().riadok, "posledny riadok je koniec trasy" + bez_oblika());
    }
    return true;
}

// A stake-out number 1..pocet: decimal digits without a leading zero.
bool cislo_bodu(std::string_view s, long long pocet) {
    if (s.empty() || s.size() > 18 || s[0] < '1' || s[0] > '9') return false;
    long long n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n <= pocet;
}

// What a point id of the road's outputs stands for.
struct Povod {
    enum Druh { kZiadny, kCislo, kHlavny, kKrajny } druh = kZiadny;
    std::string_view typ;    // kHlavny: the main point's name
    std::size_t riadok = 0;  // kHlavny, kKrajny: its row in riadky
};

// The points of the road's outputs, asked one id at a time: none of them is made.
class BodyTrasy {
   public:
    BodyTrasy(const std::vector<RiadokTrasy>& riadky, long long pocet)
        : riadky_(riadky), pocet_(pocet) {
        indexy_.reserve(riadky.size());
        for (std::size_t i = 0; i < riadky.size(); ++i) indexy_.emplace(riadky[i].id, i);
    }

    // `s` as a stake-out number or a main point (other than `okrem`); with `krajne` the start
    // and the end too.
    Povod bod(std::string_view s, bool krajne, const Povod* okrem = nullptr) const {
        Povod p;
        if (cislo_bodu(s, pocet_)) {
            p.druh = Povod::kCislo;
            return p;
        }
        if (krajne && !riadky_.empty() && (s == riadky_.front().id || s == riadky_.back().id)) {
            p.druh = Povod::kKrajny;
            p.riadok = s == riadky_.front().id ? 0 : riadky_.size() - 1;
            return p;
        }
        for (const char* typ : kTypy) {
            const std::string_view t = typ;
            if (s.size() <= t.size() || s.substr(0, t.size()) != t) continue;
            const auto kde = indexy_.find(s.substr(t.size()));
            if (kde == indexy_.end()) continue;
            const std::size_t i = kde->second;
            if (i == 0 || i + 1 >= riadky_.size()) continue;  // the start or the end
            if (!ma_typ(riadky_[i], t)) continue;
            if (okrem != nullptr && okrem->druh == Povod::kHlavny && okrem->typ == t &&
                okrem->riadok == i) {
                continue;
            }
            p.druh = Povod::kHlavny;
            p.typ = t;
            p.riadok = i;
            return p;
        }
        return p;
    }

    // What the point is, for the message: "hlavny bod K vrcholu '3' z riadku 4".
    std::string opis(const Povod& p) const {
        switch (p.druh) {
            case Povod::kCislo:
                return "podrobny bod z 1 az " + std::to_string(pocet_);
            case Povod::kHlavny:
                return "hlavny bod " + std::string(p.typ) + " vrcholu " +
                       v_uvodzovkach(riadky_[p.riadok].id) + " z riadku " +
                       std::to_string(riadky_[p.riadok].riadok);
            case Povod::kKrajny:
                return p.riadok == 0 ? "zaciatok trasy" : "koniec trasy";
            case Povod::kZiadny:
                break;
        }
        return std::string();
    }

    static constexpr const char* kTypy[] = {"ZP", "PO", "K", "OP", "KP", "TK", "KT"};

    // The vertex `v` has the main point `typ`.
    static bool ma_typ(const RiadokTrasy& v, std::string_view typ) {
        const bool s_prechodnicami = v.l1 > 0 || v.l2 > 0;
        if (typ == "K") return true;
        if (s_prechodnicami) return typ == "ZP" || typ == "PO" || typ == "OP" || typ == "KP";
        return typ == "TK" || typ == "KT";
    }

   private:
    const std::vector<RiadokTrasy>& riadky_;
    const long long pocet_;
    std::unordered_map<std::string_view, std::size_t> indexy_;
};

}  // namespace

bool format_trasy(const std::string& cesta, FormatTrasy* format) {
    const std::string p = pripona(cesta);
    if (p == "csv") {
        *format = FormatTrasy::kCsv;
    } else if (p == "txt") {
        *format = FormatTrasy::kTxt;
    } else {
        return false;
    }
    return true;
}

bool citaj_trasu(const std::string& meno, const std::string& obsah, FormatTrasy format,
                 std::vector<RiadokTrasy>* riadky, std::string* chyba) {
    CitanieTrasy c(meno, format);
    if (!citaj_text(&c, obsah, chyba)) return false;
    *riadky = std::move(c.riadky());
    return true;
}

bool citaj_trasu(const std::string& cesta, std::vector<RiadokTrasy>* riadky, std::string* chyba) {
    FormatTrasy format;
    if (!format_trasy(cesta, &format)) {
        *chyba =
            "subor " + v_uvodzovkach(cesta) + " ma neznamu priponu, trasa moze byt .csv alebo .txt";
        return false;
    }
    CitanieTrasy c(cesta, format);
    if (!citaj_subor(cesta, &c, chyba)) return false;
    *riadky = std::move(c.riadky());
    return true;
}

bool kolizia_id(const std::vector<RiadokTrasy>& riadky, long long pocet_bodov,
                const std::vector<double>& odsadenia, std::string* chyba) {
    // the suffixes of the offsets, as the points files write them
    std::unordered_set<std::string> pripony;
    for (const double o : odsadenia) {
        char t[512];
        std::snprintf(t, sizeof t, "%.2f", std::fabs(o));
        pripony.insert((o < 0 ? "L" : "P") + std::string(t));
    }
    // Only an id with a point after its last L or P can end in a suffix, unless an offset is
    // not finite ("Pinf"): most ids are passed over without a look-up.
    bool bez_bodky = false;
    for (const std::string& p : pripony) bez_bodky = bez_bodky || p.find('.') == std::string::npos;
    const BodyTrasy body(riadky, pocet_bodov);
    // The point `s` is with an offset: an offset's suffix has one letter, its first, so it is
    // what follows the last L or P, and the point it belongs to is what comes before.
    const auto odsadeny = [&](std::string_view s, std::string* opis) {
        const std::size_t kde = s.find_last_of("LP");
        if (kde == std::string_view::npos || kde == 0) return false;
        if (!bez_bodky && s.find('.', kde) == std::string_view::npos) return false;
        const std::string pripona(s.substr(kde));
        if (pripony.count(pripona) == 0) return false;
        const std::string_view zaklad = s.substr(0, kde);
        const Povod q = body.bod(zaklad, true);
        if (q.druh == Povod::kZiadny) return false;
        *opis = "bod " + v_uvodzovkach(std::string(zaklad)) + " (" + body.opis(q) +
                ") odsadeny o " + pripona;
        return true;
    };
    std::string opis;
    for (const RiadokTrasy& t : riadky) {
        const Povod p = body.bod(t.id, false);
        if (p.druh != Povod::kZiadny) opis = body.opis(p);
        if (!opis.empty() || odsadeny(t.id, &opis)) {
            *chyba = "riadok " + std::to_string(t.riadok) + ": id " + v_uvodzovkach(t.id) +
                     " je aj " + opis;
            return false;
        }
    }
    // Two derived points of one name: "K" + "P1" and "KP" + "1", or a main point whose vertex's
    // id ends in an offset's suffix and another point with that offset ("K" + "AL3.50" and the
    // start "KA" + "L3.50").
    for (std::size_t i = 1; i + 1 < riadky.size(); ++i) {
        for (const char* typ : BodyTrasy::kTypy) {
            if (!BodyTrasy::ma_typ(riadky[i], typ)) continue;
            Povod m;
            m.druh = Povod::kHlavny;
            m.typ = typ;
            m.riadok = i;
            const std::string meno = typ + riadky[i].id;
            const Povod p = body.bod(meno, false, &m);
            if (p.druh != Povod::kZiadny) opis = body.opis(p);
            if (!opis.empty() || odsadeny(meno, &opis)) {
                *chyba = "riadok " + std::to_string(riadky[i].riadok) + ": hlavny bod " +
                         v_uvodzovkach(meno) + " vrcholu " + v_uvodzovkach(riadky[i].id) +
                         " je aj " + opis;
                return false;
            }
        }
    }
    return true;
}

}  // namespace obluk
