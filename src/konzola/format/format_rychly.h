// The short path of format.h: the conversion the dialogue prints hundreds of thousands of
// times ("%11.3lf" of a coordinate), inline, so that a format compiled into a line of the
// dialogue turns it into straight code with its width and precision as constants. Included by
// format.h only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace obluk {
namespace rychly {

// 10^p for the precisions of the short path.
inline constexpr std::uint64_t kMocniny10[9] = {1,      10,      100,      1000,     10000,
                                                100000, 1000000, 10000000, 100000000};

// The digits are gathered in a register and stored at once, in order on a little-endian machine;
// elsewhere snprintf writes them.
inline constexpr bool kMaleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// The 8 decimal digits of n < 10^8 (with leading zeros) as the values 0 to 9 in the 8 bytes of
// a register, the first digit in the lowest byte, without a table or a division chain: the
// register holds lanes that each step splits in two, the quotient (the higher digits) in the
// lower half and the remainder in the upper one, the quotient by one multiplication for all
// lanes at once. n / 100 = (n 10486) >> 20 for n < 10^4 and n / 10 = (n 103) >> 10 for n < 100,
// and neither product leaves its lane; the test checks every n.
inline std::uint64_t osem_cislic(std::uint32_t n) {
    const std::uint64_t x = (n / 10000) | std::uint64_t{n % 10000} << 32;
    const std::uint64_t sto = ((x * 10486) >> 20) & 0x0000007F0000007Fu;
    const std::uint64_t dvojice = sto | (x - sto * 100) << 16;
    const std::uint64_t desat = ((dvojice * 103) >> 10) & 0x000F000F000F000Fu;
    return desat | (dvojice - desat * 10) << 8;
}

// The same for n < 10^4 in the 4 lower bytes.
inline std::uint64_t styri_cislice(std::uint32_t n) {
    const std::uint32_t sto = (n * 10486) >> 20;
    const std::uint32_t dvojice = sto | (n - sto * 100) << 16;
    const std::uint32_t desat = ((dvojice * 103) >> 10) & 0x000F000Fu;
    return desat | (dvojice - desat * 10) << 8;
}

// The count of digits of n < 10^8 (1 for 0) from its osem_cislic(): 8 less its leading zeros.
inline int pocet_z_cislic(std::uint64_t cislice) {
    return cislice == 0 ? 1 : 8 - (__builtin_ctzll(cislice) >> 3);
}

// Stores the `pocet` last of the `z` (4 or 8) digits in `cislice` at `kam` as characters, with
// one store of 8, which the room of a number allows past its end as well.
inline char* uloz(char* kam, std::uint64_t cislice, int z, int pocet) {
    cislice = (cislice | 0x3030303030303030u) >> 8 * (z - pocet);
    std::memcpy(kam, &cislice, 8);
    return kam + pocet;
}

// Stores the `pocet` (1 to 8) last digits of n < 10^pocet at `kam`.
inline char* uloz_cislice(char* kam, std::uint32_t n, int pocet) {
    if (pocet <= 4) return uloz(kam, styri_cislice(n), 4, pocet);
    return uloz(kam, osem_cislic(n), 8, pocet);
}

// Writes `pocet` (0 or more) blanks. A field pads by a few as a rule: those go as one store of
// 16, past the end as well, which the room of a number allows (see kNajdlhsieCislo: the
// padding is the start of the field).
inline char* medzery(char* kam, int pocet) {
    static constexpr char kMedzery[17] = "                ";
    if (pocet <= 16) {
        std::memcpy(kam, kMedzery, 16);
    } else {
        std::memset(kam, ' ', static_cast<std::size_t>(pocet));
    }
    return pocet > 0 ? kam + pocet : kam;
}

// The largest s with f 10^p < 2^64 for every fraction f < 2^s: 64 less the bits of 10^p.
inline constexpr int kNajvacsiPosun[9] = {0, 60, 57, 54, 50, 47, 44, 40, 37};

__extension__ typedef unsigned __int128 u128;

// "%<sirka>.<p>f" without flags, 1 <= p <= 8, rounding to nearest, of |x| below 10^8 (an
// integer part of at most 8 digits), padded by at most 16; nullptr for any other x (and inf and
// nan). Exact, from the binary value x = m 2^-s: the integer part is m shifted, the digits after
// the point are round(f 10^p / 2^s) of the fraction f / 2^s, an exact tie to an even digit, as
// glibc rounds. In 64 bits for s up to kNajvacsiPosun[p] (from 0.25 on for %.3f: coordinates,
// lengths, angles), in 128 for the small values below (f 10^p < 2^53 2^27 fits up to s = 117),
// and from s = 118 on (below 2^-65, zero and subnormals too) f 10^p < 2^(s-1) is below half a
// unit of the last digit: all digits 0. The field is written in place: blanks, sign, digits.
inline char* desatinne(char* kam, int sirka, int p, double x) {
    std::uint64_t bity = 0;
    std::memcpy(&bity, &x, sizeof bity);
    const int s = 1075 - static_cast<int>((bity >> 52) & 0x7ff);
    if (s < 1) return nullptr;  // from 2^52 on, and inf and nan
    const std::uint64_t m = (bity & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    std::uint64_t cela = 0;
    std::uint64_t zlomok = 0;
    std::uint64_t hore = 0;  // 1 when the digits after the point round up
    if (s <= kNajvacsiPosun[p]) {
        const std::uint64_t maska = (std::uint64_t{1} << s) - 1;
        cela = m >> s;
        const std::uint64_t sucin = (m & maska) * kMocniny10[p];
        zlomok = sucin >> s;
        const std::uint64_t zvysok = sucin & maska, polovica = std::uint64_t{1} << (s - 1);
        // Computed, not branched on: which way a value rounds is a coin toss.
        hore = (zvysok > polovica) | ((zvysok == polovica) & zlomok & 1);
    } else if (s < 118) {  // below 2^15 here, as s > 37
        const std::uint64_t f = s < 64 ? m & ((std::uint64_t{1} << s) - 1) : m;
        cela = s < 64 ? m >> s : 0;
        const u128 sucin = static_cast<u128>(f) * kMocniny10[p];
        zlomok = static_cast<std::uint64_t>(sucin >> s);
        const u128 zvysok = sucin - (static_cast<u128>(zlomok) << s);
        const u128 polovica = static_cast<u128>(1) << (s - 1);
        hore = (zvysok > polovica) | ((zvysok == polovica) & zlomok & 1);
    }
    zlomok += hore;
    if (zlomok == kMocniny10[p]) {  // the carry into the integer part
        zlomok = 0;
        ++cela;
    }
    if (cela >= 100000000u) return nullptr;
    const int zaporne = static_cast<int>(bity >> 63);
    const std::uint64_t cislice = osem_cislic(static_cast<std::uint32_t>(cela));
    const int cislic = pocet_z_cislic(cislice);
    const int vypln = sirka - (zaporne + cislic + 1 + p);
    if (vypln > 16) return nullptr;
    kam = medzery(kam, vypln);
    if (zaporne != 0) *kam++ = '-';
    kam = uloz(kam, cislice, 8, cislic);
    *kam++ = '.';
    return uloz_cislice(kam, static_cast<std::uint32_t>(zlomok), p);
}

}  // namespace rychly
}  // namespace obluk
