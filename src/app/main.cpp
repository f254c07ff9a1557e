#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "app/program.h"
#include "konzola/signaly.h"

namespace {

// Descriptors 0 to 2 open before any file is: a file opened with one of them closed would get
// its number and take the dialogue or the messages. A closed one gets /dev/null; true when
// descriptor 1 (the dialogue) was closed.
bool otvor_standardne() {
    bool zatvoreny_vystup = false;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == 1) zatvoreny_vystup = true;
        const int n = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (n != fd && n >= 0) close(n);  // cannot happen: the lowest free number is fd
    }
    return zatvoreny_vystup;
}

// The dialogue's stream: stdio over descriptor 1 with the errno of its first failed write kept
// for the line at the end (stdio keeps only an error flag, and the console writes in whole
// blocks long before the end).
struct VystupDialogu {
    int chyba = 0;
    // Descriptor 1 is a pipe, a socket or a terminal: its reader may not read (a pager
    // stopped), and a signal must end that wait too. A file keeps the plain write.
    bool caka = false;
};

ssize_t zapis_vystupu(void* kontext, const char* data, std::size_t n) {
    auto& v = *static_cast<VystupDialogu*>(kontext);
    std::size_t hotovo = 0;
    if (v.caka) {
        hotovo = obluk::zapis_s_cakanim(STDOUT_FILENO, data, n);
        if (hotovo < n && v.chyba == 0) v.chyba = errno;
    } else {
        while (hotovo < n) {
            const ssize_t k = write(STDOUT_FILENO, data + hotovo, n - hotovo);
            if (k < 0) {
                if (errno == EINTR) continue;
                if (v.chyba == 0) v.chyba = errno;
                break;
            }
            hotovo += static_cast<std::size_t>(k);
        }
    }
    if (hotovo == n) return static_cast<ssize_t>(n);
    return hotovo > 0 ? static_cast<ssize_t>(hotovo) : -1;
}

// v: where the errno of its first failed write goes; it outlives the stream.
std::FILE* vystup_dialogu(VystupDialogu* v) {
    cookie_io_functions_t f{};
    f.write = zapis_vystupu;
    std::FILE* s = fopencookie(v, "w", f);
    if (s == nullptr) return stdout;
    v->caka = obluk::zapis_moze_cakat(STDOUT_FILENO);
    // buffered as stdio buffers descriptor 1: by lines on a terminal, else in its block size
    struct stat st {};
    const bool terminal = isatty(STDOUT_FILENO) != 0;
    const std::size_t blok =
        fstat(STDOUT_FILENO, &st) == 0 && st.st_blksize > 0 ? st.st_blksize : BUFSIZ;
    setvbuf(s, nullptr, terminal ? _IOLBF : _IOFBF, blok);
    return s;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool zatvoreny_vystup = otvor_standardne();
    obluk::nastav_signaly();
    obluk::Prostredie p;
    VystupDialogu vystup;
    p.vystup = vystup_dialogu(&vystup);
    p.chyba_vystupu = &vystup.chyba;
    p.deskriptor_vystupu = STDOUT_FILENO;
    // A person at a terminal must see each prompt before the program waits; into a pipe or a
    // file the output stays fully buffered.
    p.interaktivny = isatty(STDIN_FILENO) != 0 || isatty(STDOUT_FILENO) != 0;
    int kod = obluk::program(argc, argv, p);
    // closed here, while `vystup` lives: the flush at exit would write after it
    if (p.vystup != stdout) std::fclose(p.vystup);
    if (zatvoreny_vystup) {
        // what the dialogue printed went nowhere
        std::fputs("obluk: standardny vystup je zatvoreny\n", stderr);
        if (kod == 0) kod = 1;
    }
    const int s = obluk::zaznamenany_signal();
    return s != 0 ? 128 + s : kod;
}
