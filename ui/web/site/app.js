// The page's view of the converter. Every rule (what a key, a character, a focus or a
// command does, how texts are cleaned, converted and formatted) runs in the module, the
// same code as the desktop programs'; this script only forwards the page's events and
// carries out what the module asks: a field's text, hint and caret, a box, the menu, the
// window kept on top.
const FIELDS = ['euro', 'peseta'];
const KEY = { letter: 0, tab: 1, up: 2, down: 3, other: 4 };

const encoder = new TextEncoder();
const decoder = new TextDecoder();
let pipWindow = null;
// An element of the page, or of the window kept on top where it may have moved.
const $ = (id) => document.getElementById(id) ?? pipWindow?.document.getElementById(id);
const inputs = FIELDS.map((name) => $(name));
const hints = FIELDS.map((name) => $(`${name}-hint`));
const converter = $('converter');
const menuButton = $('menu-button');
const menu = $('menu');
const chooser = $('currency');

let exports;
const pipSupported = 'documentPictureInPicture' in window;

const utf8 = (pointer, size) => decoder.decode(new Uint8Array(exports.memory.buffer, pointer, size));
// The module's text named `name` (ui/common/page_model.cpp names them all).
function moduleText(name) {
  const pointer = exports.text(exchanged(name));
  const size = exports.text_size();
  if (size < 0) throw new Error(`the module has no text named ${name}`);
  return utf8(pointer, size);
}

// The browser's languages, most wanted first, without the empty ones some report.
function browserLanguages() {
  const list = navigator.languages?.length ? navigator.languages : [navigator.language];
  return list.filter((tag) => typeof tag === 'string' && tag !== '');
}

// The first of the browser's languages whose numbers its Intl really formats: a tag it
// refuses ("C") throws, and one it has no data for (Galician in some builds) is left out
// by supportedLocalesOf rather than formatted silently in another language.
function formattingLanguage() {
  for (const tag of browserLanguages()) {
    try {
      if (Intl.NumberFormat.supportedLocalesOf([tag]).length) return tag;
    } catch {
      // not a language tag
    }
  }
  return null;
}

// The separators of that language, from the browser's own number data; none where it
// formats none of the browser's languages, which leaves the module's own.
function localeSeparator(which) {
  const language = formattingLanguage();
  if (language === null) return '';
  const parts = new Intl.NumberFormat(language).formatToParts(1234567.5);
  return parts.find((part) => part.type === (which === 0 ? 'decimal' : 'group'))?.value ?? '';
}

// What a call into the module changed is copied into the page once the outermost call
// returns: texts first, then carets and selections.
let depth = 0;
const dirty = new Set();
const selectAll = new Set();
function call(fn, ...args) {
  ++depth;
  try {
    return fn(...args);
  } finally {
    if (--depth === 0) sync();
  }
}

function sync() {
  for (const field of dirty) {
    const input = inputs[field];
    const text = utf8(exports.field_text(field), exports.field_text_size(field));
    const hint = utf8(exports.field_hint(field), exports.field_hint_size(field));
    if (input.value !== text) input.value = text;
    input.title = hint;
    hints[field].textContent = hint;
    // Only in the focused field: some browsers focus a field whose selection is set.
    if (input.ownerDocument.activeElement === input) {
      const caret = exports.field_caret(field);
      input.setSelectionRange(caret, caret);
    }
  }
  dirty.clear();
  for (const field of selectAll) inputs[field].select();
  selectAll.clear();
}

// Puts `text` into the module's exchange buffer; returns its length in bytes.
function exchanged(text) {
  const bytes = encoder.encode(text);
  new Uint8Array(exports.memory.buffer, exports.exchange_buffer(bytes.length), bytes.length).set(bytes);
  return bytes.length;
}

function edited(field) {
  call(exports.field_edited, field, exchanged(inputs[field].value));
}

function keyDownOf(event) {
  let name = KEY.other;
  let letter = 0;
  if (/^[A-Za-z]$/.test(event.key)) {
    name = KEY.letter;
    letter = event.key.codePointAt(0);
  } else if (event.key === 'Tab') {
    name = KEY.tab;
  } else if (event.key === 'ArrowUp') {
    name = KEY.up;
  } else if (event.key === 'ArrowDown') {
    name = KEY.down;
  }
  // The command key of a Mac is the control key of the others, as in Qt.
  return [name, letter, event.shiftKey, event.ctrlKey || event.metaKey, event.altKey];
}

// Keys that type a character without an input event.
const TYPED_KEYS = { Escape: 27, Enter: 13 };

function connectField(field) {
  const input = inputs[field];
  // The button whose press gives the field the focus; -1 when no press gave it.
  let pressed = -1;
  input.addEventListener('pointerdown', (event) => {
    pressed = document.activeElement !== input ? event.button : -1;
  });
  input.addEventListener('focus', () => {
    call(exports.field_focused, field, pressed);
    pressed = -1;
  });
  input.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    if (call(exports.key_down, ...keyDownOf(event))) {
      event.preventDefault();
      return;
    }
    const typed = TYPED_KEYS[event.key];
    if (typed === undefined) return;
    event.preventDefault();
    const received = call(exports.char_typed, typed);
    if (received !== typed) insert(field, String.fromCodePoint(received));
  });
  input.addEventListener('beforeinput', (event) => {
    if (event.inputType !== 'insertText' || event.data === null) return;
    let replaced = false;
    let received = '';
    for (const character of event.data) {
      const typed = character.codePointAt(0);
      const taken = call(exports.char_typed, typed);
      if (taken !== typed) replaced = true;
      if (taken !== 0) received += String.fromCodePoint(taken);
    }
    if (!replaced) return;
    event.preventDefault();
    insert(field, received);
  });
  input.addEventListener('input', () => edited(field));
}

// Types `text` where the field's selection is, as the field itself would.
function insert(field, text) {
  const input = inputs[field];
  input.setRangeText(text, input.selectionStart, input.selectionEnd, 'end');
  edited(field);
}

// The boxes open where the converter is: in the page, or in its window kept on top. Each
// opens with the focus on its button (autofocus), so that Enter closes it.
function openDialog(dialog) {
  const home = converter.ownerDocument;
  if (dialog.ownerDocument !== home) home.body.append(home.adoptNode(dialog));
  if (!dialog.open) dialog.showModal();
}

function showBox(box) {
  closeMenu();
  openDialog($(box === 0 ? 'help' : 'about'));
}

function showError(pointer, size) {
  $('error-text').textContent = utf8(pointer, size);
  openDialog($('error'));
}

// The menu, from the module's items: "command\ttext" lines, -1 for a separator.
function showMenu(pointer, size) {
  menu.replaceChildren();
  for (const line of utf8(pointer, size).split('\n')) {
    if (!line) continue;
    const [command, caption, shortcut] = line.split('\t');
    if (command === '-1') {
      const separator = document.createElement('div');
      separator.setAttribute('role', 'separator');
      menu.append(separator);
      continue;
    }
    const item = document.createElement('button');
    item.type = 'button';
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1;
    item.textContent = caption;
    if (shortcut) {
      const key = document.createElement('kbd');
      key.textContent = shortcut;
      key.setAttribute('aria-hidden', 'true');
      item.append(key);
      item.setAttribute('aria-keyshortcuts', shortcut);
    }
    item.addEventListener('click', () => {
      closeMenu(false);
      call(exports.run_command, Number(command));
    });
    menu.append(item);
  }
  menu.hidden = false;
  menuButton.setAttribute('aria-expanded', 'true');
  menu.querySelector('[role=menuitem]')?.focus();
}

function closeMenu(refocus = true) {
  if (menu.hidden) return;
  menu.hidden = true;
  menuButton.setAttribute('aria-expanded', 'false');
  if (refocus) menuButton.focus();
}

menuButton.addEventListener('click', () => {
  if (menu.hidden) call(exports.menu_requested);
  else closeMenu();
});
menu.addEventListener('keydown', (event) => {
  const items = [...menu.querySelectorAll('[role=menuitem]')];
  const at = items.indexOf(document.activeElement);
  const moves = { ArrowDown: 1, ArrowUp: -1, Home: -at, End: items.length - 1 - at };
  if (event.key in moves) {
    event.preventDefault();
    items[(at + moves[event.key] + items.length) % items.length].focus();
  } else if (event.key === 'Escape' || event.key === 'Tab') {
    event.preventDefault();
    closeMenu();
  }
});
document.addEventListener('pointerdown', (event) => {
  if (!menu.contains(event.target) && event.target !== menuButton) closeMenu(false);
});

// The converter kept on top, in a window of its own (Document Picture-in-Picture), with
// its boxes; the tab says how to bring it back meanwhile.
const DIALOGS = ['help', 'about', 'error'];
function keepOnTop() {
  if (!pipSupported || pipWindow) return 0;
  window.documentPictureInPicture.requestWindow({ width: 220, height: 120 }).then((opened) => {
    pipWindow = opened;
    for (const sheet of document.querySelectorAll('link[rel=stylesheet]')) {
      opened.document.head.append(sheet.cloneNode());
    }
    opened.document.title = document.title;
    opened.document.documentElement.lang = document.documentElement.lang;
    opened.document.body.append(converter);
    $('kept-on-top').hidden = false;
    opened.addEventListener('pagehide', () => {
      for (const id of DIALOGS) {
        const dialog = opened.document.getElementById(id);
        if (dialog) document.body.append(document.adoptNode(dialog));
      }
      pipWindow = null;
      $('kept-on-top').hidden = true;
      $('home').append(converter);
      call(exports.brought_back);
    });
  }, () => call(exports.brought_back));
  return 1;
}

function bringBack() {
  pipWindow?.close();
}

$('bring-back').addEventListener('click', bringBack);

function fillTexts() {
  document.documentElement.lang = moduleText('language');
  document.title = moduleText('pageTitle');
  document.querySelector('meta[name=description]').content = moduleText('pageDescription');
  $('kept-on-top-text').textContent = moduleText('keptOnTop');
  $('bring-back').textContent = moduleText('bringBack');
  document.querySelector('#euro-symbol').textContent = moduleText('euroLabel');
  inputs[0].setAttribute('aria-label', moduleText('euroName'));
  chooser.setAttribute('aria-label', moduleText('currencyChooser'));
  $('help-caption').textContent = moduleText('helpCaption');
  const accept = moduleText('acceptButton');
  $('help-button').textContent = accept;
  $('about-caption').textContent = moduleText('aboutCaption');
  $('about-version').textContent = moduleText('aboutVersion');
  $('about-credits').textContent = moduleText('credits');
  const link = $('about-link');
  link.href = link.textContent = moduleText('makerUrl');
  $('about-button').textContent = moduleText('aboutButton');
  $('error-caption').textContent = moduleText('title');
  $('error-button').textContent = accept;
  const menuName = moduleText('menuButton');
  menuButton.setAttribute('aria-label', menuName);
  menu.setAttribute('aria-label', menuName);
  $('documents-heading').textContent = moduleText('documentHeading');
  $('documents-intro').textContent = moduleText('documentIntro');
  $('document-in-label').textContent = moduleText('documentIn');
  $('document-open').textContent = moduleText('openFile');
  $('document-numbers-label').textContent = moduleText('numberFormChooser');
  const forms = moduleText('numberForms').split('\n').filter(Boolean);
  numbersChooser.replaceChildren(...forms.map((name, place) => new Option(name, String(place))));
  $('document-out-label').textContent = moduleText('documentOut');
  $('document-copy').textContent = moduleText('copy');
  $('document-save').textContent = moduleText('save');
  $('document-columns-name').textContent = moduleText('columnChooser');
}

// The national field's currency: one of the module's, named by its catalogues, sorted by
// name. The module decides which currency the page opens with (the address's ?c=DEM, else
// the last visit's) and names it; the choice is shown, kept in the address, so that a link
// opens it, and kept for the next visit.
let currencies;  // the module's list: [code, symbol, name]

function remembered() {
  try {
    return localStorage.getItem('currency') ?? '';
  } catch {
    return '';  // storage turned off
  }
}

// Shows the currency the module chose, by its place in the module's list.
function showCurrency(place) {
  const [code, symbol] = currencies[place];
  chooser.value = code;
  $('peseta-symbol').textContent = symbol;
  inputs[1].setAttribute('aria-label', moduleText('nationalName'));
  $('help-text').textContent = moduleText('help');
  showDocument();
  try {
    localStorage.setItem('currency', code);
  } catch {
    // kept in the address only
  }
  const address = new URL(location.href);
  address.searchParams.set('c', code);
  history.replaceState(history.state, '', address);
}

function fillChooser() {
  currencies = moduleText('currencies').split('\n').filter(Boolean).map((line) => line.split('\t'));
  const lang = document.documentElement.lang;
  const options = currencies.map(([code, , name]) => new Option(name, code));
  options.sort((a, b) => a.text.localeCompare(b.text, lang));
  chooser.replaceChildren(...options);
  chooser.addEventListener('change', () => showCurrency(call(exports.choose_currency, exchanged(chooser.value))));
  const address = new URLSearchParams(location.search).get('c') ?? '';
  showCurrency(call(exports.open_currency, exchanged(`${address}\t${remembered()}`)));
}

// The text conversion: a text typed or pasted, or a file dropped or opened, goes to the
// module as bytes; the module decides what becomes of it, and the page shows the converted
// text, the message and the name to save it under that come back.
const documents = $('documents');
const documentIn = $('document-in');
const documentOut = $('document-out');
const documentStatus = $('document-status');
const copyButton = $('document-copy');
const saveButton = $('document-save');
const fileInput = $('document-file');
let converted = null;  // { bytes, name } to copy and save

const columnsBox = $('document-columns');
let typingTimer = 0;  // the conversion waiting for typing to pause

const documentPart = (part) => new Uint8Array(exports.memory.buffer, exports.document_part(part), exports.document_part_size(part));

// A table's columns, each with its box ticked where the module converts it.
function showColumns() {
  const lines = decoder.decode(documentPart(4)).split('\n').filter(Boolean);
  const legend = columnsBox.firstElementChild;
  columnsBox.replaceChildren(legend, ...lines.map((line, place) => {
    const [name, chosen] = line.split('\t');
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.value = String(place + 1);
    box.checked = chosen === '1';
    label.append(box, name);
    return label;
  }));
  columnsBox.hidden = lines.length === 0;
}

function showDocument() {
  const name = decoder.decode(documentPart(1));
  converted = name ? { bytes: documentPart(0).slice(), name } : null;
  documentOut.value = decoder.decode(documentPart(3));
  documentStatus.textContent = decoder.decode(documentPart(2));
  copyButton.disabled = saveButton.disabled = !converted;
  showColumns();
}

// How the text's numbers are read: one of the module's forms, by its place in its list.
const numbersChooser = $('document-numbers');
numbersChooser.addEventListener('change', () => {
  exports.choose_numbers(Number(numbersChooser.value));
  showDocument();
});

columnsBox.addEventListener('change', () => {
  const chosen = [...columnsBox.querySelectorAll('input:checked')].map((box) => box.value);
  exports.choose_columns(exchanged(chosen.join(',')));
  showDocument();
});

// Hands the module the bytes of the document named `name` ('' for a typed text).
function convertBytes(name, bytes) {
  clearTimeout(typingTimer);
  const buffer = exports.document_input(exchanged(name), bytes.length);
  if (buffer) {
    new Uint8Array(exports.memory.buffer, buffer, bytes.length).set(bytes);
    exports.convert_document();
  }
  showDocument();
}

function convertTyped() {
  convertBytes('', encoder.encode(documentIn.value));
}

// A long text waits for typing to pause, as long as the module says.
function typed() {
  clearTimeout(typingTimer);
  const pause = exports.typing_pause(documentIn.value.length);
  if (pause === 0) convertTyped();
  else typingTimer = setTimeout(convertTyped, pause);
}

// A file is read only once the module has taken its size.
async function convertFile(file) {
  clearTimeout(typingTimer);
  documentIn.value = '';
  if (!exports.document_input(exchanged(file.name), Math.min(file.size, 0x7fffffff))) {
    showDocument();
    return;
  }
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch {
    exports.document_input(exchanged(file.name), 0);
    exports.document_unreadable();
    showDocument();
    return;
  }
  convertBytes(file.name, bytes);
}

documentIn.addEventListener('input', typed);
$('document-open').addEventListener('click', () => fileInput.click());
fileInput.addEventListener('change', () => {
  if (fileInput.files.length) convertFile(fileInput.files[0]);
  fileInput.value = '';
});
documents.addEventListener('dragover', (event) => {
  event.preventDefault();
  documents.classList.add('dragging');
});
documents.addEventListener('dragleave', () => documents.classList.remove('dragging'));
// A dropped file is converted; dropped text falls into the text area as typed text would.
documents.addEventListener('drop', (event) => {
  documents.classList.remove('dragging');
  const file = event.dataTransfer?.files[0];
  if (!file) return;
  event.preventDefault();
  convertFile(file);
});

copyButton.addEventListener('click', async () => {
  try {
    await navigator.clipboard.writeText(documentOut.value);
    documentStatus.textContent = moduleText('copied');
  } catch {
    // The clipboard refused (or absent): the text selected, for the keyboard's copy.
    documentOut.focus();
    documentOut.select();
    documentStatus.textContent = moduleText('copyRefused');
  }
});

// Saved as the module's bytes, exactly, under the name it gives.
saveButton.addEventListener('click', () => {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([converted.bytes]));
  link.download = converted.name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

const page = {
  field_changed: (field) => dirty.add(field),
  focus_field: (field) => inputs[field].focus(),
  select_all: (field) => selectAll.add(field),
  show_box: showBox,
  show_error: showError,
  show_menu: showMenu,
  keep_on_top: keepOnTop,
  bring_back: bringBack,
};

const host = {
  locale_separator(which, buffer, size) {
    const bytes = encoder.encode(localeSeparator(which));
    new Uint8Array(exports.memory.buffer, buffer, size).set(bytes.subarray(0, size));
    return bytes.length;
  },
};

// Said instead of the converter where the module cannot be fetched or started; the module
// holds every other text, so these few are here, in the page's five languages.
const NOT_STARTED = {
  es: 'No se pudo cargar el conversor. Compruebe la conexión y vuelva a cargar la página.',
  ca: "No s'ha pogut carregar el convertidor. Comproveu la connexió i torneu a carregar la pàgina.",
  gl: 'Non se puido cargar o conversor. Comprobe a conexión e volva cargar a páxina.',
  eu: 'Ezin izan da bihurgailua kargatu. Egiaztatu konexioa eta kargatu berriro orria.',
  en: 'The converter could not be loaded. Check the connection and reload the page.',
};

function notStarted(error) {
  const language = browserLanguages().map((tag) => tag.split(/[-_]/)[0].toLowerCase())
    .find((tag) => tag in NOT_STARTED) ?? 'en';
  document.documentElement.lang = language;
  const message = $('not-started');
  message.textContent = NOT_STARTED[language];
  message.hidden = false;
  console.warn('Monvirta:', error);
}

try {
  const { instance } = await WebAssembly.instantiateStreaming(fetch('monvirta.wasm'), { page, monvirta: host });
  exports = instance.exports;
  exports._initialize();
  // The texts speak the first of the browser's languages that the module has, and English
  // where it has none of them.
  exports.start(pipSupported ? 1 : 0, exchanged([...browserLanguages(), 'en'].join(',')));
} catch (error) {
  exports = null;
  notStarted(error);
}
if (exports) {
  fillTexts();
  fillChooser();
  FIELDS.forEach((_, field) => connectField(field));
  window.addEventListener('languagechange', () => call(exports.locale_changed));
  converter.classList.add('ready');
  documents.hidden = false;
  inputs[0].focus();
}

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
