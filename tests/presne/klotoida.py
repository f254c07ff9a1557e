#!/usr/bin/env python3
"""Exact rows for tests/test_klotoida.cpp: the clothoid in arbitrary precision (mpmath, 50
digits), independently of the program.

First the clothoid in its own frame, x(l) and y(l), from mpmath's Fresnel integrals:
x(l) = int_0^l cos(u^2 / (2 A^2)) du = A sqrt(pi) C(l / (A sqrt(pi))), C(z) = int_0^z
cos(pi t^2 / 2) dt, and y the same with S. Every A and l is rounded to a double first, so the
rows hold the exact integrals of the very numbers the program gets.

Then transitions of a route, entering (from the straight at their start) and leaving (onto the
straight at their end), turning right and left, at local and at S-JTSK magnitudes: their main
points, points at chainages, offset points, the local radius where an inner offset is refused
and projections of points moved off the curve by known offsets at known chainages. The signs
are checked here against the curve itself: its derivative has the bearing given, a right turn
lies right of its straight, and its end has the curvature of the arc A^2 / L it joins.

Run: python3 tests/presne/klotoida.py > tests/presne/klotoida.inc"""
from mpmath import mp, mpf, sin, cos, tan, pi, sqrt, fresnelc, fresnels, fmod, diff, atan2

mp.dps = 50


def d(x):
    """x rounded to a double, back as an exact mpf"""
    return mpf(float(x))


def fresnel(A, l):
    if A == 0:
        return mpf(0), mpf(0)
    k = A * sqrt(pi)
    return k * fresnelc(l / k), k * fresnels(l / k)


def f(x):
    return "%.17g" % float(x)


# (A, l) for the clothoid alone, as exact reals; a turn theta given as l = A sqrt(2 theta)
def pri_uhle(A, theta):
    return (A, A * sqrt(2 * mpf(theta)))


FRESNEL = [
    (mpf(500), mpf(500)),            # L 500 m on r 500 m: theta 0.5, two terms 14 cm off
    (mpf(150), mpf(60)),
    (mpf("1234.5"), mpf("321.7")),
    (mpf(30), mpf(50)),              # theta 1.39
    pri_uhle(mpf(250), 2 * pi),      # a whole circle
    pri_uhle(mpf(80), 2 * pi - mpf("1e-3")),
    pri_uhle(mpf(80), 2 * pi + mpf("1e-3")),
    pri_uhle(mpf("0.75"), 3),
    (mpf(300), mpf("1e-3")),
    (mpf(300), mpf("1e-6")),
    (mpf("1e-3"), mpf("2e-3")),
    pri_uhle(mpf(40), mpf("35.9")),  # the series at its last
    pri_uhle(mpf(40), mpf("36.1")),  # and the asymptotic expansion beyond it
    pri_uhle(mpf(40), 500),
    pri_uhle(mpf(7), mpf("1e4")),
]

# name, entering, Q, A, L, the straight's bearing (gon), its point (Y, X): the start of an
# entering transition, the end of a leaving one, and the chainage at its start
PRECHODNICE = [
    ("vstupna_vpravo", True, 1, mpf(500), mpf(500), mpf("37.25"), mpf("1000"), mpf("2000"),
     mpf(120)),
    ("vstupna_vlavo", True, -1, mpf(300), mpf(90), mpf("250.8"), mpf("-35.5"), mpf("12"),
     mpf(0)),
    ("vystupna_vpravo", False, 1, mpf(250), mpf(125), mpf("395.125"), mpf("500123.456"),
     mpf("1200456.789"), mpf("1543.21")),
    ("vystupna_vlavo", False, -1, mpf(400), mpf(320), mpf("120.5"), mpf("498765.4"),
     mpf("1219876.5"), mpf(2000)),
    # a sharp one: it turns by 2 rad, into an arc of 50 m
    ("vstupna_ostra_sjtsk", True, 1, mpf(100), mpf(200), mpf("310.7"), mpf("512000.25"),
     mpf("1187654.125"), mpf("845.5")),
    ("vystupna_ostra_vlavo", False, -1, mpf(60), mpf(120), mpf("15.3"), mpf("20"), mpf("-30"),
     mpf(100)),
]

# of no length: a point where the straight meets the arc (bearing 0, so that its direction is
# exact in doubles too)
BODOVE = [
    ("nulova_vstupna", True, 1, mpf("250.5"), mpf("-40.25"), mpf(300)),
    ("nulova_vystupna", False, -1, mpf("-17.5"), mpf("64"), mpf(12)),
]


def g(x):
    return x * pi / 200


def gon(x):
    s = fmod(x * 200 / pi, 400)
    return s + 400 if s < 0 else s


class P:
    def __init__(self, vstupna, Q, A, L, b, yK, xK, s0):
        self.vstupna, self.Q, self.A, self.L, self.b = vstupna, Q, A, L, b
        self.K = (yK, xK)
        self.s0, self.s1 = s0, s0 + L
        self.u = (sin(g(b)), cos(g(b)))
        self.n = (cos(g(b)), -sin(g(b)))
        e = 1 if vstupna else -1
        self.e = e
        xL, yL = fresnel(A, L)
        tL = L * L / (2 * A * A) if A > 0 else mpf(0)
        # the tangents' intersection: the long tangent from the end on the straight
        if L > 0:
            T = xL - yL / tan(tL)
            self.PI = (yK + e * T * self.u[0], xK + e * T * self.u[1])
        else:
            self.PI = self.K
        if vstupna:
            self.P0, self.P1 = self.K, self.bod(self.s1)[0]
        else:
            self.P0, self.P1 = self.bod(self.s0)[0], self.K

    def l(self, s):
        return s - self.s0 if self.vstupna else self.s1 - s

    def bod(self, s):
        """point, bearing (rad, not wrapped), curvature at chainage s"""
        if self.L == 0:
            return (self.K, g(self.b), mpf(0))
        l = self.l(s)
        x, y = fresnel(self.A, l)
        e, Q, u, n = self.e, self.Q, self.u, self.n
        p = (self.K[0] + e * x * u[0] + Q * y * n[0], self.K[1] + e * x * u[1] + Q * y * n[1])
        tau = l * l / (2 * self.A ** 2)
        return (p, g(self.b) + e * Q * tau, Q * l / self.A ** 2)

    def odsad(self, s, o):
        (y, x), b, _ = self.bod(s)
        return (y + o * cos(b), x - o * sin(b))

    def vzdialenost(self, s, q):
        (y, x), _, _ = self.bod(s)
        return sqrt((y - q[0]) ** 2 + (x - q[1]) ** 2)

    def skontroluj(self):
        if self.L == 0:
            return
        for s in [self.s0 + self.L * i / 5 for i in range(6)]:
            # the derivative of the points has the bearing and the curvature given
            dy = diff(lambda t: self.bod(t)[0][0], s)
            dx = diff(lambda t: self.bod(t)[0][1], s)
            _, b, k = self.bod(s)
            assert abs(atan2(dy, dx) - atan2(sin(b), cos(b))) < mpf("1e-30"), s
            db = diff(lambda t: atan2(diff(lambda v: self.bod(v)[0][0], t),
                                      diff(lambda v: self.bod(v)[0][1], t)), s)
            assert abs(db - k) < mpf("1e-20"), s
            # a right turn lies right of its straight, a left one left of it
            (y, x), _, _ = self.bod(s)
            strana = (y - self.K[0]) * self.n[0] + (x - self.K[1]) * self.n[1]
            assert s == (self.s0 if self.vstupna else self.s1) or self.Q * strana > 0
        # the end at the arc has its curvature, Q / r with r = A^2 / L
        k = self.bod(self.s1 if self.vstupna else self.s0)[2]
        assert abs(k - self.Q * self.L / self.A ** 2) < mpf("1e-40")
        # the tangents' intersection lies on the tangent at the other end too
        druhy = self.P1 if self.vstupna else self.P0
        _, b, _ = self.bod(self.s1 if self.vstupna else self.s0)
        kolmo = (self.PI[0] - druhy[0]) * cos(b) - (self.PI[1] - druhy[1]) * sin(b)
        assert abs(kolmo) < mpf("1e-30")

    def najblizsie(self, q):
        """the chainage of the nearest of many points along [s0, s1]"""
        n = 600
        return min((self.vzdialenost(self.s0 + self.L * i / n, q), self.s0 + self.L * i / n)
                   for i in range(n + 1))[1]


def riadok_prechodnice(meno, p):
    e0 = p.bod(p.s0)
    e1 = p.bod(p.s1)
    r = p.A ** 2 / p.L if p.L > 0 else mpf(0)
    print("{\"%s\", %s, %d, %s, %s, %s, %s, %s," % (
        meno, "true" if p.vstupna else "false", p.Q, f(p.A), f(p.L), f(p.b), f(p.s0), f(p.s1)))
    print(" %s, %s, %s, %s, %s, %s," % (f(p.P0[0]), f(p.P0[1]), f(p.P1[0]), f(p.P1[1]),
                                        f(p.PI[0]), f(p.PI[1])))
    print(" %s, %s, %s, %s, %s," % (f(gon(e0[1])), f(gon(e1[1])), f(e0[2]), f(e1[2]), f(r)))


def main():
    print("// Generated by tests/presne/klotoida.py (mpmath, 50 digits); do not edit by hand.")
    print("// clang-format off")
    print("const Fresnel kFresnel[] = {")
    for A, l in FRESNEL:
        A, l = d(A), d(l)
        x, y = fresnel(A, l)
        print(" {%s, %s, %s, %s}," % (f(A), f(l), f(x), f(y)))
    print("};")
    print()
    print("const Pripad kPripady[] = {")
    for meno, vstupna, Q, A, L, b, yK, xK, s0 in PRECHODNICE:
        A, L, b, yK, xK, s0 = d(A), d(L), d(b), d(yK), d(xK), d(s0)
        p = P(vstupna, Q, A, L, b, yK, xK, d(s0))
        # the chainage of its end as the program gets it
        p.s1 = d(p.s1)
        p.L = p.s1 - p.s0
        p = P(vstupna, Q, A, p.L, b, yK, xK, s0)
        p.skontroluj()
        riadok_prechodnice(meno, p)
        L = p.L
        print(" {")
        # on the curve's own extension beyond both ends too
        for s in [p.s0 - 10, p.s0, p.s0 + L / 7, p.s0 + L / 2, p.s0 + L * 6 / 7, p.s1,
                  p.s1 + 10]:
            s = d(s)
            (y, x), b, k = p.bod(s)
            print("  {%s, %s, %s, %s, %s}," % (f(s), f(y), f(x), f(gon(b)), f(k)))
        print(" },")
        print(" {")
        for s in [p.s0, p.s0 + L / 3, p.s0 + L * 4 / 5, p.s1]:
            s = d(s)
            for o in [mpf("-3.5"), mpf("12.25")]:
                y, x = p.odsad(s, o)
                print("  {%s, %s, %s, %s}," % (f(s), f(o), f(y), f(x)))
        print(" },")
        # the local radius in the middle
        s = d(p.s0 + L / 2)
        print(" {%s, %s}," % (f(s), f(p.A ** 2 / abs(p.l(s)))))
        print(" {")
        sm = d(p.s0 + L / 2)
        rho = p.A ** 2 / abs(p.l(sm))
        for s, o in [(p.s0 + L / 4, mpf("7.5")), (p.s0 + L / 4, mpf("-7.5")),
                     (p.s0 + L / 2, mpf(3)), (p.s0 + L * 9 / 10, mpf("-2")),
                     (p.s0 + mpf("0.01"), mpf("-4.5")), (p.s1 - mpf("0.01"), mpf("5.5")),
                     (sm, p.Q * rho / 2), (sm, -p.Q * rho / 2)]:
            s = d(s)
            y, x = p.odsad(s, o)
            q = (d(y), d(x))
            # the foot built is the nearest point of the curve
            assert abs(p.najblizsie(q) - s) <= L / 600, (meno, s, o)
            print("  {%s, %s, kPata, %s, %s}," % (f(q[0]), f(q[1]), f(s), f(o)))
        # before its start and beyond its end, on the tangents' extensions
        (y, x), b, _ = p.bod(p.s0)
        q = (d(y - 10 * sin(b) + 2 * cos(b)), d(x - 10 * cos(b) - 2 * sin(b)))
        assert p.najblizsie(q) == p.s0
        print("  {%s, %s, kPred, %s, %s}," % (f(q[0]), f(q[1]), f(p.s0 - 10), f(2)))
        (y, x), b, _ = p.bod(p.s1)
        q = (d(y + 7 * sin(b) - 4 * cos(b)), d(x + 7 * cos(b) + 4 * sin(b)))
        assert p.najblizsie(q) == p.s1
        print("  {%s, %s, kZa, %s, %s}," % (f(q[0]), f(q[1]), f(p.s1 + 7), f(-4)))
        print(" }},")
    for meno, vstupna, Q, yK, xK, s0 in BODOVE:
        p = P(vstupna, Q, mpf(0), mpf(0), mpf(0), yK, xK, s0)
        riadok_prechodnice(meno, p)
        print(" {")
        for s in [s0 - 5, s0, s0 + 5]:
            (y, x), b, k = p.bod(s)
            print("  {%s, %s, %s, %s, %s}," % (f(s), f(y), f(x), f(gon(b)), f(k)))
        print(" },")
        print(" {")
        for o in [mpf("-3.5"), mpf("12.25")]:
            y, x = p.odsad(s0, o)
            print("  {%s, %s, %s, %s}," % (f(s0), f(o), f(y), f(x)))
        print(" },")
        print(" {0, 0},")
        print(" {")
        print("  {%s, %s, kPata, %s, %s}," % (f(yK + 3), f(xK), f(s0), f(3)))
        print("  {%s, %s, kPred, %s, %s}," % (f(yK - 1), f(xK - 6), f(s0 - 6), f(-1)))
        print("  {%s, %s, kZa, %s, %s}," % (f(yK + 2), f(xK + 8), f(s0 + 8), f(2)))
        print(" }},")
    print("};")
    print("// clang-format on")


if __name__ == "__main__":
    main()
