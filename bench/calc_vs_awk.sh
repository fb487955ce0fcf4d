#!/usr/bin/env bash
# monvirta-calc beside the one-line awk script a user would reach for, side by side in one
# run: 1,000,000 lines of `seq` through monvirta-calc, through monvirta-calc --hints and
# through mawk '{printf "%.0f\n", $1*166.386}', and 1,000,000 lines that all fail; the same
# lines with --from/--to from the euro into every national currency and from each into the
# euro, each beside the awk script for the same rate and decimals, and from pesetas to marks
# through the euro rounded to 3 decimals; then one keystroke against strtold + snprintf
# (Google Benchmark). The command runs are interleaved, REPEAT rounds (default 7); medians
# and the ratios beside their goals are printed.
# CPU time (user + system) decides: on a shared machine the wall time also counts the other
# processes. Both are shown.
# Usage: bench/calc_vs_awk.sh [build directory]   (default: build/linux, Release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/linux}
repeat=${REPEAT:-7}
calc=$build/tools/monvirta-calc/monvirta-calc
bench=$build/bench/monvirta_bench
for program in "$calc" "$bench"; do
  [ -x "$program" ] || { echo "no $program; build the linux preset first" >&2; exit 1; }
done
command -v mawk >/dev/null || { echo "mawk is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C
seq 1000000 >"$work/good"
# "1.5" with the thousands separator '.' is no amount: every line fails.
seq -f '%g.5' 1000000 >"$work/failing"

# Each national currency's code, rate and decimals, as monvirta-calc lists them.
declare -A rate decimals
codes=()
while IFS=$'\t' read -r code currency_rate currency_decimals _; do
  [ "$code" = EUR ] && continue
  codes+=("$code")
  rate[$code]=$currency_rate
  decimals[$code]=$currency_decimals
done < <("$calc" --list)

names=(calc hints awk failing esp_dem awk_esp_dem)
for code in "${codes[@]}"; do names+=("to_$code" "awk_to_$code" "from_$code" "awk_from_$code"); done
run() {
  case $1 in
    calc) "$calc" --decimal , --thousands . <"$work/good" ;;
    hints) "$calc" --hints --decimal , --thousands . <"$work/good" ;;
    awk) mawk '{printf "%.0f\n", $1*166.386}' <"$work/good" ;;
    failing) "$calc" --decimal , --thousands . <"$work/failing" 2>/dev/null || [ $? -eq 1 ] ;;
    esp_dem) "$calc" --decimal , --thousands . --from ESP --to DEM --triangulation 3 <"$work/good" ;;
    awk_esp_dem) mawk '{printf "%.2f\n", sprintf("%.3f", $1/166.386)*1.95583}' <"$work/good" ;;
    to_*) "$calc" --decimal , --thousands . --from EUR --to "${1#to_}" <"$work/good" ;;
    from_*) "$calc" --decimal , --thousands . --from "${1#from_}" --to EUR <"$work/good" ;;
    awk_to_*) mawk -v rate="${rate[${1#awk_to_}]}" -v format="%.${decimals[${1#awk_to_}]}f\n" \
                '{printf format, $1*rate}' <"$work/good" ;;
    awk_from_*) mawk -v rate="${rate[${1#awk_from_}]}" '{printf "%.2f\n", $1/rate}' <"$work/good" ;;
  esac
}

TIMEFORMAT='%R %U %S'
for name in "${names[@]}"; do run "$name" >/dev/null; done  # warm-up
for _ in $(seq "$repeat"); do
  for name in "${names[@]}"; do
    { time run "$name" >/dev/null; } 2>>"$work/$name.times"
  done
done

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
declare -A wall cpu
printf '%-34s %10s %10s   (median of %d interleaved runs, %s)\n' "1,000,000 lines" "wall (s)" \
  "CPU (s)" "$repeat" "$(date -u +%F)"
for name in "${names[@]}"; do
  wall[$name]=$(awk '{print $1}' "$work/$name.times" | median)
  cpu[$name]=$(awk '{print $2 + $3}' "$work/$name.times" | median)
done
label() {
  case $1 in
    calc) echo "monvirta-calc" ;; hints) echo "monvirta-calc --hints" ;;
    awk) echo "mawk printf %.0f" ;; failing) echo "monvirta-calc, every line failing" ;;
    esp_dem) echo "monvirta-calc ESP -> DEM, 3" ;; awk_esp_dem) echo "mawk ESP -> DEM, 3" ;;
    to_*) echo "monvirta-calc EUR -> ${1#to_}" ;; awk_to_*) echo "mawk EUR -> ${1#awk_to_}" ;;
    from_*) echo "monvirta-calc ${1#from_} -> EUR" ;; awk_from_*) echo "mawk ${1#awk_from_} -> EUR" ;;
  esac
}
for name in "${names[@]}"; do
  printf '%-34s %10.3f %10.3f\n' "$(label "$name")" "${wall[$name]}" "${cpu[$name]}"
done

# ratio <label> <numerator> <denominator> <goal>: CPU ratio (wall ratio) and the verdict.
ratio() {
  awk -v label="$1" -v cn="${cpu[$2]}" -v cd="${cpu[$3]}" -v wn="${wall[$2]}" -v wd="${wall[$3]}" \
    -v goal="$4" 'BEGIN {
      r = cn / cd
      printf "%-34s %6.2f (wall %.2f)  goal <= %.2f  %s\n", label, r, wn / wd, goal, (r <= goal) ? "met" : "NOT MET"
    }'
}
echo
ratio "monvirta-calc / awk" calc awk 0.2
ratio "monvirta-calc --hints / awk" hints awk 1.0
ratio "failing lines / good lines" failing calc 1.5
ratio "ESP -> DEM, triangulated / awk" esp_dem awk_esp_dem 0.3
for code in "${codes[@]}"; do
  ratio "EUR -> $code / awk" "to_$code" "awk_to_$code" 0.3
  ratio "$code -> EUR / awk" "from_$code" "awk_from_$code" 0.3
done
# The worst of the currencies, against the goal for every one.
for name in "${names[@]}"; do
  case $name in to_* | from_*) echo "${cpu[$name]} ${cpu[awk_$name]} $(label "$name")" ;; esac
done | awk '{r = $1 / $2; if (r > worst) {worst = r; which = $0}} END {
  sub(/^[^ ]+ [^ ]+ /, "", which)
  printf "%-34s %6.2f (%s)  goal <= 0.30  %s\n", "worst currency / awk", worst, which, (worst <= 0.3) ? "met" : "NOT MET"
}'

echo
"$bench" --benchmark_filter='Keystroke' --benchmark_format=console 2>/dev/null |
  awk '$1 ~ /_median$/ {
    split($1, parts, "/")
    cpu[parts[1], parts[2]] = $4
    label[parts[2]] = $NF
  }
  END {
    printf "%-34s %10s %10s\n", "one keystroke (median CPU ns)", "engine", "strtold"
    for (i = 0; i in label; ++i) {
      r = cpu["BM_Keystroke", i] / cpu["BM_LibcKeystroke", i]
      printf "%-34s %10.0f %10.0f  ratio %.2f  goal <= 0.50  %s\n", label[i], cpu["BM_Keystroke", i],
        cpu["BM_LibcKeystroke", i], r, (r <= 0.5) ? "met" : "NOT MET"
    }
  }'
