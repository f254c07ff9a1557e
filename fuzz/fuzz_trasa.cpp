// libFuzzer target: the reader of road files on any bytes, and the check of the road's ids. The
// first byte picks the format (its lowest bit: CSV, TXT), the number of stake-out points (its
// next three bits) and the offsets (its top two); the rest is the file. A finding is a crash, a
// sanitizer report, a run longer than the fuzzer's -timeout, or a result that breaks what the
// reader promises: at least a start and an end without a curve, vertices with 0 < r <= 1e7 and
// transitions of 0 to 1e7 m, valid unique ids of at most 8 characters, finite coordinates within
// 1e12 m on increasing lines; a failure as one line naming the file, the rows given left
// untouched. kolizia_id is held to every derived id made one by one, for a road small enough: a
// collision is a file's id among them, or one of them made twice.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/subor_trasy.h"

namespace {

void zle(const char* co, const std::string& podrobnosti) {
    std::fprintf(stderr, "road file: %s: %s\n", co, podrobnosti.c_str());
    std::abort();
}

bool platne_id(const std::string& id) {
    if (id.empty() || id.size() > 8) return false;
    for (const char c : id) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                        (c >= 'a' && c <= 'z') || c == '.' || c == '+' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool v_rozsahu(double v, double najviac) {
    return std::isfinite(v) && std::fabs(v) <= najviac;
}

// Every id the road's outputs derive, made: the numbers, the main points, each of them and the
// start and the end with every offset's suffix; one id as often as it is derived.
std::vector<std::string> odvodene(const std::vector<obluk::RiadokTrasy>& riadky, long long pocet,
                                  const std::vector<double>& odsadenia) {
    std::vector<std::string> body;
    for (long long i = 1; i <= pocet; ++i) body.push_back(std::to_string(i));
    for (std::size_t i = 1; i + 1 < riadky.size(); ++i) {
        const obluk::RiadokTrasy& v = riadky[i];
        const bool prechodnice = v.l1 > 0 || v.l2 > 0;
        for (const char* typ : prechodnice ? std::vector<const char*>{"ZP", "PO", "K", "OP", "KP"}
                                           : std::vector<const char*>{"TK", "K", "KT"}) {
            body.push_back(typ + v.id);
        }
    }
    std::vector<std::string> vsetky = body;
    body.push_back(riadky.front().id);
    body.push_back(riadky.back().id);
    std::set<std::string> pripony;
    for (const double o : odsadenia) {
        char t[64];
        std::snprintf(t, sizeof t, "%c%.2f", o < 0 ? 'L' : 'P', std::fabs(o));
        pripony.insert(t);
    }
    for (const std::string& p : pripony) {
        for (const std::string& b : body) vsetky.push_back(b + p);
    }
    return vsetky;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const obluk::FormatTrasy format =
        (data[0] & 1) == 0 ? obluk::FormatTrasy::kCsv : obluk::FormatTrasy::kTxt;
    static const long long kPocty[] = {0, 1, 9, 10, 12, 100, 1000, 1000000};
    const long long pocet = kPocty[(data[0] >> 1) & 7];
    static const std::vector<double> kOdsadenia[] = {
        {}, {-3.5, 3.5}, {2}, {-100, -0.01, 0.01, 12.345}};
    const std::vector<double>& odsadenia = kOdsadenia[data[0] >> 6];
    const std::string obsah(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<obluk::RiadokTrasy> riadky(1);
    riadky[0].id = "pred";
    std::string chyba;
    const std::string meno = "trasa";
    if (!obluk::citaj_trasu(meno, obsah, format, &riadky, &chyba)) {
        if (chyba.rfind("subor 'trasa'", 0) != 0) zle("message names no file", chyba);
        if (chyba.find('\n') != std::string::npos) zle("message of more lines", chyba);
        if (riadky.size() != 1 || riadky[0].id != "pred") zle("rows changed on failure", chyba);
        return 0;
    }
    if (riadky.size() < 2 || riadky.size() > obluk::kNajviacRiadkovTrasy) {
        zle("number of rows", std::to_string(riadky.size()));
    }
    std::set<std::string> idcka;
    int riadok = 0;
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        const obluk::RiadokTrasy& t = riadky[i];
        if (!platne_id(t.id)) zle("id", t.id);
        if (!idcka.insert(t.id).second) zle("id twice", t.id);
        if (!v_rozsahu(t.y, 1e12) || !v_rozsahu(t.x, 1e12)) zle("coordinate", t.id);
        if (t.riadok <= riadok) zle("lines not increasing", t.id);
        riadok = t.riadok;
        const bool vrchol = i > 0 && i + 1 < riadky.size();
        if (!vrchol && (t.r != 0 || t.l1 != 0 || t.l2 != 0 || t.z_parametrov)) {
            zle("a curve at the start or the end", t.id);
        }
        if (vrchol && !(t.r > 0 && t.r <= 1e7)) zle("radius", t.id);
        if (!(t.l1 >= 0 && t.l1 <= 1e7) || !(t.l2 >= 0 && t.l2 <= 1e7)) zle("transition", t.id);
    }

    chyba.clear();
    const bool ok = obluk::kolizia_id(riadky, pocet, odsadenia, &chyba);
    if (!ok && (chyba.rfind("riadok ", 0) != 0 || chyba.find('\n') != std::string::npos)) {
        zle("collision's message", chyba);
    }
    if (pocet <= 1000 && riadky.size() <= 200) {
        std::vector<std::string> vsetky = odvodene(riadky, pocet, odsadenia);
        std::sort(vsetky.begin(), vsetky.end());
        bool koliduje = std::adjacent_find(vsetky.begin(), vsetky.end()) != vsetky.end();
        for (const obluk::RiadokTrasy& t : riadky) {
            koliduje = koliduje || std::binary_search(vsetky.begin(), vsetky.end(), t.id);
        }
        if (koliduje == ok) zle(ok ? "collision not found" : "collision that is none", chyba);
    }
    return 0;
}
