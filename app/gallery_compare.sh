#!/usr/bin/env bash
# app/gallery_compare.sh OLD_GALLERY NEW_GALLERY [--lang LANG] [--ratio R]
# Renders every form with two builds of kelvaro-gallery (an earlier checkout's
# and this one's) and names each picture whose pixels differ, with the number
# of pixels (ImageMagick's compare). Exit status 1 when any differs.
set -u
old=$1; new=$2; shift 2
a=$(mktemp -d); b=$(mktemp -d)
QT_QPA_PLATFORM=offscreen "$old" "$@" "$a" >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen "$new" "$@" "$b" >/dev/null 2>&1
n=0; bad=0
for f in "$a"/*.png; do
  g="$b/$(basename "$f")"; n=$((n+1))
  if [ ! -f "$g" ]; then echo "missing: $(basename "$f")"; bad=$((bad+1)); continue; fi
  d=$(compare -metric AE "$f" "$g" null: 2>&1)
  if [ "$d" != "0" ]; then echo "differs: $(basename "$f") ($d px)"; bad=$((bad+1)); fi
done
echo "$n pictures, $bad differ ($(ls "$b" | wc -l) new)"
rm -rf "$a" "$b"
[ "$bad" -eq 0 ]
