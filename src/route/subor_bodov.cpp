#include "route/subor_bodov.h"

#include <cerrno>
#include <cstring>

#include "konzola/format/cisla.h"

namespace obluk {

const char* nazov_useku(int usek) {
    switch (usek) {
        case OBLUK_RIADOK_A_TK:
            return "A-TK";
        case OBLUK_RIADOK_TK_KT:
            return "TK-KT";
        case OBLUK_RIADOK_KT_B:
            return "KT-B";
        default:
            return "";
    }
}

bool format_podla_pripony(const std::string& cesta, FormatBodov* format) {
    const std::size_t lomka = cesta.find_last_of('/');
    const std::string meno = lomka == std::string::npos ? cesta : cesta.substr(lomka + 1);
    if (meno.size() <= 4 || meno[meno.size() - 4] != '.') return false;
    std::string pripona = meno.substr(meno.size() - 3);
    for (char& c : pripona) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (pripona == "csv") {
        *format = FormatBodov::kCsv;
    } else if (pripona == "txt") {
        *format = FormatBodov::kTxt;
    } else if (pripona == "gsi") {
        *format = FormatBodov::kGsi;
    } else {
        return false;
    }
    return true;
}

namespace {

void pripis_f(std::string* s, double m) {
    char t[kNajdlhsieCislo];
    s->append(t, zapis_f(t, m, 0, 3));
}

void pripis_d(std::string* s, int n, int sirka = 0) {
    char t[kNajdlhsieCislo];
    s->append(t, zapis_d(t, n, sirka));
}

void riadok_csv(std::string* s, const obluk_riadok& r) {
    s->append(r.id).append(",");
    pripis_d(s, r.zoznam);
    s->append(",");
    if (r.bod > 0) {
        pripis_d(s, r.bod);
    } else {
        s->append(r.nazov);
    }
    s->append(",");
    pripis_f(s, r.stanicenie);
    s->append(",").append(nazov_useku(r.usek)).append(",");
    pripis_f(s, r.y);
    s->append(",");
    pripis_f(s, r.x);
    s->append(",").append(r.kod).append("\n");
}

void riadok_txt(std::string* s, const obluk_riadok& r) {
    s->append(r.id).append(" ");
    pripis_f(s, r.y);
    s->append(" ");
    pripis_f(s, r.x);
    s->append(" ").append(r.kod).append("\n");
}

constexpr std::size_t kDataGsi = 16;

// A GSI-16 word: index and information (6 characters), sign, 16 characters of data right
// aligned and filled with '0', a blank. `data` has at most 16 characters.
void slovo_gsi(std::string* s, const std::string& zaciatok, char znamienko,
               const std::string& data) {
    s->append(zaciatok);
    s->push_back(znamienko);
    s->append(kDataGsi - data.size(), '0');
    s->append(data).append(" ");
}

// A coordinate (m) in millimetres: the console's digits without the point. |m| < 2^42 m, so
// at most 16 digits.
void suradnica_gsi(std::string* s, const char* index, double m) {
    char t[kNajdlhsieCislo];
    const char* koniec = zapis_f(t, m, 0, 3);
    std::string cislice;
    for (const char* c = t; c != koniec; ++c) {
        if (*c >= '0' && *c <= '9') cislice.push_back(*c);
    }
    const std::size_t prva = cislice.find_first_not_of('0');
    cislice.erase(0, prva == std::string::npos ? cislice.size() : prva);
    // "-0.000" is zero; it carries no sign
    const char znamienko = t[0] == '-' && !cislice.empty() ? '-' : '+';
    if (cislice.size() > kDataGsi) cislice.erase(0, cislice.size() - kDataGsi);
    slovo_gsi(s, std::string(index) + "..10", znamienko, cislice);
}

void blok_gsi(std::string* s, const obluk_riadok& r, unsigned long cislo_bloku) {
    s->push_back('*');
    std::string zaciatok = "11";
    pripis_d(&zaciatok, static_cast<int>((cislo_bloku - 1) % 9999 + 1), 4);
    for (char& c : zaciatok) {
        if (c == ' ') c = '0';
    }
    slovo_gsi(s, zaciatok, '+', r.id);
    suradnica_gsi(s, "81", r.y);
    suradnica_gsi(s, "82", r.x);
    slovo_gsi(s, "71....", '+', r.kod);
    s->append("\r\n");
}

}  // namespace

std::string ZapisovacBodov::hlavicka() const {
    return format_ == FormatBodov::kCsv ? "id,zoznam,bod,stanicenie,usek,y,x,kod\n" : "";
}

std::string ZapisovacBodov::zoznam(const std::vector<obluk_riadok>& riadky) {
    std::string s;
    for (const obluk_riadok& r : riadky) {
        switch (format_) {
            case FormatBodov::kCsv:
                riadok_csv(&s, r);
                break;
            case FormatBodov::kTxt:
                riadok_txt(&s, r);
                break;
            case FormatBodov::kGsi:
                blok_gsi(&s, r, ++blokov_);
                break;
        }
    }
    return s;
}

namespace {

std::string dovod(const char* co) {
    return std::string(co) + ": " + std::strerror(errno);
}

}  // namespace

SuborBodov::~SuborBodov() {
    if (subor_ != nullptr) std::fclose(subor_);
}

bool SuborBodov::otvor(const std::string& cesta, FormatBodov format, std::string* chyba) {
    subor_ = std::fopen(cesta.c_str(), "w");
    if (subor_ == nullptr) {
        *chyba = dovod("nemozno vytvorit");
        return false;
    }
    zapisovac_ = ZapisovacBodov(format);
    // Buffered: a file nobody could write to reports it with the first listing or at the end.
    const std::string h = zapisovac_.hlavicka();
    std::fwrite(h.data(), 1, h.size(), subor_);
    return true;
}

bool SuborBodov::zapis(const std::vector<obluk_riadok>& riadky, std::string* chyba) {
    if (subor_ == nullptr) return true;
    const std::string s = zapisovac_.zoznam(riadky);
    std::fwrite(s.data(), 1, s.size(), subor_);
    if (std::fflush(subor_) != 0 || std::ferror(subor_)) {
        *chyba = dovod("zapis zlyhal");
        return false;
    }
    return true;
}

bool SuborBodov::zatvor(std::string* chyba) {
    if (subor_ == nullptr) return true;
    const bool chybny = std::ferror(subor_) != 0;
    const int zatvorene = std::fclose(subor_);
    subor_ = nullptr;
    if (chybny || zatvorene != 0) {
        *chyba = dovod("zapis zlyhal");
        return false;
    }
    return true;
}

}  // namespace obluk
