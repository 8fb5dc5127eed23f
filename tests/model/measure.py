#!/usr/bin/env python3
"""Sums up what the model-agreement test measured of each fight-model rate.

Reads the test's printed table (its output, or ctest -V's, on stdin or from the files named) and
prints, for each rate of FightRates.h, the model's value, the mean of what the runs measured, their
least and most, and the rows that measured them; then the rows that did not hold. A rate's new
value is the mean it prints.

    build/tests/test_model --gtest_filter='Spread/*' | tests/model/measure.py
    cd build && ctest -R ModelAgreement -V --parallel 4 | ../tests/model/measure.py
"""
import collections
import re
import sys

ROW = re.compile(r"^(?:\d+: )?\| (?P<row>\S+) \| dice (?P<dice>\d+) \| hero \d+ \| (?P<what>[^|]+?) \| "
                 r"model (?P<model>[^|]+?) \| game (?P<game>[^|]+?) \| tolerance [^|]+ \| (?P<held>pass|FAIL) \|$")


def main():
    files = [open(f) for f in sys.argv[1:]] or [sys.stdin]
    rates = collections.OrderedDict()
    failed = []
    for f in files:
        for line in f:
            m = ROW.match(line.rstrip("\n"))
            if not m:
                continue
            if m["held"] == "FAIL":
                failed.append(line.strip())
            name = re.sub(r" \(.*", "", m["what"])
            if "::" not in name:
                continue
            try:
                model, game = float(m["model"]), float(m["game"].split()[0])
            except ValueError:
                continue
            entry = rates.setdefault(name, {"model": model, "measured": [], "rows": collections.OrderedDict()})
            entry["measured"].append(game)
            entry["rows"].setdefault(m["row"], []).append(game)
    for name, e in rates.items():
        v = e["measured"]
        rows = ", ".join("%s %s" % (r, "/".join("%.3g" % x for x in xs)) for r, xs in e["rows"].items())
        print("%s: model %.4g, measured %.4g (%.4g-%.4g) over %d: %s" %
              (name, e["model"], sum(v) / len(v), min(v), max(v), len(v), rows))
    if failed:
        print("\nrows that did not hold:")
        for line in failed:
            print("  " + line)


if __name__ == "__main__":
    main()
