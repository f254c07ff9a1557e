#include "route/riadky.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "geometry/konstanty.h"
#include "geometry/polarne.h"
#include "konzola/format/cisla.h"

namespace obluk {

std::string tri_desatinne(double m) {
    char t[kNajdlhsieCislo];
    return std::string(t, zapis_f(t, m, 0, 3));
}

namespace {

bool presna(double m) {
    return std::fabs(m) < kNajvacsiaPresnaHodnota;
}

// Copies `s` into a fixed field of `n` characters with its zero; the callers' texts fit.
template <std::size_t N>
void do_pola(char (&pole)[N], const std::string& s) {
    const std::size_t n = s.size() < N - 1 ? s.size() : N - 1;
    std::memcpy(pole, s.data(), n);
    pole[n] = '\0';
}

// Text into a fixed field of N characters with its zero, from position *kde on; what does not
// fit is cut (the callers' texts fit). Many rows a listing: no string is built for it.
template <std::size_t N>
void pripis(char (&pole)[N], std::size_t* kde, const char* s, std::size_t n) {
    const std::size_t m = *kde + n < N - 1 ? n : N - 1 - *kde;
    std::memcpy(pole + *kde, s, m);
    *kde += m;
    pole[*kde] = '\0';
}
template <std::size_t N>
void pripis(char (&pole)[N], std::size_t* kde, const char* s) {
    pripis(pole, kde, s, std::strlen(s));
}

// The name of every element of the route by its ends ("A-TK"), made once for a listing's rows.
using NazovUseku = std::array<char, OBLUK_DLZKA_USEKU + 1>;
std::vector<NazovUseku> nazvy_usekov(const Trasa& trasa) {
    std::vector<NazovUseku> n(trasa.pocet_prvkov());
    for (std::size_t i = 0; i < n.size(); ++i) {
        const UdajePrvku& u = trasa.prvok(i).udaje();
        char t[OBLUK_DLZKA_USEKU + 1];
        std::size_t k = 0;
        pripis(t, &k, u.nazov0);
        pripis(t, &k, "-");
        pripis(t, &k, u.nazov1);
        std::memcpy(n[i].data(), t, sizeof t);
    }
    return n;
}

obluk_riadok riadok(int zoznam, bool predpona, const BodTrasy& b, double stanicenie_a,
                    const std::vector<NazovUseku>& useky) {
    obluk_riadok r{};
    char t[kNajdlhsieCislo];
    std::size_t k = 0;
    if (predpona) {
        pripis(r.id, &k, t, static_cast<std::size_t>(zapis_d(t, zoznam, 0) - t));
        pripis(r.id, &k, "-");
    }
    std::size_t kb = 0, kk = 0;
    if (b.cislo > 0) {
        const std::size_t n = static_cast<std::size_t>(zapis_d(t, b.cislo, 0) - t);
        pripis(r.id, &k, t, n);
        pripis(r.bod, &kb, t, n);
        pripis(r.kod, &kk, kKodOsi);
    } else {
        std::size_t kn = 0;
        pripis(r.id, &k, b.nazov);
        pripis(r.bod, &kb, b.nazov);
        pripis(r.nazov, &kn, b.nazov);
        pripis(r.kod, &kk, b.nazov);
    }
    r.zoznam = zoznam;
    r.cislo = b.cislo;
    r.stanicenie = stanicenie_a + b.stanicenie;
    r.prvok = static_cast<int>(b.prvok);
    if (b.prvok < useky.size()) std::memcpy(r.usek, useky[b.prvok].data(), sizeof r.usek);
    r.y = b.y;
    r.x = b.x;
    return r;
}

// The polar elements of r from the station of d, when asked for.
void polarne_riadku(Uhly uhly, const Doplnky& d, obluk_riadok* r) {
    if (!d.polarne) return;
    PolarnePrvky p;
    const Polarne v = polarne_prvky(d.stanovisko, r->y, r->x, uhly, &p);
    r->ma_polarne = 1;
    r->polarne_chyba = v == Polarne::kPrvky ? 0 : 1;
    r->smer = p.smer;
    r->smernik = p.smernik;
    r->dlzka = p.dlzka;
}

// The suffix of an offset's id and its code: "L3.50" left, "P3.50" right.
std::string pripona_odsadenia(double o) {
    char t[kNajdlhsieCislo];
    return std::string(o < 0 ? "L" : "P") + std::string(t, zapis_f(t, std::fabs(o), 0, 2));
}

const char* nazov_suradnice(int i) {
    return i == 0 ? "Y" : i == 1 ? "X" : "stanicenie";
}

}  // namespace

bool riadky_zoznamu(const Vytycenie& v, int zoznam, double stanicenie_a, const VolbyRiadkov& volby,
                    std::vector<obluk_riadok>* riadky, std::string* dovod) {
    riadky->clear();
    // The main points between A and B (TK, K, KT; ZP, PO, K, OP, KP) that print the chainage of
    // one before them are the same peg (a transition of no length, no arc between two): written
    // once, under the first name.
    const std::size_t n = v.hlavne.size();
    std::vector<bool> vynechany(n, false);
    std::vector<std::string> stanicenia(n);
    for (std::size_t h = 0; h < n; ++h) {
        stanicenia[h] = tri_desatinne(stanicenie_a + v.hlavne[h].stanicenie);
    }
    // By chainage the names printing one chainage stand together, so each is compared with the
    // last one kept before it alone (a road has thousands).
    // A whole road's start and end are main points like the others, and keep their ids: one
    // printing the chainage of the start or of the end is written under that id.
    const bool konce = !volby.predpona && n >= 2;
    std::size_t drzany = konce ? 0 : 1;
    for (std::size_t h = konce ? 1 : 2; h + 1 < n; ++h) {
        vynechany[h] = stanicenia[drzany] == stanicenia[h];
        if (!vynechany[h]) drzany = h;
    }
    for (std::size_t h = n - 1; konce && h-- > 1 && stanicenia[h] == stanicenia[n - 1];) {
        vynechany[h] = true;
    }
    // Which stake-out point each of them takes in, -1 none; a point is taken by one main point
    // at most, the first whose printed chainage it shares.
    std::vector<int> zlucene(n, -1);
    std::vector<bool> zlucony(v.body.size(), false);
    // The points lie by chainage: only those within a few millimetres of the main point can
    // print its chainage, found by halves.
    for (std::size_t h = konce ? 0 : 1; h + (konce ? 0 : 1) < n; ++h) {
        if (vynechany[h]) continue;
        const double s = v.hlavne[h].stanicenie;
        auto i = static_cast<std::size_t>(
            std::partition_point(v.body.begin(), v.body.end(),
                                 [s](const BodTrasy& b) { return b.stanicenie < s - 0.002; }) -
            v.body.begin());
        if (std::isnan(s)) i = 0;  // nothing compares: try them all, as they always were
        for (; i < v.body.size() && !(v.body[i].stanicenie > s + 0.002); ++i) {
            if (zlucony[i]) continue;
            if (tri_desatinne(stanicenie_a + v.body[i].stanicenie) == stanicenia[h]) {
                zlucene[h] = static_cast<int>(i);
                zlucony[i] = true;
                break;
            }
        }
    }

    // The main points merged into the stake-out points by chainage; a stake-out point exactly
    // on TK or KT comes first, as it belongs to the piece before.
    const Doplnky& d = volby.doplnky;
    riadky->reserve((v.body.size() + v.hlavne.size()) * (1 + d.odsadenia.size()));
    std::string dlhe_id;  // the first offset id that does not fit
    // each offset's suffix, made once for the listing
    std::vector<std::string> pripony;
    for (const double o : d.odsadenia) pripony.push_back(pripona_odsadenia(o));
    // the row of an axis point b, then the rows of its offsets
    auto pridaj = [&](obluk_riadok r, const BodTrasy& b) {
        polarne_riadku(v.uhly, d, &r);
        riadky->push_back(r);
        const std::size_t dlzka_id = std::strlen(r.id);
        for (std::size_t k = 0; k < d.odsadenia.size(); ++k) {
            const double o = d.odsadenia[k];
            obluk_riadok ri = r;
            if (odsad(v, b, o, &ri.y, &ri.x) != Odsadenie::kBod) continue;
            const std::string& pripona = pripony[k];
            if (dlzka_id + pripona.size() > OBLUK_DLZKA_ID && dlhe_id.empty()) {
                dlhe_id = std::string(r.id) + pripona;
            }
            std::size_t ki = dlzka_id;
            pripis(ri.id, &ki, pripona.data(), pripona.size());
            do_pola(ri.kod, pripona);
            ri.nazov[0] = '\0';
            // an offset of a main point is no main point: its file names no point but a number
            if (ri.cislo == 0) ri.bod[0] = '\0';
            ri.odsadenie = o;
            polarne_riadku(v.uhly, d, &ri);
            riadky->push_back(ri);
        }
    };
    const std::vector<NazovUseku> useky = nazvy_usekov(v.trasa);
    std::size_t h = 0;
    auto hlavny = [&]() {
        if (vynechany[h]) {
            ++h;
            return;
        }
        obluk_riadok r = riadok(zoznam, volby.predpona, v.hlavne[h], stanicenie_a, useky);
        if (zlucene[h] >= 0) {
            // the stake-out number is the point's name in the file
            r.cislo = v.body[static_cast<std::size_t>(zlucene[h])].cislo;
            char t[kNajdlhsieCislo];
            do_pola(r.bod, std::string(t, zapis_d(t, r.cislo, 0)));
        }
        pridaj(r, v.hlavne[h]);
        ++h;
    };
    for (std::size_t i = 0; i < v.body.size(); ++i) {
        const BodTrasy& b = v.body[i];
        while (h < v.hlavne.size() && v.hlavne[h].stanicenie < b.stanicenie) hlavny();
        if (!zlucony[i]) pridaj(riadok(zoznam, volby.predpona, b, stanicenie_a, useky), b);
    }
    while (h < v.hlavne.size()) hlavny();

    if (!dlhe_id.empty()) {
        char t[kNajdlhsieCislo];
        *dovod = "zoznam " + std::string(t, zapis_d(t, zoznam, 0)) + " sa nezapise: id " + dlhe_id +
                 " by malo viac ako 16 znakov";
        riadky->clear();
        return false;
    }

    for (const obluk_riadok& r : *riadky) {
        const double hodnoty[] = {r.y, r.x, r.stanicenie};
        for (int i = 0; i < 3; ++i) {
            if (presna(hodnoty[i])) continue;
            char t[kNajdlhsieCislo];
            *dovod = "zoznam " + std::string(t, zapis_d(t, zoznam, 0)) +
                     " sa nezapise: " + nazov_suradnice(i) + " bodu " + r.id +
                     " je mimo presnosti na milimetre (od 2^42 m)";
            riadky->clear();
            return false;
        }
    }
    return true;
}

}  // namespace obluk
