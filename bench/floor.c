/* The floor of the benchmark: a program that does nothing but move the bytes the real one
 * moves. It reads all of standard input and writes the bytes of the file given as its
 * argument (what the real program printed for that input) to standard output, both through
 * the buffered standard streams, as the real program does. */
#include <stdio.h>

int main(int argc, char** argv) {
    static char buf[65536];
    size_t n;
    FILE* f;
    if (argc != 2) {
        fprintf(stderr, "usage: floor OUTPUT_FILE < input\n");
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
    return 0;
}
