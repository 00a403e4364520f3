#!/usr/bin/env bash
# bench/startup.sh [RUNS]: the start-up as a person sees it. For the real
# program (in Chinese and in English), a bare Qt Widgets window
# (bench/minimal_qt.cpp) and a plain Qt window that shows the main menu's
# texts in its faces (bench/fonts_qt.cpp, both languages), on a private Xvfb
# display each: the time from exec until the first top-level window is
# mapped, and until it is completely painted (its pixels stop changing,
# bench/paint_probe.cpp), and the resident memory at both moments.
# Prints median, min and max over RUNS runs (default 15) and the ratios of
# the medians to the bare window's.
#
# Three set-ups, each its own alternation (MODES, default all three):
#   plain   a 1280×1024 screen, every core
#   pinned  the same, the program (and the probe) on two cores (taskset -c 0,1)
#   scale2  a 2560×1440 screen, QT_SCALE_FACTOR=2
# OLD_BUILD_DIR=DIR adds the program of an earlier build (DIR/kelvaro) to
# the same alternations, for a comparison in one run. Needs the release
# build (./run test) and the Debian packages xvfb (and util-linux's taskset).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${BUILD_DIR:-build}
old=${OLD_BUILD_DIR:-}
modes=${MODES:-plain pinned scale2}
settle=${SETTLE_MS:-400}

for f in "$build/kelvaro" "$build/minimal-qt" "$build/fonts-qt" "$build/paint-probe" ${old:+"$old/kelvaro"}; do
  [ -x "$f" ] || { echo "startup.sh: $f is missing; build first (./run test)" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }

runtime=$(mktemp -d)  # XDG_RUNTIME_DIR, private (mode 0700) as Qt wants it
xvfb=
stop_xvfb() { [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }; xvfb=; }
trap 'stop_xvfb; rm -rf "$runtime"' EXIT
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime"

# A display of our own with a screen of $1; Xvfb picks a free number and
# writes it to fd 3.
start_xvfb() {
  local displayfile="$runtime/display"
  : >"$displayfile"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$displayfile" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
  [ -s "$displayfile" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 2; }
  export DISPLAY=":$(head -n1 "$displayfile")"
}

declare -A map paint mrss prss cpu window
pin=()
probe() {  # probe NAME PROGRAM [ARGS...]: one run, appended to the lists of NAME
  local out
  out=$("${pin[@]}" "$build/paint-probe" --settle "$settle" "${@:2}")
  field() { sed -E "s/.*(^| )$1=([^ ]+).*/\\2/" <<<"$out"; }
  map[$1]+="$(field map_ms) "
  paint[$1]+="$(field paint_ms) "
  mrss[$1]+="$(field map_rss_kb) "
  prss[$1]+="$(field rss_kb) "
  cpu[$1]+="$(field cpu_ms) "
  window[$1]=$(sed -E 's/.*window="(.*)"/\1/' <<<"$out")
  [ -n "${window[$1]}" ] || window[$1]=-
}

stats() {  # stats "v1 v2 ...": median min max
  tr ' ' '\n' <<<"$1" | grep -v '^$' | sort -g | awk '{v[NR]=$1} END {
    m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; printf "%s %s %s", m, v[1], v[NR] }'
}
median() { stats "$1" | cut -d' ' -f1; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
row() {  # row LABEL NAME: the figures of NAME's runs
  local m mmin mmax p pmin pmax r pr rmin rmax
  read -r m mmin mmax <<<"$(stats "${map[$2]}")"
  read -r p pmin pmax <<<"$(stats "${paint[$2]}")"
  read -r r _ _ <<<"$(stats "${mrss[$2]}")"
  read -r pr rmin rmax <<<"$(stats "${prss[$2]}")"
  printf '| %s | %s | %s (%s–%s) | %s (%s–%s) | %s | %s (%s–%s) | %s |\n' "$1" "${window[$2]}" "$m" "$mmin" "$mmax" \
    "$p" "$pmin" "$pmax" "$(mb "$r")" "$(mb "$pr")" "$(mb "$rmin")" "$(mb "$rmax")" "$(median "${cpu[$2]}")"
}
ratio() {  # ratio NAME FLOOR: NAME's medians over FLOOR's
  awk -v a="$(median "${paint[$1]}")" -v b="$(median "${paint[$2]}")" \
      -v c="$(median "${prss[$1]}")" -v d="$(median "${prss[$2]}")" \
      -v e="$(median "${map[$1]}")" -v f="$(median "${map[$2]}")" \
    'BEGIN { printf "painted %.2f, memory then %.2f, mapped %.2f", a / b, c / d, e / f }'
}

echo "start-up to the window mapped and completely painted, $runs runs each, $(nproc) cores," \
  "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
for mode in $modes; do
  pin=()
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
  case $mode in
    plain) start_xvfb 1280x1024x24 ;;
    pinned) start_xvfb 1280x1024x24; pin=(taskset -c 0,1) ;;
    scale2) start_xvfb 2560x1440x24; export QT_SCALE_FACTOR=2 ;;
    *) echo "startup.sh: no set-up $mode (plain, pinned, scale2)" >&2; exit 2 ;;
  esac
  map=() paint=() mrss=() prss=() cpu=() window=()
  # One unmeasured start of each fills the file cache; then they alternate,
  # so that all see the same machine.
  probe warm "$build/kelvaro"; probe warm "$build/minimal-qt"; probe warm "$build/fonts-qt"
  [ -z "$old" ] || probe warm "$old/kelvaro"
  for _ in $(seq "$runs"); do
    probe kelvaro "$build/kelvaro"
    probe minimal "$build/minimal-qt"
    probe english "$build/kelvaro" --lang en
    probe fonts "$build/fonts-qt"
    probe fonts-en "$build/fonts-qt" --lang en
    [ -z "$old" ] || probe old "$old/kelvaro"
    [ -z "$old" ] || probe old-en "$old/kelvaro" --lang en
  done
  stop_xvfb

  echo
  echo "## $mode${pin:+ (${pin[*]})}${QT_SCALE_FACTOR:+ (QT_SCALE_FACTOR=$QT_SCALE_FACTOR, 2560×1440)}"
  echo
  echo "| program | window | mapped ms, median (min–max) | painted ms, median (min–max) | MB mapped | MB painted, median (min–max) | CPU ms painted |"
  echo "|---|---|---|---|---|---|---|"
  row kelvaro kelvaro
  row "kelvaro --lang en" english
  [ -z "$old" ] || row "kelvaro (old)" old
  [ -z "$old" ] || row "kelvaro --lang en (old)" old-en
  row "fonts-qt" fonts
  row "fonts-qt --lang en" fonts-en
  row minimal-qt minimal
  echo
  echo "- kelvaro / minimal-qt: $(ratio kelvaro minimal)"
  echo "- kelvaro --lang en / minimal-qt: $(ratio english minimal)"
  [ -z "$old" ] || echo "- kelvaro (old) / minimal-qt: $(ratio old minimal)"
  [ -z "$old" ] || echo "- kelvaro --lang en (old) / minimal-qt: $(ratio old-en minimal)"
  echo "- fonts-qt / minimal-qt: $(ratio fonts minimal); fonts-qt --lang en: $(ratio fonts-en minimal)"
  echo "- kelvaro / fonts-qt: $(ratio kelvaro fonts); --lang en: $(ratio english fonts-en)"
done
echo
echo "load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
