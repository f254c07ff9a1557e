// The check of measured points (--kontrola): every point a crew surveyed after staking out,
// against the design point of the same id and against the route. An output like the files: it
// takes every finished listing, reports the listing's points on the console right after the
// listing, the points without a design id and a summary at the end of the session, and may
// write a protocol file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/merane_body.h"
#include "app/subory.h"
#include "app/vystup.h"
#include "route/zoznam.h"

namespace obluk {

struct Tolerancia {
    double d = 0.02;      // the bound on the distance from the design point (m)
    bool zvlast = false;  // true: on dl and dq apart instead
    double l = 0, q = 0;  // those bounds along and across the route (m)
};

enum class Vysledok { ok, mimo_tolerancie, bez_navrhu, mimo_trasy, nejednoznacny };

// The verdict's name in the report and the protocol ("mimo_tolerancie").
const char* nazov(Vysledok v);

// One measured point checked.
struct KontrolovanyBod {
    std::string id;
    double y = 0, x = 0;  // as measured (m)
    int zoznam = 0;       // the listing it was checked against, 0 none
    Vysledok vysledok = Vysledok::nejednoznacny;
    // its foot on that listing's route: the route's chainage, the signed offset and the piece
    bool ma_stanicenie = false;
    double stanicenie = 0, odsadenie = 0;
    std::string usek;
    // against its design point: the distance d and its parts along the route's tangent there
    // (dl, + ahead) and across (dq, + right); for mimo_trasy d alone, the distance beyond the
    // route's end
    std::string id_navrhu;
    bool ma_odchylky = false;
    bool ma_d = false;
    double dl = 0, dq = 0, d = 0;
};

// The point b against listing z: against the row `navrh` of the same id (nullptr: none, so it
// is only projected onto the route, bez_navrhu or mimo_trasy or nejednoznacny).
KontrolovanyBod skontroluj(const Zoznam& z, const obluk_riadok* navrh, const MeranyBod& b,
                           const Tolerancia& t);

class KontrolaBodov final : public Vystup {
   public:
    // The points read at the start from `subor`, checked with `t`.
    KontrolaBodov(std::vector<MeranyBod> body, std::string subor, Tolerancia t, std::FILE* chyby);

    // The protocol file, checked at the start with the other outputs; format 1 CSV, 2 TXT.
    bool over_protokol(const std::string& meno, int format, std::string* chyba);
    bool ma_protokol() const { return format_ != 0; }
    const Ciel& ciel_protokolu() const { return ciel_; }
    bool otvor_protokol(std::string* chyba);

    void doplnok(Zoznam* z) override;
    void zoznam(const Zoznam& z) override;
    void po_vypise(Konzola& konzola) override;
    void pred_koncom(Konzola& konzola) override;
    void zatvor() override;
    bool zlyhal() const override { return zlyhal_; }

   private:
    void ohlas(const std::string& dovod);
    std::string protokol() const;
    std::vector<MeranyBod> body_;
    std::vector<bool> skontrolovany_;  // by a listing whose design id it has
    std::string subor_;
    Tolerancia t_;
    std::FILE* chyby_;
    std::vector<Zoznam> zoznamy_;            // every listing, for the points without design
    std::vector<KontrolovanyBod> vysledky_;  // in the order reported
    std::size_t vypisane_ = 0;               // vysledky_ reported on the console so far
    bool presne_ = true;
    bool sjtsk_ = false;
    Ciel ciel_;
    int format_ = 0;
    NovaVerzia subor_protokolu_;
    bool zlyhal_ = false;
};

}  // namespace obluk
