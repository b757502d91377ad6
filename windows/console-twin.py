#!/usr/bin/python3
"""Copies a Windows program marked for the window system into one marked for the
console: the same bytes but the PE header's subsystem field, as editbin /SUBSYSTEM
would set it."""
import struct
import sys

GUI, CONSOLE = 2, 3

source, target = sys.argv[1], sys.argv[2]
image = bytearray(open(source, "rb").read())
(pe,) = struct.unpack_from("<I", image, 0x3C)
if image[pe:pe + 4] != b"PE\0\0":
    sys.exit(f"{source}: not a PE image")
subsystem = pe + 4 + 20 + 68  # signature, file header, then the optional header's field
if struct.unpack_from("<H", image, subsystem)[0] != GUI:
    sys.exit(f"{source}: not marked for the window system")
struct.pack_into("<H", image, subsystem, CONSOLE)
open(target, "wb").write(image)
