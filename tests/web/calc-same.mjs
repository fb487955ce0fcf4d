// The WebAssembly monvirta-calc under Node must answer byte for byte as the native one:
// the same amounts (long digit strings, ties, grouped numbers, junk, UTF-8, line ends),
// under three separator sets and the locale's, both directions, read as numbers and
// --as-pasted, with and without the hints, from standard input and from arguments, between
// other currencies with and without triangulation, and the same usage errors and exit
// statuses. Named files, which the Node build cannot open, are refused in words.
//
// node tests/web/calc-same.mjs NATIVE_CALC NODE_CALC_MJS
import { spawnSync } from 'node:child_process';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';

const [native, wasm] = process.argv.slice(2);

// A small seeded generator, so that a failure can be run again.
let seed = 20260;
function random() {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
}
const pick = (items) => items[Math.floor(random() * items.length)];
const digits = (n) => Array.from({ length: n }, () => pick('0123456789')).join('');

// Amounts written with `decimal`, some grouped by `thousands`, and junk.
function amounts(decimal, thousands) {
  const lines = [];
  for (let i = 0; i < 300; ++i) lines.push(digits(1 + Math.floor(random() * 9)));
  for (let i = 0; i < 300; ++i) {
    lines.push(`${digits(1 + Math.floor(random() * 12))}${decimal}${digits(Math.floor(random() * 8))}`);
  }
  // Long digit strings, beyond what a double holds exactly, and beyond its range.
  for (let i = 0; i < 60; ++i) lines.push(digits(15 + Math.floor(random() * 300)));
  for (let i = 0; i < 30; ++i) lines.push(`${digits(1 + Math.floor(random() * 30))}${decimal}${digits(20 + Math.floor(random() * 60))}`);
  lines.push('9'.repeat(400), `0${decimal}${'0'.repeat(350)}1`, '0'.repeat(500) + '1');
  // Exact ties: euros with a third decimal 5 are whole multiples of 0.166386 pesetas, and
  // pesetas that make them (m · 0.166386) are exact in decimal.
  for (let i = 0; i < 200; ++i) {
    const m = 10 * Math.floor(random() * 1e6) + 5;
    const euros = (m / 1000).toFixed(3).replace('.', decimal);
    lines.push(euros);
    const pesetas = (BigInt(m) * 166386n).toString().padStart(7, '0');
    lines.push(`${pesetas.slice(0, -6)}${decimal}${pesetas.slice(-6)}`);
  }
  for (let n = 0; n < 40; ++n) lines.push(`${n}${decimal}5`, `${n}${decimal}005`, `${n}${decimal}015`);
  // Grouped as the results are written, and grouped wrongly.
  const grouped = (text) => text.replace(/\B(?=(\d{3})+$)/g, thousands);
  for (let i = 0; i < 200; ++i) {
    const units = grouped(digits(4 + Math.floor(random() * 12)).replace(/^0+(?=\d)/, ''));
    lines.push(units, `${units}${decimal}${digits(1 + Math.floor(random() * 3))}`);
  }
  lines.push(`1${thousands}23`, `1234${thousands}567`, `1${thousands}${thousands}000`, `${thousands}100`,
    `100${thousands}`, `${decimal}5`, `5${decimal}`, ` 1${thousands}000 `, '\t12', '1e3', '1O0', '5-3', '2/3');
  // Junk: what a user might paste.
  const junk = ['', ' ', '-5', '+5', '5-', '1e5', '1E5', 'abc', '12x3', `1${thousands}000`,
    `1${thousands}000${decimal}5`, `${decimal}`, `${decimal}${decimal}`, `1${decimal}2${decimal}3`,
    '５', '١٢٣', '€5', '5 €', '5\u00a0000', '5\u202f000', 'ñ', '\u{1F4B6}12', '12\u0301', '\t7',
    '7 ', '0x10', 'Infinity', 'NaN', '1,000.50', '1.000,50', '1\u2009000', '\u200b5', '%', '\\'];
  lines.push(...junk);
  for (let i = 0; i < 200; ++i) {
    lines.push(Array.from({ length: 1 + Math.floor(random() * 12) },
      () => pick([...'0123456789,.', decimal, thousands, 'x', ' ', '-', 'é', '€', '\u202f', '\u00a0'])).join(''));
  }
  return lines;
}

function run(program, args, input, env) {
  const [command, ...first] = program;
  const result = spawnSync(command, [...first, ...args], {
    input, env: { ...process.env, ...env }, maxBuffer: 64 * 1024 * 1024,
  });
  if (result.error) throw result.error;
  return result;
}

const nativeProgram = [native];
const wasmProgram = [process.execPath, wasm];
let passed = 0;
const failures = [];

function same(name, args, input = '', env = { LC_ALL: 'C' }, programs = [nativeProgram, wasmProgram]) {
  const a = run(programs[0], args, input, env);
  const b = run(programs[1], args, input, env);
  const differences = [];
  if (a.status !== b.status) differences.push(`status ${a.status} vs ${b.status}`);
  if (!a.stdout.equals(b.stdout)) differences.push('standard output differs');
  if (!a.stderr.equals(b.stderr)) differences.push('standard error differs');
  if (differences.length) {
    const lines = [a.stdout.toString().split('\n'), b.stdout.toString().split('\n')];
    const at = lines[0].findIndex((line, i) => line !== lines[1][i]);
    if (at >= 0) differences.push(`first output difference at line ${at + 1}: ${JSON.stringify(lines[0][at])} vs ${JSON.stringify(lines[1][at])}`);
    failures.push(`${name}: ${differences.join('; ')}`);
  } else {
    ++passed;
  }
  return a;
}

const separatorSets = [
  { name: 'decimal comma, thousands point', decimal: ',', thousands: '.' },
  { name: 'decimal point, thousands comma', decimal: '.', thousands: ',' },
  { name: 'decimal comma, thousands U+202F', decimal: ',', thousands: '\u202f' },
];

for (const set of separatorSets) {
  const input = amounts(set.decimal, set.thousands).join('\n') + '\r\n7\n12';
  for (const direction of ['--to-pta', '--to-eur']) {
    for (const hints of [[], ['--hints'], ['--as-pasted'], ['--as-pasted', '--hints']]) {
      const args = [direction, '--decimal', set.decimal, '--thousands', set.thousands, ...hints];
      const result = same(`${set.name} ${args.join(' ')}`, args, input);
      // Some of each kind: a run where nothing converted or everything failed would
      // compare nothing worth comparing.
      const shown = result.stdout.toString().split('\n').map((line) => line.split('\t')[0]);
      if (shown.filter((text) => text === '').length < 50 || shown.filter((text) => text !== '').length < 500) {
        failures.push(`${set.name} ${args.join(' ')}: too few lines converted or refused`);
      }
    }
  }
  // The exact conversion between the other currencies: to and from the euro, whole units,
  // and through the euro with and without its amount rounded.
  for (const pair of [['DEM', 'EUR'], ['eur', 'itl'], ['ESP', 'DEM', '3'], ['LVL', 'BEF'],
    ['CYP', 'MTL', '6']]) {
    for (const hints of [[], ['--hints'], ['--as-pasted']]) {
      const triangulation = pair[2] ? ['--triangulation', pair[2]] : [];
      const args = ['--from', pair[0], '--to', pair[1], ...triangulation, '--decimal', set.decimal,
        '--thousands', set.thousands, ...hints];
      const result = same(`${set.name} ${args.join(' ')}`, args, input);
      const shown = result.stdout.toString().split('\n').map((line) => line.split('\t')[0]);
      if (shown.filter((text) => text === '').length < 50 || shown.filter((text) => text !== '').length < 500) {
        failures.push(`${set.name} ${args.join(' ')}: too few lines converted or refused`);
      }
    }
  }
  same(`${set.name}, amounts as arguments`,
    ['--decimal', set.decimal, '--thousands', set.thousands, '--hints', '--', '-5', `1${set.decimal}5`, 'x', '٣', '0'],
    '');
}

// The locale's separators, where none is given.
same('C locale', ['--hints', '1234,5', '1234.5'], '', { LC_ALL: 'C' });
if (execFileSync('locale', ['-a']).toString().split('\n').some((l) => /^es_ES\.utf-?8$/i.test(l))) {
  same('es_ES locale', ['--hints', '1234,5', '1234.5', '10'], '', { LC_ALL: 'es_ES.UTF-8' });
}

// Usage errors, help, version.
for (const args of [['--bogus'], ['--decimal'], ['--decimal', ',', '--thousands', ','],
  ['--decimal', '5'], ['--decimal', 'ab'], ['--decimal', ';'], ['--decimal', '\u066b'],
  ['--thousands', '\u0007'], ['--help'], ['--version'],
  ['--to-eur', '--to-pta', '--', '--hints'], ['--list'], ['--from', 'XYZ', '--to', 'EUR'],
  ['--from', 'DEM'], ['--from', 'DEM', '--to', 'dem'], ['--from', 'DEM', '--to', 'FRF', '--triangulation', '2'],
  ['--from', 'DEM', '--to', 'EUR', '--triangulation', '3'], ['--triangulation', '3'],
  ['--to-eur', '--from', 'ESP', '--to', 'EUR'], ['--from', 'DEM', '--to', 'FRF', '--triangulation'],
  // Options that contradict.
  ['--text', '--csv', '1'], ['--list', '1'], ['--list', '--decimal', ','], ['--text', '--hints'],
  ['--csv', '1', '--as-pasted'], ['--csv', '1', '--replace'], ['--from', 'DEM', '--from', 'FRF', '--to', 'EUR'],
  ['--hints', '--hints', '1'], ['--to-pta', '--to-eur', '1']]) {
  same(`options ${JSON.stringify(args)}`, args, '');
}
// Standard files that fail, through a shell: closed ones, a full device, a directory as
// input, and a pipe whose reader has gone (with SIGPIPE ignored, as Node always has it, so
// that the native program too sees the failed write rather than being killed by the
// signal). Each is named the same and ends with the same status.
const manyLines = join(mkdtempSync(join(tmpdir(), 'monvirta-calc-')), 'lines');
writeFileSync(manyLines, Array.from({ length: 200000 }, (_, i) => `${i}\n`).join(''));
for (const [name, script] of [
  ['closed standard output', '"$@" 10 >&-'],
  ['closed standard output, nothing written', '"$@" </dev/null >&-'],
  ['closed standard input', '"$@" <&-'],
  ['full standard output', '"$@" 10 >/dev/full'],
  ['full standard output, failed lines first', 'printf "x\\n1\\n" | "$@" >/dev/full'],
  ['a directory as standard input', '"$@" </'],
  ['a closed pipe', `trap '' PIPE; "$@" <'${manyLines}' | head -n 1 >/dev/null; exit "\${PIPESTATUS[0]}"`],
]) {
  const shell = (program) => ['bash', '-c', script, 'bash', ...program];
  const result = same(name, ['--decimal', ',', '--thousands', '.'], '', { LC_ALL: 'C' },
    [shell(nativeProgram), shell(wasmProgram)]);
  if (name !== 'closed standard output, nothing written' && result.status !== 3) {
    failures.push(`${name}: status ${result.status}, not 3`);
  }
}
rmSync(dirname(manyLines), { recursive: true });

// What a script sees: its own output read back, amounts counted among the amounts, zeros
// with their cents, in Spanish.
same('output read back', ['--decimal', ',', '--thousands', '.', '--to-eur'], '166.386\n1.664\n0\n');
same('amounts counted among the amounts', ['--decimal', ',', '--hints', '--thousands', '.', '1', '1e3', '--', '-5'],
  '', { LC_ALL: 'es_ES.UTF-8', LANGUAGE: 'es' });

// Named files: the native program opens them, the Node one says in the user's language that
// it reads standard input only, with status 2; "-" is standard input in both.
same('documents from standard input', ['--text', '-'], 'Gastos: 125.000 ptas.\n');
for (const [language, words] of [['es', 'solo lee la entrada estándar'], ['ca', "només llegeix l'entrada estàndard"],
  ['', 'reads standard input only']]) {
  const refused = run(wasmProgram, ['--text', 'deed.txt'], '', { LC_ALL: language ? `${language}_ES.UTF-8` : 'C', LANGUAGE: language });
  const message = refused.stderr.toString();
  if (refused.status !== 2 || !message.includes(words) || !message.includes('monvirta-calc --text < deed.txt') || refused.stdout.length) {
    failures.push(`a named file under Node (${language || 'English'}): status ${refused.status}, ${JSON.stringify(message)}`);
  } else {
    ++passed;
  }
}

// Input without a last line end, and empty input.
same('no last line end', ['--decimal', ',', '--thousands', '.'], '1\n2,5');
same('empty input', [], '');

for (const failure of failures) console.log(`FAIL calc: ${failure}`);
console.log(`calc: ${passed} passed, ${failures.length} failed (runs byte-identical to the native monvirta-calc)`);
process.exitCode = failures.length ? 1 : 0;
