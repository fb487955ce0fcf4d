#!/usr/bin/env python3
"""monvirta-calc --help in every language it speaks fits an 80-column terminal.

Each line's display width (code points, East Asian wide and full-width ones counting two)
must stay under 80, so that the terminal neither wraps it nor moves the cursor to the next
line by itself. Every language must print a help of its own.

Usage: help_width_test.py <path of monvirta-calc>
"""
import os
import subprocess
import sys
import unicodedata

LIMIT = 79
# The locale variable that chooses each language; the locales need not be generated.
LANGUAGES = {
    "es": "es_ES.UTF-8",
    "ca": "ca_ES.UTF-8",
    "gl": "gl_ES.UTF-8",
    "eu": "eu_ES.UTF-8",
    "en": "en_GB.UTF-8",
}


def display_width(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


def main():
    calc = sys.argv[1]
    failures = []
    helps = {}
    for language, locale in LANGUAGES.items():
        env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_MESSAGES")}
        env.update(LC_ALL=locale, LANG=locale)
        run = subprocess.run([calc, "--help"], env=env, capture_output=True, check=False)
        if run.returncode != 0 or run.stderr:
            failures.append(f"{language}: status {run.returncode}, {run.stderr!r}")
            continue
        text = run.stdout.decode("utf-8")
        helps[language] = text
        for number, line in enumerate(text.splitlines(), 1):
            if display_width(line) > LIMIT:
                failures.append(f"{language}: line {number} is {display_width(line)} columns: {line}")
    if len(set(helps.values())) != len(LANGUAGES):
        failures.append("the languages do not each print a help of their own")
    for failure in failures:
        print(f"FAIL {failure}")
    print(f"help_width: {len(LANGUAGES)} languages, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
