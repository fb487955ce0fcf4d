// What the browser tests share: the three engines as Debian packages them, each driven the
// way it offers (Chromium over the DevTools protocol and Firefox ESR over WebDriver BiDi,
// both through puppeteer-core; WebKitGTK's MiniBrowser over classic WebDriver, by HTTP to
// WebKitWebDriver) behind one small page interface, and a table-driven runner.
//
// A page: goto(url), reload(), evaluate(fn, ...args), waitFor(fn, ...args), press(keys)
// ("Shift+Tab", "Control+a", "7"), pressAll([keys, ...]), type(text), click(selector), setClipboard(text),
// readClipboard(), screenshot(file), close(), and where the engine has touch emulation, tap(selector).
import { spawn, spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = '/usr/bin/chromium';
export const CHROMIUM_FLAGS = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  // Intl's own default, so that a test sees which language the page formats with.
  '--lang=en-US',
];
const FIREFOX = '/usr/bin/firefox-esr';
const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

export const ENGINES = ['chromium', 'firefox', 'webkit'];

// What an engine lacks, by name, with the reason the tests give when they skip for it.
export const LACKS = {
  chromium: {},
  firefox: {
    'colour-scheme': 'no colour-scheme emulation over WebDriver BiDi',
    touch: 'no touch-screen emulation over WebDriver BiDi',
  },
  webkit: {
    'keep-on-top': 'no Document Picture-in-Picture',
    'colour-scheme': 'no colour-scheme emulation over classic WebDriver',
    touch: 'no touch-screen emulation over classic WebDriver',
    'focus-ring': 'its window never has the display\'s focus under WebDriver, so :focus never matches',
  },
};

const TIMEOUT_MS = 30000;

// "Shift+Tab" → ["Shift", "Tab"]; a lone "+" is the key itself.
const chordKeys = (keys) => (keys.length === 1 ? [keys] : keys.split('+'));

export async function waitUntil(condition, what) {
  const deadline = Date.now() + TIMEOUT_MS;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// Pages driven by puppeteer: each in a browser context of its own (its own storage,
// caches and service workers).
function puppeteerPage(browserName, context, page, dark) {
  return {
    async goto(url) {
      await page.goto(url, { waitUntil: 'load' });
    },
    async reload() {
      await page.reload({ waitUntil: 'load' });
    },
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    async waitFor(fn, ...args) {
      await page.waitForFunction(fn, { polling: 50, timeout: TIMEOUT_MS }, ...args);
    },
    async press(keys) {
      const parts = chordKeys(keys);
      const key = parts.pop();
      for (const modifier of parts) await page.keyboard.down(modifier);
      await page.keyboard.press(key);
      for (const modifier of parts.reverse()) await page.keyboard.up(modifier);
    },
    type: (text) => page.keyboard.type(text),
    async pressAll(chords) {
      for (const keys of chords) await this.press(keys);
    },
    click: (selector) => page.click(selector),
    tap: (selector) => page.tap(selector),
    async screenshot(file) {
      writeFileSync(file, await page.screenshot());
    },
    // The browser's own clipboard, written by the page once it may (Chromium by a
    // permission, Firefox by its testing preference).
    async setClipboard(text) {
      if (browserName === 'chromium') {
        await context.overridePermissions(new URL(page.url()).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      }
      await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    },
    async readClipboard() {
      if (browserName === 'chromium') {
        await context.overridePermissions(new URL(page.url()).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      }
      return page.evaluate(() => navigator.clipboard.readText());
    },
    dark,
    close: () => context.close(),
  };
}

async function puppeteerEngine(name, options) {
  const browser = await puppeteer.launch({ headless: true, ...options });
  return {
    name,
    async newPage({ width = 800, height = 600, scale = 1, dark = false, touch = false } = {}) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: touch, hasTouch: touch });
      if (dark) await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
      return puppeteerPage(name, context, page, dark);
    },
    close: () => browser.close(),
  };
}

// Classic WebDriver: one HTTP request per command.
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const KEYS = {
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Meta: '\uE03D', Tab: '\uE004', Enter: '\uE007',
  Escape: '\uE00C', Backspace: '\uE003', Delete: '\uE017', ArrowLeft: '\uE012', ArrowUp: '\uE013',
  ArrowRight: '\uE014', ArrowDown: '\uE015', Home: '\uE011', End: '\uE010',
};

function freePort() {
  return new Promise((done) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    });
  });
}

async function webkitEngine() {
  const port = await freePort();
  const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`], { stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  async function command(method, path, body) {
    const response = await fetch(`${base}${path}`, {
      method, headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${path}: ${value?.error}: ${value?.message}`);
    return value;
  }
  await waitUntil(() => fetch(`${base}/status`).then((r) => r.ok, () => false), 'WebKitWebDriver');
  let session = null;
  return {
    name: 'webkit',
    // One MiniBrowser (a session, with ephemeral storage) for every page: starting one
    // takes seconds. The tests keep pages apart by serving each from an origin of its own.
    async newPage({ width = 800, height = 600 } = {}) {
      session ??= await command('POST', '/session', {
        capabilities: {
          alwaysMatch: {
            'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
          },
        },
      });
      const at = (path) => `/session/${session.sessionId}${path}`;
      const run = (method, path, body) => command(method, at(path), body);
      // The window's inner size made `width` × `height`.
      await run('POST', '/window/rect', { width, height });
      async function evaluate(fn, ...args) {
        const script = `const done = arguments[arguments.length - 1];
Promise.resolve().then(() => (${fn}).apply(null, arguments[0]))
  .then((value) => done({ value: value === undefined ? null : value }), (error) => done({ error: String(error && error.stack || error) }));`;
        const result = await run('POST', '/execute/async', { script, args: [args] });
        if (result?.error) throw new Error(result.error);
        return result?.value;
      }
      const keyActions = (chords) => chords.flatMap((keys) => {
        const parts = chordKeys(keys).map((part) => KEYS[part] ?? part);
        return [...parts.map((value) => ({ type: 'keyDown', value })),
          ...parts.reverse().map((value) => ({ type: 'keyUp', value }))];
      });
      return {
        goto: (url) => run('POST', '/url', { url }),
        reload: () => run('POST', '/refresh', {}),
        evaluate,
        waitFor: (fn, ...args) => waitUntil(() => evaluate(fn, ...args), String(fn)),
        press: (keys) => run('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: keyActions([keys]) }] }),
        type: (text) => run('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: keyActions([...text]) }] }),
        pressAll: (chords) => run('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: keyActions(chords) }] }),
        async click(selector) {
          const element = await run('POST', '/element', { using: 'css selector', value: selector });
          await run('POST', `/element/${element[ELEMENT]}/click`, {});
        },
        async screenshot(file) {
          writeFileSync(file, Buffer.from(await run('GET', '/screenshot'), 'base64'));
        },
        // MiniBrowser's clipboard is the X display's: xclip keeps serving the text in the
        // background until the next text replaces it.
        async setClipboard(text) {
          const result = spawnSync('xclip', ['-selection', 'clipboard'], { input: text, stdio: ['pipe', 'ignore', 'ignore'] });
          if (result.status !== 0) throw new Error('xclip could not set the clipboard');
        },
        async readClipboard() {
          const result = spawnSync('xclip', ['-selection', 'clipboard', '-o'], { stdio: ['ignore', 'pipe', 'ignore'] });
          if (result.status !== 0) throw new Error('xclip could not read the clipboard');
          return result.stdout.toString();
        },
        dark: false,
        close: () => run('POST', '/url', { url: 'about:blank' }),
      };
    },
    async close() {
      if (session) await command('DELETE', `/session/${session.sessionId}`);
      driver.kill();
    },
  };
}

export function launch(name) {
  switch (name) {
    case 'chromium':
      return puppeteerEngine(name, { browser: 'chrome', executablePath: CHROMIUM, args: CHROMIUM_FLAGS });
    case 'firefox':
      return puppeteerEngine(name, {
        browser: 'firefox', executablePath: FIREFOX,
        extraPrefsFirefox: { 'intl.locale.requested': 'en-US', 'dom.events.testing.asyncClipboard': true },
      });
    case 'webkit':
      return webkitEngine();
    default:
      throw new Error(`unknown engine ${name}`);
  }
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
  // `direction`: "--to-pta", or the options of any other direction as an array.
  return (direction, amount) => {
    const result = spawnSync(calc, [...[direction].flat(), '--as-pasted', '--decimal', decimal, '--thousands', thousands, '--hints', '--', amount]);
    const [shown, euroHint, pesetaHint] = result.stdout.toString().replace(/\n$/, '').split('\t');
    return { shown, euroHint, pesetaHint };
  };
}

// Runs each [name, fn] in order, or skips it where fn is a string (the reason), then
// afterEach; prints one line per failure and skip and a closing count.
export async function runAll(label, tests, afterEach = async () => {}) {
  let passed = 0;
  let failed = 0;
  let skipped = 0;
  for (const [name, fn] of tests) {
    if (typeof fn === 'string') {
      ++skipped;
      console.log(`skip ${label}: ${name}: ${fn}`);
      continue;
    }
    const started = Date.now();
    try {
      await fn();
      ++passed;
      console.log(`ok ${label}: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      ++failed;
      console.log(`FAIL ${label}: ${name}: ${error.stack ?? error}`);
    } finally {
      await afterEach();
    }
  }
  console.log(`${label}: ${passed} passed, ${failed} failed, ${skipped} skipped`);
  return failed;
}
