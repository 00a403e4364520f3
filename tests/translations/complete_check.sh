#!/usr/bin/env bash
# complete_check.sh LUPDATE LRELEASE SOURCE TS FOLDERS...: the translation file
# holds every marked text of the sources, all in the one context, each
# translated: lupdate over the sources finds nothing new for a copy of it, and
# lrelease finds nothing unfinished or untranslated.
set -euo pipefail
lupdate=$1 lrelease=$2 src=$3 ts=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "translations: $*" >&2; exit 1; }

cp "$ts" "$work/kelvaro_en.ts"
folders=()
for f in "$@"; do folders+=("$src/$f"); done
"$lupdate" -tr-function-alias QT_TRANSLATE_NOOP+=KV_TR -locations none -no-obsolete -extensions cpp,h \
  -I "$src" "${folders[@]}" -ts "$work/kelvaro_en.ts" >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; fail "lupdate failed"; }
if ! cmp -s "$ts" "$work/kelvaro_en.ts"; then
  diff -u "$ts" "$work/kelvaro_en.ts" | head -40 >&2
  fail "the marked texts of the sources and $(basename "$ts") differ: run the target update_translations and translate"
fi
contexts=$(grep -o '<name>[^<]*</name>' "$ts" | sort -u)
[ "$contexts" = "<name>Kelvaro</name>" ] || fail "texts outside the context Kelvaro: $contexts"
"$lrelease" "$work/kelvaro_en.ts" -qm "$work/kelvaro_en.qm" >"$work/lrelease.log" 2>&1 || { cat "$work/lrelease.log"; fail "lrelease failed"; }
cat "$work/lrelease.log"
grep -q " 0 unfinished)" "$work/lrelease.log" || fail "unfinished translations"
! grep -q "untranslated" "$work/lrelease.log" || fail "untranslated texts"
echo "translations: every marked text is translated"
