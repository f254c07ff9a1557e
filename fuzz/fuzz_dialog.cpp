// libFuzzer target: the whole dialogue driven in-process from the fuzzer's bytes, typed as a
// user would type them, on the same pair of streams that main() binds to the terminal. Every
// run is a new session. A finding is a crash, a sanitizer report,
// a run longer than the fuzzer's -timeout, or a run whose output outgrows its input (an
// endless loop that keeps printing).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/menu.h"
#include "app/relacia.h"
#include "route/riadky.h"
#include "route/subor_bodov.h"

namespace obluk {

// The diagram (key s) opens a graphics window and waits for a key pressed in it, outside the
// input stream: a fuzzer can neither show it nor answer it. Its sources are therefore left out
// of this target and key s does only what the main loop does around it. The
// byte 's' stays in the input, because it is also a key of the small computations' menu.
void schema() {}

}  // namespace obluk

namespace {

// Output allowed per run: a bound per input byte above what any key can print for it, plus a
// fixed part for one listing of 150 detail points of the largest numbers. The most per byte is
// a solved curve with coordinates near 1e308: every two further bytes (a key and the pause)
// print its results block again, fourteen numbers of over 300 digits each.
constexpr std::size_t kZakladVystupu = 256 * 1024;
constexpr std::size_t kVystupNaBajt = 4096;

struct Zapisovac {
    std::size_t zapisane = 0;
    std::size_t limit = 0;
};

ssize_t zapis(void* cookie, const char* /*data*/, std::size_t velkost) {
    auto* z = static_cast<Zapisovac*>(cookie);
    z->zapisane += velkost;
    if (z->zapisane > z->limit) {
        std::fprintf(stderr, "output grows without bound: %zu bytes for this input\n", z->zapisane);
        std::abort();
    }
    return static_cast<ssize_t>(velkost);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // fmemopen refuses an empty buffer, and must not see the fuzzer's read-only bytes.
    std::vector<char> vstup(data, data + size);
    std::FILE* in = size == 0 ? std::fopen("/dev/null", "r") : fmemopen(vstup.data(), size, "r");
    Zapisovac z;
    z.limit = kZakladVystupu + kVystupNaBajt * size;
    cookie_io_functions_t funkcie{};
    funkcie.write = zapis;
    std::FILE* out = fopencookie(&z, "w", funkcie);
    if (in == nullptr || out == nullptr) std::abort();

    // Inputs of odd length run with the exact gon-radian factor, some with a chainage of A or
    // whole chainages, and every stake-out list is turned into its rows and the bytes of every
    // points file's format.
    obluk::Relacia relacia;
    relacia.presne = size % 2 == 1;
    relacia.stanicenie = {size % 3 == 0 ? 1243.5 : 0, size % 4 >= 2};
    obluk::ZapisovacBodov zapisovace[] = {obluk::ZapisovacBodov(obluk::FormatBodov::kCsv),
                                          obluk::ZapisovacBodov(obluk::FormatBodov::kTxt),
                                          obluk::ZapisovacBodov(obluk::FormatBodov::kGsi)};
    std::string dovod;
    int zoznam = 0;
    relacia.po_vytyceni = [&](const obluk::Vytycenie& v) {
        std::vector<obluk_riadok> riadky;
        // a listing beyond a double's millimetres is refused, which is no finding
        if (!obluk::riadky_zoznamu(v, ++zoznam, relacia.stanicenie.a, {}, &riadky, &dovod)) {
            return;
        }
        for (obluk::ZapisovacBodov& z : zapisovace) {
            if (z.zoznam(riadky).size() < riadky.size()) std::abort();
        }
    };
    const int kod = obluk::spusti(in, out, false, relacia);
    std::fclose(out);
    std::fclose(in);
    // Without the diagram nothing ends the program with a status other than 0.
    if (kod != 0) {
        std::fprintf(stderr, "exit status %d\n", kod);
        std::abort();
    }
    return 0;
}
