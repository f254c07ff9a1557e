#include "app/subory.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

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

// What the end will do, tried at the start on the folder: the temporary made as the end makes
// it (O_TMPFILE linked under a name through /proc, else a named file) and removed at once, so
// that a read-only file system, a missing folder, missing rights or a missing /proc show now
// and not at the first listing. c->s_menom tells the end which way works.
bool skus_docasny(Ciel* c, int* e);

constexpr char kZnacka[] = "/.obluk-";
constexpr char kNahradeny[] =
    "subor medzitym nahradil alebo odstranil iny proces, program don uz nezapise";

// KEY: FNV-1a of the name, as 16 hex digits: the same name gives the same lock in every session.
std::string kluc_mena(const std::string& meno) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : meno) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    char t[17];
    std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(h));
    return t;
}

// Six characters for a temporary's name that the program picks itself (linkat takes no
// template).
std::string nahodne() {
    static unsigned long n = 0;
    static const char kZnaky[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned long v = static_cast<unsigned long>(getpid()) * 2654435761UL ^
                      static_cast<unsigned long>(std::time(nullptr)) ^ (++n * 40503UL);
    std::string s;
    for (int i = 0; i < 6; ++i) {
        s += kZnaky[v % 36];
        v = v / 36 + n * 7919UL;
    }
    return s;
}

// Links the nameless file `fd` under a new name PREFIX-XXXXXX; the name, or "" with errno.
std::string pomenuj(int fd, const std::string& predpona) {
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    for (int i = 0; i < 1000; ++i) {
        std::string meno = predpona + "-" + nahodne();
        if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, meno.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return meno;
        }
        if (errno != EEXIST) return std::string();
    }
    return std::string();
}

bool ma_cap_fowner() {
    __user_cap_header_struct h{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct d[2] = {};
    if (syscall(SYS_capget, &h, d) != 0) return geteuid() == 0;
    return (d[CAP_FOWNER / 32].effective & (1U << (CAP_FOWNER % 32))) != 0;
}

// Whether the target `s` in its folder may be renamed over: in a sticky folder (/tmp) only its
// owner, the folder's owner or a process with CAP_FOWNER may, and a rename at the end would fail.
bool smie_nahradit(const Ciel& c, const struct stat& s) {
    struct stat a {};
    if (stat(c.adresar.c_str(), &a) != 0 || (a.st_mode & S_ISVTX) == 0) return true;
    const uid_t ja = geteuid();
    return ja == s.st_uid || ja == a.st_uid || ma_cap_fowner();
}

bool skus_docasny(Ciel* c, int* e) {
    const std::string predpona = znacka(*c);
    int fd = open(c->adresar.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const std::string meno = pomenuj(fd, predpona);
        close(fd);
        if (!meno.empty()) {
            unlink(meno.c_str());
            c->s_menom = false;
            return true;
        }
        // no /proc (a chroot, a bare container): the end names its temporary at once
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        *e = errno;
        return false;
    }
    std::string vzor = predpona + "-XXXXXX";
    fd = mkostemp(vzor.data(), O_CLOEXEC);
    if (fd < 0) {
        *e = errno;
        return false;
    }
    close(fd);
    unlink(vzor.c_str());
    c->s_menom = true;
    return true;
}

// The target's name names the file (dev, ino), or nothing where `existoval` is false.
bool nezmeneny(const std::string& cesta, bool existoval, dev_t dev, ino_t ino) {
    struct stat s {};
    if (stat(cesta.c_str(), &s) != 0) return !existoval && errno == ENOENT;
    return existoval && s.st_dev == dev && s.st_ino == ino;
}

bool nahrad_cestu(const std::string& docasny, const std::string& cesta, bool existoval, dev_t dev,
                  ino_t ino, std::string* chyba) {
    if (!nezmeneny(cesta, existoval, dev, ino)) {
        *chyba = kNahradeny;
        return false;
    }
    // a new name that someone else took since the check is not taken from them
    if (!existoval) {
        if (renameat2(AT_FDCWD, docasny.c_str(), AT_FDCWD, cesta.c_str(), RENAME_NOREPLACE) == 0) {
            return true;
        }
        if (errno == EEXIST) {
            *chyba = kNahradeny;
            return false;
        }
        if (errno != EINVAL && errno != ENOSYS) {
            *chyba = dovod("nemozno nahradit subor", errno);
            return false;
        }
    }
    if (rename(docasny.c_str(), cesta.c_str()) != 0) {
        *chyba = dovod("nemozno nahradit subor", errno);
        return false;
    }
    return true;
}

// A listing of the folder open as `fd`, which stays open; nullptr when none can be made.
DIR* otvor_priecinok(int fd) {
    const int kopia = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (kopia < 0) return nullptr;
    DIR* d = fdopendir(kopia);
    if (d == nullptr) close(kopia);
    return d;
}

// Removes what dead sessions left beside the target: PREFIX-XXXXXX files and folders whose
// lock is free. A live session's are locked; no link is followed.
void uprac(const Ciel& c) {
    const int d = open(c.adresar.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return;
    DIR* dir = otvor_priecinok(d);
    if (dir == nullptr) {
        close(d);
        return;
    }
    const std::string predpona = std::string(kZnacka + 1) + c.kluc + "-";
    std::vector<std::string> stare;
    while (const dirent* e = readdir(dir)) {
        const std::string m = e->d_name;
        if (m.size() == predpona.size() + 6 && m.compare(0, predpona.size(), predpona) == 0) {
            stare.push_back(m);
        }
    }
    closedir(dir);
    for (const std::string& m : stare) {
        const int fd = openat(d, m.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat s {};
        if (fstat(fd, &s) == 0 && (S_ISREG(s.st_mode) || S_ISDIR(s.st_mode)) &&
            flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (S_ISDIR(s.st_mode)) {
                // GDAL's file and its journal: files only, a folder inside is not ours
                if (DIR* v = otvor_priecinok(fd)) {
                    while (const dirent* e = readdir(v)) {
                        struct stat t {};
                        if (fstatat(fd, e->d_name, &t, AT_SYMLINK_NOFOLLOW) == 0 &&
                            !S_ISDIR(t.st_mode)) {
                            unlinkat(fd, e->d_name, 0);
                        }
                    }
                    closedir(v);
                }
                unlinkat(d, m.c_str(), AT_REMOVEDIR);
            } else {
                unlinkat(d, m.c_str(), 0);
            }
        }
        close(fd);
    }
    close(d);
}

}  // namespace

std::string znacka(const Ciel& c) {
    return c.adresar + kZnacka + c.kluc;
}

bool nahrad(const std::string& docasny, const Ciel& c, std::string* chyba) {
    return nahrad_cestu(docasny, c.cesta, c.existuje, c.dev, c.ino, chyba);
}

bool zamkni(const Ciel& c, std::string* chyba) {
    if (c.priamo || c.zamok >= 0) return true;
    const std::string meno = znacka(c);
    for (int pokus = 0; pokus < 100; ++pokus) {
        // an existing lock file is opened, never created over: in a sticky folder another
        // user's file may not be opened with O_CREAT (protected_regular)
        int fd = open(meno.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = open(meno.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            // every user who may write the target may take its lock
            if (fd >= 0) fchmod(fd, 0644);
            if (fd < 0 && errno == EEXIST) continue;
        }
        if (fd < 0) {
            *chyba = dovod("nemozno vytvorit zamok", errno);
            return false;
        }
        struct stat s {};
        if (fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
            close(fd);
            *chyba = dovod("nemozno vytvorit zamok", EEXIST);
            return false;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            close(fd);
            *chyba = e == EWOULDBLOCK ? std::string("subor prave zapisuje iny beh programu")
                                      : dovod("nemozno zamknut", e);
            return false;
        }
        // the session before may have removed the lock file between our open and our lock:
        // a lock on a name no longer there is no lock
        struct stat t {};
        if (stat(meno.c_str(), &t) != 0 || t.st_dev != s.st_dev || t.st_ino != s.st_ino) {
            close(fd);
            continue;
        }
        c.zamok = fd;
        c.meno_zamku = meno;
        uprac(c);
        return true;
    }
    *chyba = dovod("nemozno zamknut", EAGAIN);
    return false;
}

bool over_deskriptory(int dalsie, std::string* chyba) {
    struct rlimit l {};
    if (getrlimit(RLIMIT_NOFILE, &l) != 0 || l.rlim_cur == RLIM_INFINITY) return true;
    const long limit = static_cast<long>(l.rlim_cur);
    if (limit > 65536) return true;
    long otvorene = 0;
    for (int fd = 0; fd < limit; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0) ++otvorene;
    }
    if (otvorene + dalsie <= limit) return true;
    *chyba = "limit deskriptorov suborov " + std::to_string(limit) +
             " (ulimit -n) nestaci, sedenie ich potrebuje " + std::to_string(otvorene + dalsie);
    return false;
}

namespace {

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
    // removed while still held: whoever opens the name next makes a lock of their own
    if (zamok >= 0) {
        unlink(meno_zamku.c_str());
        close(zamok);
    }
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
    c->kluc = kluc_mena(c->zaklad);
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
        if (!smie_nahradit(*c, s)) {
            *chyba = dovod("nemozno nahradit subor", EPERM);
            return false;
        }
    } else {
        c->mod = 0666 & ~maska();
    }
    int e = 0;
    if (!skus_docasny(c, &e)) {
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
    znacka_ = znacka(c);
    existoval_ = c.existuje;
    dev_ = c.dev;
    ino_ = c.ino;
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
    fd_ = c.s_menom ? -1 : open(c.adresar.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, c.mod);
    if (fd_ >= 0) {
        bez_mena_ = true;
    } else {
        if (!c.s_menom && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            *chyba = dovod("nemozno vytvorit", errno);
            return false;
        }
        docasna_ = znacka_ + "-XXXXXX";
        fd_ = mkostemp(docasna_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            const int e = errno;
            docasna_.clear();
            *chyba = dovod("nemozno vytvorit", e);
            return false;
        }
        bez_mena_ = false;
    }
    // a later session that finds the temporary locked knows it is no leftover
    flock(fd_, LOCK_EX | LOCK_NB);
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
    if (!nezmeneny(cesta_, existoval_, dev_, ino_)) {
        *chyba = kNahradeny;
        return false;
    }
    if (bez_mena_) {
        const std::string proc = "/proc/self/fd/" + std::to_string(fd_);
        // A new name at once when the target does not exist (a name someone else took since
        // the start is not taken from them); else a name of its own first, then one rename
        // over the old file, so that the target is never missing.
        if (!existoval_) {
            if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, cesta_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                zverejnena_ = true;
                return true;
            }
            *chyba = errno == EEXIST ? std::string(kNahradeny) : dovod("nemozno vytvorit", errno);
            return false;
        }
        docasna_ = pomenuj(fd_, znacka_);
        if (docasna_.empty()) {
            *chyba = dovod("nemozno vytvorit", errno);
            return false;
        }
    }
    if (!nahrad_cestu(docasna_, cesta_, existoval_, dev_, ino_, chyba)) {
        unlink(docasna_.c_str());
        docasna_.clear();
        return false;
    }
    docasna_.clear();
    zverejnena_ = true;
    return true;
}

bool NovaVerzia::na_mieste(std::string* chyba) const {
    if (fd_ < 0 || !zverejnena_ || !orezatelna_) return true;
    struct stat s {};
    struct stat m {};
    if (fstat(fd_, &s) == 0 && stat(cesta_.c_str(), &m) == 0 && s.st_dev == m.st_dev &&
        s.st_ino == m.st_ino) {
        return true;
    }
    *chyba = kNahradeny;
    return false;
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
    // another process's file in its place is never written over
    if (!subor_.na_mieste(chyba) || !subor_.zapis(zoznam.data(), zoznam.size(), chyba)) {
        std::string ine;
        subor_.zatvor(&ine);
        vzdany_ = true;
        return false;
    }
    return true;
}

bool SuborZoznamov::zatvor(std::string* chyba) {
    if (vzdany_) return true;
    if (!subor_.na_mieste(chyba)) {
        std::string ine;
        subor_.zatvor(&ine);
        return false;
    }
    return subor_.zatvor(chyba);
}

}  // namespace obluk
