/* Writes a long scripted session of the dialogue to standard output: rounds of all ten curve
 * keys, each curve turned, scaled, sometimes mirrored and moved to S-JTSK-like coordinates,
 * the solved ones followed now and then by a listing of 5 to 149 detail points, and the four
 * small computations. With -p, a session of listings only: each a new curve of key 1 and its
 * listing, the long session that a points file is written from. The same arguments give the
 * same session.
 * Usage: generuj [ROUNDS [SEED]]   or   generuj -p LISTINGS [SEED] */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static unsigned long long stav = 88172645463325252ULL;

static double nahoda(double od, double po) {
    stav = stav * 6364136223846793005ULL + 1442695040888963407ULL;
    return od + (po - od) * (double)(stav >> 11) / 9007199254740992.0;
}

/* Turned, scaled, mirrored (Y negated) and moved: the geometry of every case is invariant under
 * this, and a mirror turns a right-turning curve into a left-turning one. */
struct Poloha {
    double c, s, mierka, zrkadlo, y0, x0;
};

static struct Poloha poloha;

static void bod(double y, double x) {
    const double yy = poloha.zrkadlo * y * poloha.mierka, xx = x * poloha.mierka;
    printf(" %.6f %.6f", poloha.y0 + poloha.c * yy - poloha.s * xx,
           poloha.x0 + poloha.s * yy + poloha.c * xx);
}

static void koniec_riadku(void) {
    printf("\n");
}

static void nova_poloha(void) {
    const double uhol = nahoda(0, 6.283185307179586);
    poloha.c = cos(uhol);
    poloha.s = sin(uhol);
    poloha.mierka = nahoda(0.5, 20);
    poloha.zrkadlo = nahoda(0, 1) < 0.5 ? -1 : 1;
    poloha.y0 = nahoda(500000, 800000);
    poloha.x0 = nahoda(1000000, 1250000);
}

/* The curve most keys solve, before it is placed: TK [0, 0], VB [0, 100], KT [100, 100],
 * S [100, 0], r 100, turning right; A is a point of its arc. */
static const double kYA = 29.289321881345245, kXA = 70.71067811865476;

/* Key p on that curve: A before TK on t1, B beyond KT on t2, a stationing giving n points. */
static int vypisy = 0, kriviek = 0;

static void podrobne_body(void) {
    const double a = nahoda(1, 200), b = nahoda(1, 200);
    const int n = 5 + (int)nahoda(0, 145);
    const double dlzka = poloha.mierka * (a + 100 * 100 / 63.662 + b);
    int i;
    ++vypisy;
    printf("p\n");
    bod(0, -a);
    bod(100 + b, 100);
    koniec_riadku();
    printf("%.6f\n", dlzka / (n + 0.5));
    if (n + 0.5 > 50) printf("a\n");
    for (i = 0; i <= n / 20 + 1; ++i) printf("\n");
}

/* One curve key; returns 1 when it solves the placed curve above, 2 when it solves another
 * curve, 0 when it ends without a curve. */
static int pripad(int klaves) {
    const int vpravo = poloha.zrkadlo > 0;
    printf("%d\n", klaves);
    switch (klaves) {
        case 1:
            bod(0, -100), bod(0, 0), koniec_riadku();
            bod(50, 100), bod(150, 100), koniec_riadku();
            printf("%.6f\n", 100 * poloha.mierka);
            return 1;
        case 2:
            bod(0, 0), bod(0, 50), koniec_riadku();
            bod(50, 100), bod(100, 100), koniec_riadku();
            bod(0, 0), koniec_riadku();
            return 1;
        case 3: /* another curve: tangent to three lines */
            bod(0, 0), bod(0, 50), koniec_riadku();
            bod(10, 110), bod(20, 120), koniec_riadku();
            bod(110, 190), bod(120, 180), koniec_riadku();
            return 2;
        case 4:
            bod(0, 0), bod(0, 50), koniec_riadku();
            bod(50, 100), bod(100, 100), koniec_riadku();
            bod(20, 60), koniec_riadku();
            return 1;
        case 5:
            bod(0, 0), bod(100, 100), koniec_riadku();
            printf("%.6f\n%c\n", 100 * poloha.mierka, vpravo ? 'p' : 'l');
            return 1;
        case 6: /* a circle only: its radius and centre, then a pause */
            bod(0, 0), bod(100, 100), bod(200, 0), koniec_riadku();
            return 0;
        case 7:
            bod(0, 0), bod(100, 100), koniec_riadku();
            bod(kYA, kXA), koniec_riadku();
            return 1;
        case 8: {
            const double volba = nahoda(0, 3);
            bod(0, 0), bod(0, 50), koniec_riadku();
            bod(kYA, kXA), koniec_riadku();
            if (volba < 1) {
                printf("p\n");
                return 0;
            }
            printf(volba < 2 ? "a\n100\n" : "t\n100\n");
            return 1;
        }
        case 9:
            bod(0, 0), bod(kYA, kXA), koniec_riadku();
            bod(0, 100), bod(50, 100), koniec_riadku();
            return 1;
        default: /* key 0 */
            bod(0, -100), bod(0, 0), koniec_riadku();
            bod(100, 100), koniec_riadku();
            printf("%.6f\n", 100 * poloha.mierka);
            return 1;
    }
}

static void drobnosti(void) {
    printf("d\ns\n");
    bod(0, 0), bod(nahoda(-500, 500), nahoda(1, 500)), koniec_riadku();
    printf("r\n");
    bod(0, 0), printf(" %.4f %.3f\n", nahoda(0, 400), nahoda(1, 1000));
    printf("p\n");
    bod(0, 0), printf(" 50"), bod(100, 0), printf(" 350\n");
    printf("u\n");
    bod(0, 0), printf(" 50"), bod(0, 100), printf(" 50\n");
    /* The line end after k shows the results again when a curve is still solved; the empty
     * line after it is then the pause, otherwise it only shows the menu once more. */
    printf("k\n\n");
}

/* LISTINGS curves of key 1, each placed anew, with the pause after its results and a listing. */
static void len_vypisy(int pocet) {
    int i;
    for (i = 0; i < pocet; ++i) {
        nova_poloha();
        pripad(1);
        ++kriviek;
        printf("\n");
        podrobne_body();
    }
}

int main(int argc, char** argv) {
    const int len_body = argc > 1 && strcmp(argv[1], "-p") == 0;
    const int kola = argc > 1 + len_body ? atoi(argv[1 + len_body]) : 300;
    int kolo, k;
    if (argc > 2 + len_body) stav ^= strtoull(argv[2 + len_body], NULL, 10);
    if (len_body) {
        len_vypisy(kola);
        printf("k\n");
        fprintf(stderr, "curves=%d listings=%d\n", kriviek, vypisy);
        return 0;
    }
    for (kolo = 0; kolo < kola; ++kolo) {
        for (k = 1; k <= 10; ++k) {
            const int klaves = k % 10;
            int vysledok;
            nova_poloha();
            vysledok = pripad(klaves);
            if (vysledok > 0) ++kriviek;
            if (vysledok > 0) printf("\n"); /* the pause after the results */
            if (vysledok == 1 && nahoda(0, 1) < 0.5) podrobne_body();
        }
        drobnosti();
        if (kolo % 50 == 0) printf("u\n\n");
    }
    printf("k\n");
    fprintf(stderr, "curves=%d listings=%d\n", kriviek, vypisy);
    return 0;
}
