#!/usr/bin/python3
"""Writes the DXF fixtures beside this script with an independent library (python3-ezdxf)."""
from pathlib import Path

import ezdxf

ezdxf.options.write_fixed_meta_data_for_testing = True
FROM_BELOW = {"extrusion": (0, 0, -1)}


def plate(document):
    """Lines, circles and arcs on layers and seen from below, beside a block and a text."""
    for layer in ("OUTLINE", "ARCH", "LINE"):
        document.layers.add(layer, color=3)
    document.blocks.new("UNUSED").add_circle((7, 7), 7)

    space = document.modelspace()
    space.add_arc((1000, 550), 50, 270, 90, dxfattribs={"layer": "ARCH"})
    space.add_line((800, 500), (1000, 500), dxfattribs={"layer": "OUTLINE", "color": 10})
    space.add_circle((1000, 550), 20, dxfattribs={"layer": "LINE", "color": 5})
    space.add_polyline2d([(1, 2), (3, 4), (5, 6)])
    space.add_text("CIRCLE")
    space.add_line((1000, 600), (800, 600), dxfattribs={"color": 1, **FROM_BELOW})
    space.add_circle((-850, 550, 3), 10, dxfattribs=FROM_BELOW)
    space.add_arc((-800, 550), 50, 0, 90, dxfattribs=FROM_BELOW)


def arcs(document):
    """Arcs whose angles lie more than a turn apart, each of radius 10."""
    space = document.modelspace()
    space.add_arc((0, 0), 10, 10, 380)
    space.add_arc((40, 0), 10, -170, 200)
    space.add_arc((80, 0), 10, 300, 30)
    space.add_arc((120, 0), 10, 0, 720)
    space.add_arc((160, 0), 10, 10, 380, dxfattribs=FROM_BELOW)


def bracket(document):
    """An outline drawn as a polyline, a bolt inserted from a block, and a bend line."""
    bolt = document.blocks.new("BOLT")
    bolt.add_circle((0, 0), 4)
    bolt.add_attdef("SIZE", (5, 0))
    space = document.modelspace()
    outline = [(0, 0), (100, 0), (100, 60), (0, 60)]
    if document.dxfversion == "AC1009":
        space.add_polyline2d(outline, close=True)
    else:
        space.add_lwpolyline(outline, close=True)
    space.add_blockref("BOLT", (20, 30)).add_attrib("SIZE", "M8", (25, 30))
    space.add_line((50, 0), (50, 60))


def sheet(document):
    """A part in model space, and a frame with a title on the paper."""
    document.modelspace().add_circle((0, 0), 25)
    paper = document.layout()
    corners = [(0, 0), (420, 0), (420, 297), (0, 297)]
    for start, end in zip(corners, corners[1:] + corners[:1]):
        paper.add_line(start, end)
    paper.add_text("RING", dxfattribs={"insert": (300, 20)})


for drawing in (plate, arcs, bracket, sheet):
    for version in ("R12", "R2010"):
        document = ezdxf.new(version)
        drawing(document)
        name = f"{drawing.__name__}_{version.lower()}.dxf"
        document.saveas(Path(__file__).with_name(name))
