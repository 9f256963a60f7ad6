#!/usr/bin/env bash
# How fast the tool is, as ratios with their goals, each from the median wall time of N
# runs: a keyword run and a -show run side by side with git config changing one key of a
# small file; the same runs and -listprinters on a machine of 1,000 further printers
# against a machine with the one printer alone; gpd.dpi on a 5 MB description against cp.
# No ratio fails the script: a shared machine is too noisy for that. Builds nothing: give
# the build folder (default build/).
#
#   scripts/benchmark.sh [BUILD_DIR] [RUNS]
#
# BENCH_SCALE_PRINTERS (default 1000) and BENCH_GPD_RUNS (default 20) change the sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-${BENCH_RUNS:-200}}

for tool in qarixcfg qarixenv; do
  [[ -x "$build/$tool" ]] || { echo "benchmark: $build/$tool is missing (build it first)" >&2; exit 1; }
done
command -v git >/dev/null || { echo "benchmark: git is missing" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/qarixcfg-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QARIXCFG_ROOT=$work/machine

printf '*GPDFileName: "bench.gpd"\r\n*ModelName: "Bench"\r\n' >"$work/bench.gpd"
"$build/qarixenv" add-printer Bench \
  --data-file 'C:\windows\system32\spool\drivers\x64\3\qdexel_bench.gpd' --gpd "$work/bench.gpd" >/dev/null
# One run first, so that every settings file exists as it will in use.
"$build/qarixcfg" Bench 'save.folder=c:\bench' >/dev/null
git config --file "$work/git.cfg" section.key value0

# Median wall times in microseconds of the commands (functions without arguments), one
# figure each: they run in turn, $runs rounds, so that a change in the shared machine's load
# falls on all of them alike. EPOCHREALTIME: no fork of a clock program inside the measured
# time. The commands see the round's number as $i.
median_us() {
  local -A times=()
  local start end command medians=()
  for ((i = 0; i < runs; i++)); do
    for command in "$@"; do
      start=${EPOCHREALTIME/[.,]/}
      "$command" >/dev/null 2>&1 || true
      end=${EPOCHREALTIME/[.,]/}
      times[$command]+="$((end - start)) "
    done
  done
  for command in "$@"; do
    medians+=("$(printf '%s\n' ${times[$command]} | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')")
  done
  echo "${medians[*]}"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# Values alternate, so that every run really changes its file.
set_folder() { "$build/qarixcfg" Bench "save.folder=c:\\bench$((i % 2))"; }
show_bench() { "$build/qarixcfg" Bench -show; }
set_git() { git config --file "$work/git.cfg" section.key "value$((i % 2))"; }
read -r set_us show_us git_us < <(median_us set_folder show_bench set_git)

echo "settings: $runs runs each, median wall time"
echo "settings: qarixcfg Bench save.folder=...  ${set_us} us"
echo "settings: qarixcfg Bench -show            ${show_us} us"
echo "settings: git config --file F s.k v       ${git_us} us"
echo "settings: ratio set/git  $(ratio "$set_us" "$git_us")  (goal: at most 0.75)"
echo "settings: ratio show/git $(ratio "$show_us" "$git_us")  (goal: at most 0.6)"

# A run's cost should not grow with the machine: one machine, built once, holds the same
# printer and 1,000 printers of another driver; each run is set beside the same run on the
# machine above, where the printer is alone.
scale_printers=${BENCH_SCALE_PRINTERS:-1000}
export QARIXCFG_ROOT=$work/scale
"$build/qarixenv" add-printer Bench \
  --data-file 'C:\windows\system32\spool\drivers\x64\3\qdexel_bench.gpd' --gpd "$work/bench.gpd" >/dev/null
build_start=${EPOCHREALTIME/[.,]/}
for ((n = 0; n < scale_printers; n++)); do
  "$build/qarixenv" add-printer "Office queue $n" \
    --data-file 'C:\windows\system32\spool\drivers\x64\3\office.gpd' >/dev/null
done
build_end=${EPOCHREALTIME/[.,]/}
"$build/qarixcfg" Bench 'save.folder=c:\bench' >/dev/null
export QARIXCFG_ROOT=$work/machine
# Each run on the large machine beside the same run on the small one.
list_printers() { "$build/qarixcfg" -listprinters; }
on_scale() { QARIXCFG_ROOT=$work/scale "$@"; }
scale_set() { on_scale set_folder; }
scale_show() { on_scale show_bench; }
scale_list() { on_scale list_printers; }
read -r one_set_us scale_set_us one_show_us scale_show_us one_list_us scale_list_us \
  < <(median_us set_folder scale_set show_bench scale_show list_printers scale_list)

echo "scale: $runs runs each, median wall time; machine of 1 printer and of $((scale_printers + 1))" \
  "(built in $(((build_end - build_start) / 1000)) ms)"
echo "scale: -listprinters       ${one_list_us} us, ${scale_list_us} us" \
  "($(ratio "$((scale_list_us - one_list_us))" "$scale_printers") us a printer)"
echo "scale: Bench save.folder=  ${one_set_us} us, ${scale_set_us} us"
echo "scale: Bench -show         ${one_show_us} us, ${scale_show_us} us"
echo "scale: ratio list          $(ratio "$scale_list_us" "$one_list_us")  (goal: at most 20)"
echo "scale: ratio set           $(ratio "$scale_set_us" "$one_set_us")  (goal: at most 1.3)"
echo "scale: ratio show          $(ratio "$scale_show_us" "$one_show_us")  (goal: at most 1.3)"

# A restriction regenerates the whole GPD file: gpd.dpi on a synthetic description of about
# 5 MB (thousands of feature blocks), beside cp of the same file (goal: at most 2 times).
# The new file is flushed before it replaces the old one, which cp does not do, so cp and
# sync is shown as well.
gpd_runs=${BENCH_GPD_RUNS:-20}
awk 'BEGIN {
  ORS = "\r\n"
  print "*GPDFileName: \"[%gpdfile]\""; print "*ModelName: \"[%modelname]\""
  print "*MasterUnits: PAIR(1200, 1200)"
  print "*Feature: Resolution"; print "{"; print "    *DefaultOption: 300x300"
  print "    *Option: 300x300"; print "    {"; print "        *DPI: PAIR(300, 300)"
  print "    }"; print "}"
  print "*Feature: PaperSize"; print "{"; print "    *DefaultOption: A4"
  print "    *Option: A4"; print "    {"; print "        *PrintableArea: PAIR(9921, 14031)"
  print "    }"; print "    *Option: LETTER"; print "    {"
  print "        *PrintableArea: PAIR(10200, 13200)"; print "    }"; print "}"
  for (size = 0; size < 5 * 1024 * 1024; f++) {
    block = sprintf("*Feature: Extra%d\r\n{\r\n    *rcNameID: =EXTRA_DISPLAY\r\n    *DefaultOption: Opt0", f)
    for (o = 0; o < 8; o++)
      block = block sprintf("\r\n    *Option: Opt%d\r\n    {\r\n        *Name: \"Option %d of feature %d\"\r\n        *Command: CmdSelect { *Order: DOC_SETUP.9 *Cmd: \"\" }\r\n    }", o, o, f)
    block = block "\r\n}"
    print block
    size += length(block) + 2
  }
}' >"$work/big.gpd"
"$build/qarixenv" add-printer BenchGpd \
  --data-file 'C:\windows\system32\spool\drivers\x64\3\qdexel_benchgpd.gpd' --gpd "$work/big.gpd" >/dev/null
"$build/qarixcfg" BenchGpd gpd.dpi=300 >/dev/null

set_dpi() { "$build/qarixcfg" BenchGpd "gpd.dpi=$(((i % 2 + 1) * 300))"; }
copy_gpd() { cp "$work/big.gpd" "$work/copy.gpd"; }
copy_sync_gpd() { cp "$work/big.gpd" "$work/copy.gpd" && sync "$work/copy.gpd"; }
runs_before=$runs
runs=$gpd_runs
dpi_us=$(median_us set_dpi)
cp_us=$(median_us copy_gpd)
cp_sync_us=$(median_us copy_sync_gpd)
runs=$runs_before

echo "gpd: $gpd_runs runs each on $(wc -c <"$work/big.gpd") bytes, median wall time"
echo "gpd: qarixcfg BenchGpd gpd.dpi=...  ${dpi_us} us"
echo "gpd: cp of the same file            ${cp_us} us"
echo "gpd: cp and sync of it              ${cp_sync_us} us"
echo "gpd: ratio dpi/cp  $(ratio "$dpi_us" "$cp_us")  (goal: at most 2)"
echo "gpd: ratio dpi/(cp and sync) $(ratio "$dpi_us" "$cp_sync_us")"
