#include "konzola/signaly.h"

#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>

namespace obluk {

namespace detail {
volatile std::sig_atomic_t signal_zaznamenany = 0;
bool signaly_nastavene = false;
}  // namespace detail

namespace {

// The signals that end the session as the end of input does. Besides the four of a terminal,
// those whose default action would kill the program and lose the files it writes.
constexpr int kKonciace[] = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGUSR1,
                             SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF};

// The first signal is the one the status tells: a storm of them does not overwrite it (the
// others are blocked while this runs).
extern "C" void zaznamenaj(int s) {
    if (detail::signal_zaznamenany == 0) detail::signal_zaznamenany = s;
}

sigset_t konciace() {
    sigset_t m;
    sigemptyset(&m);
    for (int s : kKonciace) sigaddset(&m, s);
    return m;
}

// One ppoll with the ending signals deliverable only while it waits. r: its result; false
// when a recorded signal ended it (or one was recorded before).
bool cakaj(pollfd* p, nfds_t n, const timespec* dokedy, int* r) {
    const sigset_t blok = konciace();
    sigset_t stary;
    pthread_sigmask(SIG_BLOCK, &blok, &stary);
    if (detail::signal_zaznamenany != 0) {
        pthread_sigmask(SIG_SETMASK, &stary, nullptr);
        return false;
    }
    *r = ppoll(p, n, dokedy, &stary);
    const int e = errno;
    pthread_sigmask(SIG_SETMASK, &stary, nullptr);
    errno = e;
    return detail::signal_zaznamenany == 0;
}

}  // namespace

void nastav_signaly() {
    struct sigaction a {};
    a.sa_handler = zaznamenaj;
    a.sa_flags = SA_RESTART;
    a.sa_mask = konciace();
    for (int s : kKonciace) sigaction(s, &a, nullptr);
    struct sigaction ignoruj {};
    ignoruj.sa_handler = SIG_IGN;
    sigemptyset(&ignoruj.sa_mask);
    sigaction(SIGPIPE, &ignoruj, nullptr);
    sigaction(SIGXFSZ, &ignoruj, nullptr);
    detail::signaly_nastavene = true;
}

bool detail::pred_citanim_pomaly(std::FILE* f) {
    if (signal_zaznamenany != 0) return false;
#ifdef __GLIBC__
    if (f->_IO_read_ptr < f->_IO_read_end) return true;  // buffered: no wait
#endif
    const int fd = fileno(f);
    return fd < 0 || cakaj_na_citanie(fd);
}

bool cakaj_na_citanie(int fd) {
    if (!detail::signaly_nastavene) return true;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        int r = 0;
        if (!cakaj(&p, 1, nullptr, &r)) return false;
        if (r >= 0 || errno != EINTR) return true;  // ready, or the read itself will tell
    }
}

bool cakaj_ms(unsigned ms) {
    using hodiny = std::chrono::steady_clock;
    const auto koniec = hodiny::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto zostava = koniec - hodiny::now();
        if (zostava <= hodiny::duration::zero()) return detail::signal_zaznamenany == 0;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(zostava).count();
        const timespec t{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
        int r = 0;
        if (!detail::signaly_nastavene) {
            nanosleep(&t, nullptr);
            continue;
        }
        if (!cakaj(nullptr, 0, &t, &r)) return false;
    }
}

bool zapis_moze_cakat(int fd) {
    struct stat s {};
    if (fstat(fd, &s) != 0) return false;  // the write itself will tell
    return S_ISFIFO(s.st_mode) || S_ISSOCK(s.st_mode) || (S_ISCHR(s.st_mode) && isatty(fd) != 0);
}

std::size_t zapis_s_cakanim(int fd, const void* data, std::size_t n) {
    const auto* p = static_cast<const char*>(data);
    std::size_t hotovo = 0;
    while (hotovo < n) {
        std::size_t kus = n - hotovo;
        if (detail::signaly_nastavene) {
            // Room now: written even after a signal, so that what the session prints at its
            // end still reaches a reader that reads.
            pollfd q{fd, POLLOUT, 0};
            int r = poll(&q, 1, 0);
            while (r == 0 || (r < 0 && errno == EINTR)) {
                q.revents = 0;
                if (!cakaj(&q, 1, nullptr, &r)) {
                    errno = EINTR;
                    return hotovo;
                }
            }
            // r < 0 otherwise, POLLERR, POLLHUP: the write tells why
            if (kus > PIPE_BUF) kus = PIPE_BUF;
        }
        const ssize_t k = write(fd, p + hotovo, kus);
        if (k < 0) {
            if (errno == EINTR) continue;
            return hotovo;
        }
        if (k == 0) {
            errno = EIO;
            return hotovo;
        }
        hotovo += static_cast<std::size_t>(k);
    }
    return hotovo;
}

}  // namespace obluk
