// The files the program writes besides the console: the points files, the plan's sheets and
// whatever output comes next. Every one is checked at the start before any file is created or
// changed, no two of them (nor one of them and a standard stream) may be the same file, and a
// file is replaced only by a whole new version: written to a temporary beside it and renamed
// into place. A name that is no regular file (/dev/full, a FIFO) is written directly.
//
// Every name the program makes beside a target starts with .obluk-KEY (KEY 16 hex digits of the
// target's name, so that it always fits): .obluk-KEY is the lock that a session holds on the
// target from the start's check to its close, .obluk-KEY-XXXXXX a temporary file or folder,
// locked while its session lives. Whatever of them a dead session left is removed when the
// target is written again.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace obluk {

// The name for a message: in single quotes, with every control character, a backslash and a
// quote escaped (\n, \t, \\, \', \x1b ...), so that a name cannot break the line or the
// terminal.
std::string v_uvodzovkach(const std::string& meno);

// The name of sheet n (1, 2, ...) of a plan in `subor`: `subor` itself for the first, then -2,
// -3, ... before the extension of the last path component (a name without one, or whose only
// dot is its first character, gets it at its end).
std::string meno_listu(const std::string& subor, int n);

// One output as the start found it.
struct Ciel {
    Ciel() = default;
    Ciel(const Ciel&) = delete;
    Ciel& operator=(const Ciel&) = delete;
    ~Ciel();

    std::string meno;         // as given
    std::string cesta;        // the file written: a symbolic link followed to its target
    std::string adresar;      // the folder of cesta, where its temporary goes
    std::string zaklad;       // the last component of cesta
    bool existuje = false;    // cesta exists (then dev and ino are its own)
    bool priamo = false;      // no regular file: a device or a FIFO, written directly
    bool zariadenie = false;  // a device other than a FIFO: /dev/null may take two outputs
    int fd = -1;              // a FIFO opened by the check, kept open for its writing
    mode_t mod = 0666;        // the mode of a new version: the old file's, else 0666 less umask
    uid_t vlastnik = 0;       // the old file's owner and group, which a new version keeps
    gid_t skupina = 0;        // where the program may set them
    dev_t dev = 0;
    ino_t ino = 0;
    dev_t dev_adresara = 0;  // the folder's, for names that do not exist yet
    ino_t ino_adresara = 0;
    std::string kluc;      // KEY of the names beside it
    bool s_menom = false;  // its temporary has a name from the start (no O_TMPFILE or /proc)
    // the lock held on it (zamkni), released and removed when it goes: no part of what the
    // start found, so taken on a target the checks hold as const
    mutable int zamok = -1;
    mutable std::string meno_zamku;
    bool listy = false;       // a plan of sheets: NAME-2.EXT, NAME-3.EXT ... are its files too
    std::string zaklad_mena;  // the last component of meno, and its folder's device and inode:
    dev_t dev_listov = 0;     // the later sheets are named after the name as given
    ino_t ino_listov = 0;
};

// Checks an output: its folder exists and is writable, it is no folder, a FIFO has a reader
// (a FIFO without one would make the first write wait for ever). Changes nothing. False with
// the reason (Slovak) in *chyba.
bool over_vystup(const std::string& meno, bool listy, Ciel* ciel, std::string* chyba);

// Takes the lock on a regular file's target (nothing for one written directly): refused while
// another session holds it; a lock file left by a dead session is taken over. Then removes
// the temporaries of that target that dead sessions left. False with the reason.
bool zamkni(const Ciel& ciel, std::string* chyba);

// Renames the temporary `docasny` (in the target's folder) over the target, unless someone
// else has replaced the target since the start. False with the reason; the temporary stays.
bool nahrad(const std::string& docasny, const Ciel& ciel, std::string* chyba);

// The prefix of the temporaries of `ciel`: its folder, /.obluk-KEY.
std::string znacka(const Ciel& ciel);

// The descriptors open now and `dalsie` more fit under the limit (ulimit -n); else false with
// the line.
bool over_deskriptory(int dalsie, std::string* chyba);

// Checks that no two outputs are one file (by device and inode where it exists, through links
// too, a plan's later sheets included) and that none is the program's standard input, output
// or error (the descriptors in prudy[0..2], -1 for a stream without one). Regular files and
// FIFOs count; other devices (/dev/null, /dev/full) may be shared. False with the reason.
bool over_roly(const std::vector<const Ciel*>& ciele, const int prudy[3], std::string* chyba);

// a and b are one file: the same device and inode, or the same name in the same folder where
// neither exists yet. Devices other than FIFOs never are.
bool je_ten_isty(const Ciel& a, const Ciel& b);

// The same for one file that comes up later (a plan's sheet n): it may not be one of `ine`.
bool iny_subor(const Ciel& novy, const std::vector<const Ciel*>& ine, std::string* chyba);

// A new version of one output. Opened, it is a temporary in the target's folder (O_TMPFILE
// where the file system and /proc have it: nothing is left behind even by SIGKILL; else a
// named temporary .obluk-KEY-XXXXXX beside the target, locked); zverejni() puts it in place of
// the target in one rename, unless someone else replaced the target since the start. Destroyed
// or zahod() before that, the temporary is removed and the target stays as it was.
class NovaVerzia {
   public:
    NovaVerzia() = default;
    NovaVerzia(const NovaVerzia&) = delete;
    NovaVerzia& operator=(const NovaVerzia&) = delete;
    ~NovaVerzia() { zahod(); }

    bool otvor(const Ciel& ciel, std::string* chyba);

    // All n bytes: one write() call, another only for what a signal or a device cut short.
    // After a failure the bytes of this call that got in are cut off again where the file can
    // be truncated. False with the system's reason.
    bool zapis(const void* data, std::size_t n, std::string* chyba);

    // The temporary takes the target's name; later writes go on in the same file.
    bool zverejni(std::string* chyba);

    // The target's name still names this file, once in place; false with the reason.
    bool na_mieste(std::string* chyba) const;

    // Closes the file; false when closing reported an error.
    bool zatvor(std::string* chyba);

    // Removes a temporary not yet in place and closes the file.
    void zahod();

    bool otvorena() const { return fd_ >= 0; }
    bool zverejnena() const { return zverejnena_; }

   private:
    std::string cesta_;    // the target
    std::string docasna_;  // the temporary's name ("" for O_TMPFILE or a direct file)
    std::string znacka_;   // the prefix of its temporaries' names
    // the target as the start found it
    bool existoval_ = false;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    int fd_ = -1;
    bool zverejnena_ = false;  // in place (a direct file is from the start)
    bool bez_mena_ = false;    // O_TMPFILE: linked under a name only by zverejni()
    bool orezatelna_ = false;  // a regular file: a failed write can be cut off
    off_t dlzka_ = 0;          // bytes written
};

// A file of "a header, then one block of bytes per listing" (the points files): nothing is
// written before the first listing, which goes with the header to a new version that then
// takes the name; each later listing is appended with one write. A listing that cannot be
// written whole is cut back off and the file given up; the listings before stay.
class SuborZoznamov {
   public:
    // `ciel` must outlive this object.
    void nastav(const Ciel* ciel, std::string hlavicka);

    // Appends one listing. False with the reason; the file then takes no more listings.
    bool pridaj(const std::string& zoznam, std::string* chyba);

    // Closes the file (nothing to do when no listing came).
    bool zatvor(std::string* chyba);

    bool nastaveny() const { return ciel_ != nullptr; }

   private:
    const Ciel* ciel_ = nullptr;
    std::string hlavicka_;
    NovaVerzia subor_;
    bool vzdany_ = false;
};

}  // namespace obluk
