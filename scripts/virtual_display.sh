# Sourced wherever a virtual X display is started: the test command, the end-to-end
# scripts, the Qt dialog tests at a font DPI and the web tests start it this one way.

# start_virtual_display <directory> [Xvfb option...]: Xvfb on a free display number (it
# picks one itself), its log in <directory>/xvfb.log; waits until the display answers, then
# exports DISPLAY and sets virtual_display_pid, which the caller stops. Returns 1, saying so,
# when Xvfb does not start.
start_virtual_display() {
  local directory=$1
  shift
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp "$@" 3>"$directory/display" \
    >"$directory/xvfb.log" 2>&1 &
  virtual_display_pid=$!
  for _ in $(seq 1200); do [ -s "$directory/display" ] && break; sleep 0.05; done
  if [ ! -s "$directory/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$directory/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=:$(cat "$directory/display")
}
