// What the browser tests share: Debian's Chromium, headless, without any network traffic
// of its own, and a small table-driven runner that counts what passed.
import { spawnSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export const CHROMIUM = '/usr/bin/chromium';
export const CHROMIUM_FLAGS = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Playwright starts Chromium with a fresh profile folder of its own, removed at the end.
export function launch() {
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args: CHROMIUM_FLAGS });
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

export function equal(actual, expected, what) {
  if (actual !== expected) {
    throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
  }
}

// The native monvirta-calc's answer: the other field's text and, with hints, both hints.
export function calcWith(calc, { decimal, thousands }) {
  return (direction, amount) => {
    const result = spawnSync(calc, [direction, '--decimal', decimal, '--thousands', thousands, '--hints', '--', amount]);
    const [shown, euroHint, pesetaHint] = result.stdout.toString().replace(/\n$/, '').split('\t');
    return { shown, euroHint, pesetaHint };
  };
}

// Runs each [name, fn] in order; prints one line per failure and a closing count.
export async function runAll(label, tests) {
  let passed = 0;
  let failed = 0;
  for (const [name, fn] of tests) {
    const started = Date.now();
    try {
      await fn();
      ++passed;
      console.log(`ok ${label}: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      ++failed;
      console.log(`FAIL ${label}: ${name}: ${error.stack ?? error}`);
    }
  }
  console.log(`${label}: ${passed} passed, ${failed} failed`);
  return failed;
}
