#!/bin/sh
# export.same_on_both: the same driver lines through the Linux build's
# kelvaro-script and, under wine, the Windows build's, each exporting into a
# folder of its own; the comparer (Windows, under wine) then holds the
# workbooks of the two side by side.
#
#   same_on_both.sh LINUX_DRIVER WINE WINDOWS_DRIVER COMPARER INPUT WORK
set -eu
linux_driver=$1 wine=$2 windows_driver=$3 comparer=$4 input=$5 work=$6

rm -rf "$work"
mkdir -p "$work"
run() {  # run NAME COMMAND...: the driver's output kept, and shown when it fails
  name=$1
  shift
  if ! "$@" >"$work/$name.out" 2>&1; then
    echo "the $name driver failed:"
    cat "$work/$name.out"
    exit 1
  fi
}
run linux env QT_QPA_PLATFORM=offscreen "$linux_driver" --export-dir "$work/linux" "$input"
# Under wine a variable WINEQT_X reaches the program as QT_X.
run windows env WINEQT_QPA_PLATFORM=offscreen "$wine" "$windows_driver" --export-dir "$work/windows" "$input"
exec "$wine" "$comparer" "$work/linux" "$work/windows"
