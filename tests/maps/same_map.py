#!/usr/bin/env python3
"""Compares two maps as Tiled exported them to JSON: everything must be the
same but the tile layer's data, which may differ only in the cells named.
Usage: same_map.py BEFORE.json AFTER.json [CELL=GID ...]
Prints what differs and exits 1 when the maps are not the same."""
import base64
import gzip
import json
import struct
import sys
import zlib


def tile_layer(layers):
    for layer in layers:
        if layer.get("type") == "tilelayer":
            return layer
        if layer.get("type") == "group":
            found = tile_layer(layer.get("layers", []))
            if found:
                return found
    return None


def gids(layer):
    """The layer's cells, from an array or from base64 (zlib or gzip packed)."""
    data = layer.pop("data")
    if layer.get("encoding") != "base64":
        return data
    raw = base64.b64decode(data)
    raw = {"zlib": zlib.decompress, "gzip": gzip.decompress}.get(layer.get("compression", ""), bytes)(raw)
    return list(struct.unpack("<%dI" % (len(raw) // 4), raw))


before, after = (json.load(open(path, encoding="utf-8")) for path in sys.argv[1:3])
edits = {int(cell): int(gid) for cell, gid in (arg.split("=") for arg in sys.argv[3:])}
old_layer, new_layer = tile_layer(before["layers"]), tile_layer(after["layers"])
old_cells, new_cells = gids(old_layer), gids(new_layer)
expected = list(old_cells)
for cell, gid in edits.items():
    expected[cell] = gid
problems = []
if new_cells != expected:
    cells = [i for i, (a, b) in enumerate(zip(new_cells, expected)) if a != b]
    problems.append("the layer's cells differ at %s (%d and %d cells)" % (cells[:10], len(new_cells), len(expected)))
if before != after:
    problems.append("the rest of the map differs:\n%s\n%s" % (json.dumps(before)[:2000], json.dumps(after)[:2000]))
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
