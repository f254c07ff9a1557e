#include "app/merane_body.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "app/subory.h"
#include "konzola/pripona.h"

namespace obluk {

namespace {

// As far as the program takes a coordinate anywhere (the station's option too).
constexpr double kNajviacSuradnica = 1e12;
constexpr std::size_t kNajdlhsieId = 16;
constexpr std::size_t kSlovoGsi16 = 24;
constexpr std::size_t kDataGsi = 16;

bool prazdny_znak(char c) {
    return c == ' ' || c == '\t';
}

std::string_view orez(std::string_view t) {
    while (!t.empty() && prazdny_znak(t.front())) t.remove_prefix(1);
    while (!t.empty() && prazdny_znak(t.back())) t.remove_suffix(1);
    return t;
}

// "1 pole", "3 polia", "6 poli"
std::string poli(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " pole" : n >= 2 && n <= 4 ? " polia" : " poli");
}

std::string male(std::string_view t) {
    std::string s(t);
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// A decimal number: a sign, digits with at most one point among them (at least one digit), an
// exponent of decimal digits; nothing else. No hex, inf or nan, which strtod would take.
bool desiatkove(std::string_view t) {
    std::size_t i = 0;
    const auto cislica = [&t](std::size_t j) { return j < t.size() && t[j] >= '0' && t[j] <= '9'; };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int cislic = 0;
    while (cislica(i)) ++i, ++cislic;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (cislica(i)) ++i, ++cislic;
    }
    if (cislic == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!cislica(i)) return false;
        while (cislica(i)) ++i;
    }
    return i == t.size();
}

// A number written with a decimal comma where the point belongs ("12,5").
bool desatinna_ciarka(std::string_view t) {
    const std::size_t ciarka = t.find(',');
    if (ciarka == std::string_view::npos || t.find(',', ciarka + 1) != std::string_view::npos) {
        return false;
    }
    std::string s(t);
    s[ciarka] = '.';
    return desiatkove(s);
}

bool platne_id(std::string_view id) {
    if (id.empty() || id.size() > kNajdlhsieId) return false;
    for (const char c : id) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                        (c >= 'a' && c <= 'z') || c == '.' || c == '+' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// GSI pads an id (and a code) on the left with zeros; one of only zeros is "0".
std::string bez_nul(std::string_view data) {
    const std::size_t prva = data.find_first_not_of('0');
    return prva == std::string_view::npos ? std::string("0") : std::string(data.substr(prva));
}

// The fields of one CSV line: separated by `oddelovac`, each trimmed of blanks, a field in
// double quotes taken without them ("" a quote). False for a quote left open or text after a
// closing quote.
bool polia_csv(std::string_view r, char oddelovac, std::vector<std::string>* polia) {
    polia->clear();
    std::size_t i = 0;
    for (;;) {
        while (i < r.size() && prazdny_znak(r[i])) ++i;
        std::string pole;
        if (i < r.size() && r[i] == '"') {
            ++i;
            for (;;) {
                if (i >= r.size()) return false;
                if (r[i] == '"') {
                    if (i + 1 < r.size() && r[i + 1] == '"') {
                        pole.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                pole.push_back(r[i++]);
            }
            while (i < r.size() && prazdny_znak(r[i])) ++i;
            if (i < r.size() && r[i] != oddelovac) return false;
        } else {
            const std::size_t koniec = std::min(r.find(oddelovac, i), r.size());
            pole = std::string(orez(r.substr(i, koniec - i)));
            i = koniec;
        }
        polia->push_back(std::move(pole));
        if (i >= r.size()) return true;
        ++i;  // the separator
    }
}

// One file's reading, line by line as they come.
class Citanie {
   public:
    Citanie(const std::string& meno, FormatMeranych format) : meno_(meno), format_(format) {}

    // The next physical line, without its '\n' (a CR before it is still there). False with the
    // message once a line is bad; nothing more is to be given then.
    bool riadok(std::string_view r);

    // After the last line: false when the file held no point.
    bool koniec();

    std::vector<MeranyBod>& body() { return body_; }
    const std::string& chyba() const { return chyba_; }

   private:
    bool zle(const std::string& dovod) {
        chyba_ =
            "subor " + v_uvodzovkach(meno_) + ", riadok " + std::to_string(cislo_) + ": " + dovod;
        return false;
    }
    bool cislo(std::string_view t, const char* co, double* v);
    bool pridaj(MeranyBod b);
    bool riadok_csv(std::string_view r);
    bool riadok_txt(std::string_view r);
    bool riadok_gsi(std::string_view r);
    bool slovo_gsi(std::string_view s, MeranyBod* b, bool mame[4]);

    const std::string& meno_;
    const FormatMeranych format_;
    long long cislo_ = 0;  // of the line being read; comment lines can be many
    std::vector<MeranyBod> body_;
    std::unordered_map<std::string, int> riadky_id_;  // the line of each id read
    std::string chyba_;

    // CSV: set by the first line that is not a comment
    bool prvy_ = true;
    char oddelovac_ = ',';
    bool hlavicka_ = false;
    std::size_t stlpcov_ = 0;  // of the header
    int id_ = 0, y_ = 1, x_ = 2, z_ = -1, kod_ = -1;
    std::vector<std::string> polia_;
};

bool Citanie::riadok(std::string_view r) {
    ++cislo_;
    if (cislo_ > INT_MAX) return zle("prilis vela riadkov");
    if (cislo_ == 1 && r.substr(0, 3) == "\xEF\xBB\xBF") r.remove_prefix(3);
    if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
    if (r.size() > kNajdlhsiRiadok) {
        return zle("riadok dlhsi ako " + std::to_string(kNajdlhsiRiadok) + " bajtov");
    }
    if (orez(r).empty() || r.front() == '#') return true;
    switch (format_) {
        case FormatMeranych::kCsv:
            return riadok_csv(r);
        case FormatMeranych::kTxt:
            return riadok_txt(r);
        case FormatMeranych::kGsi:
            return riadok_gsi(r);
    }
    return true;
}

bool Citanie::koniec() {
    if (!body_.empty()) return true;
    chyba_ = "subor " + v_uvodzovkach(meno_) + " neobsahuje ziadny bod";
    return false;
}

bool Citanie::cislo(std::string_view t, const char* co, double* v) {
    if (t.empty()) return zle(std::string("chyba ") + co);
    if (!desiatkove(t)) {
        if (desatinna_ciarka(t)) {
            return zle(std::string(co) +
                       ": desatinna ciarka, pouzite bodku: " + v_uvodzovkach(std::string(t)));
        }
        return zle(std::string(co) + " nie je cislo: " + v_uvodzovkach(std::string(t)));
    }
    const std::string s(t);
    const double h = std::strtod(s.c_str(), nullptr);
    if (!(std::fabs(h) <= kNajviacSuradnica)) {
        return zle(std::string(co) + " je mimo rozsahu (najviac 1e12 m): " + v_uvodzovkach(s));
    }
    *v = h;
    return true;
}

bool Citanie::pridaj(MeranyBod b) {
    if (b.id.empty()) return zle("chyba id bodu");
    if (!platne_id(b.id)) {
        return zle("id " + v_uvodzovkach(b.id) +
                   " nie je 1 az 16 znakov z 0-9, A-Z, a-z, '.', '+', '_', '-'");
    }
    const auto [kde, novy] = riadky_id_.emplace(b.id, static_cast<int>(cislo_));
    if (!novy) {
        return zle("id " + v_uvodzovkach(b.id) + " uz je na riadku " + std::to_string(kde->second));
    }
    if (body_.size() == kNajviacMeranych) {
        return zle("viac ako " + std::to_string(kNajviacMeranych) + " bodov");
    }
    b.riadok = static_cast<int>(cislo_);
    body_.push_back(std::move(b));
    return true;
}

bool Citanie::riadok_csv(std::string_view r) {
    if (prvy_) {
        prvy_ = false;
        oddelovac_ = r.find(';') != std::string_view::npos ? ';' : ',';
        if (!polia_csv(r, oddelovac_, &polia_)) return zle("neuzavrete uvodzovky");
        int id = -1, y = -1, x = -1, z = -1, kod = -1;
        std::string dvakrat;  // a column named twice, refused only in a header
        for (std::size_t i = 0; i < polia_.size(); ++i) {
            const std::string meno = male(polia_[i]);
            int* stlpec = meno == "id"    ? &id
                          : meno == "y"   ? &y
                          : meno == "x"   ? &x
                          : meno == "z"   ? &z
                          : meno == "kod" ? &kod
                                          : nullptr;
            if (stlpec == nullptr) continue;
            if (*stlpec >= 0 && dvakrat.empty()) dvakrat = polia_[i];
            if (*stlpec < 0) *stlpec = static_cast<int>(i);
        }
        if (id >= 0 && y >= 0 && x >= 0) {
            if (!dvakrat.empty()) {
                return zle("hlavicka ma stlpec " + v_uvodzovkach(dvakrat) + " dvakrat");
            }
            hlavicka_ = true;
            stlpcov_ = polia_.size();
            id_ = id, y_ = y, x_ = x, z_ = z, kod_ = kod;
            return true;
        }
    } else if (!polia_csv(r, oddelovac_, &polia_)) {
        return zle("neuzavrete uvodzovky");
    }

    // Empty fields at the end are what a spreadsheet adds; the others must have a column.
    std::size_t n = polia_.size();
    while (n > 0 && polia_[n - 1].empty()) --n;
    // In a file separated by ',' a decimal comma splits its number into two fields.
    const std::string ciarka =
        oddelovac_ == ',' ? " (desatinna ciarka? pouzite bodku)" : std::string();
    const auto pole = [this](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < polia_.size() ? std::string_view(polia_[i])
                                                                     : std::string_view();
    };
    MeranyBod b;
    if (hlavicka_) {
        if (n > stlpcov_) {
            return zle("riadok ma " + poli(n) + ", hlavicka " + poli(stlpcov_) + ciarka);
        }
        b.id = std::string(pole(id_));
        if (b.id.empty()) return zle("chyba id bodu");
        if (!cislo(pole(y_), "suradnica Y", &b.y) || !cislo(pole(x_), "suradnica X", &b.x)) {
            return false;
        }
        if (!pole(z_).empty()) {
            if (!cislo(pole(z_), "vyska", &b.z)) return false;
            b.ma_z = true;
        }
        b.kod = std::string(pole(kod_));
        return pridaj(std::move(b));
    }

    if (n > 5) return zle("riadok ma " + poli(n) + ", najviac id,y,x,z,kod" + ciarka);
    b.id = std::string(pole(0));
    if (b.id.empty()) return zle("chyba id bodu");
    if (!cislo(pole(1), "suradnica Y", &b.y) || !cislo(pole(2), "suradnica X", &b.x)) {
        return false;
    }
    const std::string_view stvrte = pole(3);
    if (n == 5 || desiatkove(stvrte) || desatinna_ciarka(stvrte)) {
        if (!stvrte.empty()) {
            if (!cislo(stvrte, "vyska", &b.z)) return false;
            b.ma_z = true;
        }
        b.kod = std::string(pole(4));
    } else {
        b.kod = std::string(stvrte);
    }
    return pridaj(std::move(b));
}

bool Citanie::riadok_txt(std::string_view r) {
    std::vector<std::string_view> polia;
    std::size_t i = 0;
    while (i < r.size()) {
        while (i < r.size() && prazdny_znak(r[i])) ++i;
        const std::size_t zaciatok = i;
        while (i < r.size() && !prazdny_znak(r[i])) ++i;
        if (i > zaciatok) polia.push_back(r.substr(zaciatok, i - zaciatok));
    }
    if (polia.size() > 5) {
        return zle("riadok ma " + poli(polia.size()) + ", najviac id y x z kod");
    }
    polia.resize(5);
    MeranyBod b;
    b.id = std::string(polia[0]);
    if (!cislo(polia[1], "suradnica Y", &b.y) || !cislo(polia[2], "suradnica X", &b.x)) {
        return false;
    }
    if (desiatkove(polia[3]) || desatinna_ciarka(polia[3])) {
        if (!cislo(polia[3], "vyska", &b.z)) return false;
        b.ma_z = true;
        b.kod = std::string(polia[4]);
    } else {
        b.kod = std::string(polia[3]);
        if (!polia[4].empty()) {
            return zle("za kodom " + v_uvodzovkach(b.kod) + " je este pole " +
                       v_uvodzovkach(std::string(polia[4])) + " (vyska patri pred kod)");
        }
    }
    return pridaj(std::move(b));
}

// The words this reader takes and the order of their flags in riadok_gsi's `mame`.
constexpr const char* kSlovaGsi[] = {"11", "81", "82", "83"};

bool Citanie::slovo_gsi(std::string_view s, MeranyBod* b, bool mame[4]) {
    const auto cislica = [](char c) { return c >= '0' && c <= '9'; };
    bool tvar = cislica(s[0]) && cislica(s[1]) && (s[6] == '+' || s[6] == '-');
    for (std::size_t i = 2; i < 6; ++i) tvar = tvar && (cislica(s[i]) || s[i] == '.');
    if (!tvar) return zle("neznamy tvar slova GSI " + v_uvodzovkach(std::string(s)));
    const std::string_view index = s.substr(0, 2);
    const std::string_view data = s.substr(7, kDataGsi);
    if (index == "71") {
        b->kod = bez_nul(data);
        return true;
    }
    int k = 0;
    while (k < 4 && index != kSlovaGsi[k]) ++k;
    if (k == 4) return true;  // a word of no concern to the check (21, 32, ...)
    if (mame[k]) return zle("slovo " + std::string(index) + " je v bloku dvakrat");
    mame[k] = true;
    if (k == 0) {
        b->id = bez_nul(data);
        return true;
    }
    const char* co = k == 1 ? "suradnica Y" : k == 2 ? "suradnica X" : "vyska";
    for (const char c : data) {
        if (!cislica(c)) {
            return zle(std::string(co) + " nie je cislo: " + v_uvodzovkach(std::string(data)));
        }
    }
    const char* exponent = nullptr;
    switch (s[5]) {
        case '0':
            exponent = "e-3";
            break;
        case '6':
            exponent = "e-4";
            break;
        case '8':
            exponent = "e-5";
            break;
        case '1':
        case '7':
            return zle("slovo " + std::string(index) +
                       ": jednotky v stopach, exportujte suradnice v metroch");
        default:
            return zle("slovo " + std::string(index) + ": nezname jednotky " +
                       v_uvodzovkach(std::string(1, s[5])));
    }
    // the decimal itself to strtod: 16 digits are more than a double holds, and one rounding
    // of the whole value is the nearest double to it
    const std::string text = s[6] + std::string(data) + exponent;
    const double v = std::strtod(text.c_str(), nullptr);
    if (!(std::fabs(v) <= kNajviacSuradnica)) {
        return zle(std::string(co) + " je mimo rozsahu (najviac 1e12 m)");
    }
    (k == 1 ? b->y : k == 2 ? b->x : b->z) = v;
    if (k == 3) b->ma_z = true;
    return true;
}

bool Citanie::riadok_gsi(std::string_view r) {
    if (r.front() != '*') {
        // GSI-8: a word of 2 + 4 + sign + 8 digits + a blank, and no '*' before the block
        const auto cislica = [&r](std::size_t i) { return r[i] >= '0' && r[i] <= '9'; };
        if (r.size() >= 15 && cislica(0) && cislica(1) && (r[6] == '+' || r[6] == '-') &&
            (r.size() == 15 || r[15] == ' ')) {
            return zle("GSI-8 nepojme suradnice S-JTSK v milimetroch, exportujte body ako GSI-16");
        }
        return zle("neznamy tvar bloku GSI, blok GSI-16 zacina '*'");
    }
    r.remove_prefix(1);
    MeranyBod b;
    bool mame[4] = {false, false, false, false};
    while (!r.empty()) {
        // the last word may come without its blank
        const std::string_view s = r.substr(0, kSlovoGsi16);
        if (s.size() < kSlovoGsi16 - 1 || (s.size() == kSlovoGsi16 && s.back() != ' ')) {
            std::string_view cele = r.substr(0, r.find(' '));
            if (cele.empty()) cele = s;
            return zle("slovo GSI " + v_uvodzovkach(std::string(cele)) +
                       " nema 24 znakov (GSI-16)");
        }
        if (!slovo_gsi(s, &b, mame)) return false;
        r.remove_prefix(s.size());
    }
    if (!mame[0]) return zle("chyba id bodu (slovo 11)");
    if (!mame[1]) return zle("chyba suradnica Y (slovo 81)");
    if (!mame[2]) return zle("chyba suradnica X (slovo 82)");
    return pridaj(std::move(b));
}

// Gives `text`'s lines to `c` in order, the rest after the last '\n' too when it is not empty.
// Returns the offset of the first byte not given when `cele` is false: the start of a line
// that may go on.
bool daj_riadky(Citanie* c, std::string_view text, bool cele, std::size_t* zvysok) {
    std::size_t od = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', od);
        if (nl == std::string_view::npos) break;
        if (!c->riadok(text.substr(od, nl - od))) return false;
        od = nl + 1;
    }
    if (cele) {
        if (od < text.size() && !c->riadok(text.substr(od))) return false;
        od = text.size();
    }
    *zvysok = od;
    return true;
}

bool dokonci(Citanie* c, std::vector<MeranyBod>* body, std::string* chyba) {
    if (!c->koniec()) {
        *chyba = c->chyba();
        return false;
    }
    *body = std::move(c->body());
    return true;
}

}  // namespace

bool format_meranych(const std::string& cesta, FormatMeranych* format) {
    const std::string p = pripona(cesta);
    if (p == "csv") {
        *format = FormatMeranych::kCsv;
    } else if (p == "txt") {
        *format = FormatMeranych::kTxt;
    } else if (p == "gsi") {
        *format = FormatMeranych::kGsi;
    } else {
        return false;
    }
    return true;
}

bool citaj_merane_body(const std::string& meno, const std::string& obsah, FormatMeranych format,
                       std::vector<MeranyBod>* body, std::string* chyba) {
    Citanie c(meno, format);
    std::size_t zvysok = 0;
    if (!daj_riadky(&c, obsah, true, &zvysok)) {
        *chyba = c.chyba();
        return false;
    }
    return dokonci(&c, body, chyba);
}

bool citaj_merane_body(const std::string& cesta, std::vector<MeranyBod>* body, std::string* chyba) {
    FormatMeranych format;
    if (!format_meranych(cesta, &format)) {
        *chyba = "subor " + v_uvodzovkach(cesta) +
                 " ma neznamu priponu, merane body mozu byt .csv, .txt alebo .gsi";
        return false;
    }
    const int fd = open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *chyba = "subor " + v_uvodzovkach(cesta) + ": nemozno otvorit: " + std::strerror(errno);
        return false;
    }
    // Read in pieces and given line by line, so that no more than one line is kept beyond the
    // points: a line that never ends (a device, a broken file) is refused at its limit.
    Citanie c(cesta, format);
    std::string kus;
    char blok[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = read(fd, blok, sizeof blok);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *chyba = "subor " + v_uvodzovkach(cesta) + ": nemozno citat: " + std::strerror(errno);
            close(fd);
            return false;
        }
        const bool koniec = n == 0;
        kus.append(blok, static_cast<std::size_t>(n));
        std::size_t zvysok = 0;
        if (!daj_riadky(&c, kus, koniec, &zvysok)) {
            ok = false;
            break;
        }
        kus.erase(0, zvysok);
        // longer than any line with a BOM and a CR: the reader refuses it as it stands
        if (kus.size() > kNajdlhsiRiadok + 4) {
            c.riadok(kus);  // refused for its length
            ok = false;
            break;
        }
        if (koniec) break;
    }
    close(fd);
    if (!ok) {
        *chyba = c.chyba();
        return false;
    }
    return dokonci(&c, body, chyba);
}

}  // namespace obluk
