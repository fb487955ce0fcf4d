# Sourced by the start-up benchmarks (startup_linux.sh, startup_win32.sh): waiting for an
# idle machine before each run, a process's memory and the medians of the runs.
#   IDLE_PERCENT=80  how idle the CPUs must be over a half-second sample before a run
#   IDLE_LIMIT=20    seconds a run waits for that at most; it says when it gave up
idle_percent=${IDLE_PERCENT:-80}
idle_limit=${IDLE_LIMIT:-20}
# The runs that started without an idle machine.
gave_up=0

# Waits until a half-second sample of /proc/stat shows the CPUs at least idle_percent idle,
# or idle_limit seconds have passed.
wait_for_idle() {
  local start=$SECONDS idle_share
  while :; do
    local c1 c2
    read -r -a c1 < /proc/stat
    sleep 0.5
    read -r -a c2 < /proc/stat
    local total=0 idle
    for i in 1 2 3 4 5 6 7 8; do total=$((total + c2[i] - c1[i])); done
    idle=$((c2[4] + c2[5] - c1[4] - c1[5]))
    idle_share=$((total > 0 ? 100 * idle / total : 100))
    [ "$idle_share" -ge "$idle_percent" ] && return 0
    if [ $((SECONDS - start)) -ge "$idle_limit" ]; then
      echo "  gave up waiting for an idle machine after ${idle_limit} s (CPUs ${idle_share}% idle)" >&2
      gave_up=$((gave_up + 1))
      return 0
    fi
  done
}

# private_kb <pid>: Private_Clean + Private_Dirty, the memory no other process shares.
private_kb() {
  awk '/^Private_(Clean|Dirty):/ {sum += $2} END {print sum + 0}' "/proc/$1/smaps_rollup"
}

# resident_kb <pid>: the resident set (Rss, as VmRSS), shared pages included.
resident_kb() {
  awk '/^Rss:/ {sum += $2} END {print sum + 0}' "/proc/$1/smaps_rollup"
}

# median <file> <column>: the median of a column of numbers separated by spaces.
median() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '{v[NR] = $1} END {
    print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'
}
