#!/usr/bin/env bash
# packaging/windows/resources_check.sh WINDRES FOLDER SOURCE_DIR
#
# What Windows reads from kelvaro.exe and kelvaro-script.exe in FOLDER, read
# back from the programs themselves (windres turns their resources into
# text): the version as project() declares it, named as the Debian package
# names its maker and packaging/copyright its copyright; the manifest; the
# icon at every size Windows asks for.
set -euo pipefail
shopt -s inherit_errexit

if [ $# -ne 3 ]; then
  echo "usage: resources_check.sh WINDRES FOLDER SOURCE_DIR" >&2
  exit 2
fi
windres=$1 folder=$2 source_dir=$3
version="$(sed -n 's/^project(Kelvaro VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")"
vendor="$(sed -n 's/^set(CPACK_PACKAGE_VENDOR "\(.*\)")$/\1/p' "$source_dir/packaging/CMakeLists.txt")"
holder="$(sed -n 's/^Copyright: //p' "$source_dir/packaging/copyright" | head -1)"
IFS=. read -r major minor patch tweak <<<"$version"
numbers="${major:-0}, ${minor:-0}, ${patch:-0}, ${tweak:-0}"

faults=0
fault() {
  echo "resources_check: $*" >&2
  faults=$((faults + 1))
}

for program in kelvaro kelvaro-script; do
  rc="$("$windres" -i "$folder/$program.exe" -O rc)" || { fault "$program.exe has no resources"; continue; }
  for line in "FILEVERSION $numbers" "PRODUCTVERSION $numbers" \
              "VALUE \"FileVersion\", \"$version\"" "VALUE \"ProductVersion\", \"$version\"" \
              "VALUE \"ProductName\", \"Kelvaro\"" "VALUE \"CompanyName\", \"$vendor\"" \
              "VALUE \"OriginalFilename\", \"$program.exe\"" "VALUE \"InternalName\", \"$program\"" \
              "VALUE \"Translation\", 0x409, 1200"; do
    grep -qF -- "$line" <<<"$rc" || fault "$program.exe: no $line"
  done
  grep -qE 'VALUE "FileDescription", "Kelvaro.+"' <<<"$rc" || fault "$program.exe: no FileDescription"
  # © is an escape in windres's text.
  grep -qF "VALUE \"LegalCopyright\", L\"Copyright \\251 $holder\"" <<<"$rc" ||
    fault "$program.exe: the copyright is not Copyright © $holder"

  # The manifest, the first of its kind (CREATEPROCESS_MANIFEST_RESOURCE_ID).
  manifest="$(sed -n '/^1 24 /,/^END/p' <<<"$rc")"
  for text in 'Microsoft.Windows.Common-Controls"" version=""6.0.0.0' 'level=""asInvoker""' \
              '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' '>true/pm</dpiAware>' \
              '>PerMonitorV2, PerMonitor</dpiAwareness>' '>UTF-8</activeCodePage>'; do
    grep -qF -- "$text" <<<"$manifest" || fault "$program.exe: the manifest has no $text"
  done

  # IDI_ICON1 (Qt's windows take it), the only icon, in every size: a
  # width of 0 is 256.
  groups="$(grep -c 'RT_GROUP_ICON' <<<"$rc" || true)"
  [ "$groups" = 1 ] || fault "$program.exe has $groups icons, not 1"
  grep -q '^"IDI_ICON1" 14 ' <<<"$rc" || fault "$program.exe: the icon is not IDI_ICON1"
  sizes="$(sed -n '/^"IDI_ICON1" 14 /,/^END/s/^ *"\\\([0-7]*\)\\.*Element no.*/\1/p' <<<"$rc" |
           while read -r octal; do echo $((8#$octal == 0 ? 256 : 8#$octal)); done | sort -n | tr '\n' ' ')"
  [ "$sizes" = "16 20 24 32 40 48 64 256 " ] || fault "$program.exe: the icon's sizes are $sizes"
done

if [ $faults -gt 0 ]; then
  echo "resources_check: $faults faults" >&2
  exit 1
fi
echo "resources_check: kelvaro.exe and kelvaro-script.exe carry version $version, the manifest and the icon"
