/*
 * Collects text in data_ and hands it to the stream in blocks, with plne_ counting the bytes
 * waiting. Strings and their padding go through text(), and odosli() empties whatever is left.
 */
#include "konzola/vystup.h"

namespace obluk {
namespace vystup {

void Vyrovnavac::posli(std::size_t n) {
    // A short write sets the stream's error flag; the dialogue goes on, as it did on printf.
    if (n > 0) (void)fwrite_unlocked(data_, 1, n, ciel_);
}

void Vyrovnavac::medzery(std::size_t pocet) {
    static const char kMedzery[] = "                                ";
    while (pocet > 0) {
        const std::size_t kus = pocet < sizeof kMedzery - 1 ? pocet : sizeof kMedzery - 1;
        text(kMedzery, kus);
        pocet -= kus;
    }
}

void Vyrovnavac::odosli() {
    posli(plne_);
    // Reset even after a failed write, so the same bytes are not sent twice.
    plne_ = 0;
}

void Vyrovnavac::text_cez_bloky(const char* s, std::size_t dlzka) {
    while (dlzka > 0) {
        std::size_t kus = kBlok - plne_;
        if (kus > dlzka) kus = dlzka;
        std::memcpy(data_ + plne_, s, kus);
        plne_ += kus;
        s += kus;
        dlzka -= kus;
        if (plne_ == kBlok) odosli();
    }
}

// Needs plne_ >= kBlok; the bytes beyond the block move to the front and stay waiting.
void Vyrovnavac::posun_blok() {
    posli(kBlok);
    plne_ -= kBlok;
    std::memmove(data_, data_ + kBlok, plne_);
}

void Vyrovnavac::retazec(const Konverzia& k, const char* s) {
    if (s == nullptr) s = k.presnost < 0 || k.presnost >= 6 ? "(null)" : "";  // as glibc
    // With a precision, strnlen reads no further than that many bytes, so s need not be
    // terminated.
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
