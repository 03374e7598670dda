#!/usr/bin/env python3
"""Writes the coloring module's shipped content: the level files, the gallery
picture files and the two tables that list them.

    python3 tools/coloring_content/generate_content.py [resources folder]

The files are committed; run this again after changing a shape below. Levels
are described in level coordinates (y up, about -3..3 wide and -4..4 high);
parts are traced in the order given and painted with the palette given.
"""

import json
import math
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "resources")

# A cubic control length that makes n evenly spaced anchors follow a circle.
def round_length(n):
    return (4.0 / 3.0) * math.tan(math.pi / (2 * n)) / (2 * math.sin(math.pi / n))


def r3(v):
    return round(v, 4)


def path(anchors, closed=True, smooth=0.0):
    return {"anchors": [[r3(x), r3(y)] for x, y in anchors], "closed": closed, "autoControlLength": round(smooth, 4)}


def ellipse_points(cx, cy, rx, ry, n=8, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * k / n), cy + ry * math.sin(start + 2 * math.pi * k / n))
            for k in range(n)]


def ellipse(cx, cy, rx, ry, n=8, start=0.0):
    return path(ellipse_points(cx, cy, rx, ry, n, start), True, round_length(n))


def circle(cx, cy, r, n=8):
    return ellipse(cx, cy, r, r, n)


def poly(points):
    return path(points, True, 0.0)


def rect(cx, cy, w, h):
    return poly([(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)])


def star(cx, cy, outer, inner, n=5, start=math.pi / 2):
    points = []
    for k in range(2 * n):
        r = outer if k % 2 == 0 else inner
        a = start + math.pi * k / n
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(points)


def smooth(points, length=0.3, closed=True):
    return path(points, closed, length)


def line(points, smooth_length=0.0):
    return path(points, False, smooth_length)


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [1.0]


def palette(*colours):
    return [rgb(c) for c in colours]


def part(name, shape, colours=None, holes=None, paint=True, width=0.05, extra_line=None, extra_paint=None):
    p = {"name": name, "path": shape, "paint": paint, "width": width}
    if colours:
        p["colors"] = colours
    if holes:
        p["holes"] = holes
    if extra_line:
        p["extraLine"] = extra_line
    if extra_paint:
        p["extraPaint"] = extra_paint
    return p


def extra(name, outline, colour):
    return {"name": name, "outline": outline, "color": rgb(colour)}


def stroke(name, shape, width=0.04):
    """A part that is traced but not painted (whiskers, strings, hands)."""
    return part(name, shape, paint=False, width=width)


WARM = palette("#FFB300", "#FF7043", "#FFD54F")
SKY = palette("#4FC3F7", "#1E88E5", "#81D4FA")
LEAF = palette("#66BB6A", "#2E7D32", "#AED581")
BARK = palette("#8D6E63", "#5D4037", "#A1887F")
ROSE = palette("#EC407A", "#F48FB1", "#AD1457")
GREY = palette("#B0BEC5", "#78909C", "#ECEFF1")
PURPLE = palette("#AB47BC", "#7E57C2", "#CE93D8")
RED = palette("#E53935", "#FF7043", "#C62828")
CREAM = palette("#FFF3E0", "#FFE0B2", "#FFCC80")
DARK = palette("#455A64", "#263238", "#607D8B")

sparkle = lambda name, x, y: extra(name, star(x, y, 0.25, 0.1, 4), "#FFFFFF")

LEVELS = [
    ("Sunny day", [part("Sun", circle(0, 0, 1.6, 8), WARM,
                        extra_paint=[sparkle("Shine", 1.2, 1.2)])]),
    ("A heart for you", [part("Heart", smooth([(0, -2.2), (2.2, 0.4), (1.2, 1.8), (0, 0.9), (-1.2, 1.8), (-2.2, 0.4)], 0.3), ROSE)]),
    ("Home sweet home", [part("Walls", rect(0, -1, 3.6, 2.8), CREAM),
                         part("Roof", poly([(-2.3, 0.4), (2.3, 0.4), (0, 2.6)]), RED),
                         part("Door", rect(0, -1.7, 0.9, 1.4), BARK)]),
    ("Little fish", [part("Body", ellipse(-0.3, 0, 2.0, 1.2), SKY, holes=[circle(-1.4, 0.3, 0.25)]),
                     part("Tail", poly([(1.5, 0), (2.8, 1.1), (2.8, -1.1)]), WARM)]),
    ("Star light", [part("Star", star(0, 0.2, 2.4, 1.0), WARM, extra_line=[sparkle("Twinkle", 1.8, 2.0)])]),
    ("A tall tree", [part("Crown", circle(0, 1.2, 1.8, 8), LEAF),
                     part("Trunk", rect(0, -1.6, 0.8, 2.2), BARK)]),
    ("Kitty face", [part("Head", circle(0, 0, 1.8, 8), WARM),
                    part("Left ear", poly([(-1.6, 0.9), (-0.6, 1.6), (-1.5, 2.6)]), ROSE),
                    part("Right ear", poly([(1.6, 0.9), (0.6, 1.6), (1.5, 2.6)]), ROSE),
                    stroke("Whiskers left", line([(-0.6, -0.3), (-2.4, -0.1)])),
                    stroke("Whiskers right", line([(0.6, -0.3), (2.4, -0.1)]))]),
    ("Spring flower", [part("Petal %d" % (k + 1), circle(1.1 * math.cos(2 * math.pi * k / 5 + math.pi / 2),
                                                          1.1 * math.sin(2 * math.pi * k / 5 + math.pi / 2) + 0.6, 0.8),
                            ROSE) for k in range(5)] +
                      [part("Centre", circle(0, 0.6, 0.6), WARM),
                       stroke("Stem", line([(0, -0.2), (0.2, -1.8), (0, -3.2)], 0.3), width=0.06)]),
    ("Up and away", [part("Balloon", smooth([(0, -0.6), (1.5, 0.8), (1.2, 2.4), (0, 3.0), (-1.2, 2.4), (-1.5, 0.8)], 0.35), RED),
                     stroke("String", line([(0, -0.6), (0.3, -1.8), (-0.2, -3.0)], 0.3))]),
    ("Crescent moon", [part("Moon", circle(0, 0, 2.0, 8), WARM, holes=[circle(0.9, 0.5, 1.7, 8)])]),
    ("Hot cocoa", [part("Cup", poly([(-1.5, 1.2), (1.5, 1.2), (1.1, -1.6), (-1.1, -1.6)]), CREAM),
                   part("Handle", circle(1.8, 0, 0.75, 8), CREAM, holes=[circle(1.8, 0, 0.4, 8)]),
                   stroke("Steam", line([(0, 1.5), (0.3, 2.1), (-0.3, 2.7), (0, 3.3)], 0.4))]),
    ("Rainy days", [part("Canopy", smooth([(-2.4, 0.2), (-1.6, 1.5), (0, 2.2), (1.6, 1.5), (2.4, 0.2),
                                           (1.2, 0.5), (0, 0.2), (-1.2, 0.5)], 0.25), PURPLE),
                    stroke("Handle", line([(0, 0.2), (0, -2.2), (-0.5, -2.6)], 0.3), width=0.07)]),
    ("An apple a day", [part("Apple", smooth([(0, -2.0), (1.8, -0.8), (1.7, 1.1), (0.6, 1.6), (0, 1.2),
                                              (-0.6, 1.6), (-1.7, 1.1), (-1.8, -0.8)], 0.3), RED),
                        part("Leaf", smooth([(0.1, 1.5), (0.9, 2.0), (1.4, 2.6), (0.5, 2.4)], 0.3), LEAF),
                        stroke("Stem", line([(0, 1.2), (-0.1, 2.4)]), width=0.06)]),
    ("Set sail", [part("Hull", poly([(-2.4, -1.0), (2.4, -1.0), (1.6, -2.2), (-1.6, -2.2)]), BARK),
                  part("Sail", poly([(-0.1, -0.7), (-0.1, 2.6), (-2.0, -0.7)]), CREAM),
                  part("Flag", poly([(0.1, 2.6), (1.3, 2.2), (0.1, 1.8)]), RED),
                  stroke("Mast", line([(0.0, -1.0), (0.0, 2.8)]), width=0.05)]),
    ("Forest mushroom", [part("Cap", smooth([(-2.2, 0.2), (-1.6, 1.6), (0, 2.2), (1.6, 1.6), (2.2, 0.2)], 0.3), RED,
                              holes=[circle(-0.8, 1.2, 0.3), circle(0.7, 1.4, 0.35)]),
                         part("Stem", poly([(-0.7, 0.2), (0.7, 0.2), (0.9, -2.0), (-0.9, -2.0)]), CREAM)]),
    ("Road trip", [part("Body", poly([(-2.6, -0.8), (2.6, -0.8), (2.6, 0.4), (1.4, 0.6), (0.8, 1.6),
                                      (-1.0, 1.6), (-1.6, 0.6), (-2.6, 0.4)]), SKY),
                   part("Front wheel", circle(1.5, -0.9, 0.7, 8), DARK, holes=[circle(1.5, -0.9, 0.3, 8)]),
                   part("Back wheel", circle(-1.5, -0.9, 0.7, 8), DARK, holes=[circle(-1.5, -0.9, 0.3, 8)])]),
    ("To the stars", [part("Rocket", smooth([(0, 3.0), (0.9, 1.6), (0.9, -1.4), (-0.9, -1.4), (-0.9, 1.6)], 0.2), GREY,
                           holes=[circle(0, 0.9, 0.4, 8)]),
                      part("Left fin", poly([(-0.9, -0.2), (-1.8, -1.8), (-0.9, -1.4)]), RED),
                      part("Right fin", poly([(0.9, -0.2), (1.8, -1.8), (0.9, -1.4)]), RED),
                      part("Flame", poly([(-0.5, -1.5), (0.5, -1.5), (0, -2.8)]), WARM)]),
    ("Butterfly", [part("Upper left wing", ellipse(-1.3, 0.9, 1.2, 1.0), PURPLE),
                   part("Upper right wing", ellipse(1.3, 0.9, 1.2, 1.0), PURPLE),
                   part("Lower left wing", ellipse(-1.0, -0.9, 0.8, 0.7), ROSE),
                   part("Lower right wing", ellipse(1.0, -0.9, 0.8, 0.7), ROSE),
                   part("Body", ellipse(0, 0, 0.3, 1.8), DARK)]),
    ("Sweet treat", [part("Cone", poly([(-1.2, 0.4), (1.2, 0.4), (0, -3.0)]), BARK),
                     part("Scoop", circle(0, 1.3, 1.3, 8), ROSE),
                     part("Cherry", circle(0.3, 2.8, 0.35), RED)]),
    ("Snow friend", [part("Bottom", circle(0, -2.0, 1.5, 8), GREY),
                     part("Middle", circle(0, 0.3, 1.1, 8), GREY),
                     part("Head", circle(0, 2.1, 0.8, 8), GREY),
                     part("Nose", poly([(0, 2.0), (0.9, 1.9), (0, 2.2)]), WARM)]),
    ("Windy kite", [part("Kite", poly([(0, 2.8), (1.5, 0.8), (0, -1.2), (-1.5, 0.8)]), SKY),
                    stroke("Tail", line([(0, -1.2), (0.6, -2.0), (-0.4, -2.8), (0.3, -3.6)], 0.4))]),
    ("Autumn leaf", [part("Leaf", smooth([(0, -2.6), (1.6, -0.8), (1.8, 1.0), (0, 2.8), (-1.8, 1.0), (-1.6, -0.8)], 0.3), WARM),
                     stroke("Vein", line([(0, -3.0), (0, 2.4)]), width=0.04)]),
    ("Ring the bell", [part("Bell", smooth([(-2.0, -1.4), (-1.4, -0.4), (-1.2, 1.4), (0, 2.4), (1.2, 1.4),
                                            (1.4, -0.4), (2.0, -1.4)], 0.25), WARM),
                       part("Clapper", circle(0, -1.8, 0.4), BARK)]),
    ("Fluffy cloud", [part("Cloud", smooth([(-2.6, -0.8), (-2.4, 0.4), (-1.4, 0.9), (-0.6, 1.8), (0.8, 1.6),
                                            (1.5, 0.8), (2.5, 0.4), (2.6, -0.8)], 0.35), SKY)]),
    ("Shiny gem", [part("Crown", poly([(-2.0, 0.8), (-1.0, 1.8), (1.0, 1.8), (2.0, 0.8)]), SKY),
                   part("Pavilion", poly([(-2.0, 0.8), (2.0, 0.8), (0, -2.4)]), PURPLE)]),
    ("Juicy pear", [part("Pear", smooth([(0, -2.4), (1.7, -1.2), (1.3, 0.6), (0.6, 1.8), (0, 2.2), (-0.6, 1.8),
                                         (-1.3, 0.6), (-1.7, -1.2)], 0.3), LEAF),
                    stroke("Stem", line([(0, 2.2), (0.2, 3.0)]), width=0.06)]),
    ("Little bird", [part("Body", ellipse(0, 0, 1.8, 1.3), SKY, holes=[circle(0.9, 0.5, 0.2)]),
                     part("Wing", smooth([(-0.8, 0.2), (0.4, 0.4), (0.2, -0.6), (-0.6, -0.8)], 0.3), SKY),
                     part("Beak", poly([(1.7, 0.3), (2.6, 0.0), (1.7, -0.2)]), WARM)]),
    ("Paw print", [part("Pad", ellipse(0, -0.8, 1.5, 1.2), ROSE)] +
                  [part("Toe %d" % (k + 1), ellipse(x, y, 0.5, 0.65), ROSE)
                   for k, (x, y) in enumerate([(-1.6, 0.9), (-0.6, 1.7), (0.6, 1.7), (1.6, 0.9)])]),
    ("Tick tock", [part("Clock", circle(0, 0, 2.2, 8), CREAM, holes=[circle(0, 0, 1.8, 8)]),
                   part("Face", circle(0, 0, 1.6, 8), SKY),
                   stroke("Hour hand", line([(0, 0), (0.8, 0.6)]), width=0.06),
                   stroke("Minute hand", line([(0, 0), (0, 1.4)]), width=0.04)]),
    ("Birthday cake", [part("Bottom layer", rect(0, -1.8, 4.0, 1.2), ROSE),
                       part("Top layer", rect(0, -0.5, 3.0, 1.2), CREAM),
                       part("Candle", rect(0, 0.7, 0.3, 1.2), SKY),
                       part("Flame", smooth([(0, 1.4), (0.25, 1.8), (0, 2.3), (-0.25, 1.8)], 0.3), WARM)]),
    ("Donut time", [part("Donut", circle(0, 0, 2.2, 8), BARK, holes=[circle(0, 0, 0.8, 8)]),
                    part("Icing", smooth([(-1.9, 0.3), (-1.3, 1.4), (0, 1.9), (1.3, 1.4), (1.9, 0.3), (1.1, 0.2),
                                          (0.7, 0.8), (0, 1.0), (-0.7, 0.8), (-1.1, 0.2)], 0.25), ROSE)]),
    ("Ringed planet", [part("Planet", circle(0, 0, 1.5, 8), PURPLE),
                       part("Ring", ellipse(0, 0, 2.8, 0.7, 12), WARM, holes=[ellipse(0, 0, 2.0, 0.4, 12)])]),
]

# Brush rewards by level number (each ends a reward segment).
REWARDS = {5: ["brush_crayon"], 10: ["brush_marker"], 15: ["brush_watercolor"], 20: ["brush_glitter"],
           25: ["brush_neon", "brush_rainbow"], 30: ["brush_rainbow"]}


def point_in_polygon(x, y, polygon):
    inside = False
    n = len(polygon)
    for i in range(n):
        ax, ay = polygon[i]
        bx, by = polygon[(i + 1) % n]
        if (ay > y) != (by > y) and ax + (bx - ax) / (by - ay) * (y - ay) > x:
            inside = not inside
    return inside


def distance_to_edges(x, y, polygon):
    best = float("inf")
    n = len(polygon)
    for i in range(n):
        ax, ay = polygon[i]
        bx, by = polygon[(i + 1) % n]
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
        best = min(best, math.hypot(x - (ax + t * dx), y - (ay + t * dy)))
    return best


def grid_points(polygon, spacing=0.6, margin=0.15):
    xs = [p[0] for p in polygon]
    ys = [p[1] for p in polygon]
    points = []
    y = math.floor(min(ys) / spacing) * spacing
    while y <= max(ys):
        x = math.floor(min(xs) / spacing) * spacing
        while x <= max(xs):
            if point_in_polygon(x, y, polygon) and distance_to_edges(x, y, polygon) > margin:
                points.append([r3(x), r3(y)])
            x += spacing
        y += spacing
    if not points:  # a small part: its middle
        points.append([r3(sum(xs) / len(xs)), r3(sum(ys) / len(ys))])
    return points


def round_polygon(cx, cy, r, n=24):
    return ellipse_points(cx, cy, r, r, n)


def gallery_part(name, polygon, colour):
    return {"name": name, "outline": {"anchors": [[r3(x), r3(y)] for x, y in polygon], "closed": True,
                                      "autoControlLength": 0.0},
            "color": rgb(colour), "paintingPointRadius": 50, "requiredPoints": grid_points(polygon)}


GALLERY = [
    (1, None, [gallery_part("Sky", [(-3, -1), (3, -1), (3, 4), (-3, 4)], "#81D4FA"),
               gallery_part("Hill", [(-3, -4), (3, -4), (3, -1), (1, 0.2), (-1, -0.4), (-3, -1)], "#66BB6A"),
               gallery_part("Sun", round_polygon(1.6, 2.6, 0.8), "#FFB300")]),
    (2, 3, [gallery_part("Sea", [(-3, -4), (3, -4), (3, -1.5), (-3, -1.5)], "#1E88E5"),
            gallery_part("Boat", [(-1.8, -1.3), (1.8, -1.3), (1.2, -2.2), (-1.2, -2.2)], "#8D6E63"),
            gallery_part("Sail", [(0, -1.1), (0, 2.2), (-1.6, -1.1)], "#FFF3E0")]),
    (3, None, [gallery_part("Pot", [(-1.2, -3.5), (1.2, -3.5), (1.6, -1.5), (-1.6, -1.5)], "#FF7043"),
               gallery_part("Plant", round_polygon(0, 0.4, 1.8), "#2E7D32"),
               gallery_part("Bloom", round_polygon(0.5, 1.2, 0.6), "#EC407A")]),
    (4, 6, [gallery_part("House", [(-2, -3), (2, -3), (2, 0), (-2, 0)], "#FFE0B2"),
            gallery_part("Roof", [(-2.6, 0), (2.6, 0), (0, 2.4)], "#C62828"),
            gallery_part("Window", [(-1.4, -1.6), (-0.4, -1.6), (-0.4, -0.6), (-1.4, -0.6)], "#81D4FA"),
            gallery_part("Door", [(0.4, -3), (1.4, -3), (1.4, -1.2), (0.4, -1.2)], "#5D4037")]),
    (5, 9, [gallery_part("Night", [(-3, -4), (3, -4), (3, 4), (-3, 4)], "#263238"),
            gallery_part("Moon", round_polygon(-1.2, 1.8, 1.0), "#FFD54F"),
            gallery_part("Star", [(1.5, 2.9), (1.8, 2.2), (2.5, 2.1), (1.95, 1.65), (2.1, 0.9), (1.5, 1.3),
                                  (0.9, 0.9), (1.05, 1.65), (0.5, 2.1), (1.2, 2.2)], "#FFFFFF")]),
    (6, None, [gallery_part("Body", round_polygon(0, -0.8, 2.0), "#FFB300"),
               gallery_part("Head", round_polygon(0, 2.0, 1.2), "#FFB300"),
               gallery_part("Nose", round_polygon(0, 1.8, 0.3, 12), "#EC407A")]),
    (7, 12, [gallery_part("Trunk", [(-0.4, -3.6), (0.4, -3.6), (0.4, -0.5), (-0.4, -0.5)], "#795548"),
             gallery_part("Leaves", [(-2.4, -0.8), (2.4, -0.8), (0, 3.4)], "#388E3C"),
             gallery_part("Star", round_polygon(0, 3.3, 0.35, 12), "#FFD54F")]),
    (8, 15, [gallery_part("Fishbowl", round_polygon(0, 0, 2.6), "#B3E5FC"),
             gallery_part("Fish", [(-1.2, 0), (0.2, 0.8), (1.0, 0), (0.2, -0.8)], "#FF7043"),
             gallery_part("Fin", [(1.0, 0), (1.8, 0.7), (1.8, -0.7)], "#FFB300")]),
]


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(value, out, indent=1)
        out.write("\n")


def csv_cell(values):
    text = ",".join(values)
    return '"%s"' % text if "," in text else text


def main():
    levels_dir = os.path.join(ROOT, "Mirravel", "Levels")
    rows = ["Level,PrefabName,Description,Rewards,AltReward"]
    for number, (description, parts) in enumerate(LEVELS, start=1):
        name = "level_%02d" % number
        write_json(os.path.join(levels_dir, name + ".json"), {"parts": parts})
        rows.append("%d,%s,%s,%s," % (number, name, description, csv_cell(REWARDS.get(number, []))))
    os.makedirs(os.path.join(ROOT, "BlueprintData", "Mirravel"), exist_ok=True)
    with open(os.path.join(ROOT, "BlueprintData", "Mirravel", "MirravelLevelData.csv"), "w") as out:
        out.write("\n".join(rows) + "\n")

    gallery_rows = ["Id,Image,UnlockAtLevel"]
    for picture_id, unlock, parts in GALLERY:
        write_json(os.path.join(ROOT, "Mirravel", "Gallery", "Gallery_%d.json" % picture_id), {"parts": parts})
        gallery_rows.append("%d,gallery_image_%d,%s" % (picture_id, picture_id, "" if unlock is None else unlock))
    with open(os.path.join(ROOT, "BlueprintData", "Mirravel", "Gallery.csv"), "w") as out:
        out.write("\n".join(gallery_rows) + "\n")
    print("wrote %d levels and %d gallery pictures under %s" % (len(LEVELS), len(GALLERY), ROOT))


if __name__ == "__main__":
    main()
