#include "app/subory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "konzola/signaly.h"

namespace obluk {

namespace {

// Symbolic links followed before the name is refused, as the kernel's own limit.
constexpr int kNajviacOdkazov = 40;

std::string dovod(const char* co, int e) {
    return std::string(co) + ": " + std::strerror(e);
}

mode_t maska() {
    // Read once, before any file is made; umask() has no call that only reads it.
    static const mode_t m = [] {
        const mode_t v = umask(022);
        umask(v);
        return v;
    }();
    return m;
}

void rozdel(const std::string& cesta, std::string* adresar, std::string* zaklad) {
    const std::size_t lomka = cesta.rfind('/');
    if (lomka == std::string::npos) {
        *adresar = ".";
        *zaklad = cesta;
    } else {
        *adresar = lomka == 0 ? std::string("/") : cesta.substr(0, lomka);
        *zaklad = cesta.substr(lomka + 1);
    }
}

// The folder of `cesta` takes a new file: a nameless temporary made and dropped at once, so
// that a read-only file system, a missing folder or missing rights show now and not at the
// first listing. Where O_TMPFILE is missing, a hidden file is made and removed.
bool adresar_zapisatelny(const std::string& adresar, const std::string& zaklad, int* e) {
    int fd = open(adresar.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        close(fd);
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        *e = errno;
        return false;
    }
    std::string vzor = adresar + "/." + zaklad + ".XXXXXX";
    fd = mkostemp(vzor.data(), O_CLOEXEC);
    if (fd < 0) {
        *e = errno;
        return false;
    }
    close(fd);
    unlink(vzor.c_str());
    return true;
}

// The file's device and inode now: an output that did not exist at the start may exist since
// (a points file after its first listing). False while it does not exist.
bool identita(const Ciel& c, dev_t* dev, ino_t* ino) {
    if (c.existuje) {
        *dev = c.dev;
        *ino = c.ino;
        return true;
    }
    struct stat s {};
    if (stat(c.cesta.c_str(), &s) != 0) return false;
    *dev = s.st_dev;
    *ino = s.st_ino;
    return true;
}

}  // namespace

bool je_ten_isty(const Ciel& a, const Ciel& b) {
    if (a.zariadenie || b.zariadenie) return false;
    dev_t da = 0, db = 0;
    ino_t ia = 0, ib = 0;
    const bool ea = identita(a, &da, &ia);
    const bool eb = identita(b, &db, &ib);
    if (ea && eb) return da == db && ia == ib;
    return !ea && !eb && a.dev_adresara == b.dev_adresara && a.ino_adresara == b.ino_adresara &&
           a.zaklad == b.zaklad;
}

namespace {

// `zaklad` in the folder (dev, ino) is one of the later sheets of plan p: NAME-n.EXT, n > 1.
bool je_dalsi_list(const Ciel& p, dev_t dev, ino_t ino, const std::string& zaklad) {
    if (!p.listy || dev != p.dev_listov || ino != p.ino_listov) return false;
    // NAME-n.EXT as meno_listu makes it: the number before the extension of the name
    const std::string& m = p.zaklad_mena;
    std::size_t bodka = m.rfind('.');
    if (bodka == std::string::npos || bodka == 0) bodka = m.size();
    const std::string pred = m.substr(0, bodka) + "-";
    const std::string za = m.substr(bodka);
    if (zaklad.size() <= pred.size() + za.size()) return false;
    if (zaklad.compare(0, pred.size(), pred) != 0) return false;
    if (zaklad.compare(zaklad.size() - za.size(), za.size(), za) != 0) return false;
    const std::string cislo = zaklad.substr(pred.size(), zaklad.size() - pred.size() - za.size());
    if (cislo[0] == '0' || cislo == "1") return false;
    for (char c : cislo) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool je_dalsi_list(const Ciel& p, const Ciel& b) {
    return je_dalsi_list(p, b.dev_adresara, b.ino_adresara, b.zaklad) ||
           je_dalsi_list(p, b.dev_listov, b.ino_listov, b.zaklad_mena);
}

}  // namespace

std::string v_uvodzovkach(const std::string& meno) {
    std::string s = "'";
    for (const char c : meno) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '\n':
                s += "\\n";
                break;
            case '\t':
                s += "\\t";
                break;
            case '\r':
                s += "\\r";
                break;
            case '\\':
                s += "\\\\";
                break;
            case '\'':
                s += "\\'";
                break;
            default:
                if (u < 0x20 || u == 0x7f) {
                    char h[5];
                    std::snprintf(h, sizeof h, "\\x%02x", u);
                    s += h;
                } else {
                    s += c;
                }
        }
    }
    return s + "'";
}

std::string meno_listu(const std::string& subor, int n) {
    if (n <= 1) return subor;
    const std::size_t lomka = subor.rfind('/');
    const std::size_t zaciatok = lomka == std::string::npos ? 0 : lomka + 1;
    std::size_t bodka = subor.rfind('.');
    if (bodka == std::string::npos || bodka <= zaciatok) bodka = subor.size();
    return subor.substr(0, bodka) + "-" + std::to_string(n) + subor.substr(bodka);
}

Ciel::~Ciel() {
    if (fd >= 0) close(fd);
}

namespace {

// Follows the symbolic links from `meno` to the file they name (that file need not exist):
// c->cesta and c->existuje, with its lstat in *s.
bool nasleduj_odkazy(const std::string& meno, Ciel* c, struct stat* s, std::string* chyba) {
    std::string cesta = meno;
    int odkazov = 0;
    for (;;) {
        if (lstat(cesta.c_str(), s) != 0) {
            if (errno != ENOENT) {
                *chyba = dovod("nemozno vytvorit", errno);
                return false;
            }
            c->existuje = false;
            break;
        }
        if (!S_ISLNK(s->st_mode)) {
            c->existuje = true;
            break;
        }
        if (++odkazov > kNajviacOdkazov) {
            *chyba = dovod("nemozno vytvorit", ELOOP);
            return false;
        }
        char ciel[PATH_MAX];
        const ssize_t n = readlink(cesta.c_str(), ciel, sizeof ciel - 1);
        if (n <= 0) {
            *chyba = dovod("nemozno vytvorit", n < 0 ? errno : ENOENT);
            return false;
        }
        const std::string t(ciel, static_cast<std::size_t>(n));
        if (t[0] == '/') {
            cesta = t;
        } else {
            std::string adresar, zaklad;
            rozdel(cesta, &adresar, &zaklad);
            cesta = adresar + "/" + t;
        }
    }
    c->cesta = cesta;
    return true;
}

// The folder the file is written in is one, and the folder of the name as given (where a
// plan's later sheets are named) is recorded.
bool over_adresar(const std::string& adresar_mena, Ciel* c, std::string* chyba) {
    struct stat a {};
    if (stat(c->adresar.c_str(), &a) != 0) {
        *chyba = dovod("nemozno vytvorit", errno);
        return false;
    }
    if (!S_ISDIR(a.st_mode)) {
        *chyba = dovod("nemozno vytvorit", ENOTDIR);
        return false;
    }
    c->dev_adresara = a.st_dev;
    c->ino_adresara = a.st_ino;
    struct stat m {};
    if (stat(adresar_mena.c_str(), &m) == 0) {
        c->dev_listov = m.st_dev;
        c->ino_listov = m.st_ino;
    }
    return true;
}

// A file that is no regular file: a FIFO with a reader, or a device that may be written.
bool over_priamy(const struct stat& s, Ciel* c, std::string* chyba) {
    c->priamo = true;
    c->zariadenie = !S_ISFIFO(s.st_mode);
    if (S_ISFIFO(s.st_mode)) {
        // Without a reader the open fails at once instead of waiting for one; the descriptor
        // is kept, so that the reader sees no end before the file's end.
        const int fd = open(c->cesta.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            *chyba = errno == ENXIO ? std::string("FIFO nema citatela")
                                    : dovod("nemozno otvorit", errno);
            return false;
        }
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        c->fd = fd;
    } else if (access(c->cesta.c_str(), W_OK) != 0) {
        *chyba = dovod("nemozno otvorit", errno);
        return false;
    }
    return true;
}

}  // namespace

bool over_vystup(const std::string& meno, bool listy, Ciel* c, std::string* chyba) {
    c->meno = meno;
    c->listy = listy;
    if (meno.empty()) {
        *chyba = "prazdny nazov suboru";
        return false;
    }
    struct stat s {};
    // A pipe the shell hands over as /dev/fd/N or /proc/self/fd/N (--csv >(cat)): its link
    // names no path ("pipe:[...]"), so it is known by what it opens, and written directly.
    struct stat r {};
    if (stat(meno.c_str(), &r) == 0 && S_ISFIFO(r.st_mode) && lstat(meno.c_str(), &s) == 0 &&
        S_ISLNK(s.st_mode)) {
        char ciel[PATH_MAX];
        const ssize_t n = readlink(meno.c_str(), ciel, sizeof ciel - 1);
        if (n > 5 && std::strncmp(ciel, "pipe:", 5) == 0) {
            c->cesta = meno;
            rozdel(meno, &c->adresar, &c->zaklad);
            c->existuje = true;
            c->dev = r.st_dev;
            c->ino = r.st_ino;
            return over_priamy(r, c, chyba);
        }
    }
    if (!nasleduj_odkazy(meno, c, &s, chyba)) return false;
    rozdel(c->cesta, &c->adresar, &c->zaklad);
    std::string adresar_mena;
    rozdel(meno, &adresar_mena, &c->zaklad_mena);
    if (c->zaklad.empty() || (c->existuje && S_ISDIR(s.st_mode))) {
        *chyba = dovod("nemozno vytvorit", EISDIR);
        return false;
    }
    if (!over_adresar(adresar_mena, c, chyba)) return false;
    if (c->existuje) {
        c->dev = s.st_dev;
        c->ino = s.st_ino;
        if (!S_ISREG(s.st_mode)) return over_priamy(s, c, chyba);
        c->mod = s.st_mode & 07777;
        c->vlastnik = s.st_uid;
        c->skupina = s.st_gid;
        // Replacing it would go past its protection (a folder's right lets root and its owner
        // rename over it), or cut it off from its other names, which would keep the old bytes.
        if ((s.st_mode & 0222) == 0) {
            *chyba = "subor je len na citanie";
            return false;
        }
        if (s.st_nlink > 1) {
            *chyba = "subor ma " + std::to_string(s.st_nlink) +
                     " pevne odkazy, nova verzia by ich od neho oddelila";
            return false;
        }
    } else {
        c->mod = 0666 & ~maska();
    }
    int e = 0;
    if (!adresar_zapisatelny(c->adresar, c->zaklad, &e)) {
        *chyba = dovod("nemozno vytvorit", e);
        return false;
    }
    return true;
}

bool iny_subor(const Ciel& novy, const std::vector<const Ciel*>& ine, std::string* chyba) {
    for (const Ciel* b : ine) {
        if (b == &novy) continue;
        if (je_ten_isty(novy, *b) || je_dalsi_list(novy, *b) || je_dalsi_list(*b, novy)) {
            *chyba = "subory " + v_uvodzovkach(novy.meno) + " a " + v_uvodzovkach(b->meno) +
                     " su ten isty subor";
            return false;
        }
    }
    return true;
}

bool over_roly(const std::vector<const Ciel*>& ciele, const int prudy[3], std::string* chyba) {
    static const char* const kPrudy[3] = {"standardny vstup", "standardny vystup",
                                          "chybovy vystup"};
    for (std::size_t i = 0; i < ciele.size(); ++i) {
        const Ciel& a = *ciele[i];
        for (int fd = 0; fd < 3; ++fd) {
            struct stat s {};
            if (prudy[fd] < 0 || fstat(prudy[fd], &s) != 0) continue;
            if (!S_ISREG(s.st_mode) && !S_ISFIFO(s.st_mode)) continue;
            if (a.existuje && a.dev == s.st_dev && a.ino == s.st_ino) {
                *chyba = "subor " + v_uvodzovkach(a.meno) + " je zaroven " + kPrudy[fd];
                return false;
            }
        }
        const std::vector<const Ciel*> dalsie(ciele.begin() + static_cast<long>(i) + 1,
                                              ciele.end());
        if (!iny_subor(a, dalsie, chyba)) return false;
    }
    return true;
}

bool NovaVerzia::otvor(const Ciel& c, std::string* chyba) {
    zahod();
    cesta_ = c.cesta;
    dlzka_ = 0;
    if (c.priamo) {
        fd_ = c.fd >= 0 ? fcntl(c.fd, F_DUPFD_CLOEXEC, 3)
                        : open(c.cesta.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            *chyba = dovod("nemozno otvorit", errno);
            return false;
        }
        zverejnena_ = true;
        orezatelna_ = false;
        return true;
    }
    zverejnena_ = false;
    orezatelna_ = true;
    fd_ = open(c.adresar.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, c.mod);
    if (fd_ >= 0) {
        bez_mena_ = true;
    } else {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            *chyba = dovod("nemozno vytvorit", errno);
            return false;
        }
        docasna_ = c.adresar + "/." + c.zaklad + ".XXXXXX";
        fd_ = mkostemp(docasna_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            const int e = errno;
            docasna_.clear();
            *chyba = dovod("nemozno vytvorit", e);
            return false;
        }
        bez_mena_ = false;
    }
    // A replaced file keeps its mode; a new one has 0666 less the umask (O_TMPFILE applied
    // the umask already, mkstemp made it 0600).
    if (c.existuje || !bez_mena_) fchmod(fd_, c.mod);
    // and its owner and group, where this process may give them (root may; others fail
    // quietly and the new version is theirs, as any file they write)
    if (c.existuje && fchown(fd_, c.vlastnik, c.skupina) != 0) errno = 0;
    return true;
}

bool NovaVerzia::zapis(const void* data, std::size_t n, std::string* chyba) {
    if (fd_ < 0) {
        *chyba = dovod("zapis zlyhal", EBADF);
        return false;
    }
    const auto* p = static_cast<const char*>(data);
    std::size_t hotovo = 0;
    int e = 0;
    // a FIFO whose reader does not read must not hold back a signal
    if (!orezatelna_ && zapis_moze_cakat(fd_)) {
        hotovo = zapis_s_cakanim(fd_, p, n);
        if (hotovo < n) e = errno;
    }
    while (e == 0 && hotovo < n) {
        const ssize_t k = write(fd_, p + hotovo, n - hotovo);
        if (k < 0) {
            if (errno == EINTR) continue;
            e = errno;
            break;
        }
        if (k == 0) {
            e = EIO;
            break;
        }
        hotovo += static_cast<std::size_t>(k);
    }
    if (e == 0) {
        dlzka_ += static_cast<off_t>(n);
        return true;
    }
    if (orezatelna_ && hotovo > 0) {
        // the part of this block that got in is taken back, so the file ends in a whole block
        if (ftruncate(fd_, dlzka_) == 0) lseek(fd_, dlzka_, SEEK_SET);
    }
    *chyba = dovod("zapis zlyhal", e);
    errno = e;
    return false;
}

bool NovaVerzia::zverejni(std::string* chyba) {
    if (zverejnena_) return true;
    if (fd_ < 0) {
        *chyba = dovod("zapis zlyhal", EBADF);
        return false;
    }
    if (bez_mena_) {
        const std::string proc = "/proc/self/fd/" + std::to_string(fd_);
        // A new name at once when the target does not exist; else a name of its own first,
        // then one rename over the old file, so that the target is never missing.
        if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, cesta_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            zverejnena_ = true;
            return true;
        }
        if (errno != EEXIST) {
            *chyba = dovod("nemozno vytvorit", errno);
            return false;
        }
        std::string adresar, zaklad;
        rozdel(cesta_, &adresar, &zaklad);
        for (int i = 0;; ++i) {
            docasna_ =
                adresar + "/." + zaklad + "." + std::to_string(getpid()) + "." + std::to_string(i);
            if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, docasna_.c_str(), AT_SYMLINK_FOLLOW) ==
                0) {
                break;
            }
            if (errno != EEXIST || i > 1000) {
                const int e = errno;
                docasna_.clear();
                *chyba = dovod("nemozno vytvorit", e);
                return false;
            }
        }
    }
    if (rename(docasna_.c_str(), cesta_.c_str()) != 0) {
        const int e = errno;
        unlink(docasna_.c_str());
        docasna_.clear();
        *chyba = dovod("nemozno nahradit subor", e);
        return false;
    }
    docasna_.clear();
    zverejnena_ = true;
    return true;
}

bool NovaVerzia::zatvor(std::string* chyba) {
    if (fd_ < 0) return true;
    if (!zverejnena_) {
        zahod();
        return true;
    }
    const int v = close(fd_);
    fd_ = -1;
    if (v != 0 && errno != EINTR) {
        *chyba = dovod("zapis zlyhal", errno);
        return false;
    }
    return true;
}

void NovaVerzia::zahod() {
    if (!zverejnena_ && !docasna_.empty()) unlink(docasna_.c_str());
    docasna_.clear();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    zverejnena_ = false;
}

void SuborZoznamov::nastav(const Ciel* ciel, std::string hlavicka) {
    ciel_ = ciel;
    hlavicka_ = std::move(hlavicka);
}

bool SuborZoznamov::pridaj(const std::string& zoznam, std::string* chyba) {
    if (ciel_ == nullptr || vzdany_) return true;
    if (!subor_.otvorena()) {
        // The first listing: header and listing to the new version, which then takes the name,
        // whole (written one after the other: a whole road's listing is not copied again).
        if (!subor_.otvor(*ciel_, chyba) ||
            !subor_.zapis(hlavicka_.data(), hlavicka_.size(), chyba) ||
            !subor_.zapis(zoznam.data(), zoznam.size(), chyba) || !subor_.zverejni(chyba)) {
            subor_.zahod();
            vzdany_ = true;
            return false;
        }
        hlavicka_.clear();
        hlavicka_.shrink_to_fit();
        return true;
    }
    if (!subor_.zapis(zoznam.data(), zoznam.size(), chyba)) {
        std::string ine;
        subor_.zatvor(&ine);
        vzdany_ = true;
        return false;
    }
    return true;
}

bool SuborZoznamov::zatvor(std::string* chyba) {
    return subor_.zatvor(chyba);
}

}  // namespace obluk
