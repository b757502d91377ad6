#!/usr/bin/python3
"""Copies into a folder every DLL that the given Windows programs and plugins load,
directly or through each other, found in the given folders by Windows' rule (names
compared whatever their case); a DLL found in none of them is the system's own
(kernel32, msvcrt, ...) and stays out. The copies lose their debugging sections.

usage: bundle-dlls.py OBJDUMP STRIP DESTINATION FOLDERS... -- BINARIES..."""
import os
import shutil
import subprocess
import sys

objdump, strip, destination = sys.argv[1], sys.argv[2], sys.argv[3]
split = sys.argv.index("--")
folders, binaries = sys.argv[4:split], sys.argv[split + 1:]

available = {}
for folder in reversed(folders):  # the first folder that holds a name wins
    for name in os.listdir(folder):
        if name.lower().endswith(".dll"):
            available[name.lower()] = os.path.join(folder, name)


def imports(binary):
    out = subprocess.run([objdump, "-p", binary], check=True, capture_output=True, text=True).stdout
    return [line.split("DLL Name:")[1].strip().lower() for line in out.splitlines() if "DLL Name:" in line]


bundled, pending = set(), list(binaries)
while pending:
    for name in imports(pending.pop()):
        if name in available and name not in bundled:
            bundled.add(name)
            pending.append(available[name])
os.makedirs(destination, exist_ok=True)
for name in sorted(bundled):
    copy = shutil.copy2(available[name], destination)
    subprocess.run([strip, "--strip-debug", copy], check=True)
    print(f"-- Bundled: {os.path.basename(available[name])}")
