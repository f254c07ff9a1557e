#include <fcntl.h>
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

}  // namespace

int main(int argc, char* argv[]) {
    const bool zatvoreny_vystup = otvor_standardne();
    obluk::nastav_signaly();
    obluk::Prostredie p;
    // A person at a terminal must see each prompt before the program waits; into a pipe or a
    // file the output stays fully buffered.
    p.interaktivny = isatty(STDIN_FILENO) != 0 || isatty(STDOUT_FILENO) != 0;
    int kod = obluk::program(argc, argv, p);
    if (zatvoreny_vystup) {
        // what the dialogue printed went nowhere
        std::fputs("obluk: standardny vystup je zatvoreny\n", stderr);
        if (kod == 0) kod = 1;
    }
    const int s = obluk::zaznamenany_signal();
    return s != 0 ? 128 + s : kod;
}
