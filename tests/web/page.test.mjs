// The web page in one browser engine (chromium, firefox or webkit), served from 127.0.0.1:
// typing, pasting, deleting and selecting in both fields under three languages, the hints,
// the boxes and Enter in them, the menu, the keyboard alone, the window kept on top, the
// odd language settings a browser may report, a module that cannot be had, a long random
// run, the update to a new build and the work offline, and the accessibility checker in
// both colour schemes. Where an engine lacks something a test needs, the test is skipped
// with the reason (see LACKS in browser.mjs).
//
// node tests/web/page.test.mjs SITE_FOLDER NATIVE_CALC ENGINE [NAME_PART]
// (with NAME_PART, only the tests whose name holds it)
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { LACKS, calcWith, check, equal, launch, runAll, waitUntil } from './browser.mjs';
import { serveSite } from './site-server.mjs';

const [siteFolder, calc, engineName, only = ''] = process.argv.slice(2);
const engine = await launch(engineName);
const lacks = LACKS[engineName];
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const LOCALES = [
  { locale: 'es-ES', decimal: ',', thousands: '.' },
  { locale: 'en-US', decimal: '.', thousands: ',' },
  { locale: 'fr-FR', decimal: ',', thousands: '\u202f' },
];

// A fresh page on a server of its own (so its own origin, storage and service worker),
// ready once the module has started. `languages`: what the browser reports (Spanish by
// default); see site-server.mjs for the server's options.
// A test that fails leaves its pages to be closed after it.
const opened = new Set();
async function open({ languages = ['es-ES'], width, height, dark, touch, ready = true, ...served } = {}) {
  const server = await serveSite(siteFolder, { languages, ...served });
  const page = await engine.newPage({ width, height, dark, touch });
  const close = page.close;
  page.close = async () => {
    opened.delete(page);
    await close();
    server.close();
  };
  opened.add(page);
  page.server = server;
  await page.goto(server.url);
  if (ready) await page.waitFor(() => document.querySelector('#converter.ready'));
  return page;
}
async function closeOpened() {
  for (const page of [...opened]) await page.close().catch(() => {});
}

const values = (page) => page.evaluate(() => [document.querySelector('#euro').value, document.querySelector('#peseta').value]);
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const errors = (page) => page.evaluate(() => window.pageErrors.join('\n'));
const isOpen = (page, id) => page.evaluate((i) => document.getElementById(i)?.open === true, id);
const textOf = (page, selector) => page.evaluate((s) => document.querySelector(s).textContent, selector);
const visible = (page, selector) => page.evaluate((s) => {
  const element = document.querySelector(s);
  return element !== null && element.getClientRects().length > 0 && getComputedStyle(element).visibility === 'visible';
}, selector);
const menuItems = (page) => page.evaluate(() => [...document.querySelectorAll('[role=menuitem]')].map((item) => item.textContent).join('|'));

async function focus(page, selector) {
  await page.evaluate((s) => document.querySelector(s).focus(), selector);
}

// Keys pressed into the field, which gets the focus first where it has not.
async function pressIn(page, selector, ...keys) {
  if (await focused(page) !== selector.slice(1)) await focus(page, selector);
  for (const key of keys) await page.press(key);
}

async function typeIn(page, selector, text) {
  if (await focused(page) !== selector.slice(1)) await focus(page, selector);
  await page.type(text);
}

async function paste(page, selector, text) {
  await page.setClipboard(text);
  await pressIn(page, selector, 'Control+v');
}

// The test, or the reason this engine skips it.
const unless = (what, test) => lacks[what] ?? test;

const tests = [];
for (const separators of LOCALES) {
  const { locale, decimal, thousands } = separators;
  const native = calcWith(calc, separators);

  tests.push([`${locale}: typing keeps only amount characters and converts`, async () => {
    const page = await open({ languages: [locale] });
    await typeIn(page, '#euro', '1x2e5 ');
    equal((await values(page))[0], '125', 'euros after typing junk between digits');
    equal((await values(page))[1], native('--to-pta', '125').shown, 'pesetas for 125 euros');
    // The thousands separator the other field shows is the language's.
    check((await values(page))[1].includes(thousands), `pesetas grouped with ${JSON.stringify(thousands)}`);
    // The point key types the decimal separator, as on the desktop: the comma where that
    // is the language's, the point everywhere else.
    await page.type('.5');
    equal((await values(page))[0], `125${decimal}5`, 'euros after the point key');
    equal((await values(page))[1], native('--to-pta', `125${decimal}5`).shown, `pesetas for "125${decimal}5"`);
    equal(await errors(page), '', 'page errors');
    await page.close();
  }]);

  tests.push([`${locale}: pasting junk into either field`, async () => {
    const page = await open({ languages: [locale] });
    const pasted = `ab1€2${decimal}5x\u00a0`;
    await paste(page, '#euro', pasted);
    equal((await values(page))[0], `12${decimal}5`, 'euros after pasting junk');
    equal((await values(page))[1], native('--to-pta', `12${decimal}5`).shown, 'pesetas');
    await paste(page, '#peseta', 'Pta 1664 ñ');
    equal((await values(page))[1], '1664', 'pesetas after pasting junk');
    equal((await values(page))[0], native('--to-eur', '1664').shown, 'euros for 1664 pesetas');
    await page.close();
  }]);

  tests.push([`${locale}: deleting and selecting`, async () => {
    const page = await open({ languages: [locale] });
    await typeIn(page, '#euro', '2000');
    await page.press('Backspace');
    equal((await values(page))[0], '200', 'euros after Backspace');
    equal((await values(page))[1], native('--to-pta', '200').shown, 'pesetas after Backspace');
    // Focus arriving by keyboard selects the whole text: typing replaces it.
    await page.press('Tab');
    await page.press('Shift+Tab');
    await page.type('7');
    equal((await values(page))[0], '7', 'euros typed over the selection');
    // A selection made by the user, deleted.
    await page.type('89');
    await page.press('Shift+ArrowLeft');
    await page.press('Shift+ArrowLeft');
    await page.press('Delete');
    equal((await values(page))[0], '7', 'euros after deleting a selection');
    equal((await values(page))[1], native('--to-pta', '7').shown, 'pesetas after deleting a selection');
    // Everything deleted: the other field empties.
    await page.press('Control+a');
    await page.press('Delete');
    equal((await values(page)).join('|'), '|', 'both fields after deleting everything');
    // The same in the peseta field, reached by a click.
    await page.click('#peseta');
    await page.type('1663x86');
    await page.press('Home');
    await page.press('Delete');
    equal((await values(page))[1], '66386', 'pesetas after deleting the first digit');
    equal((await values(page))[0], native('--to-eur', '66386').shown, 'euros after deleting in pesetas');
    await page.close();
  }]);
}

tests.push(['en-GB: the point key types the decimal point, and decimal amounts convert', async () => {
  const page = await open({ languages: ['en-GB'] });
  for (const [typed, pesetas] of [['2.5', '416'], ['1234.5', '205,404']]) {
    await pressIn(page, '#euro', 'Control+a', 'Delete');
    await typeIn(page, '#euro', typed);
    equal((await values(page)).join('|'), `${typed}|${pesetas}`, `both fields after typing ${typed}`);
  }
  await page.close();
}]);

// Whatever the browser reports as its languages, the page starts, converts with the
// separators of the first language its Intl really formats (the shared code's "." and ","
// where it formats none, as the desktop programs' where the system reports none), and
// speaks the first of its five languages among them, or English.
const UNFORMATTED = { decimal: '.', thousands: ',' };
for (const { what, languages, separators, lang } of [
  { what: 'no languages', languages: [], separators: UNFORMATTED, lang: 'en' },
  { what: 'an empty language', languages: [''], separators: UNFORMATTED, lang: 'en' },
  { what: 'the C locale', languages: ['C'], separators: UNFORMATTED, lang: 'en' },
  { what: 'a tag Intl refuses', languages: ['en_US.UTF-8', 'x'], separators: UNFORMATTED, lang: 'en' },
  // "qaa" is a well-formed language no browser has number data for: Intl would format it
  // in its own default language (en-US here) if asked.
  { what: 'a language Intl only pretends to format, then German', languages: ['qaa', 'de-DE'], separators: { decimal: ',', thousands: '.' }, lang: 'en' },
  { what: 'the C locale, then Catalan', languages: ['C', 'ca-ES'], separators: { decimal: ',', thousands: '.' }, lang: 'ca' },
]) {
  tests.push([`${what} (${JSON.stringify(languages)}): starts, converts, speaks ${lang}`, async () => {
    const page = await open({ languages });
    await typeIn(page, '#euro', '1234.5');
    equal((await values(page))[0], `1234${separators.decimal}5`, 'euros typed with the point key');
    equal((await values(page))[1], calcWith(calc, separators)('--to-pta', `1234${separators.decimal}5`).shown, 'pesetas');
    equal(await page.evaluate(() => document.documentElement.lang), lang, 'the page language');
    equal(await errors(page), '', 'page errors');
    await page.close();
  }]);
}

// The module missing, or not a module: the page says so in its language.
for (const { what, failing, languages, words } of [
  { what: 'a module that cannot be fetched, Galician browser', failing: ['monvirta.wasm'], languages: ['gl-ES'], words: 'Non se puido cargar o conversor' },
  { what: 'a module that cannot be fetched, French browser', failing: ['monvirta.wasm'], languages: ['fr-FR'], words: 'The converter could not be loaded' },
]) {
  tests.push([`${what}: the page says so`, async () => {
    const page = await open({ languages, failing, ready: false });
    await page.waitFor(() => !document.querySelector('#not-started').hidden);
    check((await textOf(page, '#not-started')).includes(words), 'the message in the language');
    check(!(await visible(page, '#converter')), 'no converter shown');
    await page.close();
  }]);
}
tests.push(['a damaged module: the page says so', async () => {
  const broken = mkdtempSync(join(tmpdir(), 'monvirta-site-'));
  cpSync(siteFolder, broken, { recursive: true });
  writeFileSync(join(broken, 'monvirta.wasm'), readFileSync(join(broken, 'monvirta.wasm')).subarray(0, 1000));
  const server = await serveSite(broken, { languages: ['es-ES'] });
  const page = await engine.newPage();
  try {
    await page.goto(server.url);
    await page.waitFor(() => !document.querySelector('#not-started').hidden);
    check((await textOf(page, '#not-started')).includes('No se pudo cargar el conversor'), 'the message in Spanish');
  } finally {
    await page.close();
    server.close();
    rmSync(broken, { recursive: true, force: true });
  }
}]);
tests.push(['scripts off: the page says so in each language', async () => {
  const html = readFileSync(join(siteFolder, 'index.html'), 'utf8');
  const noscript = html.match(/<noscript>([\s\S]*?)<\/noscript>/)?.[1] ?? '';
  for (const lang of ['es', 'ca', 'gl', 'eu', 'en']) {
    check(new RegExp(`<p lang="${lang}">[^<]*JavaScript[^<]*</p>`).test(noscript), `a ${lang} line`);
  }
}]);

tests.push(['hints: full precision in the tooltip where a pointer hovers', async () => {
  const native = calcWith(calc, LOCALES[0]);
  const page = await open();
  await typeIn(page, '#euro', '1');
  const expected = native('--to-pta', '1');
  equal(await page.evaluate(() => document.querySelector('#euro').title), expected.euroHint, 'euro hint');
  equal(await page.evaluate(() => document.querySelector('#peseta').title), expected.pesetaHint, 'peseta hint');
  check(!(await visible(page, '#peseta-hint')), 'hint hidden where the pointer hovers');
  await page.close();
}]);

tests.push(['hints: under the focused field on a touch screen', unless('touch', async () => {
  const native = calcWith(calc, LOCALES[0]);
  const touch = await open({ touch: true, width: 390, height: 844 });
  await touch.tap('#peseta');
  await touch.type('1000');
  check(!(await visible(touch, '#euro-hint')), 'the euro hint hidden while the peseta field has the focus');
  check(await visible(touch, '#peseta-hint'), 'the peseta hint shown under its field');
  equal(await textOf(touch, '#peseta-hint'), native('--to-eur', '1000').pesetaHint, 'peseta hint text');
  await touch.tap('#euro');
  equal(await textOf(touch, '#euro-hint'), native('--to-eur', '1000').euroHint, 'euro hint text');
  check(await visible(touch, '#euro-hint'), 'the euro hint shown once its field has the focus');
  await touch.close();
})]);

tests.push(['A opens the help and D the About box; Enter closes each; with Shift they are only typed', async () => {
  const page = await open();
  await pressIn(page, '#euro', 'Shift+A');
  check(!(await isOpen(page, 'help')), 'help not opened by Shift+A');
  await page.press('a');
  check(await isOpen(page, 'help'), 'help open after A');
  equal(await focused(page), 'help-button', 'the focus on the help box button');
  // The page's own help: the menu button for the right click, and no icon.
  const help = await textOf(page, '#help-text');
  check(help.includes('D -> acerca del conversor'), 'help text');
  check(help.includes('botón ☰') && !help.includes('derecho') && !help.includes('icono'), 'help names the menu button, not the right click or an icon');
  await page.press('Enter');
  check(!(await isOpen(page, 'help')), 'help closed by Enter');
  await pressIn(page, '#euro', 'd');
  check(await isOpen(page, 'about'), 'About open after D');
  equal(await focused(page), 'about-button', 'the focus on the About button, not the link');
  check((await textOf(page, '#about')).includes('Monvirta 1.7.8.30'), 'About shows the version');
  const link = await page.evaluate(() => [document.querySelector('#about-link').href, document.querySelector('#about-link').target]);
  check(link[0].startsWith('https://'), 'About links to the web');
  equal(link[1], '_blank', 'the link opens in a new tab');
  const address = await page.evaluate(() => location.href);
  await page.press('Enter');
  check(!(await isOpen(page, 'about')), 'About closed by Enter');
  equal(await page.evaluate(() => location.href), address, 'the page stayed');
  await pressIn(page, '#euro', 'd');
  await page.press('Escape');
  check(!(await isOpen(page, 'about')), 'About closed by Escape');
  equal((await values(page))[0], '', 'nothing typed by the command keys');
  await page.close();
}]);

tests.push(['the menu button offers the commands', async () => {
  const page = await open({ ready: true });
  const keepOnTop = lacks['keep-on-top'] ? '' : 'Mantener encimaM|';
  await page.click('#menu-button');
  equal(await menuItems(page), `${keepOnTop}Acerca de...D|AyudaA|SalirS`, 'menu items');
  await page.click('#menu [role=menuitem]:nth-of-type(' + (keepOnTop ? 2 : 1) + ') + [role=menuitem]');
  check(await isOpen(page, 'help'), 'help open from the menu');
  check(await page.evaluate(() => document.querySelector('#menu').hidden), 'menu closed after a choice');
  await page.close();
}]);

// The texts follow the first of the browser's languages that the page speaks; where it
// speaks none of them, English. The title and description follow.
for (const { languages, lang, menu, help, button, title, documents, open: openButton, currencyLine } of [
  { languages: ['ca-ES'], lang: 'ca', menu: 'Mantén a sobreM|Quant a...D|AjudaA|SurtS', help: 'Informaci\u00f3', button: "D'acord", title: "Monvirta: convertidor exacte d'euros i pessetes", documents: 'Converteix un text', open: 'Obre un fitxer\u2026', currencyLine: 'Moneda del segon camp: ' },
  { languages: ['fr-FR', 'eu'], lang: 'eu', menu: 'Mantendu gaineanM|Honi buruz...D|LaguntzaA|IrtenS', help: 'Informazioa', button: 'Ados', title: 'Monvirta: euro eta pezeten bihurgailu zehatza', documents: 'Testu bat bihurtu', open: 'Ireki fitxategi bat\u2026', currencyLine: 'Bigarren eremuaren moneta: ' },
  { languages: ['en-GB'], lang: 'en', menu: 'Keep on topM|About...D|HelpA|ExitS', help: 'Information', button: 'OK', title: 'Monvirta: exact euro and peseta converter', documents: 'Convert a text', open: 'Open a file\u2026', currencyLine: 'Currency of the second field: ' },
  { languages: ['fr-FR', 'de-DE'], lang: 'en', menu: 'Keep on topM|About...D|HelpA|ExitS', help: 'Information', button: 'OK', title: 'Monvirta: exact euro and peseta converter', documents: 'Convert a text', open: 'Open a file\u2026', currencyLine: 'Currency of the second field: ' },
  { languages: ['es-MX'], lang: 'es', menu: 'Mantener encimaM|Acerca de...D|AyudaA|SalirS', help: 'Informaci\u00f3n', button: 'Aceptar', title: 'Monvirta: conversor exacto de euros y pesetas', documents: 'Convertir un texto', open: 'Abrir un archivo\u2026', currencyLine: 'Moneda del segundo campo: ' },
]) {
  tests.push([`${languages.join(', ')} browser: the page speaks ${lang}`, async () => {
    const page = await open({ languages });
    equal(await page.evaluate(() => document.documentElement.lang), lang, 'the page language');
    equal(await page.evaluate(() => document.title), title, 'the title');
    equal(await textOf(page, '#documents-heading'), documents, 'the text conversion\'s heading');
    equal(await textOf(page, '#document-open'), openButton, 'the button that opens a file');
    check(await page.evaluate(() => document.querySelector('meta[name=description]').content.includes('166')), 'a description');
    await page.click('#menu-button');
    const items = lacks['keep-on-top'] ? menu.replace(/^[^|]*\|/, '') : menu;
    equal(await menuItems(page), items, 'menu items');
    await page.press('Escape');
    await pressIn(page, '#euro', 'a');
    equal(await textOf(page, '#help-caption'), help, 'help caption');
    equal(await textOf(page, '#help-button'), button, 'help button');
    check((await textOf(page, '#help-text')).includes('D -> '), 'the D key in the help');
    check((await textOf(page, '#help-text')).includes(currencyLine), `the help names the currency: ${currencyLine}`);
    await page.close();
  }]);
}

tests.push(['M keeps the converter on top in its own window, with its boxes; S brings it back', unless('keep-on-top', async () => {
  const page = await open();
  await typeIn(page, '#euro', '3');
  await page.press('m');
  await page.waitFor(() => documentPictureInPicture.window?.document.querySelector('#euro'));
  check(!(await page.evaluate(() => document.querySelector('#converter'))), 'the converter left the page');
  check(await visible(page, '#kept-on-top'), 'the tab says how to bring it back');
  equal(await textOf(page, '#bring-back'), 'Traer el conversor aquí', 'the button that brings it back');
  // The boxes open where the converter is, with the focus on their button.
  const inPip = (fn) => page.evaluate(fn);
  await inPip(() => documentPictureInPicture.window.document.querySelector('#euro')
    .dispatchEvent(new KeyboardEvent('keydown', { key: 'd', bubbles: true, cancelable: true })));
  check(await inPip(() => documentPictureInPicture.window.document.querySelector('#about')?.open), 'About open in the window kept on top');
  equal(await inPip(() => documentPictureInPicture.window.document.activeElement.id), 'about-button', 'the focus on its button');
  await inPip(() => documentPictureInPicture.window.document.querySelector('#about').close());
  // The menu there offers "Mostrar", which brings it back.
  await inPip(() => documentPictureInPicture.window.document.querySelector('#menu-button').click());
  const first = await inPip(() => documentPictureInPicture.window.document.querySelector('[role=menuitem]').textContent);
  equal(first, 'Mostrar', 'first item while kept on top');
  await inPip(() => documentPictureInPicture.window.document.querySelector('#menu-button').click());
  await inPip(() => documentPictureInPicture.window.document.querySelector('#euro')
    .dispatchEvent(new KeyboardEvent('keydown', { key: 's', bubbles: true, cancelable: true })));
  await page.waitFor(() => !documentPictureInPicture.window && document.querySelector('#converter'));
  equal((await values(page))[0], '3', 'the converter is back with its text');
  check(!(await visible(page, '#kept-on-top')), 'the notice gone');
  // The boxes came back too, and M works again.
  await pressIn(page, '#euro', 'a');
  check(await isOpen(page, 'help'), 'help in the page again');
  await page.press('Enter');
  await pressIn(page, '#euro', 'm');
  await page.waitFor(() => documentPictureInPicture.window);
  // The tab's button brings it back.
  await page.click('#bring-back');
  await page.waitFor(() => !documentPictureInPicture.window && document.querySelector('#converter'));
  await page.close();
})]);

// Engines without Document Picture-in-Picture are this case already; Chromium's is hidden
// from the page.
tests.push(['where the browser offers no window on top, M is not offered', async () => {
  const page = await open({ script: 'delete window.documentPictureInPicture;' });
  await pressIn(page, '#euro', 'm');
  check(await visible(page, '#converter'), 'the converter stays');
  await page.click('#menu-button');
  equal(await menuItems(page), 'Acerca de...D|AyudaA|SalirS', 'menu items without M');
  await page.press('Escape');
  await pressIn(page, '#euro', 'a');
  const help = await textOf(page, '#help-text');
  check(!help.includes('M ->') && !help.includes('S ->') && help.includes('A ->'), 'help without M and S');
  await page.close();
}]);

tests.push(['keyboard only: fields, boxes and the menu', async () => {
  const native = calcWith(calc, LOCALES[0]);
  const page = await open();
  // The euro field has the focus at the start.
  equal(await focused(page), 'euro', 'the focus at the start');
  await page.type('10');
  equal((await values(page))[1], native('--to-pta', '10').shown, 'pesetas for 10 euros');
  // Enter, Tab, Up and Down each reach the other field, selecting its text.
  for (const key of ['Enter', 'ArrowDown', 'Tab', 'ArrowUp', 'Tab', 'Shift+Tab']) {
    const before = await focused(page);
    await page.press(key);
    const after = await page.evaluate(() => [document.activeElement.id, document.activeElement.selectionStart, document.activeElement.selectionEnd, document.activeElement.value.length]);
    check(after[0] !== before && ['euro', 'peseta'].includes(after[0]), `${key} moves from ${before} to the other field`);
    equal(`${after[1]}-${after[2]}`, `0-${after[3]}`, `${key}: the whole text selected`);
  }
  await page.press('a');
  check(await isOpen(page, 'help'), 'help from the keyboard');
  await page.press('Enter');
  check(['euro', 'peseta'].includes(await focused(page)), 'the focus returns to a field after the box');
  // Tab leaves the fields at either end: Tab from the peseta field reaches the menu
  // button (and Shift+Tab from the euro field goes back out of them, at the end: the focus
  // may then leave the page for the browser's own controls).
  await focus(page, '#peseta');
  await page.press('Tab');
  equal(await focused(page), 'currency', 'Tab from the peseta field: the currency chooser');
  await page.press('Tab');
  equal(await focused(page), 'menu-button', 'Tab from the currency chooser');
  // The menu button and its items by keyboard: the first item is focused, Down moves on.
  await page.press('Enter');
  await page.waitFor(() => document.activeElement.getAttribute('role') === 'menuitem');
  const about = lacks['keep-on-top'] ? [] : ['ArrowDown'];
  for (const key of about) await page.press(key);
  await page.press('Enter');
  check(await isOpen(page, 'about'), 'About chosen with the keyboard');
  await page.press('Enter');
  await focus(page, '#euro');
  await page.press('Shift+Tab');
  check(!['euro', 'peseta'].includes(await focused(page)), 'Shift+Tab from the euro field leaves the fields');
  await page.close();
}]);

// The national currency: chosen in the list beside the field, it converts at its own rate
// with its own digits, and is kept for the next visit and in the address; a link with ?c=
// opens in it, and a code the page lacks opens in pesetas.
tests.push(['the currency chooser: a choice converts, is kept across a reload and in ?c= links', async () => {
  const native = calcWith(calc, LOCALES[0]);
  const page = await open();
  const chosen = () => page.evaluate(() => [document.querySelector('#currency').value, document.querySelector('#peseta-symbol').textContent, document.querySelector('#peseta').getAttribute('aria-label')].join('|'));
  equal(await chosen(), 'ESP|Pta|Pesetas', 'pesetas at the first visit');
  // Named by the page's catalogue.
  const [mark, lira] = ['marco alem\u00e1n', 'lira italiana'];
  equal(await page.evaluate(() => document.querySelector('#currency option[value=DEM]').textContent), mark, 'the mark\'s name');
  await typeIn(page, '#euro', '10');
  equal((await values(page))[1], '1.664', 'pesetas for 10 euros');
  // Chosen while the euro field drives: its amount is converted again, into marks.
  await page.evaluate(() => {
    const chooser = document.querySelector('#currency');
    chooser.value = 'DEM';
    chooser.dispatchEvent(new Event('change'));
  });
  equal(await chosen(), `DEM|DM|${mark}`, 'the mark chosen');
  equal((await values(page)).join('|'), '10|19,56', 'marks for 10 euros');
  const toMarks = native(['--from', 'EUR', '--to', 'DEM'], '10');
  equal(await page.evaluate(() => document.querySelector('#peseta').title), toMarks.pesetaHint, 'the marks\' hint');
  check(await page.evaluate(() => new URLSearchParams(location.search).get('c') === 'DEM'), 'the address names the mark');
  // Kept for the next visit; whole units for the lira.
  await page.reload();
  await page.waitFor(() => document.querySelector('#converter.ready'));
  equal(await chosen(), `DEM|DM|${mark}`, 'the mark after a reload');
  await typeIn(page, '#peseta', '100');
  equal((await values(page))[0], native(['--from', 'DEM', '--to', 'EUR'], '100').shown, 'euros for 100 marks');
  await page.evaluate(() => {
    const chooser = document.querySelector('#currency');
    chooser.value = 'ITL';
    chooser.dispatchEvent(new Event('change'));
  });
  equal((await values(page))[0], native(['--from', 'ITL', '--to', 'EUR'], '100').shown, 'the national field drives: 100 lire in euros');
  await pressIn(page, '#euro', 'Control+a');
  await page.type('10');
  equal((await values(page))[1], '19.363', 'lire for 10 euros, whole');
  // The next visit without a code opens in the choice kept; a link's code wins over it, in
  // any case; a code the page lacks leaves the choice kept, and with none kept, pesetas.
  for (const [query, expected] of [['', `ITL|L.|${lira}`], ['?c=dem', `DEM|DM|${mark}`], ['?c=XYZ', `DEM|DM|${mark}`], ['?c=EUR', `DEM|DM|${mark}`]]) {
    await page.goto(page.server.url + query);
    await page.waitFor(() => document.querySelector('#converter.ready'));
    equal(await chosen(), expected, `opened at "${query}"`);
  }
  // The help names the chosen currency as the list does.
  check((await page.evaluate(() => document.querySelector('#help-text').textContent)).endsWith(`Moneda del segundo campo: ${mark}. Puede elegir otra en la lista junto a \u00e9l.`), 'the help names the mark');
  await page.evaluate(() => localStorage.clear());
  await page.goto(`${page.server.url}?c=XYZ`);
  await page.waitFor(() => document.querySelector('#converter.ready'));
  equal(await chosen(), 'ESP|Pta|Pesetas', 'an unknown code and nothing kept: pesetas');
  check((await page.evaluate(() => document.querySelector('#help-text').textContent)).endsWith('Moneda del segundo campo: peseta espa\u00f1ola. Puede elegir otra en la lista junto a \u00e9l.'), 'the help names the peseta');
  await page.goto(`${page.server.url}?c=DEM`);
  await page.waitFor(() => document.querySelector('#converter.ready'));
  await typeIn(page, '#euro', '10');
  equal((await values(page))[1], '19,56', 'a ?c=DEM link: marks for 10 euros');
  equal(await errors(page), '', 'page errors');
  await page.close();
}]);

// The chooser's names: the page's catalogues' alone, so that every engine shows the same
// names in each language, never a bare code nor a name in another language.
const PAGE_NAMES = {
  es: { DEM: 'marco alem\u00e1n', ESP: 'peseta espa\u00f1ola' },
  ca: { DEM: 'marc alemany', ESP: 'pesseta espanyola' },
  gl: { DEM: 'marco alem\u00e1n', ESP: 'peseta espa\u00f1ola' },
  eu: { DEM: 'marko alemana', ESP: 'pezeta espainiarra' },
  en: { DEM: 'German mark', ESP: 'Spanish peseta' },
};
// The names of the mark and the peseta in the list, and the national field's name with
// the mark chosen.
const chooserNames = (page) => page.evaluate(() => {
  const option = (code) => document.querySelector(`#currency option[value=${code}]`).textContent;
  return [option('DEM'), option('ESP'), document.querySelector('#peseta').getAttribute('aria-label')];
});
for (const [languages, lang] of [[['es-ES'], 'es'], [['ca-ES'], 'ca'], [['gl-ES'], 'gl'], [['eu-ES'], 'eu'], [['en-GB'], 'en']]) {
  tests.push([`${lang}: the currency chooser names every currency from the catalogue`, async () => {
    const page = await open({ languages });
    await page.goto(`${page.server.url}?c=DEM`);
    await page.waitFor(() => document.querySelector('#converter.ready'));
    const listed = await page.evaluate(() => [...document.querySelectorAll('#currency option')].map((o) => [o.value, o.textContent]));
    equal(listed.length, 21, 'the currencies listed');
    for (const [code, name] of listed) check(name !== '' && name.toUpperCase() !== code, `${code} named: "${name}"`);
    equal(new Set(listed.map(([, name]) => name)).size, listed.length, 'each name once');
    const { DEM: mark, ESP: peseta } = PAGE_NAMES[lang];
    equal((await chooserNames(page)).join('|'), [mark, peseta, mark].join('|'), 'the mark, the peseta, the field');
    equal(await errors(page), '', 'page errors');
    await page.close();
  }]);
}

// Whatever names the browser's Intl has, or lacks, the page's own names stand.
const DISPLAY_NAMES = (supported, name) => `Intl.DisplayNames = class {
  static supportedLocalesOf(list) { return ${supported} ? list : []; }
  of(code) { return ${name}; }
};`;
for (const { what, lang, script } of [
  { what: 'no Intl.DisplayNames', lang: 'gl', script: 'delete Intl.DisplayNames;' },
  { what: 'no Galician data, English names', lang: 'gl', script: DISPLAY_NAMES(false, '`English ${code}`') },
  { what: 'the code for a name', lang: 'eu', script: DISPLAY_NAMES(true, 'code') },
  { what: 'no name', lang: 'ca', script: DISPLAY_NAMES(true, 'undefined') },
  { what: 'the code in small letters', lang: 'en', script: DISPLAY_NAMES(true, 'code.toLowerCase()') },
  { what: 'names of its own', lang: 'es', script: DISPLAY_NAMES(true, '`nombre de ${code}`') },
]) {
  tests.push([`a browser with ${what}, page in ${lang}: the chooser's names`, async () => {
    const languages = [lang === 'en' ? 'en-GB' : `${lang}-ES`];
    const page = await open({ languages, script });
    await page.goto(`${page.server.url}?c=DEM`);
    await page.waitFor(() => document.querySelector('#converter.ready'));
    const [mark, peseta] = [PAGE_NAMES[lang].DEM, PAGE_NAMES[lang].ESP];
    equal((await chooserNames(page)).join('|'), [mark, peseta, mark].join('|'), 'the mark, the peseta, the field');
    equal(await errors(page), '', 'page errors');
    await page.close();
  }]);
}

tests.push(['the separators follow a change of the browser language', async () => {
  const page = await open({ languages: ['es-ES'] });
  await page.evaluate(() => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['en-US'], configurable: true });
    window.dispatchEvent(new Event('languagechange'));
  });
  await typeIn(page, '#euro', '10000');
  equal((await values(page))[1], calcWith(calc, LOCALES[1])('--to-pta', '10000').shown, 'pesetas grouped the en-US way');
  await page.close();
}]);

tests.push(['a seeded run of random keys and pastes leaves the page converting', async () => {
  const page = await open();
  let seed = 7;
  const random = (n) => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };
  const keys = [...'0123456789,.,.xe-+ ', 'Backspace', 'Delete', 'ArrowLeft', 'ArrowRight', 'Home', 'End',
    'Shift+Home', 'Shift+End', 'Shift+ArrowLeft', 'Control+a', 'Tab', 'ArrowUp', 'Enter', 'Control+z'];
  const junk = ['1.000,50', '٣٤', '€', '9'.repeat(400), '0,000001', 'x\ty', '\u202f', '1e308', '-0', ',,', '12345678901234567890'];
  // Every key but Tab keeps the focus in the fields; where Tab leaves them, the user goes
  // back into the euro field.
  // Keys go to the browser in runs, each ending at a paste or a Tab, so that a driver that
  // takes a request per call sends few.
  let run = [];
  for (let i = 0; i < 2500; ++i) {
    if (random(10) === 0) {
      await page.pressAll(run);
      run = [];
      await page.setClipboard(junk[random(junk.length)]);
      await page.press('Control+v');
    } else {
      const key = keys[random(keys.length)];
      run.push(key);
      if (key !== 'Tab') continue;
      await page.pressAll(run);
      run = [];
      if (!['euro', 'peseta'].includes(await focused(page))) await focus(page, '#euro');
    }
  }
  await page.pressAll(run);
  check(['euro', 'peseta'].includes(await focused(page)), 'the focus in a field');
  equal(await errors(page), '', 'console and page errors');
  await focus(page, '#euro');
  await page.press('Control+a');
  await page.type('10');
  equal((await values(page)).join('|'), `10|${calcWith(calc, LOCALES[0])('--to-pta', '10').shown}`, 'still converting');
  await page.close();
}]);

// The text conversion below the converter. The euro figures are worked out by hand at
// the legal rates (166,386 pesetas and 1,95583 marks to the euro), rounded half up to the
// cent: 1.000.000 ptas = 6.010,121… → 6.010,12; 15.000 ptas = 90,151… → 90,15;
// 500 ptas = 3,005… → 3,01; 100 DM = 51,129… → 51,13.
const documentState = (page) => page.evaluate(() => ({
  out: document.querySelector('#document-out').value,
  status: document.querySelector('#document-status').textContent,
  copy: !document.querySelector('#document-copy').disabled,
  save: !document.querySelector('#document-save').disabled,
}));
// A file dropped on the text area, as a drag from the desktop delivers it.
async function drop(page, name, content) {
  await page.evaluate((n, c) => {
    const transfer = new DataTransfer();
    const bytes = typeof c === 'string' ? c : new Uint8Array(c.bytes ?? c.size);
    transfer.items.add(new File([bytes], n));
    const target = document.querySelector('#document-in');
    for (const type of ['dragover', 'drop']) {
      target.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }
  }, name, content);
}
// What the save button hands the browser to download: the name and the Blob's bytes as text.
async function saved(page) {
  await page.evaluate(() => {
    window.savedDownload = null;
    HTMLAnchorElement.prototype.click = function click() { window.savedDownload = { name: this.download, href: this.href }; };
  });
  await page.click('#document-save');
  return page.evaluate(async () => {
    const bytes = new Uint8Array(await (await fetch(window.savedDownload.href)).arrayBuffer());
    return { name: window.savedDownload.name, text: new TextDecoder().decode(bytes), bytes: [...bytes] };
  });
}
// A file chosen with the open button: what the system's chooser hands the page is the file
// input's change.
async function openWithButton(page, name, content) {
  await page.evaluate((n, c) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([typeof c === 'string' ? c : new Uint8Array(c.bytes)], n));
    const input = document.querySelector('#document-file');
    input.files = transfer.files;
    input.dispatchEvent(new Event('change'));
  }, name, content);
}

const SENTENCE = 'Pagó 1.000.000 ptas. el lunes y 500 pesetas el martes; «15.000» no lleva moneda.';
const SENTENCE_CONVERTED = 'Pagó 1.000.000 ptas. (6.010,12 €) el lunes y 500 pesetas (3,01 €) el martes; «15.000» no lleva moneda.';
const CSV = 'Fecha,Concepto,Importe\r\n1998-02-01,Libros,"1.000.000"\r\n1998-02-02,"Mesa, de pino",15.000\r\n1998-02-03,Nada,\r\n';
const CSV_CONVERTED = 'Fecha,Concepto,Importe,Importe (en EUR)\r\n1998-02-01,Libros,"1.000.000","6.010,12"\r\n1998-02-02,"Mesa, de pino",15.000,"90,15"\r\n1998-02-03,Nada,,\r\n';

tests.push(['a pasted text: its amounts converted, copied and saved', async () => {
  const page = await open();
  check(await visible(page, '#documents'), 'the text conversion shown');
  check((await textOf(page, '#documents-intro')).includes('no se envía a ninguna parte'), 'the page says the text stays in the browser');
  // A real paste (the keyboard's, from the browser's clipboard) into the text area.
  await paste(page, '#document-in', SENTENCE);
  let state = await documentState(page);
  equal(state.out, SENTENCE_CONVERTED, 'the converted text');
  equal(state.status, 'Importes convertidos: 2.', 'the message');
  check(state.copy && state.save, 'copy and save offered');
  const file = await saved(page);
  equal(file.name, 'texto (euros).txt', 'the name a pasted text is saved under');
  equal(file.text, SENTENCE_CONVERTED, 'the saved bytes');
  await page.click('#document-copy');
  await page.waitFor(() => document.querySelector('#document-status').textContent === 'Texto convertido copiado.');
  equal(await page.readClipboard(), SENTENCE_CONVERTED, 'the clipboard');
  // Emptied, nothing is left to copy or save.
  await pressIn(page, '#document-in', 'Control+a', 'Delete');
  state = await documentState(page);
  equal(`${state.out}|${state.status}|${state.copy}|${state.save}`, '||false|false', 'an empty text');
  equal(await errors(page), '', 'page errors');
  await page.close();
}]);

tests.push(['a refused clipboard: the converted text is selected, and the page says to copy it', async () => {
  const page = await open();
  await typeIn(page, '#document-in', '15.000 ptas');
  equal((await documentState(page)).out, '15.000 ptas (90,15 €)', 'the typed text converted');
  await page.evaluate(() => {
    Object.defineProperty(navigator, 'clipboard', { value: { writeText: () => Promise.reject(new Error('refused')) }, configurable: true });
  });
  await page.click('#document-copy');
  await page.waitFor(() => document.activeElement.id === 'document-out');
  const selection = await page.evaluate(() => { const out = document.querySelector('#document-out'); return [out.selectionStart, out.selectionEnd, out.value.length]; });
  equal(`${selection[0]}-${selection[1]}`, `0-${selection[2]}`, 'the whole converted text selected');
  check((await textOf(page, '#document-status')).includes('Ctrl+C'), 'the page says how to copy it');
  await page.close();
}]);

// Dropped files: a text, a CSV export (a column of euros added after the first column
// of amounts, quoted where the separator needs it, its header as monvirta-calc writes it
// in Spanish), and what is refused.
for (const { what, name, content, out, status, savedAs, savedBytes } of [
  { what: 'a .txt file', name: 'presupuesto.txt', content: SENTENCE, out: SENTENCE_CONVERTED, status: 'presupuesto.txt: Importes convertidos: 2. Leído como UTF-8.', savedAs: 'presupuesto (euros).txt' },
  { what: 'a .csv file', name: 'gastos.CSV', content: CSV, out: CSV_CONVERTED, status: 'gastos.CSV: Importes convertidos en la columna 3: 2. Leído como UTF-8.', savedAs: 'gastos (euros).CSV' },
  { what: 'a .csv file with ";" and an amount that does not convert', name: 'cuentas.csv', content: 'Importe;Nota\n1.000.000;a\n12345678901234567890123;b\n15.000;c\n', out: 'Importe;Importe (en EUR);Nota\n1.000.000;6.010,12;a\n12345678901234567890123;;b\n15.000;90,15;c\n', status: 'cuentas.csv: Importes convertidos en la columna 1: 2. Sin convertir, tal como estaban: 1 (filas 3). Leído como UTF-8.', savedAs: 'cuentas (euros).csv' },
  { what: 'a .csv file without amounts, left as it is', name: 'nombres.csv', content: 'Nombre,Ciudad\nAna,"Vigo, Pontevedra"\n', out: 'Nombre,Ciudad\nAna,"Vigo, Pontevedra"\n', status: 'nombres.csv: Ninguna columna contiene importes: el archivo queda como estaba. Leído como UTF-8.', savedAs: null },
  { what: 'a text without amounts', name: 'carta.txt', content: 'Querida Ana: 1998.', out: 'Querida Ana: 1998.', status: 'carta.txt: No hay ningún importe en la moneda elegida: peseta española. Leído como UTF-8.', savedAs: null },
  { what: 'an empty file', name: 'vacio.txt', content: '', out: '', status: 'vacio.txt: No hay ningún importe en la moneda elegida: peseta española.', savedAs: null },
  { what: 'a Latin-1 file', name: 'latin1.txt', content: { bytes: [...Buffer.from('500 ptas \xf1', 'latin1')] }, out: '500 ptas (3,01 €) ñ', status: 'latin1.txt: Importes convertidos: 1. Leído como Windows-1252.', savedAs: 'latin1 (euros).txt', savedBytes: [...Buffer.from('500 ptas (3,01 \x80) \xf1', 'latin1')] },
  { what: 'a file that is not text', name: 'foto.txt', content: { bytes: [0x89, 0x50, 0x4e, 0x47, 0, 0, 0x35, 0x20, 0x70, 0x74, 0x61, 0x73] }, out: '', status: 'foto.txt: No es un texto: no se ha convertido.', savedAs: null },
  { what: 'a file over 20 MB', name: 'grande.txt', content: { size: 20 * 1024 * 1024 + 1 }, out: '', status: 'grande.txt: Demasiado grande: se convierten textos y archivos de hasta 20 MB.', savedAs: null },
]) {
  tests.push([`a dropped file: ${what}`, async () => {
    const page = await open();
    await typeIn(page, '#document-in', '500 ptas');
    await drop(page, name, content);
    await page.waitFor((n) => document.querySelector('#document-status').textContent.startsWith(`${n}:`), name);
    const state = await documentState(page);
    // A text area shows its line ends as "\n"; the saved bytes keep the file's own.
    equal(state.out, out.replaceAll('\r\n', '\n'), 'the converted text');
    equal(state.status, status, 'the message');
    equal(await page.evaluate(() => document.querySelector('#document-in').value), '', 'the text area emptied for the file');
    equal(state.save, savedAs !== null, 'save offered');
    equal(state.copy, savedAs !== null, 'copy offered');
    if (savedAs) {
      const file = await saved(page);
      equal(file.name, savedAs, 'the name it is saved under');
      if (savedBytes) equal(file.bytes.join(','), savedBytes.join(','), 'the saved bytes, in the file\'s encoding');
      else equal(file.text, out, 'the saved bytes');
    }
    equal(await errors(page), '', 'page errors');
    await page.close();
  }]);
}

tests.push(['a dropped file that cannot be read: the page says so', async () => {
  const page = await open();
  await page.evaluate(() => {
    File.prototype.arrayBuffer = () => Promise.reject(new DOMException('gone', 'NotReadableError'));
  });
  await drop(page, 'borrado.txt', '500 ptas');
  await page.waitFor(() => document.querySelector('#document-status').textContent !== '');
  const state = await documentState(page);
  equal(`${state.out}|${state.status}|${state.copy}|${state.save}`, '|borrado.txt: No se pudo leer el archivo.|false|false', 'the page after the failed read');
  await page.close();
}]);

// The chooser itself is the system's; what it hands the page is the file input's change.
tests.push(['a file opened with the button: converted as a dropped one', async () => {
  const page = await open();
  await openWithButton(page, 'total.txt', 'Total: 15.000 ptas');
  await page.waitFor(() => document.querySelector('#document-status').textContent !== '');
  const state = await documentState(page);
  equal(`${state.out}|${state.status}`, 'Total: 15.000 ptas (90,15 €)|total.txt: Importes convertidos: 1. Leído como UTF-8.', 'the opened file converted');
  equal(await page.evaluate(() => document.querySelector('#document-file').value), '', 'the chooser emptied, so that the same file can be opened again');
  await page.close();
}]);

// A deed written by Windows 98, in Windows-1252 ("ñ", "í" and "€" one byte each), opened with
// the button and dropped: shown decoded, saved back in Windows-1252, every byte outside the
// two annotations as it was. 15.000.000 ptas = 90.151,815… → 90.151,82 €.
const DEED = 'Escritura de compraventa\r\nPrecio: 15.000.000 pesetas, con señal de 1.000.000 ptas.\r\nGastos de notaría: 50 € aparte.\r\n';
const latin = (text) => [...Buffer.from(text.replaceAll('€', '\x80'), 'latin1')];
for (const [how, give] of [['opened with the button', openWithButton], ['dropped', drop]]) {
  tests.push([`a Windows-1252 file ${how}: converted and saved in its own encoding`, async () => {
    const page = await open();
    await give(page, 'escritura.txt', { bytes: latin(DEED) });
    await page.waitFor(() => document.querySelector('#document-status').textContent !== '');
    const state = await documentState(page);
    equal(state.status, 'escritura.txt: Importes convertidos: 2. Leído como Windows-1252.', 'the message names the encoding');
    const annotations = [' (90.151,82 €)', ' (6.010,12 €)'];
    equal(state.out.replaceAll('\n', '\r\n').replace(annotations[0], '').replace(annotations[1], ''), DEED, 'the text shown, decoded');
    const file = await saved(page);
    equal(file.name, 'escritura (euros).txt', 'the name it is saved under');
    const text = Buffer.from(file.bytes).toString('latin1');
    check(text.includes('\x80') && !text.includes('\xe2\x82\xac'), 'the euro sign written as Windows-1252\'s byte');
    let outside = text;
    for (const annotation of annotations) {
      const encoded = Buffer.from(latin(annotation)).toString('latin1');
      check(outside.includes(encoded), `the annotation ${annotation} in Windows-1252`);
      outside = outside.replace(encoded, '');
    }
    equal(outside, Buffer.from(latin(DEED)).toString('latin1'), 'every byte outside the annotations as it was');
    equal(await errors(page), '', 'page errors');
    await page.close();
  }]);
}

// The columns of a table's header beside the result: those the automatic choice converts
// ticked, and the user's choice converting again at once. 1.000 ptas = 6,01 €;
// 3.000 ptas = 18,03 €; 15.000 ptas = 90,15 €; 30.000 ptas = 180,30 €.
const SALES = 'Fecha;Unidades;Precio unitario (ptas);Total (ptas)\n1998-02-01;3;1.000;3.000\n1998-02-02;2;15.000;30.000\n';
const columnsShown = (page) => page.evaluate(() => {
  const box = document.querySelector('#document-columns');
  return box.hidden ? 'hidden' : [...box.querySelectorAll('label')].map((label) => `${label.querySelector('input').checked ? '[x]' : '[ ]'} ${label.textContent}`).join('|');
});
tests.push(['the columns of a table: chosen automatically, then by the user, one or several', async () => {
  const page = await open();
  equal(await columnsShown(page), 'hidden', 'no list before a table');
  await drop(page, 'ventas.csv', SALES);
  await page.waitFor(() => document.querySelector('#document-status').textContent !== '');
  equal(await columnsShown(page), '[ ] Fecha|[ ] Unidades|[x] Precio unitario (ptas)|[x] Total (ptas)', 'the money columns chosen, not the counts');
  check(await visible(page, '#document-columns'), 'the list shown');
  equal((await documentState(page)).status, 'ventas.csv: Importes convertidos en las columnas 3, 4: 4. Leído como UTF-8.', 'both converted');
  await page.click('#document-columns input[value="3"]');
  let state = await documentState(page);
  equal(state.out, 'Fecha;Unidades;Precio unitario (ptas);Total (ptas);Total (ptas) (en EUR)\n1998-02-01;3;1.000;3.000;18,03\n1998-02-02;2;15.000;30.000;180,30\n', 'the total alone');
  equal(await columnsShown(page), '[ ] Fecha|[ ] Unidades|[ ] Precio unitario (ptas)|[x] Total (ptas)', 'the choice shown');
  await page.click('#document-columns input[value="3"]');
  await page.click('#document-columns input[value="4"]');
  state = await documentState(page);
  equal(state.out, 'Fecha;Unidades;Precio unitario (ptas);Precio unitario (ptas) (en EUR);Total (ptas)\n1998-02-01;3;1.000;6,01;3.000\n1998-02-02;2;15.000;90,15;30.000\n', 'the unit price alone');
  equal(state.status, 'ventas.csv: Importes convertidos en la columna 3: 2. Leído como UTF-8.', 'the message follows');
  await page.click('#document-columns input[value="3"]');
  state = await documentState(page);
  equal(`${state.out === SALES}|${state.status}|${state.copy}|${state.save}`, 'true|ventas.csv: Ninguna columna elegida: el archivo queda como estaba. Leído como UTF-8.|false|false', 'no column: nothing to save');
  // Rows pasted from a spreadsheet are a table too.
  await paste(page, '#document-in', 'Concepto\tImporte\nPan\t1.000\nVino\t15.000');
  state = await documentState(page);
  equal(state.out, 'Concepto\tImporte\tImporte (en EUR)\nPan\t1.000\t6,01\nVino\t15.000\t90,15', 'the pasted rows converted as a table');
  equal(await columnsShown(page), '[ ] Concepto|[x] Importe', 'their columns listed');
  equal(await errors(page), '', 'page errors');
  await page.close();
}]);

tests.push(['the status lists the lines not converted, and names the currency when nothing is found', async () => {
  const page = await open();
  await paste(page, '#document-in', '1.000 ptas\nnada\n12345678901234567890123 ptas\n12345678901234567890123 ptas y 12345678901234567890123 ptas');
  let state = await documentState(page);
  equal(state.status, 'Importes convertidos: 1. Sin convertir, tal como estaban: 3 (líneas 3, 4).', 'the lines left, by number');
  check(state.copy && state.save, 'a result to copy and save');
  await pressIn(page, '#document-in', 'Control+a', 'Delete');
  await paste(page, '#document-in', 'Pagó 1.000 ptas.');
  await page.evaluate(() => {
    const chooser = document.querySelector('#currency');
    chooser.value = 'DEM';
    chooser.dispatchEvent(new Event('change'));
  });
  state = await documentState(page);
  equal(`${state.status}|${state.copy}|${state.save}`, 'No hay ningún importe en la moneda elegida: marco alemán.|false|false', 'the currency named, nothing to copy or save');
  await page.close();
}]);

// Disabled, Copy and Save look so in both schemes: greyed and dashed, unlike the enabled.
for (const dark of [false, true]) {
  const scheme = dark ? 'dark' : 'light';
  const test = async () => {
    const page = await open({ dark, width: 640, height: 900 });
    const look = () => page.evaluate(() => {
      const style = getComputedStyle(document.querySelector('#document-copy'));
      return `${style.color} ${style.borderTopStyle} ${style.borderTopColor}`;
    });
    await page.evaluate(() => document.querySelector('#documents').scrollIntoView());
    const disabled = await look();
    const file = join(tmpdir(), `monvirta-disabled-${engineName}-${scheme}.png`);
    await page.screenshot(file);
    await typeIn(page, '#document-in', '500 ptas');
    const enabled = await look();
    await page.screenshot(file.replace('disabled', 'enabled'));
    check(disabled.includes('dashed') && !enabled.includes('dashed'), `dashed only while disabled: ${disabled} / ${enabled}`);
    check(disabled.split(' dashed')[0] !== enabled.split(' solid')[0], `another text colour while disabled: ${disabled} / ${enabled}`);
    console.log(`  screenshots: ${file} and its enabled twin`);
    await page.close();
  };
  tests.push([`the disabled buttons look disabled (${scheme})`, dark ? unless('colour-scheme', test) : test]);
}

// A long paste waits for typing to pause, as long as the module says: the test holds the
// page's long timers, so that no pause passes until it says so, and counts the results shown.
const HELD_TIMERS = `
  window.heldTimers = new Map();
  const realSet = window.setTimeout, realClear = window.clearTimeout;
  let next = 1e6;
  window.setTimeout = (fn, ms, ...rest) => {
    if (ms >= 100 && ms < 10000) { window.heldTimers.set(++next, fn); return next; }
    return realSet(fn, ms, ...rest);
  };
  window.clearTimeout = (id) => { if (!window.heldTimers.delete(id)) realClear(id); };
`;
tests.push(['3 MB pasted, then keys typed: converted once, after the pause', async () => {
  const page = await open({ script: HELD_TIMERS });
  await page.evaluate(() => {
    window.shown = 0;
    new MutationObserver((records) => { window.shown += records.length; })
      .observe(document.querySelector('#document-status'), { childList: true });
    const input = document.querySelector('#document-in');
    input.focus();
    // A paste as the text area receives it: its value, then an input event.
    input.value = 'Pagó 1.000 ptas el lunes.\n'.repeat(121000);
    input.setSelectionRange(input.value.length, input.value.length);
    input.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste', bubbles: true }));
  });
  await page.type('15.000 ptas');
  const before = await page.evaluate(() => [window.shown, window.heldTimers.size, document.querySelector('#document-in').value.endsWith('\n15.000 ptas')]);
  equal(before.join('|'), '0|1|true', 'every key in the text area, nothing converted, one conversion waiting');
  await page.evaluate(() => { for (const fn of window.heldTimers.values()) fn(); window.heldTimers.clear(); });
  const after = await page.evaluate(() => [window.shown, document.querySelector('#document-status').textContent, document.querySelector('#document-out').value.endsWith('\n15.000 ptas (90,15 €)')]);
  equal(after.join('|'), '1|Importes convertidos: 121001.|true', 'converted once, whole');
  equal(await errors(page), '', 'page errors');
  await page.close();
}]);

tests.push(['the text conversion follows the currency chosen, also for a text already converted', async () => {
  const page = await open();
  await paste(page, '#document-in', 'Cuesta 100 DM o 500 ptas.');
  equal((await documentState(page)).out, 'Cuesta 100 DM o 500 ptas (3,01 €).', 'pesetas first (the sentence\'s full stop stays after the euros)');
  await page.evaluate(() => {
    const chooser = document.querySelector('#currency');
    chooser.value = 'DEM';
    chooser.dispatchEvent(new Event('change'));
  });
  equal((await documentState(page)).out, 'Cuesta 100 DM (51,13 €) o 500 ptas.', 'marks once the mark is chosen');
  // A dropped file too, and the choice kept for the next visit.
  await page.reload();
  await page.waitFor(() => document.querySelector('#converter.ready'));
  await drop(page, 'marcos.txt', 'Summe: 100 DM');
  await page.waitFor(() => document.querySelector('#document-status').textContent !== '');
  equal((await documentState(page)).out, 'Summe: 100 DM (51,13 €)', 'marks after a reload');
  await page.close();
}]);

// A list's choice, as the user's would be made.
async function choose(page, selector, value) {
  await page.evaluate((s, v) => {
    const list = document.querySelector(s);
    list.value = v;
    list.dispatchEvent(new Event('change'));
  }, selector, value);
}

tests.push(['a text\'s numbers: read in the chosen currency\'s own form, or in the form chosen', async () => {
  const page = await open();
  await choose(page, '#currency', 'IEP');
  const chooser = await page.evaluate(() => {
    const list = document.querySelector('#document-numbers');
    return { label: list.labels[0]?.textContent, options: [...list.options].map((o) => o.text).join('|'), value: list.value };
  });
  equal(chooser.label, 'Números', 'the list labelled');
  equal(chooser.options, 'Como en la moneda elegida|1.234,56|1,234.56', 'the forms offered');
  equal(chooser.value, '0', 'the currency\'s own form first');
  await paste(page, '#document-in', 'IR£85,000');
  equal((await documentState(page)).out, 'IR£85,000 (107.927,74 €)', 'Irish pounds written in Ireland\'s form');
  // The choice converts the text again at once.
  await choose(page, '#document-numbers', '1');
  equal((await documentState(page)).out, 'IR£85,000 (107,93 €)', '"85,000" read as 85 pounds');
  await choose(page, '#document-numbers', '2');
  equal((await documentState(page)).out, 'IR£85,000 (107,927.74 €)', 'the euros written in the form chosen');
  // And holds for the next text.
  await pressIn(page, '#document-in', 'Control+a', 'Delete');
  await paste(page, '#document-in', 'IR£1,000.50');
  equal((await documentState(page)).out, 'IR£1,000.50 (1,270.37 €)', 'the next text');
  equal(await errors(page), '', 'page errors');
  await page.close();
}]);

tests.push(['the text conversion by keyboard alone, and at a phone\'s width', async () => {
  const page = await open({ width: 390, height: 844 });
  await focus(page, '#menu-button');
  const order = [];
  for (let i = 0; i < 4; ++i) {
    await page.press('Tab');
    order.push(await focused(page));
  }
  equal(order.join(' '), 'document-in document-open document-numbers document-out', 'Tab through the text conversion');
  check(await page.evaluate(() => document.querySelector('#document-copy').disabled), 'nothing to copy yet');
  await focus(page, '#document-in');
  await page.type('1.000.000 ptas');
  await page.pressAll(['Tab', 'Tab', 'Tab', 'Tab']);
  equal(await focused(page), 'document-copy', 'Tab reaches the copy button once there is a text');
  await page.press('Tab');
  equal(await focused(page), 'document-save', 'then the save button');
  if (!lacks['focus-ring']) {
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    check(outline !== 'none', 'the focused button shows its focus');
  }
  const problems = await page.evaluate(LAYOUT_CHECK);
  equal(problems.join('\n'), '', 'layout problems at a phone\'s width');
  await page.close();
}]);

const controlled = (page) => page.waitFor(() => navigator.serviceWorker.controller !== null);

tests.push(['after one visit the page works offline, at ./ and at index.html', async () => {
  const page = await open();
  await controlled(page);
  page.server.goOffline();
  for (const address of [page.server.url, `${page.server.url}index.html`]) {
    await page.goto(address);
    await page.waitFor(() => document.querySelector('#converter.ready'));
    await typeIn(page, '#euro', '6');
    equal((await values(page))[1], calcWith(calc, LOCALES[0])('--to-pta', '6').shown, `converting offline at ${address}`);
  }
  await page.close();
}]);

// A host that lets browsers keep each file an hour: the next build's worker must still
// fetch every file anew, and the page then run the new files, online and offline.
tests.push(['the next build replaces the first whole, also where the host lets files be kept', async () => {
  const builds = [0, 1].map(() => mkdtempSync(join(tmpdir(), 'monvirta-site-')));
  for (const build of builds) cpSync(siteFolder, build, { recursive: true });
  const worker = join(builds[1], 'sw.js');
  const cacheName = readFileSync(worker, 'utf8').match(/const CACHE = '([^']*)'/)[1];
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(cacheName, `${cacheName}-next`));
  writeFileSync(join(builds[1], 'app.js'), `${readFileSync(join(builds[1], 'app.js'), 'utf8')}\ndocument.documentElement.dataset.build = 'next';\n`);
  const page = await open({ cacheSeconds: 3600 });
  page.server.folder = builds[0];
  try {
    await controlled(page);
    equal((await page.evaluate(() => caches.keys())).join('|'), cacheName, 'the first build cached');
    page.server.folder = builds[1];
    page.server.requests.length = 0;
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await waitUntil(() => page.evaluate((name) => caches.keys().then((names) => names.join('|') === name), `${cacheName}-next`), 'the next build\'s cache alone');
    for (const file of ['/app.js', '/monvirta.wasm', '/index.html', '/style.css']) {
      check(page.server.requests.includes(file), `the next build's worker fetched ${file}`);
    }
    await page.reload();
    await page.waitFor(() => document.querySelector('#converter.ready'));
    equal(await page.evaluate(() => document.documentElement.dataset.build), 'next', 'the page runs the next build');
    page.server.goOffline();
    await page.reload();
    await page.waitFor(() => document.querySelector('#converter.ready'));
    equal(await page.evaluate(() => document.documentElement.dataset.build), 'next', 'offline, still the next build');
    await typeIn(page, '#euro', '2');
    equal((await values(page))[1], calcWith(calc, LOCALES[0])('--to-pta', '2').shown, 'converting offline');
  } finally {
    await page.close();
    for (const build of builds) rmSync(build, { recursive: true, force: true });
  }
}]);

// axe-core, run in the page, on the page, its menu and its boxes.
async function axeViolations(page, state) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate((source) => { (0, eval)(source); }, AXE);
  const found = await page.evaluate(() => axe.run().then((result) => result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`)));
  return found.map((line) => `${state}: ${line}`);
}

for (const dark of [false, true]) {
  const scheme = dark ? 'dark' : 'light';
  const test = async () => {
    const page = await open({ dark });
    equal(await page.evaluate(() => matchMedia('(prefers-color-scheme: dark)').matches), dark, 'the colour scheme');
    const named = await page.evaluate(() => [document.querySelector('#euro').getAttribute('aria-label'), document.querySelector('#peseta').getAttribute('aria-label'), document.querySelector('#menu-button').getAttribute('aria-label')]);
    equal(named.join('|'), 'Euros|Pesetas|Menú', 'the fields and the menu button named');
    const found = [...await axeViolations(page, 'page')];
    await page.click('#menu-button');
    found.push(...await axeViolations(page, 'menu'));
    await page.press('Escape');
    await pressIn(page, '#euro', 'a');
    found.push(...await axeViolations(page, 'help'));
    await page.press('Escape');
    await pressIn(page, '#euro', 'd');
    found.push(...await axeViolations(page, 'about'));
    equal(found.join('\n'), '', 'axe violations');
    await page.close();
  };
  tests.push([`accessibility, ${scheme} scheme: no violation on the page, its menu and its boxes`, dark ? unless('colour-scheme', test) : test]);
}

// At 200 % zoom (half the CSS pixels at twice the density) and 200 % text size, in every
// language, every box and the menu fit in the window and nothing in them is cut or
// overlaps.
const LAYOUT_CHECK = () => {
  const problems = [];
  const view = { right: document.documentElement.clientWidth, bottom: innerHeight };
  const inside = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5;
  for (const element of document.querySelectorAll('dialog[open] *, #converter *, #menu:not([hidden]) *, #documents *')) {
    if (element.getClientRects().length === 0) continue;
    const box = element.getBoundingClientRect();
    if (box.right > view.right + 0.5 || box.left < -0.5) problems.push(`${element.id || element.tagName} outside the window`);
    const holder = element.closest('dialog') ?? element.closest('#menu');
    if (holder && holder !== element && !inside(box, holder.getBoundingClientRect())) problems.push(`${element.id || element.tagName} outside its box`);
    if (element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).overflowX !== 'visible') problems.push(`${element.id || element.tagName} cut`);
  }
  const [euro, euroSymbol] = ['#euro', '#euro-symbol'].map((s) => document.querySelector(s).getBoundingClientRect());
  if (euro.right > euroSymbol.left + 0.5) problems.push('the euro field overlaps its symbol');
  return problems;
};
for (const languages of [['es-ES'], ['ca-ES'], ['gl-ES'], ['eu-ES'], ['en-GB']]) {
  tests.push([`${languages[0]}: at 200 % zoom and text size nothing is cut or overlaps`, async () => {
    const page = await open({ languages, width: 640, height: 360 });
    await page.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
    const problems = [...(await page.evaluate(LAYOUT_CHECK)).map((p) => `page: ${p}`)];
    for (const [key, box] of [['a', 'help'], ['d', 'about']]) {
      await pressIn(page, '#euro', key);
      problems.push(...(await page.evaluate(LAYOUT_CHECK)).map((p) => `${box}: ${p}`));
      const button = await page.evaluate((id) => {
        const dialog = document.getElementById(id);
        const b = dialog.querySelector('form button');
        b.scrollIntoView({ block: 'nearest' });
        const r = b.getBoundingClientRect();
        const d = dialog.getBoundingClientRect();
        return r.bottom <= d.bottom + 0.5 && r.top >= d.top - 0.5 && r.bottom <= innerHeight + 0.5;
      }, box);
      check(button, `${box}: its button reachable inside the box`);
      await page.press('Escape');
    }
    await page.click('#menu-button');
    problems.push(...(await page.evaluate(LAYOUT_CHECK)).map((p) => `menu: ${p}`));
    equal(problems.join('\n'), '', 'layout problems');
    await page.close();
  }]);
}

const chosen = tests.filter(([name]) => name.includes(only));
const failed = await runAll(`web page ${engineName}`, chosen, closeOpened);
await engine.close();
process.exit(failed ? 1 : 0);
