// SPDX-License-Identifier: MIT
// The site as an installable web app: the first frame after the front pack alone, the room packs
// behind the game (the carousel's princess first), a card touched before its pack is in, a pack
// that fails, offline play after one visit, a new build over an old one, and the manifest. Each
// case starts in a fresh browser profile. Ends with a report of the loading figures.
// usage: node web_app_test.mjs SITE_DIR NATIVE_DRIVER RESOURCES_DIR [REPORT_FILE]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  dump, freshPage as freshPageOf, hostState, nativeDump, startBrowser, tapDesign, touchAt, waitStarted,
} from './support/browser.mjs';

const [siteDir, nativeDriver, resources, reportFile] = process.argv.slice(2);
const stamp = fileURLToPath(new URL('../../host/web/tools/stamp_site.mjs', import.meta.url));
const swTemplate = fileURLToPath(new URL('../../host/web/sw.template.js', import.meta.url));
const index = JSON.parse(readFileSync(join(siteDir, 'site.json'), 'utf8'));
const packFile = (name) => `/${index.packs.find((p) => p.name === name).file}`;
const roomOf = (path) => index.packs.find((p) => `/${p.file}` === path && p.name !== 'front')?.name;

let env;
test.before(async () => {
  env = await startBrowser(siteDir);
});
test.beforeEach(() => {
  env.server.fault = null;
  env.server.root = siteDir;
});
test.after(async () => {
  await env?.browser.close();
  env?.server.close();
});

const freshPage = () => freshPageOf(env.browser);

function deferred() {
  let resolve;
  const promise = new Promise((r) => { resolve = r; });
  return { promise, resolve };
}

async function run(page, script) {
  return page.evaluate((s) => window.wardrova.run(s), script);
}

const kToCarousel = 'wait 1\ntap 398 236\nwait 1.5\ntap 110 195\nwait 2\n';
const missingPictures = (lines) => lines.filter((l) => /cannot (open|decode|read)|missing/.test(l));

test('first visit: the loading view at once, the splash after the front pack alone, then the rooms behind it, princess 1 first', async () => {
  env.server.requests = [];
  const hold = deferred();
  const holdFront = deferred();
  env.server.fault = (path) => (roomOf(path) ? hold.promise : path === packFile('front') ? holdFront.promise : null);
  const game = await freshPage();
  await game.page.goto(env.url, { waitUntil: 'domcontentloaded' });
  // While the front pack is on its way, the page's own loading view shows with its bar.
  await game.page.waitForFunction(() => document.querySelector('#loading .detail').textContent.includes('%'),
                                  { timeout: 10000 });
  const loading = await game.page.$eval('#loading', (el) => ({
    shown: !el.hidden, bar: el.querySelector('.bar') !== null,
    picture: el.querySelector('img.splash')?.complete === true,
  }));
  assert.deepEqual(loading, { shown: true, bar: true, picture: true });
  holdFront.resolve();
  await waitStarted(game.page);
  const d = await dump(game.page);
  assert.equal(d.screen, 'SplashActivity');
  const before = env.server.requests.filter((r) => !roomOf(r.path));
  assert.ok(before.some((r) => r.path === packFile('front')), 'the front pack came');
  const firstRoom = env.server.requests.find((r) => roomOf(r.path));
  hold.resolve();
  // The carousel's first princess is fetched first; the rest follow.
  await game.page.waitForFunction(() => window.wardrova.packs().installed.length === 7, { timeout: 60000 });
  const order = env.server.requests.map((r) => roomOf(r.path)).filter(Boolean);
  assert.equal(order[0], 'room1');
  assert.equal(firstRoom === undefined || roomOf(firstRoom.path) === 'room1', true);
  assert.deepEqual([...order].sort(), ['room1', 'room2', 'room3', 'room4', 'room5', 'room6']);
  env.server.fault = null;
  await game.context.close();
});

test('the carousel\'s princess is fetched next: moved to princess 3 while room 1 comes, room 3 follows', async () => {
  env.server.requests = [];
  const hold = deferred();
  env.server.fault = (path) => (roomOf(path) === 'room1' ? hold.promise : null);
  const game = await freshPage();
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await run(game.page, `${kToCarousel}tap 650 150\nwait 1\ntap 650 150\nwait 1\n`);
  hold.resolve();
  await game.page.waitForFunction(() => window.wardrova.packs().installed.includes('room3'), { timeout: 30000 });
  const order = env.server.requests.map((r) => roomOf(r.path)).filter(Boolean);
  assert.deepEqual(order.slice(0, 2), ['room1', 'room3']);
  env.server.fault = null;
  await game.context.close();
});

test('a card touched before its room is in: a ring with the percent, then the room opens complete', async () => {
  const hold = deferred();
  env.server.fault = (path) => (roomOf(path) ? hold.promise : null);
  const game = await freshPage();
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await run(game.page, `${kToCarousel}tap 650 150\nwait 1\n`);
  await game.page.evaluate(() => { document.querySelector('#house-card').hidden = true; });
  await tapDesign(game, 384, 512);
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.waiting === 2, { timeout: 5000 });
  const waiting = await hostState(game.page);
  assert.match(waiting.roomWait.percent, /^\d+ %$/);
  assert.equal((await dump(game.page)).screen, 'levelselection', 'nothing opens before the pictures are in');
  hold.resolve();
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.waiting === null, { timeout: 30000 });
  await run(game.page, 'wait 2\n');
  const d = await dump(game.page);
  assert.equal(d.screen, 'level2');
  assert.deepEqual(missingPictures(game.consoleLines), []);
  const native = nativeDump(nativeDriver, resources, `${kToCarousel}tap 650 150\nwait 1\ntap 384 512\nwait 2\n`,
                            d.frame[0], d.frame[1]);
  const shape = (nodes) => nodes.map(({ kind, name, image, x, y, z, visible }) => ({ kind, name, image, x, y, z, visible }));
  assert.deepEqual(shape(d.nodes), shape(native.nodes), 'every node of the room as natively');
  env.server.fault = null;
  await game.context.close();
});

test('a room pack that fails says so, the game stays on the carousel, and Retry opens the room', async () => {
  let failing = true;
  env.server.fault = (path) => (roomOf(path) === 'room3' && failing ? 'cut' : null);
  const game = await freshPage();
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await run(game.page, `${kToCarousel}tap 650 150\nwait 1\ntap 650 150\nwait 1\n`);
  await game.page.evaluate(() => { document.querySelector('#house-card').hidden = true; });
  await tapDesign(game, 384, 512);
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.failure !== null, { timeout: 30000 });
  assert.equal((await hostState(game.page)).roomWait.failure,
               'Princess 3, Colorful Couture: her room could not be loaded — check the connection');
  await run(game.page, 'wait 1\n');
  assert.equal((await dump(game.page)).screen, 'levelselection');
  failing = false;
  const retry = await game.page.$eval('#room-failure .retry', (el) => {
    const box = el.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  });
  await touchAt(game.cdp, retry);
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.waiting === null
    && window.wardrova.host().roomWait.failure === null, { timeout: 30000 });
  await run(game.page, 'wait 2\n');
  assert.equal((await dump(game.page)).screen, 'level3');
  env.server.fault = null;
  await game.context.close();
});

async function visitFully(game) {
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await game.page.evaluate(() => window.wardrova.loadAllPacks());
  await game.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
}

test('offline after one visit: a reload starts the game and every room opens', async () => {
  const game = await freshPage();
  await visitFully(game);
  // No network at all: the page is offline and the server drops every connection.
  await game.page.setOfflineMode(true);
  env.server.fault = () => 'drop';
  await game.page.reload();
  await waitStarted(game.page);
  await game.page.evaluate(() => window.wardrova.loadAllPacks());
  await run(game.page, kToCarousel);
  for (let n = 1; n <= 6; n += 1) {
    await run(game.page, `${'tap 650 150\nwait 1\n'.repeat(n - 1)}tap 384 512\nwait 2\n`);
    assert.equal((await dump(game.page)).screen, `level${n}`);
    await run(game.page, 'wait 1\nback\nwait 2\n');
    assert.equal((await dump(game.page)).screen, 'levelselection');
  }
  assert.deepEqual(missingPictures(game.consoleLines), []);
  env.server.fault = null;
  await game.context.close();
});

// Waits for the page to run `version`, across the reload that takes it there.
async function untilVersion(page, version, timeoutMs = 60000) {
  for (const end = Date.now() + timeoutMs; Date.now() < end;) {
    const now = await page.evaluate(() => (window.wardrova?.started ? window.wardrova.version : null)).catch(() => null);
    if (now === version) return;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  assert.fail(`the page did not switch to version ${version}`);
}

test('a new build served over an old one: installed whole, the page switches on the main menu, no old cache stays', async () => {
  const work = mkdtempSync(join(tmpdir(), 'wardrova-builds-'));
  const oldSite = join(work, 'old');
  const newSite = join(work, 'new');
  cpSync(siteDir, oldSite, { recursive: true });
  cpSync(siteDir, newSite, { recursive: true });
  appendFileSync(join(newSite, 'style.css'), '\n/* the next build */\n');
  execFileSync('node', [stamp, newSite, swTemplate], { stdio: 'ignore' });
  const newVersion = JSON.parse(readFileSync(join(newSite, 'site.json'), 'utf8')).version;
  assert.notEqual(newVersion, index.version);
  try {
    env.server.root = oldSite;
    const game = await freshPage();
    await visitFully(game);
    assert.equal(await game.page.evaluate(() => window.wardrova.version), index.version);
    env.server.root = newSite;
    env.server.requests = [];
    await game.page.reload();
    await waitStarted(game.page);
    // The old version plays on whole until the main menu, where the page takes the new one.
    await run(game.page, 'wait 1\ntap 398 236\nwait 1.5\n');
    await untilVersion(game.page, newVersion);
    await game.page.waitForFunction((v) => caches.keys().then((keys) => {
      const ours = keys.filter((k) => k.startsWith('wardrova'));
      return ours.length === 2 && ours.includes(`wardrova:/:v${v}`) && ours.includes('wardrova:/:files');
    }), { timeout: 20000 }, newVersion);
    const css = await game.page.evaluate(() => fetch('style.css').then((r) => r.text()));
    assert.ok(css.includes('the next build'), 'the new files are what the page gets');
    // Only what changed came again: the module and the packs kept their names and their copies.
    const again = env.server.requests.filter((r) => /\.(wasm|bin)$/.test(r.path));
    assert.deepEqual(again.map((r) => r.path), []);
    await game.context.close();
  } finally {
    env.server.root = siteDir;
    rmSync(work, { recursive: true, force: true });
  }
});

function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString(), 'PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the manifest: portrait, full screen or standalone, and its icons at their stated sizes', () => {
  const manifest = JSON.parse(readFileSync(join(siteDir, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.orientation, 'portrait');
  assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
  assert.ok(manifest.icons.some((i) => i.purpose === 'maskable'));
  for (const size of ['192x192', '512x512']) assert.ok(manifest.icons.some((i) => i.sizes === size));
  for (const icon of manifest.icons) {
    assert.equal(pngSize(readFileSync(join(siteDir, icon.src))), icon.sizes, icon.src);
  }
});

test('figures: bytes before the first frame, the packs, and a slow mobile connection (a report, not a check)', async () => {
  const lines = ['## Loading (the web app test\'s report)', ''];
  for (const throttled of [false, true]) {
    const game = await freshPage();
    if (throttled) {
      await game.cdp.send('Network.enable');
      await game.cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 150, downloadThroughput: (1.6e6 / 8), uploadThroughput: (750e3 / 8),
      });
    }
    env.server.requests = [];
    await game.page.goto(env.url);
    await waitStarted(game.page, 120000);
    const figures = await game.page.evaluate(() => {
      const first = window.wardrova.host().firstFrameMs;
      const entries = [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')];
      const before = entries.filter((e) => e.responseEnd <= first);
      return {
        first,
        paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? null,
        bytes: before.reduce((sum, e) => sum + (e.encodedBodySize || 0), 0),
        names: before.map((e) => e.name.replace(location.origin, '')),
      };
    });
    const label = throttled ? 'throttled (1.6 Mbit/s, 150 ms)' : 'localhost';
    lines.push(`- ${label}: loading view ${figures.paint?.toFixed(0)} ms, first frame ${figures.first.toFixed(0)} ms, `
               + `${(figures.bytes / 1048576).toFixed(2)} MB fetched before it`);
    if (!throttled) {
      assert.ok(!figures.names.some((n) => n.includes('/packs/room')), 'no room pack before the first frame');
    }
    await game.context.close();
  }
  for (const p of index.packs) lines.push(`- pack ${p.name}: ${p.files.length} files, ${(p.size / 1048576).toFixed(2)} MB`);
  const text = `${lines.join('\n')}\n`;
  console.log(text);
  if (reportFile) writeFileSync(reportFile, text);
});
