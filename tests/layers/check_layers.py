#!/usr/bin/env python3
"""The program's folders stand in layers, and an include runs only down them.

    check_layers.py <project root>

Reads every #include "..." of the program's sources and headers, finds the file it names
(beside the including file first, then from the project root, as the compiler looks), and
fails, naming the file and line and both folders, on an include of a folder that is not
below the including folder's layer: one above it, or a neighbour on the same layer. An
include of a file that is not in the project (a generated header, Qt's) is not looked at.

The build lets a folder include only the folders its target links; this check keeps the
links themselves pointing down, so that no folder reaches back up to the one that uses it.
"""
import os
import re
import sys

# From the bottom up. The folders of one layer know nothing of each other; a folder's
# subfolders belong to it unless listed themselves. A new folder of the program needs its
# place here, or the check fails naming it.
LAYERS = [
    ["model"],                                       # the calculation and the number texts
    ["settings", "resources", "ui/info/sysinfo"],    # the store, the pictures, the launcher
    ["survey"],                                      # the leak list's files (writes by settings)
    ["ui/platform"],                                 # our layer over Qt
    ["ui/shared"],                                   # what the main window and report share
    ["ui/calibration", "ui/info", "ui/report", "ui/survey"],  # the windows the main window opens
    ["ui/main"],                                     # the main window
    ["app"],                                         # main()
]
PROGRAM = ["model", "settings", "survey", "resources", "ui", "app"]  # where the program's files lie
SOURCES = (".h", ".cpp", ".h.in", ".cpp.in")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of():
    layer = {}
    for n, folders in enumerate(LAYERS):
        for f in folders:
            layer[f] = n
    return layer


def folder_of(path, layer):
    """The listed folder that holds path (relative to the root, with '/'), or None."""
    best = None
    for f in layer:
        if (path == f or path.startswith(f + "/")) and (best is None or len(f) > len(best)):
            best = f
    return best


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip())
        return 2
    root = os.path.realpath(sys.argv[1])
    layer = layer_of()
    faults = []

    for f in layer:
        if not os.path.isdir(os.path.join(root, f)):
            faults.append(f"{f}: listed in the layers of {sys.argv[0]}, but there is no such folder")

    files = includes = 0
    for top in PROGRAM:
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                own = folder_of(rel, layer)
                if own is None:
                    faults.append(f"{rel}: its folder has no layer; give it its place in "
                                  f"LAYERS in tests/layers/check_layers.py")
                    continue
                files += 1
                with open(path, encoding="utf-8") as text:
                    for number, line in enumerate(text, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        named = m.group(1)
                        found = None
                        for base in (dirpath, root):
                            candidate = os.path.realpath(os.path.join(base, named))
                            if os.path.isfile(candidate):
                                found = candidate
                                break
                        if found is None or not found.startswith(root + os.sep):
                            continue  # generated, or not the project's
                        includes += 1
                        target_rel = os.path.relpath(found, root).replace(os.sep, "/")
                        target = folder_of(target_rel, layer)
                        where = f"{rel}:{number}: #include \"{named}\""
                        if target is None:
                            faults.append(f"{where}: {own} includes {os.path.dirname(target_rel)}, "
                                          f"which is no folder of the program's layers")
                        elif target == own:
                            continue
                        elif layer[target] > layer[own]:
                            faults.append(f"{where}: {own} includes {target}, which is above it "
                                          f"(layer {layer[target]} over {layer[own]})")
                        elif layer[target] == layer[own]:
                            faults.append(f"{where}: {own} includes {target}, its neighbour on "
                                          f"the same layer ({layer[own]})")

    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) run against the layers (bottom up: "
              + " | ".join(", ".join(fs) for fs in LAYERS) + ")")
        return 1
    print(f"{includes} includes of the project in {files} files, each down the layers or "
          f"within its folder")
    return 0


if __name__ == "__main__":
    sys.exit(main())
