// SPDX-License-Identifier: MIT
// The build's own files, each listed in site.json with its size and SHA-256: fetched with
// progress, checked, and kept in the folder's file cache. A copy that does not match its listing is
// never used or kept: a damaged cached copy is dropped and the file fetched once more, bypassing
// every cache; a second mismatch is the caller's failure message (and its Retry fetches again).
import { Sha256 } from './sha256.js';
import { Turns } from './turns.js';

// The folder the site is served from ("/" or "/games/wardrova/"): two builds on one origin keep
// caches of their own.
export function siteFolder(url = self.location.href) {
  return new URL('.', url).pathname;
}

// Files named after their content (hashed names) stay cached across versions, in one cache per
// folder; the version's own small files live in a cache of the version.
export function cacheNames(version, folder = siteFolder()) {
  return { files: `wardrova:${folder}:files`, version: `wardrova:${folder}:v${version}` };
}

export class FileError extends Error {
  constructor(message, { status = 0, damaged = false } = {}) {
    super(message);
    this.status = status; // the server's answer when it was not 200 (404: the version is gone)
    this.damaged = damaged; // bytes came, but not the listed file's (a portal's page, a cut file)
  }
}

// The browser's digest is native and quick, but only on secure origins (https, localhost);
// elsewhere (a LAN address) the page's own hashes each download in slices. Either way reading
// gives the browser its turn every few milliseconds: chunks already buffered resolve as
// microtasks, and a pack read through without a break would be one long task of start-up.
function browserDigest() {
  return globalThis.isSecureContext && globalThis.crypto?.subtle ? globalThis.crypto.subtle : null;
}

const kSlice = 64 * 1024;

async function hashInSlices(hash, bytes, turns) {
  for (let at = 0; at < bytes.length; at += kSlice) {
    hash.update(bytes.subarray(at, at + kSlice));
    await turns.take();
  }
}

const hexOf = (digest) => Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');

// Reads a response's bytes with progress, checked against the listing on the way.
async function readChecked(response, entry, onProgress, onChunk) {
  if (!response.body) throw new FileError('no bytes in the answer', { damaged: true });
  const bytes = new Uint8Array(entry.size);
  const subtle = browserDigest();
  const hash = subtle ? null : new Sha256();
  const turns = new Turns();
  const reader = response.body.getReader();
  let received = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    if (received + value.length > entry.size) {
      reader.cancel().catch(() => {});
      throw new FileError('more bytes than the file list says', { damaged: true });
    }
    bytes.set(value, received);
    if (hash) await hashInSlices(hash, value, turns);
    onChunk(value);
    received += value.length;
    onProgress(received / entry.size);
    await turns.take();
  }
  if (received !== entry.size) throw new FileError('the download stopped before its end', { damaged: true });
  const hex = hash ? hash.hex() : hexOf(await subtle.digest('SHA-256', bytes));
  if (hex !== entry.sha256) throw new FileError('the file came damaged', { damaged: true });
  return bytes;
}

async function openCache(name) {
  if (typeof caches === 'undefined' || !name) return null;
  return caches.open(name).catch(() => null);
}

// The bytes of one listed file `entry` ({ file, size, sha256 }), from the cache `cacheName` when
// it holds a good copy, else from the network (then cached; a full cache only costs the copy).
// `reload` skips every cache. `onChunk` sees the bytes as they come and `onRestart` when they
// start over (a damaged copy). Rejects with a FileError.
export async function fetchListed(entry, {
  cacheName, onProgress = () => {}, onChunk = () => {}, onRestart = () => {}, reload = false, log = () => {},
} = {}) {
  const cache = await openCache(cacheName);
  let started = false;
  const read = (response) => {
    if (started) onRestart();
    started = true;
    return readChecked(response, entry, onProgress, onChunk);
  };
  if (cache && !reload) {
    const hit = await cache.match(entry.file, { ignoreSearch: true }).catch(() => undefined);
    if (hit) {
      try {
        return await read(hit);
      } catch (error) {
        log(`files: the cached ${entry.file} was damaged (${error.message}); it is fetched again`);
        await cache.delete(entry.file, { ignoreSearch: true }).catch(() => false);
        reload = true;
      }
    }
  }
  let bytes;
  for (let attempt = 0; ; attempt += 1) {
    let response;
    try {
      response = await fetch(entry.file, { cache: reload ? 'reload' : 'default' });
    } catch (error) {
      throw new FileError(error.message || 'no network');
    }
    if (!response.ok) throw new FileError(`HTTP ${response.status}`, { status: response.status });
    try {
      bytes = await read(response);
      break;
    } catch (error) {
      // What an HTTP cache kept may be the damage: once more straight from the server.
      if (!(error instanceof FileError) || !error.damaged || reload || attempt > 0) throw error;
      reload = true;
    }
  }
  // A service worker in control keeps its own checked copy of what passes through it.
  const worker = typeof navigator !== 'undefined' && navigator.serviceWorker && navigator.serviceWorker.controller;
  if (cache && !worker) {
    await cache.put(entry.file, new Response(bytes, { headers: { 'Content-Length': String(entry.size) } }))
      .catch(() => {});
  }
  return bytes;
}
