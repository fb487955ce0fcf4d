#!/usr/bin/env bash
# monvirta-calc --text beside GNU sed adding a fixed text after each amount it matches, in
# one run: 100 MB of varied text (Spanish, Catalan, Galician, Basque and English lines with
# dates, references, phone numbers, prices in other currencies and long lines) with one
# peseta amount in ten lines. The runs are interleaved, REPEAT rounds (default 5); medians
# of wall and CPU time and the ratio of monvirta-calc to sed (goal: at most 0.5) are printed.
# Then the peak resident memory of --text on one line of 1 GB (goal: under 64 MB), unless
# BIG_LINE=0.
# Usage: bench/documents_vs_sed.sh [build directory]   (default: build/linux, Release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/linux}
repeat=${REPEAT:-5}
calc=$build/tools/monvirta-calc/monvirta-calc
[ -x "$calc" ] || { echo "no $calc; build the linux preset first" >&2; exit 1; }
sed --version 2>/dev/null | grep -q 'GNU sed' || { echo "GNU sed is not installed" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time (GNU time) is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

# Nine lines without an amount of pesetas, then one with, varied by the line's number.
awk -v target=$((100 * 1000 * 1000)) 'BEGIN {
  split("Ante mí, el Notario, comparece Don Juan, con D.N.I. 12.345.678-Z, el 12.05.1998.|" \
        "Finca registral 4.567, tomo 1.203, libro 89, folio 112, conforme a la Ley 46/1998.|" \
        "Deixo als meus fills la finca del carrer Major 7 i 300 accions del Banc.|" \
        "Prezo: 2 kg de patacas, 3 litros de leite, 5 caixas, tel. 986 12 34 56.|" \
        "Telefonoa 943 12 34 56; 12 kilo; 300 dolar; 1998ko maiatzaren 12an.|" \
        "The price was 1,500 dollars and 300 pounds in 1998; call 555-1234 for details.|" \
        "Saldo anterior 1.234.567 | Fecha 31/12/1998 | Oficina 0049-1500 | Transferencia 500 DM|" \
        "Versión 2.5.1 del programa, capítulo 3.2, artículo 14.3, rebajas del 20 al 30 %.|" \
        "En un lugar de la Mancha, de cuyo nombre no quiero acordarme, no ha mucho tiempo que vivía un hidalgo de los de lanza en astillero, adarga antigua, rocín flaco y galgo corredor.",
        plain, "|")
  split("Pagó %s ptas. el lunes.|La finca vale %s pesetas según la escritura.|" \
        "Deixo %s pessetes al meu nebot.|Prezo: %s pesetas.|Prezioa: %s pezeta.|" \
        "Gastos: Ptas. %s y otros.", marked, "|")
  size = 0; n = 0
  while (size < target) {
    if (n % 10 == 9) {
      amount = (n * 7919) % 10000000
      text = amount
      if (amount >= 1000) text = sprintf("%d.%03d", int(amount / 1000) % 1000, amount % 1000)
      if (amount >= 1000000) text = sprintf("%d.%s", int(amount / 1000000), sprintf("%03d.%03d", int(amount / 1000) % 1000, amount % 1000))
      line = sprintf(marked[1 + int(n / 10) % 6], text)
    } else {
      line = plain[1 + n % 9]
    }
    print line
    size += length(line) + 1; n++
  }
}' >"$work/text"

names=(calc sed)
run() {
  case $1 in
    calc) "$calc" --text <"$work/text" ;;
    sed) sed -E 's/([0-9][0-9.]*,?[0-9]*) ?(pesetas|ptas)/& (x)/g' <"$work/text" ;;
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
printf '%-30s %10s %10s   (%s MB, median of %d interleaved runs, %s)\n' "" "wall (s)" "CPU (s)" \
  "$(($(stat -c %s "$work/text") / 1000000))" "$repeat" "$(date -u +%F)"
for name in "${names[@]}"; do
  wall[$name]=$(awk '{print $1}' "$work/$name.times" | median)
  cpu[$name]=$(awk '{print $2 + $3}' "$work/$name.times" | median)
done
printf '%-30s %10.3f %10.3f\n' "monvirta-calc --text" "${wall[calc]}" "${cpu[calc]}"
printf '%-30s %10.3f %10.3f\n' "sed -E" "${wall[sed]}" "${cpu[sed]}"
awk -v a="${cpu[calc]}" -v b="${cpu[sed]}" \
  'BEGIN {printf "ratio monvirta-calc / sed (CPU): %.3f (goal: at most 0.5)\n", a / b}'

if [ "${BIG_LINE:-1}" != 0 ]; then
  # One line of 1 GB: words, numbers and an amount now and then, never a line end.
  rss=$( { head -c $((1024 * 1024 * 1024)) < <(yes 'texto 12.345 y 1.000 ptas y 123456789012345678901234567890 ' | tr -d '\n') \
      | /usr/bin/time -f '%M' "$calc" --text >/dev/null; } 2>&1 | tail -1)
  echo "peak resident memory, --text on one 1 GB line: $((rss / 1024)) MB (goal: under 64 MB)"
fi
