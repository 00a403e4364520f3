#!/usr/bin/env bash
# rooms_check.sh SOURCE_DIR: the arrows between the rooms point down only.
# The ground floor (base/) includes nothing but the standard library and
# itself; the kit (kit/) nothing of ours but the ground floor and itself; no
# subsystem includes the shell, which only the programs use.
set -u
cd "$1"
faults=$(
  grep -Hn '#include' base/*.h base/*.cpp | grep -v '#include <[a-z_]*>' | grep -v '#include "base/'
  grep -rHn '#include "' kit | grep -v '#include "kit/' | grep -v '#include "base/'
  grep -rHn '#include "shell/' base kit export heating piping family sections solids tools
)
if [ -n "$faults" ]; then
  echo "includes that point up or across:"
  echo "$faults"
  exit 1
fi
