#!/usr/bin/env bash
# Runs the launcher's Windows half for real under Wine: fills a real registry with
# `wine reg add` (and regset.exe for sizes that `reg add` cannot write), lays out the files,
# and lets sysinfo_wine_test.exe check each case.
#
#   run_wine_tests.sh <folder with the .exe files> <Wine prefix folder>
#
# The prefix is created on the first run (wineboot, some seconds) and reused afterwards.
# No display is needed: the prefix uses Wine's null graphics driver.
set -uo pipefail

bin=$1
prefix=$2
wine=${WINE:-wine}
wineserver=${WINESERVER:-wineserver}

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer dialogs while the prefix is created.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

started=$(date +%s%N)
elapsed() {  # seconds since the start, to a tenth
  local ms=$((($(date +%s%N) - started) / 1000000))
  printf '%d.%d' $((ms / 1000)) $((ms % 1000 / 100))
}
ready=$prefix/.vesparo-prefix-ready
if [[ ! -f $ready ]]; then
  rm -rf "$prefix"
  mkdir -p "$(dirname "$prefix")"
  if ! "$wine" wineboot -i </dev/null >/dev/null 2>&1; then
    echo "could not create the Wine prefix at $prefix"
    exit 1
  fi
  "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  # The desktop process of the boot still runs with the driver it started with.
  "$wineserver" -k >/dev/null 2>&1
  "$wineserver" -w >/dev/null 2>&1
  touch "$ready"
  echo "created the Wine prefix in $(elapsed) s"
fi
# Stop the prefix's wineserver when we are done, so that nothing of ours lingers.
trap '"$wineserver" -k >/dev/null 2>&1; "$wineserver" -w >/dev/null 2>&1' EXIT
# One wineserver for the whole run keeps each Wine start short.
"$wineserver" -p >/dev/null 2>&1 </dev/null
if ! timeout 120 "$wine" "$bin/sysinfo_wine_test.exe" warm-up >/dev/null 2>&1; then
  echo "Wine shows no message box in the prefix at $prefix"
  exit 1
fi

K1='SOFTWARE\Microsoft\Shared Tools\MSINFO'
K2='SOFTWARE\Microsoft\Shared Tools Location'

# The files, in C: of the prefix.
c=$prefix/drive_c
rm -rf "$c/vesparo" "$c/Program Files/Vesparo Test" "$c/Program.exe" "$c"/Program.exe.ran
mkdir -p "$c/vesparo/tools" "$c/vesparo/msinfo" "$c/vesparo/empty" \
         "$c/vesparo/dirs/MSINFO32.EXE" "$c/Program Files/Vesparo Test"
cp "$bin/fake_tool.exe" "$c/vesparo/tools/fake.exe"
cp "$bin/fake_tool.exe" "$c/vesparo/msinfo/MSINFO32.EXE"
cp "$bin/fake_tool.exe" "$c/Program Files/Vesparo Test/msinfo32.exe"
# What an unquoted command line would start instead of the program with blanks in its path.
cp "$bin/fake_tool.exe" "$c/Program.exe"

passed=0
failed=0

fresh() {  # empties both keys and removes the markers of earlier runs
  "$wine" "$bin/regset.exe" clear "$K1" "$K2" || echo "  regset clear failed"
  find "$c/vesparo" "$c/Program Files/Vesparo Test" -name '*.ran' -delete
  rm -f "$c/Program.exe.ran"
}

add() {  # add <key> <value> <type> <data>
  # Wine's reg tool now and then fails a write on a loaded machine and succeeds when asked
  # again; three tries keep such a hiccup from failing a case it has nothing to do with.
  local try
  for try in 1 2 3; do
    "$wine" reg add "HKLM\\$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1 && return 0
  done
  echo "  reg add $1 $2 failed three times"
  return 1
}

regset() {  # regset <key> <value> <type> <size> <text>
  "$wine" "$bin/regset.exe" set "$@" || echo "  regset $1 $2 failed"
}

check() {  # check <case name> <arguments of sysinfo_wine_test.exe>
  local name=$1
  shift
  local out
  out=$(timeout 120 "$wine" "$bin/sysinfo_wine_test.exe" "$@" 2>&1 | tr -d '\r')
  local rc=${PIPESTATUS[0]}
  if [[ $rc -eq 0 ]]; then
    passed=$((passed + 1))
    echo "PASS   : $name"
  else
    failed=$((failed + 1))
    echo "FAIL!  : $name (exit $rc)"
    echo "$out" | sed 's/^/    /'
  fi
}

tool='C:\vesparo\tools\fake.exe'
folder='C:\vesparo\msinfo'
candidate='C:\vesparo\msinfo\MSINFO32.EXE'
blanks='C:\Program Files\Vesparo Test\msinfo32.exe'
s1023=$(printf 'x%.0s' {1..1023})
s1024=${s1023}x

fresh; add "$K1" PATH REG_SZ "$tool"
check "lookup 1 names the tool: started directly" start launched "$tool" --opened 1

fresh; add "$K1" PATH REG_SZ 'C:\vesparo\gone\msinfo32.exe'; add "$K2" MSINFO REG_SZ "$folder"
check "lookup 1 names a missing file: message, lookup 2 not tried" start message --opened 1

fresh; add "$K2" MSINFO REG_SZ "$folder"
check "lookup 1 missing, lookup 2 folder holds MSINFO32.EXE" start launched "$candidate" --opened 2

fresh; add "$K2" MSINFO REG_SZ 'C:\vesparo\empty'
check "lookup 2 folder without MSINFO32.EXE: message" start message --opened 2

fresh; add "$K2" MSINFO REG_SZ 'C:\vesparo\dirs'
check "lookup 2 candidate is a folder: message" start message --opened 2

fresh
check "both missing: message" start message --opened 2

fresh; add "$K1" PATH REG_SZ "$blanks"
check "program path with blanks started as one program" \
  start launched "$blanks" --not-run 'C:\Program.exe'

fresh; regset "$K1" PATH 1 ${#tool} "$tool"
check "string without its terminating zero: used whole" get "$K1" PATH found ${#tool} "$tool"
check "string without its terminating zero: started" start launched "$tool"

fresh; add "$K1" PATH REG_SZ "$s1023"
check "1024 bytes with the zero: 1023 characters" get "$K1" PATH found 1023

# Under Wine the ANSI read of a 1024-byte string without its zero does not fit the 1024-byte
# buffer (it reports more data), so the value counts as missing; one byte less is read
# whole. The logic's own handling of 1024 bytes without a zero is in the table test.
fresh; regset "$K1" PATH 1 1024 "$s1024"
check "1024 bytes without a zero: missing (more data)" get "$K1" PATH missing
fresh; regset "$K1" PATH 1 1023 "$s1023"
check "1023 bytes without a zero: 1023 characters" get "$K1" PATH found 1023

fresh; add "$K1" PATH REG_SZ "$s1024"; add "$K2" MSINFO REG_SZ "$folder"
check "1025 bytes: missing" get "$K1" PATH missing
check "1025 bytes in lookup 1: lookup 2 is used" start launched "$candidate" --opened 2

fresh; regset "$K1" PATH 1 0 ""; add "$K2" MSINFO REG_SZ "$folder"
check "size 0: an error, the key closed" get "$K1" PATH throws
check "size 0 in lookup 1: message, lookup 2 not tried" start message --opened 1

fresh; add "$K1" PATH REG_DWORD 0x0001000A
check "REG_DWORD 0x0001000A reads as 65546" get "$K1" PATH found 5 65546
check "REG_DWORD in lookup 1: its launch fails, message" start message --opened 1

fresh; add "$K1" PATH REG_EXPAND_SZ "$tool"
check "another type in lookup 1: empty path, message" start message --opened 1

fresh; add "$K2" MSINFO REG_BINARY 00
check "another type in lookup 2: no MSINFO32.EXE in the root, message" start message --opened 2

echo "Totals: $passed passed, $failed failed ($(elapsed) s)"
[[ $failed -eq 0 ]]
