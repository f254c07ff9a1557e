/*
 * Turns a laid-out stake-out into one finished listing and hands it to the modules as plain C
 * data. zostav_zoznam() fills a Zoznam with rows, elements and curves; pre_modul() then wraps it
 * in a struct of pointers and callbacks, sampling the polyline on first use. The route itself
 * counts distance from A, while modules see chainage, so stanicenie_a is added on the way out and
 * subtracted on the way in. The callbacks get the Zoznam back as an untyped pointer, so it must
 * outlive the struct.
 */
#include "route/zoznam.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "geometry/sjtsk.h"
#include "route/riadky.h"

namespace obluk {

namespace {

// Cuts a longer name to OBLUK_DLZKA_NAZVU characters; strncpy writes no zero in that case, so the
// last byte is set by hand.
void nazov(char (&pole)[OBLUK_DLZKA_NAZVU + 1], const char* s) {
    std::strncpy(pole, s, OBLUK_DLZKA_NAZVU);
    pole[OBLUK_DLZKA_NAZVU] = '\0';
}

obluk_prvok prvok_pre_modul(const UdajePrvku& u, double a) {
    obluk_prvok p{};
    p.druh = u.druh == DruhPrvku::kObluk      ? OBLUK_PRVOK_OBLUK
             : u.druh == DruhPrvku::kKlotoida ? OBLUK_PRVOK_KLOTOIDA
                                              : OBLUK_PRVOK_PRIAMKA;
    // From distance to chainage: with A at 1000 m, an element starting 35.5 m from A gets 1035.5.
    p.stanicenie = a + u.s0;
    p.dlzka = u.dlzka;
    p.zaciatok = {u.y0, u.x0};
    p.koniec = {u.y1, u.x1};
    p.smernik_zaciatku = u.smernik0;
    p.smernik_konca = u.smernik1;
    p.krivost_zaciatku = u.krivost0;
    p.krivost_konca = u.krivost1;
    p.stred = {u.yS, u.xS};
    p.polomer = u.r;
    p.parameter = u.parameter;
    p.ma_pi = u.ma_pi ? 1 : 0;
    p.pi = {u.yPI, u.xPI};
    p.uhol = u.uhol;
    p.dotycnica = u.dotycnica;
    nazov(p.nazov_zaciatku, u.nazov0);
    nazov(p.nazov_konca, u.nazov1);
    return p;
}

// The points of the axis the polyline must pass through: the main points and the stake-out
// points, in order of distance from A.
std::vector<VrcholTrasy> body_osi(const Vytycenie& v) {
    std::vector<VrcholTrasy> b;
    b.reserve(v.body.size() + v.hlavne.size());
    std::size_t h = 0;
    for (const BodTrasy& p : v.body) {
        // A merge of two sorted lists: main points at 0, 35.5 and 90 with stake-out points at 20
        // and 40 give 0, 20, 35.5, 40, 90. At equal distances the stake-out point goes first and
        // both are kept.
        for (; h < v.hlavne.size() && v.hlavne[h].stanicenie < p.stanicenie; ++h) {
            b.push_back({v.hlavne[h].stanicenie, v.hlavne[h].y, v.hlavne[h].x});
        }
        b.push_back({p.stanicenie, p.y, p.x});
    }
    // B at least is left for here, as stake-out points end before it.
    for (; h < v.hlavne.size(); ++h) {
        b.push_back({v.hlavne[h].stanicenie, v.hlavne[h].y, v.hlavne[h].x});
    }
    return b;
}

std::vector<obluk_vrchol> vrcholy(const Zoznam& z, double chyba) {
    std::vector<obluk_vrchol> von;
    const std::vector<VrcholTrasy> v = z.vytycenie.trasa.vzorky(chyba, body_osi(z.vytycenie));
    von.reserve(v.size());
    for (const VrcholTrasy& w : v) von.push_back({z.stanicenie_a + w.s, w.y, w.x});
    return von;
}

size_t vzorky_trasy(const void* trasa, double chyba, obluk_vrchol* von, size_t najviac) {
    // Written as a negation so that NaN is turned away too.
    if (!(chyba > 0)) return 0;
    const std::vector<obluk_vrchol> v = vrcholy(*static_cast<const Zoznam*>(trasa), chyba);
    for (size_t i = 0; i < v.size() && i < najviac; ++i) von[i] = v[i];
    // The full count, even when fewer fitted: a caller asks with najviac 0, makes room, then calls
    // again.
    return v.size();
}

int bod_trasy(const void* trasa, double s, obluk_yx* b, double* smernik) {
    if (std::isnan(s)) return 0;
    const Zoznam& z = *static_cast<const Zoznam*>(trasa);
    const BodNaTrase p = z.vytycenie.trasa.bod(s - z.stanicenie_a);
    *b = {p.bod.y, p.bod.x};
    *smernik = p.bod.smernik;
    return 1;
}

}  // namespace

obluk_zoznam Zoznam::pre_modul() const {
    if (!navzorkovany_) {
        // Sampled from the same axis points as vzorky_trasy(), just at the fixed bound.
        vrcholy_ = vrcholy(*this, OBLUK_CHYBA_TETIVY);
        navzorkovany_ = true;
    }
    obluk_zoznam z{};
    z.zoznam = cislo;
    z.sjtsk = sjtsk ? 1 : 0;
    // An exact comparison of doubles: a factor differing in its last bit counts as not exact.
    z.presne = vytycenie.uhly.ro == Uhly::presne().ro ? 1 : 0;
    z.ro = vytycenie.uhly.ro;
    z.krok = vytycenie.krok;
    z.stanicenie_a = stanicenie_a;
    z.dlzka = vytycenie.trasa.dlzka();
    z.prvky = prvky.data();
    z.pocet_prvkov = prvky.size();
    z.krivky = krivky.data();
    z.pocet_krivok = krivky.size();
    z.merane = merane.data();
    z.pocet_meranych = merane.size();
    z.vrcholy = vrcholy_.data();
    z.pocet_vrcholov = vrcholy_.size();
    z.vzorky = vzorky_trasy;
    z.bod = bod_trasy;
    // The callbacks cast this back to Zoznam, so a copied or moved listing needs a pre_modul()
    // call of its own.
    z.trasa = this;
    z.riadky = riadky.data();
    z.pocet_riadkov = riadky.size();
    z.faktor_mierky = doplnky.stanovisko.k;
    if (doplnky.polarne) {
        z.ma_stanovisko = 1;
        z.stanovisko = {doplnky.stanovisko.y, doplnky.stanovisko.x};
        z.orientacia = {doplnky.stanovisko.yO, doplnky.stanovisko.xO};
    }
    return z;
}

bool zostav_zoznam(int cislo, Vytycenie vytycenie, double stanicenie_a, const Doplnky& doplnky,
                   Zoznam* z, std::string* dovod, bool predpona) {
    z->cislo = cislo;
    z->vytycenie = std::move(vytycenie);
    // The parameter has been moved from; everything below must read the stored stake-out.
    const Vytycenie& v = z->vytycenie;
    z->stanicenie_a = stanicenie_a;
    z->doplnky = doplnky;
    // On failure *z stays partly filled, with the new stake-out but elements and curves not
    // rebuilt, so it must not be used.
    if (!riadky_zoznamu(v, cislo, stanicenie_a, {doplnky, predpona}, &z->riadky, dovod))
        return false;
    // One row out of range makes the whole listing local, and so does a listing with no rows.
    z->sjtsk = !z->riadky.empty();
    for (const obluk_riadok& r : z->riadky) z->sjtsk = z->sjtsk && v_rozsahu_sjtsk(r.y, r.x);
    z->prvky.clear();
    for (std::size_t i = 0; i < v.trasa.pocet_prvkov(); ++i) {
        z->prvky.push_back(prvok_pre_modul(v.trasa.prvok(i).udaje(), stanicenie_a));
    }
    z->krivky.clear();
    for (const KrivkaTrasy& k : v.trasa.krivky()) {
        obluk_krivka c{};
        c.prechodnice = k.prechodnice ? 1 : 0;
        c.Q = k.Q;
        c.r = k.r, c.alfa = k.alfa, c.tau = k.tau, c.T1 = k.T1, c.T2 = k.T2;
        c.L1 = k.L1, c.L2 = k.L2, c.A1 = k.A1, c.A2 = k.A2, c.fi1 = k.fi1, c.fi2 = k.fi2;
        c.dR1 = k.dR1, c.dR2 = k.dR2, c.Xs1 = k.Xs1, c.Xs2 = k.Xs2;
        c.uhol_oblka = k.uhol_oblka, c.dlzka_oblka = k.dlzka_oblka, c.dlzka = k.dlzka;
        c.vrchol = {k.yVB, k.xVB};
        c.stred = {k.yS, k.xS};
        nazov(c.vrchol_nazov, k.vrchol);
        c.prvok = k.prvok;
        z->krivky.push_back(c);
    }
    // A reused *z may hold the polyline of its former route; clearing the flag makes pre_modul()
    // sample again.
    z->vrcholy_.clear();
    z->navzorkovany_ = false;
    return true;
}

}  // namespace obluk
