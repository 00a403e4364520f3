#!/usr/bin/env bash
# bench/figures.sh [OLD_TREE]: every figure of bench/README.md in one run,
# each beside the same figure of an earlier build when OLD_TREE (a checkout
# of an earlier commit, e.g. `git worktree add --detach ../old 68047e3`) is
# given: start-up against the bare Qt program, every form's opening against
# its floor (wall time, and instructions under callgrind), and the memory
# after one and after ten rounds through every form. Needs the release build
# (./run test); builds OLD_TREE's release build when it is missing there, and
# gives it this tree's memory rounds program (an earlier tree may lack it).
# The machine's load is printed before and after: wall times are only worth
# as much as the machine was quiet.
#
#   ROUNDS=5 STARTS=9 bench/figures.sh ../old
#   FORMS=Kelvaro,挠度计算 ROUNDS=1 STARTS=1 bench/figures.sh ../old   # a quick try
set -euo pipefail
cd "$(dirname "$0")/.."
old=${1:-}
rounds=${ROUNDS:-5}
starts=${STARTS:-9}
forms=(${FORMS:+--forms "$FORMS"})

for f in build/kelvaro-bench build/kelvaro-rounds; do
  [ -x "$f" ] || { echo "figures.sh: $f is missing; build first (./run test)" >&2; exit 2; }
done

if [ -n "$old" ]; then
  old=$(cd "$old" && pwd)
  if ! grep -q kelvaro-rounds "$old/bench/CMakeLists.txt"; then
    cp bench/memory_rounds.cpp bench/quiet_shell.h "$old/bench/"
    cat >>"$old/bench/CMakeLists.txt" <<'EOF'

# Added by the newer tree's bench/figures.sh, to measure this build the same way.
qt_add_executable(kelvaro-rounds memory_rounds.cpp)
target_link_libraries(kelvaro-rounds PRIVATE kelvaro_forms kelvaro_core)
set_target_properties(kelvaro-rounds PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
EOF
  fi
  [ -f "$old/build/build.ninja" ] || (cd "$old" && cmake --preset release >/dev/null)
  cmake --build "$old/build" --target kelvaro kelvaro-bench kelvaro-rounds >/dev/null
fi

load() { echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores), $(date -u '+%Y-%m-%d %H:%M UTC')"; }

echo "# Figures of $(git rev-parse --short HEAD)${old:+ beside $(git -C "$old" rev-parse --short HEAD)}"
load

echo; echo "## Start-up"
OLD_BUILD_DIR=${old:+$old/build} bench/startup.sh "$starts"

echo; echo "## Memory rounds (anonymous memory, heap holes given back after each round)"
for build in build ${old:+"$old/build"}; do
  echo "$build:"
  "$build/kelvaro-rounds" --rounds 10 2>/dev/null | grep -E '^(before|round 1:|round 10:|anonymous)'
done
echo "build, holes kept:"
build/kelvaro-rounds --rounds 10 --keep-holes 2>/dev/null | grep -E '^(round 1:|round 10:|anonymous)'

echo; echo "## Every form's opening beside its floor, wall time, $rounds rounds"
load
bench/open_figures.py --rounds "$rounds" ${old:+--old "$old/build/kelvaro-bench"} "${forms[@]}"
load

echo; echo "## Every form's opening beside its floor, instructions"
bench/open_figures.py --instructions "${forms[@]}"
load
