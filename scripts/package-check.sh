#!/usr/bin/env bash
# The check of `make package-check` (not part of `make test`): builds the Debian package, runs
# lintian on it, lists it, starts the program of the unpacked package and validates its desktop
# entry and AppStream data; then, where apt can be used, installs the package, starts
# /usr/bin/quorrel, removes the package again and checks that none of its files is left.
#
#   scripts/package-check.sh [build folder]      (build-package by default)
#
# The program is started twice each time, offscreen: once as it is, where it must still be
# running after three seconds, and once with the screenshot hook (scripts/screenshot), which
# shows every page and ends the program through its File menu, where it must end with status 0.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${1:-build-package}

step() { printf '\n== %s\n' "$*"; }
fail() { printf 'package-check: FAIL: %s\n' "$*" >&2; exit 1; }

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
scratch=$(mktemp -d)
installed_here=no
cleanup() {
  # A check that fails half-way does not leave the package installed.
  if [ "$installed_here" = yes ] && dpkg-query -W -f='${Status}' quorrel 2>/dev/null | grep -q ' installed'; then
    $sudo apt-get purge -y -q quorrel >/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

step "Build the package"
make --no-print-directory package PACKAGE_BUILD="$build"
debs=("$build"/quorrel_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "expected one quorrel_*.deb in $build"
fi
deb=$(realpath "${debs[0]}")
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "quorrel_${version}_${arch}.deb" ] || fail "$(basename "$deb") is not named quorrel_<version>-<revision>_<arch>.deb"
[[ $version == *-* ]] || fail "version $version has no Debian revision"
echo "$deb"

step "Control fields"
dpkg-deb -f "$deb" Package Version Architecture Section Priority Maintainer Homepage Installed-Size Depends Recommends
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-ipafont-gothic libqt6widgets6 libc6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed"
done

step "lintian"
# Not as root where it can be helped: lintian warns against it.
lintian=(lintian --display-info --fail-on "error,warning" "$deb")
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null && runuser -u nobody -- test -r "$deb"; then
  lintian=(runuser -u nobody -- env HOME="$scratch" "${lintian[@]}")
fi
"${lintian[@]}" || fail "lintian reports errors or warnings"
echo "lintian: no errors, no warnings"

step "Contents"
dpkg-deb -c "$deb"
contents=$(dpkg-deb -c "$deb")
for path in /usr/bin/quorrel \
            /usr/share/applications/jp.mirsa.Quorrel.desktop \
            /usr/share/metainfo/jp.mirsa.Quorrel.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/jp.mirsa.Quorrel.svg \
            /usr/share/doc/quorrel/copyright /usr/share/doc/quorrel/changelog.Debian.gz \
            /usr/share/man/man1/quorrel.1.gz; do
  grep -q " \.$path\$" <<<"$contents" || fail "the package lacks $path"
done
# Every entry belongs to root; directories and the program are 0755, all other files 0644.
awk '$2 != "root/root" ||
     ($1 ~ /^d/ && $1 != "drwxr-xr-x") ||
     ($1 ~ /^-/ && $6 == "./usr/bin/quorrel" && $1 != "-rwxr-xr-x") ||
     ($1 ~ /^-/ && $6 != "./usr/bin/quorrel" && $1 != "-rw-r--r--") { bad = 1; print "package-check: wrong owner or mode: " $0 }
     END { exit bad }' <<<"$contents" || fail "wrong owner or mode in the package"
# The files, without the directories, as the installed system will have them.
mapfile -t files < <(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$contents")

# The hook that walks the pages and quits through the File menu.
cmake -S scripts/screenshot -B build-screenshot -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-screenshot -j 2 >/dev/null
hook=$root/build-screenshot/libquorrel_screenshot.so

# Starts the program offscreen, as it is and with the hook (see the top of this file).
run_program() {
  local program=$1 status pictures
  local environment=(env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$scratch")
  echo "start $program"
  set +e
  timeout -s TERM 3 "${environment[@]}" "$program"
  status=$?
  set -e
  [ $status -eq 124 ] || fail "$program ended by itself with status $status (expected to be running after 3 s)"
  pictures=$(mktemp -d -p "$scratch")
  timeout 120 "${environment[@]}" LD_PRELOAD="$hook" QUORREL_SCREENSHOT_DIR="$pictures" "$program" \
    || fail "$program did not show its pages and end through File > Exit (status $?)"
  [ -s "$pictures/page1.png" ] || fail "$program: no picture of its main window"
  echo "$program: showed its main window and ended through its File menu with status 0"
}

step "Unpacked"
unpacked=$scratch/unpacked
dpkg-deb -x "$deb" "$unpacked"
file "$unpacked/usr/bin/quorrel"
file "$unpacked/usr/bin/quorrel" | grep -q ', stripped' || fail "the program is not stripped"
desktop-file-validate "$unpacked/usr/share/applications/jp.mirsa.Quorrel.desktop" \
  || fail "desktop-file-validate"
echo "desktop-file-validate: valid"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/jp.mirsa.Quorrel.metainfo.xml" \
  || fail "appstreamcli validate"
run_program "$unpacked/usr/bin/quorrel"

step "Install, start and remove with apt"
if [ -n "$sudo" ] && ! sudo -n true 2>/dev/null; then
  echo "skipped: apt needs root or sudo without a password"
  exit 0
fi
if dpkg-query -W -f='${Status}' quorrel 2>/dev/null | grep -q ' installed'; then
  echo "skipped: quorrel is installed on this machine already, and stays as it is"
  exit 0
fi
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 -o Dpkg::Use-Pty=0)
[ -z "$sudo" ] || apt=(sudo "${apt[@]}")
packages_before=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort)
installed_here=yes
"${apt[@]}" install "$deb" || fail "apt-get install $deb"
packages_after=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort)
pulled_in=$(comm -13 <(echo "$packages_before") <(echo "$packages_after") | grep -vx quorrel || true)
echo "installed with it: ${pulled_in:-nothing}"
[ "$(command -v quorrel)" = /usr/bin/quorrel ] || fail "quorrel is not /usr/bin/quorrel on the PATH"
for path in "${files[@]}"; do
  [ -e "$path" ] || fail "$path is not installed"
done
run_program /usr/bin/quorrel

"${apt[@]}" purge quorrel || fail "apt-get purge quorrel"
installed_here=no
# What came only for quorrel goes with it; nothing else is touched.
if [ -n "$pulled_in" ]; then
  unneeded=$("${apt[@]}" -s autoremove | awk '/^Remv/ { print $2 }' | sort)
  leftover=$(comm -12 <(echo "$pulled_in" | sort) <(echo "$unneeded"))
  if [ -n "$leftover" ]; then
    # shellcheck disable=SC2086 # one package a word
    "${apt[@]}" purge $leftover || fail "apt-get purge $leftover"
  fi
fi
status=$(dpkg-query -W -f='${db:Status-Status}' quorrel 2>/dev/null || echo not-installed)
[ "$status" = not-installed ] || fail "quorrel is still known to dpkg as $status"
left=()
for path in "${files[@]}" /usr/share/doc/quorrel; do
  [ -e "$path" ] && left+=("$path")
done
[ ${#left[@]} -eq 0 ] || fail "left behind: ${left[*]}"
echo "removed: none of the package's ${#files[@]} files is left"

step "package-check: all passed"
