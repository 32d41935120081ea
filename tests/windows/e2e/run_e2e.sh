#!/usr/bin/env bash
# Vesparo's Windows installer end to end, under Wine on the X display the test runs on (an
# Xvfb of 1280 x 1024): a silent install into a fresh Wine prefix; the Start-menu entry and
# the "Apps & features" entry; the installed program started under Danish regional settings,
# its main window "QN-Vesparo" compared with the Linux rendering and its number texts read
# as Danish; a calibration stored through the dialog with the keyboard, found in the
# registry with `reg query` and used after a restart; and the uninstall, which removes the
# program and keeps the calibration.
#
#   run_e2e.sh SETUP.exe WINDOW_TOOL.exe REFERENCE.png WORK_FOLDER WINE_PREFIX_SCRIPT VERSION
set -euo pipefail
setup=$1 tool=$2 reference=$3 work=$4 make_prefix=$5 version=$6

rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=da_DK.UTF-8 LANG=da_DK.UTF-8
unset QT_QPA_PLATFORM  # the real Windows platform, on the X display
"$make_prefix" "$WINEPREFIX"

checks=0
step() { echo "== $*"; }
ok() { checks=$((checks + 1)); echo "   ok: $*"; }
fail() {
  echo "FAIL: $*"
  wineserver -k 2>/dev/null || true
  exit 1
}
# Windows paths for the tool: Wine's Z: drive is the Linux root.
win() { echo "Z:$1"; }
tool() { wine "$tool" "$@"; }
reg_value() {  # reg_value KEY VALUE -> the value's data, or nothing
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v v="$2" '$1 == v { $1 = ""; $2 = ""; sub(/^  */, ""); print }'
}
keys() { xdotool key --delay 40 "$@"; }
# Gives the X window of the Windows window with this title the keyboard.
focus() {
  local id
  id=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
}

main_title="QN-Vesparo"
dialog_title="Kalibrering af lækagehullets størrelse på skærmen"
program_dir="$WINEPREFIX/drive_c/Program Files/Vesparo"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vesparo.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vesparo'
settings_key='HKCU\Software\Vesparo\Indstillinger'

start_vesparo() {
  wine "C:\\Program Files\\Vesparo\\Vesparo.exe" &
  vesparo_pid=$!
  tool wait "$main_title" 60 || fail "the main window \"$main_title\" did not appear"
}
# The Filer menu is walked from its end, where Instillinger is the last entry and Afslut the
# one before it (Up from the first entry wraps round to the last).
quit_vesparo() {  # Filer > Afslut, with the keyboard
  focus "$main_title"
  keys alt+f Up Up Return
  for _ in $(seq 50); do kill -0 "$vesparo_pid" 2>/dev/null || return 0; sleep 0.2; done
  fail "Vesparo did not end after Filer > Afslut"
}
open_calibration() {  # Filer > Instillinger > Kalibrer
  focus "$main_title"
  keys alt+f Up Right Return
  tool wait "$dialog_title" 20 || fail "Filer > Instillinger > Kalibrer opened no dialog"
}

step "silent install (/S)"
wine "$setup" /S
wineserver -w
[[ -f $program_dir/Vesparo.exe ]] || fail "no Vesparo.exe in Program Files"
[[ -f $program_dir/Licenser.txt && -f $program_dir/licenser/qt/LGPL-3.0-only.txt ]] ||
  fail "the licence texts were not installed"
ok "Vesparo.exe and the licence texts in C:\\Program Files\\Vesparo"
[[ -f $start_menu ]] || fail "no Start-menu entry"
ok "Start-menu entry Vesparo"
[[ $(reg_value "$uninstall_key" DisplayName) == Vesparo ]] || fail "no uninstall entry"
[[ $(reg_value "$uninstall_key" DisplayVersion) == "$version" ]] || fail "uninstall entry: version"
[[ $(reg_value "$uninstall_key" Publisher) == "QN VAND ApS" ]] || fail "uninstall entry: maker"
[[ $(reg_value "$uninstall_key" DisplayIcon) == *'Vesparo.exe,0' ]] || fail "uninstall entry: icon"
ok "\"Apps & features\" entry with version, maker and icon"

step "start under Danish regional settings"
start_vesparo
tool grab "$main_title" "$(win "$work/main.png")" || fail "no picture of the main window"
# The controls above the status bar, whose screen size, date and time differ.
tool same "$(win "$work/main.png")" "$(win "$reference")" 0 0 766 550 ||
  fail "the main window differs from the Linux rendering ($work/main.png, $reference)"
ok "the main window has the Linux rendering's controls in the same places"
tool text "$(win "$work/main.png")" 480 145 120 35 "0,417" "0.417" ||
  fail "Liter/Sek. does not read 0,417"
tool text "$(win "$work/main.png")" 640 240 120 35 "10.950,001" "10,950.001" ||
  fail "Kr./Md. does not read 10.950,001"
ok "Danish number texts (0,417 and 10.950,001)"

step "calibrate through the dialog"
open_calibration
tool grab "$dialog_title" "$(win "$work/calibration-default.png")"
default_px=$(tool circle "$(win "$work/calibration-default.png")" 0 0 2000 2000 | tr -d '\r')
# Home puts the bar at 0, then 150 steps of 10 twips: 1500 twips for 100 mm.
focus "$dialog_title"
keys Home
xdotool key --delay 15 --repeat 150 Right
keys alt+k
for _ in $(seq 50); do
  [[ $(reg_value "$settings_key" DiameterKalibrering) == 1500 ]] && break
  sleep 0.2
done
[[ $(reg_value "$settings_key" DiameterKalibrering) == 1500 ]] ||
  fail "wine reg query finds no DiameterKalibrering 1500"
ok "wine reg query: $settings_key DiameterKalibrering REG_SZ 1500"
quit_vesparo

step "restart: the stored calibration is used"
start_vesparo
open_calibration
tool grab "$dialog_title" "$(win "$work/calibration-1500.png")"
stored_px=$(tool circle "$(win "$work/calibration-1500.png")" 0 0 2000 2000 | tr -d '\r')
# 1000 twips are 66.7 pixels at 96 dpi, 1500 twips 100.
(( default_px >= 65 && default_px <= 69 )) || fail "the default circle is $default_px pixels wide"
(( stored_px >= 98 && stored_px <= 102 )) || fail "after the restart the circle is $stored_px pixels wide"
ok "the reference circle: $default_px pixels before, $stored_px after the restart"
focus "$dialog_title"
keys alt+F4
quit_vesparo

step "uninstall"
wine "C:\\Program Files\\Vesparo\\Afinstaller.exe" /S
wineserver -w
[[ ! -e $program_dir ]] || fail "the program folder is still there"
[[ ! -e $start_menu ]] || fail "the Start-menu entry is still there"
[[ -z $(reg_value "$uninstall_key" DisplayName) ]] || fail "the uninstall entry is still there"
ok "program folder, Start-menu entry and uninstall entry removed"
[[ $(reg_value "$settings_key" DiameterKalibrering) == 1500 ]] ||
  fail "the user's calibration went with the program"
ok "the user's calibration is kept"

wineserver -k 2>/dev/null || true
echo "$checks passed, 0 failed"
