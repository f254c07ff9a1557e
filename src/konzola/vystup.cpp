#include "konzola/vystup.h"

namespace obluk {
namespace vystup {

Vyrovnavac vyrovnavac;

namespace {

void posli(std::size_t n) {
    // A short write sets the stream's error flag; the dialogue goes on, as it did on printf.
    if (n > 0) (void)fwrite_unlocked(vyrovnavac.data, 1, n, vyrovnavac.ciel);
}

void medzery(std::size_t pocet) {
    static const char kMedzery[] = "                                ";
    while (pocet > 0) {
        const std::size_t kus = pocet < sizeof kMedzery - 1 ? pocet : sizeof kMedzery - 1;
        text(kMedzery, kus);
        pocet -= kus;
    }
}

}  // namespace

void prepni(std::FILE* ciel) {
    odosli();
    vyrovnavac.ciel = ciel;
}

void odosli() {
    posli(vyrovnavac.plne);
    vyrovnavac.plne = 0;
}

void text_cez_bloky(const char* s, std::size_t dlzka) {
    while (dlzka > 0) {
        std::size_t kus = kBlok - vyrovnavac.plne;
        if (kus > dlzka) kus = dlzka;
        std::memcpy(vyrovnavac.data + vyrovnavac.plne, s, kus);
        vyrovnavac.plne += kus;
        s += kus;
        dlzka -= kus;
        if (vyrovnavac.plne == kBlok) odosli();
    }
}

void posun_blok() {
    posli(kBlok);
    vyrovnavac.plne -= kBlok;
    std::memmove(vyrovnavac.data, vyrovnavac.data + kBlok, vyrovnavac.plne);
}

void retazec(const Konverzia& k, const char* s) {
    if (s == nullptr) s = k.presnost < 0 || k.presnost >= 6 ? "(null)" : "";  // as glibc
    const std::size_t dlzka =
        k.presnost < 0 ? std::strlen(s) : strnlen(s, static_cast<std::size_t>(k.presnost));
    const std::size_t sirka = static_cast<std::size_t>(k.sirka);
    const std::size_t vypln = dlzka < sirka ? sirka - dlzka : 0;
    if (!k.zlava) medzery(vypln);
    text(s, dlzka);
    if (k.zlava) medzery(vypln);
}

}  // namespace vystup
}  // namespace obluk
