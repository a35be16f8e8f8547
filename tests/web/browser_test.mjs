// SPDX-License-Identifier: MIT
// The site in Debian's chromium with a phone's touch viewport: real touches at the canvas's
// pixels through splash, main menu, carousel and a room; the canvas against the native driver's
// screenshot of the same steps; sound after the first touch; a photo and a share; the browser's
// Back; the view scale kept across a reload; bad scripts refused. Ends with a report of figures.
// usage: node browser_test.mjs SITE_DIR NATIVE_DRIVER RESOURCES_DIR [REPORT_FILE]
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import {
  answerGate, canvasDiffersFrom, dump, hostState, imagesShown, kPhone, nativeScreenshot, openGame, packsIn,
  setHidden, sleep, Steps, touchElement, useBrowser, waitStarted,
} from './support/browser.mjs';
import { measureFigures, writeReport } from './support/figures.mjs';

const [siteDir, nativeDriver, resources, reportFile] = process.argv.slice(2);
const downloads = mkdtempSync(join(tmpdir(), 'wardrova-downloads-'));

let game;
let steps;
const env = useBrowser(siteDir, {
  // The canvas is compared pixel for pixel with the native driver's screenshots: the software path
  // draws those pixels (gl_test.mjs holds the GPU path to them within its tolerance).
  setUp: async ({ browser, url }) => {
    game = await openGame(browser, `${url}?renderer=cpu`, { downloads });
    steps = new Steps(game);
  },
});

// A dumped node's box is [min x, min y, max x, max y] in design space.
function centre(node) {
  const [x0, y0, x1, y1] = node.box;
  return [(x0 + x1) / 2, (y0 + y1) / 2];
}

function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString(), 'PNG', 'a PNG file');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// A finished download: the browser may show the file before all of it is written.
async function downloaded(prefix) {
  let last = -1;
  for (let i = 0; i < 100; i += 1) {
    const name = readdirSync(downloads).find((f) => f.startsWith(prefix) && f.endsWith('.png'));
    if (name) {
      const bytes = readFileSync(join(downloads, name));
      if (bytes.length > 0 && bytes.length === last && bytes.subarray(bytes.length - 8, bytes.length - 4).toString() === 'IEND') {
        return { name, bytes };
      }
      last = bytes.length;
    }
    await sleep(100);
  }
  assert.fail(`no finished download starting with ${prefix}`);
}

// A file the page keeps in the browser's storage, as JSON (null when there is none).
function storedFile(name) {
  return game.page.evaluate((key) => new Promise((resolve) => {
    const open = indexedDB.open('wardrova', 1);
    open.onsuccess = () => {
      const get = open.result.transaction('files').objectStore('files').get(key);
      get.onsuccess = () => resolve(typeof get.result === 'string' ? JSON.parse(get.result) : null);
      get.onerror = () => resolve(null);
    };
    open.onerror = () => resolve(null);
  }), name);
}

// The house card on the first carousel entry of a start: it closes with x once its second is over.
async function closeHouseCard() {
  await game.page.waitForFunction(() => window.wardrova.host().ui.houseCard, { timeout: 10000 });
  await game.page.waitForSelector('#house-card .close:not([disabled])', { timeout: 5000 });
  await touchElement(game, '#house-card .close');
  await game.page.waitForFunction(() => !window.wardrova.host().ui.houseCard, { timeout: 5000 });
}

test('the splash shows at the canvas\'s device pixels, in portrait 3 : 4', async () => {
  const d = await dump(game.page);
  assert.equal(d.screen, 'SplashActivity');
  const host = await hostState(game.page);
  assert.deepEqual([host.canvas.width, host.canvas.height], [780, 1040]);
  assert.deepEqual(d.frame, [780, 1040]);
  const css = await game.page.$eval('#game', (c) => [c.clientWidth, c.clientHeight]);
  assert.deepEqual(css, [390, 520], 'the canvas fills the width and keeps 3 : 4');
});

test('the first touch unlocks sound: MAIN1.mp3 plays on the main menu', async () => {
  await steps.wait(1);
  await steps.tap(398, 236);
  await steps.wait(1.5);
  assert.equal((await dump(game.page)).screen, 'HelloWorld');
  await game.page.waitForFunction(() => window.wardrova.host().audio.playing, { timeout: 10000 });
  const audio = (await hostState(game.page)).audio;
  assert.equal(audio.context, 'running');
  assert.equal(audio.music, 'MAIN1.mp3');
  assert.equal(audio.musicVolume, 1);
});

test('a room by touch: a panel opens, an item goes on, the view switches; the canvas equals the native screenshot', async () => {
  await steps.tap(110, 195);
  await steps.wait(2);
  assert.equal((await dump(game.page)).screen, 'levelselection');
  await closeHouseCard();
  await steps.tap(650, 150);
  await steps.wait(1);
  await steps.tap(384, 512);
  await steps.wait(2);
  let d = await dump(game.page);
  assert.equal(d.screen, 'level2');
  // The eye colour panel, its second thumbnail, closed again.
  await steps.tap(660, 880);
  await steps.wait(1.2);
  assert.ok(imagesShown(await dump(game.page)).has('l2_eyecolor.png'));
  await steps.tap(645, 770);
  await steps.wait(0.6);
  await steps.tap(568, 900);
  await steps.wait(1.2);
  d = await dump(game.page);
  assert.ok(imagesShown(d).has('citrus_hued_fashion_sideview_eyecolors2.png'), 'eye colour 2 is on');
  const half = nativeScreenshot(nativeDriver, resources, steps.script, d.frame[0], d.frame[1]);
  assert.deepEqual(await canvasDiffersFrom(game.page, half), { pixels: 0 });
  // The full view and a top from its panel.
  await steps.tap(430, 980);
  await steps.wait(1.2);
  await steps.tap(660, 780);
  await steps.wait(1.2);
  await steps.tap(700, 820);
  await steps.wait(0.6);
  await steps.tap(568, 900);
  await steps.wait(1.2);
  d = await dump(game.page);
  assert.ok(imagesShown(d).has('citrus_hued_fashion_sideview_dresss2.png'), 'top 2 is on');
  const full = nativeScreenshot(nativeDriver, resources, steps.script, d.frame[0], d.frame[1]);
  assert.deepEqual(await canvasDiffersFrom(game.page, full), { pixels: 0 });
});

test('the camera badge saves a photo of the princess, without the badge or the room\'s buttons', async () => {
  const host = await hostState(game.page);
  assert.ok(host.ui.camera, 'the badge shows in a room');
  const before = await game.page.evaluate(() => {
    const c = document.getElementById('game');
    return c.getContext('2d').getImageData(0, 0, c.width, c.height).data.reduce((a, v) => (a + v) % 1000003, 0);
  });
  await touchElement(game, '#camera');
  await answerGate(game);
  const photo = await downloaded('Wardrova-Princess2-');
  assert.match(photo.name, /^Wardrova-Princess2-\d{8}-\d{6}\.png$/);
  assert.deepEqual(pngSize(photo.bytes), [780, 1040]);
  const canvasAfter = await game.page.evaluate(() => {
    const c = document.getElementById('game');
    return c.getContext('2d').getImageData(0, 0, c.width, c.height).data.reduce((a, v) => (a + v) % 1000003, 0);
  });
  assert.equal(canvasAfter, before, 'taking the photo does not change the game');
  // Left of the button column, where no room has a control, the photo is the canvas; on the
  // column (level2's strip and buttons) the buttons are gone.
  assert.deepEqual(await canvasDiffersFrom(game.page, photo.bytes, [0, 150, 470, 880]), { pixels: 0 });
  const onButtons = await canvasDiffersFrom(game.page, photo.bytes, [600, 200, 120, 600]);
  assert.ok(onButtons.pixels > 36000, `the photo shows the room's buttons (${onButtons.pixels} of 72000 differ)`);
  const ui = (await hostState(game.page)).ui;
  assert.deepEqual([ui.toast, ui.toastSmall], ['Photo saved!', photo.name], 'the file\'s name in small print');
});

test('the room\'s extras: touch-sized badges; the heart saves the look in the browser\'s storage, surprise and undo go through the module', async () => {
  assert.ok((await hostState(game.page)).extras.shown, 'the extras show in a room');
  const boxes = await game.page.$$eval('#extras .extra', (all) => all.map((b) => {
    const r = b.getBoundingClientRect();
    return [b.className, r.width, r.height];
  }));
  for (const [name, w, h] of boxes) assert.ok(w >= 48 && h >= 48, `${name} is ${w} x ${h} CSS px`);
  await touchElement(game, '#extras .heart');
  await game.page.waitForFunction(() => window.wardrova.host().extras.looks === 1, { timeout: 5000 });
  assert.equal((await hostState(game.page)).ui.toast, 'Look saved!');
  let kept = null;
  for (let i = 0; i < 50 && !kept; i += 1) {
    kept = await storedFile('looks.json');
    await sleep(100);
  }
  assert.equal(kept?.version, 1);
  assert.equal(kept.looks['2'].length, 1, 'princess 2 has one look stored');
  await touchElement(game, '#extras .surprise');
  await game.page.waitForFunction(() => window.wardrova.dump().log.some((l) => l.startsWith('extras: surprise ')),
    { timeout: 5000 });
  assert.ok((await hostState(game.page)).extras.canUndo, 'a surprise can be undone');
  // The script's extra command is the same in the page as natively.
  const result = await game.page.evaluate(() => window.wardrova.run('extra undo\nextra open-look 1\n'));
  assert.equal(result.status, 0);
  const log = (await dump(game.page)).log;
  assert.ok(log.includes('extras: undo') && log.includes('extras: wearing look 1 of princess 2'));
});

test('the browser\'s Back: the room goes back to the carousel, the main menu asks "Leave Wardrova?"', async () => {
  await game.page.goBack();
  await steps.wait(1.5);
  assert.equal((await dump(game.page)).screen, 'levelselection');
  const d = await dump(game.page);
  assert.equal(d.host_calls.filter((c) => c.method === 'showInterstitialAd').length, 2,
               'the game asked for its card on both entries');
  assert.equal((await hostState(game.page)).ui.houseCard, false, 'the card shows once per start');
  await steps.wait(1.2);
  await game.page.goBack();
  await steps.wait(1.5);
  assert.equal((await dump(game.page)).screen, 'HelloWorld');
  await steps.wait(1.2);
  await game.page.goBack();
  await game.page.waitForFunction(() => window.wardrova.host().ui.dialog !== null, { timeout: 5000 });
  assert.equal((await hostState(game.page)).ui.dialog.title, 'Leave Wardrova?');
  await touchElement(game, '#dialog .no');
  await game.page.waitForFunction(() => window.wardrova.host().ui.dialog === null, { timeout: 5000 });
  assert.equal((await dump(game.page)).screen, 'HelloWorld');
});

test('the main menu\'s share downloads Image_Save.png as Wardrova-YYYYMMDD-HHMMSS.png and only then says done', async () => {
  await steps.tap(100, 800);
  await steps.wait(1.5);
  const share = (await dump(game.page)).nodes.find((n) => n.image === 'share.png');
  assert.ok(share, 'the settings panel shows its share button');
  await steps.tap(...centre(share));
  // The game's own call is made (and recorded) before the gate asks; it hears nothing until then.
  await game.page.waitForFunction(() => window.wardrova.host().ui.gate.question !== null, { timeout: 5000 });
  let d = await dump(game.page);
  assert.ok(d.host_calls.some((c) => c.method === 'SaveImageAndroidJNI' && c.args[0] === 'Image_Save.png'));
  assert.ok(!d.log.includes('Sharing Done'));
  await answerGate(game);
  const picture = await downloaded('Wardrova-2');
  assert.match(picture.name, /^Wardrova-\d{8}-\d{6}\.png$/);
  assert.deepEqual(pngSize(picture.bytes), [768, 1024]);
  await steps.wait(0.2);
  d = await dump(game.page);
  assert.ok(d.log.includes('Sharing Done'), 'the game hears of the share after the download');
  assert.equal(d.log.filter((l) => l === 'Sharing Done').length, 1, 'once');
  const ui = (await hostState(game.page)).ui;
  assert.deepEqual([ui.toast, ui.toastSmall], ['Picture saved to your downloads', picture.name],
                   'the share that became a download says so');
  assert.ok(d.host_calls.some((c) => c.method === 'SaveImageAndroidJNI' && c.args[0] === 'Image_Save.png'));
  await steps.wait(2.2); // the panel takes touches again two seconds after a share
});

// The settings file lives in the browser's storage: what the host's callbacks stored is there after a
// reload. The game itself sets "Scale_Ratio" back to 1 at every launch, so the reload finds 1 there
// and the ad flag as stored; the sound switch is not stored and starts on again.
test('the stored settings survive a reload; the sound switch starts on again', async () => {
  const sound = (await dump(game.page)).nodes.find((n) => n.image === 'soundon.png');
  assert.ok(sound, 'the settings panel shows the sound switch');
  await steps.tap(...centre(sound));
  await steps.wait(0.5);
  assert.equal((await dump(game.page)).audio.music_volume, 0, 'the switch turned sound off');
  const result = await game.page.evaluate(
    () => window.wardrova.run('host isAdColonyAdAvailable\nhost ScaleMyView 80\nwait 0.2\n'));
  assert.equal(result.status, 0);
  const settings = (await dump(game.page)).settings;
  assert.ok(Math.abs(settings.Scale_Ratio - 0.81) < 1e-6, `Scale_Ratio ${settings.Scale_Ratio}`);
  assert.equal(settings.isAdColonyAdAvailable, true);
  let kept = null;
  for (let i = 0; i < 50 && !(kept && kept.Scale_Ratio < 0.9); i += 1) {
    kept = await storedFile('settings.json');
    await sleep(100);
  }
  assert.deepEqual(kept, settings, 'the whole file is in the browser\'s storage');
  await game.page.reload();
  await waitStarted(game.page);
  const d = await dump(game.page);
  assert.equal(d.screen, 'SplashActivity');
  assert.deepEqual(d.settings, { ...settings, Scale_Ratio: 1 });
  // The script opens the main menu at once, and its pictures come behind the game.
  await packsIn(game.page);
  await game.page.evaluate(() => window.wardrova.run('wait 1\ntap 398 236\nwait 1.5\n'));
  assert.equal((await dump(game.page)).audio.music_volume, 10, 'sound is on again after a launch');
});

test('the main menu\'s "More games" badge says they are coming soon; Escape is the back key', async () => {
  await game.page.waitForFunction(() => window.wardrova.host().ui.moreGames, { timeout: 5000 });
  const d = await dump(game.page);
  const homePopup = d.host_calls.filter((c) => c.method === 'mainScreenTrue' || c.method === 'mainScreenFalse').pop();
  await touchElement(game, '#more-games');
  await answerGate(game);
  const ui = (await hostState(game.page)).ui;
  if (homePopup?.method === 'mainScreenTrue') {
    assert.deepEqual([ui.dialog.title, ui.dialog.text], ['More games', 'More games are coming soon!']);
    await game.page.keyboard.press('Escape');
    assert.equal((await hostState(game.page)).ui.dialog, null, 'Escape closes the message');
  } else {
    assert.equal(ui.toast, 'More games are coming soon!');
  }
  await game.page.keyboard.press('Escape');
  await game.page.waitForFunction(() => window.wardrova.host().ui.dialog?.title === 'Leave Wardrova?', { timeout: 5000 });
  await game.page.keyboard.press('Escape');
  assert.equal((await hostState(game.page)).ui.dialog, null, 'Escape answers the question "No"');
  assert.equal((await dump(game.page)).screen, 'HelloWorld');
});

test('a bad script is refused whole with its line number, and nothing of it runs', async () => {
  const before = (await dump(game.page)).screen;
  const cases = [
    ['tap 1 2\nwait -1\n', 2, 'line 2: wait: seconds must be'],
    ['# comment\n\njump 3\n', 3, 'line 3: unknown command "jump"'],
    ['tap one 2\n', 1, 'line 1: tap: coordinates must be numbers'],
  ];
  for (const [script, line, message] of cases) {
    const error = await game.page.evaluate((s) => {
      try {
        window.wardrova.run(s);
        return null;
      } catch (e) {
        return { message: e.message, line: e.line };
      }
    }, script);
    assert.ok(error, `refused: ${JSON.stringify(script)}`);
    assert.equal(error.line, line);
    assert.ok(error.message.startsWith(message), error.message);
  }
  assert.equal((await dump(game.page)).screen, before);
});

test('hidden, the game is silent and its clock stops; shown again, it goes on', async () => {
  const before = await dump(game.page);
  assert.equal(before.screen, 'HelloWorld');
  await setHidden(game.page, true);
  const hidden = await dump(game.page);
  await sleep(300);
  const later = await dump(game.page);
  assert.equal(later.time, hidden.time, 'no game time passes in the background');
  assert.equal(later.audio.music_volume, 0);
  await setHidden(game.page, false);
  await sleep(300);
  const shown = await dump(game.page);
  assert.ok(shown.time > later.time, 'the clock runs again');
  assert.equal(shown.audio.music_volume, 10);
});

test('a rotation or a resized window gives the game a new frame at the canvas\'s device pixels', async () => {
  await game.page.setViewport({ width: 700, height: 600, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  await game.page.waitForFunction(() => window.wardrova.dump().frame[1] === 600, { timeout: 5000 });
  const host = await hostState(game.page);
  assert.deepEqual([host.canvas.width, host.canvas.height], [450, 600], 'letterboxed in 3 : 4');
  const d = await dump(game.page);
  assert.deepEqual(d.frame, [450, 600]);
  assert.deepEqual(d.window, [768, 1024], 'the game still sees its design size');
  await game.page.setViewport(kPhone);
  await game.page.waitForFunction(() => window.wardrova.dump().frame[0] === 780, { timeout: 5000 });
});

test('a mouse plays as a finger does: a click on start opens the carousel', async () => {
  assert.equal((await dump(game.page)).screen, 'HelloWorld');
  const at = await game.page.evaluate(() => {
    const box = document.getElementById('game').getBoundingClientRect();
    return { x: box.left + (110 / 768) * box.width, y: box.top + ((1024 - 195) / 1024) * box.height };
  });
  await game.page.mouse.click(at.x, at.y);
  await steps.wait(2);
  assert.equal((await dump(game.page)).screen, 'levelselection');
});

test('no picture was missing and the page raised no error', () => {
  assert.deepEqual(game.errors, []);
  const missing = game.consoleLines.filter((l) => /cannot (open|decode|read)|missing/.test(l));
  assert.deepEqual(missing, []);
});

test('figures: start-up, frames and transitions in this browser (a report, not a check)', async () => {
  const figures = await measureFigures(env.browser, env.url, join(siteDir, '..', 'bench', 'compose'));
  writeReport(figures, reportFile, siteDir);
});
