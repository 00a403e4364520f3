#!/usr/bin/env bash
# install_check.sh BUILD SOURCE SCENARIO_CHECK [sanitized]: installs the build into a
# DESTDIR as a package would (prefix /usr), checks the installed tree, and
# runs the installed programs from there with nothing of the build or the
# source tree around them.
set -euo pipefail
build=$(cd "$1" && pwd) src=$(cd "$2" && pwd) check=$3 sanitized=${4:-}
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

# Stripped, as the package installs them (debug information names the sources).
DESTDIR=$dest cmake --install "$build" --prefix /usr --strip >/dev/null

for f in usr/bin/kelvaro usr/bin/kelvaro-script; do [ -x "$dest/$f" ] || fail "no program $f"; done
for f in usr/share/applications/kelvaro.desktop \
         usr/share/icons/hicolor/scalable/apps/kelvaro.svg \
         usr/share/metainfo/io.kelvaro.Kelvaro.metainfo.xml \
         usr/share/fontconfig/conf.avail/60-kelvaro-fonts.conf \
         usr/share/man/man1/kelvaro.1.gz usr/share/man/man1/kelvaro-script.1.gz \
         usr/share/doc/kelvaro/copyright usr/share/doc/kelvaro/changelog.gz; do
  [ -f "$dest/$f" ] || fail "no file $f"
done
# Each bitmap icon is a PNG of the size its folder names.
for size in 16 22 24 32 48 64 128 256; do
  png=$dest/usr/share/icons/hicolor/${size}x${size}/apps/kelvaro.png
  [ -f "$png" ] || fail "no ${size}px icon"
  python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24)
sys.exit(0 if d[:8]==b"\x89PNG\r\n\x1a\n" and struct.unpack(">II",d[16:24])==(int(sys.argv[2]),)*2 else 1)' \
    "$png" "$size" || fail "the ${size}px icon is not a ${size}x${size} PNG"
done
# The font aliases are switched on for the whole system by a link.
link=$dest/etc/fonts/conf.d/60-kelvaro-fonts.conf
[ -L "$link" ] || fail "no link in /etc/fonts/conf.d"
[ "$(readlink "$link")" = /usr/share/fontconfig/conf.avail/60-kelvaro-fonts.conf ] || fail "the font link goes elsewhere"
cmp -s "$dest$(readlink "$link")" "$src/export/fonts/kelvaro-fonts.conf" || fail "the font link does not reach the aliases"

desktop-file-validate "$dest/usr/share/applications/kelvaro.desktop" || fail "desktop entry not valid"
appstreamcli validate --no-net "$dest/usr/share/metainfo/io.kelvaro.Kelvaro.metainfo.xml" >/dev/null \
  || fail "metainfo not valid"
grep -q "^Icon=kelvaro$" "$dest/usr/share/applications/kelvaro.desktop" || fail "the entry names another icon"
grep -q "^Exec=kelvaro --lang en$" "$dest/usr/share/applications/kelvaro.desktop" || fail "the entry has no English action"

# Nothing installed points back into the source tree or the build (but for
# the sanitizers' reports, which name the sources they were built from).
named=$(grep -rlaF -e "$src" -e "$build" "$dest" || true)
[ -z "$sanitized" ] || named=$(grep -v '/usr/bin/' <<<"$named" || true)
[ -z "$named" ] || fail "installed files name the source or build tree: $named"

# The installed programs, run from elsewhere, as a user runs them.
cd "$dest"
run() { env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$@"; }
version=$(sed -n 's/^project(Kelvaro VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ "$(run usr/bin/kelvaro --version)" = "kelvaro $version" ] || fail "kelvaro --version does not say $version"
run usr/bin/kelvaro --help | grep -q "^Usage: kelvaro" || fail "kelvaro --help"
status=0; run usr/bin/kelvaro --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with $status, not 2"
run "$check" "$dest/usr/bin/kelvaro-script" "$src/tests/shell/protocol_example.scenario" \
  || fail "the installed kelvaro-script does not answer the protocol's example"
status=0; run usr/bin/kelvaro --lang xx 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown language ended with $status, not 2"
# The English texts are built into the programs.
printf '%s\n' '["open", "圆柱体体积计算"]' '["get", "Command2"]' | run usr/bin/kelvaro-script --lang en \
  | grep -qF '{"control": "Command2", "text": "Calculate"' || fail "the installed kelvaro-script speaks no English"
echo "install check: the installed tree is complete and its programs run"
