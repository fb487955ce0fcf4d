#!/usr/bin/env python3
"""The layers of docs/architecture.md, held against the sources.

Every `#include "..."` of a C or C++ source may name only a file of its own folder or of one
that its folder may include; every source that a CMakeLists.txt compiles lies in that file's
own folder. Each broken rule is printed as one line naming the file and what it names:

    platform/settings_store.h:9: platform may not include ui/common/texts.h

Usage: layers_test.py SOURCE_DIR. The status is 1 when a rule is broken.
"""

import os
import re
import sys

# The folders, each with those it may include (itself always). The order is the one of
# docs/architecture.md, from the bottom up.
PRODUCT = ["core", "resources", "language", "documents", "platform", "ui/common"]
TOOLKITS = ["ui/win32", "ui/qt", "ui/web"]
ALLOWED = {
    "core": [],
    # The maker's name and address, plain preprocessor definitions the resource compiler
    # reads too.
    "resources": [],
    "language": ["core"],
    "documents": ["core"],
    "platform": ["core", "language"],
    "ui/common": ["core", "documents", "language", "resources"],
    # A toolkit measures, draws and forwards: the shared behaviour, the system's wrappers,
    # never another toolkit.
    "ui/win32": ["core", "documents", "language", "resources", "platform", "ui/common"],
    "ui/qt": ["core", "documents", "language", "resources", "platform", "ui/common"],
    "ui/web": ["core", "documents", "language", "resources", "platform", "ui/common"],
    "tools": ["core", "documents", "language", "platform"],
    "app": PRODUCT + TOOLKITS,
    # What the tests and the fuzzers share.
    "tests/support": ["core", "documents"],
    "tests": PRODUCT + TOOLKITS + ["tools", "tests/support"],
    "bench": ["core", "documents"],
    "fuzz": ["core", "documents", "tests/support"],
}
SOURCE = re.compile(r"\.(c|cc|cpp|h|hpp|rc\.in|h\.in)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# The commands that compile the sources they are given.
COMPILING = re.compile(
    r"\b(add_library|add_executable|target_sources|monvirta_add_test)\s*\(([^)]*)\)", re.DOTALL)
COMPILED = re.compile(r"[^\s\"]+\.(?:c|cc|cpp)\b")


def folder_of(path):
    """The most specific folder of ALLOWED holding path ('tests/support' before 'tests')."""
    best = None
    for folder in ALLOWED:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def may_include(folder, target):
    return folder == target or target in ALLOWED[folder]


def sources(root):
    for folder in ALLOWED:
        for directory, subdirectories, files in os.walk(os.path.join(root, folder)):
            subdirectories[:] = [d for d in subdirectories if not d.startswith(".")]
            for name in files:
                if SOURCE.search(name):
                    yield os.path.relpath(os.path.join(directory, name), root)


def include_problems(root):
    for path in sorted(set(sources(root))):
        folder = folder_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
            text = file.read()
        for match in INCLUDE.finditer(text):
            included = match.group(1)
            # A name without a folder is a file beside this one, or one the build generates.
            if "/" not in included:
                continue
            target = folder_of(included)
            if target is None:
                continue  # a system or generated header written with a folder
            if not may_include(folder, target):
                line = text.count("\n", 0, match.start()) + 1
                yield f"{path}:{line}: {folder} may not include {included}"


def cmake_problems(root):
    for directory, subdirectories, files in os.walk(root):
        subdirectories[:] = [d for d in subdirectories
                             if not d.startswith((".", "build")) and d != "node_modules"]
        if "CMakeLists.txt" not in files:
            continue
        here = os.path.relpath(directory, root)
        path = os.path.join(here, "CMakeLists.txt")
        with open(os.path.join(directory, "CMakeLists.txt"), encoding="utf-8") as file:
            text = file.read()
        for command in COMPILING.finditer(text):
            for source in COMPILED.findall(command.group(2)):
                if "BINARY_DIR}" in source:
                    continue  # generated in the build tree
                for root_variable in ("${PROJECT_SOURCE_DIR}/", "${CMAKE_SOURCE_DIR}/"):
                    if source.startswith(root_variable):
                        source = source[len(root_variable):]
                        break
                else:
                    source = os.path.join(here, source.replace("${CMAKE_CURRENT_SOURCE_DIR}/", ""))
                source = os.path.normpath(source)
                if here == "." or folder_of(source) != folder_of(here) or \
                        not source.startswith(here + "/"):
                    yield f"{path}: compiles {source}, a source of another folder"


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root = sys.argv[1]
    problems = list(include_problems(root)) + list(cmake_problems(root))
    for problem in problems:
        print(problem)
    print(f"layers: {len(problems)} broken rule(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
