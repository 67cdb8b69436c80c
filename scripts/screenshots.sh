#!/usr/bin/env bash
# Makes the pictures of the README and of the AppStream data again: each page of the main
# window and the preview window, drawn under Xvfb by the program itself. The hook in
# scripts/screenshot/ is loaded into the program; it shows every page of PageControl1 (so new
# pages are pictured without a change here), the preview window when the View menu has one,
# and ends the program through its File menu.
#
#   scripts/screenshots.sh [program [folder]]
#
#   program  the quorrel binary to picture; without it, build/quorrel is built first
#   folder   where the PNGs go (page1.png, page2.png, ..., preview.png); resources/screenshots
#
# The post page is pictured in English too, as en/page5.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
hook_build=$root/build-screenshot
program=${1:-}
folder=${2:-$root/resources/screenshots}

"$root/scripts/install-deps.sh"
if [ -z "$program" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j 2 --target quorrel
  program=$build/quorrel
fi
cmake -S "$root/scripts/screenshot" -B "$hook_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$hook_build" -j 2

# The pictures of a page or window that is gone must not stay behind.
mkdir -p "$folder"
folder=$(realpath "$folder")
rm -f "$folder"/page[0-9]*.png "$folder"/preview.png "$folder"/en/*.png

# A screen of fixed size and resolution, the C locale with UTF-8, and nothing else from the
# environment of the one who runs it (Qt's scale and style settings), so that the pictures come
# out the same on every machine with the same fonts.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The gradient page is pictured with the vivid blend, as a user who chose it keeps it, and the
# post page with a post kept from an earlier run.
mkdir -p "$scratch/.config/mirsa"
printf '[gradient]\nblend=oklch\n' >"$scratch/.config/mirsa/quorrel.ini"
cp "$root/scripts/screenshot/post.json" "$scratch/.config/mirsa/quorrel-post.txt"
export QUORREL_SCRATCH=$scratch QUORREL_PROGRAM=$program
export QUORREL_HOOK=$hook_build/libquorrel_screenshot.so
# Pictures in the language given (ja, en) into the folder given.
picture() {
  # shellcheck disable=SC2016 # the inner shell expands them, with the DISPLAY that xvfb-run sets
  QUORREL_LANG=$1 QUORREL_SCREENSHOT_DIR=$2 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c '
    exec env -i PATH="$PATH" HOME="$QUORREL_SCRATCH" XDG_RUNTIME_DIR="$QUORREL_SCRATCH" \
      DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" \
      LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
      LD_PRELOAD="$QUORREL_HOOK" QUORREL_SCREENSHOT_DIR="$QUORREL_SCREENSHOT_DIR" \
      "$QUORREL_PROGRAM" --lang "$QUORREL_LANG"'
}
picture ja "$folder"
mkdir -p "$scratch/en" "$folder/en"
picture en "$scratch/en"
cp "$scratch/en/page5.png" "$folder/en/page5.png"

[ -s "$folder/page1.png" ] || { echo "screenshots.sh: no picture was made" >&2; exit 1; }

# New pictures (a new page, the preview window) still have to be shown in the README and
# listed in the AppStream data.
if [ "$folder" = "$root/resources/screenshots" ]; then
  for picture in "$folder"/*.png; do
    name=$(basename "$picture")
    for file in README.md resources/desktop/jp.mirsa.Quorrel.metainfo.xml; do
      grep -q "screenshots/$name" "$root/$file" || echo "screenshots.sh: $name is not in $file yet"
    done
  done
fi
