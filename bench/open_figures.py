#!/usr/bin/env python3
"""The opening of every form beside its plain Qt floor, as a Markdown table.

    bench/open_figures.py [--bench build/kelvaro-bench] [--old OLD_BENCH]
                          [--rounds 3] [--min-time 0.3]

For each form, round after round, runs open/<form> and floor/<form> of BENCH
(and open/<form> of OLD_BENCH, an earlier build, when given) one after the
other, each in a process of its own, so that every figure of a form sees the
same machine. Prints the median over the rounds of each benchmark's wall
time, the ratio open / floor, and the parts of the opening (build, Load and
show; first paint) of the last round.
"""

import argparse
import json
import statistics
import subprocess
import sys


def run(bench, name, min_time):
    """Wall ms and counters of one benchmark, in a fresh process."""
    out = subprocess.run(
        [bench, "--benchmark_filter=^" + name + "$", "--benchmark_format=json",
         "--benchmark_min_time=%g" % min_time],
        check=True, capture_output=True, text=True).stdout
    results = json.loads(out)["benchmarks"]
    if len(results) != 1:
        sys.exit("open_figures.py: %s ran %d benchmarks, not one" % (name, len(results)))
    result = results[0]
    if result.get("error_occurred"):
        sys.exit("open_figures.py: %s: %s" % (name, result.get("error_message")))
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[result["time_unit"]]
    return result["real_time"] * scale, result


def forms(bench):
    out = subprocess.run([bench, "--benchmark_list_tests=true", "--benchmark_filter=^open/"],
                         check=True, capture_output=True, text=True).stdout
    return [line[len("open/"):] for line in out.split() if line.startswith("open/")]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bench", default="build/kelvaro-bench")
    parser.add_argument("--old", help="an earlier build's kelvaro-bench, for its open/<form>")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--min-time", type=float, default=0.3)
    args = parser.parse_args()

    names = forms(args.bench)
    times = {name: {"open": [], "floor": [], "old": []} for name in names}
    parts = {}
    for _ in range(args.rounds):
        for name in names:
            if args.old:
                times[name]["old"].append(run(args.old, "open/" + name, args.min_time)[0])
            ms, result = run(args.bench, "open/" + name, args.min_time)
            times[name]["open"].append(ms)
            parts[name] = (result.get("show", 0.0), result.get("paint", 0.0))
            times[name]["floor"].append(run(args.bench, "floor/" + name, args.min_time)[0])

    head = ["form", "open ms", "floor ms", "open / floor", "show ms", "paint ms"]
    if args.old:
        head += ["old open ms", "new / old"]
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    rows = []
    for name in names:
        opened = statistics.median(times[name]["open"])
        floor = statistics.median(times[name]["floor"])
        row = [name, "%.2f" % opened, "%.2f" % floor, "%.2f" % (opened / floor),
               "%.2f" % parts[name][0], "%.2f" % parts[name][1]]
        if args.old:
            old = statistics.median(times[name]["old"])
            row += ["%.2f" % old, "%.2f" % (opened / old)]
        rows.append((opened / floor, row))
    for _, row in sorted(rows, key=lambda r: float(r[1][1])):
        print("| " + " | ".join(row) + " |")
    worst = max(rows)
    print("\nlargest open / floor: %.2f (%s)" % (worst[0], worst[1][0]))


if __name__ == "__main__":
    main()
