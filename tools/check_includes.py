#!/usr/bin/env python3
"""Checks that every #include of the source tree keeps to the module layers.

A file may include headers of its own module and of the modules below it, never of a module above it or beside
it, and never a header in another folder's internal/. Tests, benchmarks and fuzz targets sit above every module
but stay out of internal/ headers too. Prints one line per fault and exits with 1 when there is any.

Usage: check_includes.py SOURCE_DIR
"""

import os
import re
import sys

# The modules, lowest first. A module may include the ones on earlier lines; modules on one line are peers
# and include neither each other nor what FORBIDDEN names.
LAYERS = [
    ["common"],
    ["slides"],
    ["numwords"],
    ["report/script"],
    ["report/barcode"],
    ["report"],  # layout model, edit commands, templates, data pipeline, layout event handlers
    ["report/render"],
    ["reportfuncs"],
    ["report/ui"],
    ["labels"],
    ["batch", "app"],
]
FORBIDDEN = {"batch": {"report/ui"}}
# Folders of programs that use the modules and are used by none.
USERS = ["tests", "bench", "fuzz"]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

RANK = {module: rank for rank, peers in enumerate(LAYERS) for module in peers}


def module_of(path):
    """The module (or user folder) a path relative to the source root belongs to, or None."""
    best = None
    for folder in list(RANK) + USERS:
        if (path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def source_files(root):
    """Every C++ file of the tree, relative to it; build trees, hidden folders and test data are left out."""
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            name
            for name in subfolders
            if not name.startswith(".")
            and name not in ("data", "corpus")
            and not os.path.exists(os.path.join(folder, name, "CMakeCache.txt"))
        )
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def resolve(root, including, included):
    """The included file as the compiler finds it: beside the including file, then in each folder above it up
    to the source root (the root and the module folders are include directories). None for a header outside."""
    folder = os.path.dirname(including)
    while True:
        candidate = os.path.normpath(os.path.join(folder, included)).replace(os.sep, "/")
        if not candidate.startswith("../") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
        if not folder:
            return None
        folder = os.path.dirname(folder)


def fault(path, module, target):
    """Why `path` (in `module`) may not include `target`, or None when it may."""
    if "/internal/" in target:
        owner = target[: target.index("/internal/")]
        if not path.startswith(owner + "/"):
            return f"{owner}/internal/ is for {owner}/ alone"
    target_module = module_of(target)
    if module in USERS or target_module == module or target_module is None:
        return None
    if target_module in USERS:
        return f"module {module} includes {target_module}/ code"
    if target_module in FORBIDDEN.get(module, ()):
        return f"{module} may not use {target_module}"
    if RANK[target_module] == RANK[module]:
        return f"{module} and {target_module} are peers and may not include each other"
    if RANK[target_module] > RANK[module]:
        return f"{module} is below {target_module} and may not include it"
    return None


def check(root):
    faults = []
    for path in source_files(root):
        module = module_of(path)
        if module is None:
            faults.append(f"{path}: is in no module of the layer list (tools/check_includes.py)")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, start=1):
                match = INCLUDE.match(line)
                target = match and resolve(root, path, match.group(1))
                reason = target and fault(path, module, target)
                if reason:
                    faults.append(f"{path}:{number}: includes {target}: {reason}")
    return faults


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    faults = check(arguments[1])
    for line in faults:
        print(line)
    print(f"{len(faults)} include faults" if faults else "Every include keeps to the module layers")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
