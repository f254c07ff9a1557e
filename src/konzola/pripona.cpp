#include "konzola/pripona.h"

namespace obluk {

std::string pripona(const std::string& cesta) {
    const std::size_t lomka = cesta.rfind('/');
    const std::size_t meno = lomka == std::string::npos ? 0 : lomka + 1;
    const std::size_t bodka = cesta.rfind('.');
    if (bodka == std::string::npos || bodka <= meno) return "";
    std::string p = cesta.substr(bodka + 1);
    // not std::tolower: the locale must not decide which file is which
    for (char& c : p) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return p;
}

}  // namespace obluk
