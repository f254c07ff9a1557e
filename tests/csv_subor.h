// A points file as a strict CSV parser (libcsv) reads it: the tests check the program's CSV
// against a reader that is not the program's.
#pragma once

#include <csv.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace testy {

using RiadkyCsv = std::vector<std::vector<std::string>>;

namespace podrobnosti {
struct CitacCsv {
    RiadkyCsv riadky;
    std::vector<std::string> riadok;
};
inline void pole_csv(void* data, std::size_t dlzka, void* c) {
    static_cast<CitacCsv*>(c)->riadok.emplace_back(static_cast<const char*>(data), dlzka);
}
inline void koniec_riadku_csv(int, void* c) {
    CitacCsv* citac = static_cast<CitacCsv*>(c);
    citac->riadky.push_back(citac->riadok);
    citac->riadok.clear();
}
}  // namespace podrobnosti

// Every row's fields; a failure of the parser fails the test.
inline RiadkyCsv citaj_csv(const std::string& text) {
    using namespace podrobnosti;
    csv_parser p;
    EXPECT_EQ(csv_init(&p, CSV_STRICT | CSV_STRICT_FINI), 0);
    CitacCsv c;
    EXPECT_EQ(csv_parse(&p, text.data(), text.size(), pole_csv, koniec_riadku_csv, &c), text.size())
        << csv_strerror(csv_error(&p));
    EXPECT_EQ(csv_fini(&p, pole_csv, koniec_riadku_csv, &c), 0);
    csv_free(&p);
    return c.riadky;
}

}  // namespace testy
