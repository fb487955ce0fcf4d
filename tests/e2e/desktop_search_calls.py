#!/usr/bin/env python3
"""Calls the desktop search's service on the session bus as GNOME Shell and KRunner do.

  desktop_search_calls.py answers es|en|ca   the table of queries, in that block's settings
  desktop_search_calls.py activate ID        GNOME's ActivateResult
  desktop_search_calls.py run ID [ACTION]    KRunner's Run
  desktop_search_calls.py launch TERM...     GNOME's LaunchSearch
Exits non-zero, naming the difference, where an answer is not the expected one.
"""
import sys

import dbus

BUS_NAME = "io.github.trevalk.Monvirta.SearchProvider"
bus = dbus.SessionBus()
provider = dbus.Interface(bus.get_object(BUS_NAME, "/io/github/trevalk/Monvirta/SearchProvider"),
                          "org.gnome.Shell.SearchProvider2")
runner = dbus.Interface(bus.get_object(BUS_NAME, "/io/github/trevalk/Monvirta/Runner"),
                        "org.kde.krunner1")

# query → [(result, description), ...] under Spanish separators.
SPANISH = {
    "1000 pta": [("6,01 €", "1.000 Pta = 6,01 € (166,386 Pta/€)")],
    "1.000 pesetas": [("6,01 €", "1.000 Pta = 6,01 € (166,386 Pta/€)")],
    "6,01 €": [("1.000 Pta", "6,01 € = 1.000 Pta (166,386 Pta/€)")],
    "6.01 eur": [("1.000 Pta", "6,01 € = 1.000 Pta (166,386 Pta/€)")],
    "100 DM": [("51,13 €", "100 DM = 51,13 € (1,95583 DM/€)")],
    "100 DEM": [("51,13 €", "100 DM = 51,13 € (1,95583 DM/€)")],
    "250.000 ptas": [("1.502,53 €", "250.000 Pta = 1.502,53 € (166,386 Pta/€)")],
    "1.000 pts a euros": [("6,01 €", "1.000 Pta = 6,01 € (166,386 Pta/€)")],
    # The amount a six-digit inverse rate gets wrong by ten cents.
    "100.000.000 ESP": [("601.012,10 €", "100.000.000 Pta = 601.012,10 € (166,386 Pta/€)")],
    "100 DM a pesetas": [
        ("8.507 Pta", "100 DM = 8.507 Pta (51,129 €; 1,95583 DM/€, 166,386 Pta/€)"),
        ("51,13 €", "100 DM = 51,13 € (1,95583 DM/€)")],
    # Catalan, Galician, Basque and English words.
    "2 milions de pessetes": [("12.020,24 €", "2.000.000 Pta = 12.020,24 € (166,386 Pta/€)")],
    "5 euros en pesetas": [("832 Pta", "5 € = 832 Pta (166,386 Pta/€)")],
    "1000 pezeta eurotan": [("6,01 €", "1.000 Pta = 6,01 € (166,386 Pta/€)")],
    "1000 pesetas to euros": [("6,01 €", "1.000 Pta = 6,01 € (166,386 Pta/€)")],
    # No amount with a currency.
    "hola": [], "12.05.1998": [], "1000": [], "pesetas": [],
}
ENGLISH = {
    "1000 pta": [("6.01 €", "1,000 Pta = 6.01 € (166.386 Pta/€)")],
    "6.01 eur": [("1,000 Pta", "6.01 € = 1,000 Pta (166.386 Pta/€)")],
    "100 DM": [("51.13 €", "100 DM = 51.13 € (1.95583 DM/€)")],
    "hola": [],
}
BLOCKS = {
    "es": (SPANISH, "Abrir en el conversor"),
    "ca": (SPANISH, "Obre al convertidor"),
    "en": (ENGLISH, "Open in the converter"),
}

failures = []


def expect(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: got {got!r}, wanted {wanted!r}")


def answers(block):
    table, action_text = BLOCKS[block]
    for query, wanted in table.items():
        terms = query.split()
        ids = [str(i) for i in provider.GetInitialResultSet(terms)]
        expect(f"GetInitialResultSet({query!r}) count", len(ids), len(wanted))
        expect(f"GetSubsearchResultSet({query!r})",
               [str(i) for i in provider.GetSubsearchResultSet(ids, terms)], ids)
        metas = provider.GetResultMetas(ids) if ids else []
        expect(f"GetResultMetas({query!r})",
               [(str(m["name"]), str(m["description"])) for m in metas], wanted)
        expect(f"GetResultMetas({query!r}) ids", [str(m["id"]) for m in metas], ids)
        matches = runner.Match(query)
        expect(f"Match({query!r})",
               [(str(m[1]), str(m[5]["subtext"])) for m in matches], wanted)
        expect(f"Match({query!r}) ids", [str(m[0]) for m in matches], ids)
    expect("an unknown id's metas", len(provider.GetResultMetas(["XYZ:1e0:EUR", "ESP:1e3"])), 0)
    actions = [(str(a[0]), str(a[1])) for a in runner.Actions()]
    expect("Actions", actions, [("open", action_text)])


def main():
    command = sys.argv[1]
    if command == "answers":
        answers(sys.argv[2])
    elif command == "activate":
        provider.ActivateResult(sys.argv[2], [], dbus.UInt32(0))
    elif command == "run":
        runner.Run(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else "")
    elif command == "launch":
        provider.LaunchSearch(sys.argv[2:], dbus.UInt32(0))
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


main()
