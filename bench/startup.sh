#!/usr/bin/env bash
# bench/startup.sh [RUNS]: the time from exec until the main menu's window is
# mapped, and the resident memory at that moment, of the real program and of
# a bare Qt Widgets window (bench/minimal_qt.cpp), on a private Xvfb display.
# Prints median, min and max of each over RUNS runs (default 15) and the
# ratios of the medians. Needs the release build (./run test or ./run) and
# the Debian package xvfb. OLD_BUILD_DIR=DIR adds the program of an earlier
# build (DIR/kelvaro) to the same alternation, for a comparison in one run.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${BUILD_DIR:-build}
old=${OLD_BUILD_DIR:-}

for f in "$build/kelvaro" "$build/minimal-qt" "$build/map-probe" ${old:+"$old/kelvaro"}; do
  [ -x "$f" ] || { echo "startup.sh: $f is missing; build first (./run test)" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }

# A display of our own; Xvfb picks a free number and writes it to fd 3.
displayfile=$(mktemp)
runtime=$(mktemp -d)  # XDG_RUNTIME_DIR, private (mode 0700) as Qt wants it
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$displayfile" "$runtime"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
[ -s "$displayfile" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(head -n1 "$displayfile")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

declare -A ms cpu rss window
probe() {  # probe NAME PROGRAM [ARGS...]: one run, appended to the lists of NAME
  local out
  out=$("$build/map-probe" "${@:2}")
  ms[$1]+="$(sed -E 's/^ms=([0-9.]+).*/\1/' <<<"$out") "
  rss[$1]+="$(sed -E 's/.*rss_kb=([0-9]+).*/\1/' <<<"$out") "
  cpu[$1]+="$(sed -E 's/.*cpu_ms=([0-9]+).*/\1/' <<<"$out") "
  window[$1]=$(sed -E 's/.*window="(.*)"/\1/' <<<"$out")
  [ -n "${window[$1]}" ] || window[$1]=-
}

# One unmeasured start of each fills the file cache; then the two alternate,
# so that both see the same machine.
probe warm "$build/kelvaro"; probe warm "$build/minimal-qt"
[ -z "$old" ] || probe warm "$old/kelvaro"
unset 'ms[warm]' 'rss[warm]' 'cpu[warm]'
for _ in $(seq "$runs"); do
  probe kelvaro "$build/kelvaro"
  probe english "$build/kelvaro" --lang en
  probe minimal "$build/minimal-qt"
  [ -z "$old" ] || probe old "$old/kelvaro"
done

stats() {  # stats "v1 v2 ...": median min max
  tr ' ' '\n' <<<"$1" | grep -v '^$' | sort -g | awk '{v[NR]=$1} END {
    m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; printf "%s %s %s", m, v[1], v[NR] }'
}
median() { stats "$1" | cut -d' ' -f1; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
row() {  # row LABEL NAME: the figures of NAME's runs
  local t tmin tmax r rmin rmax c
  read -r t tmin tmax <<<"$(stats "${ms[$2]}")"
  read -r r rmin rmax <<<"$(stats "${rss[$2]}")"
  read -r c _ _ <<<"$(stats "${cpu[$2]}")"
  printf '%-12s %-10s %10s %10s %10s %12s %12s %12s %12s\n' "$1" "${window[$2]}" "$t" "$tmin" "$tmax" \
    "$(mb "$r")" "$(mb "$rmin")" "$(mb "$rmax")" "$c ms"
}
ratio() {  # ratio NAME: NAME's medians over the minimal program's
  awk -v a="$(median "${ms[$1]}")" -v b="$(median "${ms[minimal]}")" \
      -v c="$(median "${rss[$1]}")" -v d="$(median "${rss[minimal]}")" \
    'BEGIN { printf "time %.2f, memory %.2f", a / b, c / d }'
}

echo "start-up to the first window mapped, $runs runs each, $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
printf '%-12s %-10s %10s %10s %10s %12s %12s %12s %12s\n' program window "median ms" "min ms" "max ms" "median MB" "min MB" "max MB" "median CPU"
row kelvaro kelvaro
row "kelvaro en" english
row minimal-qt minimal
[ -z "$old" ] || row kelvaro-old old
[ -z "$old" ] || echo "ratio kelvaro-old / minimal-qt: $(ratio old)"
echo "ratio kelvaro / minimal-qt: $(ratio kelvaro) (targets: at most 1.20 each)"
echo "ratio kelvaro --lang en / minimal-qt: $(ratio english)"
