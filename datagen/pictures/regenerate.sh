#!/usr/bin/env bash
# Redraws the main window's pictures into data/pictures/.
# Needs qt6-base-dev and fonts-wqy-microhei (both installed by scripts/setup).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$here" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work" >/dev/null
QT_QPA_PLATFORM=offscreen "$work/draw_pictures" "$root/data/pictures"
