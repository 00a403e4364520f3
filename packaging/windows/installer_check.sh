#!/usr/bin/env bash
# packaging/windows/installer_check.sh SETUP.exe HOST_SCENARIO_CHECK SOURCE_DIR
#
# The installer and the portable zip beside it (Kelvaro-VERSION-win64.zip)
# under wine, in a wine prefix of their own that is removed afterwards (kept
# when a check fails, and named):
#
#   1. for the current user (/S /CurrentUser): the program folder holds what
#      the zip holds, byte for byte, and the uninstaller, which shows the
#      program's icon as the installer does; the two Start-menu entries; the entry of the installed programs under HKCU, none under
#      HKLM; the installed kelvaro-script.exe runs a transcript (checked by
#      the build machine's scenario-check through wine) and kelvaro.exe
#      answers --version. The entry's quiet uninstall then leaves nothing:
#      no folder, no entries, no key;
#   2. installed twice over a file of the user's in the program folder: the
#      second install replaces the first, and the uninstaller leaves the
#      user's file, and the folder that holds it, and nothing else;
#   3. run as an administrator (wine always is one): for every user, into
#      Program Files, the Start menu of all users and HKLM, beside an install
#      for the current user; each uninstalled without a trace, and without
#      touching the other;
#   4. the zip, unpacked into a folder with a Chinese name, runs from there.
#
# ./run windows-test calls it after cpack; winemenubuilder is off, so that
# no entry reaches the build machine's own desktop menu.
set -Eeuo pipefail
shopt -s inherit_errexit
trap 'echo "installer_check: line $LINENO: $BASH_COMMAND failed" >&2' ERR

if [ $# -ne 3 ]; then
  echo "usage: installer_check.sh SETUP.exe HOST_SCENARIO_CHECK SOURCE_DIR" >&2
  exit 2
fi
setup="$(realpath "$1")"
scenario_check="$(realpath "$2")"
source_dir="$(realpath "$3")"
zip="${setup%-setup.exe}.zip"
transcript="$source_dir/tests/shell/protocol_example.scenario"
version="$(sed -n 's/^project(Kelvaro VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")"
vendor="$(sed -n 's/^set(CPACK_PACKAGE_VENDOR "\(.*\)")$/\1/p' "$source_dir/packaging/CMakeLists.txt")"
for f in "$setup" "$zip" "$scenario_check" "$transcript"; do
  [ -f "$f" ] || { echo "installer_check: $f is missing" >&2; exit 2; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-installer-XXXXXX")"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
finish() {
  local status=$?
  wineserver -k 2>/dev/null || true
  if [ $status -eq 0 ]; then
    rm -rf "$work"
  else
    echo "installer_check: the wine prefix is kept in $WINEPREFIX" >&2
  fi
}
trap finish EXIT
fail() {
  echo "installer_check: $*" >&2
  exit 1
}

wineboot -i >/dev/null 2>&1
wineserver -w

# A Windows folder by its variable's name, and a Windows path as the build
# machine sees it.
windows_variable() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvaro'
# registry_value ROOT NAME: the value of the installed programs' entry under
# ROOT (HKCU, HKLM); nothing when there is none.
registry_value() {
  { wine reg query "$1\\$uninstall_key" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
registry_key_exists() { wine reg query "$1\\$uninstall_key" >/dev/null 2>&1; }

# run_wine PROGRAM ARGUMENTS...: runs it and waits for every process it
# started (NSIS's uninstaller copies itself to %TEMP% and returns at once).
run_wine() {
  local status=0
  wine "$@" >/dev/null 2>&1 || status=$?
  wineserver -w
  return $status
}

# The program folder as the zip holds it: the expected files of every
# install.
unzip -q "$zip" -d "$work/zip"
zip_folder="$(find "$work/zip" -mindepth 1 -maxdepth 1)"
[ "$(basename "$zip_folder")" = "Kelvaro-$version-win64" ] ||
  fail "the zip's folder is $(basename "$zip_folder"), not Kelvaro-$version-win64"
file_list() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
file_list "$zip_folder" >"$work/zip.files"
for f in kelvaro.exe kelvaro-script.exe qt.conf plugins/platforms/qwindows.dll; do
  grep -qx "$f" "$work/zip.files" || fail "the zip has no $f"
done

# check_shortcut LNK TARGET ARGUMENTS: a Start-menu entry runs TARGET with
# ARGUMENTS in TARGET's folder and shows TARGET's icon.
check_shortcut() {
  [ -f "$1" ] || fail "no Start-menu entry $1"
  python3 - "$@" <<'EOF' || fail "the Start-menu entry $1 is wrong"
import struct, sys
link, target, arguments = sys.argv[1:4]
data = open(link, "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 0x1:  # the target as an ID list
    at += 2 + struct.unpack_from("<H", data, at)[0]
path = ""
if flags & 0x2:  # the link information: the target's local path
    size, header, info_flags, _, local = struct.unpack_from("<IIIII", data, at)
    if info_flags & 0x1:
        path = data[at + local:data.index(b"\0", at + local)].decode("latin-1")
    at += size
strings = {}
for bit, name in ((0x4, "comment"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments"), (0x40, "icon")):
    if flags & bit:
        count = struct.unpack_from("<H", data, at)[0]
        width = 2 if flags & 0x80 else 1
        text = data[at + 2:at + 2 + count * width].decode("utf-16-le" if width == 2 else "latin-1")
        strings[name] = text.rstrip("\0")  # wine counts the terminating null
        at += 2 + count * width
folder = target.rsplit("\\", 1)[0]
found = {"target": path, "arguments": strings.get("arguments", ""),
         "folder": strings.get("folder", ""), "icon": strings.get("icon", "")}
wanted = {"target": target, "arguments": arguments, "folder": folder, "icon": target}
for key in wanted:
    if found[key].lower() != wanted[key].lower():
        print(f"{link}: {key} is {found[key]!r}, not {wanted[key]!r}", file=sys.stderr)
        sys.exit(1)
EOF
}

# icon_images PROGRAM: a digest of each picture of its icon (windres turns
# its resources into text), sorted.
icon_images() {
  x86_64-w64-mingw32-windres -i "$1" -O rc |
    awk '/RT_ICON \*\// { on = 1; picture = ""; next } on && /^END/ { print picture; on = 0; next } on { picture = picture $0 }' |
    while read -r picture; do md5sum <<<"$picture" | cut -c1-32; done | LC_ALL=C sort
}

# check_installed ROOT FOLDER START_MENU [beside]: an install for HKCU or
# HKLM into the Windows folder FOLDER, with its entries in the Windows
# folder START_MENU; the only one, unless "beside" the other.
check_installed() {
  local root=$1 folder=$2 menu=$3 other=HKLM
  [ "$root" = HKLM ] && other=HKCU
  local dir
  dir="$(unix_path "$folder")"
  [ -d "$dir" ] || fail "nothing was installed into $folder"
  file_list "$dir" >"$work/installed.files"
  if ! diff <(cat "$work/zip.files" - <<<"Uninstall.exe" | LC_ALL=C sort) "$work/installed.files" >&2; then
    fail "$folder does not hold the zip's files and the uninstaller"
  fi
  while read -r f; do
    cmp -s "$zip_folder/$f" "$dir/$f" || fail "$folder/$f differs from the zip's"
  done <"$work/zip.files"
  # The installer and the uninstaller show the program's icon.
  local icon
  icon="$(icon_images "$dir/kelvaro.exe")"
  [ "$(wc -l <<<"$icon")" = 8 ] || fail "kelvaro.exe's icon does not have 8 pictures"
  [ "$(icon_images "$setup")" = "$icon" ] || fail "the installer's icon is not kelvaro.exe's"
  [ "$(icon_images "$dir/Uninstall.exe")" = "$icon" ] || fail "the uninstaller's icon is not kelvaro.exe's"

  check_shortcut "$(unix_path "$menu\\Kelvaro.lnk")" "$folder\\kelvaro.exe" ""
  check_shortcut "$(unix_path "$menu\\Kelvaro (English).lnk")" "$folder\\kelvaro.exe" "--lang en"

  registry_key_exists "$root" || fail "no $root\\$uninstall_key"
  [ "${4:-}" = beside ] || ! registry_key_exists "$other" || fail "an entry under $other as well"
  local name value wanted
  while IFS='|' read -r name wanted; do
    value="$(registry_value "$root" "$name")"
    [ "$value" = "$wanted" ] || fail "$root $name is '$value', not '$wanted'"
  done <<EOF
DisplayName|Kelvaro
DisplayVersion|$version
Publisher|$vendor
DisplayIcon|$folder\\kelvaro.exe,0
InstallLocation|$folder
UninstallString|"$folder\\Uninstall.exe"
QuietUninstallString|"$folder\\Uninstall.exe" /S
NoModify|0x1
NoRepair|0x1
EOF
  # The size in KiB, as Windows shows it: the folder's, within a tenth.
  local size actual
  size=$(($(registry_value "$root" EstimatedSize)))
  actual=$(du -sk "$dir" | cut -f1)
  if [ $((size * 10)) -lt $((actual * 9)) ] || [ $((size * 10)) -gt $((actual * 11)) ]; then
    fail "EstimatedSize is $size KiB, the folder $actual KiB"
  fi
}

# check_runs FOLDER: the programs run from that folder (as the build machine
# sees it).
check_runs() {
  "$scenario_check" --through wine "$1/kelvaro-script.exe" "$transcript" ||
    fail "kelvaro-script.exe in $1 does not run the transcript"
  local answer
  answer="$(wine "$1/kelvaro.exe" --version 2>/dev/null | tr -d '\r')"
  [ "$answer" = "kelvaro $version" ] || fail "kelvaro.exe --version in $1 answers '$answer'"
}

# uninstall ROOT: the installed programs' quiet uninstall, as Windows runs it.
uninstall() {
  local command
  command="$(registry_value "$1" QuietUninstallString)"
  [ -n "$command" ] || fail "no QuietUninstallString under $1"
  local program="${command%\" /S}"
  program="${program#\"}"
  run_wine "$program" /S || fail "$command failed"
}

# check_removed ROOT FOLDER START_MENU: nothing of the install is left.
check_removed() {
  ! registry_key_exists "$1" || fail "the uninstaller left $1\\$uninstall_key"
  [ ! -e "$(unix_path "$2")" ] || fail "the uninstaller left $2: $(file_list "$(unix_path "$2")" | tr '\n' ' ')"
  for entry in "Kelvaro.lnk" "Kelvaro (English).lnk"; do
    [ ! -e "$(unix_path "$3\\$entry")" ] || fail "the uninstaller left $3\\$entry"
  done
  [ -d "$(unix_path "$3")" ] || fail "the uninstaller removed the Start menu's $3"
}

user_folder="$(windows_variable LOCALAPPDATA)\\Programs\\Kelvaro"
user_menu="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
machine_folder="$(windows_variable ProgramW6432)\\Kelvaro"
machine_menu="$(windows_variable ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"

echo "installer_check: for the current user"
run_wine "$setup" /S /CurrentUser || fail "the installer failed"
check_installed HKCU "$user_folder" "$user_menu"
check_runs "$(unix_path "$user_folder")"
uninstall HKCU
check_removed HKCU "$user_folder" "$user_menu"

echo "installer_check: installed again, over a file of the user's"
run_wine "$setup" /S /CurrentUser || fail "the installer failed"
user_file="$(unix_path "$user_folder")/计算记录.txt"
echo "mine" >"$user_file"
run_wine "$setup" /S /CurrentUser || fail "the second install failed"
[ "$(cat "$user_file" 2>/dev/null)" = "mine" ] || fail "installing again lost the user's file"
rm "$user_file"
check_installed HKCU "$user_folder" "$user_menu"
echo "mine" >"$user_file"
uninstall HKCU
[ "$(file_list "$(unix_path "$user_folder")")" = "计算记录.txt" ] ||
  fail "the uninstaller did not leave the user's file alone in $user_folder"
rm "$user_file"
rmdir "$(unix_path "$user_folder")"
check_removed HKCU "$user_folder" "$user_menu"

echo "installer_check: for every user (run as an administrator), beside an install for the current user"
run_wine "$setup" /S /CurrentUser || fail "the installer failed"
run_wine "$setup" /S || fail "the installer failed"
check_installed HKLM "$machine_folder" "$machine_menu" beside
check_runs "$(unix_path "$machine_folder")"
uninstall HKLM
check_removed HKLM "$machine_folder" "$machine_menu"
check_installed HKCU "$user_folder" "$user_menu"
uninstall HKCU
check_removed HKCU "$user_folder" "$user_menu"

echo "installer_check: the portable zip in a folder with a Chinese name"
portable="$WINEPREFIX/drive_c/轮机 计算/Kelvaro 便携"
mkdir -p "$portable"
unzip -q "$zip" -d "$portable"
check_runs "$portable/Kelvaro-$version-win64"

echo "installer_check: $(basename "$setup") and $(basename "$zip") passed"
