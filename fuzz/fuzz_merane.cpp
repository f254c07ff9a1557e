// libFuzzer target: the reader of measured points on any bytes. The first byte picks the
// format (its value modulo 3: CSV, TXT, GSI-16), the rest is the file. A finding is a crash, a
// sanitizer report, a run longer than the fuzzer's -timeout, or a result that breaks what the
// reader promises: points with valid, unique ids, finite coordinates within 1e12 m on
// increasing lines; a failure as one line naming the file, the points given left untouched.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/merane_body.h"

namespace {

void zle(const char* co, const std::string& podrobnosti) {
    std::fprintf(stderr, "measured points: %s: %s\n", co, podrobnosti.c_str());
    std::abort();
}

bool platne_id(const std::string& id) {
    if (id.empty() || id.size() > 16) return false;
    for (const char c : id) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                        (c >= 'a' && c <= 'z') || c == '.' || c == '+' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool v_rozsahu(double v) {
    return std::isfinite(v) && std::fabs(v) <= 1e12;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const obluk::FormatMeranych kFormaty[] = {
        obluk::FormatMeranych::kCsv, obluk::FormatMeranych::kTxt, obluk::FormatMeranych::kGsi};
    const obluk::FormatMeranych format = kFormaty[data[0] % 3];
    const std::string obsah(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<obluk::MeranyBod> body(1);
    body[0].id = "pred";
    std::string chyba;
    const std::string meno = "body";
    if (!obluk::citaj_merane_body(meno, obsah, format, &body, &chyba)) {
        if (chyba.rfind("subor 'body'", 0) != 0) zle("message names no file", chyba);
        if (chyba.find('\n') != std::string::npos) zle("message of more lines", chyba);
        if (body.size() != 1 || body[0].id != "pred") zle("points changed on failure", chyba);
        return 0;
    }
    if (body.empty() || body.size() > obluk::kNajviacMeranych) {
        zle("number of points", std::to_string(body.size()));
    }
    std::set<std::string> idcka;
    int riadok = 0;
    for (const obluk::MeranyBod& b : body) {
        if (!platne_id(b.id)) zle("id", b.id);
        if (!idcka.insert(b.id).second) zle("id twice", b.id);
        if (!v_rozsahu(b.y) || !v_rozsahu(b.x) || (b.ma_z && !v_rozsahu(b.z))) {
            zle("coordinate", b.id);
        }
        if (b.riadok <= riadok) zle("lines not increasing", b.id);
        riadok = b.riadok;
    }
    return 0;
}
