#include "route/subor_bodov.h"

#include <cerrno>
#include <cstring>

namespace obluk {

const char* nazov_useku(Usek u) {
    switch (u) {
        case Usek::A_TK:
            return "A-TK";
        case Usek::TK_KT:
            return "TK-KT";
        case Usek::KT_B:
            return "KT-B";
    }
    return "";
}

namespace {

std::string dovod(const char* co) {
    return std::string(co) + ": " + std::strerror(errno);
}

void riadok(std::FILE* f, int zoznam, const BodTrasy& b, double stanicenie_a) {
    if (b.cislo > 0) {
        std::fprintf(f, "%d,%d,", zoznam, b.cislo);
    } else {
        std::fprintf(f, "%d,%s,", zoznam, b.nazov);
    }
    std::fprintf(f, "%.3f,%s,%.3f,%.3f\n", stanicenie_a + b.stanicenie, nazov_useku(b.usek), b.y,
                 b.x);
}

void riadok(std::string* s, int zoznam, const BodTrasy& b, double stanicenie_a) {
    char r[512];
    const int n = b.cislo > 0
                      ? std::snprintf(r, sizeof r, "%d,%d,%.3f,%s,%.3f,%.3f\n", zoznam, b.cislo,
                                      stanicenie_a + b.stanicenie, nazov_useku(b.usek), b.y, b.x)
                      : std::snprintf(r, sizeof r, "%d,%s,%.3f,%s,%.3f,%.3f\n", zoznam, b.nazov,
                                      stanicenie_a + b.stanicenie, nazov_useku(b.usek), b.y, b.x);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof r) {
        s->append(r, static_cast<std::size_t>(n));
        return;
    }
    // numbers of hundreds of digits: the row as long as it is
    std::string dlhy(static_cast<std::size_t>(n) + 1, '\0');
    if (b.cislo > 0) {
        std::snprintf(dlhy.data(), dlhy.size(), "%d,%d,%.3f,%s,%.3f,%.3f\n", zoznam, b.cislo,
                      stanicenie_a + b.stanicenie, nazov_useku(b.usek), b.y, b.x);
    } else {
        std::snprintf(dlhy.data(), dlhy.size(), "%d,%s,%.3f,%s,%.3f,%.3f\n", zoznam, b.nazov,
                      stanicenie_a + b.stanicenie, nazov_useku(b.usek), b.y, b.x);
    }
    dlhy.pop_back();
    s->append(dlhy);
}

}  // namespace

std::string hlavicka_bodov() {
    return "zoznam,bod,stanicenie,usek,y,x\n";
}

std::string zoznam_bodov(int zoznam, const Vytycenie& v, double stanicenie_a) {
    // the same order as SuborBodov::zapis
    std::string s;
    std::size_t h = 0;
    for (const BodTrasy& b : v.body) {
        while (h < v.hlavne.size() && v.hlavne[h].stanicenie < b.stanicenie) {
            riadok(&s, zoznam, v.hlavne[h++], stanicenie_a);
        }
        riadok(&s, zoznam, b, stanicenie_a);
    }
    while (h < v.hlavne.size()) riadok(&s, zoznam, v.hlavne[h++], stanicenie_a);
    return s;
}

SuborBodov::~SuborBodov() {
    if (subor_ != nullptr) std::fclose(subor_);
}

bool SuborBodov::otvor(const std::string& cesta, double stanicenie_a, std::string* chyba) {
    subor_ = std::fopen(cesta.c_str(), "w");
    if (subor_ == nullptr) {
        *chyba = dovod("nemozno vytvorit");
        return false;
    }
    stanicenie_a_ = stanicenie_a;
    // Buffered: a file nobody could write to reports it with the first listing or at the end.
    std::fputs("zoznam,bod,stanicenie,usek,y,x\n", subor_);
    return true;
}

bool SuborBodov::zapis(int zoznam, const Vytycenie& v, std::string* chyba) {
    if (subor_ == nullptr) return true;
    // The main points merged into the stake-out points by chainage; a stake-out point exactly
    // on TK or KT comes first, as it belongs to the piece before.
    std::size_t h = 0;
    for (const BodTrasy& b : v.body) {
        while (h < v.hlavne.size() && v.hlavne[h].stanicenie < b.stanicenie) {
            riadok(subor_, zoznam, v.hlavne[h++], stanicenie_a_);
        }
        riadok(subor_, zoznam, b, stanicenie_a_);
    }
    while (h < v.hlavne.size()) riadok(subor_, zoznam, v.hlavne[h++], stanicenie_a_);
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
