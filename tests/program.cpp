#include "program.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/program.h"

namespace testy {

namespace {
std::string obsah(char* buf, std::size_t velkost) {
    std::string s(buf, velkost);
    std::free(buf);
    return s;
}
}  // namespace

Beh spusti_program(const std::vector<std::string>& argumenty, const std::string& vstup) {
    std::vector<std::string> kopie;
    kopie.push_back("obluk");
    kopie.insert(kopie.end(), argumenty.begin(), argumenty.end());
    std::vector<char*> argv;
    for (std::string& a : kopie) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::FILE* in = vstup.empty() ? std::fopen("/dev/null", "r")
                                  : fmemopen(const_cast<char*>(vstup.data()), vstup.size(), "r");
    char* out_buf = nullptr;
    char* err_buf = nullptr;
    std::size_t out_velkost = 0, err_velkost = 0;
    std::FILE* out = open_memstream(&out_buf, &out_velkost);
    std::FILE* err = open_memstream(&err_buf, &err_velkost);
    if (in == nullptr || out == nullptr || err == nullptr) {
        throw std::runtime_error("cannot open memory streams");
    }
    obluk::Prostredie p;
    p.vstup = in;
    p.vystup = out;
    p.chyby = err;
    Beh b;
    b.kod = obluk::program(static_cast<int>(kopie.size()), argv.data(), p);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    b.vystup = obsah(out_buf, out_velkost);
    b.chyby = obsah(err_buf, err_velkost);
    return b;
}

}  // namespace testy
