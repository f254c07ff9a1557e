/* The floor of the benchmark: a program that does nothing but move the bytes the real one
 * moves. It reads all of standard input and writes the bytes of the file given as its first
 * argument (what the real program printed for that input) to standard output, through the
 * buffered standard streams, as the real program does. Given a points file the real program
 * wrote and a name, it also writes that file's bytes under the name, with plain write calls.
 * Usage: floor OUTPUT_FILE [POINTS_FILE TARGET] < input */
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

static char buf[65536];

/* Copies the file `zdroj` to a new file `ciel` with read and write calls; 0 on success. */
static int kopiruj(const char* zdroj, const char* ciel) {
    const int z = open(zdroj, O_RDONLY);
    const int c = open(ciel, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ssize_t n;
    if (z < 0 || c < 0) {
        perror(z < 0 ? zdroj : ciel);
        return 2;
    }
    while ((n = read(z, buf, sizeof buf)) > 0) {
        if (write(c, buf, (size_t)n) != n) {
            perror(ciel);
            return 2;
        }
    }
    close(z);
    return close(c) == 0 ? 0 : 2;
}

int main(int argc, char** argv) {
    size_t n;
    FILE* f;
    if (argc != 2 && argc != 4) {
        fprintf(stderr, "usage: floor OUTPUT_FILE [POINTS_FILE TARGET] < input\n");
        return 2;
    }
    while (fread(buf, 1, sizeof buf, stdin) > 0) {
    }
    f = fopen(argv[1], "rb");
    if (f == NULL) {
        perror(argv[1]);
        return 2;
    }
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) fwrite(buf, 1, n, stdout);
    fclose(f);
    return argc == 4 ? kopiruj(argv[2], argv[3]) : 0;
}
