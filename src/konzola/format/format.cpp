#include "konzola/format/format.h"

#include <cstdio>

namespace obluk {

namespace {

// glibc's own conversion of `x` under `k`, from `kam`: the room of a number (kNajdlhsieCislo)
// takes the widest field or the longest number and the terminating zero snprintf adds.
template <typename T>
char* printf_konverzie(char* kam, const Konverzia& k, T x) {
    // '%', up to five flags, the width, the point, the precision and the type: at most 14.
    char format[16];
    char* f = format;
    *f++ = '%';
    if (k.zlava) *f++ = '-';
    if (k.plus) *f++ = '+';
    if (k.medzera) *f++ = ' ';
    if (k.mriezka) *f++ = '#';
    if (k.nuly) *f++ = '0';
    const std::size_t zvysok = static_cast<std::size_t>(format + sizeof format - f);
    if (k.presnost < 0) {
        std::snprintf(f, zvysok, "%d%c", k.sirka, k.typ);
    } else {
        std::snprintf(f, zvysok, "%d.%d%c", k.sirka, k.presnost, k.typ);
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"  // built above from a parsed conversion
    return kam + std::snprintf(kam, kNajdlhsieCislo, format, x);
#pragma GCC diagnostic pop
}

}  // namespace

char* cele_vseobecne(char* kam, const Konverzia& k, int x) {
    return printf_konverzie(kam, k, x);
}

char* desatinne_vseobecne(char* kam, const Konverzia& k, double x) {
    return printf_konverzie(kam, k, x);
}

}  // namespace obluk
