#!/usr/bin/env bash
# The Linux program's command line, run as a user runs it from a terminal: --help and
# --version print on standard output with status 0, an unknown option or argument is one
# line on standard error with status 2, and where no display can be opened one line says
# so with status 1. Every run has an environment with no display in it, so that none of
# them can open a window.
# Usage: linux_command_line_e2e.sh <path of monvirta> <file version>
set -euo pipefail
program=$(realpath "${1:?usage: $0 <path of monvirta> <file version>}")
version=${2:?usage: $0 <path of monvirta> <file version>}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failures=0

# run <extra environment...> -- <arguments...>: fills status, out and err.
run() {
  local environment=()
  while [ "$1" != -- ]; do
    environment+=("$1")
    shift
  done
  shift
  status=0
  env -i PATH="$PATH" HOME="$work" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/runtime" "${environment[@]}" \
    timeout 120 "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# expect <name> <status> <standard output> <standard error>; a pattern for each text.
expect() {
  local name=$1 want_status=$2 want_out=$3 want_err=$4
  # shellcheck disable=SC2053  # the texts are patterns
  if [ "$status" != "$want_status" ] || [[ $out != $want_out ]] || [[ $err != $want_err ]]; then
    echo "linux_command_line_e2e: $name: status $status (want $want_status)" >&2
    echo "  standard output: $(printf %q "$out")" >&2
    echo "  standard error:  $(printf %q "$err")" >&2
    failures=$((failures + 1))
  fi
}

run -- --help
expect "--help" 0 "Usage: monvirta *--version*" ""
run -- -platform xcb --help
expect "--help after a Qt option" 0 "Usage: monvirta *" ""
run -- --version
expect "--version" 0 "monvirta $version" ""

try_help="Try 'monvirta --help'."
run -- --bogus
expect "--bogus" 2 "" "monvirta: unknown option --bogus"$'\n'"$try_help"
run -- stray
expect "a stray argument" 2 "" "monvirta: unexpected argument stray"$'\n'"$try_help"

run --
expect "no display" 1 "" \
  "monvirta: no display to show the window on: DISPLAY and WAYLAND_DISPLAY are unset"
# A display that is named but not there (the test displays are numbered below 1000).
run DISPLAY=:4242 --
expect "a display that is not there" 1 "" "monvirta: cannot open the display (DISPLAY=:4242)"

[ "$failures" -eq 0 ] || exit 1
echo "linux_command_line_e2e: every case passed"
