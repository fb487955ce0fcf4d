// Lighthouse on the built page served from 127.0.0.1, with Debian's Chromium, in the light
// and the dark colour scheme: the accessibility, best-practices and SEO scores must be 100
// in each. With --report, prints every category's score per scheme (the benchmark takes
// the performance ones from it).
//
// node tests/web/lighthouse.mjs SITE_FOLDER [--report]
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';
import { CHROMIUM, CHROMIUM_FLAGS } from './browser.mjs';
import { serve } from '../../scripts/serve.mjs';

const [siteFolder, option] = process.argv.slice(2);
const REQUIRED = ['accessibility', 'best-practices', 'seo'];
// Chromium follows the system's dark setting; this flag stands for it.
const SCHEMES = { light: [], dark: ['--force-dark-mode'] };

const server = await serve(siteFolder);
let failed = 0;
try {
  for (const [scheme, flags] of Object.entries(SCHEMES)) {
    const chrome = await chromeLauncher.launch({
      chromePath: process.env.CHROME_PATH ?? CHROMIUM,
      chromeFlags: ['--headless=new', ...CHROMIUM_FLAGS, ...flags],
    });
    try {
      const result = await lighthouse(`http://127.0.0.1:${server.address().port}/`, {
        port: chrome.port, output: 'json', logLevel: 'error',
        onlyCategories: [...REQUIRED, 'performance'],
      });
      const { categories, audits } = result.lhr;
      for (const [id, category] of Object.entries(categories)) {
        const score = Math.round(category.score * 100);
        if (option === '--report') console.log(`lighthouse ${scheme} ${id}: ${score}`);
        if (!REQUIRED.includes(id)) continue;
        if (score === 100) continue;
        ++failed;
        const missed = category.auditRefs
          .filter((ref) => ref.weight > 0 && audits[ref.id].score !== null && audits[ref.id].score < 1)
          .map((ref) => `${ref.id} (${audits[ref.id].title})`);
        console.log(`FAIL lighthouse ${scheme}: ${id} ${score}: ${missed.join(', ')}`);
      }
    } finally {
      await chrome.kill();
    }
  }
  const checks = REQUIRED.length * Object.keys(SCHEMES).length;
  if (option !== '--report') console.log(`lighthouse: ${checks - failed} passed, ${failed} failed`);
} finally {
  server.closeAllConnections();
  server.close();
}
process.exitCode = failed ? 1 : 0;
