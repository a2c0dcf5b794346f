#!/usr/bin/python3
"""Writes the two DXF fixtures beside this script with an independent library (python3-ezdxf)."""
from pathlib import Path

import ezdxf

ezdxf.options.write_fixed_meta_data_for_testing = True
FROM_BELOW = {"extrusion": (0, 0, -1)}

for version in ("R12", "R2010"):
    document = ezdxf.new(version)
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
    document.saveas(Path(__file__).with_name(f"plate_{version.lower()}.dxf"))
