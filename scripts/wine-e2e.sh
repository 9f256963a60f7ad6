#!/bin/sh
# Runs the end-to-end tests against the Windows build under Wine, on fresh prefixes.
#   scripts/wine-e2e.sh E2E_TESTS [WINDOWS_BUILD] [GTEST_ARGS...]
# E2E_TESTS is the native test binary (build/tests/e2e_tests), WINDOWS_BUILD the folder
# holding qarixcfg.exe and qarixenv.exe (default: build-windows). Needs no display and
# never waits for input. Exits with the tests' result.
#   QARIX_E2E_JOBS=N   shards run side by side, each on a prefix of its own (default 2)
#   QARIX_E2E_KEEP=1   keeps the prefixes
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
for f in "$tests" "$winbuild/qarixcfg.exe" "$winbuild/qarixenv.exe"; do
  [ -f "$f" ] || { echo "$0: missing $f" >&2; exit 2; }
done
tests=$(cd "$(dirname "$tests")" && pwd)/$(basename "$tests")
winbuild=$(cd "$winbuild" && pwd)

wine=${QARIX_E2E_WINE:-/usr/lib/wine/wine64}
wineserver=${WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}
jobs=${QARIX_E2E_JOBS:-2}
case $jobs in '' | *[!0-9]* | 0) jobs=1 ;; esac
work=$(mktemp -d "${TMPDIR:-/tmp}/qarix-wine-XXXXXX")

# No window, no prompt and no debug chatter; Mono and Gecko are not needed by console
# programs and their installers would only slow the preparation down.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

cleanup() {
  for prefix in "$work"/prefix-*; do
    [ -d "$prefix" ] && WINEPREFIX=$prefix "$wineserver" -k >/dev/null 2>&1 || true
  done
  if [ -z "${QARIX_E2E_KEEP:-}" ]; then
    rm -rf "$work"
  else
    echo "kept the Wine prefixes in $work" >&2
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A fresh prefix whose user folders are its own (wineboot links them into HOME, which
# the tests must not write to), served by one server for the whole run: each program
# then starts in a fraction of a second.
prepare() {
  prefix=$1
  HOME=$prefix.home WINEPREFIX=$prefix timeout 300 "$wine" wineboot -i </dev/null >/dev/null 2>&1 ||
    return 1
  for link in "$prefix"/drive_c/users/*/*; do
    if [ -L "$link" ]; then
      rm -f "$link"
      mkdir -p "$link"
    fi
  done
  WINEPREFIX=$prefix "$wineserver" -k >/dev/null 2>&1 || true
  WINEPREFIX=$prefix "$wineserver" -p </dev/null >/dev/null 2>&1 || true
}

start=$(date +%s)
i=0
pids=
while [ $i -lt "$jobs" ]; do
  mkdir -p "$work/prefix-$i.home"
  prepare "$work/prefix-$i" &
  pids="$pids $!"
  i=$((i + 1))
done
for pid in $pids; do
  wait "$pid" || { echo "$0: wineboot failed" >&2; exit 2; }
done
echo "wine prefixes ready in $(( $(date +%s) - start )) s" >&2

i=0
pids=
while [ $i -lt "$jobs" ]; do
  HOME=$work/prefix-$i.home GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$i \
    QARIX_E2E_BACKEND=wine QARIX_E2E_BIN="$winbuild" QARIX_E2E_WINEPREFIX="$work/prefix-$i" \
    QARIX_E2E_DATA="$repo/tests/data" QARIX_E2E_WINE="$wine" \
    timeout 900 "$tests" "$@" </dev/null >"$work/shard-$i.log" 2>&1 &
  pids="$pids $!"
  i=$((i + 1))
done
status=0
i=0
for pid in $pids; do
  wait "$pid" || status=1
  [ "$jobs" -gt 1 ] && echo "==== shard $((i + 1)) of $jobs"
  cat "$work/shard-$i.log"
  i=$((i + 1))
done
# One closing summary over the shards, in the test framework's own words, for whoever
# reads only the last lines.
if [ "$jobs" -gt 1 ]; then
  logs=$(i=0; while [ $i -lt "$jobs" ]; do echo "$work/shard-$i.log"; i=$((i + 1)); done)
  # shellcheck disable=SC2086
  awk '
    /^\[==========\] [0-9]+ tests? from .* ran/ { ran += $2 }
    /^\[  PASSED  \] [0-9]+ tests?\.$/ { passed += $4 }
    /^\[  SKIPPED \] [^ ]+$/ { skipped[++s] = $0 }
    /^\[  FAILED  \] [^ ]+$/ { failed[++f] = $0 }
    END {
      printf "==== all %d shards\n[==========] %d tests ran.\n[  PASSED  ] %d tests.\n", shards, ran, passed
      if (s) { printf "[  SKIPPED ] %d tests, listed below:\n", s; for (i = 1; i <= s; i++) print skipped[i] }
      if (f) { printf "[  FAILED  ] %d tests, listed below:\n", f; for (i = 1; i <= f; i++) print failed[i] }
    }' shards="$jobs" $logs
fi
echo "wine end-to-end run: $(( $(date +%s) - start )) s, $([ $status = 0 ] && echo passed || echo FAILED)" >&2
exit $status
