#!/usr/bin/env bash
# Installs the game into a folder of its own, checks its desktop entry and icon, and plays the
# installed program in a real window. Usage: tests/installed.sh [BUILD]
set -euo pipefail
build=${1:-$(dirname "$0")/../build}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/latchkey.desktop
desktop-file-validate "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || {
  echo "installed: no icon called $icon" >&2
  exit 1
}
echo "ok: desktop entry and icon"
"$(dirname "$0")/real_window.sh" "$prefix/bin/latchkey"
