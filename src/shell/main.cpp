#include <unistd.h>

#include <cstdio>

#include "shell/menu.h"

int main() {
    // A person at a terminal must see each prompt before the program waits; into a pipe or a
    // file the output stays fully buffered.
    const bool interaktivny = isatty(STDIN_FILENO) != 0 || isatty(STDOUT_FILENO) != 0;
    return obluk::spusti(stdin, stdout, interaktivny);
}
