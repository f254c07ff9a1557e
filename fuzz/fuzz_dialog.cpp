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
#include "app/vystup.h"
#include "diagram/schema.h"
#include "route/riadky.h"
#include "route/subor_bodov.h"
#include "route/zoznam.h"

namespace obluk {

// The diagram (key s) opens a graphics window and waits for a key pressed in it, outside the
// input stream: a fuzzer can neither show it nor answer it. Its sources are therefore left out
// of this target and key s does only what the main loop does around it. The
// byte 's' stays in the input, because it is also a key of the small computations' menu.
void schema(Konzola&, Zariadenia*) {}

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

// Every finished listing turned into the bytes of every points file's format, and its route
// sampled as the modules take it.
class VsetkyFormaty final : public obluk::Vystup {
   public:
    explicit VsetkyFormaty(const obluk::Doplnky& d)
        : zapisovace_{obluk::ZapisovacBodov(obluk::FormatBodov::kCsv, stlpce(d)),
                      obluk::ZapisovacBodov(obluk::FormatBodov::kTxt, stlpce(d)),
                      obluk::ZapisovacBodov(obluk::FormatBodov::kGsi, stlpce(d))} {}

    void zoznam(const obluk::Zoznam& z) override {
        for (obluk::ZapisovacBodov& w : zapisovace_) {
            if (w.zoznam(z.riadky).size() < z.riadky.size()) std::abort();
        }
        const obluk_zoznam m = z.pre_modul();
        obluk_vrchol v[8];
        (void)m.vzorky(m.trasa, 0.5, v, 8);
    }
    void zatvor() override {}
    bool zlyhal() const override { return false; }

   private:
    static obluk::StlpceBodov stlpce(const obluk::Doplnky& d) {
        return {!d.odsadenia.empty(), d.polarne};
    }
    obluk::ZapisovacBodov zapisovace_[3];
};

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
    // Inputs whose half length is divisible by 3 are offered key o, the arc between two clothoids,
    // which computes with exact angles as its option makes the session do.
    relacia.prechodnice = (size / 2) % 3 == 0;
    if (relacia.prechodnice) relacia.presne = true;
    relacia.stanicenie = {size % 3 == 0 ? 1243.5 : 0, size % 4 >= 2};
    // Inputs of a length divisible by 5 list two offsets, one of them as far as the options
    // allow, and the polar elements of every point: three lines a point, each with up to five
    // numbers, hence three times the room.
    if (size % 5 == 0) {
        relacia.doplnky.odsadenia = {-100, 3.5};
        relacia.doplnky.polarne = true;
        relacia.doplnky.stanovisko = {10, -20, -5, 300, 0.99};
        z.limit *= 3;
    }
    relacia.chyby = std::fopen("/dev/null", "w");
    if (relacia.chyby == nullptr) std::abort();
    relacia.vystupy.push_back(std::make_shared<VsetkyFormaty>(relacia.doplnky));
    const int kod = obluk::spusti(in, out, false, relacia);
    std::fclose(relacia.chyby);
    std::fclose(out);
    std::fclose(in);
    // Without the diagram nothing ends the program with a status other than 0.
    if (kod != 0) {
        std::fprintf(stderr, "exit status %d\n", kod);
        std::abort();
    }
    return 0;
}
