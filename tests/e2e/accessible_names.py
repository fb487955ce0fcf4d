#!/usr/bin/python3
"""Reads the accessible names of a running Linux program through AT-SPI, from outside it,
as a screen reader does.

Usage: accessible_names.py <pid> <window title> <role:name | role~part>...
Waits up to 30 s, which a loaded machine may need, for a window of the program with that
title holding every control asked for, each by its AT-SPI role (as pyatspi names it, e.g.
"radio button") and either its whole name (role:name) or a part of its name or of its
description, where a tooltip is read (role~part). Prints what it found; exits 1 naming what it did not find.
"""
import sys
import time

import pyatspi


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def program_windows(pid, title):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is None or application.get_process_id() != pid:
            continue
        for window in descendants(application):
            if window.name == title:
                yield window


def controls_of(window):
    return {(control.getRoleName(), control.name, control.description)
            for control in descendants(window)}


def has(controls, item):
    role, kind, text = item
    if kind == ":":
        return any(c[0] == role and c[1] == text for c in controls)
    return any(c[0] == role and (text in c[1] or text in c[2]) for c in controls)


def parse(item):
    at = min(i for i in (item.find(":"), item.find("~")) if i >= 0)
    return item[:at], item[at], item[at + 1:]


def main():
    pid, title, wanted = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    wanted = [parse(item) for item in wanted]
    found = set()
    for _ in range(300):
        for window in program_windows(pid, title):
            found = controls_of(window)
            if all(has(found, item) for item in wanted):
                for role, kind, text in wanted:
                    print(f"{title}: {role} {kind} \"{text}\"")
                return 0
        time.sleep(0.1)
    missing = ", ".join(f"{role} {kind} \"{text}\"" for role, kind, text in wanted
                        if not has(found, (role, kind, text)))
    seen = ", ".join(f"{role} \"{name}\" ({description})"
                     for role, name, description in sorted(found))
    print(f"{title}: not found: {missing}; seen: {seen or 'no such window'}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
