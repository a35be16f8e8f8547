// SPDX-License-Identifier: MIT
// Wardrova's service worker: the game plays offline after one visit, and a version is served
// whole or not at all. It answers only for the build's own listed files (query strings aside) and
// only with bytes matching the list's size and SHA-256. Files with hashed names live in one cache
// per site folder, kept across versions; the version's small files in a cache of the version. A
// new version installs only once every listed file is in and checked; it waits until the page
// asks for it at a safe moment (or no page of the old one is open).
const VERSION = '__VERSION__';
const FILES = {/* __FILES__ */}; // path in the folder -> { size, sha256 }
const FOLDER = new URL(self.registration.scope).pathname;
const CACHES = { files: `wardrova:${FOLDER}:files`, version: `wardrova:${FOLDER}:v${VERSION}` };
const HASHED = /\.[0-9a-f]{16}\.[a-z0-9]+$/;

const cacheOf = (path) => (HASHED.test(path) ? CACHES.files : CACHES.version);

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

async function matches(bytes, entry) {
  return bytes.byteLength === entry.size && (await sha256(bytes)) === entry.sha256;
}

// The listed path a request asks for, or null when it is not one of the build's files.
function listedPath(href) {
  const url = new URL(href);
  if (url.origin !== self.location.origin || !url.pathname.startsWith(FOLDER)) return null;
  let path;
  try {
    path = decodeURIComponent(url.pathname.slice(FOLDER.length));
  } catch {
    return null;
  }
  if (path === '') path = 'index.html';
  return path === 'site.json' || Object.hasOwn(FILES, path) ? path : null;
}

// A checked copy of `path` from the network (bypassing the HTTP cache), or an error.
async function fetchChecked(path, entry) {
  const response = await fetch(path, { cache: 'reload' });
  if (!response.ok) throw new Error(`${path}: HTTP ${response.status}`);
  const bytes = await response.arrayBuffer();
  if (!(await matches(bytes, entry))) throw new Error(`${path}: not the listed file`);
  return new Response(bytes, { headers: { 'Content-Type': response.headers.get('Content-Type') || '' } });
}

async function goodCopy(cache, path, entry) {
  const hit = await cache.match(path);
  return Boolean(hit) && matches(await hit.arrayBuffer(), entry);
}

// Every listed file fetched and checked, or the install fails and the old version goes on
// serving. On a first visit the page fetches the packs itself (they pass through here).
async function install() {
  const keys = await caches.keys();
  const earlier = keys.some((k) => k.startsWith(`wardrova:${FOLDER}:v`) && k !== CACHES.version);
  const files = await caches.open(CACHES.files);
  const version = await caches.open(CACHES.version);
  for (const [path, entry] of Object.entries(FILES)) {
    if (!earlier && path.startsWith('packs/')) continue;
    const cache = cacheOf(path) === CACHES.files ? files : version;
    if (await goodCopy(cache, path, entry)) continue;
    await cache.put(path, await fetchChecked(path, entry));
  }
  const index = await fetch('site.json', { cache: 'reload' });
  const text = index.ok ? await index.text() : '';
  if (!text.includes(`"version":"${VERSION}"`)) throw new Error('site.json is not this version\'s');
  await version.put('site.json', new Response(text, { headers: { 'Content-Type': 'application/json' } }));
}

self.addEventListener('install', (event) => {
  event.waitUntil(install().catch(async (error) => {
    await caches.delete(CACHES.version);
    throw error;
  }));
});

// The old versions' caches of this folder go, and hashed files this version does not list; other
// folders' caches stay.
async function activate() {
  for (const key of await caches.keys()) {
    if ((key.startsWith(`wardrova:${FOLDER}:v`) && key !== CACHES.version) || /^wardrova-[0-9a-f]+$/.test(key)) {
      await caches.delete(key);
    }
  }
  const files = await caches.open(CACHES.files);
  for (const request of await files.keys()) {
    const path = listedPath(request.url);
    if (path === null || !HASHED.test(path)) await files.delete(request);
  }
  await self.clients.claim();
}

self.addEventListener('activate', (event) => event.waitUntil(activate()));

// The page asks for the waiting version at a safe moment (the main menu or the carousel).
self.addEventListener('message', (event) => {
  if (event.data === 'switch') self.skipWaiting();
});

// Kept when the bytes are the listed file's; a full storage costs the copy, not the answer.
async function keepChecked(response, path, entry) {
  const bytes = await response.arrayBuffer();
  if (!(await matches(bytes, entry))) return;
  const cache = await caches.open(cacheOf(path));
  const type = response.headers.get('Content-Type') || '';
  await cache.put(path, new Response(bytes, { headers: { 'Content-Type': type } }));
}

async function answer(event, path) {
  const { request } = event;
  const entry = FILES[path];
  const cache = await caches.open(cacheOf(path)).catch(() => null);
  if (cache && request.cache !== 'reload' && request.cache !== 'no-store') {
    const hit = await cache.match(path).catch(() => undefined);
    if (hit && !entry) return hit;
    if (hit) {
      const bytes = await hit.arrayBuffer();
      if (await matches(bytes, entry)) return new Response(bytes, { headers: hit.headers });
      await cache.delete(path).catch(() => false);
    }
  }
  const response = await fetch(request);
  // The bytes go on to the page as they arrive; the copy is checked and kept behind them.
  if (response.ok && entry) event.waitUntil(keepChecked(response.clone(), path, entry).catch(() => {}));
  return response;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const path = listedPath(event.request.url);
  if (path !== null) event.respondWith(answer(event, path));
});
