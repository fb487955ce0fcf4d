// The site as the page tests serve it on 127.0.0.1, with what a test needs to set up and
// observe: a script run before the page's own (to give it odd browser languages, and to
// record its errors in every engine alike), files that fail, a network that goes away, a
// host that lets browsers keep files an hour, and the list of requests seen.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};

// Records the page's uncaught errors, rejected promises and console errors in
// window.pageErrors, for the tests to read in any engine.
const ERROR_RECORDER = `window.pageErrors = [];
addEventListener('error', (e) => pageErrors.push(String(e.message)));
addEventListener('unhandledrejection', (e) => pageErrors.push(String(e.reason)));
{ const error = console.error; console.error = (...a) => { pageErrors.push(a.join(' ')); error(...a); }; }`;

// What the browser reports as its languages: `languages` for navigator.languages, and its
// first entry (or "" for none) for navigator.language.
function languagesScript(languages) {
  const list = JSON.stringify(languages);
  return `{ const list = ${list};
Object.defineProperty(Navigator.prototype, 'languages', { get: () => list, configurable: true });
Object.defineProperty(Navigator.prototype, 'language', { get: () => list[0] ?? '', configurable: true }); }`;
}

// Options: languages (as above; the browser's own when absent), script (more to run
// first), failing (file names answered 404), cacheSeconds (max-age of every file;
// revalidated each time when absent).
// The server's `offline` set to true drops every connection, as a network gone away;
// `folder` may be changed to serve another build; `requests` lists each path asked.
export async function serveSite(folder, { languages, script = '', failing = [], cacheSeconds } = {}) {
  const preamble = [ERROR_RECORDER, languages ? languagesScript(languages) : '', script].join('\n');
  const state = { folder, offline: false, requests: [] };
  const server = createServer(async (request, response) => {
    if (state.offline) {
      request.socket.destroy();
      return;
    }
    let path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    state.requests.push(path);
    if (path.endsWith('/')) path += 'index.html';
    const root = resolve(state.folder);
    const file = normalize(join(root, path));
    if (!file.startsWith(root) || failing.some((name) => path === `/${name}`)) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found');
      return;
    }
    try {
      let body = await readFile(file);
      if (extname(file) === '.html') {
        body = body.toString().replace('<head>', `<head>\n<script>${preamble}</script>`);
      }
      response.writeHead(200, {
        'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': cacheSeconds ? `max-age=${cacheSeconds}` : 'no-cache',
      });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found');
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return Object.assign(state, {
    url: `http://127.0.0.1:${server.address().port}/`,
    close() {
      server.closeAllConnections();
      server.close();
    },
    // Drops the connections the browser keeps open too, so that nothing more arrives.
    goOffline() {
      state.offline = true;
      server.closeAllConnections();
    },
  });
}
