#!/usr/bin/env python3
"""The exchange files read back by independent readers: the LandXML with python's XML parser and
its geometry against the exact geometry of a worked example; the points against the points file
read with python's csv. Usage: test_vymena.py PROGRAM (unittest's own options may follow)."""
import csv
import math
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

PROGRAM = None
NS = {"lx": "http://www.landxml.org/schema/LandXML-1.2"}

# A worked example: key 1, t1 the line y = Y0 (through [Y0, X0] and [Y0, X0 + 50]), t2 the line
# x = X0 + 100, r 100 m; the route from A [Y0, X0 - 50] to B [Y0 + 150, X0 + 100]. Exactly:
# alfa 100 gon, TK [Y0, X0], KT [Y0 + 100, X0 + 100], S [Y0 + 100, X0], VB [Y0, X0 + 100],
# A-TK 50 m, the arc 50 pi m, KT-B 50 m; it turns right.
R = 100.0
OBLUK = 50 * math.pi


def vstup(y0, x0, kroky):
    krivka = "1\n%g %g %g %g\n%g %g %g %g\n100\n\n" % (
        y0, x0, y0, x0 + 50, y0 + 50, x0 + 100, y0 + 100, x0 + 100)
    s = ""
    for i, krok in enumerate(kroky):
        s += krivka + "p\n%g %g %g %g\n%g\n\n" % (y0, x0 - 50, y0 + 150, x0 + 100, krok)
        s += "k\n" if i == len(kroky) - 1 else "\n"
    return s


def presne_body(y0, x0):
    """The main points (y, x) of the worked example."""
    return {"A": (y0, x0 - 50), "TK": (y0, x0), "KT": (y0 + 100, x0 + 100),
            "S": (y0 + 100, x0), "VB": (y0, x0 + 100), "B": (y0 + 150, x0 + 100)}


def presna_poloha(y0, x0, d):
    """(y, x) at distance d (m) from A along the exact route of the worked example."""
    if d <= 50:
        return (y0, x0 - 50 + d)
    if d <= 50 + OBLUK:
        fi = (d - 50) / R  # from TK, around S [Y0 + 100, X0], turning right
        return (y0 + 100 - R * math.cos(fi), x0 + R * math.sin(fi))
    return (y0 + 100 + d - 50 - OBLUK, x0 + 100)


def poloha_na_trase(al, st):
    """(northing, easting) at chainage st as the alignment's own elements give it."""
    for e in al.find("lx:CoordGeom", NS):
        zac, dlzka = float(e.get("staStart")), float(e.get("length"))
        # the listed chainage has three decimals: B's may lie up to 0.5 mm beyond the end
        if not zac - 0.0005 <= st <= zac + dlzka + 0.0005:
            continue
        z = ne(e.find("lx:Start", NS).text)
        if e.tag.endswith("Line"):
            k = ne(e.find("lx:End", NS).text)
            t = (st - zac) / dlzka
            return (z[0] + (k[0] - z[0]) * t, z[1] + (k[1] - z[1]) * t)
        c = ne(e.find("lx:Center", NS).text)
        uhol = (st - zac) / float(e.get("radius"))
        # clockwise as seen with north up and east to the right
        if e.get("rot") == "cw":
            uhol = -uhol
        de, dn = z[1] - c[1], z[0] - c[0]
        return (c[0] + de * math.sin(uhol) + dn * math.cos(uhol),
                c[1] + de * math.cos(uhol) - dn * math.sin(uhol))
    raise AssertionError("chainage %r beyond the alignment" % st)


SJTSK = (500000.0, 1200000.0)
MIESTNE = (0.0, 0.0)
# A station and its orientation near the worked example in S-JTSK: they add columns to the
# points file, not points.
STANOVISKO = ["--stanovisko", "500010,1199990", "--orientacia", "500100,1200000"]


def spusti(args, text, env=None):
    e = dict(os.environ)
    if env:
        e.update(env)
    return subprocess.run([PROGRAM] + args, input=text, capture_output=True, text=True, env=e,
                          timeout=60)


def ne(text):
    n, e = text.split()
    return float(n), float(e)


class LandXml(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def zapis(self, args, y0x0, kroky):
        xml = os.path.join(self.dir, "trasa.xml")
        body = os.path.join(self.dir, "body.csv")
        b = spusti(["--presne", "--landxml", xml, "--body", body] + args, vstup(*y0x0, kroky))
        self.assertEqual(b.returncode, 0, b.stderr)
        self.assertEqual(b.stderr, "")
        self.assertEqual(sorted(os.listdir(self.dir)), ["body.csv", "trasa.xml"])
        with open(body, newline="") as f:
            riadky = list(csv.DictReader(f))
        return ET.parse(xml).getroot(), riadky

    def over_trasu(self, al, y0x0, premena, st_a=0.0):
        """One alignment against the exact geometry; premena maps (y, x) to (northing, easting);
        st_a the chainage of A (m)."""
        p = {k: premena(*v) for k, v in presne_body(*y0x0).items()}
        tol = 0.0005  # m
        self.assertAlmostEqual(float(al.get("staStart")), st_a, delta=tol)
        self.assertAlmostEqual(float(al.get("length")), 100 + OBLUK, delta=tol)
        prvky = list(al.find("lx:CoordGeom", NS))
        self.assertEqual([e.tag.split("}")[1] for e in prvky], ["Line", "Curve", "Line"])
        koniec_st, koniec_bod = st_a, p["A"]
        ocakavane_konce = [(st_a + 50.0, p["TK"]), (st_a + 50 + OBLUK, p["KT"]),
                           (st_a + 100 + OBLUK, p["B"])]
        for e, (st, bod) in zip(prvky, ocakavane_konce):
            for a in ("dir", "dirStart", "dirEnd"):
                self.assertIsNone(e.get(a))
            # continuous: each element starts where the one before it ended
            self.assertAlmostEqual(float(e.get("staStart")), koniec_st, delta=tol)
            zaciatok = ne(e.find("lx:Start", NS).text)
            self.assertLess(math.dist(zaciatok, koniec_bod), tol)
            koniec = ne(e.find("lx:End", NS).text)
            self.assertLess(math.dist(koniec, bod), tol, e.tag)
            koniec_st = float(e.get("staStart")) + float(e.get("length"))
            self.assertAlmostEqual(koniec_st, st, delta=tol)
            koniec_bod = koniec
        oblk = prvky[1]
        self.assertEqual(oblk.get("rot"), "cw")
        self.assertAlmostEqual(float(oblk.get("radius")), R, delta=tol)
        stred = ne(oblk.find("lx:Center", NS).text)
        self.assertLess(math.dist(stred, p["S"]), tol)
        self.assertLess(math.dist(ne(oblk.find("lx:PI", NS).text), p["VB"]), tol)
        for k in ("Start", "End"):
            self.assertAlmostEqual(math.dist(stred, ne(oblk.find("lx:" + k, NS).text)), R,
                                   delta=tol)

    def over_body(self, root, riadky, premena_textu):
        body = root.findall("lx:CgPoints/lx:CgPoint", NS)
        self.assertEqual([b.get("name") for b in body], [r["id"] for r in riadky])
        for b, r in zip(body, riadky):
            self.assertEqual(b.get("code"), r["kod"])
            self.assertEqual(b.get("role"), "to stake out")
            self.assertEqual(b.get("state"), "proposed")
            self.assertEqual(b.text, premena_textu(r["y"], r["x"]), r["id"])

    def test_zaporna_nula_stanicenia(self):
        """--stanicenie-a=-0: no chainage of the file reads -0."""
        koren, _ = self.zapis(["--stanicenie-a=-0"], MIESTNE, [50])
        stanicenia = [e.get("staStart") for e in koren.iter() if e.get("staStart") is not None]
        self.assertGreater(len(stanicenia), 1)
        for st in stanicenia:
            self.assertFalse(st.startswith("-"), st)

    def test_dva_zoznamy_v_sjtsk(self):
        root, riadky = self.zapis([], SJTSK, [20, 40])
        self.assertEqual(root.tag, "{%s}LandXML" % NS["lx"])
        self.assertEqual(root.get("version"), "1.2")
        self.assertRegex(root.get("date"), r"^\d{4}-\d\d-\d\d$")
        self.assertRegex(root.get("time"), r"^\d\d:\d\d:\d\d$")
        m = root.find("lx:Units/lx:Metric", NS)
        for a, h in [("linearUnit", "meter"), ("areaUnit", "squareMeter"),
                     ("volumeUnit", "cubicMeter"), ("temperatureUnit", "celsius"),
                     ("pressureUnit", "HPA"), ("angularUnit", "grads"),
                     ("directionUnit", "grads")]:
            self.assertEqual(m.get(a), h)
        self.assertIsNotNone(root.find("lx:Application", NS).get("name"))
        self.assertEqual(root.find("lx:CoordinateSystem", NS).get("epsgCode"), "5513")
        trasy = root.findall("lx:Alignments/lx:Alignment", NS)
        self.assertEqual(len(trasy), 2)
        for al in trasy:
            self.over_trasu(al, SJTSK, lambda y, x: (x, y))
        self.over_body(root, riadky, lambda y, x: x + " " + y)
        # the alignments re-create the route: at the chainage of every point of the listing
        for al in trasy:
            zoznam = al.get("name").split()[-1]
            for r in (r for r in riadky if r["zoznam"] == zoznam):
                st = float(r["stanicenie"])
                n, e = poloha_na_trase(al, st)
                y, x = presna_poloha(*SJTSK, st)
                self.assertLess(math.dist((e, n), (y, x)), 0.0005, r["id"])

    def test_5514(self):
        root, riadky = self.zapis(["--landxml-5514", "--stanicenie-a", "1+243.50"], SJTSK, [20])
        self.assertEqual(root.find("lx:CoordinateSystem", NS).get("epsgCode"), "5514")
        self.over_trasu(root.find("lx:Alignments/lx:Alignment", NS), SJTSK, lambda y, x: (-x, -y),
                        1243.5)
        self.over_body(root, riadky, lambda y, x: "-" + x + " -" + y)

    def test_miestna_sustava(self):
        root, riadky = self.zapis([], MIESTNE, [20])
        self.assertIsNone(root.find("lx:CoordinateSystem", NS))
        self.over_trasu(root.find("lx:Alignments/lx:Alignment", NS), MIESTNE, lambda y, x: (x, y))
        self.over_body(root, riadky, lambda y, x: x + " " + y)


    def test_doplnkove_body(self):
        """Offset points, and the columns of a station, change nothing of the alignment: the
        points are those of the points file, the offset points with them."""
        for meno, args in [("odsadenia", ["--odsadenia", "-3.5,3.5"]), ("stanovisko", STANOVISKO)]:
            with self.subTest(meno):
                root, riadky = self.zapis(args, SJTSK, [20])
                self.over_trasu(root.find("lx:Alignments/lx:Alignment", NS), SJTSK,
                                lambda y, x: (x, y))
                self.over_body(root, riadky, lambda y, x: x + " " + y)
                odsadene = {r["id"]: r["kod"] for r in riadky
                            if r.get("odsadenie", "0.000") != "0.000"}
                if meno == "odsadenia":
                    self.assertEqual(odsadene.get("1-1L3.50"), "L3.50")
                    self.assertEqual(odsadene.get("1-1P3.50"), "P3.50")
                else:
                    self.assertEqual(odsadene, {})

    def test_druhy_system_sa_odmietne(self):
        """A file has one system: a local listing after an S-JTSK one is told and left out."""
        xml = os.path.join(self.dir, "trasa.xml")
        text = vstup(*SJTSK, [20])[:-2] + "\n" + vstup(*MIESTNE, [20])
        b = spusti(["--landxml", xml], text)
        self.assertEqual(b.returncode, 1)
        self.assertEqual(len(b.stderr.splitlines()), 1, b.stderr)
        self.assertIn("vytycenie 2", b.stderr)
        root = ET.parse(xml).getroot()
        self.assertEqual([a.get("name") for a in root.findall("lx:Alignments/lx:Alignment", NS)],
                         ["Trasa 1"])
        self.assertEqual(root.find("lx:CoordinateSystem", NS).get("epsgCode"), "5513")


def prevod_uhlov(al):
    """The alignment's Feature "prevod uhlov": its properties, label -> value."""
    for f in al.findall("lx:Feature", NS):
        if f.get("name") == "prevod uhlov":
            return {p.get("label"): p.get("value") for p in f.findall("lx:Property", NS)}
    return None


def dlha_trasa(b0):
    """A 2.8 km route: t1 with bearing b0 (gon) into VB [600000, 1200000], t2 turning 80 gon to
    the right, r 2000 m; A 1500 m before VB on t1, B 1700 m after it on t2, t2's first point
    100 m after VB; the points typed to the millimetre. (input, the typed lines' intersection)."""
    smer = lambda g: (math.sin(g * math.pi / 200), math.cos(g * math.pi / 200))
    d0, d1 = smer(b0), smer(b0 + 80)
    vb = (600000.0, 1200000.0)
    bod = lambda d, k: (round(vb[0] + k * d[0], 3), round(vb[1] + k * d[1], 3))
    a, t1, t2, b = bod(d0, -1500), bod(d0, -1400), bod(d1, 100), bod(d1, 1700)
    text = "1\n%.3f %.3f %.3f %.3f\n%.3f %.3f %.3f %.3f\n2000\n\np\n%.3f %.3f %.3f %.3f\n100\n" % (
        a + t1 + t2 + b + a + b) + "\n" * 4 + "k\n"
    # the intersection of the typed lines a-t1 and t2-b, solved here
    u = (t1[0] - a[0], t1[1] - a[1])
    w = (b[0] - t2[0], b[1] - t2[1])
    det = u[0] * w[1] - u[1] * w[0]
    s = ((t2[0] - a[0]) * w[1] - (t2[1] - a[1]) * w[0]) / det
    return text, (a[0] + s * u[0], a[1] + s * u[1])


class PrevodUhlov(unittest.TestCase):
    """The LandXML states the gon-radian factor, and with any option it is the exact one: the
    arc's length agrees with its own Start, Center and End."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def test_feature_kazdej_trasy(self):
        for volby, prevod, ro in [([], "presne 200/pi", 200 / math.pi),
                                  (["--presne"], "presne 200/pi", 200 / math.pi),
                                  (["--ro-63662"], "63.662", 63.662)]:
            with self.subTest(volby=volby):
                xml = os.path.join(self.dir, "uhly.xml")
                b = spusti(volby + ["--landxml", xml], vstup(*SJTSK, [20, 40]))
                self.assertEqual(b.returncode, 0, b.stderr)
                trasy = ET.parse(xml).getroot().findall("lx:Alignments/lx:Alignment", NS)
                self.assertEqual(len(trasy), 2)
                for al in trasy:
                    p = prevod_uhlov(al)
                    self.assertIsNotNone(p, al.get("name"))
                    self.assertEqual(p["prevod"], prevod)
                    self.assertAlmostEqual(float(p["gonNaRadian"]), ro, delta=1e-12)

    def test_dlhy_obluk(self):
        """r 2000 m, alfa 80 gon: with the file alone (exact angles) length = r x the angle at
        Center within 0.01 mm, both ends on the circle and PI at the tangents' intersection;
        with --ro-63662 the length misses by millimetres."""
        for b0 in (0, 130, 250, 330):
            text, vb = dlha_trasa(b0)
            for volby in ([], ["--ro-63662"]):
                with self.subTest(smer=b0, volby=volby):
                    xml = os.path.join(self.dir, "dlha.xml")
                    b = spusti(volby + ["--landxml", xml], text)
                    self.assertEqual(b.returncode, 0, b.stderr)
                    al = ET.parse(xml).getroot().find("lx:Alignments/lx:Alignment", NS)
                    self.assertGreater(float(al.get("length")), 2800)
                    c = al.find("lx:CoordGeom/lx:Curve", NS)
                    z, s, k = (ne(c.find("lx:" + m, NS).text) for m in ("Start", "Center", "End"))
                    r = float(c.get("radius"))
                    uhol = abs(math.atan2(k[1] - s[1], k[0] - s[0]) -
                               math.atan2(z[1] - s[1], z[0] - s[0]))
                    uhol = min(uhol, 2 * math.pi - uhol)
                    odchylka = abs(float(c.get("length")) - r * uhol)
                    if volby:
                        self.assertGreater(odchylka, 0.0005)
                        continue
                    self.assertLess(odchylka, 0.00001)
                    for bod in (z, k):
                        self.assertAlmostEqual(math.dist(bod, s), r, delta=0.00001)
                    # northing, easting: X, Y
                    pi_ = ne(c.find("lx:PI", NS).text)
                    self.assertLess(math.dist(pi_, (vb[1], vb[0])), 0.0005)


class Zaciatok(unittest.TestCase):
    """What is refused at start: one line on stderr, status 2, nothing created or changed."""

    def test_odmietnute(self):
        d = tempfile.mkdtemp()
        prazdny = tempfile.mkdtemp()
        os.mkdir(os.path.join(d, "je.gpkg"))
        stary = os.path.join(d, "stary.xml")
        with open(stary, "w") as f:
            f.write("povodny\n")
        pripady = [
            ("pripona LandXML", ["--landxml", os.path.join(d, "t.txt")], {}, "neznamu priponu"),
            ("pripona GIS", ["--gis", os.path.join(d, "t.shp")], {}, "neznamu priponu"),
            ("priecinok chyba", ["--landxml", os.path.join(d, "nie/t.xml")], {}, "nemozno vytvorit"),
            ("modul chyba", ["--landxml", stary], {"OBLUK_MODULY": prazdny}, "modul LandXML"),
            ("modul GIS chyba", ["--gis", os.path.join(d, "t.gpkg")], {"OBLUK_MODULY": prazdny},
             "modul GIS"),
            ("GIS je priecinok", ["--gis", d + "/je.gpkg"], {}, "Is a directory"),
            ("5514 bez suboru", ["--landxml-5514"], {}, "--landxml"),
        ]
        for meno, args, env, sprava in pripady:
            with self.subTest(meno):
                b = spusti(args, "k\n", env)
                self.assertEqual(b.returncode, 2, b.stderr)
                self.assertEqual(b.stdout, "")
                self.assertEqual(len(b.stderr.splitlines()), 1, b.stderr)
                self.assertIn(sprava, b.stderr)
                self.assertEqual(sorted(os.listdir(d)), ["je.gpkg", "stary.xml"])
                with open(stary) as f:
                    self.assertEqual(f.read(), "povodny\n")


def integruj_spiralu(zac, smer, dlzka, r, znamienko, vstupna, krokov=4000):
    """(northing, easting) of a clothoid's end and the bearing there (rad, from north towards
    east), integrated from its start with Simpson's rule: the curvature grows from 0 to 1/r
    (vstupna) or falls from 1/r to 0 along the length; znamienko +1 turns clockwise."""
    a2 = r * dlzka

    def uhol(s):
        return smer + znamienko * (s * s / (2 * a2) if vstupna else s / r - s * s / (2 * a2))

    h = dlzka / krokov
    n = e = 0.0
    for i in range(krokov + 1):
        w = 1 if i in (0, krokov) else (4 if i % 2 else 2)
        t = uhol(i * h)
        n += w * math.cos(t)
        e += w * math.sin(t)
    return (zac[0] + n * h / 3, zac[1] + e * h / 3), uhol(dlzka)


class Spiraly(unittest.TestCase):
    """Key o's LandXML read back by a reader written from LandXML 1.2's description of its
    elements: each Spiral rebuilt from its Start, PI, length, radii and rotation must reach its
    End and point at its PI there, within 0.1 mm."""

    def test_spiraly_sa_daju_zostavit(self):
        d = tempfile.mkdtemp()
        xml = os.path.join(d, "t.xml")
        y0, x0 = SJTSK
        text = "o\n%g %g %g %g\n%g %g %g %g\n100\n40 25\n\np\n%g %g %g %g\n10\n\n\nk\n" % (
            y0, x0, y0, x0 + 50, y0 + 50, x0 + 100, y0 + 100, x0 + 100,
            y0, x0 - 80, y0 + 250, x0 + 100)
        b = spusti(["--prechodnice", "--landxml", xml], text)
        self.assertEqual(b.returncode, 0, b.stderr)
        al = ET.parse(xml).getroot().find("lx:Alignments/lx:Alignment", NS)
        prvky = list(al.find("lx:CoordGeom", NS))
        self.assertEqual([e.tag.split("}")[1] for e in prvky],
                         ["Line", "Spiral", "Curve", "Spiral", "Line"])
        tol = 0.0001  # m
        st = float(al.get("staStart"))
        predosly = None
        for e in prvky:
            # consecutive elements share their point to the digit
            if predosly is not None:
                self.assertEqual(e.find("lx:Start", NS).text, predosly)
            predosly = e.find("lx:End", NS).text
            self.assertAlmostEqual(float(e.get("staStart")), st, delta=1e-6)
            st += float(e.get("length"))
        for i, e in ((1, prvky[1]), (3, prvky[3])):
            with self.subTest(spirala=i):
                self.assertEqual(e.get("spiType"), "clothoid")
                self.assertEqual(e.get("rot"), "cw")
                vstupna = i == 1
                r = float(e.get("radiusEnd" if vstupna else "radiusStart"))
                self.assertEqual(e.get("radiusStart" if vstupna else "radiusEnd"), "INF")
                self.assertAlmostEqual(r, R, delta=1e-6)
                dlzka = float(e.get("length"))
                self.assertAlmostEqual(dlzka, 40 if vstupna else 25, delta=1e-6)
                self.assertAlmostEqual(float(e.get("constant")), math.sqrt(R * dlzka), delta=1e-6)
                zac = ne(e.find("lx:Start", NS).text)
                pi_ = ne(e.find("lx:PI", NS).text)
                kon = ne(e.find("lx:End", NS).text)
                # the tangent at the start points at PI
                smer = math.atan2(pi_[1] - zac[1], pi_[0] - zac[0])
                koniec, smer_konca = integruj_spiralu(zac, smer, dlzka, r, 1, vstupna)
                self.assertLess(math.dist(koniec, kon), tol)
                # and the tangent at the end passes through PI
                n, e_ = pi_[0] - kon[0], pi_[1] - kon[1]
                self.assertLess(abs(n * math.sin(smer_konca) - e_ * math.cos(smer_konca)), tol)
        oblk = prvky[2]
        c = ne(oblk.find("lx:Center", NS).text)
        for k in ("Start", "End"):
            self.assertAlmostEqual(math.dist(c, ne(oblk.find("lx:" + k, NS).text)), R,
                                   delta=tol)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
