#!/usr/bin/env node
// monvirta-calc under Node: the same program, compiled to WebAssembly beside this file
// (monvirta-calc.wasm), with its options, output and exit statuses. This file only gives
// the module the few system calls it makes: its arguments, the three standard files, the
// separators of the environment's locale (LC_ALL, LC_NUMERIC, LANG) as Node's own locale
// data gives them, and the variables that choose the language of its messages.
import { closeSync, fstatSync, readFileSync, readlinkSync, readSync, writeSync } from 'node:fs';

const ERRNO = { success: 0, again: 6, badf: 8, io: 29, pipe: 64 };

// The system's error names in the order of WASI's numbers, so that the module names each
// failure as the native program does (E2BIG is 1, ENOSPC 51).
const WASI_ERRORS = ['2BIG', 'ACCES', 'ADDRINUSE', 'ADDRNOTAVAIL', 'AFNOSUPPORT', 'AGAIN',
  'ALREADY', 'BADF', 'BADMSG', 'BUSY', 'CANCELED', 'CHILD', 'CONNABORTED', 'CONNREFUSED',
  'CONNRESET', 'DEADLK', 'DESTADDRREQ', 'DOM', 'DQUOT', 'EXIST', 'FAULT', 'FBIG',
  'HOSTUNREACH', 'IDRM', 'ILSEQ', 'INPROGRESS', 'INTR', 'INVAL', 'IO', 'ISCONN', 'ISDIR',
  'LOOP', 'MFILE', 'MLINK', 'MSGSIZE', 'MULTIHOP', 'NAMETOOLONG', 'NETDOWN', 'NETRESET',
  'NETUNREACH', 'NFILE', 'NOBUFS', 'NODEV', 'NOENT', 'NOEXEC', 'NOLCK', 'NOLINK', 'NOMEM',
  'NOMSG', 'NOPROTOOPT', 'NOSPC', 'NOSYS', 'NOTCONN', 'NOTDIR', 'NOTEMPTY', 'NOTRECOVERABLE',
  'NOTSOCK', 'NOTSUP', 'NOTTY', 'NXIO', 'OVERFLOW', 'OWNERDEAD', 'PERM', 'PIPE', 'RANGE',
  'ROFS', 'SPIPE', 'SRCH', 'STALE', 'TIMEDOUT', 'TXTBSY', 'XDEV'];

// Node stands in for a standard file the program was started without (as with `>&-`) by
// /dev/null opened for reading and writing, which a shell's redirections never do; the
// module must find such a file closed, as the native program does.
function closedAtStart(fd) {
  try {
    if (readlinkSync(`/proc/self/fd/${fd}`) !== '/dev/null') return false;
    const flags = readFileSync(`/proc/self/fdinfo/${fd}`, 'latin1').match(/^flags:\s*([0-7]+)/m);
    const O_ACCMODE = 3;
    const O_RDWR = 2;
    return flags !== null && (parseInt(flags[1], 8) & O_ACCMODE) === O_RDWR;
  } catch {
    return false;  // no /proc: nothing to tell by
  }
}
const closed = new Set([0, 1, 2].filter(closedAtStart));

class Exit {
  constructor(status) { this.status = status; }
}

// 'es_ES.UTF-8' → 'es-ES'; nothing for the C and POSIX locales.
function localeOfEnvironment(env) {
  const name = env.LC_ALL || env.LC_NUMERIC || env.LANG || '';
  const language = name.split(/[.@]/)[0];
  if (!language || language === 'C' || language === 'POSIX') return null;
  return language.replace('_', '-');
}

function separatorsOf(locale) {
  if (!locale) return ['', ''];
  let parts;
  try {
    parts = new Intl.NumberFormat(locale).formatToParts(1234567.5);
  } catch {
    return ['', ''];
  }
  const part = (type) => parts.find((p) => p.type === type)?.value ?? '';
  return [part('decimal'), part('group')];
}

const encoder = new TextEncoder();
const args = ['monvirta-calc', ...process.argv.slice(2)].map((a) => encoder.encode(`${a}\0`));
const separators = separatorsOf(localeOfEnvironment(process.env)).map((s) => encoder.encode(s));
const environment = ['LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LANG']
  .filter((name) => process.env[name] !== undefined)
  .map((name) => encoder.encode(`${name}=${process.env[name]}\0`));
let memory;
const bytes = (pointer, length) => new Uint8Array(memory.buffer, pointer, length);
const view = () => new DataView(memory.buffer);

function errnoOf(error) {
  const number = WASI_ERRORS.indexOf(String(error.code).replace(/^E/, ''));
  return number >= 0 ? number + 1 : ERRNO.io;
}

// Waits a little while standard input has nothing yet (a terminal Node has made
// non-blocking).
function pause() {
  Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 10);
}

// The arguments and the environment reach the module alike: first their count and total
// size, then the strings one after another, with a pointer to each.
function putSizes(strings, count, size) {
  view().setUint32(count, strings.length, true);
  view().setUint32(size, strings.reduce((sum, s) => sum + s.length, 0), true);
  return ERRNO.success;
}
function putStrings(strings, pointers, buffer) {
  for (const [i, string] of strings.entries()) {
    view().setUint32(pointers + 4 * i, buffer, true);
    bytes(buffer, string.length).set(string);
    buffer += string.length;
  }
  return ERRNO.success;
}

const wasi = {
  args_sizes_get: (count, size) => putSizes(args, count, size),
  args_get: (pointers, buffer) => putStrings(args, pointers, buffer),
  environ_sizes_get: (count, size) => putSizes(environment, count, size),
  environ_get: (pointers, buffer) => putStrings(environment, pointers, buffer),
  fd_read(fd, iovs, count, read) {
    if (closed.has(fd)) return ERRNO.badf;
    let total = 0;
    for (let i = 0; i < count; ++i) {
      const pointer = view().getUint32(iovs + 8 * i, true);
      const length = view().getUint32(iovs + 8 * i + 4, true);
      let n;
      for (;;) {
        try {
          n = readSync(fd, bytes(pointer, length));
          break;
        } catch (error) {
          if (error.code === 'EOF') { n = 0; break; }
          if (error.code !== 'EAGAIN') return errnoOf(error);
          pause();
        }
      }
      total += n;
      if (n < length) break;
    }
    view().setUint32(read, total, true);
    return ERRNO.success;
  },
  fd_write(fd, iovs, count, written) {
    if (closed.has(fd)) return ERRNO.badf;
    let total = 0;
    for (let i = 0; i < count; ++i) {
      const pointer = view().getUint32(iovs + 8 * i, true);
      const length = view().getUint32(iovs + 8 * i + 4, true);
      let done = 0;
      while (done < length) {
        try {
          done += writeSync(fd, bytes(pointer + done, length - done));
        } catch (error) {
          if (error.code !== 'EAGAIN') return errnoOf(error);
          pause();
        }
      }
      total += length;
    }
    view().setUint32(written, total, true);
    return ERRNO.success;
  },
  fd_close(fd) {
    if (closed.has(fd)) return ERRNO.badf;
    try {
      closeSync(fd);
      return ERRNO.success;
    } catch (error) {
      return errnoOf(error);
    }
  },
  fd_seek() {
    return ERRNO.pipe;  // the standard files are read and written in order only
  },
  fd_filestat_get(fd, stat) {
    if (closed.has(fd)) return ERRNO.badf;
    let s;
    try {
      s = fstatSync(fd, { bigint: true });
    } catch (error) {
      return errnoOf(error);
    }
    const v = view();
    for (let offset = 0; offset < 64; offset += 8) v.setBigUint64(stat + offset, 0n, true);
    v.setBigUint64(stat, s.dev, true);
    v.setBigUint64(stat + 8, s.ino, true);
    v.setBigUint64(stat + 24, s.nlink, true);
    v.setBigUint64(stat + 32, s.size, true);
    return ERRNO.success;
  },
  proc_exit(status) {
    throw new Exit(status);
  },
};

const host = {
  locale_separator(which, buffer, size) {
    const text = separators[which];
    bytes(buffer, Math.min(size, text.length)).set(text.subarray(0, size));
    return text.length;
  },
};

const module = new WebAssembly.Module(readFileSync(new URL('./monvirta-calc.wasm', import.meta.url)));
const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: wasi, monvirta: host });
memory = instance.exports.memory;
try {
  instance.exports._start();
  process.exitCode = 0;
} catch (error) {
  if (!(error instanceof Exit)) {
    // The module stopped: memory ran out.
    try { writeSync(2, `monvirta-calc: stopped: ${error.message}\n`); } catch { /* gone too */ }
    process.exit(70);
  }
  process.exitCode = error.status;
}
