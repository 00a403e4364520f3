#!/usr/bin/env bash
# using_documented.sh SOURCE_DIR: the README and the manual page tell the
# person who uses Kelvaro its keys (number keys, Tab, Enter, Esc, Ctrl+Q,
# Ctrl+C, Ctrl+Shift+C), how a copied calculation reaches a spreadsheet and
# where the sheets go; the install line names no version of its own.
set -u
cd "$1"
fail() { echo "$1"; exit 1; }
using=$(sed -n '/^## Using Kelvaro$/,/^## /p' README.md)
[ -n "$using" ] || fail "README.md has no section \"Using Kelvaro\""
manual=$(sed -n '/^\.SH KEYS$/,/^\.SH /p' packaging/kelvaro.1)
[ -n "$manual" ] || fail "kelvaro.1 has no section KEYS"
for key in Tab Enter Esc Alt+Left Ctrl+Q Ctrl+C Ctrl+Shift+C; do
  grep -qF "$key" <<<"$using" || fail "README.md's \"Using Kelvaro\" does not name $key"
  grep -qF "$key" <<<"$manual" || fail "kelvaro.1's KEYS does not name $key"
done
for topic in "number keys" spreadsheet untitled temporary; do
  grep -qiF "$topic" <<<"$using" || fail "README.md's \"Using Kelvaro\" says nothing of: $topic"
done
grep -nE 'apt install \./build/kelvaro_[0-9]' README.md && fail "README.md's install line names a version"
exit 0
