// SPDX-License-Identifier: MIT
// The page's grown-ups' gate and the host's overlays in Debian's chromium: a monkey of 10,000
// random taps never passes the gate; a cancel or a wrong answer leaves the game unanswered; a
// script gives the same dump with the gate on or off; no host overlay covers an enabled game
// button on splash, menu, carousel or any room at four screen shapes; every host control is at
// least 48 x 48 CSS pixels; every dialog has a name and takes the focus.
// usage: node gate_test.mjs SITE_DIR
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import test from 'node:test';
import {
  answerGate, dump, freshPage, holdElement, hostState, run, sleep, useBrowser, waitStarted,
} from './support/browser.mjs';
import { eachRoom, roomsOf, siteIndex } from './support/rooms.mjs';

const [siteDir] = process.argv.slice(2);
const kToMenu = 'wait 1\ntap 398 236\nwait 1.5\n';
const kToCarousel = `${kToMenu}tap 110 195\nwait 1\n`;
// The share button of the main menu's settings panel.
const kShare = `${kToMenu}tap 100 800\nwait 1.5\ntap 330 800\nwait 0.5\n`;
const kShapes = [[390, 844], [360, 640], [820, 1180], [844, 390]];
const rooms = roomsOf(siteIndex(siteDir));

const env = useBrowser(siteDir);

async function open(query = '', viewport = null) {
  const game = await freshPage(env.browser);
  if (viewport) await game.page.setViewport(viewport);
  await game.page.goto(`${env.url}${query}`);
  await waitStarted(game.page);
  // Every pack in first: the scripts below play screens whose pictures come behind the game.
  await game.page.evaluate(() => window.wardrova.loadAllPacks());
  return game;
}

test('the share goes through the gate: cancel and wrong answers leave no callback, the right one shares once', async () => {
  const game = await open();
  await run(game.page, kShare);
  for (const answer of ['cancel', 'wrong']) {
    await answerGate(game, answer);
    await run(game.page, 'wait 2.5\n');
    const d = await dump(game.page);
    assert.ok(!d.log.includes('Sharing Done'), `${answer}: the game is told nothing`);
    assert.deepEqual((await hostState(game.page)).sent, [], `${answer}: nothing left the page`);
    await run(game.page, 'tap 330 800\nwait 0.5\n');
  }
  await game.page.keyboard.press('Escape'); // the back key is a cancel too
  await game.page.waitForFunction(() => window.wardrova.host().ui.gate.question === null, { timeout: 5000 });
  await run(game.page, 'wait 2.5\ntap 330 800\nwait 0.5\n');
  await answerGate(game, 'right');
  await game.page.waitForFunction(() => window.wardrova.dump().log.includes('Sharing Done'), { timeout: 10000 });
  await run(game.page, 'wait 1\n');
  const d = await dump(game.page);
  assert.equal(d.log.filter((l) => l === 'Sharing Done').length, 1);
  assert.equal((await hostState(game.page)).sent.length, 1);
  await game.context.close();
});

test('a monkey of 10,000 random taps on the gate passes it 0 times', async () => {
  const game = await open();
  await run(game.page, kToMenu);
  await game.page.waitForFunction(() => window.wardrova.host().ui.moreGames, { timeout: 5000 });
  const result = await game.page.evaluate(async () => {
    const more = document.getElementById('more-games');
    const gate = document.getElementById('gate');
    // A fixed seed: the same taps every run.
    let seed = 20270102;
    const random = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed / 2147483648;
    };
    // The questions come from the same seed: random keys do hit the right number now and then, so
    // only a fixed run of questions and taps gives the same count every time.
    crypto.getRandomValues = (array) => {
      for (let i = 0; i < array.length; i += 1) array[i] = Math.floor(random() * 2 ** 32);
      return array;
    };
    let questions = 0;
    let keys = 0;
    for (let tap = 0; tap < 10000; tap += 1) {
      if (gate.hidden) {
        more.click();
        questions += 1;
      }
      const box = gate.querySelector('.box').getBoundingClientRect();
      const target = document.elementFromPoint(box.left + random() * box.width, box.top + random() * box.height);
      if (target && target.closest('#gate button')) keys += 1;
      target?.click?.();
      await Promise.resolve();
      await Promise.resolve();
    }
    return { passed: window.wardrova.host().ui.gate.passed, questions, keys };
  });
  assert.equal(result.passed, 0);
  assert.ok(result.questions > 100, `the monkey ended many questions (${result.questions})`);
  assert.ok(result.keys > 3000, `most taps hit a key (${result.keys})`);
  await game.context.close();
});

// The gate sits in the page's handlers after the game's own calls: a script sees the same game.
test('a script gives the same dump with the gate on and off', async () => {
  const shape = (d) => ({ screen: d.screen, nodes: d.nodes, host_calls: d.host_calls,
                          log: d.log.filter((l) => !/^(share|gate|storage|packs|offline):/.test(l)) });
  const dumps = [];
  for (const query of ['', '?gate=off']) {
    const game = await open(query);
    assert.equal((await hostState(game.page)).ui.gate.on, query === '');
    dumps.push(await game.page.evaluate((s) => {
      window.wardrova.run(s);
      return window.wardrova.dump();
    }, `${kShare}wait 0.5\n`));
    await game.context.close();
  }
  assert.deepEqual(shape(dumps[0]), shape(dumps[1]));
});

// Boxes in CSS pixels: the page's visible host controls and the game's enabled buttons.
async function boxes(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('game').getBoundingClientRect();
    const toCss = ([x0, y0, x1, y1]) => ({
      left: canvas.left + (x0 / 768) * canvas.width, right: canvas.left + (x1 / 768) * canvas.width,
      top: canvas.top + ((1024 - y1) / 1024) * canvas.height, bottom: canvas.top + ((1024 - y0) / 1024) * canvas.height,
    });
    const inside = (b) => b.right > canvas.left && b.left < canvas.right && b.bottom > canvas.top && b.top < canvas.bottom;
    const buttons = window.wardrova.dump().nodes
      .filter((n) => n.kind === 'item' && n.enabled && n.visible)
      .map((n) => ({ what: n.image, ...toCss(n.box) })).filter(inside);
    // The badges over the game, the room's extras among them.
    const overlays = [...document.querySelectorAll('#stage > button, #extras button')]
      .filter((el) => !el.hidden && el.getClientRects().length > 0)
      .map((el) => {
        const r = el.getBoundingClientRect();
        return { what: el.id || el.className, left: r.left, right: r.right, top: r.top, bottom: r.bottom };
      });
    return { buttons, overlays };
  });
}

function expectClear(found, where) {
  const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  for (const o of found.overlays) {
    assert.ok(o.right - o.left >= 48 && o.bottom - o.top >= 48, `${where}: ${o.what} is ${o.right - o.left} x ${o.bottom - o.top}`);
    for (const b of found.buttons) {
      assert.ok(!overlap(o, b), `${where}: ${o.what} ${JSON.stringify(o)} covers ${b.what} ${JSON.stringify(b)}`);
    }
  }
  // Nor does one overlay cover another: a finger meets one control at a time.
  found.overlays.forEach((a, i) => found.overlays.slice(i + 1).forEach((b) => {
    assert.ok(!overlap(a, b), `${where}: ${a.what} ${JSON.stringify(a)} and ${b.what} ${JSON.stringify(b)} overlap`);
  }));
  return found.overlays.length;
}

test('no host overlay covers an enabled game button, at four screen shapes', async () => {
  for (const [width, height] of kShapes) {
    const viewport = { width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
    const game = await open('', viewport);
    await game.page.evaluate(() => window.wardrova.loadAllPacks());
    const at = `${width} x ${height}`;
    const screens = [
      ['splash', 'wait 0.5\n'],
      ['main menu', 'wait 0.5\ntap 398 236\nwait 1.5\n'],
      ['main menu, settings open', 'tap 100 800\nwait 1.5\n'],
      ['carousel', 'tap 100 800\nwait 1.5\ntap 110 195\nwait 1.5\n'],
    ];
    for (const [where, script] of screens) {
      await run(game.page, script);
      await game.page.evaluate(() => { document.querySelector('#house-card').hidden = true; });
      await sleep(100); // the page's overlays follow the next frame
      const shown = expectClear(await boxes(game.page), `${at}, ${where}`);
      if (where.startsWith('main menu') || where === 'carousel') assert.ok(shown >= 1, `${at}, ${where}: More games shows`);
    }
    await eachRoom(game.page, rooms, async (room) => {
      await sleep(100);
      assert.ok(expectClear(await boxes(game.page), `${at}, room ${room.number}`) >= 5, 'the camera badge and the room\'s four badges show');
    }, { settle: 1.5 });
    await game.context.close();
  }
});

test('every host control is at least 48 x 48 CSS pixels, dialogs are named and take the focus', async () => {
  for (const [width, height] of kShapes) {
    const viewport = { width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
    const game = await open('', viewport);
    const at = `${width} x ${height}`;
    const controls = () => game.page.evaluate(() => {
      const open = [...document.querySelectorAll('#stage [role="dialog"], #stage [role="alertdialog"]')]
        .filter((d) => !d.hidden);
      const dialogs = open.map((d) => ({
        id: d.id,
        name: (d.getAttribute('aria-labelledby') || '').split(' ')
          .map((id) => document.getElementById(id)?.textContent || '').join(' ').trim() || d.getAttribute('aria-label') || '',
        focused: d.contains(document.activeElement),
      }));
      const buttons = [...document.querySelectorAll('#stage button')]
        .filter((b) => b.getClientRects().length > 0)
        .map((b) => ({ what: `${b.closest('[id]').id} ${b.className || b.textContent}`,
                       w: b.getBoundingClientRect().width, h: b.getBoundingClientRect().height }));
      return { dialogs, buttons };
    });
    const check = async (where, wantDialog) => {
      const found = await controls();
      for (const b of found.buttons) assert.ok(b.w >= 48 && b.h >= 48, `${at}, ${where}: ${b.what} is ${b.w} x ${b.h}`);
      const dialog = found.dialogs.find((d) => d.id === wantDialog);
      assert.ok(dialog, `${at}, ${where}: #${wantDialog} open`);
      assert.ok(dialog.name.length > 0, `${at}, ${where}: #${wantDialog} has a name`);
      assert.ok(dialog.focused, `${at}, ${where}: #${wantDialog} has the focus`);
    };
    await run(game.page, `${kToMenu}wait 1.2\n`);
    await game.page.keyboard.press('Escape');
    await check('the leave question', 'dialog');
    const colours = await game.page.evaluate(() => ['.no', '.yes'].map((c) => getComputedStyle(document.querySelector(`#dialog ${c}`)).backgroundColor));
    assert.notEqual(colours[0], colours[1], 'Yes and No look different');
    await game.page.keyboard.press('Escape');
    await game.page.click('#more-games');
    await check('the gate', 'gate');
    await game.page.keyboard.press('Escape');
    await run(game.page, 'tap 110 195\nwait 1.5\n');
    await game.page.waitForFunction(() => window.wardrova.host().ui.houseCard, { timeout: 5000 });
    await check('the house card', 'house-card');
    await game.context.close();
  }
});

test('the room failure names the princess as her card does', () => {
  const here = dirname(fileURLToPath(import.meta.url));
  const palette = readFileSync(join(here, '../../tools/assetgen/palette.cpp'), 'utf8');
  const titles = [...palette.matchAll(/Theme\{[^}]*"([^"]+)"\}/g)].map((m) => m[1]).slice(1);
  const texts = readFileSync(join(here, '../../host/web/site/texts.js'), 'utf8');
  const page = JSON.parse(texts.match(/kPrincessTitles = (\[[^\]]*\])/)[1].replace(/'/g, '"'));
  assert.deepEqual(page, titles);
});

test('the grown-ups\' corner: held a second, behind the gate; sizes, the stored switch, delete everything', async () => {
  const game = await open();
  // A stored flag of the game's settings, which a new device does not have.
  await run(game.page, `${kToMenu}host isAdColonyAdAvailable\nwait 0.5\n`);
  await game.page.waitForFunction(() => window.wardrova.host().corner.badge, { timeout: 5000 });
  assert.equal((await dump(game.page)).settings.isAdColonyAdAvailable, true);
  while ((await hostState(game.page)).ui.dialog) await game.page.keyboard.press('Escape'); // its note
  await holdElement(game, '#corner-badge', 500);
  await sleep(700);
  assert.equal((await hostState(game.page)).ui.gate.question, null, 'half a second opens nothing');
  await holdElement(game, '#corner-badge', 1200);
  await answerGate(game);
  await game.page.waitForFunction(() => window.wardrova.host().corner.shown, { timeout: 5000 });
  const kept = (await hostState(game.page)).corner.kept;
  assert.ok(kept.some((line) => /^Settings: \d+ bytes$/.test(line)), kept.join(' | '));
  // The switch: stored, so the next start has no question.
  await game.page.click('#corner .gate-switch');
  assert.equal((await hostState(game.page)).ui.gate.on, false);
  await game.page.reload();
  await waitStarted(game.page);
  assert.equal((await hostState(game.page)).ui.gate.on, false, 'the choice was stored');
  await run(game.page, kToMenu);
  await game.page.waitForFunction(() => window.wardrova.host().corner.badge, { timeout: 5000 });
  await holdElement(game, '#corner-badge', 1200);
  await game.page.waitForFunction(() => window.wardrova.host().corner.shown, { timeout: 5000 });
  // Delete everything: a question, then a start as on a new device.
  await game.page.click('#corner .delete');
  assert.equal((await hostState(game.page)).ui.dialog.title, 'Delete everything?');
  await game.page.click('#dialog .no');
  assert.equal((await hostState(game.page)).corner.shown, true, 'No keeps everything');
  await game.page.click('#corner .delete');
  const reloaded = game.page.waitForNavigation();
  await game.page.click('#dialog .yes');
  await reloaded;
  await waitStarted(game.page);
  const host = await hostState(game.page);
  assert.equal(host.ui.gate.on, true, 'a new device asks the question');
  const fresh = await open();
  assert.deepEqual((await dump(game.page)).settings, (await dump(fresh.page)).settings,
                   'the settings of a new device');
  await fresh.context.close();
  await game.context.close();
});
