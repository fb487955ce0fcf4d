// Lighthouse on the built page served from 127.0.0.1, with Debian's Chromium: the
// accessibility, best-practices and SEO scores must be 100. With --report, prints every
// category's score (the benchmark takes the performance one from it).
//
// node tests/web/lighthouse.mjs SITE_FOLDER [--report]
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';
import { CHROMIUM, CHROMIUM_FLAGS } from './browser.mjs';
import { serve } from '../../scripts/serve.mjs';

const [siteFolder, option] = process.argv.slice(2);
const REQUIRED = ['accessibility', 'best-practices', 'seo'];

const server = await serve(siteFolder);
const chrome = await chromeLauncher.launch({
  chromePath: process.env.CHROME_PATH ?? CHROMIUM,
  chromeFlags: ['--headless=new', ...CHROMIUM_FLAGS],
});
let failed = 0;
try {
  const result = await lighthouse(`http://127.0.0.1:${server.address().port}/`, {
    port: chrome.port, output: 'json', logLevel: 'error',
    onlyCategories: [...REQUIRED, 'performance'],
  });
  const { categories, audits } = result.lhr;
  for (const [id, category] of Object.entries(categories)) {
    const score = Math.round(category.score * 100);
    if (option === '--report') console.log(`lighthouse ${id}: ${score}`);
    if (!REQUIRED.includes(id)) continue;
    if (score === 100) continue;
    ++failed;
    const missed = category.auditRefs
      .filter((ref) => ref.weight > 0 && audits[ref.id].score !== null && audits[ref.id].score < 1)
      .map((ref) => `${ref.id} (${audits[ref.id].title})`);
    console.log(`FAIL lighthouse: ${id} ${score}: ${missed.join(', ')}`);
  }
  if (option !== '--report') console.log(`lighthouse: ${REQUIRED.length - failed} passed, ${failed} failed`);
} finally {
  await chrome.kill();
  server.closeAllConnections();
  server.close();
}
process.exitCode = failed ? 1 : 0;
