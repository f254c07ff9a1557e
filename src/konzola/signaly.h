// The signals that end the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT) end it as the end of input
// does: the handler only records the signal, and every wait of the program for input, a key or
// a pause ends when one is recorded, so that the files are closed whole. So does a write that
// waits for a reader that does not read (a pager stopped, a FIFO's reader asleep): the
// write is given up and reported. SIGPIPE and SIGXFSZ are ignored: the write then fails and is
// reported.
//
// Only main() installs the handlers. Without them (the tests and the fuzzer run the program
// in-process) every function here returns at once as if no signal could come.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdio>

namespace obluk {

namespace detail {
extern volatile std::sig_atomic_t signal_zaznamenany;  // the signal's number, 0 while none
extern bool signaly_nastavene;
bool pred_citanim_pomaly(std::FILE* f);
}  // namespace detail

// Installs the handlers (SA_RESTART: a slow write is not cut short) and ignores SIGPIPE and
// SIGXFSZ.
void nastav_signaly();

// The number of the signal recorded, 0 while none was.
inline int zaznamenany_signal() {
    return detail::signal_zaznamenany;
}

// Called before each read from the console's stream f: false when a recorded signal ends the
// session. When f's buffer is empty it waits for its descriptor with the signals unblocked
// only inside ppoll, so that a signal arriving just before the read is not missed.
inline bool pred_citanim(std::FILE* f) {
    if (!detail::signaly_nastavene) return true;
#ifdef __GLIBC__
    // a character in the buffer and no signal: the common case, without a call
    if (detail::signal_zaznamenany == 0 && f->_IO_read_ptr < f->_IO_read_end) return true;
#endif
    return detail::pred_citanim_pomaly(f);
}

// The same inside a token, read a character at a time: only a read that may wait (f's buffer
// empty) needs it; a signal recorded meanwhile ends the session at the next read that needs one.
inline bool pred_citanim_v_slove(std::FILE* f) {
#ifdef __GLIBC__
    if (f->_IO_read_ptr < f->_IO_read_end) return true;
#endif
    return pred_citanim(f);
}

// Waits until descriptor fd can be read (or reports its end or an error). False when a
// recorded signal ended the wait, or one had been recorded before.
bool cakaj_na_citanie(int fd);

// A pause of ms milliseconds (0 to 2^32-1); false when a recorded signal ended it early.
bool cakaj_ms(unsigned ms);

// Whether a write to descriptor fd may wait for its reader: a pipe, a FIFO, a socket or a
// terminal. A regular file or another device takes its writes without such a wait.
bool zapis_moze_cakat(int fd);

// Writes n bytes to descriptor fd, one that may wait for its reader (zapis_moze_cakat). The
// descriptor stays blocking (a stdout it shares with the shell and a pager must), so it is
// written only when poll finds room, in pieces of at most PIPE_BUF, the room POLLOUT promises;
// it waits for room as input waits, with the ending signals deliverable only there. A wait
// that a recorded signal ended, or that would have to start after one was recorded, ends the
// write. Returns the bytes written: n, or fewer with errno (EINTR when a signal ended it).
std::size_t zapis_s_cakanim(int fd, const void* data, std::size_t n);

}  // namespace obluk
