#!/usr/bin/python3
"""Regenerates a sample of years of tools/lunar_table.inc with its generator
and compares them with the committed rows, line for line: the years of the
known edge cases (the leap months of 1917, 1922, 1987 and 2033, the new moons
near midnight of 2027, 2030, 2057 and 2097), both ends of the table, and
every 13th year between, so that every part of the cycle of 19 years and
both centuries are sampled. Skipped (exit 77) where python3-ephem is missing.

Usage: lunar_table_check.py GENERATOR TABLE
"""

import subprocess
import sys

try:
    import ephem  # noqa: F401
except ImportError:
    print("python3-ephem is not installed: skipped")
    sys.exit(77)

generator, table = sys.argv[1], sys.argv[2]
sample = {1901, 1917, 1922, 1954, 1987, 2027, 2030, 2033, 2057, 2097, 2100}
sample |= set(range(1901, 2101, 13))

with open(table, encoding="utf-8") as f:
    committed = {line.strip() for line in f if line.startswith("{")}
regenerated = subprocess.run([sys.executable, generator, "--years", *map(str, sorted(sample))],
                             check=True, capture_output=True, text=True).stdout.splitlines()
missing = [line for line in regenerated if line not in committed]
for line in missing:
    print("regenerated, but not in the committed table:", line)
print(len(regenerated), "rows regenerated,", len(missing), "differ")
sys.exit(1 if missing or len(regenerated) != 2 * len(sample) else 0)
