// SPDX-License-Identifier: MIT
// The site as an installable web app: the first frame after the splash pack alone, the other packs
// behind the game in the order it needs them (the carousel's princess first), the play button, a
// card and a category button touched before their packs are in, a pack that fails, offline play
// after one visit, a new build over an old one, and the manifest. Each case starts in a fresh
// browser profile. Ends with a report of the loading figures on throttled connections.
// usage: node web_app_test.mjs SITE_DIR NATIVE_DRIVER RESOURCES_DIR [REPORT_FILE]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  deferred, dump, freshPage as freshPageOf, hostState, nativeDump, packsIn, run, tapDesign,
  touchElement, useBrowser, waitStarted,
} from './support/browser.mjs';
import { loadingFigures } from './support/loading_figures.mjs';
import { eachRoom, kCard, roomsOf, siteIndex, toPrincess } from './support/rooms.mjs';

const [siteDir, nativeDriver, resources, reportFile] = process.argv.slice(2);
const stamp = fileURLToPath(new URL('../../host/web/tools/stamp_site.mjs', import.meta.url));
const swTemplate = fileURLToPath(new URL('../../host/web/sw.template.js', import.meta.url));
const index = siteIndex(siteDir);
const rooms = roomsOf(index);
const packFile = (name) => `/${index.packs.find((p) => p.name === name).file}`;
const packOf = (path) => index.packs.find((p) => `/${p.file}` === path)?.name;
const roomOf = (path) => (packOf(path)?.startsWith('room') ? packOf(path) : undefined);

const env = useBrowser(siteDir);

const freshPage = () => freshPageOf(env.browser);

const kToCarousel = 'wait 1\ntap 398 236\nwait 1.5\ntap 110 195\nwait 2\n';
const missingPictures = (lines) => lines.filter((l) => /cannot (open|decode|read)|missing/.test(l));

// A fresh page on the carousel, moved on to princess n once the main menu's pack is in.
async function onCarousel(n) {
  const game = await freshPage();
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await packsIn(game.page);
  await run(game.page, `${kToCarousel}${toPrincess(n)}`);
  return game;
}

// A real touch on the carousel's card, the house card put away so that nothing lies over it.
async function touchCard(game) {
  await game.page.evaluate(() => { document.querySelector('#house-card').hidden = true; });
  await tapDesign(game, ...kCard);
}

test('first visit: the loading view at once, the splash after its own pack alone, then every other pack behind it in the order the game needs them', async () => {
  env.server.requests = [];
  const holdSplash = deferred();
  const holdOthers = deferred();
  env.server.fault = (path) => (packOf(path) === 'splash' ? holdSplash.promise : packOf(path) ? holdOthers.promise : null);
  const game = await freshPage();
  await game.page.goto(env.url, { waitUntil: 'domcontentloaded' });
  // While the splash pack is on its way, the page's own loading view shows with its bar.
  await game.page.waitForFunction(() => document.querySelector('#loading .detail').textContent.includes('%'),
                                  { timeout: 10000 });
  const loading = await game.page.$eval('#loading', (el) => ({
    shown: !el.hidden, bar: el.querySelector('.bar') !== null,
    picture: el.querySelector('img.splash')?.complete === true,
  }));
  assert.deepEqual(loading, { shown: true, bar: true, picture: true });
  holdSplash.resolve();
  // The splash shows while every other pack is still held back.
  await waitStarted(game.page);
  assert.equal((await dump(game.page)).screen, 'SplashActivity');
  assert.deepEqual(await game.page.evaluate(() => window.wardrova.packs().installed), ['splash']);
  assert.deepEqual(missingPictures(game.consoleLines), []);
  holdOthers.resolve();
  await game.page.waitForFunction((n) => window.wardrova.packs().installed.length === n, { timeout: 60000 },
                                  index.packs.length);
  const order = env.server.requests.map((r) => packOf(r.path)).filter(Boolean);
  // Per room its opening pack, then its panels' packs and its rest in the list's order.
  const roomPacks = rooms.flatMap((r) => r.packs);
  assert.ok(roomPacks.includes('room2-lipstick'), 'a panel has a pack of its own');
  assert.deepEqual(order, ['splash', 'front', ...roomPacks]);
  env.server.fault = null;
  await game.context.close();
});

test('the play button touched before the main menu\'s pack is in: a ring, then the main menu', async () => {
  const hold = deferred();
  env.server.fault = (path) => (packOf(path) === 'front' ? hold.promise : null);
  const game = await freshPage();
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await tapDesign(game, 398, 236);
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.pack === 'front', { timeout: 5000 });
  assert.match((await hostState(game.page)).roomWait.percent, /^\d+ %$/);
  assert.equal((await dump(game.page)).screen, 'SplashActivity');
  hold.resolve();
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.pack === null, { timeout: 30000 });
  await run(game.page, 'wait 1\n');
  assert.equal((await dump(game.page)).screen, 'HelloWorld');
  assert.deepEqual(missingPictures(game.consoleLines), []);
  env.server.fault = null;
  await game.context.close();
});

test('the carousel\'s princess is fetched next: moved to princess 3 while room 1 comes, room 3 follows', async () => {
  env.server.requests = [];
  const hold = deferred();
  env.server.fault = (path) => (roomOf(path) === 'room1' ? hold.promise : null);
  const game = await onCarousel(3);
  hold.resolve();
  await game.page.waitForFunction(() => window.wardrova.packs().installed.includes('room3'), { timeout: 30000 });
  // Only this page's own requests: the last case's page, closed just before, may still have had a
  // small panel pack on its way to the server. This page starts with its splash.
  const own = env.server.requests.slice(env.server.requests.findIndex((r) => packOf(r.path) === 'splash'));
  const order = own.map((r) => roomOf(r.path)).filter(Boolean);
  assert.deepEqual(order.slice(0, 2), ['room1', 'room3']);
  env.server.fault = null;
  await game.context.close();
});

test('a card touched before its room is in: a ring, then the room opens on its opening pack; a category button touched before its panel is in: a ring on the button, then the panel', async () => {
  const holdOpening = deferred();
  const holdRest = deferred();
  env.server.fault = (path) => (packOf(path) === 'room2-lipstick' ? holdRest.promise : roomOf(path) ? holdOpening.promise : null);
  const game = await onCarousel(2);
  await touchCard(game);
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.waiting === 2, { timeout: 5000 });
  const waiting = await hostState(game.page);
  assert.match(waiting.roomWait.percent, /^\d+ %$/);
  assert.equal(waiting.roomWait.pack, 'room2');
  assert.equal((await dump(game.page)).screen, 'levelselection', 'nothing opens before the pictures are in');
  holdOpening.resolve();
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.waiting === null, { timeout: 30000 });
  await run(game.page, 'wait 2\n');
  assert.equal((await dump(game.page)).screen, 'level2');
  assert.equal(await game.page.evaluate(() => window.wardrova.packs().installed.includes('room2-lipstick')), false);

  // The lipstick button's panel waits for its own pack, its ring on the button.
  const lipstick = (await dump(game.page)).nodes.find((n) => n.image === 'l2_lipstick.png');
  const [x0, y0, x1, y1] = lipstick.box;
  await tapDesign(game, (x0 + x1) / 2, (y0 + y1) / 2);
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.pack === 'room2-lipstick', { timeout: 5000 });
  const ring = await game.page.$eval('#room-wait', (el) => {
    const box = el.getBoundingClientRect();
    return { onButton: el.classList.contains('on-button'), x: box.left + box.width / 2, y: box.top + box.height / 2 };
  });
  const button = await game.page.evaluate((bx0, by0, bx1, by1) => {
    const box = document.getElementById('game').getBoundingClientRect();
    const x = (dx) => box.left + (dx / 768) * box.width;
    const y = (dy) => box.top + ((1024 - dy) / 1024) * box.height;
    return { left: x(bx0), right: x(bx1), top: y(by1), bottom: y(by0) };
  }, x0, y0, x1, y1);
  assert.ok(ring.onButton && ring.x >= button.left && ring.x <= button.right && ring.y >= button.top
            && ring.y <= button.bottom, `the ring on the button: ${JSON.stringify({ ring, button })}`);
  await run(game.page, 'wait 1\n');
  holdRest.resolve();
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.pack === null, { timeout: 30000 });
  await run(game.page, 'wait 2\n');
  // The other panels' thumbnails come with their own packs, behind the game: the room is compared
  // with the native one once all of room 2's packs are in.
  await packsIn(game.page, rooms[1].packs);
  await run(game.page, 'wait 1\n');
  const d = await dump(game.page);
  assert.deepEqual(missingPictures(game.consoleLines), []);
  const native = nativeDump(nativeDriver, resources,
                            `${kToCarousel}${rooms[1].fromCarousel}wait 4\ntap ${(x0 + x1) / 2} ${(y0 + y1) / 2}\nwait 2\n`,
                            d.frame[0], d.frame[1]);
  const shape = (nodes) => nodes.map(({ kind, name, image, x, y, z, visible }) => ({ kind, name, image, x, y, z, visible }));
  assert.deepEqual(shape(d.nodes), shape(native.nodes), 'every node of the room, its panel open, as natively');
  env.server.fault = null;
  await game.context.close();
});

test('a room pack that fails says so, the game stays on the carousel, and Retry opens the room', async () => {
  let failing = true;
  env.server.fault = (path) => (roomOf(path) === 'room3' && failing ? 'cut' : null);
  const game = await onCarousel(3);
  await touchCard(game);
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.failure !== null, { timeout: 30000 });
  assert.equal((await hostState(game.page)).roomWait.failure,
               'Princess 3, Colorful Couture: her room could not be loaded — check the connection');
  await run(game.page, 'wait 1\n');
  assert.equal((await dump(game.page)).screen, 'levelselection');
  failing = false;
  await touchElement(game, '#room-failure .retry');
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
  await eachRoom(game.page, rooms);
  assert.deepEqual(missingPictures(game.consoleLines), []);
  env.server.fault = null;
  await game.context.close();
});

// Waits for the page to run `version`, across the reload that takes it there. The new worker
// checks every listed file while the main menu's rings turn (drawn by a software GPU here): from
// the menu to the switch took 3 s with cores to spare, 26 s on two busy cores and over a minute
// in a whole `make test` on two cores, hence the generous wait.
async function untilVersion(page, version, timeoutMs = 240000) {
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
    }), { timeout: 60000 }, newVersion);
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

test('figures: what comes before the first frame, the packs, and a child\'s first minute on slow mobile and 4G (a report; only the first check is one)', async () => {
  env.server.requests = [];
  const game = await freshPage();
  await game.page.goto(env.url);
  await waitStarted(game.page);
  // The module and the splash pack come first and alone: no other pack is asked for before both
  // are in (the main menu's then comes while the module compiles).
  const timing = await game.page.evaluate(() => performance.getEntriesByType('resource').map(
    (e) => ({ path: e.name.replace(location.origin, ''), start: e.startTime, end: e.responseEnd })));
  const first = timing.filter((e) => e.path === packFile('splash') || e.path === `/${index.wasm}`);
  assert.equal(first.length, 2, JSON.stringify(timing));
  const ready = Math.max(...first.map((e) => e.end));
  const early = timing.filter((e) => e.path.includes('/packs/') && e.path !== packFile('splash') && e.start < ready);
  assert.deepEqual(early, [], 'no other pack before the module and the splash pack are in');
  await game.context.close();

  const lines = ['## Loading (the web app test\'s report)', ''];
  lines.push(...await loadingFigures(env.browser, env.url, 3), '');
  lines.push('| pack | files | bytes | as generated | smaller by |', '|---|---:|---:|---:|---:|');
  for (const p of index.packs) {
    lines.push(`| ${p.name} | ${p.files.length} | ${(p.size / 1048576).toFixed(2)} MB | ${(p.originalSize / 1048576).toFixed(2)} MB `
               + `| ${Math.round((1 - p.size / p.originalSize) * 100)} % |`);
  }
  const text = `${lines.join('\n')}\n`;
  console.log(text);
  if (reportFile) writeFileSync(reportFile, text);
});
