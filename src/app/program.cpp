#include "app/program.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/cela_trasa.h"
#include "app/kontrola.h"
#include "app/menu.h"
#include "app/relacia.h"
#include "app/subory.h"
#include "app/volby.h"
#include "app/vymena.h"
#include "app/vystupy.h"
#include "konzola/signaly.h"
#include "route/subor_bodov.h"
#include "route/vypis_trasy.h"
#include "route/zoznam.h"
#include "rozhranie/obluk_modul.h"

namespace obluk {

namespace {

int deskriptor(std::FILE* f) {
    return f != nullptr ? fileno(f) : -1;
}

// The dialogue's output reached its stream whole; else one line and status 1.
int over_vystup_programu(const Prostredie& p, int kod) {
    errno = 0;
    const bool zlyhal = std::fflush(p.vystup) != 0 || std::ferror(p.vystup) != 0;
    if (!zlyhal) return kod;
    // the system's reason: of the first failed write where it was kept, else of this flush
    if (p.chyba_vystupu != nullptr && *p.chyba_vystupu != 0) errno = *p.chyba_vystupu;
    if (errno != 0) {
        std::fprintf(p.chyby, "obluk: zapis na standardny vystup zlyhal: %s\n",
                     std::strerror(errno));
    } else {
        std::fputs("obluk: zapis na standardny vystup zlyhal\n", p.chyby);
    }
    std::fflush(p.chyby);
    return kod == 0 || kod == 2 ? 1 : kod;
}

// The file read by --kontrola is none of the outputs nor the standard input: true, else false
// with the line in *chyba.
bool nie_je_vystupom(const std::string& meno, const std::vector<const Ciel*>& ciele, int vstup,
                     std::string* chyba) {
    struct stat s {};
    if (stat(meno.c_str(), &s) != 0) return true;  // the reader has told it already
    struct stat v {};
    if (vstup >= 0 && fstat(vstup, &v) == 0 && v.st_dev == s.st_dev && v.st_ino == s.st_ino) {
        *chyba = "subor " + v_uvodzovkach(meno) + " je standardny vstup programu";
        return false;
    }
    for (const Ciel* c : ciele) {
        if (c->existuje && c->dev == s.st_dev && c->ino == s.st_ino) {
            *chyba =
                "subor " + v_uvodzovkach(meno) + " je zaroven vystupom " + v_uvodzovkach(c->meno);
            return false;
        }
    }
    return true;
}

// The descriptors a session's outputs take, at most at once, each with room for one more: the
// lock, and the file, of each points file, the protocol and the LandXML; the plan's lock, its
// sheet and what cairo and fontconfig open as they draw; the lock, GDAL's folder, file, journal
// and PROJ's database of each GIS file. Measured with ulimit -n.
int potrebne_deskriptory(const Volby& v) {
    int n = 3 * static_cast<int>(v.body.size() + (v.csv.empty() ? 0 : 1));
    if (!v.protokol.empty()) n += 3;
    if (!v.landxml.empty()) n += 3;
    if (!v.plan.empty()) n += 4;
    n += 6 * static_cast<int>(v.gis.size());
    return n;
}

// The outputs the options ask for, every one checked before any file is created or changed,
// so that a refused start leaves every file as it was; then made ready, into r.vystupy in the
// order they take each listing: --csv, every --body, the LandXML, the GIS layers, the plan.
// 0, or 2 after one line on stderr.
int zostav_vystupy(const Volby& volby, const Prostredie& p, Relacia* r) {
    std::string dovod;
    // first of all: a session that could not hold its files open would fail in the middle
    if (!over_deskriptory(potrebne_deskriptory(volby), &dovod)) {
        std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
        return 2;
    }
    const StlpceBodov stlpce{!volby.doplnky.odsadenia.empty(), volby.doplnky.polarne};
    std::vector<std::unique_ptr<SuborBodov>> subory;
    if (!volby.csv.empty()) {
        subory.push_back(
            std::make_unique<SuborBodov>(volby.csv, FormatBodov::kCsv, stlpce, p.chyby));
    }
    for (const std::string& cesta : volby.body) {
        // the extension was checked with the options
        const auto f = static_cast<FormatBodov>(druh_podla_pripony(volba_programu("body"), cesta));
        subory.push_back(std::make_unique<SuborBodov>(cesta, f, stlpce, p.chyby));
    }
    std::vector<const Ciel*> ciele;
    for (auto& s : subory) {
        if (!s->over()) return 2;
        ciele.push_back(&s->ciel());
    }
    // The measured points are read whole first: a bad line refuses the start.
    std::unique_ptr<KontrolaBodov> kontrola;
    if (!volby.kontrola.empty()) {
        std::vector<MeranyBod> merane;
        if (!citaj_merane_body(volby.kontrola, &merane, &dovod)) {
            std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
            return 2;
        }
        Tolerancia t;
        t.d = volby.tolerancia;
        t.zvlast = volby.tolerancia_zvlast;
        t.l = volby.tolerancia_l;
        t.q = volby.tolerancia_q;
        kontrola = std::make_unique<KontrolaBodov>(std::move(merane), volby.kontrola, t, p.chyby);
        if (!volby.protokol.empty()) {
            if (!kontrola->over_protokol(volby.protokol, volby.format_protokolu, &dovod)) {
                std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
                return 2;
            }
            ciele.push_back(&kontrola->ciel_protokolu());
        }
    }
    std::unique_ptr<Plan> plan;
    if (!volby.plan.empty()) {
        plan = std::make_unique<Plan>(p.chyby);
        if (!plan->over(volby.plan, volby.papier_a3, volby.suradnice)) return 2;
        ciele.push_back(&plan->ciel());
    }
    // The exchange files take part in the check of roles and are written through the same
    // layer.
    auto landxml = std::make_unique<SuborLandxml>(p.chyby);
    const bool s_landxml = !volby.landxml.empty();
    if (s_landxml && !landxml->over(volby.landxml, &dovod)) {
        std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
        return 2;
    }
    if (s_landxml) ciele.push_back(&landxml->ciel());
    // every --gis a file of its own, in the order given
    std::vector<std::unique_ptr<SuborGis>> gis;
    for (const std::string& meno : volby.gis) {
        gis.push_back(std::make_unique<SuborGis>(p.chyby));
        if (!gis.back()->over(meno, &dovod)) {
            std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
            return 2;
        }
        ciele.push_back(&gis.back()->ciel());
    }
    const int prudy[3] = {deskriptor(p.vstup),
                          deskriptor(p.vystup) >= 0 ? deskriptor(p.vystup) : p.deskriptor_vystupu,
                          deskriptor(p.chyby)};
    if (!over_roly(ciele, prudy, &dovod)) {
        std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
        return 2;
    }
    if (kontrola && !nie_je_vystupom(volby.kontrola, ciele, prudy[0], &dovod)) {
        std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
        return 2;
    }
    if (!volby.trasa.empty() && !nie_je_vystupom(volby.trasa, ciele, prudy[0], &dovod)) {
        std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
        return 2;
    }
    // each target locked against another session of the program, before any file is created
    for (const Ciel* c : ciele) {
        if (!zamkni(*c, &dovod)) {
            std::fprintf(p.chyby, "obluk: %ssubor %s: %s\n",
                         plan && c == &plan->ciel() ? "plan: " : "", v_uvodzovkach(c->meno).c_str(),
                         dovod.c_str());
            return 2;
        }
    }
    bool ok = !s_landxml || landxml->priprav(volby.landxml_5514, &dovod);
    for (auto& g : gis) ok = ok && g->priprav(&dovod);
    for (auto& g : gis) ok = ok && g->otvor(&dovod);
    ok = ok && (!s_landxml || landxml->otvor(&dovod));
    if (!ok) {
        std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
        return 2;
    }
    if (plan) {
        std::vector<const Ciel*> ine;
        for (const Ciel* c : ciele) {
            if (c != &plan->ciel()) ine.push_back(c);
        }
        if (!plan->otvor(ine, prudy)) return 2;
    }
    for (auto& s : subory) {
        s->nastav();
        r->vystupy.push_back(std::move(s));
    }
    if (s_landxml) r->vystupy.push_back(std::move(landxml));
    for (auto& g : gis) r->vystupy.push_back(std::move(g));
    if (plan) r->vystupy.push_back(std::move(plan));
    if (kontrola) {
        if (kontrola->ma_protokol() && !kontrola->otvor_protokol(&dovod)) {
            std::fprintf(p.chyby, "obluk: %s\n", dovod.c_str());
            return 2;
        }
        r->vystupy.push_back(std::move(kontrola));
    }
    return 0;
}

// --trasa: the one listing to every output, then the report and what the outputs say of it. A
// signal recorded meanwhile cuts the report short; the outputs then close as the dialogue's do.
void cela_trasa(const Volby& volby, const Prostredie& p, Relacia& r, Zoznam& z) {
    if (zaznamenany_signal() != 0) return;
    for (const auto& v : r.vystupy) v->doplnok(&z);
    for (const auto& v : r.vystupy) v->zoznam(z);
    Konzola konzola(nullptr, p.vystup, false);
    if (vypis_trasu(konzola, volby.trasa, z)) {
        for (const auto& v : r.vystupy) v->po_vypise(konzola);
        for (const auto& v : r.vystupy) v->pred_koncom(konzola);
    }
    konzola.vyprazdni();
}

}  // namespace

int program(int argc, char* const argv[], const Prostredie& p) {
    Volby volby;
    const int kod_volieb = citaj_volby(argc, argv, &volby, p.vystup, p.chyby);
    if (kod_volieb >= 0) return kod_volieb == 0 ? over_vystup_programu(p, 0) : kod_volieb;

    // A whole road is read and computed before any output is made.
    Zoznam cesta;
    if (!volby.trasa.empty()) {
        if (const int kod = priprav_trasu(volby, p.chyby, &cesta); kod != 0) return kod;
        // a signal while it was computed: nothing is written (main gives 128 + n)
        if (zaznamenany_signal() != 0) return 1;
    }

    Relacia relacia;
    relacia.presne = volby.uhly_presne;
    relacia.prechodnice = volby.prechodnice;
    relacia.stanicenie = {volby.stanicenie_a, volby.cele_stanicenia};
    relacia.doplnky = volby.doplnky;
    relacia.chyby = p.chyby;
    if (const int kod = zostav_vystupy(volby, p, &relacia); kod != 0) return kod;

    int kod = 0;
    if (volby.trasa.empty()) {
        kod = spusti(p.vstup, p.vystup, p.interaktivny, relacia);
    } else {
        cela_trasa(volby, p, relacia, cesta);
    }
    bool zlyhal = relacia.odmietnuty;
    for (const auto& v : relacia.vystupy) {
        v->zatvor();
        zlyhal = zlyhal || v->zlyhal();
    }
    if (kod == 0 && zlyhal) kod = 1;
    if (volby.trasa.empty() && p.vstup != nullptr && std::ferror(p.vstup) != 0) {
        const int e = relacia.chyba_citania;
        std::fprintf(p.chyby, "obluk: citanie standardneho vstupu zlyhalo: %s\n",
                     std::strerror(e != 0 ? e : EIO));
        if (kod == 0) kod = 1;
    }
    return over_vystup_programu(p, kod);
}

}  // namespace obluk
