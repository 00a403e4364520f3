#!/usr/bin/env bash
# packaging/package_check.sh [DEB] [ROOT]: installs the package, as a user
# would, on a Debian 12 machine that has never built the project (a minimal
# root made once with debootstrap, then reused; delete it for a new one),
# and runs the installed programs there. Needs root (chroot). DEB defaults to
# build/kelvaro_*_amd64.deb, ROOT to a folder under ${TMPDIR:-/tmp}.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(realpath "${1:-$(ls build/kelvaro_*_amd64.deb)}")
root=${2:-${TMPDIR:-/tmp}/kelvaro-package-root}
[ "$(id -u)" -eq 0 ] || { echo "package_check.sh needs root (chroot)" >&2; exit 2; }
if [ ! -x "$root/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || { echo "package_check.sh needs debootstrap" >&2; exit 2; }
  mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -n 1)
  debootstrap --variant=minbase bookworm "$root" "${mirror:-http://deb.debian.org/debian}" >"$root.log" 2>&1
fi
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
cp "$deb" "$root/tmp/"
# The scenario driver's own example, from its transcript: input and answer.
example=tests/shell/protocol_example.scenario
grep '^\[' "$example" >"$root/tmp/example.scenario"
grep '^{' "$example" >"$root/tmp/example.expected"
mounted=()
for d in proc sys dev dev/pts; do mount --bind "/$d" "$root/$d" && mounted=("$root/$d" "${mounted[@]}"); done
trap 'for m in "${mounted[@]}"; do umount -l "$m"; done' EXIT
# In the root: the package and what it pulls in, then the programs as a user
# starts them.
chroot "$root" /bin/bash -euo pipefail -c '
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "/tmp/$1" >/dev/null
  echo "installed: $(dpkg-query -W -f="\${Package} \${Version}" kelvaro)"
  kelvaro --version
  test -f /usr/share/applications/kelvaro.desktop
  test -f /usr/share/icons/hicolor/scalable/apps/kelvaro.svg
  test -L /etc/fonts/conf.d/60-kelvaro-fonts.conf
  fc-match 黑体 | grep -q "Noto Sans CJK"
  echo "fontconfig: 黑体 is Noto Sans CJK for every program"
  id engineer >/dev/null 2>&1 || useradd -m engineer
  su engineer -c "kelvaro-script /tmp/example.scenario" 2>/dev/null >/tmp/example.out
  diff /tmp/example.expected /tmp/example.out
  echo "kelvaro-script answers the example of its protocol exactly"
' check "$(basename "$deb")"
