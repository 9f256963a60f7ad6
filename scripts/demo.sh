#!/usr/bin/env bash
# Builds qarixcfg and qarixenv and shows real runs of qarixcfg on a throw-away emulated
# machine: a printer of the product, a printer of another driver, the install folder.
# Installs only what a plain build lacks (cmake, ninja-build, g++, the JSON headers). Never
# reads standard input and needs no terminal.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for tool in cmake:cmake ninja:ninja-build g++:g++; do
  command -v "${tool%%:*}" >/dev/null 2>&1 || missing+=("${tool##*:}")
done
[[ -f /usr/include/nlohmann/json.hpp ]] || missing+=(nlohmann-json3-dev)
if ((${#missing[@]})); then
  echo "== installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q </dev/null >/dev/null
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null >/dev/null
fi

build=build-demo
echo "== building qarixcfg and qarixenv in $build"
cmake -S . -B "$build" -G Ninja -DQARIX_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" -j2 qarixcfg qarixenv >/dev/null

QARIXCFG_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/qarixcfg-demo.XXXXXX")
export QARIXCFG_ROOT
trap 'rm -rf "$QARIXCFG_ROOT"' EXIT
export PATH="$PWD/$build:$PATH"

printer="RID Izavo Virurir"
drivers='C:\windows\system32\spool\drivers\x64\3'
gpd="$drivers\\qdexelimg.gpd"
appdata="C:\\users\\${USER:-user}\\AppData\\Roaming"

# Prints the command as typed, its output, and its exit code.
show() {
  local shown="" arg
  for arg in "$@"; do
    if [[ $arg == *[\ \\]* ]]; then shown+=" \"$arg\""; else shown+=" $arg"; fi
  done
  echo
  echo "\$${shown}"
  local code=0
  "$@" </dev/null || code=$?
  echo "[exit code $code]"
}

# A UTF-16 or ANSI file of the machine, as readable text.
show_file() {
  local host
  host=$(qarixenv path "$1")
  echo
  echo "--- $1"
  if [[ $(head -c 2 "$host" | od -An -tx1 | tr -d ' ') == fffe ]]; then
    iconv -f UTF-16 -t UTF-8 "$host" | tr -d '\r'
  else
    tr -d '\r' <"$host"
  fi
}

echo "== a throw-away machine in $QARIXCFG_ROOT"
show qarixenv install-product 'C:\Program Files\corvaprinter50'
show qarixenv add-printer "$printer" --data-file "$gpd" --gpd tests/data/sample.gpd
show qarixenv add-printer "Office Laser" --data-file "$drivers\\laser.gpd" --gpd tests/data/sample.gpd
show qarixenv printers

show qarixcfg -help
show qarixcfg -listprinters
show qarixcfg "$printer" -setdefault
show qarixenv default
show qarixcfg "$printer" 'save.folder=C:\temp'
show_file "$appdata\\corvaprinter50\\$printer\\save.ini"
show qarixcfg "$printer" image.fileformat=2 -silent
show qarixcfg "$printer" image.nosuchkey=1 -silent
show qarixcfg 'save.basefilename=[%DocName]'
show qarixcfg "$printer" -show

gpd_host=$(qarixenv path "$gpd")
cp "$gpd_host" "$QARIXCFG_ROOT/before.gpd"
show qarixcfg "$printer" gpd.dpi=200,200x100:200
echo
echo "--- the lines of $gpd that changed"
diff "$QARIXCFG_ROOT/before.gpd" "$gpd_host" || true

# What a deployment script does: read one value, copy the whole configuration to another
# printer, and check it.
show qarixcfg "$printer" -get save.folder
show qarixenv add-printer "RID Izavo Virurir 2" --data-file "$drivers\\qdexel_second.gpd" \
  --gpd tests/data/sample.gpd
show qarixcfg "$printer" -export 'C:\printer.txt'
show qarixcfg "RID Izavo Virurir 2" -import 'C:\printer.txt' -check
show qarixcfg "RID Izavo Virurir 2" -import 'C:\printer.txt'
show qarixcfg "RID Izavo Virurir 2" -import 'C:\printer.txt' -check
