// The web page in Chromium, served from 127.0.0.1: typing, pasting, deleting and
// selecting in both fields under three languages, the hints, the boxes, the menu, the
// keyboard alone, the window kept on top, a long random run, the work offline and the
// replacement of an old version's cache, and the accessibility checker.
//
// node tests/web/page.test.mjs SITE_FOLDER NATIVE_CALC
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import AxeBuilder from '@axe-core/playwright';
import { calcWith, check, equal, launch, runAll } from './browser.mjs';
import { serve } from '../../scripts/serve.mjs';

const [siteFolder, calc] = process.argv.slice(2);
const server = await serve(siteFolder);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();

const LOCALES = [
  { locale: 'es-ES', decimal: ',', thousands: '.' },
  { locale: 'en-US', decimal: '.', thousands: ',' },
  { locale: 'fr-FR', decimal: ',', thousands: '\u202f' },
];

// A fresh context and page; the page is ready once the module has started. Errors of the
// page and of its console are collected for the test to check.
async function open(options = {}, url = address) {
  const context = await browser.newContext({
    locale: 'es-ES', permissions: ['clipboard-read', 'clipboard-write'], ...options,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(url);
  await page.locator('#converter.ready').waitFor();
  return { context, page, errors };
}

async function paste(page, selector, text) {
  await page.evaluate((t) => navigator.clipboard.writeText(t), text);
  await page.locator(selector).press('Control+V');
}

const values = (page) => Promise.all([page.inputValue('#euro'), page.inputValue('#peseta')]);

const tests = [];
for (const separators of LOCALES) {
  const { locale, decimal, thousands } = separators;
  const native = calcWith(calc, separators);

  tests.push([`${locale}: typing keeps only amount characters and converts`, async () => {
    const { context, page, errors } = await open({ locale });
    await page.locator('#euro').pressSequentially('1x2e5 ');
    equal((await values(page))[0], '125', 'euros after typing junk between digits');
    equal((await values(page))[1], native('--to-pta', '125').shown, 'pesetas for 125 euros');
    // The thousands separator the other field shows is the language's.
    check((await values(page))[1].includes(thousands), `pesetas grouped with ${JSON.stringify(thousands)}`);
    // The point key types the decimal separator, as on the desktop: the comma where that
    // is the language's, the point everywhere else.
    await page.locator('#euro').pressSequentially('.5');
    equal((await values(page))[0], `125${decimal}5`, 'euros after the point key');
    equal((await values(page))[1], native('--to-pta', `125${decimal}5`).shown, `pesetas for "125${decimal}5"`);
    equal(errors.join('\n'), '', 'page errors');
    await context.close();
  }]);

  tests.push([`${locale}: pasting junk into either field`, async () => {
    const { context, page } = await open({ locale });
    const pasted = `ab1€2${decimal}5x\u00a0`;
    await paste(page, '#euro', pasted);
    equal((await values(page))[0], `12${decimal}5`, 'euros after pasting junk');
    equal((await values(page))[1], native('--to-pta', `12${decimal}5`).shown, 'pesetas');
    await page.locator('#peseta').focus();
    await paste(page, '#peseta', 'Pta 1664 ñ');
    equal((await values(page))[1], '1664', 'pesetas after pasting junk');
    equal((await values(page))[0], native('--to-eur', '1664').shown, 'euros for 1664 pesetas');
    await context.close();
  }]);

  tests.push([`${locale}: deleting and selecting`, async () => {
    const { context, page } = await open({ locale });
    const euro = page.locator('#euro');
    await euro.pressSequentially('2000');
    await euro.press('Backspace');
    equal((await values(page))[0], '200', 'euros after Backspace');
    equal((await values(page))[1], native('--to-pta', '200').shown, 'pesetas after Backspace');
    // Focus arriving by keyboard selects the whole text: typing replaces it.
    await euro.press('Tab');
    await page.locator('#peseta').press('Shift+Tab');
    await euro.pressSequentially('7');
    equal((await values(page))[0], '7', 'euros typed over the selection');
    // A selection made by the user, deleted.
    await euro.pressSequentially('89');
    await euro.press('Shift+ArrowLeft');
    await euro.press('Shift+ArrowLeft');
    await euro.press('Delete');
    equal((await values(page))[0], '7', 'euros after deleting a selection');
    equal((await values(page))[1], native('--to-pta', '7').shown, 'pesetas after deleting a selection');
    // Everything deleted: the other field empties.
    await euro.press('Control+A');
    await euro.press('Delete');
    equal((await values(page)).join('|'), '|', 'both fields after deleting everything');
    // The same in the peseta field.
    const peseta = page.locator('#peseta');
    await peseta.click();
    await peseta.pressSequentially('1663x86');
    await peseta.press('Home');
    await peseta.press('Delete');
    equal((await values(page))[1], '66386', 'pesetas after deleting the first digit');
    equal((await values(page))[0], native('--to-eur', '66386').shown, 'euros after deleting in pesetas');
    await context.close();
  }]);
}

tests.push(['en-GB: the point key types the decimal point, and decimal amounts convert', async () => {
  const { context, page } = await open({ locale: 'en-GB' });
  const euro = page.locator('#euro');
  for (const [typed, pesetas] of [['2.5', '416'], ['1234.5', '205,404']]) {
    await euro.press('Control+A');
    await euro.press('Delete');
    await euro.pressSequentially(typed);
    equal((await values(page)).join('|'), `${typed}|${pesetas}`, `both fields after typing ${typed}`);
  }
  await context.close();
}]);

tests.push(['hints: full precision on hover, and under the focused field on touch', async () => {
  const native = calcWith(calc, LOCALES[0]);
  const { context, page } = await open();
  await page.locator('#euro').pressSequentially('1');
  const expected = native('--to-pta', '1');
  equal(await page.getAttribute('#euro', 'title'), expected.euroHint, 'euro hint');
  equal(await page.getAttribute('#peseta', 'title'), expected.pesetaHint, 'peseta hint');
  check(!(await page.locator('#peseta-hint').isVisible()), 'hint hidden where the pointer hovers');
  await context.close();

  const touch = await open({ hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } });
  await touch.page.locator('#peseta').tap();
  await touch.page.locator('#peseta').pressSequentially('1000');
  const hint = touch.page.locator('#euro-hint');
  check(!(await hint.isVisible()), 'the euro hint hidden while the peseta field has the focus');
  check(await touch.page.locator('#peseta-hint').isVisible(), 'the peseta hint shown under its field');
  equal(await touch.page.locator('#peseta-hint').textContent(), native('--to-eur', '1000').pesetaHint, 'peseta hint text');
  await touch.page.locator('#euro').tap();
  equal(await hint.textContent(), native('--to-eur', '1000').euroHint, 'euro hint text');
  check(await hint.isVisible(), 'the euro hint shown once its field has the focus');
  await touch.context.close();
}]);

tests.push(['A opens the help and D the About box; with Shift they are only typed', async () => {
  const { context, page } = await open();
  const euro = page.locator('#euro');
  await euro.press('Shift+A');
  check(!(await page.locator('#help').isVisible()), 'help not opened by Shift+A');
  await euro.press('a');
  check(await page.locator('#help').isVisible(), 'help open after A');
  // The page's own help: the menu button for the right click, and no icon.
  const help = await page.locator('#help-text').textContent();
  check(help.includes('D -> acerca del conversor'), 'help text');
  check(help.includes('M -> mantener el conversor encima'), 'help tells of M where it keeps the converter on top');
  check(help.includes('botón ☰') && !help.includes('derecho') && !help.includes('icono'), 'help names the menu button, not the right click or an icon');
  await page.keyboard.press('Enter');
  check(!(await page.locator('#help').isVisible()), 'help closed by Enter');
  await page.locator('#euro').press('d');
  const about = page.locator('#about');
  check(await about.isVisible(), 'About open after D');
  check((await about.textContent()).includes('Monvirta 1.7.8.30'), 'About shows the version');
  check((await page.getAttribute('#about-link', 'href')).startsWith('https://'), 'About links to the web');
  await page.keyboard.press('Escape');
  check(!(await about.isVisible()), 'About closed by Escape');
  equal((await values(page))[0], '', 'nothing typed by the command keys');
  await context.close();
}]);

tests.push(['the menu button offers the commands', async () => {
  const { context, page } = await open();
  await page.locator('#menu-button').click();
  const items = await page.getByRole('menuitem').allTextContents();
  equal(items.join('|'), 'MinimizarM|Acerca de...D|AyudaA|SalirS', 'menu items');
  await page.getByRole('menuitem', { name: 'Ayuda' }).click();
  check(await page.locator('#help').isVisible(), 'help open from the menu');
  check(await page.locator('#menu').isHidden(), 'menu closed after a choice');
  await context.close();
}]);

// The texts follow the first of the browser's languages that the page speaks; a language
// it does not speak leaves them in Spanish.
for (const { languages, lang, menu, help, button } of [
  { languages: ['ca-ES'], lang: 'ca', menu: 'MinimitzaM|Quant a...D|AjudaA|SurtS', help: 'Informaci\u00f3', button: "D'acord" },
  { languages: ['fr-FR', 'eu'], lang: 'eu', menu: 'MinimizatuM|Honi buruz...D|LaguntzaA|IrtenS', help: 'Informazioa', button: 'Ados' },
  { languages: ['en-GB'], lang: 'en', menu: 'MinimizeM|About...D|HelpA|ExitS', help: 'Information', button: 'OK' },
  { languages: ['fr-FR'], lang: 'es', menu: 'MinimizarM|Acerca de...D|AyudaA|SalirS', help: 'Informaci\u00f3n', button: 'Aceptar' },
]) {
  tests.push([`${languages.join(', ')} browser: the page speaks ${lang}`, async () => {
    // The browser's language list as the user orders it (a context sets only the first).
    const context = await browser.newContext({ locale: languages[0] });
    await context.addInitScript((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, languages);
    const page = await context.newPage();
    await page.goto(address);
    await page.locator('#converter.ready').waitFor();
    equal(await page.getAttribute('html', 'lang'), lang, 'the page language');
    await page.locator('#menu-button').click();
    equal((await page.getByRole('menuitem').allTextContents()).join('|'), menu, 'menu items');
    await page.keyboard.press('Escape');
    await page.locator('#euro').press('a');
    equal(await page.locator('#help-caption').textContent(), help, 'help caption');
    equal(await page.locator('#help-button').textContent(), button, 'help button');
    check((await page.locator('#help-text').textContent()).includes('D -> '), 'the D key in the help');
    await context.close();
  }]);
}

tests.push(['M keeps the converter on top in its own window; S closes it', async () => {
  const { context, page } = await open();
  await page.locator('#euro').pressSequentially('3');
  await page.locator('#euro').press('m');
  await page.waitForFunction(() => documentPictureInPicture.window?.document.querySelector('#euro'));
  const pip = page.context().pages().find((p) => p !== page) ?? null;
  check(await page.locator('#converter').count() === 0, 'the converter left the page');
  // The menu there offers "Mostrar", which brings it back.
  await page.evaluate(() => documentPictureInPicture.window.document.querySelector('#menu-button').click());
  const texts = await page.evaluate(() => [...documentPictureInPicture.window.document.querySelectorAll('[role=menuitem]')].map((i) => i.textContent));
  equal(texts[0], 'Mostrar', 'first item while kept on top');
  await page.evaluate(() => documentPictureInPicture.window.document.querySelector('#menu-button').click());
  await page.evaluate(() => {
    const input = documentPictureInPicture.window.document.querySelector('#euro');
    input.dispatchEvent(new KeyboardEvent('keydown', { key: 's', bubbles: true, cancelable: true }));
  });
  await page.waitForFunction(() => !documentPictureInPicture.window && document.querySelector('#converter'));
  equal((await values(page))[0], '3', 'the converter is back with its text');
  // And M again works: the state came back with it.
  await page.locator('#euro').press('m');
  await page.waitForFunction(() => documentPictureInPicture.window);
  check(pip === null || pip !== page, 'window kept on top');
  await context.close();
}]);

tests.push(['where the browser offers no window on top, M is not offered', async () => {
  const context = await browser.newContext({ locale: 'es-ES' });
  await context.addInitScript(() => { delete window.documentPictureInPicture; });
  const page = await context.newPage();
  await page.goto(address);
  await page.locator('#converter.ready').waitFor();
  await page.locator('#euro').press('m');
  check(await page.locator('#converter').isVisible(), 'the converter stays');
  await page.locator('#menu-button').click();
  const items = await page.getByRole('menuitem').allTextContents();
  equal(items.join('|'), 'Acerca de...D|AyudaA|SalirS', 'menu items without M');
  await page.keyboard.press('Escape');
  await page.locator('#euro').press('a');
  const help = await page.locator('#help-text').textContent();
  check(!help.includes('M ->') && !help.includes('S ->') && help.includes('A ->'), 'help without M and S');
  await context.close();
}]);

tests.push(['keyboard only: fields, boxes and the menu', async () => {
  const native = calcWith(calc, LOCALES[0]);
  const { context, page } = await open();
  // The euro field has the focus at the start.
  await page.keyboard.type('10');
  equal((await values(page))[1], native('--to-pta', '10').shown, 'pesetas for 10 euros');
  // Enter, Tab, Up and Down each reach the other field, selecting its text.
  for (const key of ['Enter', 'ArrowDown', 'Tab', 'ArrowUp', 'Tab', 'Shift+Tab']) {
    const before = await page.evaluate(() => document.activeElement.id);
    await page.keyboard.press(key);
    const after = await page.evaluate(() => [document.activeElement.id, document.activeElement.selectionStart, document.activeElement.selectionEnd, document.activeElement.value.length]);
    check(after[0] !== before && ['euro', 'peseta'].includes(after[0]), `${key} moves from ${before} to the other field`);
    equal(`${after[1]}-${after[2]}`, `0-${after[3]}`, `${key}: the whole text selected`);
  }
  await page.keyboard.press('a');
  check(await page.locator('#help').isVisible(), 'help from the keyboard');
  await page.keyboard.press('Enter');
  const back = await page.evaluate(() => document.activeElement.id);
  check(['euro', 'peseta'].includes(back), 'the focus returns to a field after the box');
  // Tab leaves the fields at either end: Shift+Tab from the euro field goes back out of
  // them, Tab from the peseta field reaches the menu button.
  await page.locator('#euro').focus();
  await page.keyboard.press('Shift+Tab');
  const before = await page.evaluate(() => document.activeElement.id);
  check(!['euro', 'peseta'].includes(before), 'Shift+Tab from the euro field leaves the fields');
  await page.locator('#peseta').focus();
  await page.keyboard.press('Tab');
  equal(await page.evaluate(() => document.activeElement.id), 'menu-button', 'Tab from the peseta field');
  // The menu button and its items by keyboard.
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  check(await page.locator('#about').isVisible(), 'About chosen with the arrow keys');
  await context.close();
}]);

tests.push(['the separators follow a change of the browser language', async () => {
  const { context, page } = await open({ locale: 'es-ES' });
  await page.evaluate(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'en-US', configurable: true });
    window.dispatchEvent(new Event('languagechange'));
  });
  await page.locator('#euro').pressSequentially('10000');
  equal((await values(page))[1], calcWith(calc, LOCALES[1])('--to-pta', '10000').shown, 'pesetas grouped the en-US way');
  await context.close();
}]);

tests.push(['a seeded run of random keys and pastes leaves the page converting', async () => {
  const { context, page, errors } = await open();
  let seed = 7;
  const random = (n) => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };
  const keys = [...'0123456789,.,.xe-+ ', 'Backspace', 'Delete', 'ArrowLeft', 'ArrowRight', 'Home', 'End',
    'Shift+Home', 'Shift+End', 'Shift+ArrowLeft', 'Control+A', 'Tab', 'ArrowUp', 'Enter', 'Control+Z'];
  const junk = ['1.000,50', '٣٤', '€', '9'.repeat(400), '0,000001', 'x\ty', '\u202f', '1e308', '-0', ',,', '12345678901234567890'];
  // Every key but Tab keeps the focus in the fields; where Tab leaves them, the user goes
  // back into the euro field.
  for (let i = 0; i < 2500; ++i) {
    if (random(10) === 0) {
      await page.evaluate((t) => navigator.clipboard.writeText(t), junk[random(junk.length)]);
      await page.keyboard.press('Control+V');
    } else {
      const key = keys[random(keys.length)];
      await page.keyboard.press(key);
      if (key === 'Tab' && await page.evaluate(() => !['euro', 'peseta'].includes(document.activeElement.id))) {
        await page.locator('#euro').focus();
      }
    }
  }
  check(['euro', 'peseta'].includes(await page.evaluate(() => document.activeElement.id)), 'the focus in a field');
  equal(errors.join('\n'), '', 'console and page errors');
  await page.locator('#euro').focus();
  await page.keyboard.press('Control+A');
  await page.keyboard.type('10');
  equal((await values(page)).join('|'), `10|${calcWith(calc, LOCALES[0])('--to-pta', '10').shown}`, 'still converting');
  await context.close();
}]);

tests.push(['after one visit the page works offline', async () => {
  const { context, page } = await open();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  await context.setOffline(true);
  await page.reload();
  await page.locator('#converter.ready').waitFor();
  await page.locator('#euro').pressSequentially('6');
  equal((await values(page))[1], calcWith(calc, LOCALES[0])('--to-pta', '6').shown, 'converting offline');
  await context.close();
}]);

tests.push(['a new version replaces the old cache', async () => {
  const copy = mkdtempSync(join(tmpdir(), 'monvirta-site-'));
  cpSync(siteFolder, copy, { recursive: true });
  const copyServer = await serve(copy);
  const url = `http://127.0.0.1:${copyServer.address().port}/`;
  const { context, page } = await open({}, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const first = await page.evaluate(() => caches.keys());
  equal(first.length, 1, 'one cache after the first visit');
  // The next build: another cache name, and a page that differs.
  const worker = join(copy, 'sw.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(first[0], `${first[0]}-next`));
  writeFileSync(join(copy, 'style.css'), `${readFileSync(join(copy, 'style.css'), 'utf8')}\nh1 { color: #123456; }\n`);
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  let names = first;
  for (let tries = 0; tries < 100 && (names.length !== 1 || names[0] === first[0]); ++tries) {
    await page.waitForTimeout(100);
    names = await page.evaluate(() => caches.keys());
  }
  equal(names.join('|'), `${first[0]}-next`, 'the caches once the new version is active');
  await context.setOffline(true);
  await page.reload();
  await page.locator('#converter.ready').waitFor();
  equal(await page.evaluate(() => getComputedStyle(document.querySelector('h1')).color), 'rgb(18, 52, 86)', 'the new version offline');
  await context.close();
  copyServer.closeAllConnections();
  copyServer.close();
  rmSync(copy, { recursive: true, force: true });
}]);

tests.push(['accessibility: no violation, on the page, its menu and its boxes', async () => {
  const { context, page } = await open();
  check(await page.getByRole('textbox', { name: 'Euros', exact: true }).count() === 1, 'a field named Euros');
  check(await page.getByRole('textbox', { name: 'Pesetas', exact: true }).count() === 1, 'a field named Pesetas');
  check(await page.getByRole('button', { name: 'Menú', exact: true }).count() === 1, 'a menu button named Menú');
  const violations = async (state) => {
    const result = await new AxeBuilder({ page }).analyze();
    return result.violations.map((v) => `${state}: ${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
  };
  const found = [...await violations('page')];
  await page.locator('#menu-button').click();
  found.push(...await violations('menu'));
  await page.keyboard.press('Escape');
  await page.locator('#euro').press('a');
  found.push(...await violations('help'));
  await page.keyboard.press('Escape');
  await page.locator('#euro').press('d');
  found.push(...await violations('about'));
  equal(found.join('\n'), '', 'axe violations');
  await context.close();
}]);

const failed = await runAll('web page', tests);
await browser.close();
process.exit(failed ? 1 : 0);
