#!/usr/bin/env python3
"""Remembers which sources clang-tidy found clean, so that a later run checks only what changed.

A source's key covers everything its result depends on: clang-tidy's version, .clang-tidy, the compile command
and the bytes of the source and of every header of the source tree it includes (from Ninja's dependency log).
Paths are taken relative to the source and build folders, so clean clones elsewhere share the cache.

  tidy_cache.py stale BUILD SOURCE...   prints the sources whose key is not in the cache
  tidy_cache.py store BUILD SOURCE...   records the sources as clean
"""
import hashlib
import json
import os
import shlex
import subprocess
import sys

CACHE = os.path.join(os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "kestrova-tidy")


def file_digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def keys(build, sources):
    root = os.getcwd()
    build = os.path.realpath(build)
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True, check=True).stdout
    settings = file_digest(".clang-tidy")
    commands = {os.path.realpath(entry["file"]): entry["command"]
                for entry in json.load(open(os.path.join(build, "compile_commands.json")))}
    result = {}
    for source in sources:
        command = commands.get(os.path.realpath(source))
        if command is None:
            continue  # not compiled in this build: nothing to check
        words = shlex.split(command)
        output = words[words.index("-o") + 1]
        deps = subprocess.run(["ninja", "-C", build, "-t", "deps", output], capture_output=True, text=True,
                              check=True).stdout.splitlines()[1:]
        digest = hashlib.sha256()
        for part in (version, settings, command.replace(build, "<build>").replace(root, "<source>")):
            digest.update(part.encode() + b"\0")
        for dep in sorted(d.strip() for d in deps if d.strip()):
            path = os.path.realpath(os.path.join(build, dep))
            if path.startswith(root + os.sep) and not path.startswith(build + os.sep):
                digest.update(os.path.relpath(path, root).encode() + b"\0" + file_digest(path).encode() + b"\0")
        result[source] = digest.hexdigest()
    return result


def main():
    action, build, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(CACHE, exist_ok=True)
    for source, key in keys(build, sources).items():
        marker = os.path.join(CACHE, key)
        if action == "stale" and not os.path.exists(marker):
            print(source)
        elif action == "store":
            open(marker, "w").close()


if __name__ == "__main__":
    main()
