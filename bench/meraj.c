/* Runs a program several times with standard input from a file and standard output into a
 * pipe that this process drains, as when the program's output is piped on, and prints one line
 * of figures: the median and the fastest whole-process wall time, the peak resident memory,
 * the bytes written and the number of write calls the program made (from /proc/PID/io, read
 * while the finished process is still a zombie). Usage: meraj RUNS INPUT PROGRAM [ARGS...] */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double teraz_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long zapisy_procesu(pid_t pid) {
    char cesta[64], riadok[128];
    long zapisy = -1;
    FILE* f;
    snprintf(cesta, sizeof cesta, "/proc/%d/io", (int)pid);
    f = fopen(cesta, "r");
    if (f == NULL) return -1;
    while (fgets(riadok, sizeof riadok, f) != NULL) {
        if (strncmp(riadok, "syscw:", 6) == 0) zapisy = atol(riadok + 6);
    }
    fclose(f);
    return zapisy;
}

static int porovnaj(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    int behy, i;
    double* casy;
    long rss_kb = 0, zapisy = 0;
    long long bajty = 0;
    static char buf[65536];
    if (argc < 4 || (behy = atoi(argv[1])) < 1) {
        fprintf(stderr, "usage: meraj RUNS INPUT PROGRAM [ARGS...]\n");
        return 2;
    }
    casy = malloc(sizeof(double) * (size_t)behy);
    for (i = 0; i < behy; ++i) {
        int rura[2];
        pid_t pid;
        ssize_t n;
        siginfo_t info;
        struct rusage ru;
        int stav;
        const double zaciatok = teraz_ms();
        if (pipe(rura) != 0) return 2;
        pid = fork();
        if (pid == 0) {
            const int vstup = open(argv[2], O_RDONLY);
            if (vstup < 0) _exit(126);
            dup2(vstup, 0);
            dup2(rura[1], 1);
            close(vstup);
            close(rura[0]);
            close(rura[1]);
            execv(argv[3], argv + 3);
            _exit(127);
        }
        close(rura[1]);
        bajty = 0;
        while ((n = read(rura[0], buf, sizeof buf)) > 0) bajty += n;
        close(rura[0]);
        waitid(P_PID, (id_t)pid, &info, WEXITED | WNOWAIT);
        zapisy = zapisy_procesu(pid);
        wait4(pid, &stav, 0, &ru);
        casy[i] = teraz_ms() - zaciatok;
        if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0) {
            fprintf(stderr, "%s ended with status %d\n", argv[3], stav);
            return 1;
        }
        if (ru.ru_maxrss > rss_kb) rss_kb = ru.ru_maxrss;
    }
    qsort(casy, (size_t)behy, sizeof(double), porovnaj);
    printf("median_ms=%.3f min_ms=%.3f rss_kb=%ld bytes=%lld writes=%ld\n", casy[behy / 2], casy[0],
           rss_kb, bajty, zapisy);
    free(casy);
    return 0;
}
