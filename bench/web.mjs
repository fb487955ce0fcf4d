// Benchmarks of the web page (figures, not pass or fail):
//  - the size of every file of the site, gzipped, against the 30 KB goal;
//  - navigation to the first converted result, cold (a fresh browser context each time),
//    median of ten, interleaved with a bare page that computes the same product in plain
//    JavaScript: load the page, type 10 into the euro field, wait for the pesetas;
//  - Lighthouse's performance score.
//
// node bench/web.mjs [SITE_FOLDER]   (build/web/site by default; build it first)
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { launch } from '../tests/web/browser.mjs';
import { serve } from '../scripts/serve.mjs';

const site = process.argv[2] ?? 'build/web/site';

let total = 0;
for (const name of readdirSync(site).sort()) {
  const size = gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
  total += size;
  console.log(`  ${name}: ${size} bytes gzipped`);
}
console.log(`site, gzipped: ${(total / 1024).toFixed(1)} KB (goal: at most 30 KB)`);

const bare = mkdtempSync(join(tmpdir(), 'monvirta-bare-'));
writeFileSync(join(bare, 'index.html'), `<!doctype html><html lang="es"><meta charset="utf-8">
<title>bare</title><input id="euro" aria-label="Euros"><input id="peseta" aria-label="Pesetas">
<script>euro.addEventListener('input', () => { peseta.value = String(Math.round(Number(euro.value) * 166.386)); });</script>`);

const [pageServer, bareServer] = await Promise.all([serve(site), serve(bare)]);
const urls = {
  monvirta: `http://127.0.0.1:${pageServer.address().port}/`,
  bare: `http://127.0.0.1:${bareServer.address().port}/`,
};
const browser = await launch('chromium');

async function navigationToResult(url) {
  const page = await browser.newPage();
  const started = performance.now();
  await page.goto(url);
  await page.waitFor(() => document.querySelector('#euro') !== null);
  await page.evaluate(() => document.querySelector('#euro').focus());
  await page.type('10');
  await page.waitFor(() => document.querySelector('#peseta').value !== '');
  const elapsed = performance.now() - started;
  await page.close();
  return elapsed;
}

const times = { monvirta: [], bare: [] };
await navigationToResult(urls.bare);  // the browser itself warmed up, not the pages
for (let i = 0; i < 10; ++i) {
  for (const which of ['monvirta', 'bare']) times[which].push(await navigationToResult(urls[which]));
}
const median = (list) => { const s = [...list].sort((a, b) => a - b); return (s[4] + s[5]) / 2; };
const [m, b] = [median(times.monvirta), median(times.bare)];
console.log(`navigation to the first converted result, median of ten: Monvirta ${m.toFixed(0)} ms, bare page ${b.toFixed(0)} ms, ratio ${(m / b).toFixed(2)} (goal: at most 1.5)`);
await browser.close();
for (const server of [pageServer, bareServer]) { server.closeAllConnections(); server.close(); }
rmSync(bare, { recursive: true, force: true });

const report = execFileSync(process.execPath, ['tests/web/lighthouse.mjs', site, '--report']).toString();
console.log(report.split('\n').filter((line) => line.includes('performance')).join('\n') || 'lighthouse: no performance score');
