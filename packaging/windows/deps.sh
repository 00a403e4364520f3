#!/usr/bin/env bash
# packaging/windows/deps.sh: the Windows libraries Kelvaro builds against,
# cross-built from Debian's own source packages with Debian's MinGW-w64
# (POSIX threads), each installed into a folder of its own outside the
# source tree:
#
#   Qt (qtbase, the version of the build machine's Qt, whose moc, rcc, uic
#   and lrelease the cross build uses), libxlsxwriter (with zlib from
#   libz-mingw-w64-dev, mended to open files by their Unicode names),
#   googletest and expat (the tests), minizip (zip and unzip, from the
#   source of Debian's libminizip-dev).
#
# A folder's name holds a key of what went into it (source version,
# compiler, toolchain file, options, patch), so a change builds that library
# anew and an unchanged machine reuses what it built. The first build takes
# Qt's time: about 13 minutes on 2 cores, 4 on 13.
#
# Prints the folders (a CMake list) on its last line. KELVARO_WINDOWS_CACHE
# sets where they go (default: ~/.cache/kelvaro-windows).
set -euo pipefail
shopt -s inherit_errexit
here="$(cd "$(dirname "$0")" && pwd)"
project="$(cd "$here/../.." && pwd)"
cache="${KELVARO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvaro-windows}"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
toolchain="$project/cmake/mingw-w64-x86_64.cmake"

# Qt's source is the version of the installed Qt, whose tools the cross
# build uses; the other libraries are the newest source Debian has.
qt_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
source_version() { apt-cache showsrc "$1" | awk '/^Version:/ { print $2 }' | sort -V | tail -1; }
xlsx_version="$(source_version libxlsxwriter)"
gtest_version="$(source_version googletest)"
expat_version="$(source_version expat)"
minizip_version="$(source_version minizip)"
gcc_version="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"

# Qt's features: the widgets, print support, the windows and offscreen
# platforms and the WindowsVista style; none of the rest. The dfsg source
# has no wintab.h, so no tablet events.
qt_options=(-release -nomake examples -nomake tests -no-feature-tabletevent
            -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-vulkan
            -no-zstd -no-icu -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
            -no-feature-testlib_selfcover)

# Each library has a folder of its own, named by a key of what goes into it:
# its source version, the compiler, the toolchain file and its own recipe
# below (options, patch), so that changing one rebuilds that one alone.
toolchain_hash="$(sha256sum <"$toolchain" | cut -c1-16)"
key_of() { { echo "$gcc_version $toolchain_hash"; printf '%s\n' "$@"; } | sha256sum | cut -c1-12; }
qt_prefix="$cache/qt-${qt_version%%+*}-$(key_of "$qt_version" "${qt_options[*]}")"
minizip_prefix="$cache/minizip-${minizip_version%%-*}-$(key_of "$minizip_version" "$(cat "$here/minizip/CMakeLists.txt")")"
xlsx_prefix="$cache/xlsxwriter-${xlsx_version%%-*}-$(key_of "$xlsx_version" "$(cat "$here/libxlsxwriter-unicode-names.patch")")"
gtest_prefix="$cache/googletest-${gtest_version%%-*}-$(key_of "$gtest_version")"
expat_prefix="$cache/expat-${expat_version%%-*}-$(key_of "$expat_version" 2)"
src="$cache/src"
work="$cache/work"
mkdir -p "$src" "$work"
# One build at a time in the cache: another run waits for this one.
exec 9>"$cache/.lock"
flock 9

# apt-get source needs Debian's source lists; ./run adds them.
fetch() {  # fetch PACKAGE VERSION: the unpacked source folder
  local package=$1 version=$2 upstream=${2#*:}
  upstream=${upstream%-*}
  local into="$src/${package}_${version#*:}"
  if [ ! -d "$into/$package-$upstream" ]; then
    rm -rf "$into"
    mkdir -p "$into"
    if ! (cd "$into" && apt-get source -qq "$package=$version" >/dev/null 2>&1); then
      echo "apt-get source $package=$version failed" >&2
      return 1
    fi
  fi
  echo "$into/$package-$upstream"
}

failed() {  # failed LOG: the end of a failed build's log, then stop
  tail -60 "$1" >&2
  echo "the whole log: $1" >&2
  exit 1
}

cmake_build() {  # cmake_build NAME PREFIX SOURCE [CMAKE ARGS...]
  local name=$1 prefix=$2 source=$3
  shift 3
  rm -rf "$work/$name" "$prefix"
  cmake -S "$source" -B "$work/$name" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$work/$name.log" 2>&1 || failed "$work/$name.log"
  cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 || failed "$work/$name.log"
  cmake --install "$work/$name" >>"$work/$name.log" 2>&1 || failed "$work/$name.log"
  rm -rf "$work/$name"
  touch "$prefix/.complete"
}

if [ ! -f "$qt_prefix/.complete" ]; then
  echo "Building Qt $qt_version for Windows into $qt_prefix (once; about 13 minutes on 2 cores)" >&2
  qt_src="$(fetch qt6-base "$qt_version")"
  rm -rf "$work/qt" "$qt_prefix"
  mkdir -p "$work/qt"
  (cd "$work/qt" &&
     "$qt_src/configure" -prefix "$qt_prefix" -xplatform win32-g++ -qt-host-path /usr "${qt_options[@]}" -- \
       -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
       -Wno-dev >"$work/qt.log" 2>&1) || failed "$work/qt.log"
  cmake --build "$work/qt" -j "$jobs" >>"$work/qt.log" 2>&1 || failed "$work/qt.log"
  cmake --install "$work/qt" >>"$work/qt.log" 2>&1 || failed "$work/qt.log"
  rm -rf "$work/qt"
  touch "$qt_prefix/.complete"
fi

if [ ! -f "$minizip_prefix/.complete" ]; then
  cmake_build minizip "$minizip_prefix" "$here/minizip" -DMINIZIP_SOURCE="$(fetch minizip "$minizip_version")"
fi

if [ ! -f "$xlsx_prefix/.complete" ]; then
  xlsx_src="$(fetch libxlsxwriter "$xlsx_version")"
  patched="$work/libxlsxwriter-source"
  rm -rf "$patched"
  cp -a "$xlsx_src" "$patched"
  patch -d "$patched" -p1 -s <"$here/libxlsxwriter-unicode-names.patch"
  # zlib is libz-mingw-w64-dev's, in MinGW's own root; minizip is the one
  # built above, as Debian builds it on Linux.
  cmake_build libxlsxwriter "$xlsx_prefix" "$patched" -DBUILD_SHARED_LIBS=OFF -DUSE_STANDARD_TMPFILE=OFF \
    -DUSE_SYSTEM_MINIZIP=ON -DCMAKE_PREFIX_PATH="$minizip_prefix"
  rm -rf "$patched"
fi

if [ ! -f "$gtest_prefix/.complete" ]; then
  cmake_build googletest "$gtest_prefix" "$(fetch googletest "$gtest_version")" \
    -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF
fi

if [ ! -f "$expat_prefix/.complete" ]; then
  expat_src="$(fetch expat "$expat_version")"
  copy="$work/expat-source"
  rm -rf "$copy"
  cp -a "$expat_src/expat" "$copy"
  # Debian builds expat with autoconf, whose XML_DTD is 1; its CMake
  # template defines it empty, which the security fixes' "#if XML_DTD == 1"
  # cannot read.
  sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$copy/expat_config.h.cmake"
  cmake_build expat "$expat_prefix" "$copy" -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_SHARED_LIBS=OFF
  rm -rf "$copy"
fi

# The prefixes, for CMAKE_PREFIX_PATH.
echo "$qt_prefix;$minizip_prefix;$xlsx_prefix;$gtest_prefix;$expat_prefix"
