#!/usr/bin/env python3
"""The GIS files read back by GDAL's own Python bindings, the GeoPackage also by sqlite, the KML
coordinates against gdaltransform and OSR: per (format, kind of session) what the reader finds. The
points are compared with the points file of the same session (python's csv), the route with the
exact geometry of the worked example in test_vymena.py. Usage: test_gis.py PROGRAM"""
import csv
import json
import math
import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

from osgeo import gdal, ogr, osr

import test_vymena as v

gdal.UseExceptions()

HLAVNE = {"A", "TK", "K", "KT", "B"}
VRSTVY_DXF = {"trasa": "TRASA", "hlavne_body": "HLAVNE_BODY", "body": "BODY"}

# (format, kind) -> the session: the corner of the worked example, the steps of its listings
# and the options that add points or columns.
DRUHY = {"kratky": (v.SJTSK, [50], []), "dva zoznamy": (v.SJTSK, [20, 40], []),
         "miestna sustava": (v.MIESTNE, [20], []),
         "odsadenia": (v.SJTSK, [20], ["--odsadenia", "-3.5,3.5"]),
         "stanovisko": (v.SJTSK, [20], v.STANOVISKO)}
FORMATY = ("gpkg", "geojson", "dxf", "kml")
PRIPADY = ([(f, d) for f in FORMATY for d in ("kratky", "dva zoznamy", "miestna sustava",
                                               "odsadenia")] + [("gpkg", "stanovisko")])


def vrstva_riadku(r):
    """A main point's row, also one a stake-out point falls on, is named by the main point."""
    return "hlavne_body" if r["id"].split("-")[1] in HLAVNE else "body"


def hlavicka_dxf(subor):
    """The HEADER section's variables as DXF's text has them: pairs of lines, a group code and
    its value; a variable is the 9 naming it, then its groups up to the next 9 or 0."""
    with open(subor, newline="") as f:
        riadky = [r.strip() for r in f.read().splitlines()]
    pary = list(zip(riadky[0::2], riadky[1::2]))
    i = pary.index(("2", "HEADER"))
    premenne, meno = {}, None
    for kod, hodnota in pary[i + 1:]:
        if kod == "0":
            break
        if kod == "9":
            meno = hodnota
            premenne[meno] = []
        elif meno is not None:
            premenne[meno].append((kod, hodnota))
    return premenne


def prevod_uhlov(s):
    """The GeoPackage's metadata of the whole file (gpkg_metadata_reference scope geopackage):
    the items GDAL keeps in its XML, key -> value, of those that name the factor of the angles."""
    polozky = {}
    for (xml,) in s.execute("SELECT m.metadata FROM gpkg_metadata m JOIN gpkg_metadata_reference r "
                            "ON r.md_file_id = m.id WHERE r.reference_scope = 'geopackage'"):
        for mdi in ET.fromstring(xml).iter("MDI"):
            if mdi.get("key").startswith("obluk_"):
                polozky[mdi.get("key")] = mdi.text
    return polozky


# KML: the worked example at a corner (Y, X), and of its points those that the transformation PROJ
# takes point by point turns otherwise than the one it takes for the listing's area: "some" on
# the edge of the overlap of the Czech transformation's area with the Slovak one's (about
# 19.08 E at 49.2 N, where the Czech area's rectangle in EPSG:5514 ends), "all" in the Slovak
# part of the Czech rectangle (19.05 E), "none" within both rectangles (18.0 E, 48.9 N) and in
# the east of Slovakia. "outside": in Hungary (17.6 E, 47.6 N), south of every transformation's
# area, where for the area PROJ has only a ballpark one: point by point there.
OBLASTI_KML = [("okraj prekryvu", (418650.0, 1176200.0), "niektore"),
               ("slovenska cast prekryvu", (421000.0, 1176200.0), "vsetky"),
               ("prekryv", v.SJTSK, "ziadne"),
               ("vychodne Slovensko", (263400.0, 1239600.0), "ziadne"),
               ("mimo", (542900.0, 1344600.0), "mimo")]


def system(kod):
    s = osr.SpatialReference()
    s.ImportFromEPSG(kod)
    s.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
    return s


def prevod(volby=None, spat=False):
    """EPSG:5514 to WGS 84 (longitude first), or back; None when PROJ has no transformation."""
    a, b = system(5514), system(4326)
    if spat:
        a, b = b, a
    if volby is None:
        return osr.CoordinateTransformation(a, b)
    gdal.PushErrorHandler("CPLQuietErrorHandler")
    try:
        return osr.CreateCoordinateTransformation(a, b, volby)
    finally:
        gdal.PopErrorHandler()


def oblast(y0, x0):
    """The rectangle of the worked example (its arc lies within its main points' rectangle) in
    WGS 84 degrees, west, south, east, north, as OSR turns a rectangle of EPSG:5514."""
    return prevod().TransformBounds(-(y0 + 150), -(x0 + 100), -y0, -(x0 - 50), 21)


def poloha_riadku(y0, x0, r):
    """(easting, northing) of a row of the points file on the exact route of the worked example:
    a main point by its name, the points every 20 m by their chainage."""
    hlavne = {"A": 0, "TK": 50, "K": 50 + v.OBLUK / 2, "KT": 50 + v.OBLUK, "B": 100 + v.OBLUK}
    y, x = v.presna_poloha(y0, x0, hlavne.get(r["bod"], float(r["stanicenie"])))
    return -y, -x


def metre(a, b):
    """The distance of two points in WGS 84 degrees (m), near enough for centimetres."""
    return math.hypot((a[0] - b[0]) * 111320 * math.cos(math.radians(a[1])),
                      (a[1] - b[1]) * 111132)


class Gis(unittest.TestCase):
    def spusti(self, pripona, druh):
        d = tempfile.mkdtemp()
        subor = os.path.join(d, "trasa." + pripona)
        body = os.path.join(d, "body.csv")
        y0x0, kroky, volby = DRUHY[druh]
        b = v.spusti(["--presne", "--gis", subor, "--body", body] + volby, v.vstup(*y0x0, kroky))
        with open(body, newline="") as f:
            riadky = list(csv.DictReader(f))
        return b, subor, riadky, y0x0, len(kroky)

    def over_trasu(self, vrcholy, y0x0, riadky):
        """The line (easting, northing) runs from A to B through TK and KT and every point of
        the axis the listing stakes out; every vertex lies on the exact route and no chord of
        the arc departs from it by more than 1 cm."""
        p = {k: (-y, -x) for k, (y, x) in v.presne_body(*y0x0).items()}
        self.assertLess(math.dist(vrcholy[0], p["A"]), 1e-6)
        self.assertLess(math.dist(vrcholy[-1], p["B"]), 1e-6)
        for bod in ("TK", "KT"):
            self.assertLess(min(math.dist(w, p[bod]) for w in vrcholy), 1e-6, bod)

        def na_useku(w, a, b):
            t = ((w[0] - a[0]) * (b[0] - a[0]) + (w[1] - a[1]) * (b[1] - a[1])) / math.dist(a, b) ** 2
            return -1e-9 <= t <= 1 + 1e-9 and math.dist(w, (a[0] + t * (b[0] - a[0]),
                                                            a[1] + t * (b[1] - a[1]))) < 1e-6

        na_obluku = [abs(math.dist(w, p["S"]) - v.R) < 1e-6 for w in vrcholy]
        for w, o in zip(vrcholy, na_obluku):
            self.assertTrue(o or na_useku(w, p["A"], p["TK"]) or na_useku(w, p["KT"], p["B"]), w)
        for (a, b), (oa, ob) in zip(zip(vrcholy, vrcholy[1:]), zip(na_obluku, na_obluku[1:])):
            if oa and ob:
                stred = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
                self.assertLessEqual(v.R - math.dist(stred, p["S"]), 0.01 + 1e-9)
        # the points of the axis, as the points file has them to the millimetre
        for r in riadky:
            if r.get("odsadenie", "0.000") not in ("0.000", "-0.000"):
                continue
            bod = (-float(r["y"]), -float(r["x"]))
            self.assertLess(min(math.dist(w, bod) for w in vrcholy), 0.0006, r["id"])
        # no coarser than needed either: the arc of 50 pi m in chords of about 2.8 m, and the
        # points of the listing
        self.assertLess(sum(na_obluku), 70 + len(riadky))

    def over_body(self, prvky, riadky):
        """prvky: (layer, attributes, easting, northing) of every point, in order."""
        podla_id = {p[1]["id"]: p for p in prvky}
        self.assertEqual(len(podla_id), len(prvky))
        self.assertEqual(sorted(podla_id), sorted(r["id"] for r in riadky))
        for r in riadky:
            vrstva, a, e, n = podla_id[r["id"]]
            self.assertEqual(vrstva, vrstva_riadku(r), r["id"])
            # the very digits of the console and the points file, in EPSG:5514's axes
            self.assertEqual("%.3f" % -e, r["y"])
            self.assertEqual("%.3f" % -n, r["x"])
            if a.get("zoznam") is not None:
                self.assertEqual(str(a["zoznam"]), r["zoznam"])
                self.assertEqual("%.3f" % a["stanicenie"], r["stanicenie"])
                self.assertEqual(a["usek"], r["usek"])
                # text: a number, a main point's name, or nothing (a main point's offsets)
                self.assertEqual(a["bod"], r["bod"], r["id"])
                self.assertEqual(a["kod"], r["kod"])
                self.assertEqual("%.3f" % a["odsadenie"], r.get("odsadenie", "0.000"))

    def body_vrstiev(self, ds, vrstva_prvku):
        prvky, trasy = [], []
        for i in range(ds.GetLayerCount()):
            for f in ds.GetLayer(i):
                g = f.GetGeometryRef()
                a = f.items()
                meno = vrstva_prvku(ds.GetLayer(i), f)
                if g.GetGeometryType() == ogr.wkbLineString:
                    trasy.append((meno, g.GetPoints()))
                elif meno is not None:
                    prvky.append((meno, a, g.GetX(), g.GetY()))
        return prvky, trasy

    def test_tabulka(self):
        for pripona, druh in PRIPADY:
            with self.subTest(format=pripona, druh=druh):
                self.over(pripona, druh)

    def test_viac_suborov(self):
        """--gis given for several formats: each file holds the same route and points."""
        d = tempfile.mkdtemp()
        mena = [os.path.join(d, "t." + p) for p in ("gpkg", "geojson", "dxf")]
        y0x0, kroky, volby = DRUHY["kratky"]
        argumenty = ["--presne"]
        for m in mena:
            argumenty += ["--gis", m]
        b = v.spusti(argumenty, v.vstup(*y0x0, kroky))
        self.assertEqual((b.returncode, b.stderr), (0, ""))
        self.assertEqual(sorted(os.listdir(d)), sorted(os.path.basename(m) for m in mena))
        pocty = []
        for m in mena:
            ds = gdal.OpenEx(m, gdal.OF_VECTOR)
            self.assertIsNotNone(ds, m)
            pocty.append(sum(ds.GetLayer(i).GetFeatureCount() for i in range(ds.GetLayerCount())))
        # DXF adds a text beside every point
        self.assertEqual(pocty[0], pocty[1])
        self.assertGreater(pocty[2], pocty[0])
        # the same file twice is refused at the start
        b = v.spusti(["--gis", mena[0], "--gis", mena[0]], "k\n")
        self.assertEqual(b.returncode, 2)
        self.assertEqual(len(b.stderr.splitlines()), 1, b.stderr)

    def over(self, pripona, druh):
        b, subor, riadky, y0x0, pocet = self.spusti(pripona, druh)
        if druh == "odsadenia":
            # the offset points are there, named as in the points file
            self.assertIn("1-1L3.50", [r["id"] for r in riadky])
            self.assertIn("-3.500", [r["odsadenie"] for r in riadky])
        miestne = y0x0 == v.MIESTNE
        if pripona == "kml" and miestne:
            # WGS 84 needs S-JTSK: the listing is refused in one line; a file that took no
            # listing is not written at all
            self.assertEqual(b.returncode, 1)
            self.assertEqual(len(b.stderr.splitlines()), 1, b.stderr)
            self.assertIn("miestne", b.stderr)
            self.assertEqual(os.listdir(os.path.dirname(subor)), ["body.csv"])
            return
        self.assertEqual((b.returncode, b.stderr), (0, ""))
        self.assertEqual(sorted(os.listdir(os.path.dirname(subor))),
                         ["body.csv", "trasa." + pripona])
        ds = gdal.OpenEx(subor, gdal.OF_VECTOR)
        if pripona in ("gpkg", "kml"):
            self.assertEqual([ds.GetLayer(i).GetName() for i in range(ds.GetLayerCount())],
                             ["trasa", "hlavne_body", "body"])
            prvky, trasy = self.body_vrstiev(ds, lambda l, f: l.GetName())
        elif pripona == "geojson":
            self.assertEqual(ds.GetLayerCount(), 1)
            prvky, trasy = self.body_vrstiev(ds, lambda l, f: f["vrstva"])
            self.assertEqual({t[0] for t in trasy}, {"trasa"})
        else:
            # metres and metric, so that a metric drawing inserts the file unscaled
            premenne = hlavicka_dxf(subor)
            self.assertEqual(premenne.get("$INSUNITS"), [("70", "6")])
            self.assertEqual(premenne.get("$MEASUREMENT"), [("70", "1")])
            dxf = {h: k for k, h in VRSTVY_DXF.items()}
            # the DXF's points; its texts, the ids beside them, apart
            texty = [f["Text"] for f in ds.GetLayer(0) if f["Text"]]
            self.assertEqual(sorted(texty), sorted(r["id"] for r in riadky))
            prvky, trasy = self.body_vrstiev(
                ds, lambda l, f: None if f["Text"] else dxf[f["Layer"]])
            # a point's id is the text 0.3 m north-east of it
            # (two listings of one curve share points: their texts in the order written)
            popisy = {}
            for f in ds.GetLayer(0):
                if f["Text"]:
                    g = f.GetGeometryRef()
                    k = (round(g.GetX() - 0.3, 3), round(g.GetY() - 0.3, 3))
                    popisy.setdefault(k, []).append(f["Text"])
            prvky = [(m, {"id": popisy[(round(e, 3), round(n, 3))].pop(0)}, e, n)
                     for m, _, e, n in prvky]
            self.assertEqual({t[0] for t in trasy}, {"trasa"})
        self.assertEqual(len(trasy), pocet)
        if pripona == "kml":
            self.over_kml(trasy, prvky, riadky)
            return
        for i, (_, vrcholy) in enumerate(trasy):
            zoznam = str(i + 1)
            self.over_trasu(vrcholy, y0x0, [r for r in riadky if r["zoznam"] == zoznam])
        # DXF keeps no attributes but the layer
        self.over_body(prvky, riadky)
        srs = ds.GetLayer(0).GetSpatialRef()
        if pripona == "geojson":
            # without a crs member a reader takes WGS 84: the file itself must say 5514 or nothing
            with open(subor) as f:
                crs = json.load(f).get("crs")
            self.assertEqual(crs is None, miestne)
            if not miestne:
                self.assertIn("5514", json.dumps(crs))
        elif pripona == "gpkg":
            # a local grid: a Cartesian system of no authority, never a geographic one
            if miestne:
                self.assertTrue(srs.IsLocal() and srs.GetAuthorityCode(None) is None)
            else:
                self.assertEqual(srs.GetAuthorityCode(None), "5514")
        if pripona == "gpkg":
            self.over_sqlite(subor, miestne, riadky, pocet)

    def test_prevod_uhlov(self):
        """The factor the metadata names: exact with the file alone, the customary one only
        with --ro-63662."""
        for volby, prevod in [([], "presne 200/pi"), (["--ro-63662"], "63.662")]:
            with self.subTest(volby=volby):
                subor = os.path.join(tempfile.mkdtemp(), "uhly.gpkg")
                b = v.spusti(volby + ["--gis", subor], v.vstup(*v.SJTSK, [50]))
                self.assertEqual(b.returncode, 0, b.stderr)
                polozky = prevod_uhlov(sqlite3.connect(subor))
                self.assertEqual(polozky["obluk_prevod_uhlov"], prevod)
                self.assertAlmostEqual(float(polozky["obluk_gon_na_radian"]),
                                       63.662 if volby else 200 / math.pi, delta=1e-12)

    def over_sqlite(self, subor, miestne, riadky, pocet):
        s = sqlite3.connect(subor)
        # -1: GeoPackage's undefined Cartesian system (0 would be the undefined geographic one)
        srs = -1 if miestne else 5514
        for tabulka in ("gpkg_contents", "gpkg_geometry_columns"):
            obsah = dict(s.execute("SELECT table_name, srs_id FROM %s" % tabulka))
            self.assertEqual(obsah, {"trasa": srs, "hlavne_body": srs, "body": srs}, tabulka)
        if not miestne:
            self.assertEqual(s.execute("SELECT organization, organization_coordsys_id FROM "
                                       "gpkg_spatial_ref_sys WHERE srs_id = 5514").fetchall(),
                             [("EPSG", 5514)])
        self.assertEqual(s.execute("SELECT COUNT(*) FROM trasa").fetchone()[0], pocet)
        # the factor of the angles, 200/pi with --presne, as the file's own metadata
        polozky = prevod_uhlov(s)
        self.assertEqual(polozky["obluk_prevod_uhlov"], "presne 200/pi")
        self.assertAlmostEqual(float(polozky["obluk_gon_na_radian"]), 200 / math.pi, delta=1e-12)
        for vrstva in ("hlavne_body", "body"):
            ocakavane = [(r["id"], int(r["zoznam"]), r["bod"], r["stanicenie"], r["usek"],
                          r["kod"]) for r in riadky if vrstva_riadku(r) == vrstva]
            najdene = [(i, z, b, "%.3f" % st, u, k) for i, z, b, st, u, k in s.execute(
                "SELECT id, zoznam, bod, stanicenie, usek, kod FROM %s ORDER BY fid" % vrstva)]
            self.assertEqual(najdene, ocakavane)
            typy = {m: t for _, m, t, *_ in s.execute("PRAGMA table_info(%s)" % vrstva)}
            self.assertEqual(typy["bod"], "TEXT")

    def over_kml(self, trasy, prvky, riadky):
        """WGS 84 longitude and latitude as gdaltransform gives them from EPSG:5514."""
        podla_id = {p[1]["Name"]: p for p in prvky}
        self.assertEqual(sorted(podla_id), sorted(r["id"] for r in riadky))
        prvky = [podla_id[r["id"]] for r in riadky]
        vstup = "".join("-%s -%s\n" % (r["y"], r["x"]) for r in riadky)
        von = subprocess.run(["gdaltransform", "-s_srs", "EPSG:5514", "-t_srs", "EPSG:4326"],
                             input=vstup, capture_output=True, text=True, check=True).stdout
        for p, riadok in zip(prvky, von.splitlines()):
            lon, lat = map(float, riadok.split()[:2])
            # 1e-8 degree: a millimetre
            self.assertAlmostEqual(p[2], lon, delta=1e-8)
            self.assertAlmostEqual(p[3], lat, delta=1e-8)
        self.assertEqual(len(trasy[0][1]) > 50, True)

    def test_kml_oblasti(self):
        """Every point of a listing in the KML turned by one transformation: the one PROJ takes
        for the listing's area, as OSR with that area of interest gives it, within 1e-9
        degree."""
        for meno, y0x0, ine in OBLASTI_KML:
            with self.subTest(oblast=meno):
                self.over_oblast(y0x0, ine)

    def over_oblast(self, y0x0, ine):
        d = tempfile.mkdtemp()
        subor, body = os.path.join(d, "t.kml"), os.path.join(d, "body.csv")
        b = v.spusti(["--presne", "--gis", subor, "--body", body], v.vstup(*y0x0, [20]))
        self.assertEqual((b.returncode, b.stderr), (0, ""))
        with open(body, newline="") as f:
            riadky = list(csv.DictReader(f))
        ds = gdal.OpenEx(subor, gdal.OF_VECTOR)
        prvky, trasy = self.body_vrstiev(ds, lambda l, f: l.GetName())
        self.assertEqual(len(trasy), 1)
        podla_id = {p[1]["Name"]: p[2:] for p in prvky}
        self.assertEqual(sorted(podla_id), sorted(r["id"] for r in riadky))

        zapad, juh, vychod, sever = oblast(*y0x0)
        volby = osr.CoordinateTransformationOptions()
        volby.SetAreaOfInterest(zapad, juh, vychod, sever)
        volby.SetBallparkAllowed(False)
        s_oblastou = prevod(volby)
        po_bodoch = prevod()
        if ine == "mimo":
            self.assertIsNone(s_oblastou)
            self.over_mimo(y0x0, riadky, podla_id, (zapad, juh, vychod, sever))
            return
        # the transformation PROJ puts first for that area, as a pipeline of its own
        retazec = subprocess.run(
            ["projinfo", "-s", "EPSG:5514", "-t", "EPSG:4326", "--spatial-test", "intersects",
             "--bbox", "%.12g,%.12g,%.12g,%.12g" % (zapad, juh, vychod, sever), "-o", "PROJ",
             "-q", "--single-line"], capture_output=True, text=True, check=True).stdout.strip()
        volby = osr.CoordinateTransformationOptions()
        volby.SetOperation(retazec)
        jedna = prevod(volby)
        volby = osr.CoordinateTransformationOptions()
        volby.SetOperation(retazec, True)
        jedna_spat = prevod(volby, spat=True)

        # (easting, northing) on the exact route -> the KML's degrees
        dvojice = []
        for r in riadky:
            en = poloha_riadku(*y0x0, r)
            self.assertEqual(("%.3f" % -en[0], "%.3f" % -en[1]), (r["y"], r["x"]), r["id"])
            dvojice.append((en, podla_id[r["id"]]))
            for ct in (s_oblastou, jedna):
                ocakavane = ct.TransformPoint(*en)[:2]
                self.assertAlmostEqual(podla_id[r["id"]][0], ocakavane[0], delta=1e-9)
                self.assertAlmostEqual(podla_id[r["id"]][1], ocakavane[1], delta=1e-9)

        # the route's vertices: turned back by that one transformation every one lies on the
        # exact route (a vertex turned by another one would lie 0.4 m or more off it). PROJ's
        # inverse of a Helmert shift is millimetres off its forward way (the heights differ):
        # corrected by the forward way itself until it gives the vertex.
        def nazad(w):
            ciel = jedna_spat.TransformPoint(*w)[:2]
            en = ciel
            for _ in range(5):
                spat = jedna_spat.TransformPoint(*jedna.TransformPoint(*en)[:2])[:2]
                en = (en[0] + ciel[0] - spat[0], en[1] + ciel[1] - spat[1])
            self.assertLess(metre(jedna.TransformPoint(*en)[:2], w), 1e-7)
            return en

        vrcholy = [w[:2] for w in trasy[0][1]]
        spat = [nazad(w) for w in vrcholy]
        self.over_trasu(spat, y0x0, riadky)
        dvojice += list(zip(spat, vrcholy))

        # and point by point PROJ would have turned them otherwise where the table says
        odchylky = [metre(po_bodoch.TransformPoint(*en)[:2], w) for en, w in dvojice]
        if ine == "vsetky":
            self.assertGreater(min(odchylky), 0.01)
        elif ine == "ziadne":
            self.assertLess(max(odchylky), 1e-5)
        else:
            self.assertGreater(max(odchylky), 0.01)
            self.assertLess(min(odchylky), 1e-5)

    def over_mimo(self, y0x0, riadky, podla_id, oblast_zoznamu):
        """Outside every transformation's area: the points as PROJ turns them one by one, not by
        the ballpark transformation it would take for the area, 50 m and more off."""
        volby = osr.CoordinateTransformationOptions()
        volby.SetAreaOfInterest(*oblast_zoznamu)
        priblizne = prevod(volby)
        po_bodoch = prevod()
        for r in riadky:
            en = poloha_riadku(*y0x0, r)
            ocakavane = po_bodoch.TransformPoint(*en)[:2]
            self.assertAlmostEqual(podla_id[r["id"]][0], ocakavane[0], delta=1e-9)
            self.assertAlmostEqual(podla_id[r["id"]][1], ocakavane[1], delta=1e-9)
            self.assertGreater(metre(priblizne.TransformPoint(*en)[:2], ocakavane), 50)


if __name__ == "__main__":
    v.PROGRAM = sys.argv.pop(1)
    unittest.main()
