#!/usr/bin/env bash
# Installs what is missing (Debian packages), builds everything and runs every test:
# the unit and end-to-end suites on the emulated build, the same again under the address and
# undefined-behaviour sanitizers, a short run of every fuzz target, and the end-to-end suite
# and the INI case table against the Windows build under Wine. Ends with one summary line.
# Never reads standard input, needs no display.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

packages=(cmake ninja-build g++ git googletest libgtest-dev libgmock-dev nlohmann-json3-dev
          clang libclang-rt-14-dev g++-mingw-w64-x86-64-posix wine64)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "== installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q </dev/null >/dev/null && apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null >/dev/null \
    || { echo "error: could not install ${missing[*]}"; exit 1; }
fi

passed=0 failed=0 skipped=0 stages_failed=()
# Adds the counts of a ctest run's closing line ("N% tests passed, F tests failed out of T").
count_ctest() {
  local line t f
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
  [[ -n $line ]] || return 1
  f=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  t=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
  passed=$((passed + t - f)); failed=$((failed + f))
}

run_ctest_stage() {  # name build-dir cmake-args...
  local name=$1 dir=$2; shift 2
  echo "== $name: configure and build"
  if ! { cmake -S . -B "$dir" -G Ninja "$@" >/dev/null && ninja -C "$dir" >"$dir.build.log" 2>&1; }; then
    tail -n 40 "$dir.build.log"; stages_failed+=("$name (build)"); return
  fi
  echo "== $name: tests"
  ctest --test-dir "$dir" -j2 --output-on-failure --timeout 300 </dev/null | tee "$dir.ctest.log" \
    | grep -vE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed|^ +Start +[0-9]+: '
  count_ctest "$dir.ctest.log" || stages_failed+=("$name (no result)")
  grep -qE ' 0 tests failed out of' "$dir.ctest.log" || stages_failed+=("$name")
}

run_ctest_stage emulated build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_ctest_stage sanitizers build-asan -DCMAKE_BUILD_TYPE=Debug -DQARIX_SANITIZE=ON

echo "== fuzz: a short run of every target"
scripts/fuzz.sh </dev/null | tee fuzz.log
fuzz_rc=${PIPESTATUS[0]}
fuzz_line=$(grep -E '^fuzz: [0-9]+ passed, [0-9]+ failed$' fuzz.log | tail -n 1)
if [[ -n $fuzz_line ]]; then
  passed=$((passed + $(sed -E 's/^fuzz: ([0-9]+) passed.*/\1/' <<<"$fuzz_line")))
  failed=$((failed + $(sed -E 's/.* ([0-9]+) failed$/\1/' <<<"$fuzz_line")))
fi
[[ $fuzz_rc -eq 0 && -n $fuzz_line ]] || stages_failed+=("fuzz")

echo "== windows: build, end-to-end tests and INI cases under Wine"
if scripts/windows-build.sh build-windows >build-windows.log 2>&1; then
  scripts/wine-e2e.sh build/tests/e2e_tests build-windows </dev/null >wine-e2e.log 2>&1
  wine_rc=$?
  grep -E '^\[  (FAILED|PASSED|SKIPPED) ' wine-e2e.log | grep -v '^\[  PASSED  \] .*)$' || true
  n=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\.$/\1/p' wine-e2e.log | tail -n 1)
  f=$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?, listed below:$/\1/p' wine-e2e.log | tail -n 1)
  k=$(sed -nE 's/^\[  SKIPPED \] ([0-9]+) tests?, listed below:$/\1/p' wine-e2e.log | tail -n 1)
  passed=$((passed + ${n:-0})); failed=$((failed + ${f:-0})); skipped=$((skipped + ${k:-0}))
  if [[ $wine_rc -ne 0 ]]; then
    [[ -n ${n:-} || -n ${f:-} ]] || tail -n 40 wine-e2e.log
    stages_failed+=("wine")
  fi
  scripts/wine-profile.sh build-windows </dev/null >wine-profile.log 2>&1
  profile_rc=$?
  grep -E '^FAILED ' wine-profile.log || true
  line=$(grep -E '^profile conformance \(Wine\): [0-9]+ passed, [0-9]+ failed, [0-9]+ skipped$' wine-profile.log)
  if [[ -n $line ]]; then
    read -r n f k < <(sed -E 's/.*: ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped$/\1 \2 \3/' <<<"$line")
    passed=$((passed + n)); failed=$((failed + f)); skipped=$((skipped + k))
  else
    tail -n 40 wine-profile.log
  fi
  [[ $profile_rc -eq 0 && -n $line ]] || stages_failed+=("wine profile conformance")
else
  tail -n 40 build-windows.log; stages_failed+=("windows (build)")
fi

if ((${#stages_failed[@]})); then
  echo "failed stages: ${stages_failed[*]}"
  echo "tests: $passed passed, $failed failed, $skipped skipped"
  exit 1
fi
echo "tests: $passed passed, $failed failed, $skipped skipped"
