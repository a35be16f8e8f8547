// SPDX-License-Identifier: MIT
// How the site's files reach the page when things go wrong: damaged cached copies, a portal's page
// in place of a pack, a deploy over an open page or with a file missing, query-string variants,
// storage that never answers or is full, two builds on one origin, the page's Content-Security-
// Policy, and calls made before the game started. Each case starts in a fresh browser profile and
// a copy of the site of its own; the figures go to the report file.
// usage: node web_delivery_test.mjs SITE_DIR [REPORT_FILE]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  dump, freshPage as freshPageOf, run, sleep, tapDesign, touchElement, useBrowser, waitStarted,
} from './support/browser.mjs';

const [siteDir, reportFile] = process.argv.slice(2);
const stamp = fileURLToPath(new URL('../../host/web/tools/stamp_site.mjs', import.meta.url));
const swTemplate = fileURLToPath(new URL('../../host/web/sw.template.js', import.meta.url));
const kToCarousel = 'wait 1\ntap 398 236\nwait 1.5\ntap 110 195\nwait 2\n';
const figures = [];

const env = useBrowser(siteDir);
let work;
test.before(() => {
  work = mkdtempSync(join(tmpdir(), 'wardrova-delivery-'));
});
test.after(() => {
  if (work) rmSync(work, { recursive: true, force: true });
  const text = `## Delivery faults (the delivery test's report)\n\n${figures.map((f) => `- ${f}`).join('\n')}\n`;
  console.log(text);
  if (reportFile) writeFileSync(reportFile, text);
});

const freshPage = (setUp) => freshPageOf(env.browser, setUp);
const linesLike = (game, pattern) => game.consoleLines.filter((l) => pattern.test(l));
const indexOf = (dir) => JSON.parse(readFileSync(join(dir, 'site.json'), 'utf8'));
let copies = 0;

// A copy of the site to change; `change(dir)` edits it and the copy is stamped again.
function siteCopy(change, into = join(work, `site${copies += 1}`)) {
  cpSync(siteDir, into, { recursive: true });
  if (change) {
    change(into);
    execFileSync('node', [stamp, into, swTemplate], { stdio: 'ignore' });
  }
  return into;
}

async function visitFully(game, url = env.url) {
  await game.page.goto(url);
  await waitStarted(game.page);
  await game.page.evaluate(() => window.wardrova.loadAllPacks());
  await game.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
}

// Every cached request of the site's caches, as paths with their query.
function cachedPaths(page) {
  return page.evaluate(async () => {
    const out = [];
    for (const key of await caches.keys()) {
      const cache = await caches.open(key);
      for (const request of await cache.keys()) out.push(`${key} ${new URL(request.url).pathname}${new URL(request.url).search}`);
    }
    return out;
  });
}

// SHA-256 of what a cache holds for `file`, or null.
function cachedHash(page, file) {
  return page.evaluate(async (f) => {
    for (const key of await caches.keys()) {
      const hit = await (await caches.open(key)).match(f);
      if (hit) {
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await hit.arrayBuffer()));
        return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
      }
    }
    return null;
  }, file);
}

// The page's version, across the reload that may take it to another one.
async function untilVersion(page, version, timeoutMs = 60000) {
  for (const end = Date.now() + timeoutMs; Date.now() < end;) {
    const now = await page.evaluate(() => (window.wardrova?.started ? window.wardrova.version : null)).catch(() => null);
    if (now === version) return;
    await sleep(200);
  }
  assert.fail(`the page did not come to version ${version}`);
}

async function untilRoom(page, n) {
  await page.waitForFunction((r) => window.wardrova.started && window.wardrova.packs().installed.includes(`room${r}`),
                             { timeout: 30000 }, n);
}

const index = indexOf(siteDir);

// A cached module damaged in place: one reload repairs it.
const damagedModule = [
  ['the same length, two bytes flipped', (b) => { b[100] ^= 0xff; b[b.length >> 1] ^= 0x55; return b; }],
  ['the wrong length', (b) => b.subarray(0, b.length - 1000)],
];
for (const [label, damage] of damagedModule) {
  test(`a cached module damaged (${label}): one reload starts the game and mends the cache`, async () => {
    const game = await freshPage();
    await visitFully(game);
    const file = index.wasm;
    await game.page.evaluate(async (f, damaged) => {
      for (const key of await caches.keys()) {
        const cache = await caches.open(key);
        if (await cache.match(f)) await cache.put(f, new Response(new Uint8Array(damaged)));
      }
    }, file, [...damage(new Uint8Array(readFileSync(join(siteDir, file))))]);
    assert.notEqual(await cachedHash(game.page, file), index.wasmSha256);
    const started = Date.now();
    await game.page.reload();
    await waitStarted(game.page);
    figures.push(`cached module damaged (${label}): started again in ${Date.now() - started} ms after one reload`);
    assert.equal((await dump(game.page)).screen, 'SplashActivity');
    assert.equal(linesLike(game, /^files: the cached .*\.wasm was damaged/).length, 1, game.consoleLines.join('\n'));
    await game.page.waitForFunction((f, h) => caches.keys().then(async (keys) => {
      for (const key of keys) {
        const hit = await (await caches.open(key)).match(f);
        if (!hit) continue;
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await hit.arrayBuffer()));
        return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('') === h;
      }
      return false;
    }), { timeout: 20000 }, file, index.wasmSha256);
    await game.context.close();
  });
}

// What the server answers wrongly before the first frame ends in the message, and Retry (with the
// server right again) starts the game.
const badBeforeStart = [
  ['a module that does not match the list (two bytes flipped)', (dir) => {
    const path = join(dir, index.wasm);
    const bytes = readFileSync(path);
    bytes[200] ^= 0xff;
    bytes[300] ^= 0xff;
    writeFileSync(path, bytes);
  }],
  ['a portal\'s HTML page in place of the splash pack', (dir) => {
    const splash = index.packs.find((p) => p.name === 'splash');
    writeFileSync(join(dir, splash.file), '<!doctype html><title>Sign in to the Wi-Fi</title><p>Welcome</p>');
  }],
];
for (const [label, damage] of badBeforeStart) {
  test(`${label}: the failure message with Retry, and Retry starts the game once the server is right`, async () => {
    const dir = siteCopy();
    damage(dir);
    env.server.root = dir;
    const game = await freshPage();
    await game.page.goto(env.url);
    await game.page.waitForFunction(() => !document.querySelector('#loading .retry').hidden, { timeout: 30000 });
    assert.match(await game.page.$eval('#loading .detail', (el) => el.textContent), /could not be loaded: /);
    env.server.root = siteDir;
    await touchElement(game, '#loading .retry');
    await waitStarted(game.page);
    assert.equal((await dump(game.page)).screen, 'SplashActivity');
    await game.context.close();
  });
}

test('a portal\'s HTML page answered for a room pack through the worker is never kept: the room opens once the network is right', async () => {
  const dir = siteCopy();
  const game = await freshPage();
  env.server.root = dir;
  await visitFully(game);
  const room = index.packs.find((p) => p.name === 'room3');
  await game.page.evaluate(async (f) => {
    for (const key of await caches.keys()) await (await caches.open(key)).delete(f);
  }, room.file);
  await game.cdp.send('Network.clearBrowserCache'); // the server's long-lived copy is not asked for again
  const real = readFileSync(join(dir, room.file));
  writeFileSync(join(dir, room.file), '<!doctype html><title>Sign in</title>'.padEnd(5000, ' '));
  await game.page.reload();
  await waitStarted(game.page);
  await game.page.waitForFunction(() => window.wardrova.packs().installed.includes('room2'), { timeout: 30000 });
  for (let i = 0; i < 300 && linesLike(game, /^packs: room3 could not be loaded/).length === 0; i += 1) await sleep(100);
  assert.equal(linesLike(game, /^packs: room3 could not be loaded/).length, 1, game.consoleLines.join('\n'));
  assert.equal(await cachedHash(game.page, room.file), null, 'the portal\'s page is not cached');
  writeFileSync(join(dir, room.file), real);
  await game.page.reload();
  await waitStarted(game.page);
  await untilRoom(game.page, 3);
  await game.page.waitForFunction((f) => caches.match(f).then((hit) => hit !== undefined), { timeout: 20000 }, room.file);
  assert.equal(await cachedHash(game.page, room.file), room.sha256);
  await game.context.close();
});

test('query-string variants and files outside the list are never cached', async () => {
  const dir = siteCopy();
  writeFileSync(join(dir, 'notes.txt'), 'not one of the build\'s files\n');
  env.server.root = dir;
  const game = await freshPage();
  await visitFully(game);
  const before = await cachedPaths(game.page);
  await game.page.evaluate(async () => {
    for (let i = 0; i < 50; i += 1) {
      await fetch(`index.html?variant=${i}`);
      await fetch(`./?utm=${i}`);
      await fetch(`style.css?v=${i}`);
    }
    await fetch('notes.txt');
  });
  await sleep(500);
  const after = await cachedPaths(game.page);
  assert.deepEqual(after.filter((p) => p.includes('?') || p.includes('notes.txt')), []);
  assert.equal(after.length, before.length, after.join('\n'));
  const listed = Object.keys(index.files).length + 1; // site.json too
  figures.push(`query-string variants: 150 requests, entries in the caches ${before.length} → ${after.length} (files listed ${listed})`);
  assert.ok(after.length <= listed);
  await game.context.close();
});

test('IndexedDB that never answers: the game starts within seconds, settings in memory, one line', async () => {
  const game = await freshPage(() => {
    IDBFactory.prototype.open = function never() { return {}; }; // a request that never fires
  });
  const begun = Date.now();
  await game.page.goto(env.url);
  await waitStarted(game.page, 15000);
  figures.push(`IndexedDB that never answers: started after ${Date.now() - begun} ms`);
  await run(game.page, 'wait 1\ntap 398 236\nwait 1.5\nhost ScaleMyView 80\nwait 0.2\n');
  assert.equal((await dump(game.page)).screen, 'HelloWorld');
  assert.deepEqual(linesLike(game, /^storage: /).length, 1, game.consoleLines.join('\n'));
  assert.match(linesLike(game, /^storage: /)[0], /did not answer within 3 s/);
  await game.context.close();
});

// A full storage refuses every write; the worker's own refused write is in sw_test.mjs.
test('storage full (every write refused): a reload starts, and the rooms still open', async () => {
  const game = await freshPage(() => {
    const refuse = () => Promise.reject(new DOMException('the quota is used up', 'QuotaExceededError'));
    Cache.prototype.put = refuse;
    Cache.prototype.add = refuse;
    Cache.prototype.addAll = refuse;
    IDBObjectStore.prototype.put = () => { throw new DOMException('the quota is used up', 'QuotaExceededError'); };
  });
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await game.page.reload();
  await waitStarted(game.page);
  await untilRoom(game.page, 2);
  await run(game.page, `${kToCarousel}tap 650 150\nwait 1\ntap 384 512\nwait 2\n`);
  assert.equal((await dump(game.page)).screen, 'level2');
  await game.context.close();
});

test('two builds on one origin (/a/ and /b/) keep their caches apart and both play offline', async () => {
  const root = join(work, 'two');
  mkdirSync(root);
  siteCopy(null, join(root, 'a'));
  siteCopy((dir) => appendFileSync(join(dir, 'style.css'), '\n/* b */\n'), join(root, 'b'));
  env.server.root = root;
  const game = await freshPage();
  await visitFully(game, `${env.url}a/`);
  await visitFully(game, `${env.url}b/`);
  const keys = await game.page.evaluate(() => caches.keys());
  for (const folder of ['/a/', '/b/']) {
    assert.ok(keys.includes(`wardrova:${folder}:files`), keys.join(' '));
    assert.ok(keys.some((k) => k.startsWith(`wardrova:${folder}:v`)), keys.join(' '));
  }
  await game.page.setOfflineMode(true);
  env.server.fault = () => 'drop';
  for (const folder of ['a', 'b']) {
    await game.page.goto(`${env.url}${folder}/`);
    await waitStarted(game.page);
    assert.equal(await game.page.evaluate(() => window.wardrova.version), indexOf(join(root, folder)).version);
  }
  await game.page.setOfflineMode(false);
  await game.context.close();
});

test('a deploy over an open page: the old version plays on, and a room it had not fetched opens after the switch on the carousel', async () => {
  const oldSite = siteCopy();
  const room = index.packs.find((p) => p.name === 'room6');
  const newSite = siteCopy((dir) => appendFileSync(join(dir, room.file), Buffer.from([0])));
  const newVersion = indexOf(newSite).version;
  env.server.root = oldSite;
  env.server.fault = (path) => (path === `/${room.file}` ? 'drop' : null);
  const game = await freshPage();
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  await untilRoom(game.page, 5);
  env.server.root = newSite;
  env.server.fault = null;
  await run(game.page, `${kToCarousel}${'tap 650 150\nwait 1\n'.repeat(5)}`);
  await tapDesign(game, 384, 512); // princess 6's card, whose room the old version no longer has
  await untilVersion(game.page, newVersion);
  assert.equal(await game.page.evaluate(() => window.wardrova.version), newVersion);
  await game.page.evaluate(() => window.wardrova.loadAllPacks());
  await run(game.page, `${kToCarousel}${'tap 650 150\nwait 1\n'.repeat(5)}tap 384 512\nwait 2\n`);
  assert.equal((await dump(game.page)).screen, 'level6');
  await game.context.close();
});

// The file that goes missing is one the new version changed (an unchanged one is still cached
// under its name, and the new version is whole without the server's copy).
const missing = [
  ['the page\'s script', (dir) => appendFileSync(join(dir, index.page), '\n// the next build\n'), (i) => i.page],
  ['site.json', (dir) => appendFileSync(join(dir, 'style.css'), '\n/* next */\n'), () => 'site.json'],
  ['the module', (dir) => appendFileSync(join(dir, index.wasm), Buffer.from([0])), (i) => i.wasm],
];
for (const [label, change, fileOf] of missing) {
  test(`a deploy with ${label} missing: the old version goes on whole, and no page mixes the two`, async () => {
    const oldSite = siteCopy();
    const newSite = siteCopy((dir) => {
      change(dir);
      appendFileSync(join(dir, 'style.css'), '\n/* next */\n');
    });
    rmSync(join(newSite, fileOf(indexOf(newSite))));
    env.server.root = oldSite;
    const game = await freshPage();
    await visitFully(game);
    env.server.root = newSite;
    await game.page.reload();
    await waitStarted(game.page);
    await run(game.page, 'wait 1\ntap 398 236\nwait 1.5\n');
    await sleep(3000);
    const state = await game.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return { version: window.wardrova.version, waiting: Boolean(registration.waiting),
               css: await fetch('style.css').then((r) => r.text()) };
    });
    assert.equal(state.version, index.version);
    assert.equal(state.waiting, false);
    assert.ok(!state.css.includes('next'), 'the old version\'s files only');
    assert.equal(linesLike(game, /^update: /).length, 0);
    assert.equal((await dump(game.page)).screen, 'HelloWorld');
    await game.context.close();
  });
}

test('the page\'s Content-Security-Policy: no violation from the loading view to a room; one script file', async () => {
  const game = await freshPage(() => {
    window.cspViolations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.cspViolations.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  await game.page.goto(env.url);
  await waitStarted(game.page);
  const policy = await game.page.$eval('meta[http-equiv="Content-Security-Policy"]', (el) => el.content);
  assert.match(policy, /default-src 'self'; script-src 'self' 'wasm-unsafe-eval'/);
  await game.page.evaluate(() => window.wardrova.loadAllPacks());
  await run(game.page, `${kToCarousel}tap 384 512\nwait 2\n`);
  assert.equal((await dump(game.page)).screen, 'level1');
  // The page's scripts are one file: no chain of imports before the first frame.
  const scripts = await game.page.evaluate(() => performance.getEntriesByType('resource')
    .filter((e) => /\.m?js$/.test(new URL(e.name).pathname)).map((e) => new URL(e.name).pathname));
  assert.deepEqual(scripts, [`/${index.page}`]);
  const violations = await game.page.evaluate(() => window.cspViolations);
  figures.push(`Content-Security-Policy violations from the loading view to room 1: ${violations.length}`);
  assert.deepEqual(violations, []);
  await game.context.close();
});

test('wardrova.* before the game has started throws a clear error, and wardrova.ready resolves once it has', async () => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  env.server.fault = (path) => (path.includes('/packs/splash.') ? held : null);
  const game = await freshPage();
  await game.page.goto(env.url, { waitUntil: 'domcontentloaded' });
  await game.page.waitForFunction(() => typeof window.wardrova === 'object');
  const early = await game.page.evaluate(() => ['run', 'dump', 'host', 'packs'].map((name) => {
    try {
      window.wardrova[name]('wait 1');
      return `${name}: no error`;
    } catch (error) {
      return `${name}: ${error.message}`;
    }
  }));
  assert.deepEqual(early, ['run', 'dump', 'host', 'packs'].map((n) => `${n}: wardrova: the game has not started yet`));
  release();
  await game.page.evaluate(() => window.wardrova.ready);
  assert.equal((await dump(game.page)).screen, 'SplashActivity');
  await game.context.close();
});

test('the offline mark: on the main menu once every pack is cached, not before, and not elsewhere', async () => {
  const hold = new Promise(() => {}); // room 6 never comes on the first visit
  env.server.fault = (path) => (path === `/${index.packs.find((p) => p.name === 'room6').file}` ? hold : null);
  const game = await freshPage();
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  await run(game.page, 'wait 1\ntap 398 236\nwait 1.5\n');
  await sleep(2500);
  assert.equal(await game.page.$eval('#offline-ready', (el) => el.hidden), true, 'a pack is still missing');
  env.server.fault = null;
  await game.page.reload();
  await waitStarted(game.page);
  await untilRoom(game.page, 6);
  await run(game.page, 'wait 1\ntap 398 236\nwait 1.5\n');
  await game.page.waitForFunction(() => !document.getElementById('offline-ready').hidden, { timeout: 20000 });
  await run(game.page, 'tap 110 195\nwait 2\n');
  await game.page.waitForFunction(() => document.getElementById('offline-ready').hidden, { timeout: 5000 });
  await game.context.close();
});

test('a room pack that could not come is fetched again when the browser is back online', async () => {
  let drops = 1;
  const room = index.packs.find((p) => p.name === 'room2');
  env.server.fault = (path) => (path === `/${room.file}` && drops-- > 0 ? 'fail' : null);
  const game = await freshPage();
  await game.page.goto(env.url);
  await waitStarted(game.page);
  for (let i = 0; i < 300 && linesLike(game, /^packs: room2 could not be loaded/).length === 0; i += 1) await sleep(100);
  assert.equal(linesLike(game, /^packs: room2 could not be loaded/).length, 1, game.consoleLines.join('\n'));
  await game.page.evaluate(() => window.dispatchEvent(new Event('online')));
  await untilRoom(game.page, 2);
  await game.context.close();
});
