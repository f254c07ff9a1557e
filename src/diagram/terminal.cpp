#include "diagram/terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "konzola/signaly.h"

namespace obluk {

namespace {

ssize_t citaj(int fd, unsigned char* kam, std::size_t kolko) {
    // a recorded signal ends the wait for a key, as no key would
    if (!cakaj_na_citanie(fd)) return -1;
    ssize_t n;
    do {
        n = read(fd, kam, kolko);
    } while (n < 0 && errno == EINTR);
    return n;
}

}  // namespace

int kluc_z_terminalu() {
    // The terminal itself, not standard input: that may be a pipe, and its buffer keeps what
    // the user typed after the key that started the diagram.
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    termios povodne{};
    if (tcgetattr(fd, &povodne) != 0) {
        close(fd);
        return -1;
    }
    termios surove = povodne;
    // Every key arrives at once and unseen. Ctrl+C is a key like any other here, so no signal
    // can end the program while the terminal is in this mode.
    surove.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    surove.c_cc[VMIN] = 1;
    surove.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &surove) != 0) {
        close(fd);
        return -1;
    }
    unsigned char kluc = 0;
    const ssize_t n = citaj(fd, &kluc, 1);
    if (n == 1 && kluc == 0x1b) {
        // An arrow or function key sends a whole sequence starting with ESC: the rest of it
        // belongs to the same key and must not be left for the shell.
        surove.c_cc[VMIN] = 0;
        surove.c_cc[VTIME] = 1;
        if (tcsetattr(fd, TCSANOW, &surove) == 0) {
            unsigned char zvysok[16];
            while (citaj(fd, zvysok, sizeof zvysok) > 0) {
            }
        }
    }
    tcsetattr(fd, TCSANOW, &povodne);
    close(fd);
    return n == 1 ? kluc : -1;
}

}  // namespace obluk
