// The printed plan's C interface: cairo's surfaces writing through the output the program gives
// (obluk_plan_vystup), and every failure turned into a return value and a sentence. Nothing
// here lets a C++ exception out, and nothing here opens a file: the program creates, replaces
// and names them.
//
// A PDF is one file, a page for each sheet of every listing (the plan, its details, the table of
// its points), opened at the first listing and closed when the plan is; an SVG or PNG plan is a
// file for each sheet. After a failed write the plan takes no
// more listings and leaves its sheet unclosed, for the program to discard.
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "plan/kresba.h"
#include "plan/zapis_png.h"
#include "plan/zoznam_planu.h"
#include "rozhranie/obluk_modul.h"

#define OBLUK_PLAN_VEREJNE extern "C" __attribute__((visibility("default")))

struct obluk_plan {
    int druh = 0;                           // OBLUK_PLAN_*
    int papier = OBLUK_PAPIER_A4;           // for the table's listings
    int suradnice = OBLUK_SURADNICE_ODHAD;  // likewise
    obluk_plan_vystup vystup{};
    bool list_otvoreny = false;  // a sheet is open for writing
    cairo_surface_t* pdf = nullptr;
    int nakreslenych = 0;  // listings drawn
    int listov = 0;        // sheets of an SVG or PNG plan written
    int chyba = 0;         // errno of the first failed write, 0 while none failed
    bool zahod = false;    // writes are dropped: the plan is being discarded
    std::string dovod;     // why the plan takes no more listings, "" while it takes them

    obluk_plan() = default;
    obluk_plan(const obluk_plan&) = delete;
    obluk_plan& operator=(const obluk_plan&) = delete;
    ~obluk_plan() {
        zahod = true;
        if (pdf != nullptr) cairo_surface_destroy(pdf);
    }
};

namespace {

void povedz(char* chyba, size_t dlzka, const std::string& veta) {
    if (chyba != nullptr && dlzka > 0) std::snprintf(chyba, dlzka, "%s", veta.c_str());
}

// cairo's output goes through here to the program, so that a failure keeps its errno.
cairo_status_t zapis(void* closure, const unsigned char* data, unsigned int dlzka) {
    auto* p = static_cast<obluk_plan*>(closure);
    if (p->zahod) return CAIRO_STATUS_SUCCESS;
    if (p->chyba != 0 || !p->list_otvoreny) return CAIRO_STATUS_WRITE_ERROR;
    errno = 0;
    if (p->vystup.zapis(p->vystup.kontext, data, dlzka) != 0) {
        p->chyba = errno != 0 ? errno : EIO;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

// Marks the plan as failed with the reason: the errno of the write, else cairo's status.
std::string zlyhal(obluk_plan* p, int list, cairo_status_t st) {
    const char* preco = p->chyba != 0                ? std::strerror(p->chyba)
                        : st != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(st)
                                                     : "neznama chyba";
    p->dovod = "zapis listu c. " + std::to_string(list) + " zlyhal: " + preco;
    return p->dovod;
}

// Asks the program for sheet n; "" when it is open, else the program's reason.
std::string otvor_list(obluk_plan* p, int n) {
    char dovod[OBLUK_DLZKA_DOVODU] = "";
    if (p->vystup.otvor_list(p->vystup.kontext, n, dovod, sizeof dovod) != 0) {
        return dovod[0] != '\0' ? dovod : "list c. " + std::to_string(n) + " sa neda otvorit";
    }
    p->list_otvoreny = true;
    return std::string();
}

// Tells the program sheet n is whole; false with the reason kept as the plan's failure.
bool zavri_list(obluk_plan* p, int n) {
    p->list_otvoreny = false;
    char dovod[OBLUK_DLZKA_DOVODU] = "";
    if (p->vystup.zavri_list(p->vystup.kontext, n, dovod, sizeof dovod) != 0) {
        p->dovod = dovod[0] != '\0' ? dovod : "list c. " + std::to_string(n) + " sa neda zavriet";
        return false;
    }
    return true;
}

struct ZrusKontext {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct ZrusPlochu {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Kontext = std::unique_ptr<cairo_t, ZrusKontext>;
using Plocha = std::unique_ptr<cairo_surface_t, ZrusPlochu>;

int strany_pdf(obluk_plan* p, const obluk_plan_zoznam& z, std::string* dovod) {
    if (p->pdf == nullptr) {
        const std::string nie = otvor_list(p, 1);
        if (!nie.empty()) {
            p->dovod = nie;
            *dovod = nie;
            return OBLUK_PLAN_ZLYHAL;
        }
        const obluk::plan::List a4 = obluk::plan::list(OBLUK_PAPIER_A4, false);
        p->pdf = cairo_pdf_surface_create_for_stream(zapis, p, a4.sirka, a4.vyska);
        const cairo_status_t st = cairo_surface_status(p->pdf);
        if (st != CAIRO_STATUS_SUCCESS) {
            *dovod = zlyhal(p, 1, st);
            return OBLUK_PLAN_ZLYHAL;
        }
        cairo_pdf_surface_set_metadata(p->pdf, CAIRO_PDF_METADATA_TITLE, "Plan podrobnych bodov");
        cairo_pdf_surface_set_metadata(p->pdf, CAIRO_PDF_METADATA_CREATOR, "obluk");
    }
    const obluk::plan::Rozlozenie r(z);
    const std::vector<obluk::plan::List> listy = obluk::plan::listy(r);
    for (size_t i = 0; i < listy.size(); ++i) {
        // the next sheet: a page of its own size
        cairo_pdf_surface_set_size(p->pdf, listy[i].sirka, listy[i].vyska);
        cairo_status_t st;
        {
            Kontext cr(cairo_create(p->pdf));
            obluk::plan::nakresli(cr.get(), r, i);
            cairo_show_page(cr.get());
            st = cairo_status(cr.get());
        }
        // cairo writes each page as it is shown: a full disk shows at this listing
        if (st == CAIRO_STATUS_SUCCESS) st = cairo_surface_status(p->pdf);
        if (st != CAIRO_STATUS_SUCCESS || p->chyba != 0) {
            *dovod = zlyhal(p, 1, st);
            return OBLUK_PLAN_ZLYHAL;
        }
    }
    ++p->nakreslenych;
    return OBLUK_PLAN_NAKRESLENY;
}

// One sheet of an SVG or PNG plan: the next file the program opens for it.
int list_svg_png(obluk_plan* p, const obluk::plan::Rozlozenie& z, size_t i,
                 const obluk::plan::List& list, std::string* dovod) {
    const int n = p->listov + 1;
    const std::string nie = otvor_list(p, n);
    if (!nie.empty()) {
        // Not the plan's failure: the next listing tries this sheet again.
        *dovod = nie;
        return OBLUK_PLAN_BEZ_ZOZNAMU;
    }
    cairo_status_t st;
    if (p->druh == OBLUK_PLAN_SVG) {
        Plocha s(cairo_svg_surface_create_for_stream(zapis, p, list.sirka, list.vyska));
        {
            Kontext cr(cairo_create(s.get()));
            obluk::plan::nakresli(cr.get(), z, i);
            st = cairo_status(cr.get());
        }
        cairo_surface_finish(s.get());
        if (st == CAIRO_STATUS_SUCCESS) st = cairo_surface_status(s.get());
    } else {
        Plocha s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, obluk::plan::pixely(list.sirka),
                                            obluk::plan::pixely(list.vyska)));
        {
            Kontext cr(cairo_create(s.get()));
            cairo_scale(cr.get(), obluk::plan::kDpiPng / 72, obluk::plan::kDpiPng / 72);
            obluk::plan::nakresli(cr.get(), z, i);
            st = cairo_status(cr.get());
        }
        cairo_surface_flush(s.get());
        if (st == CAIRO_STATUS_SUCCESS) st = obluk::plan::zapis_png(s.get(), zapis, p);
    }
    if (st != CAIRO_STATUS_SUCCESS || p->chyba != 0) {
        *dovod = zlyhal(p, n, st);
        return OBLUK_PLAN_ZLYHAL;
    }
    if (!zavri_list(p, n)) {
        *dovod = p->dovod;
        return OBLUK_PLAN_ZLYHAL;
    }
    ++p->listov;
    return OBLUK_PLAN_NAKRESLENY;
}

// Every sheet of a listing, one file each.
int listy_svg_png(obluk_plan* p, const obluk_plan_zoznam& z, std::string* dovod) {
    const obluk::plan::Rozlozenie r(z);
    const std::vector<obluk::plan::List> listy = obluk::plan::listy(r);
    for (size_t i = 0; i < listy.size(); ++i) {
        const int v = list_svg_png(p, r, i, listy[i], dovod);
        if (v != OBLUK_PLAN_NAKRESLENY) return v;
    }
    ++p->nakreslenych;
    return OBLUK_PLAN_NAKRESLENY;
}

}  // namespace

extern "C" obluk_plan* obluk_plan_otvor(int druh, const obluk_plan_vystup* vystup, char* chyba,
                                        size_t dlzka) {
    try {
        if (vystup == nullptr || vystup->otvor_list == nullptr || vystup->zapis == nullptr ||
            vystup->zavri_list == nullptr) {
            povedz(chyba, dlzka, "plan nema kam zapisovat");
            return nullptr;
        }
        if (druh != OBLUK_PLAN_PDF && druh != OBLUK_PLAN_SVG && druh != OBLUK_PLAN_PNG) {
            povedz(chyba, dlzka, "neznamy druh planu");
            return nullptr;
        }
        auto p = std::make_unique<obluk_plan>();
        p->druh = druh;
        p->vystup = *vystup;
        return p.release();
    } catch (...) {
        povedz(chyba, dlzka, "nedostatok pamate pre plan");
        return nullptr;
    }
}

extern "C" int obluk_plan_kresli(obluk_plan* plan, const obluk_plan_zoznam* zoznam, char* chyba,
                                 size_t dlzka) {
    try {
        if (plan == nullptr || zoznam == nullptr) {
            povedz(chyba, dlzka, "chyba plan alebo zoznam");
            return OBLUK_PLAN_BEZ_ZOZNAMU;
        }
        if (!plan->dovod.empty()) {
            povedz(chyba, dlzka, plan->dovod);
            return OBLUK_PLAN_ZLYHAL;
        }
        const std::string nie = obluk::plan::over(*zoznam);
        if (!nie.empty()) {
            povedz(chyba, dlzka,
                   "zoznam c. " + std::to_string(zoznam->zoznam) + " sa neda nakreslit: " + nie);
            return OBLUK_PLAN_BEZ_ZOZNAMU;
        }
        std::string dovod;
        const int v = plan->druh == OBLUK_PLAN_PDF ? strany_pdf(plan, *zoznam, &dovod)
                                                   : listy_svg_png(plan, *zoznam, &dovod);
        if (v != OBLUK_PLAN_NAKRESLENY) povedz(chyba, dlzka, dovod);
        return v;
    } catch (...) {
        povedz(chyba, dlzka, "nedostatok pamate pre plan");
        if (plan != nullptr && plan->dovod.empty()) plan->dovod = "nedostatok pamate pre plan";
        return OBLUK_PLAN_ZLYHAL;
    }
}

extern "C" int obluk_plan_zatvor(obluk_plan* plan, char* chyba, size_t dlzka) {
    if (plan == nullptr) return 0;
    std::unique_ptr<obluk_plan> p(plan);
    try {
        if (p->pdf != nullptr && p->dovod.empty()) {
            cairo_surface_finish(p->pdf);
            const cairo_status_t st = cairo_surface_status(p->pdf);
            cairo_surface_destroy(p->pdf);
            p->pdf = nullptr;
            if (st != CAIRO_STATUS_SUCCESS || p->chyba != 0) {
                zlyhal(p.get(), 1, st);
            } else {
                zavri_list(p.get(), 1);
            }
        }
        if (!p->dovod.empty()) {
            povedz(chyba, dlzka, p->dovod);
            return -1;
        }
        return 0;
    } catch (...) {
        povedz(chyba, dlzka, "nedostatok pamate pre plan");
        return -1;
    }
}

namespace {

void nazov(char (&kam)[OBLUK_DLZKA_NAZVU + 1], const char* odkial) {
    std::snprintf(kam, sizeof kam, "%.*s", OBLUK_DLZKA_NAZVU, odkial);
}

void pridaj_hlavny(std::vector<obluk_plan_hlavny>* v, const char* meno, obluk_yx bod,
                   double stanicenie) {
    obluk_plan_hlavny h{};
    nazov(h.nazov, meno);
    h.bod = bod;
    h.stanicenie = stanicenie;
    v->push_back(h);
}

// The curve of a route that hands no solved curves: its arc's own elements, no transitions.
obluk_krivka z_oblka(const obluk_prvok& o, double dlzka) {
    obluk_krivka k{};
    k.Q = o.krivost_zaciatku > 0 ? 1 : o.krivost_zaciatku < 0 ? -1 : 0;
    k.r = o.polomer;
    k.alfa = k.uhol_oblka = o.uhol;
    k.T1 = k.T2 = o.dotycnica;
    k.dlzka_oblka = o.dlzka;
    k.dlzka = dlzka;
    k.vrchol = o.pi;
    k.stred = o.stred;
    return k;
}

// The main points are the rows' (the elements' ends for a listing without them); a curve is a
// run of elements that are not straight, the i-th run the listing's i-th solved curve.
void hlavne_a_krivky(const obluk_zoznam* z, std::vector<obluk_plan_hlavny>* hlavne,
                     std::vector<obluk_plan_krivka>* krivky) {
    for (size_t i = 0; z->riadky != nullptr && i < z->pocet_riadkov; ++i) {
        const obluk_riadok& r = z->riadky[i];
        if (r.nazov[0] != '\0' && r.odsadenie == 0)
            pridaj_hlavny(hlavne, r.nazov, {r.y, r.x}, r.stanicenie);
    }
    if (hlavne->empty() && z->prvky != nullptr && z->pocet_prvkov > 0) {
        pridaj_hlavny(hlavne, z->prvky[0].nazov_zaciatku, z->prvky[0].zaciatok,
                      z->prvky[0].stanicenie);
        for (size_t i = 0; i < z->pocet_prvkov; ++i) {
            const obluk_prvok& e = z->prvky[i];
            pridaj_hlavny(hlavne, e.nazov_konca, e.koniec, e.stanicenie + e.dlzka);
        }
    }
    // The main points' chainages, in their order, to find the one halfway along an arc.
    std::vector<double> stanicenia;
    bool po_poradi = true;
    for (const obluk_plan_hlavny& h : *hlavne) {
        po_poradi = po_poradi && (stanicenia.empty() || !(h.stanicenie < stanicenia.back()));
        stanicenia.push_back(h.stanicenie);
    }
    size_t n = 0;  // the curve's number among the runs
    for (size_t i = 0; z->prvky != nullptr && i < z->pocet_prvkov;) {
        if (z->prvky[i].druh == OBLUK_PRVOK_PRIAMKA) {
            ++i;
            continue;
        }
        size_t j = i;
        const obluk_prvok* oblk = nullptr;
        for (; j < z->pocet_prvkov && z->prvky[j].druh != OBLUK_PRVOK_PRIAMKA; ++j) {
            if (z->prvky[j].druh == OBLUK_PRVOK_OBLUK && oblk == nullptr) oblk = &z->prvky[j];
        }
        const obluk_prvok& prvy = z->prvky[i];
        const obluk_prvok& posledny = z->prvky[j - 1];
        i = j;
        obluk_plan_krivka k{};
        k.od = prvy.stanicenie;
        k.po = posledny.stanicenie + posledny.dlzka;
        if (z->krivky != nullptr && n < z->pocet_krivok) {
            k.k = z->krivky[n];
        } else if (oblk != nullptr) {
            k.k = z_oblka(*oblk, k.po - k.od);
        } else {
            continue;
        }
        ++n;
        k.zaciatok = prvy.zaciatok;
        k.koniec = posledny.koniec;
        nazov(k.nazov_zaciatku, prvy.nazov_zaciatku);
        nazov(k.nazov_konca, posledny.nazov_konca);
        k.K = {NAN, NAN};
        if (oblk != nullptr) {
            // K is the main point halfway along the arc; the route's point there without one
            const double stred = oblk->stanicenie + oblk->dlzka / 2;
            const double tol = 1e-6 * std::max(1.0, oblk->dlzka);
            bool najdeny = false;
            size_t h = 0, koniec = hlavne->size();
            if (po_poradi) {
                h = static_cast<size_t>(
                    std::lower_bound(stanicenia.begin(), stanicenia.end(), stred - tol) -
                    stanicenia.begin());
            }
            for (; h < koniec && !najdeny; ++h) {
                if (po_poradi && (*hlavne)[h].stanicenie > stred + tol) break;
                if (std::fabs((*hlavne)[h].stanicenie - stred) <= tol) {
                    k.K = (*hlavne)[h].bod;
                    najdeny = true;
                }
            }
            double smernik = 0;
            obluk_yx b;
            if (!najdeny && z->bod != nullptr && z->bod(z->trasa, stred, &b, &smernik) != 0)
                k.K = b;
        }
        krivky->push_back(k);
    }
}

}  // namespace

extern "C" obluk_plan_zoznam zoznam_planu(const obluk_zoznam* z, int papier, int suradnice) {
    obluk_plan_zoznam p{};
    p.zdroj = z;
    p.zoznam = z->zoznam;
    p.krok = z->krok;
    p.stanicenie_a = z->stanicenie_a;
    p.presne = z->presne;
    p.dlzka_trasy = z->dlzka;
    p.riadky = z->riadky;
    p.pocet_riadkov = z->pocet_riadkov;
    p.papier = papier;
    p.suradnice = suradnice;
    p.ma_stanovisko = z->ma_stanovisko;
    p.faktor_mierky = z->faktor_mierky;
    p.stanovisko = z->stanovisko;
    p.orientacia = z->orientacia;
    p.merane = z->merane;
    p.pocet_meranych = z->merane != nullptr ? z->pocet_meranych : 0;
    std::vector<obluk_plan_hlavny> hlavne;
    std::vector<obluk_plan_krivka> krivky;
    hlavne_a_krivky(z, &hlavne, &krivky);
    p.pocet_hlavnych = std::min<size_t>(hlavne.size(), OBLUK_PLAN_NAJVIAC_HLAVNYCH);
    std::copy(hlavne.begin(), hlavne.begin() + static_cast<std::ptrdiff_t>(p.pocet_hlavnych),
              p.hlavne);
    p.pocet_krivok = std::min<size_t>(krivky.size(), OBLUK_PLAN_NAJVIAC_KRIVIEK);
    std::copy(krivky.begin(), krivky.begin() + static_cast<std::ptrdiff_t>(p.pocet_krivok),
              p.krivky);
    return p;
}

obluk_plan_zoznam obluk::plan::cely_zoznam_planu(const obluk_zoznam* z, int papier, int suradnice,
                                                 std::vector<obluk_plan_hlavny>* hlavne,
                                                 std::vector<obluk_plan_krivka>* krivky) {
    obluk_plan_zoznam p = zoznam_planu(z, papier, suradnice);
    hlavne->clear();
    krivky->clear();
    hlavne_a_krivky(z, hlavne, krivky);
    p.vsetky_hlavne = hlavne->data();
    p.pocet_vsetkych_hlavnych = hlavne->size();
    p.vsetky_krivky = krivky->data();
    p.pocet_vsetkych_krivok = krivky->size();
    return p;
}

namespace {

obluk_plan* otvor_tabulky(int druh, int papier, int suradnice, const obluk_plan_vystup* vystup,
                          char* chyba, size_t dlzka) {
    obluk_plan* p = obluk_plan_otvor(druh, vystup, chyba, dlzka);
    if (p != nullptr) {
        p->papier = papier;
        p->suradnice = suradnice;
    }
    return p;
}

int kresli_tabulky(obluk_plan* plan, const obluk_zoznam* z, char* chyba, size_t dlzka) {
    if (plan == nullptr || z == nullptr) return obluk_plan_kresli(plan, nullptr, chyba, dlzka);
    try {
        std::vector<obluk_plan_hlavny> hlavne;
        std::vector<obluk_plan_krivka> krivky;
        const obluk_plan_zoznam p =
            obluk::plan::cely_zoznam_planu(z, plan->papier, plan->suradnice, &hlavne, &krivky);
        return obluk_plan_kresli(plan, &p, chyba, dlzka);
    } catch (...) {
        povedz(chyba, dlzka, "nedostatok pamate pre plan");
        return OBLUK_PLAN_ZLYHAL;
    }
}

}  // namespace

// The one exported symbol.
OBLUK_PLAN_VEREJNE const obluk_plan_rozhranie obluk_plan_tabulka;
const obluk_plan_rozhranie obluk_plan_tabulka = {OBLUK_PLAN_VERZIA, otvor_tabulky, kresli_tabulky,
                                                 obluk_plan_zatvor};
