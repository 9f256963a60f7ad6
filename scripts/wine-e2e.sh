#!/bin/sh
# Runs the end-to-end tests against the Windows build under Wine, on a fresh prefix.
#   scripts/wine-e2e.sh E2E_TESTS [WINDOWS_BUILD] [GTEST_ARGS...]
# E2E_TESTS is the native test binary (build/tests/e2e_tests), WINDOWS_BUILD the folder
# holding qarixcfg.exe and qarixenv.exe (default: build-windows). Needs no display and
# never waits for input. Exits with the tests' result. QARIX_E2E_KEEP=1 keeps the prefix.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
  echo "usage: $0 E2E_TESTS [WINDOWS_BUILD] [GTEST_ARGS...]" >&2
  exit 2
fi
tests=$1
shift
winbuild=$repo/build-windows
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  winbuild=$1
  shift
fi
tests=$(cd "$(dirname "$tests")" && pwd)/$(basename "$tests")
winbuild=$(cd "$winbuild" && pwd)
for f in "$tests" "$winbuild/qarixcfg.exe" "$winbuild/qarixenv.exe"; do
  [ -f "$f" ] || { echo "$0: missing $f" >&2; exit 2; }
done

wine=${QARIX_E2E_WINE:-/usr/lib/wine/wine64}
wineserver=${WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}
prefix=$(mktemp -d "${TMPDIR:-/tmp}/qarix-wine-XXXXXX")

# No window, no prompt and no debug chatter; Mono and Gecko are not needed by console
# programs and their installers would only slow the preparation down.
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export HOME="$prefix/home"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"

cleanup() {
  "$wineserver" -k >/dev/null 2>&1 || true
  if [ -z "${QARIX_E2E_KEEP:-}" ]; then
    rm -rf "$prefix"
  else
    echo "kept the Wine prefix $prefix" >&2
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start=$(date +%s)
timeout 300 "$wine" wineboot -i </dev/null >/dev/null 2>&1 || {
  echo "$0: wineboot failed" >&2
  exit 2
}
# The user's shell folders are links into HOME: make them folders of the prefix, so that
# nothing the tests write leaves it.
for link in "$prefix"/drive_c/users/*/*; do
  if [ -L "$link" ]; then
    rm -f "$link"
    mkdir -p "$link"
  fi
done
# One server for the whole run (the one wineboot left would stop when idle): each program
# then starts in a fraction of a second.
"$wineserver" -k >/dev/null 2>&1 || true
"$wineserver" -p </dev/null >/dev/null 2>&1 || true
echo "wine prefix ready in $(( $(date +%s) - start )) s: $prefix" >&2

status=0
QARIX_E2E_BACKEND=wine QARIX_E2E_BIN="$winbuild" QARIX_E2E_WINEPREFIX="$prefix" \
  QARIX_E2E_DATA="$repo/tests/data" QARIX_E2E_WINE="$wine" \
  timeout 900 "$tests" "$@" </dev/null || status=$?
echo "wine end-to-end run: $(( $(date +%s) - start )) s, exit $status" >&2
exit $status
