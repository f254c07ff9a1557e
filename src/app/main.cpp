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
// in *kontext (an int), for the line at the end (stdio keeps only an error flag, and the console
// writes in whole blocks long before the end).
ssize_t zapis_vystupu(void* kontext, const char* data, std::size_t n) {
    int& chyba_vystupu = *static_cast<int*>(kontext);
    std::size_t hotovo = 0;
    while (hotovo < n) {
        const ssize_t k = write(STDOUT_FILENO, data + hotovo, n - hotovo);
        if (k < 0) {
            if (errno == EINTR) continue;
            if (chyba_vystupu == 0) chyba_vystupu = errno;
            return hotovo > 0 ? static_cast<ssize_t>(hotovo) : -1;
        }
        hotovo += static_cast<std::size_t>(k);
    }
    return static_cast<ssize_t>(n);
}

// chyba: where the errno of its first failed write goes; it outlives the stream.
std::FILE* vystup_dialogu(int* chyba) {
    cookie_io_functions_t f{};
    f.write = zapis_vystupu;
    std::FILE* s = fopencookie(chyba, "w", f);
    if (s == nullptr) return stdout;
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
    int chyba_vystupu = 0;
    p.vystup = vystup_dialogu(&chyba_vystupu);
    p.chyba_vystupu = &chyba_vystupu;
    p.deskriptor_vystupu = STDOUT_FILENO;
    // A person at a terminal must see each prompt before the program waits; into a pipe or a
    // file the output stays fully buffered.
    p.interaktivny = isatty(STDIN_FILENO) != 0 || isatty(STDOUT_FILENO) != 0;
    int kod = obluk::program(argc, argv, p);
    // closed here, while chyba_vystupu lives: the flush at exit would write after it
    if (p.vystup != stdout) std::fclose(p.vystup);
    if (zatvoreny_vystup) {
        // what the dialogue printed went nowhere
        std::fputs("obluk: standardny vystup je zatvoreny\n", stderr);
        if (kod == 0) kod = 1;
    }
    const int s = obluk::zaznamenany_signal();
    return s != 0 ? 128 + s : kod;
}
