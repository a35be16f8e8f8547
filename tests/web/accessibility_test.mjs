// SPDX-License-Identifier: MIT
// The page for a screen reader and a search engine: axe-core finds no violation on the loading
// view, the menu, the carousel, a room and each of the host's dialogs (message, leave question,
// house card, room wait and room failure), and the canvas names the screen it shows after every
// change. One fresh browser profile plays through all of them in order; a new host dialog gets
// its own check in that walk.
// usage: node accessibility_test.mjs SITE_DIR
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';
import { AxePuppeteer } from '@axe-core/puppeteer';
import {
  answerGate, deferred, freshPage, holdElement, run, sleep, tapDesign, touchElement, useBrowser, waitStarted,
} from './support/browser.mjs';

const [siteDir] = process.argv.slice(2);
const index = JSON.parse(readFileSync(join(siteDir, 'site.json'), 'utf8'));
const isRoomPack = (path) => index.packs.some((p) => `/${p.file}` === path && p.name.startsWith('room'));
// The pack the first frame waits for, with the module.
const isFrontPack = (path) => index.packs.some((p) => `/${p.file}` === path && p.name === 'splash');

const env = useBrowser(siteDir);

const label = (page) => page.$eval('#game', (el) => `${el.getAttribute('role')}: ${el.getAttribute('aria-label')}`);

// Every violation axe finds, one line each with the elements it names.
async function violations(page) {
  const result = await new AxePuppeteer(page).analyze();
  return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

async function screenNamed(page, name) {
  await page.waitForFunction((n) => document.getElementById('game').getAttribute('aria-label') === n,
                             { timeout: 10000 }, name).catch(() => {});
  assert.equal(await label(page), `img: ${name}`);
}

test('the head: a description, zoom allowed, a title and a language', () => {
  const html = readFileSync(join(siteDir, 'index.html'), 'utf8');
  const viewport = /<meta name="viewport" content="([^"]*)"/.exec(html)[1];
  assert.doesNotMatch(viewport, /user-scalable|maximum-scale/);
  assert.match(html, /<meta name="description" content="[^"]{50,160}">/);
  assert.match(html, /<html lang="en">/);
  assert.match(html, /<title>Wardrova<\/title>/);
});

test('no axe violation on every view and dialog, and the canvas names each screen', async () => {
  const holdFront = deferred();
  let rooms = 'hold';
  const holdRooms = deferred();
  env.server.fault = (path) => {
    if (isFrontPack(path)) return holdFront.promise;
    if (!isRoomPack(path)) return null;
    return rooms === 'fail' ? 'fail' : rooms === 'hold' ? holdRooms.promise : null;
  };
  const game = await freshPage(env.browser);
  const found = {};
  const check = async (view) => {
    found[view] = await violations(game.page);
  };
  try {
    await game.page.goto(env.url, { waitUntil: 'domcontentloaded' });
    await game.page.waitForFunction(() => document.querySelector('#loading .detail').textContent.includes('%'),
                                    { timeout: 10000 });
    await check('loading view');
    rooms = 'fail'; // the background fetches fail, so princess 1's card meets the failure message
    holdFront.resolve();
    holdRooms.resolve();
    await waitStarted(game.page);
    await screenNamed(game.page, 'Wardrova title screen');

    await run(game.page, 'wait 1\ntap 398 236\nwait 1.5\n');
    await screenNamed(game.page, 'Main menu');
    await check('main menu');
    await run(game.page, 'host isAdColonyAdAvailable\n');
    await game.page.waitForSelector('#dialog:not([hidden])');
    await check('message box');
    await touchElement(game, '#dialog .ok');
    await run(game.page, 'back\n');
    await game.page.waitForSelector('#dialog:not([hidden]) .yes:not([hidden])');
    await check('leave question');
    await touchElement(game, '#dialog .no');
    // The grown-ups' gate (before "More games"), and the corner behind it (its badge held a second).
    await touchElement(game, '#more-games');
    await game.page.waitForSelector('#gate:not([hidden])');
    await check('grown-ups gate');
    await touchElement(game, '#gate .cancel');
    await holdElement(game, '#corner-badge', 1200);
    await answerGate(game);
    await game.page.waitForSelector('#corner:not([hidden])');
    await check('grown-ups corner');
    await touchElement(game, '#corner .close');

    await run(game.page, 'tap 110 195\nwait 2\n');
    await screenNamed(game.page, 'Choose your princess');
    await game.page.waitForSelector('#house-card:not([hidden])');
    await check('house card');
    await sleep(1100); // the card's × can be pressed after one second
    await touchElement(game, '#house-card .close');
    await check('carousel');

    await tapDesign(game, 384, 512); // princess 1's card, her room's pack failing
    await game.page.waitForSelector('#room-failure:not([hidden])', { timeout: 20000 });
    await check('room failure');
    const held = deferred();
    rooms = 'hold';
    env.server.fault = (path) => (isRoomPack(path) ? held.promise : null);
    await touchElement(game, '#room-failure .retry');
    await game.page.waitForSelector('#room-wait:not([hidden])');
    await check('room wait');
    held.resolve();
    await game.page.waitForSelector('#room-wait[hidden]', { timeout: 30000 });
    await run(game.page, 'wait 2\n');
    await screenNamed(game.page, "Princess 1's dressing room");
    await check('dressing room');

    // Back on the carousel, the name follows again.
    await run(game.page, 'back\nwait 2\n');
    await screenNamed(game.page, 'Choose your princess');
  } finally {
    env.server.fault = null;
    await game.context.close();
  }
  const views = ['loading view', 'main menu', 'message box', 'leave question', 'grown-ups gate',
                 'grown-ups corner', 'house card', 'carousel',
                 'room failure', 'room wait', 'dressing room'];
  assert.deepEqual(found, Object.fromEntries(views.map((view) => [view, []])));
});

test('no axe violation on the loading view\'s failure message with its Retry', async () => {
  env.server.fault = (path) => (isFrontPack(path) ? 'fail' : null);
  const game = await freshPage(env.browser);
  try {
    await game.page.goto(env.url);
    await game.page.waitForSelector('#loading .retry:not([hidden])', { timeout: 20000 });
    assert.deepEqual(await violations(game.page), []);
  } finally {
    env.server.fault = null;
    await game.context.close();
  }
});
