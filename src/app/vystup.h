// What the session makes of its listings besides the dialogue: a points file, the LandXML, the
// GIS layers, the plan, the check of measured points. The session owns its outputs and hands
// each finished listing to them in turn, in the order they were made (points files, then the
// exchange files, then the plan, then the check), so that their lines on stderr keep that
// order; the dialogue knows nothing of them.
#pragma once

#include "konzola/konzola.h"
#include "route/zoznam.h"

namespace obluk {

class Vystup {
   public:
    virtual ~Vystup() = default;
    // Takes one finished listing. A failure, or a listing this file cannot hold, is told at
    // once in one line on stderr; after a failure the file is given up and the dialogue goes on.
    virtual void zoznam(const Zoznam& z) = 0;
    // The session ends: the file takes its name whole, or is given up with one line.
    virtual void zatvor() = 0;
    // True when anything was told on stderr: the session then ends with status 1.
    virtual bool zlyhal() const = 0;
    // Adds to a listing before any output takes it what this output finds of it (the measured
    // points checked against it, for the plan).
    virtual void doplnok(Zoznam* /*z*/) {}
    // What it reports on the console of the listing just taken, right after the listing, and
    // of the whole session before its closing line; nothing for a file.
    virtual void po_vypise(Konzola& /*konzola*/) {}
    virtual void pred_koncom(Konzola& /*konzola*/) {}
};

}  // namespace obluk
