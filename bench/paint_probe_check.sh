#!/bin/sh
# paint_probe_check.sh PAINT_PROBE MINIMAL_QT FONTS_QT KELVARO, on an X
# display without a window manager: the probe reports a complete paint, and
# the memory then, for the floors and the program in both languages, and
# says so when a program ends without a window. It judges no time.
probe=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Each case: a name, then the program and its arguments.
painted() {
  name=$1; shift
  if ! out=$("$probe" "$@"); then fail "$name: the probe failed"; return; fi
  echo "$name: $out"
  echo "$out" | awk -v want="$name" '
    { for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] } }
    END {
      ok = v["map_ms"] > 0 && v["paint_ms"] >= v["map_ms"] && v["changes"] >= 1 &&
           v["map_rss_kb"] > 0 && v["rss_kb"] >= v["map_rss_kb"] / 2
      if (!ok) { print "FAIL: " want ": not a complete paint: " $0; exit 1 }
    }' || failed=1
}
painted minimal-qt "$2"
painted fonts-qt "$3"
painted fonts-qt-en "$3" --lang en
painted kelvaro "$4"
painted kelvaro-en "$4" --lang en

# A program that never shows a window: status 1 and a reason, at once.
if "$probe" /bin/true >/dev/null 2>err.txt; then fail "no window: the probe reported one"
elif ! grep -q "ended before" err.txt; then fail "no window: $(cat err.txt)"
fi
rm -f err.txt

[ "$failed" -eq 0 ] && echo "paint_probe_check: all passed"
exit "$failed"
