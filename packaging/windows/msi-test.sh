#!/usr/bin/env bash
# The per-user installer under wine: installs quietly, the installed program shows its
# window (the converter window class, read back from another process), converts and
# stores its settings when closed, and the uninstall removes the program, its shortcut, its installed-programs
# entry and its start-at-log-on value while the stored settings stay.
#   packaging/windows/msi-test.sh monvirta-X-win64.msi build/win64/tests/ui/win32/read_fields.exe
# Needs DISPLAY (with a window manager) and WINEPREFIX (an initialised throwaway prefix).
set -euo pipefail
msi=$(realpath "$1")
read_fields=$(realpath "$2")
: "${DISPLAY:?}" "${WINEPREFIX:?}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8
wine=/usr/lib/wine/wine64
program_pid=""
cleanup() { [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true; }
trap cleanup EXIT
fail() { echo "msi test: $*" >&2; exit 1; }

windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
reg_has() { "$wine" reg query "$@" >/dev/null 2>&1; }
settings_key='HKCU\Software\Trevalk\Monvirta'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
properties=$(msiinfo export "$msi" Property | tr -d '\r')
product_code=$(sed -n 's/^ProductCode\t//p' <<<"$properties")
version=$(sed -n 's/^ProductVersion\t//p' <<<"$properties")
# Wine lists every package under the machine's key, Windows a per-user one under the user's.
uninstall_entry() {
  local root
  for root in HKCU HKLM; do
    "$wine" reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product_code" 2>/dev/null |
      tr -d '\r' && return 0
  done
  return 1
}

"$wine" reg delete "$settings_key" /f >/dev/null 2>&1 || true

"$wine" msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i failed"
windows_variable() { "$wine" cmd /c echo "%$1%" | tr -d '\r'; }
local_app_data=$(unix_path "$(windows_variable LOCALAPPDATA)")
start_menu=$(unix_path "$(windows_variable APPDATA)")/Microsoft/Windows/Start\ Menu/Programs
program=$local_app_data/Programs/Monvirta/monvirta.exe
[ -f "$program" ] || fail "no $program"
[ -f "$start_menu/Monvirta.lnk" ] || fail "no Start-menu shortcut"
entry=$(uninstall_entry) || fail "no installed-programs entry for $product_code"
grep -Eq "DisplayVersion +REG_SZ +$version\$" <<<"$entry" || fail "entry without version $version"
grep -Eq "Publisher +REG_SZ +Trevalk\$" <<<"$entry" || fail "entry without publisher Trevalk"

# The installed program starts and shows its window, converts what is typed, and stores
# its settings when S ends it.
"$wine" "$program" &
program_pid=$!
window_id=$(timeout 120 xdotool search --sync --onlyvisible --name '^Monvirta$' | head -n 1) ||
  fail "the installed program showed no window"
xdotool mousemove --window "$window_id" 20 10
sleep 1
xdotool type --delay 150 10
sleep 1
fields=$("$wine" "$read_fields" | tr -d '\r') || fail "no converter window (class TwndIconic)"
grep -qx 'pta=1.664' <<<"$fields" || fail "the window did not convert 10 euros: $fields"
xdotool key s
timeout 120 tail --pid="$program_pid" -f /dev/null || fail "S did not end the program"
program_pid=""
reg_has "$settings_key" /v "Valor Euros" || fail "the program stored no settings"

# The start-at-log-on value the program writes for this user, named by its path, and
# another program's, which must stay.
program_windows=$(windows_path "$program")
"$wine" reg add "$run_key" /v "$program_windows" /t REG_SZ /d "\"$program_windows\"" /f >/dev/null
"$wine" reg add "$run_key" /v 'C:\Other\other.exe' /t REG_SZ /d other /f >/dev/null

"$wine" msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x failed"
[ ! -e "$program" ] && [ ! -e "${program%/*}" ] || fail "the program's folder is still there"
[ ! -e "$start_menu/Monvirta.lnk" ] || fail "the shortcut is still there"
uninstall_entry >/dev/null && fail "the installed-programs entry is still there"
reg_has "$run_key" /v "$program_windows" && fail "the start-at-log-on value is still there"
reg_has "$run_key" /v 'C:\Other\other.exe' || fail "another program's start-at-log-on value went"
"$wine" reg delete "$run_key" /v 'C:\Other\other.exe' /f >/dev/null
reg_has "$settings_key" /v "Valor Euros" || fail "the stored settings went"
echo "msi test: $(basename "$msi") installed, started, uninstalled; settings kept"
