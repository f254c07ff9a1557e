/*
 * Turns the text of a points file into a list of MeranyBod, the format taken from the extension or
 * given by the caller. A Citanie is handed to citaj_subor or citaj_text, and obsah passes a line
 * to the reader of its format. The three readers add their points through pridaj alone, so the id
 * check and the limit hold for every format. CSV keeps state from its first content line for the
 * later ones, so a Citanie serves one file, read in order. The caller's vector is filled by a move
 * once the whole reading has succeeded.
 */
#include "app/merane_body.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "app/citanie_riadkov.h"
#include "app/subory.h"
#include "konzola/pripona.h"

namespace obluk {

namespace {

// 2 characters of index, 4 of information, a sign, 16 of data and the closing blank make 24.
constexpr std::size_t kSlovoGsi16 = 24;
constexpr std::size_t kDataGsi = 16;

// GSI pads an id (and a code) on the left with zeros; one of only zeros is "0".
std::string bez_nul(std::string_view data) {
    // "0000000000000042" gives "42"; zeros after the first other character stay, so "00A0" gives
    // "A0".
    const std::size_t prva = data.find_first_not_of('0');
    return prva == std::string_view::npos ? std::string("0") : std::string(data.substr(prva));
}

// One file's reading, line by line as they come.
class Citanie : public CitanieRiadkov {
   public:
    Citanie(const std::string& meno, FormatMeranych format)
        : CitanieRiadkov(meno), format_(format) {}

    // After the last line: false when the file held no point.
    bool koniec() override;

    // A mutable reference, so that the caller can move the points out after a successful reading.
    std::vector<MeranyBod>& body() { return body_; }

   private:
    bool obsah(std::string_view r) override;
    bool pridaj(MeranyBod b);
    bool riadok_csv(std::string_view r);
    bool riadok_txt(std::string_view r);
    bool riadok_gsi(std::string_view r);
    bool slovo_gsi(std::string_view s, MeranyBod* b, bool mame[4]);

    const FormatMeranych format_;
    std::vector<MeranyBod> body_;

    // CSV: set by the first line that is not a comment
    bool prvy_ = true;
    char oddelovac_ = ',';
    bool hlavicka_ = false;
    std::size_t stlpcov_ = 0;  // of the header
    // Positions counted from 0; -1 marks a column the header does not name, which then reads as an
    // empty field.
    int id_ = 0, y_ = 1, x_ = 2, z_ = -1, kod_ = -1;
    std::vector<std::string> polia_;
};

bool Citanie::obsah(std::string_view r) {
    switch (format_) {
        case FormatMeranych::kCsv:
            return riadok_csv(r);
        case FormatMeranych::kTxt:
            return riadok_txt(r);
        case FormatMeranych::kGsi:
            return riadok_gsi(r);
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return true;
}

bool Citanie::koniec() {
    if (!body_.empty()) return true;
    return zle_subor("neobsahuje ziadny bod");
}

// Takes a finished point. The 100000th is still accepted and the next one refuses the file; the
// line number is set here, so no format's reader has to do it.
bool Citanie::pridaj(MeranyBod b) {
    if (!nove_id(b.id)) return false;
    if (body_.size() == kNajviacMeranych) {
        return zle("viac ako " + std::to_string(kNajviacMeranych) + " bodov");
    }
    b.riadok = cislo_riadku();
    body_.push_back(std::move(b));
    return true;
}

// Splits the line into polia_ and reads it by the header's columns or, without a header, by
// position. The first content line is split before it is known whether it is a header.
bool Citanie::riadok_csv(std::string_view r) {
    if (prvy_) {
        prvy_ = false;
        oddelovac_ = r.find(';') != std::string_view::npos ? ';' : ',';
        if (!polia_csv(r, oddelovac_, &polia_)) return zle("neuzavrete uvodzovky");
        // Locals, so that a first line that proves to be data leaves the column members untouched.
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
            // The first column of a name keeps its position. A repeat is only remembered here,
            // because the line may still turn out to be data, where equal fields are no error.
            if (*stlpec >= 0 && dvakrat.empty()) dvakrat = polia_[i];
            if (*stlpec < 0) *stlpec = static_cast<int>(i);
        }
        // Without all three names the line is a point: control falls through to the code below,
        // which uses the fields already split.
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
    // An index of -1 or one past the end gives an empty view, so short lines and missing columns
    // need no checks of their own. The view points into polia_ and holds only until the next line
    // is split, hence the copies into the point.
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
        // An empty height is no error: ma_z stays false and z stays 0.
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
    // With five fields the fourth can only be the height, even when empty: "7,1.5,2.5,,K" has code
    // K and no height. With four, "7,1.5,2.5,K" has a code and "7,1.5,2.5,12" a height. A decimal
    // comma is sent to cislo as well, or "12,5" would pass as a code.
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
    std::vector<std::string_view> polia = polia_txt(r);
    if (polia.size() > 5) {
        return zle("riadok ma " + poli(polia.size()) + ", najviac id y x z kod");
    }
    // Missing fields become empty views, so the indexes up to 4 below are valid on a short line.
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

// Reads one word into *b; s must have at least 23 characters, as riadok_gsi ensures, for the fixed
// positions below to exist. True also for a word that is skipped, false ends the block with a
// message.
bool Citanie::slovo_gsi(std::string_view s, MeranyBod* b, bool mame[4]) {
    const auto cislica = [](char c) { return c >= '0' && c <= '9'; };
    bool tvar = cislica(s[0]) && cislica(s[1]) && (s[6] == '+' || s[6] == '-');
    for (std::size_t i = 2; i < 6; ++i) tvar = tvar && (cislica(s[i]) || s[i] == '.');
    if (!tvar) return zle("neznamy tvar slova GSI " + v_uvodzovkach(std::string(s)));
    const std::string_view index = s.substr(0, 2);
    const std::string_view data = s.substr(7, kDataGsi);
    // The code has no flag in `mame`: it is optional, and the last of several stands.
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
    // strtod would stop at the first character that is not a digit and return the shorter number
    // as if it were whole.
    for (const char c : data) {
        if (!cislica(c)) {
            return zle(std::string(co) + " nie je cislo: " + v_uvodzovkach(std::string(data)));
        }
    }
    const char* exponent = nullptr;
    // The last information character gives the unit of the data, turned into a power of ten: the
    // digits 0000000000595123 are 595.123 m with '0', 59.5123 m with '6' and 5.95123 m with '8'.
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
    // Only unit '0' can exceed the limit: sixteen nines are nearly 1e13 m there, but with '6' they
    // stay just below 1e12 m.
    if (!(std::fabs(v) <= kNajviacSuradnica)) {
        return zle(std::string(co) + " je mimo rozsahu (najviac 1e12 m)");
    }
    (k == 1 ? b->y : k == 2 ? b->x : b->z) = v;
    if (k == 3) b->ma_z = true;
    return true;
}

bool Citanie::riadok_gsi(std::string_view r) {
    // The line must not be empty, as front() needs a character.
    if (r.front() != '*') {
        // GSI-8: a word of 2 + 4 + sign + 8 digits + a blank, and no '*' before the block
        const auto cislica = [&r](std::size_t i) { return r[i] >= '0' && r[i] <= '9'; };
        // The length is tested first, so that r[6] and the digits exist; 15 characters are a word
        // without its closing blank.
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
        // 23 characters can remain only at the end of the line, so a short word is a last one. Any
        // earlier word must have its blank in the 24th place; otherwise the following words would
        // be cut at wrong positions.
        if (s.size() < kSlovoGsi16 - 1 || (s.size() == kSlovoGsi16 && s.back() != ' ')) {
            std::string_view cele = r.substr(0, r.find(' '));
            // When the rest starts with a blank there is no text up to it, and the message quotes
            // the cut piece instead.
            if (cele.empty()) cele = s;
            return zle("slovo GSI " + v_uvodzovkach(std::string(cele)) +
                       " nema 24 znakov (GSI-16)");
        }
        if (!slovo_gsi(s, &b, mame)) return false;
        r.remove_prefix(s.size());
    }
    // The flags tell a word that was absent from one whose value is 0. The height, mame[3], may be
    // missing.
    if (!mame[0]) return zle("chyba id bodu (slovo 11)");
    if (!mame[1]) return zle("chyba suradnica Y (slovo 81)");
    if (!mame[2]) return zle("chyba suradnica X (slovo 82)");
    return pridaj(std::move(b));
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
    if (!citaj_text(&c, obsah, chyba)) return false;
    *body = std::move(c.body());
    return true;
}

bool citaj_merane_body(const std::string& cesta, std::vector<MeranyBod>* body, std::string* chyba) {
    // Left unset until format_meranych succeeds; the failing branch returns without reading it.
    FormatMeranych format;
    if (!format_meranych(cesta, &format)) {
        *chyba = "subor " + v_uvodzovkach(cesta) +
                 " ma neznamu priponu, merane body mozu byt .csv, .txt alebo .gsi";
        return false;
    }
    Citanie c(cesta, format);
    if (!citaj_subor(cesta, &c, chyba)) return false;
    *body = std::move(c.body());
    return true;
}

}  // namespace obluk
