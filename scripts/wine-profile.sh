#!/bin/sh
# Runs the INI case table against the real profile functions: profile_conformance.exe of
# the Windows build under Wine, on a fresh prefix of its own.
#   scripts/wine-profile.sh [WINDOWS_BUILD]      (default: build-windows)
# Prints the failing cases and a closing line
# "profile conformance (Wine): N passed, M failed, K skipped"; exits with the run's result.
# Needs no display and never waits for input.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
winbuild=${1:-$repo/build-windows}
program=$winbuild/profile_conformance.exe
[ -f "$program" ] || { echo "$0: missing $program" >&2; exit 2; }

wine=${QARIX_E2E_WINE:-/usr/lib/wine/wine64}
wineserver=${WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}
work=$(mktemp -d "${TMPDIR:-/tmp}/qarix-wine-profile-XXXXXX")
export WINEPREFIX=$work/prefix HOME=$work/home WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
cleanup() {
  "$wineserver" -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

timeout 300 "$wine" wineboot -i </dev/null >/dev/null 2>&1 || { echo "$0: wineboot failed" >&2; exit 2; }
status=0
timeout 300 "$wine" "$program" </dev/null >"$work/out" 2>&1 || status=$?
tr -d '\r' <"$work/out"
exit $status
