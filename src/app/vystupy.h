// The outputs the session builds from its options besides the exchange files: a points file
// (--csv, --body) and the plan (--plan). Each is checked at the start with every other output
// and written through the file layer (app/subory.h).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/plan_trasy.h"
#include "app/subory.h"
#include "app/vystup.h"
#include "route/subor_bodov.h"

namespace obluk {

// A points file: every listing's rows in its format, the file growing by whole listings.
class SuborBodov final : public Vystup {
   public:
    SuborBodov(const std::string& meno, FormatBodov format, StlpceBodov stlpce, std::FILE* chyby);

    // The start's check of the file (over_vystup); false after one line on stderr.
    bool over();
    const Ciel& ciel() const { return ciel_; }
    // Ready to take listings, once every output passed its checks.
    void nastav();

    void zoznam(const Zoznam& z) override;
    void zatvor() override;
    bool zlyhal() const override { return ohlasil_; }

   private:
    void ohlas(const std::string& dovod);
    std::string cesta_;
    std::FILE* chyby_;
    ZapisovacBodov zapisovac_;
    Ciel ciel_;
    SuborZoznamov subor_;
    bool vzdany_ = false;   // given up after a failure
    bool ohlasil_ = false;  // something told on stderr
};

// The plan: every listing drawn on its sheets (PDF, SVG or PNG).
class Plan final : public Vystup {
   public:
    explicit Plan(std::FILE* chyby) : chyby_(chyby) {}

    // The extension and the module, then the start's check of the file; false after one line.
    bool over(const std::string& meno, bool a3, int suradnice);
    const Ciel& ciel() const { return ciel_; }
    // Starts the plan, once every output passed its checks: `ine` the other outputs and `prudy`
    // the standard streams' descriptors, against which its later sheets are checked. False
    // after one line.
    bool otvor(const std::vector<const Ciel*>& ine, const int prudy[3]);

    void zoznam(const Zoznam& z) override;
    void zatvor() override;
    bool zlyhal() const override { return ohlasil_; }

   private:
    void ohlas(const std::string& dovod);
    std::FILE* chyby_;
    Ciel ciel_;
    PlanTrasy plan_;
    bool vzdany_ = false;
    bool ohlasil_ = false;
};

}  // namespace obluk
