// The printed plan's C interface: the plan's files, cairo's surfaces writing into them through
// our own callback, and every failure turned into a return value and a sentence. Nothing here
// lets a C++ exception out.
//
// A PDF is one file, one page per listing; an SVG or PNG plan is one file per listing. The
// first file is created at once, so that a name that cannot be created is refused before any
// listing. After a failed write the plan takes no more listings. A plan closed with no listing
// drawn leaves no file behind (the empty file is removed when it is still the regular file
// that was created).
#include "plan/plan.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "plan/kresba.h"

#define OBLUK_PLAN_VEREJNE extern "C" __attribute__((visibility("default")))

struct obluk_plan {
    int druh = 0;            // OBLUK_PLAN_*
    std::string subor;       // as given
    std::string aktualny;    // the file being written
    std::FILE* f = nullptr;  // the open file: the PDF, or the next listing's SVG or PNG
    cairo_surface_t* pdf = nullptr;
    int nakreslenych = 0;  // listings drawn
    int suborov = 0;       // SVG or PNG files written, a sheet each
    int chyba = 0;         // errno of the first failed write, 0 while none failed
    bool zahod = false;    // writes are dropped: the plan is being discarded
    std::string dovod;     // why the plan takes no more listings, "" while it takes them

    obluk_plan() = default;
    obluk_plan(const obluk_plan&) = delete;
    obluk_plan& operator=(const obluk_plan&) = delete;
    ~obluk_plan() {
        zahod = true;
        if (pdf != nullptr) cairo_surface_destroy(pdf);
        if (f != nullptr) std::fclose(f);
    }
};

namespace {

void povedz(char* chyba, size_t dlzka, const std::string& veta) {
    if (chyba != nullptr && dlzka > 0) std::snprintf(chyba, dlzka, "%s", veta.c_str());
}

std::string neda_sa_vytvorit(const std::string& subor, int e) {
    return "subor " + subor + " sa neda vytvorit: " + std::strerror(e);
}

// cairo's output goes through here, so that a failure keeps its errno.
cairo_status_t zapis(void* closure, const unsigned char* data, unsigned int dlzka) {
    auto* p = static_cast<obluk_plan*>(closure);
    if (p->zahod) return CAIRO_STATUS_SUCCESS;
    if (p->chyba != 0 || p->f == nullptr) return CAIRO_STATUS_WRITE_ERROR;
    errno = 0;
    if (std::fwrite(data, 1, dlzka, p->f) != dlzka || std::ferror(p->f)) {
        p->chyba = errno != 0 ? errno : EIO;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

// Empties stdio's buffer into the file; false with the errno kept when that fails.
bool vyprazdni(obluk_plan* p) {
    errno = 0;
    if (std::fflush(p->f) != 0 || std::ferror(p->f)) {
        if (p->chyba == 0) p->chyba = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

// Closes the open file; false with the errno kept when the last of it could not be written.
bool zavri(obluk_plan* p) {
    errno = 0;
    const bool chybne = std::ferror(p->f) != 0;
    const int v = std::fclose(p->f);
    p->f = nullptr;
    if (v != 0 || chybne) {
        if (p->chyba == 0) p->chyba = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

// Marks the plan as failed with the reason: the errno of the write, else cairo's status.
std::string zlyhal(obluk_plan* p, cairo_status_t st) {
    const char* preco = p->chyba != 0                ? std::strerror(p->chyba)
                        : st != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(st)
                                                     : "neznama chyba";
    p->dovod = "zapis do suboru " + p->aktualny + " zlyhal: " + preco;
    return p->dovod;
}

struct ZrusKontext {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct ZrusPlochu {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Kontext = std::unique_ptr<cairo_t, ZrusKontext>;
using Plocha = std::unique_ptr<cairo_surface_t, ZrusPlochu>;

int strana_pdf(obluk_plan* p, const obluk_plan_zoznam& z, std::string* dovod) {
    const std::vector<obluk::plan::List> listy = obluk::plan::listy(z);
    for (size_t i = 0; i < listy.size(); ++i) {
        // The next sheet: a page of its own size.
        cairo_pdf_surface_set_size(p->pdf, listy[i].sirka, listy[i].vyska);
        cairo_status_t st;
        {
            Kontext cr(cairo_create(p->pdf));
            obluk::plan::nakresli(cr.get(), z, i);
            cairo_show_page(cr.get());
            st = cairo_status(cr.get());
        }
        if (st == CAIRO_STATUS_SUCCESS) st = cairo_surface_status(p->pdf);
        // cairo writes each page as it is shown; flushed now, a full disk shows at this listing.
        if (st != CAIRO_STATUS_SUCCESS || !vyprazdni(p)) {
            *dovod = zlyhal(p, st);
            return -1;
        }
    }
    ++p->nakreslenych;
    return 0;
}

// One sheet of an SVG or PNG plan: the next file of the plan's names.
int list_svg_png(obluk_plan* p, const obluk_plan_zoznam& z, size_t i, const obluk::plan::List& list,
                 std::string* dovod) {
    const std::string meno = obluk::plan::meno_suboru(p->subor, p->suborov + 1);
    if (p->f == nullptr) {
        p->f = std::fopen(meno.c_str(), "wb");
        if (p->f == nullptr) {
            // Not the plan's failure: the next listing tries this name again.
            *dovod = neda_sa_vytvorit(meno, errno);
            return -1;
        }
    }
    p->aktualny = meno;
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
        if (st == CAIRO_STATUS_SUCCESS) st = cairo_surface_write_to_png_stream(s.get(), zapis, p);
    }
    const bool zavrety = zavri(p);
    if (st != CAIRO_STATUS_SUCCESS || !zavrety) {
        *dovod = zlyhal(p, st);
        return -1;
    }
    ++p->suborov;
    return 0;
}

int subor_svg_png(obluk_plan* p, const obluk_plan_zoznam& z, std::string* dovod) {
    const std::vector<obluk::plan::List> listy = obluk::plan::listy(z);
    for (size_t i = 0; i < listy.size(); ++i) {
        if (list_svg_png(p, z, i, listy[i], dovod) != 0) return -1;
    }
    ++p->nakreslenych;
    return 0;
}

// Closes a plan with no listing and removes its file, when that is still the regular file
// opened at the start (never a device such as /dev/full, nor what replaced the name since).
void zahod_prazdny(obluk_plan* p) {
    p->zahod = true;
    if (p->pdf != nullptr) {
        cairo_surface_destroy(p->pdf);
        p->pdf = nullptr;
    }
    if (p->f == nullptr) return;
    struct stat a {};
    const bool obycajny = fstat(fileno(p->f), &a) == 0 && S_ISREG(a.st_mode);
    std::fclose(p->f);
    p->f = nullptr;
    struct stat b {};
    if (obycajny && stat(p->subor.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
        a.st_ino == b.st_ino) {
        std::remove(p->subor.c_str());
    }
}

}  // namespace

OBLUK_PLAN_VEREJNE obluk_plan* obluk_plan_otvor(const char* subor, int druh, char* chyba,
                                                size_t dlzka) {
    try {
        if (subor == nullptr || *subor == '\0') {
            povedz(chyba, dlzka, "nie je zadany subor planu");
            return nullptr;
        }
        if (druh != OBLUK_PLAN_PDF && druh != OBLUK_PLAN_SVG && druh != OBLUK_PLAN_PNG) {
            povedz(chyba, dlzka, "neznamy druh planu");
            return nullptr;
        }
        auto p = std::make_unique<obluk_plan>();
        p->druh = druh;
        p->subor = subor;
        p->aktualny = subor;
        p->f = std::fopen(subor, "wb");
        if (p->f == nullptr) {
            const int e = errno;
            povedz(chyba, dlzka, neda_sa_vytvorit(subor, e));
            return nullptr;
        }
        if (druh == OBLUK_PLAN_PDF) {
            p->pdf = cairo_pdf_surface_create_for_stream(zapis, p.get(),
                                                         obluk::plan::list(0, false).sirka,
                                                         obluk::plan::list(0, false).vyska);
            const cairo_status_t st = cairo_surface_status(p->pdf);
            if (st != CAIRO_STATUS_SUCCESS) {
                povedz(chyba, dlzka, zlyhal(p.get(), st));
                zahod_prazdny(p.get());
                return nullptr;
            }
            cairo_pdf_surface_set_metadata(p->pdf, CAIRO_PDF_METADATA_TITLE,
                                           "Plan podrobnych bodov");
            cairo_pdf_surface_set_metadata(p->pdf, CAIRO_PDF_METADATA_CREATOR, "obluk");
        }
        return p.release();
    } catch (...) {
        povedz(chyba, dlzka, "nedostatok pamate pre plan");
        return nullptr;
    }
}

OBLUK_PLAN_VEREJNE int obluk_plan_kresli(obluk_plan* plan, const obluk_plan_zoznam* zoznam,
                                         char* chyba, size_t dlzka) {
    try {
        if (plan == nullptr || zoznam == nullptr) {
            povedz(chyba, dlzka, "chyba plan alebo zoznam");
            return -1;
        }
        if (!plan->dovod.empty()) {
            povedz(chyba, dlzka, plan->dovod);
            return -1;
        }
        const std::string nie = obluk::plan::over(*zoznam);
        if (!nie.empty()) {
            povedz(chyba, dlzka,
                   "zoznam c. " + std::to_string(zoznam->zoznam) + " sa neda nakreslit: " + nie);
            return -1;
        }
        std::string dovod;
        const int v = plan->druh == OBLUK_PLAN_PDF ? strana_pdf(plan, *zoznam, &dovod)
                                                   : subor_svg_png(plan, *zoznam, &dovod);
        if (v != 0) povedz(chyba, dlzka, dovod);
        return v;
    } catch (...) {
        povedz(chyba, dlzka, "nedostatok pamate pre plan");
        return -1;
    }
}

OBLUK_PLAN_VEREJNE int obluk_plan_zatvor(obluk_plan* plan, char* chyba, size_t dlzka) {
    if (plan == nullptr) return 0;
    std::unique_ptr<obluk_plan> p(plan);
    try {
        if (p->nakreslenych == 0) {
            zahod_prazdny(p.get());
        } else if (p->pdf != nullptr) {
            p->aktualny = p->subor;
            cairo_surface_finish(p->pdf);
            const cairo_status_t st = cairo_surface_status(p->pdf);
            cairo_surface_destroy(p->pdf);
            p->pdf = nullptr;
            const bool zavrety = zavri(p.get());
            if (p->dovod.empty() && (st != CAIRO_STATUS_SUCCESS || !zavrety)) zlyhal(p.get(), st);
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
