#!/usr/bin/env python3
"""monvirta-calc --text and --csv on files in the encodings they were saved in: the output
decodes strictly in the input's encoding, keeps its byte order mark first, equals the input
byte for byte once the added euro amounts are taken out, and those amounts are the exact
ones (worked out here with rational arithmetic). Converting the output again changes
nothing.

Usage: encodings_test.py MONVIRTA_CALC DOCUMENTS_DIR"""
import re
import subprocess
import sys
from fractions import Fraction

calc, folder = sys.argv[1], sys.argv[2]
failures = 0


def fail(message):
    global failures
    failures += 1
    print("FAIL", message)


def euros(pesetas):
    """The euro amount of an integer of pesetas, rounded half away from zero, as "1.111,87"."""
    cents = Fraction(abs(pesetas) * 100, 1) / Fraction(166386, 1000)
    whole = int(cents + Fraction(1, 2))
    units = f"{whole // 100:,}".replace(",", ".")
    return ("-" if pesetas < 0 and whole else "") + f"{units},{whole % 100:02d}"


def run(args, data):
    done = subprocess.run([calc, *args], input=data, capture_output=True)
    return done.returncode, done.stdout, done.stderr.decode()


# fixture, options, codec, byte order mark, pesetas converted in order, symbol written
TEXT_CASES = [
    ("deed_windows1252.txt", [], "cp1252", b"", [15000000, 1000000], "€"),
    ("bankbook_latin1.txt", [], "cp1252", b"", [185000, -7345, 1234567], "€"),
    ("bankbook_latin1.txt", ["--encoding", "ISO-8859-1"], "latin-1", b"",
     [185000, -7345, 1234567], "EUR"),
    ("note_utf16le.txt", [], "utf-16-le", b"\xff\xfe", [250000, 12500], "€"),
    ("note_utf16be.txt", [], "utf-16-be", b"\xfe\xff", [250000, 12500], "€"),
]
ADDED = re.compile(r" \((-?[0-9.]+,[0-9]{2}) (€|EUR)\)")

for name, options, codec, mark, pesetas, symbol in TEXT_CASES:
    what = f"{name} {' '.join(options)}"
    data = open(f"{folder}/{name}", "rb").read()
    status, out, err = run(["--text", *options], data)
    if status != 0 or err:
        fail(f"{what}: status {status}, {err!r}")
    if not out.startswith(mark):
        fail(f"{what}: the byte order mark is not first")
    try:
        text = out[len(mark):].decode(codec)
    except UnicodeDecodeError as error:
        fail(f"{what}: the output is not {codec}: {error}")
        continue
    added = ADDED.findall(text)
    want = [(euros(p), symbol) for p in pesetas]
    if added != want:
        fail(f"{what}: added {added}, not {want}")
    kept = ADDED.sub("", text)
    if mark + kept.encode(codec) != data:
        fail(f"{what}: the bytes outside the added amounts changed:\n{kept!r}")
    again = run(["--text", *options], out)[1]
    if again != out:
        fail(f"{what}: converting the output again changed it")

# Excel's "CSV UTF-8": the mark stays first, out of the header, which is found by name.
csv = open(f"{folder}/excel_utf8_bom.csv", "rb").read()
want = ("\ufeffFecha;Concepto;Importe (ptas);Importe (ptas) (EUR)\r\n"
        f"02/01/1998;Nómina;185.000;{euros(185000)}\r\n"
        f"15/01/1998;Teléfono;-7.345;{euros(-7345)}\r\n").encode("utf-8")
for column in ["auto", "importe (PTAS)", "3"]:
    status, out, err = run(["--csv", column], csv)
    if (status, out, err) != (0, want, ""):
        fail(f"excel_utf8_bom.csv --csv {column}: status {status}, {err!r}\n{out!r}")
# The same in Windows-1252 and UTF-16: the added column in the file's encoding.
for codec, mark in [("cp1252", b""), ("utf-16-le", b"\xff\xfe")]:
    data = mark + csv[3:].decode("utf-8").encode(codec)
    status, out, err = run(["--csv", "auto"], data)
    if out != mark + want[3:].decode("utf-8").encode(codec):
        fail(f"the CSV in {codec}: {out!r} {err!r}")

print(f"encodings: {len(TEXT_CASES) + 5} files, {failures} failures")
sys.exit(1 if failures else 0)
