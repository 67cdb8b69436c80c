#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Quorrel for BBS need.
# Installs only what is missing; uses sudo when not run as root.
#
#   scripts/install-deps.sh           the build, the tests and the program
#   scripts/install-deps.sh package   and what `make package` and `make package-check` add:
#                                     lintian; dpkg-dev and file, with which CPack finds the
#                                     binary's libraries (dpkg-shlibdeps) for the Depends line
#   scripts/install-deps.sh fuzz      and clang with its libFuzzer runtime, for `make fuzz`
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-tools-dev qt6-l10n-tools libicu-dev
  qt6-base-private-dev libfontconfig-dev
  fonts-ipafont-gothic qt6-translations-l10n
  xvfb xauth imagemagick unicode-data
  desktop-file-utils appstream
)

for group in "$@"; do
  case "$group" in
    package) packages+=(lintian dpkg-dev file) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    *) echo "install-deps.sh: unknown group '$group' (known: package, fuzz)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
