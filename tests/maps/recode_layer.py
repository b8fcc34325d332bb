#!/usr/bin/env python3
"""Rewrites the CSV tile layer of a TMX map in another of Tiled's encodings,
so Tiled itself can then save the map in that encoding.
Usage: recode_layer.py IN.tmx OUT.tmx base64|zlib|gzip"""
import base64
import gzip
import re
import struct
import sys
import zlib

source, target, encoding = sys.argv[1:4]
text = open(source, encoding="utf-8").read()
match = re.search(r'<data encoding="csv">(.*?)</data>', text, re.S)
gids = [int(number) for number in match.group(1).replace("\n", "").split(",")]
raw = struct.pack("<%dI" % len(gids), *gids)
packed = {"base64": raw, "zlib": zlib.compress(raw), "gzip": gzip.compress(raw)}[encoding]
compression = "" if encoding == "base64" else ' compression="%s"' % encoding
data = '<data encoding="base64"%s>%s</data>' % (compression, base64.b64encode(packed).decode())
open(target, "w", encoding="utf-8").write(text[:match.start()] + data + text[match.end():])
