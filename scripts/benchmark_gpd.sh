#!/usr/bin/env bash
# How fast a GPD restriction runs on a large printer description: qarixcfg gpd.dpi on a
# synthetic template of about 5 MB (thousands of feature blocks), side by side with cp of
# the same file. Prints both best times of a few runs and their ratio (the goal is at most
# 3). Uses its own build folder and a throw-away machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD:-build-bench}
runs=${BENCH_RUNS:-5}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQARIX_TESTS=OFF >/dev/null
ninja -C "$build" -j2 qarixcfg qarixenv >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QARIXCFG_ROOT=$work/machine

# A real-looking head, then feature blocks until the file passes 5 MB.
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

datafile='C:\windows\system32\spool\drivers\x64\qdexel_bench.gpd'
"$build/qarixenv" add-printer Bench --data-file "$datafile" --gpd "$work/big.gpd"
"$build/qarixcfg" Bench gpd.dpi=300 >/dev/null  # settles the settings files once

best() {  # best wall time in microseconds of running "$@" $runs times
  local best=0 start end t i
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    t=$(((end - start) / 1000))
    ((best == 0 || t < best)) && best=$t
  done
  echo "$best"
}

gpd_us=$(best "$build/qarixcfg" Bench gpd.dpi=300)
cp_us=$(best cp "$work/big.gpd" "$work/copy.gpd")
# The new file is flushed to disk before it replaces the old one; cp does not flush.
copy_synced() { cp "$1" "$2" && sync "$2"; }
cp_sync_us=$(best copy_synced "$work/big.gpd" "$work/copy.gpd")
# What every run costs whatever the key (start, load and save the printer's settings).
fixed_us=$(best "$build/qarixcfg" Bench save.folder='C:\bench')
bytes=$(wc -c <"$work/big.gpd")
echo "gpd: template $bytes bytes"
echo "gpd: qarixcfg gpd.dpi=300  ${gpd_us} us"
echo "gpd: cp of the same file   ${cp_us} us"
echo "gpd: cp and sync of it      ${cp_sync_us} us"
echo "gpd: qarixcfg save.folder  ${fixed_us} us (the cost of any run, for comparison)"
awk -v a="$gpd_us" -v b="$cp_us" -v c="$cp_sync_us" 'BEGIN {
  printf "gpd: ratio %.2f to cp (goal: at most 3), %.2f to cp and sync\n", a / b, a / c }'
