#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz) and runs each one: over its
# regression inputs and seed corpus, then for RUNS runs from a fixed seed on a scratch copy
# of that corpus, so the tree is never changed. Ends with one line "fuzz: N passed, M
# failed", counted in targets; exits non-zero when any target fails.
#
#   scripts/fuzz.sh            a short run for CI (3000 runs per target)
#   scripts/fuzz.sh 1000000    a long one
#
# An input that breaks a target is kept under build-fuzz/artifacts/<target>/; to keep it as
# a regression case, copy it to tests/fuzz/regressions/<target>/.
set -uo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3000}
if ! [[ $runs =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh [RUNS]" >&2
  exit 2
fi
dir=build-fuzz
fuzz=tests/fuzz
targets=()
for source in "$fuzz"/*_fuzz.cc; do
  name=$(basename "$source" .cc)
  targets+=("${name%_fuzz}")
done

passed=0 failed=0
summary() {
  echo "fuzz: $passed passed, $failed failed"
  ((failed == 0))
}

if ! command -v clang++ >/dev/null; then
  echo "error: clang++ is missing (Debian: apt-get install clang libclang-rt-14-dev)"
  failed=${#targets[@]}
  summary
  exit
fi

echo "== fuzz: configure and build"
mkdir -p "$dir"
if ! { CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DQARIX_FUZZ=ON -DQARIX_TESTS=OFF \
         -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
       ninja -C "$dir" -j2 fuzz_targets >"$dir/fuzz-build.log" 2>&1; }; then
  tail -n 40 "$dir/fuzz-build.log"
  failed=${#targets[@]}
  summary
  exit
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$dir/logs"

for t in "${targets[@]}"; do
  bin=$dir/tests/fuzz/${t}_fuzz
  log=$dir/logs/$t.log
  work=$scratch/$t
  mkdir -p "$work/corpus" "$work/artifacts"
  # Every kept input once, then the fuzzing itself from all of them.
  mapfile -t inputs < <(find "$fuzz/regressions/$t" "$fuzz/corpus/$t" -type f 2>/dev/null | sort)
  ((${#inputs[@]})) && cp "${inputs[@]}" "$work/corpus/"
  ok=1
  if ((${#inputs[@]})) && ! "$bin" -artifact_prefix="$work/artifacts/" "${inputs[@]}" >"$log" 2>&1; then
    ok=0
  elif ! "$bin" -runs="$runs" -seed=1 -max_len=4096 -timeout=10 -print_final_stats=1 \
           -artifact_prefix="$work/artifacts/" "$work/corpus" >>"$log" 2>&1; then
    ok=0
  fi
  if ((ok)); then
    passed=$((passed + 1))
    echo "$t: passed ($(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?") runs)"
  else
    failed=$((failed + 1))
    echo "$t: FAILED (log: $log)"
    grep -E 'property broken|ERROR:|SUMMARY:|Running: ' "$log" | tail -n 6
    if compgen -G "$work/artifacts/*" >/dev/null; then
      mkdir -p "$dir/artifacts/$t"
      cp "$work/artifacts/"* "$dir/artifacts/$t/"
      echo "  input kept in $dir/artifacts/$t/"
    fi
  fi
done

summary
