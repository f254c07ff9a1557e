#include <unistd.h>

#include <cstdio>

#include "app/program.h"

int main(int argc, char* argv[]) {
    obluk::Prostredie p;
    // A person at a terminal must see each prompt before the program waits; into a pipe or a
    // file the output stays fully buffered.
    p.interaktivny = isatty(STDIN_FILENO) != 0 || isatty(STDOUT_FILENO) != 0;
    return obluk::program(argc, argv, p);
}
