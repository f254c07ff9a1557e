// The printed plan (--plan): each stake-out listing drawn by the plan module, which is loaded
// only when a plan was asked for, since it brings cairo and its libraries.
#pragma once

#include <string>
#include <vector>

#include "route/vytycenie.h"

struct obluk_plan;

namespace obluk {

class PlanTrasy {
   public:
    PlanTrasy() = default;
    PlanTrasy(const PlanTrasy&) = delete;
    PlanTrasy& operator=(const PlanTrasy&) = delete;
    ~PlanTrasy();

    // Checks FILE's extension (.pdf, .svg or .png, in any case), loads the module and creates
    // the file; every sheet on A3 or A4, in the coordinate system `suradnice` (0 guessed from
    // the coordinates, 1 S-JTSK, 2 local). False with the reason in *chyba when any fails.
    bool otvor(const std::string& cesta, bool a3, int suradnice, std::string* chyba);

    // Draws one listing (the chainage of A added, the mode in its table). False when writing
    // failed, with the reason in *chyba.
    bool kresli(int zoznam, const Vytycenie& v, double stanicenie_a, bool presne,
                std::string* chyba);

    // Finishes the file. False when its last bytes could not be written.
    bool zatvor(std::string* chyba);

    // The module's functions.
    struct Rozhranie;

   private:
    const Rozhranie* rozhranie_ = nullptr;
    obluk_plan* plan_ = nullptr;
    int papier_ = 0;     // OBLUK_PAPIER_*
    int suradnice_ = 0;  // OBLUK_SURADNICE_*
};

// The kind of plan for FILE's extension (OBLUK_PLAN_PDF, _SVG, _PNG), or 0 for any other.
int druh_planu(const std::string& cesta);

}  // namespace obluk
