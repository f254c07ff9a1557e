#include "route/subor_bodov.h"

#include <cerrno>
#include <cstring>

#include "konzola/format/cisla.h"

namespace obluk {

namespace {

void pripis_f(std::string* s, double m) {
    char t[kNajdlhsieCislo];
    s->append(t, zapis_f(t, m, 0, 3));
}

void pripis_d(std::string* s, int n, int sirka = 0) {
    char t[kNajdlhsieCislo];
    s->append(t, zapis_d(t, n, sirka));
}

// The added columns after a separator each; an undefined direction as `prazdne`.
void pripis_doplnky(std::string* s, const obluk_riadok& r, StlpceBodov stlpce, char oddelovac,
                    const char* prazdne) {
    char t[kNajdlhsieCislo];
    if (stlpce.odsadenie) {
        s->push_back(oddelovac);
        pripis_f(s, r.odsadenie);
    }
    if (!stlpce.polarne) return;
    for (const double uhol : {r.smer, r.smernik}) {
        s->push_back(oddelovac);
        if (r.polarne_chyba) {
            s->append(prazdne);
        } else {
            s->append(t, zapis_f(t, uhol, 0, 4));
        }
    }
    s->push_back(oddelovac);
    pripis_f(s, r.dlzka);
}

// The end every row shares: Y, X, the code and the added columns, `oddelovac` between them.
void pripis_yx_kod(std::string* s, const obluk_riadok& r, StlpceBodov stlpce, char oddelovac,
                   const char* prazdne) {
    pripis_f(s, r.y);
    s->push_back(oddelovac);
    pripis_f(s, r.x);
    s->push_back(oddelovac);
    s->append(r.kod);
    pripis_doplnky(s, r, stlpce, oddelovac, prazdne);
    s->push_back('\n');
}

void riadok_csv(std::string* s, const obluk_riadok& r, StlpceBodov stlpce) {
    s->append(r.id).push_back(',');
    pripis_d(s, r.zoznam);
    s->push_back(',');
    s->append(r.bod).push_back(',');
    pripis_f(s, r.stanicenie);
    s->push_back(',');
    s->append(r.usek).push_back(',');
    pripis_yx_kod(s, r, stlpce, ',', "");
}

void riadok_txt(std::string* s, const obluk_riadok& r, StlpceBodov stlpce) {
    s->append(r.id).append(" ");
    pripis_yx_kod(s, r, stlpce, ' ', "-");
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

// A value with `desatinne` decimals as GSI data: the digits without the point. |m| < 2^42 m,
// so a coordinate in millimetres has at most 16 digits.
void cislo_gsi(std::string* s, const char* zaciatok, double m, int desatinne) {
    char t[kNajdlhsieCislo];
    const char* koniec = zapis_f(t, m, 0, desatinne);
    std::string cislice;
    for (const char* c = t; c != koniec; ++c) {
        if (*c >= '0' && *c <= '9') cislice.push_back(*c);
    }
    const std::size_t prva = cislice.find_first_not_of('0');
    cislice.erase(0, prva == std::string::npos ? cislice.size() : prva);
    // "-0.000" is zero; it carries no sign
    const char znamienko = t[0] == '-' && !cislice.empty() ? '-' : '+';
    if (cislice.size() > kDataGsi) cislice.erase(0, cislice.size() - kDataGsi);
    slovo_gsi(s, zaciatok, znamienko, cislice);
}

// A coordinate or a length (m) in millimetres, information "..10".
void suradnica_gsi(std::string* s, const char* index, double m) {
    cislo_gsi(s, (std::string(index) + "..10").c_str(), m, 3);
}

void blok_gsi(std::string* s, const obluk_riadok& r, unsigned long cislo_bloku,
              StlpceBodov stlpce) {
    s->push_back('*');
    std::string zaciatok = "11";
    pripis_d(&zaciatok, static_cast<int>((cislo_bloku - 1) % 9999 + 1), 4);
    for (char& c : zaciatok) {
        if (c == ' ') c = '0';
    }
    slovo_gsi(s, zaciatok, '+', r.id);
    if (stlpce.polarne) {
        // Hz in 400 gon to 0.01 mgon; no direction to a point on the station
        if (!r.polarne_chyba) cislo_gsi(s, "21..12", r.smer, 5);
        suradnica_gsi(s, "32", r.dlzka);
    }
    suradnica_gsi(s, "81", r.y);
    suradnica_gsi(s, "82", r.x);
    slovo_gsi(s, "71....", '+', r.kod);
    s->append("\r\n");
}

}  // namespace

std::string ZapisovacBodov::hlavicka() const {
    if (format_ != FormatBodov::kCsv) return "";
    std::string h = "id,zoznam,bod,stanicenie,usek,y,x,kod";
    if (stlpce_.odsadenie) h += ",odsadenie";
    if (stlpce_.polarne) h += ",smer,smernik,dlzka";
    return h + "\n";
}

std::string ZapisovacBodov::zoznam(const std::vector<obluk_riadok>& riadky) {
    std::string s;
    // room for a whole road's rows at once (a CSV row with every column is under 160 bytes;
    // what is reserved and not written is never touched)
    s.reserve(riadky.size() * 160);
    for (const obluk_riadok& r : riadky) {
        switch (format_) {
            case FormatBodov::kCsv:
                riadok_csv(&s, r, stlpce_);
                break;
            case FormatBodov::kTxt:
                riadok_txt(&s, r, stlpce_);
                break;
            case FormatBodov::kGsi:
                blok_gsi(&s, r, ++blokov_, stlpce_);
                break;
        }
    }
    return s;
}

}  // namespace obluk
