// SPDX-License-Identifier: MIT
// The built site's service worker run under node against a cache and a network played by the
// test: what it answers, what it keeps, what it refuses, and how a version installs and takes
// over. The cases a browser cannot easily stage (a refused cache write, a portal's answer through
// the worker, an install with a file gone) are here, each a row of a table.
// usage: node sw_test.mjs SITE_DIR
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

const [siteDir] = process.argv.slice(2);
const source = readFileSync(join(siteDir, 'sw.js'), 'utf8');
const index = JSON.parse(readFileSync(join(siteDir, 'site.json'), 'utf8'));
const kOrigin = 'http://127.0.0.1:8000';
const sha = (bytes) => createHash('sha256').update(bytes).digest('hex');
const smallest = Object.entries(index.files).filter(([f]) => /\.[0-9a-f]{16}\./.test(f))
  .sort((a, b) => a[1].size - b[1].size)[0][0]; // a hashed file small enough to copy around

// Cache storage in memory; `refusePut` plays a full storage.
function memoryCaches({ refusePut = false } = {}) {
  const stores = new Map();
  const keyOf = (request, base) => {
    const url = new URL(typeof request === 'string' ? request : request.url, base);
    return url.href;
  };
  const storage = {
    base: kOrigin,
    stores,
    async keys() { return [...stores.keys()]; },
    async delete(name) { return stores.delete(name); },
    async open(name) {
      if (!stores.has(name)) stores.set(name, new Map());
      const entries = stores.get(name);
      return {
        async match(request) {
          const hit = entries.get(keyOf(request, storage.base));
          return hit ? new Response(hit.bytes, { headers: hit.headers }) : undefined;
        },
        async put(request, response) {
          if (refusePut) throw new DOMException('the quota is used up', 'QuotaExceededError');
          const bytes = new Uint8Array(await response.arrayBuffer());
          entries.set(keyOf(request, storage.base), { bytes, headers: Object.fromEntries(response.headers) });
        },
        async delete(request) { return entries.delete(keyOf(request, storage.base)); },
        async keys() { return [...entries.keys()].map((url) => new Request(url)); },
      };
    },
  };
  return storage;
}

// The network: the site's folder answers from SITE_DIR unless `answers` says otherwise.
function network(folder, answers = {}) {
  const asked = [];
  const fetch = async (request) => {
    const url = new URL(typeof request === 'string' ? request : request.url, `${kOrigin}${folder}`);
    asked.push(url.pathname + url.search);
    let path = url.pathname.slice(folder.length) || 'index.html';
    if (path.endsWith('/')) path += 'index.html';
    if (Object.hasOwn(answers, path)) {
      const answer = answers[path];
      if (answer === 404) return new Response('not found', { status: 404 });
      return new Response(answer, { headers: { 'Content-Type': 'text/html' } });
    }
    try {
      return new Response(readFileSync(join(siteDir, path)));
    } catch {
      return new Response('not found', { status: 404 });
    }
  };
  return { fetch, asked };
}

// The worker's script run with its globals played by the test; `events` are its handlers.
function worker({ folder = '/', caches = memoryCaches(), answers, fetch } = {}) {
  caches.base = `${kOrigin}${folder}`;
  const net = network(folder, answers);
  const events = {};
  const self = {
    registration: { scope: `${kOrigin}${folder}` },
    location: new URL(`${kOrigin}${folder}sw.js`),
    addEventListener: (type, handler) => { events[type] = handler; },
    skipWaiting: () => Promise.resolve(),
    clients: { claim: () => Promise.resolve() },
  };
  new Function('self', 'caches', 'fetch', source)(self, caches, fetch || net.fetch); // eslint-disable-line no-new-func
  return { events, caches, net };
}

// A fetch event: resolves to { answered, response, bytes } once every kept copy is written.
async function ask(w, href) {
  let answer = null;
  const waits = [];
  w.events.fetch({ request: new Request(href), respondWith: (p) => { answer = p; }, waitUntil: (p) => waits.push(p) });
  if (!answer) return { answered: false };
  const response = await answer;
  const bytes = new Uint8Array(await response.arrayBuffer());
  await Promise.all(waits);
  return { answered: true, response, bytes };
}

async function lifecycle(w, type) {
  let done;
  w.events[type]({ waitUntil: (p) => { done = p; } });
  return done;
}

const cachedKeys = (w) => [...w.caches.stores.values()].flatMap((m) => [...m.keys()]);

test('what the worker answers for, and what it leaves to the browser', async () => {
  const rows = [
    [`${kOrigin}/index.html`, true],
    [`${kOrigin}/?utm=1`, true],
    [`${kOrigin}/index.html?variant=7`, true],
    [`${kOrigin}/${index.wasm}?v=2`, true],
    [`${kOrigin}/site.json`, true],
    [`${kOrigin}/notes.txt`, false], // not one of the build's files
    [`${kOrigin}/sw.js`, false],
    [`http://elsewhere.example/${index.wasm}`, false],
    [`${kOrigin}/%E0%A4%A`, false], // a bad escape
  ];
  for (const [href, answered] of rows) {
    const w = worker();
    assert.equal((await ask(w, href)).answered, answered, href);
  }
});

test('listed files: answered whole, kept only when they match the list, never under a query', async () => {
  const portal = '<!doctype html><title>Sign in to the Wi-Fi</title>';
  const rows = [
    // label, worker options, request, what is answered, is a copy kept
    ['a listed file from the network', {}, smallest, 'listed', true],
    ['a full storage (the write refused)', { caches: memoryCaches({ refusePut: true }) }, smallest, 'listed', false],
    ['a portal\'s HTML page', { answers: { [smallest]: portal } }, smallest, 'portal', false],
    ['a query-string variant', {}, `${smallest}?cache-buster=3`, 'listed', true],
  ];
  for (const [label, options, path, answered, kept] of rows) {
    const w = worker(options);
    const got = await ask(w, `${kOrigin}/${path}`);
    const expected = answered === 'portal' ? Buffer.from(portal) : readFileSync(join(siteDir, smallest));
    assert.equal(sha(got.bytes), sha(expected), label);
    assert.deepEqual(cachedKeys(w), kept ? [`${kOrigin}/${smallest}`] : [], label);
  }
});

test('a damaged cached copy is dropped and the listed file fetched again', async () => {
  for (const damage of [(b) => { b[0] ^= 1; return b; }, (b) => b.subarray(1)]) {
    const w = worker();
    const files = await w.caches.open('wardrova:/:files');
    await files.put(smallest, new Response(damage(new Uint8Array(readFileSync(join(siteDir, smallest))))));
    const got = await ask(w, `${kOrigin}/${smallest}`);
    assert.equal(sha(got.bytes), index.files[smallest].sha256);
    assert.deepEqual(w.net.asked, [`/${smallest}`]);
    const kept = new Uint8Array(await (await files.match(smallest)).arrayBuffer());
    assert.equal(sha(kept), index.files[smallest].sha256, 'the copy is mended');
  }
});

test('an install takes every listed file or fails, and an activation leaves other folders alone', async () => {
  const notPacks = Object.keys(index.files).filter((f) => !f.startsWith('packs/'));
  const rows = [
    ['first visit: everything but the packs', {}, null, notPacks.length + 1],
    // A failed install may leave files named after their content (they are right for any version
    // that lists them), never a version of its own.
    ['a listed file gone from the server', { answers: { [index.wasm]: 404 } }, /HTTP 404/, null],
    ['site.json of another version', { answers: { 'site.json': '{"version":"0000"}' } }, /not this version/, null],
  ];
  for (const [label, options, failure, entries] of rows) {
    const w = worker(options);
    const installing = lifecycle(w, 'install');
    if (failure) await assert.rejects(installing, failure, label);
    else await installing;
    if (entries !== null) assert.equal(cachedKeys(w).length, entries, label);
    if (failure) assert.ok(![...w.caches.stores.keys()].some((k) => k.includes(':v')), `${label}: no half version`);
  }
  const caches = memoryCaches();
  for (const name of ['wardrova:/:v00000000', 'wardrova:/other/:v1111', 'wardrova:/other/:files', 'wardrova-0123abcd']) {
    await caches.open(name);
  }
  const old = await caches.open('wardrova:/:files');
  await old.put('packs/room9.0123456789abcdef.bin', new Response('an old version\'s pack'));
  const w = worker({ caches });
  await lifecycle(w, 'install');
  await lifecycle(w, 'activate');
  const names = [...caches.stores.keys()].sort();
  assert.deepEqual(names, ['wardrova:/:files', `wardrova:/:v${index.version}`, 'wardrova:/other/:files',
                           'wardrova:/other/:v1111'].sort());
  assert.ok(!cachedKeys(w).some((k) => k.includes('room9')), 'a pack no longer listed goes');
});

test('bytes from the network reach the page as they arrive, and the copy is kept once they are all in', async () => {
  const bytes = readFileSync(join(siteDir, smallest));
  let feed;
  const body = new ReadableStream({ start(c) { feed = c; } }); // the network's answer, fed by hand
  const w = worker({ fetch: async () => new Response(body) });
  let answer;
  const waits = [];
  w.events.fetch({ request: new Request(`${kOrigin}/${smallest}`), respondWith: (p) => { answer = p; },
                   waitUntil: (p) => waits.push(p) });
  const half = bytes.length >> 1;
  feed.enqueue(bytes.subarray(0, half));
  const reader = (await answer).body.getReader();
  assert.equal((await reader.read()).value.length, half, 'the first half reaches the page before the rest is sent');
  assert.deepEqual(cachedKeys(w), [], 'nothing kept before the whole file is in');
  feed.enqueue(bytes.subarray(half));
  feed.close();
  while (!(await reader.read()).done) { /* the rest */ }
  await Promise.all(waits);
  assert.deepEqual(cachedKeys(w), [`${kOrigin}/${smallest}`]);
});
