#!/usr/bin/env python3
"""One road through the exchange files, read back by independent readers: the LandXML with
python's XML parser, rebuilt element by element from what it says (lines, arcs by their centre,
clothoids integrated from their start, tangent and radii), must give the exact road of
tests/presne/cesta.py within 0.1 mm at every whole chainage and at every main point; the GIS
line read with python's JSON reader must lie on it. Usage: test_cela_trasa.py PROGRAM."""
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

PROGRAM = None
NS = {"lx": "http://www.landxml.org/schema/LandXML-1.2"}
TU = os.path.dirname(os.path.abspath(__file__))
CESTA = ("Z 512300 1213400\nV1 512700 1213700 300\nV2 513300 1213600 400 80\n"
         "V3 513800 1214100 350 100 60\nKO 514500 1214200\n")
STANICENIE_A = 1000.0


def presne():
    """The exact main points and whole-chainage points, as generated for the C++ tests."""
    with open(os.path.join(TU, "presne", "cesta.inc")) as f:
        text = f.read()
    def tabulka(meno):
        kus = text[text.index(meno):]
        kus = kus[:kus.index("};")]
        return [(m.group(1), float(m.group(2)), float(m.group(3)), float(m.group(4)))
                for m in re.finditer(r'\{"([^"]*)", ([-0-9.e+]+), ([-0-9.e+]+), ([-0-9.e+]+)\}',
                                     kus)]
    return tabulka("kPresneHlavne"), tabulka("kPresneBody")


def yx(e, tag):
    x, y = map(float, e.find("lx:" + tag, NS).text.split())
    return y, x


class Prvok:
    """One element of the LandXML's CoordGeom, able to give its point at a chainage."""

    def __init__(self, e):
        self.druh = e.tag.split("}")[1]
        self.s0 = float(e.get("staStart"))
        self.L = float(e.get("length"))
        self.A = yx(e, "Start")
        self.B = yx(e, "End")
        if self.druh == "Curve":
            self.S = yx(e, "Center")
            self.r = float(e.get("radius"))
            self.znak = 1 if e.get("rot") == "cw" else -1
        if self.druh == "Spiral":
            P = yx(e, "PI")
            self.t0 = math.atan2(P[0] - self.A[0], P[1] - self.A[1])
            k = lambda v: 0.0 if v == "INF" else 1 / float(v)
            self.znak = 1 if e.get("rot") == "cw" else -1
            self.k0, self.k1 = k(e.get("radiusStart")), k(e.get("radiusEnd"))

    def bod(self, s):
        l = s - self.s0
        if self.druh == "Line":
            t = l / self.L if self.L > 0 else 0
            return (self.A[0] + t * (self.B[0] - self.A[0]), self.A[1] + t * (self.B[1] - self.A[1]))
        if self.druh == "Curve":
            # clockwise (cw) on the map turns the bearing up
            u = math.atan2(self.A[0] - self.S[0], self.A[1] - self.S[1]) + self.znak * l / self.r
            return (self.S[0] + self.r * math.sin(u), self.S[1] + self.r * math.cos(u))
        # the clothoid: the bearing is the integral of a curvature linear in its length
        theta = lambda t: self.t0 + self.znak * (self.k0 * t + (self.k1 - self.k0) * t * t /
                                                 (2 * self.L))
        n = 2000  # Simpson's rule, far below 0.1 mm on 100 m
        h = l / n
        y = x = 0.0
        for i in range(n + 1):
            w = 1 if i in (0, n) else (4 if i % 2 else 2)
            th = theta(i * h)
            y += w * math.sin(th)
            x += w * math.cos(th)
        return (self.A[0] + y * h / 3, self.A[1] + x * h / 3)


class CelaTrasa(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.d = tempfile.TemporaryDirectory()
        d = cls.d.name
        with open(os.path.join(d, "c.txt"), "w") as f:
            f.write(CESTA)
        cls.xml = os.path.join(d, "c.xml")
        cls.geojson = os.path.join(d, "c.geojson")
        args = [PROGRAM, "--trasa", os.path.join(d, "c.txt"), "--krok", "50",
                "--stanicenie-a", "1000", "--landxml", cls.xml]
        cls.s_gis = os.environ.get("OBLUK_S_GIS") == "1"
        if cls.s_gis:
            args += ["--gis", cls.geojson]
        p = subprocess.run(args, stdin=subprocess.DEVNULL, capture_output=True, text=True)
        assert p.returncode == 0, p.stderr
        koren = ET.parse(cls.xml).getroot()
        alignments = koren.findall(".//lx:Alignment", NS)
        assert len(alignments) == 1
        cls.prvky = [Prvok(e) for e in alignments[0].find("lx:CoordGeom", NS)]
        cls.hlavne, cls.body = presne()

    @classmethod
    def tearDownClass(cls):
        cls.d.cleanup()

    def na(self, s):
        for p in self.prvky:
            if s <= p.s0 + p.L + 1e-9:
                return p.bod(s)
        return self.prvky[-1].bod(s)

    def test_jedna_os_s_plynulym_stanicenim(self):
        self.assertEqual([p.druh for p in self.prvky],
                         ["Line", "Curve", "Line", "Spiral", "Curve", "Spiral", "Line",
                          "Spiral", "Curve", "Spiral", "Line"])
        self.assertAlmostEqual(self.prvky[0].s0, STANICENIE_A, places=6)
        for a, b in zip(self.prvky, self.prvky[1:]):
            self.assertAlmostEqual(a.s0 + a.L, b.s0, delta=2e-6)
            self.assertLess(math.dist(a.B, b.A), 2e-6)
            # each element ends where its own geometry takes it
            self.assertLess(math.dist(a.bod(a.s0 + a.L), a.B), 1e-4, a.druh)

    def test_prestavana_os_v_celych_staniceniach(self):
        for nazov, s, y, x in self.body:
            b = self.na(STANICENIE_A + s)
            self.assertLess(math.dist(b, (y, x)), 1e-4, "%s at %.3f" % (nazov, s))

    def test_hlavne_body(self):
        konce = [self.prvky[0].A] + [p.B for p in self.prvky]
        # K lies inside its arc; the others are the elements' ends
        for nazov, s, y, x in self.hlavne:
            if nazov.startswith("K") and not nazov.startswith(("KP", "KT", "KO")):
                b = self.na(STANICENIE_A + s)
            else:
                b = min(konce, key=lambda k: math.dist(k, (y, x)))
            self.assertLess(math.dist(b, (y, x)), 1e-4, nazov)

    def test_plan_celej_trasy(self):
        if os.environ.get("OBLUK_S_PLANOM") != "1" or shutil.which("pdftotext") is None:
            self.skipTest("the plan module or pdftotext is missing")
        pdf = os.path.join(self.d.name, "c.pdf")
        p = subprocess.run([PROGRAM, "--trasa", os.path.join(self.d.name, "c.txt"), "--krok", "50",
                            "--stanicenie-a", "1000", "--plan", pdf],
                           stdin=subprocess.DEVNULL, capture_output=True, text=True)
        self.assertEqual(p.returncode, 0, p.stderr)
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              text=True).stdout
        # every curve's main points by their names, and the numbers are the road's ids
        for nazov, _, _, _ in self.hlavne:
            self.assertIn(nazov, text)
        self.assertIn("cislo bodu = id", text)
        self.assertNotIn("id bez 1-", text)

    def test_vrcholy_gis_lezia_na_osi(self):
        if not self.s_gis:
            self.skipTest("the GIS module is not built")
        with open(self.geojson) as f:
            d = json.load(f)
        ciary = [f for f in d["features"] if f["geometry"]["type"] == "LineString"]
        self.assertEqual(len(ciary), 1)
        # S-JTSK in a GIS is EPSG:5514: easting -Y, northing -X
        self.assertIn("5514", json.dumps(d["crs"]))
        body = [(-c[0], -c[1]) for c in ciary[0]["geometry"]["coordinates"]]
        # in order of chainage: a walk along the rebuilt road, each vertex to its nearest point
        s, koniec = STANICENIE_A, self.prvky[-1].s0 + self.prvky[-1].L
        for v in body:
            najlepsie = None
            t = s
            while t <= koniec:
                dist = math.dist(self.na(t), v)
                if najlepsie is None or dist < najlepsie[0]:
                    najlepsie = (dist, t)
                elif dist > najlepsie[0] + 2:
                    break
                t += 0.5
            lo, hi = max(STANICENIE_A, najlepsie[1] - 0.5), min(koniec, najlepsie[1] + 0.5)
            for _ in range(60):
                m1, m2 = lo + (hi - lo) / 3, hi - (hi - lo) / 3
                if math.dist(self.na(m1), v) < math.dist(self.na(m2), v):
                    hi = m2
                else:
                    lo = m1
            self.assertLess(math.dist(self.na(lo), v), 1e-4, v)
            s = max(STANICENIE_A, lo - 1)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
