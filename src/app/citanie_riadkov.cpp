/*
 * Feeds text, from memory or from a file, line by line to a reader derived from CitanieRiadkov,
 * and supplies the checks such a reader can use on a line's fields. citaj_text and citaj_subor
 * both cut lines in daj_riadky, which hands them to riadok(); that counts and cleans a line and
 * passes its content to obsah(). A refusal travels back as false with the reason in chyba_ and
 * ends the reading. koniec() is asked only once every line has been accepted.
 */
#include "app/citanie_riadkov.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "app/subory.h"

namespace obluk {

bool prazdny_znak(char c) {
    return c == ' ' || c == '\t';
}

std::string_view orez(std::string_view t) {
    while (!t.empty() && prazdny_znak(t.front())) t.remove_prefix(1);
    while (!t.empty() && prazdny_znak(t.back())) t.remove_suffix(1);
    return t;
}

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

bool desiatkove(std::string_view t) {
    std::size_t i = 0;
    // The bound on j is part of the test, so the loops below can run to the end of t without
    // reading past it.
    const auto cislica = [&t](std::size_t j) { return j < t.size() && t[j] >= '0' && t[j] <= '9'; };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int cislic = 0;
    while (cislica(i)) ++i, ++cislic;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (cislica(i)) ++i, ++cislic;
    }
    // Digits before and after the point count together, so "5." and ".5" pass while "." and "+" do
    // not.
    if (cislic == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!cislica(i)) return false;
        while (cislica(i)) ++i;
    }
    return i == t.size();
}

bool desatinna_ciarka(std::string_view t) {
    const std::size_t ciarka = t.find(',');
    if (ciarka == std::string_view::npos || t.find(',', ciarka + 1) != std::string_view::npos) {
        return false;
    }
    // The swap is tried on a copy and must give a whole valid number: "12,5" becomes "12.5" and
    // passes, "1.2,5" becomes "1.2.5" and fails.
    std::string s(t);
    s[ciarka] = '.';
    return desiatkove(s);
}

bool platne_id(std::string_view id, std::size_t najdlhsie) {
    if (id.empty() || id.size() > najdlhsie) return false;
    for (const char c : id) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                        (c >= 'a' && c <= 'z') || c == '.' || c == '+' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string zle_id(const std::string& id, std::size_t najdlhsie) {
    return "id " + v_uvodzovkach(id) + " nie je 1 az " + std::to_string(najdlhsie) +
           " znakov z 0-9, A-Z, a-z, '.', '+', '_', '-'";
}

// The separator must not be a blank or a tab, because those are skipped before each field and
// empty fields would be lost. On false, polia holds the fields before the bad one.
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
                    // Inside quotes a separator is plain text, and a doubled quote stands for one
                    // and keeps the field open; a single quote closes it.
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
        // The end is tested only after a field is stored, so with ';' the line "1;" gives "1" and
        // an empty field, and an empty line gives one empty field.
        if (i >= r.size()) return true;
        ++i;  // the separator
    }
}

// The fields are views into r, so they are valid only as long as the characters behind r are.
std::vector<std::string_view> polia_txt(std::string_view r) {
    std::vector<std::string_view> polia;
    std::size_t i = 0;
    while (i < r.size()) {
        while (i < r.size() && prazdny_znak(r[i])) ++i;
        const std::size_t zaciatok = i;
        while (i < r.size() && !prazdny_znak(r[i])) ++i;
        // Blanks at the end of the line leave i equal to zaciatok; without this test they would
        // add an empty field.
        if (i > zaciatok) polia.push_back(r.substr(zaciatok, i - zaciatok));
    }
    return polia;
}

bool CitanieRiadkov::riadok(std::string_view r) {
    // Counted before any test, so that comments and empty lines count too and messages give the
    // line's number in the file.
    ++cislo_;
    // The number is narrowed to int for riadky_id_ and cislo_riadku(), so it must not pass
    // INT_MAX.
    if (cislo_ > INT_MAX) return zle("prilis vela riadkov");
    if (cislo_ == 1 && r.substr(0, 3) == "\xEF\xBB\xBF") r.remove_prefix(3);
    if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
    // The BOM and the CR are already off here and do not count towards the limit.
    if (r.size() > kNajdlhsiRiadok) {
        return zle("riadok dlhsi ako " + std::to_string(kNajdlhsiRiadok) + " bajtov");
    }
    // The test for an empty line comes first because front() needs a character. Only a '#' in the
    // very first column makes a comment; after a blank it goes to obsah().
    if (orez(r).empty() || r.front() == '#') return true;
    return obsah(r);
}

bool CitanieRiadkov::zle_na(long long riadok, const std::string& dovod) {
    chyba_ = "subor " + v_uvodzovkach(meno_) + ", riadok " + std::to_string(riadok) + ": " + dovod;
    return false;
}

bool CitanieRiadkov::zle_subor(const std::string& dovod) {
    chyba_ = "subor " + v_uvodzovkach(meno_) + " " + dovod;
    return false;
}

bool CitanieRiadkov::cislo(std::string_view t, const std::string& co, double* v, double najviac,
                           const char* najviac_text) {
    if (t.empty()) return zle("chyba " + co);
    if (!desiatkove(t)) {
        if (desatinna_ciarka(t)) {
            return zle(co + ": desatinna ciarka, pouzite bodku: " + v_uvodzovkach(std::string(t)));
        }
        return zle(co + " nie je cislo: " + v_uvodzovkach(std::string(t)));
    }
    // strtod needs a terminating zero, which a view does not promise, hence the copy.
    const std::string s(t);
    const double h = std::strtod(s.c_str(), nullptr);
    // "1e999" passes desiatkove() but overflows to infinity, and is refused here. *v is written
    // only on success.
    if (!(std::fabs(h) <= najviac)) {
        return zle(co + " je mimo rozsahu (najviac " + najviac_text + "): " + v_uvodzovkach(s));
    }
    *v = h;
    return true;
}

bool CitanieRiadkov::nove_id(const std::string& id, std::size_t najdlhsie) {
    if (id.empty()) return zle("chyba id bodu");
    if (!platne_id(id, najdlhsie)) return zle(zle_id(id, najdlhsie));
    // emplace leaves an existing entry alone, so for a repeated id kde->second is the line where
    // it first stood.
    const auto [kde, novy] = riadky_id_.emplace(id, static_cast<int>(cislo_));
    if (!novy)
        return zle("id " + v_uvodzovkach(id) + " uz je na riadku " + std::to_string(kde->second));
    return true;
}

namespace {

// Gives `text`'s lines to `c` in order, the rest after the last '\n' too when `cele`. Returns
// the offset of the first byte not given when `cele` is false: the start of a line that may go
// on.
bool daj_riadky(CitanieRiadkov* c, std::string_view text, bool cele, std::size_t* zvysok) {
    std::size_t od = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', od);
        if (nl == std::string_view::npos) break;
        if (!c->riadok(text.substr(od, nl - od))) return false;
        od = nl + 1;
    }
    if (cele) {
        // Text that ends in '\n' leaves nothing here, so no extra empty line is counted.
        if (od < text.size() && !c->riadok(text.substr(od))) return false;
        od = text.size();
    }
    *zvysok = od;
    return true;
}

}  // namespace

bool citaj_text(CitanieRiadkov* c, std::string_view text, std::string* chyba) {
    std::size_t zvysok = 0;
    if (!daj_riadky(c, text, true, &zvysok) || !c->koniec()) {
        *chyba = c->chyba();
        return false;
    }
    return true;
}

bool citaj_subor(const std::string& cesta, CitanieRiadkov* c, std::string* chyba) {
    const int fd = open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *chyba = "subor " + v_uvodzovkach(cesta) + ": nemozno otvorit: " + std::strerror(errno);
        return false;
    }
    std::string kus;
    char blok[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = read(fd, blok, sizeof blok);
        // A read interrupted by a signal has delivered nothing and is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *chyba = "subor " + v_uvodzovkach(cesta) + ": nemozno citat: " + std::strerror(errno);
            close(fd);
            return false;
        }
        // A read of zero bytes is the end of the file; only then may the rest without a '\n' be
        // taken as a line.
        const bool koniec = n == 0;
        kus.append(blok, static_cast<std::size_t>(n));
        std::size_t zvysok = 0;
        if (!daj_riadky(c, kus, koniec, &zvysok)) {
            ok = false;
            break;
        }
        // What stays is the start of one unfinished line, which the next block continues.
        kus.erase(0, zvysok);
        // longer than any line with a BOM and a CR: the reader refuses it as it stands
        if (kus.size() > kNajdlhsiRiadok + 4) {
            // The rest has at least 4101 bytes; without a BOM (3) and a CR (1) that is still 4097,
            // one over the limit of 4096, so riadok() sets the message.
            c->riadok(kus);  // refused for its length
            ok = false;
            break;
        }
        if (koniec) break;
    }
    close(fd);
    if (!ok || !c->koniec()) {
        *chyba = c->chyba();
        return false;
    }
    return true;
}

}  // namespace obluk
