#!/usr/bin/env bash
# packaging/windows/imports_check.sh OBJDUMP FOLDER
#
# The program folder ships the DLLs its programs need and nothing else:
# every DLL that a shipped .exe or .dll imports (objdump -p: imports and
# delayed imports) is either shipped beside the programs (where Windows looks
# for it) or one of Windows' own; every shipped DLL is loaded by a program,
# directly or through another DLL, or is a Qt plugin under plugins/ (which
# Qt loads by its path). Reports every fault, then fails.
set -euo pipefail
shopt -s inherit_errexit

if [ $# -ne 2 ]; then
  echo "usage: imports_check.sh OBJDUMP FOLDER" >&2
  exit 2
fi
objdump=$1
cd "$2"

# The DLLs of every installation of Windows 10 and 11 that the programs, Qt
# and MinGW's runtime may import (api-ms-win-* are Windows' API sets). A
# DLL that only comes with a redistributable (the Visual C++ runtime, the
# DirectX end-user runtime) is not one of them: it is shipped.
declare -A system_dlls=()
for name in advapi32 authz bcrypt comctl32 comdlg32 crypt32 d2d1 d3d9 d3d11 d3d12 dcomp dnsapi dwmapi dwrite \
            dxgi gdi32 imm32 iphlpapi kernel32 mpr msimg32 msvcrt ncrypt netapi32 ntdll ole32 oleacc oleaut32 \
            powrprof secur32 setupapi shcore shell32 shlwapi user32 userenv uxtheme version winhttp winmm \
            ws2_32 wtsapi32; do
  system_dlls[$name.dll]=1
done
system_dlls[winspool.drv]=1
is_system_dll() { [[ $1 == api-ms-win-*.dll ]] || [ -n "${system_dlls[$1]:-}" ]; }

lower() { tr '[:upper:]' '[:lower:]' <<<"$1"; }
imports() {  # imports FILE: the DLLs it names, lower case, one a line
  "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u
}

faults=0
fault() {
  echo "imports_check: $*" >&2
  faults=$((faults + 1))
}

# The DLLs beside the programs, by their lower-case names.
declare -A beside=()
while IFS= read -r -d '' dll; do
  name="$(lower "$(basename "$dll")")"
  beside[$name]=${dll#./}
  is_system_dll "$name" && fault "$name is shipped, but Windows has its own"
done < <(find . -maxdepth 1 -type f -iname '*.dll' -print0)

# From the programs and the plugins through every import: what is loaded.
declare -A loaded=()
queue=()
while IFS= read -r -d '' file; do
  queue+=("${file#./}")
done < <(find . -type f \( -iname '*.exe' -o -ipath './plugins/*.dll' \) -print0)
[ ${#queue[@]} -gt 0 ] || fault "no programs in $2"
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r name; do
    [ -n "$name" ] || continue
    if [ -n "${beside[$name]:-}" ]; then
      if [ -z "${loaded[$name]:-}" ]; then
        loaded[$name]=1
        queue+=("${beside[$name]}")
      fi
    elif ! is_system_dll "$name"; then
      fault "$file imports $name, which is neither shipped beside the programs nor Windows' own"
    fi
  done < <(imports "$file")
done

for name in "${!beside[@]}"; do
  [ -n "${loaded[$name]:-}" ] || fault "${beside[$name]} is shipped, but nothing loads it"
done
# A plugin Qt would not take: a DLL elsewhere, or one that is no Qt plugin.
while IFS= read -r -d '' dll; do
  dll=${dll#./}
  case "$dll" in
    plugins/*/*.dll)
      # (grep reads to the end: objdump must not lose its pipe)
      "$objdump" -p "$dll" | grep '\bqt_plugin_instance$' >/dev/null || fault "$dll is no Qt plugin"
      ;;
    */*) fault "$dll is shipped where no program loads it from" ;;
  esac
done < <(find . -mindepth 2 -type f -iname '*.dll' -print0)

if [ $faults -gt 0 ]; then
  echo "imports_check: $faults faults in $2" >&2
  exit 1
fi
echo "imports_check: ${#beside[@]} DLLs beside the programs, every import found"
