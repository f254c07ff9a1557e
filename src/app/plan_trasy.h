// The printed plan (--plan): each stake-out listing drawn by the plan module, which is loaded
// only when a plan was asked for, since it brings cairo and its libraries. The module writes
// through this class, which creates, replaces and names the plan's files (app/subory.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/subory.h"
#include "route/odsadenia.h"
#include "route/zoznam.h"
#include "rozhranie/obluk_modul.h"

namespace obluk {

class PlanTrasy {
   public:
    PlanTrasy() = default;
    PlanTrasy(const PlanTrasy&) = delete;
    PlanTrasy& operator=(const PlanTrasy&) = delete;
    ~PlanTrasy();

    // Checks FILE's extension (.pdf, .svg or .png, in any case) and loads the module; no file
    // is touched. Every sheet on A3 or A4, in the coordinate system `suradnice` (0 guessed from
    // the coordinates, 1 S-JTSK, 2 local). False with the reason in *chyba when either fails.
    bool priprav(const std::string& cesta, bool a3, int suradnice, std::string* chyba);

    // The later sheets an earlier plan left in `ciel` (an SVG or PNG plan): NAME-2.EXT,
    // NAME-3.EXT ... up to the first number missing, each checked as an output. False with the
    // reason naming the sheet. The ones this plan does not reach are removed when it closes.
    bool najdi_stare_listy(const Ciel& ciel, std::string* chyba);

    // Starts the plan (after priprav) into `ciel`, checked at the start. A later sheet of an
    // SVG or PNG plan may be none of `ine` (the other outputs) nor of the standard streams
    // `prudy` (descriptors, -1 for none). Every pointer must outlive the plan. No file is
    // touched before the first listing. False with the reason in *chyba.
    bool otvor(const Ciel* ciel, const std::vector<const Ciel*>& ine, const int prudy[3],
               std::string* chyba);

    // Draws one finished listing (its rows, route and station). Returns
    // OBLUK_PLAN_NAKRESLENY, OBLUK_PLAN_BEZ_ZOZNAMU (this listing is not in the plan, the plan
    // goes on) or OBLUK_PLAN_ZLYHAL (a write failed: the plan takes no more), the last two with
    // the reason in *chyba.
    int kresli(const Zoznam& zoznam, std::string* chyba);

    // Finishes the plan: the PDF is renamed into place whole. After a failure the sheet being
    // written is removed and the file it would have replaced stays. False with the reason.
    bool zatvor(std::string* chyba);

   private:
    static int otvor_list(void* kontext, int n, char* chyba, std::size_t dlzka);
    static int zapis(void* kontext, const unsigned char* data, std::size_t n);
    static int zavri_list(void* kontext, int n, char* chyba, std::size_t dlzka);
    // Writes out what zapis collected; false (errno set) when that or an earlier write failed.
    bool vyprazdni();
    // A later sheet is none of the other outputs nor a standard stream; false with the line.
    bool over_list(const Ciel& list, std::string* chyba) const;
    // After a plan of listov_ sheets, the old sheets beyond it go: regular files only, each
    // the file the start found, never through a link.
    void odstran_stare_listy();

    // Bytes collected before a write (cairo hands over a few dozen at a time).
    static constexpr std::size_t kZasobnik = 64 * 1024;

    const obluk_plan_rozhranie* rozhranie_ = nullptr;
    obluk_plan* plan_ = nullptr;
    obluk_plan_vystup vystup_{};
    const Ciel* ciel_ = nullptr;
    std::vector<const Ciel*> ine_;
    int prudy_[3] = {-1, -1, -1};
    // sheets 2, 3, ... found at the start
    std::vector<std::unique_ptr<Ciel>> stare_listy_;
    int listov_ = 0;            // sheets in place
    bool zlyhal_ = false;       // a sheet failed: the old ones stay
    NovaVerzia list_;           // the sheet being written
    std::string meno_listu_;    // its name as the messages give it
    std::string chyba_zapisu_;  // the reason of the failed write, naming the file
    int errno_zapisu_ = 0;      // and its errno
    std::string zasobnik_;      // the bytes not yet written
    int papier_ = 0;            // OBLUK_PAPIER_*
    int suradnice_ = 0;         // OBLUK_SURADNICE_*
};

// The kind of plan for FILE's extension (OBLUK_PLAN_PDF, _SVG, _PNG), or 0 for any other.
int druh_planu(const std::string& cesta);

}  // namespace obluk
