// What the readers of the program's text files share (the measured points, the road of the
// batch mode): the rule of an id, decimal numbers with the hint for a decimal comma, the fields
// of a CSV or TXT line, and the reading of a file line by line with its BOM, CR LF, comments and
// the limit on a line's length, so that no input is kept whole beyond what the reader keeps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace obluk {

// The longest line (bytes, without its line end), in every file these readers take.
constexpr std::size_t kNajdlhsiRiadok = 4096;
// As far as the program takes a coordinate anywhere (the station's option too).
constexpr double kNajviacSuradnica = 1e12;
// The points files' rule: 1 to 16 characters of [0-9A-Za-z.+_-].
constexpr std::size_t kNajdlhsieId = 16;

bool prazdny_znak(char c);  // a blank or a tab
std::string_view orez(std::string_view t);
std::string male(std::string_view t);  // ASCII lower case

// "1 pole", "3 polia", "6 poli"
std::string poli(std::size_t n);

// A decimal number: a sign, digits with at most one point among them (at least one digit), an
// exponent of decimal digits; nothing else. No hex, inf or nan, which strtod would take.
bool desiatkove(std::string_view t);

// A number written with a decimal comma where the point belongs ("12,5").
bool desatinna_ciarka(std::string_view t);

// 1 to `najdlhsie` characters of [0-9A-Za-z.+_-].
bool platne_id(std::string_view id, std::size_t najdlhsie = kNajdlhsieId);

// The reason for an id that breaks that rule: "id 'a/b' nie je 1 az 16 znakov z ...".
std::string zle_id(const std::string& id, std::size_t najdlhsie = kNajdlhsieId);

// The fields of one CSV line: separated by `oddelovac`, each trimmed of blanks, a field in
// double quotes taken without them ("" a quote). False for a quote left open or text after a
// closing quote.
bool polia_csv(std::string_view r, char oddelovac, std::vector<std::string>* polia);

// The fields of one TXT line: the runs of characters between blanks and tabs.
std::vector<std::string_view> polia_txt(std::string_view r);

// One file's reading, line by line as they come. A reader derives from it and takes in obsah()
// each line that is neither empty nor a comment.
class CitanieRiadkov {
   public:
    explicit CitanieRiadkov(const std::string& meno) : meno_(meno) {}
    virtual ~CitanieRiadkov() = default;
    CitanieRiadkov(const CitanieRiadkov&) = delete;
    CitanieRiadkov& operator=(const CitanieRiadkov&) = delete;

    // The next physical line, without its '\n' (a CR before it is still there). False with the
    // message once a line is bad; nothing more is to be given then.
    bool riadok(std::string_view r);

    // After the last line: false with the message when the file as a whole is bad.
    virtual bool koniec() = 0;

    const std::string& chyba() const { return chyba_; }

   protected:
    // The line's content: without a BOM and a CR, neither empty nor a comment.
    virtual bool obsah(std::string_view r) = 0;

    // "subor 'meno', riadok n: dovod" for the line being read, or for line `riadok`.
    bool zle(const std::string& dovod) { return zle_na(cislo_, dovod); }
    bool zle_na(long long riadok, const std::string& dovod);
    // "subor 'meno' dovod": the file as a whole.
    bool zle_subor(const std::string& dovod);

    // A decimal number of the field `t`, named `co` in the messages ("suradnica Y"), finite and
    // at most `najviac` in magnitude (`najviac_text` in the message, with its unit). An empty
    // field is missing.
    bool cislo(std::string_view t, const std::string& co, double* v,
               double najviac = kNajviacSuradnica, const char* najviac_text = "1e12 m");

    // The id of the line being read, by the rule of platne_id(id, najdlhsie), unique in the file.
    bool nove_id(const std::string& id, std::size_t najdlhsie = kNajdlhsieId);

    int cislo_riadku() const { return static_cast<int>(cislo_); }

   private:
    const std::string& meno_;
    long long cislo_ = 0;  // of the line being read; comment lines can be many
    std::unordered_map<std::string, int> riadky_id_;  // the line of each id read
    std::string chyba_;
};

// Gives every line of `text` to `c` (the rest after the last '\n' too) and ends it: false with
// c's message in *chyba.
bool citaj_text(CitanieRiadkov* c, std::string_view text, std::string* chyba);

// The same for the file `cesta`, read in pieces so that no more than one line is kept beyond
// what `c` keeps: a line that never ends (a device, a broken file) is refused at its limit. The
// file that cannot be opened or read is named in *chyba too.
bool citaj_subor(const std::string& cesta, CitanieRiadkov* c, std::string* chyba);

}  // namespace obluk
